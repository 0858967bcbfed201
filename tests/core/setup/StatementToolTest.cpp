#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <sys/stat.h>

#include <cstdlib>

#include "core/import/Spreadsheet.h"
#include "core/import/StatementFile.h"
#include "core/setup/SetupTools.h"
#include "core/setup/StatementSource.h"
#include "support/AgentBooks.h"
#include "support/SharedTestData.h"
#include "support/StatementLayouts.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::statusOf;

std::optional<std::filesystem::path> statements() { return test::sharedStatements(); }

/// Points HOME at a folder for the lifetime of the object.
class HomeAt {
public:
    explicit HomeAt(const std::filesystem::path& folder) {
        if (const char* home = std::getenv("HOME")) previous_ = home;
        ::setenv("HOME", folder.c_str(), 1);
    }
    ~HomeAt() {
        if (previous_) {
            ::setenv("HOME", previous_->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    HomeAt(const HomeAt&) = delete;
    HomeAt& operator=(const HomeAt&) = delete;

private:
    std::optional<std::string> previous_;
};

class StatementToolTest : public ::testing::Test, protected test::AgentShop {
protected:
    static JSONValue input(const std::string& members) { return JSONValue::parse("{" + members + "}"); }

    static const JSONValue& row(const ToolOutcome& outcome, std::size_t at) {
        return (*outcome.result["rows"]->array())[at];
    }

    static std::string text(const JSONValue* value) { return value != nullptr ? value->string().value_or("") : ""; }

    std::string sourceRefusal(const JSONValue& arguments) {
        try {
            (void)statementSource(arguments, "Scribe", books);
        } catch (const ToolError& error) {
            return error.message();
        }
        return "";
    }

    const std::string csv =
        R"("csv": "Date,Description,Amount\n2026-03-05,Consulting,100\n2026-03-12,Coffee beans,-12.5\n2026-03-13,Mystery,-40\n2026-03-14,x,\n")";
};

TEST_F(StatementToolTest, PreviewListsEveryRowAndChangesNothing) {
    const Workspace before = books;
    const ToolOutcome preview = run(
        "import_statement",
        input(R"("bank_account_code": "1010", "commit": false, "categories": [{"row": 3, "account_code": "6000"}], )" +
              csv),
        AgentPermission::allow);
    EXPECT_EQ(statusOf(preview), "preview");
    EXPECT_FALSE(preview.changed);
    EXPECT_EQ(books, before);
    EXPECT_EQ(text(preview.result["bank_account"]), "1010 \u00B7 Bank account");
    EXPECT_EQ(text(row(preview, 0)["skip"]), "already in the books as JE-1051");
    EXPECT_EQ(text(row(preview, 1)["amount"]), "-12.5");
    EXPECT_EQ(text(row(preview, 1)["account"]), "6000 \u00B7 Payroll");
    EXPECT_EQ(row(preview, 1)["suggested"], nullptr);
    EXPECT_EQ(*preview.result["rows_needing_a_category"], JSONValue::makeArray({4}));
    EXPECT_EQ(*preview.result["unreadable_rows"], JSONValue::makeArray({5}));
}

// "1.255" is decimals or thousands as the statement and the account's currency say; the preview
// writes each amount with that currency's decimals.
TEST_F(StatementToolTest, AmountsReadAndShowWithTheAccountCurrencysDecimals) {
    const std::string kuwaiti = R"("csv": "Date,Description,Amount\n2026-03-20,Rent,-350.000\n2026-03-21,Refund,1.255\n")";
    const auto amounts = [&](const std::string& statement) {
        const ToolOutcome preview = run("import_statement", input(R"("bank_account_code": "1010", )" + statement),
                                        AgentPermission::allow);
        return std::pair{text(row(preview, 0)["amount"]), text(row(preview, 1)["amount"])};
    };
    EXPECT_EQ(amounts(kuwaiti), (std::pair<std::string, std::string>{"-350000", "1255"}));
    for (std::size_t at = 0; at < books.accounts.size(); ++at) {
        if (books.accounts[at].code != "1010") continue;
        Account kuwaitiBank = books.accounts[at];
        kuwaitiBank.currencies = {CurrencyCode("KWD")};
        books.accounts.replace(at, kuwaitiBank);
    }
    EXPECT_EQ(amounts(kuwaiti), (std::pair<std::string, std::string>{"-350", "1.255"}));
    EXPECT_EQ(amounts(R"("csv": "Date,Description,Amount\n2026-03-20,Rent,-350.000\n2026-03-21,Fee,\"-1,5\"\n")"),
              (std::pair<std::string, std::string>{"-350000", "-1.5"}));
}

TEST_F(StatementToolTest, CommitImportsTheRowsWithACategory) {
    const ToolOutcome committed = run("import_statement",
                                      input(R"("bank_account_code": "1010", "commit": true, "post": true,
                     "categories": [{"row": 3, "account_code": "6000", "contact_name": "ACME"}, {"row": 2, "account_code": "4000"}], )" +
                                            csv),
                                      AgentPermission::ask);
    EXPECT_EQ(statusOf(committed), "draft") << "post under ask imports drafts";
    EXPECT_EQ(committed.result["imported"]->number(), 1) << "the repeated row is never imported";
    EXPECT_TRUE(committed.changed);
    EXPECT_EQ(text(committed.result["message"]),
              "Saved as drafts for the user to post in Transactions. Rows without a category were left out.");
    EXPECT_EQ(committed.result["rows"], nullptr);
    const JournalEntry& made = books.entries.back();
    EXPECT_EQ(made.status, EntryStatus::draft);
    EXPECT_EQ(made.contactID, customer.id);
    EXPECT_EQ(made.source, EntrySource::imported("Claude Code statement"));
    EXPECT_TRUE(books.statementMappings.contains(account("Bank account").id));

    const ToolOutcome nothing = run(
        "import_statement",
        input(
            R"("bank_account_code": "1010", "commit": true, "csv": "Date,Description,Amount\n2026-03-20,Mystery,-40\n")"),
        AgentPermission::allow);
    EXPECT_EQ(nothing.result["imported"]->number(), 0);
    EXPECT_FALSE(nothing.changed);
    EXPECT_EQ(statusOf(nothing), "nothing_imported");
    EXPECT_EQ(text(nothing.result["message"]),
              "Nothing was imported and nothing changed: 1 row has no category (pass categories for "
              "rows_needing_a_category).");
}

// A statement imported again while imports are saved as drafts (an agent under "Ask first"):
// every line the first import made as a draft is a repeat, listed in skipped_rows, and nothing
// is made twice, so posting the drafts counts the month once.
TEST_F(StatementToolTest, AStatementImportedAgainAsDraftsRepeatsTheDraftsItMade) {
    const std::string statement =
        R"("csv": "Date,Description,Amount\n2026-03-12,Coffee beans,-12.5\n2026-03-13,Stationery,-40\n", )"
        R"("categories": [{"row": 2, "account_code": "6000"}, {"row": 3, "account_code": "6000"}])";
    const ToolOutcome first = run("import_statement", input(R"("bank_account_code": "1010", "commit": true, )" + statement),
                                  AgentPermission::ask);
    ASSERT_EQ(statusOf(first), "draft");
    ASSERT_EQ(first.result["imported"]->number(), 2);
    const std::size_t entries = books.entries.size();
    const std::string twelve = books.entries[entries - 2].number;
    const std::string forty = books.entries[entries - 1].number;
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "preview");
        const ToolOutcome again =
            run("import_statement",
                input(R"("bank_account_code": "1010", "commit": )" + std::string(commit ? "true" : "false") + ", " +
                      statement),
                AgentPermission::ask);
        const JSONValue::Array& skipped = *again.result["skipped_rows"]->array();
        ASSERT_EQ(skipped.size(), 2u);
        EXPECT_EQ(text(skipped[0]["why"]), "already in the books as " + twelve + ", a draft not yet posted");
        EXPECT_EQ(text(skipped[1]["why"]), "already in the books as " + forty + ", a draft not yet posted");
        EXPECT_FALSE(again.changed);
        EXPECT_EQ(books.entries.size(), entries);
    }
}

// Without a header, a description of references (invoice numbers, plain numbers) beside the
// amounts once left no amount column, and the file was refused.
TEST_F(StatementToolTest, AHeaderlessStatementWithReferencesReadsItsAmounts) {
    for (const char* rows : {R"(05/03/2026,INV12345,-3.50\n06/03/2026,INV12346,120.00\n)",
                             R"(05/03/2026,12345,-3.50\n06/03/2026,12346,120.00\n)",
                             R"(05/03/2026,REF 4411,-3.50\n06/03/2026,REF 4412,120.00\n)"}) {
        SCOPED_TRACE(rows);
        const ToolOutcome preview =
            run("import_statement", input(std::string(R"("bank_account_code": "1010", "csv": ")") + rows + "\""),
                AgentPermission::allow);
        ASSERT_EQ(statusOf(preview), "preview");
        EXPECT_EQ(text(row(preview, 0)["amount"]), "-3.5");
        EXPECT_EQ(text(row(preview, 1)["amount"]), "120");
        EXPECT_EQ(*preview.result["unreadable_rows"], JSONValue::makeArray({}));
    }
}

// The account's remembered mapping (a header, dates year first, the note joined to the text) is
// used on a file of its layout, and on a file of as many columns in another layout (no header,
// dates in another order, the columns in another order) it gives way to the columns detected:
// it once took such a file's first line for titles and read no date in the others.
TEST_F(StatementToolTest, ARememberedMappingOfAnotherLayoutGivesWayAndNoLineIsLost) {
    const StatementMapping remembered = test::rememberedFourColumns();
    const Uuid bank = account("Bank account").id;
    books.statementMappings[bank] = remembered;
    for (const test::StatementLayout& layout : test::statementLayouts()) {
        SCOPED_TRACE(layout.name);
        const ToolOutcome preview =
            run("import_statement", JSONValue::makeObject({{"bank_account_code", "1010"}, {"csv", layout.text}}),
                AgentPermission::allow);
        ASSERT_EQ(statusOf(preview), "preview");
        EXPECT_EQ(*preview.result["unreadable_rows"], JSONValue::makeArray({}));
        ASSERT_EQ(preview.result["rows"]->array()->size(), 3u) << "no line taken for titles";
        for (std::size_t at = 0; at < 3; ++at) {
            EXPECT_EQ(text(row(preview, at)["amount"]), test::layoutAmounts()[at]);
            EXPECT_EQ(text(row(preview, at)["date"]), test::layoutDates()[at]);
        }
        // Its own layout joins the note to the text, as remembered.
        if (layout.remembered) EXPECT_EQ(text(row(preview, 1)["text"]), "Coffee beans \u00B7 cafe");
    }
    EXPECT_EQ(books.statementMappings.at(bank), remembered) << "a preview keeps the remembered mapping";
}

// Rows read but left out, for a closed day or as repeats, are in skipped_rows with why, in the
// preview and in a commit; a commit that imports none of them says that nothing changed, and why.
TEST_F(StatementToolTest, RowsLeftOutAreListedWithWhyAndACommitOfNoneSaysSo) {
    books.closedThrough = test::day("2026-03-01");
    const std::string file =
        R"("csv": "Date,Description,Amount\n2026-02-20,Old fee,-3\n2026-03-05,Consulting,100\n")";
    const std::string closed = "2026-02-20 is in a closed period.";
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "preview");
        const Workspace before = books;
        const ToolOutcome outcome =
            run("import_statement",
                input(R"("bank_account_code": "1010", "post": true, "commit": )" + std::string(commit ? "true" : "false") +
                      ", " + file),
                AgentPermission::allow);
        const JSONValue::Array& skipped = *outcome.result["skipped_rows"]->array();
        ASSERT_EQ(skipped.size(), 2u);
        EXPECT_EQ(skipped[0]["row"]->number(), 2);
        EXPECT_EQ(text(skipped[0]["why"]), closed);
        EXPECT_EQ(skipped[1]["row"]->number(), 3);
        EXPECT_EQ(text(skipped[1]["why"]), "already in the books as JE-1051");
        EXPECT_FALSE(outcome.changed);
        EXPECT_EQ(books, before);
        if (commit) {
            EXPECT_EQ(statusOf(outcome), "nothing_imported");
            EXPECT_EQ(text(outcome.result["message"]),
                      "Nothing was imported and nothing changed: 1 row is already in the books and 1 row is in a "
                      "closed period.");
        }
    }
}

// Unsigned amounts with a direction column once all posted as money in. The preview says what
// the reading did and why each row was left out.
TEST_F(StatementToolTest, UnsignedAmountsPostWithTheirDirection) {
    const std::string file = R"("csv": "Export 2026\nDate;Memo;D/C;Amount\n05.04.2026;Rent;D;500,00\n)"
                             R"(06.04.2026;Customer;C;1.000,00\n07.04.2026;OPENING BALANCE;C;10,00\n")";
    const ToolOutcome preview =
        run("import_statement", input(R"("bank_account_code": "1010", )" + file), AgentPermission::allow);
    EXPECT_EQ(text(row(preview, 0)["amount"]), "-500");
    EXPECT_EQ(text(row(preview, 1)["amount"]), "1000");
    EXPECT_EQ(text(preview.result["reading"]), "Read 2 rows. Skipped 2: 1 above the table, 1 balance line.");
    EXPECT_EQ(preview.result["skipped_rows"]->text(),
              R"([{"row":1,"why":"above the table"},{"row":5,"why":"balance line"}])");
    EXPECT_EQ(*preview.result["unreadable_rows"], JSONValue::makeArray({}));

    // A mapping remembered before the direction column was read gives way to detection.
    books.statementMappings[account("Bank account").id] =
        StatementMapping{{ColumnRole::date, ColumnRole::description, ColumnRole::ignore, ColumnRole::amount},
                         true,
                         DateOrder::dmy,
                         SignStyle::minusIsOut,
                         1};
    const ToolOutcome posted = run("import_statement",
                                   input(R"("bank_account_code": "1010", "commit": true, "post": true,
                     "categories": [{"row": 3, "account_code": "6000"}, {"row": 4, "account_code": "4000"}], )" +
                                         file),
                                   AgentPermission::allow);
    EXPECT_EQ(posted.result["imported"]->number(), 2);
    const JournalEntry& rent = books.entries[books.entries.size() - 2];
    const auto bankLine = std::find_if(rent.lines.begin(), rent.lines.end(), [&](const JournalLine& line) {
        return line.accountID == account("Bank account").id;
    });
    ASSERT_NE(bankLine, rent.lines.end());
    EXPECT_EQ(bankLine->credit.toString(), "500") << "the rent leaves the bank";
    EXPECT_EQ(books.statementMappings.at(account("Bank account").id).roles[2], ColumnRole::direction);

    // Text past the file limit is refused with the limit named.
    EXPECT_EQ(sourceRefusal(JSONValue::makeObject({{"csv", std::string(statementFileLimit + 1, 'x')}})),
              "This file is too large. Kelvo reads statement and trade files of up to 50 MB. Download a shorter "
              "period and try again.");
}

TEST_F(StatementToolTest, RefusalsNameWhatIsMissing) {
    EXPECT_EQ(refusal("import_statement", input(R"("bank_account_code": "6000", "csv": "a")"), AgentPermission::allow),
              "6000 \u00B7 Payroll isn't a bank, cash or card account.");
    EXPECT_EQ(refusal("import_statement", input(R"("bank_account_code": "1010", "csv": "", "file": "")"),
                      AgentPermission::allow),
              "Pass the statement as csv text or a file path.");
    EXPECT_EQ(refusal("import_statement", input(R"("bank_account_code": "1010", "csv": "just,words\nno,numbers\n")"),
                      AgentPermission::allow),
              "Couldn't find the date, description and amount columns. Send a CSV with a header row like "
              "Date,Description,Amount. Set the date and the amount column, or the money in and money out columns.");
}

TEST_F(StatementToolTest, FilesAreReadOnlyWhenRegularAndDecodedByTheirBytes) {
    const test::TempFolder folder;
    books.setup.files = {folder.path().string()}; // handed over for setup
    EXPECT_EQ(sourceRefusal(input("\"file\": \"" + (folder / "missing.csv").string() + "\"")),
              "Can't read " + (folder / "missing.csv").string() + ".");
    EXPECT_EQ(sourceRefusal(input("\"file\": \"" + folder.path().string() + "\"")),
              "Can't read " + folder.path().string() + ".");
    const std::filesystem::path fifo = folder / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(sourceRefusal(input("\"file\": \"" + fifo.string() + "\"")), "Can't read " + fifo.string() + ".")
        << "a FIFO would block the call";

    // Bytes neither UTF-8 nor Windows-1252 reads are read as Latin-1, as the import sheet reads
    // them: every byte kept.
    std::filesystem::create_directories(folder / "Downloads");
    test::writeText(folder / "Downloads" / "odd.csv", "Date,Description,Amount\n2026-03-01,Caf\xE9 \x81,-3\n");
    const HomeAt home(folder.path());
    const auto read = statementSource(input(R"("csv": "", "file": "~/Downloads/odd.csv")"), "Scribe", books);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "odd.csv");
    EXPECT_EQ(read->table.rows[1][1], "Caf\u00E9 \u0081");
}

// A statement file is read in the encoding its bytes are in, whatever the books are kept in:
// English books in US dollars read a Japanese bank's Shift_JIS, a Chinese one's GB18030, an Arab
// one's Windows-1256 and a Russian one's Windows-1251 as written, into a dollar account or a yen
// one; a file too short to tell Japanese from Chinese by its bytes goes by the account's currency.
TEST_F(StatementToolTest, AFilesEncodingIsReadFromItsBytes) {
    const test::TempFolder folder;
    books.setup.files = {folder.path().string()};
    // Bank accounts in yen and in yuan beside the dollar one.
    for (const auto& [code, currency] : {std::pair{"1020", "JPY"}, std::pair{"1030", "CNY"}}) {
        Account bank = *std::find_if(books.accounts.begin(), books.accounts.end(),
                                     [](const Account& account) { return account.code == "1010"; });
        bank.id = Uuid::random();
        bank.code = code;
        bank.name = std::string(currency) + " account";
        bank.currencies = {CurrencyCode(currency)};
        books.accounts.append(bank);
    }
    struct Case {
        const char* name;
        const char* converter;
        std::string text; // the description of the first line
    };
    const Case cases[] = {
        {"japanese", "windows-31j", "振込　ｶ)ﾔﾏﾀﾞｼｮｳｼﾞ 口座振替"},
        {"chinese", "gb18030", "转账 上海星辰贸易有限公司 网上银行"},
        {"arabic", "windows-1256", "تحويل وارد من شركة النور"},
        {"russian", "windows-1251", "Перевод от ООО «Ромашка»"},
    };
    const auto previewText = [&](const std::string& file, const char* account) {
        const ToolOutcome preview =
            run("import_statement",
                input(std::string(R"("bank_account_code": ")") + account + R"(", "file": ")" + file + "\""),
                AgentPermission::allow);
        return text(row(preview, 0)["text"]);
    };
    for (const Case& c : cases) {
        const std::string statement = "Date,Description,Amount\n2026-03-01," + c.text + ",-350\n";
        std::string bytes(statement.size() * 4, '\0');
        UErrorCode status = U_ZERO_ERROR;
        bytes.resize(static_cast<std::size_t>(ucnv_convert(c.converter, "UTF-8", bytes.data(),
                                                           static_cast<std::int32_t>(bytes.size()), statement.data(),
                                                           static_cast<std::int32_t>(statement.size()), &status)));
        ASSERT_TRUE(U_SUCCESS(status));
        const std::filesystem::path file = folder / (std::string(c.name) + ".csv");
        test::writeText(file, bytes);
        for (const char* account : {"1010", "1020", "1030"}) {
            EXPECT_EQ(previewText(file.string(), account), c.text) << c.name << " into " << account;
        }
    }
    // 振込 in Shift_JIS reads as two hanzi too, and 转账 in GB18030 as four half-width kana.
    const std::filesystem::path japanese = folder / "short-japanese.csv";
    test::writeText(japanese, "Date,Description,Amount\n2026-03-01,\x90\x55\x8D\x9E,-350\n");
    EXPECT_EQ(previewText(japanese.string(), "1020"), "振込");
    EXPECT_EQ(previewText(japanese.string(), "1010"), "振込");
    const std::filesystem::path chinese = folder / "short-chinese.csv";
    test::writeText(chinese, "Date,Description,Amount\n2026-03-01,\xD7\xAA\xD5\xCB,-350\n");
    EXPECT_EQ(previewText(chinese.string(), "1030"), "转账");
}

TEST_F(StatementToolTest, SharedStatementFilesReadThroughTheImportReaders) {
    const auto folder = statements();
    if (!folder) GTEST_SKIP() << "no shared test data";
    books.setup.files = {folder->string()}; // handed over for setup

    const ToolOutcome latin = run(
        "import_statement",
        input("\"bank_account_code\": \"1010\", \"file\": \"" + (*folder / "at-oberbank-latin1.csv").string() + "\""),
        AgentPermission::allow);
    EXPECT_EQ(statusOf(latin), "preview");
    EXPECT_EQ(text(row(latin, 0)["date"]), "2017-03-15");
    EXPECT_EQ(text(row(latin, 0)["amount"]), "-11");
    const auto latinTable =
        statementSource(input("\"file\": \"" + (*folder / "at-oberbank-latin1.csv").string() + "\""), "Scribe", books);
    ASSERT_TRUE(latinTable);
    EXPECT_EQ(latinTable->table.rows[0][3], "W\u00E4hrung") << "accented letters intact";

    const std::filesystem::path workbook = *folder / "se-handelsbanken-preamble.xlsx";
    EXPECT_EQ(sourceRefusal(input("\"file\": \"" + workbook.string() + "\", \"sheet\": \"March\"")),
              "There\u2019s no sheet named \u201CMarch\u201D in the workbook.");
    const auto sheet = statementSource(input("\"file\": \"" + workbook.string() + "\""), "Scribe", books);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->name, "se-handelsbanken-preamble.xlsx \u00B7 " + Spreadsheet::table(workbook).sheet);

    // The mapping stored for the account is used when its columns fit the file.
    StatementMapping mapping;
    mapping.roles = {ColumnRole::date, ColumnRole::ignore, ColumnRole::description, ColumnRole::amount,
                     ColumnRole::balance};
    mapping.hasHeader = true;
    mapping.dateOrder = DateOrder::ymd;
    books.statementMappings[account("Bank account").id] = mapping;
    const ToolOutcome excel =
        run("import_statement", input("\"bank_account_code\": \"1010\", \"file\": \"" + workbook.string() + "\""),
            AgentPermission::allow);
    EXPECT_EQ(text(row(excel, 0)["date"]), "2025-01-02");
    EXPECT_EQ(text(row(excel, 0)["amount"]), "-238");

    const test::TempFolder other;
    test::writeText(other / "fake.xlsx", "not a workbook");
    books.setup.files.push_back((other / "fake.xlsx").string());
    EXPECT_EQ(sourceRefusal(input("\"file\": \"" + (other / "fake.xlsx").string() + "\"")),
              "This isn\u2019t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.");
}

} // namespace
} // namespace kelvo
