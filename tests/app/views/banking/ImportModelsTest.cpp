/*
 * Tests a bank statement import from CSV text to posted entries, and then the models for editing
 * saved import rules. A parsed table gets a column mapping, the mapping reads rows into bank
 * lines, the lines become candidates, and the review combines candidates with the user's row
 * choices into the picked choices and rules that the import posts. Row choices are keyed by the
 * file's row number, while candidates and rule lines are indexed by position, so `rows[2]` goes
 * with `candidates[0]`. Many checks compare whole display strings, so a changed dash, space or
 * plural fails here.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/banking/StatementImport.h"
#include "app/views/banking/model/ImportColumns.h"
#include "app/views/banking/model/ImportResult.h"
#include "app/views/banking/model/ImportReview.h"
#include "app/views/banking/model/ImportRulesModel.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "app/views/kit/model/TextMeasurer.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementPosting.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"
#include "views/banking/BankingTestSupport.h"

namespace kelvo::import_models_test {
namespace {

using namespace test;
using ImportSheetModel::Step;

// The header counts as row 1 of the file, so the first data line is row 2. The row numbers in the
// skipped-row warnings below follow from that.
CSVTable table(const char* text) { return CSVTable::parse(text); }

TEST(ImportSheetModelTest, StepsNumberFromOneAndSizeTheSheet) {
    // Numbers on either side of the steps, 0 and 5, give no step at all; they are not clamped to
    // the first or last one.
    EXPECT_EQ(ImportSheetModel::stepFrom(0), std::nullopt);
    EXPECT_EQ(ImportSheetModel::stepFrom(5), std::nullopt);
    EXPECT_EQ(ImportSheetModel::stepFrom(1), Step::file);
    // The first argument is the step being drawn and the second is the one now open. An earlier
    // step is done, and the open step is current, not done.
    EXPECT_EQ(ImportSheetModel::mark(Step::file, Step::review), ImportSheetModel::Mark::done);
    EXPECT_EQ(ImportSheetModel::mark(Step::review, Step::review), ImportSheetModel::Mark::current);
    EXPECT_EQ(ImportSheetModel::mark(Step::review, Step::result), ImportSheetModel::Mark::done);
    EXPECT_EQ(ImportSheetModel::width(Step::review), 980);
    EXPECT_EQ(ImportSheetModel::width(Step::result), 560);
    EXPECT_EQ(ImportSheetModel::width(Step::columns), 880);
}

// The marks' numbers sit beside translated labels, so in Arabic they take Arabic-Indic digits.
TEST(ImportSheetModelTest, StepNumbersWriteTheNumberStylesDigits) {
    EXPECT_EQ(ImportSheetModel::stepNumber(Step::columns), QStringLiteral("2"));
    // The lambda limits the Arabic formats to this one call, so the scope object is already gone
    // when the comparison runs.
    const QString review = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return ImportSheetModel::stepNumber(Step::review);
    }();
    EXPECT_EQ(review, QString::fromUtf8("3"));
}

TEST(ImportSheetModelTest, DatesAreWrittenInTheirOrdersPattern) {
    // Day and month are both below 13 and differ from each other, so swapping them would still
    // give a valid date and only the exact text shows the mistake. Both also need a leading zero.
    const LocalDate day(2026, 3, 7);
    EXPECT_EQ(ImportSheetModel::write(day, DateOrder::ymd), QStringLiteral("2026-03-07"));
    EXPECT_EQ(ImportSheetModel::write(day, DateOrder::mdy), QStringLiteral("03/07/2026"));
    EXPECT_EQ(ImportSheetModel::write(day, DateOrder::dmy), QStringLiteral("07/03/2026"));
}

TEST(ImportSheetModelTest, ARememberedMappingIsUsedOnlyWhenItsColumnsFit) {
    WorkspaceBooks b;
    const Account bank = b.account("1010", "Bank", AccountType::asset, true);
    // Six columns with one data row. The remembered roles are measured against this width.
    const CSVTable six = table("Date,Text,Amount,Balance,Ref,Note\n2026-01-02,Coffee,-4.50,100,1,x\n");
    StatementMapping remembered;
    // Five roles for a six-column file, one too few, so the saved mapping must be passed over at
    // first.
    remembered.roles = {ColumnRole::date, ColumnRole::description, ColumnRole::amount, ColumnRole::balance, ColumnRole::ignore};
    remembered.hasHeader = true;
    b.books.statementMappings[bank.id] = remembered;
    // The second half of the pair tells whether the saved choices were used. It is false here
    // although the account has a saved mapping, because 5 roles do not cover 6 columns.
    EXPECT_FALSE(ImportSheetModel::mapping(six, bank.id, b.books).second);
    // The sixth role makes the counts equal. It is only `ignore`, so the number of columns decides
    // the fit, not what the added column holds.
    remembered.roles.push_back(ColumnRole::ignore);
    b.books.statementMappings[bank.id] = remembered;
    const auto [mapping, saved] = ImportSheetModel::mapping(six, bank.id, b.books);
    EXPECT_TRUE(saved);
    EXPECT_EQ(mapping.roles, remembered.roles);
    // Mappings are stored by account, so with no account chosen there is nothing to look up, even
    // though the file would fit.
    EXPECT_FALSE(ImportSheetModel::mapping(six, std::nullopt, b.books).second);
    // Neither a file that was never loaded nor one with only a header has rows. The mapping has
    // `hasHeader` set, so the six-column file's two lines count as 1.
    EXPECT_EQ(ImportSheetModel::fileRows(std::nullopt, mapping), 0);
    EXPECT_EQ(ImportSheetModel::fileRows(table("Date,Text,Amount\n"), mapping), 0);
    EXPECT_EQ(ImportSheetModel::fileRows(six, mapping), 1);
}

TEST(ImportColumnsTest, RolesExcludeTheirRivals) {
    StatementMapping mapping;
    mapping.roles = {ColumnRole::description, ColumnRole::moneyIn, ColumnRole::moneyOut, ColumnRole::balance};
    // Only one column may hold the description. Moving it to column 3 turns column 0 into `ignore`
    // and overwrites the balance that was there.
    StatementMapping next = ImportColumns::withRole(mapping, ColumnRole::description, 3);
    EXPECT_EQ(next.roles, (std::vector<ColumnRole>{ColumnRole::ignore, ColumnRole::moneyIn, ColumnRole::moneyOut,
                                                   ColumnRole::description}));
    // Balance does not follow the rule for descriptions: giving the role to column 0 leaves the
    // balance on column 3 in place.
    next = ImportColumns::withRole(mapping, ColumnRole::balance, 0);
    EXPECT_EQ(next.roles[3], ColumnRole::balance);
    // A single amount column and separate in and out columns exclude each other, so both money
    // columns become `ignore`. Column 5 also lies past the four known roles, so the list grows to
    // six and the gap at index 4 is filled with `ignore`.
    next = ImportColumns::withRole(mapping, ColumnRole::amount, 5);
    EXPECT_EQ(next.roles, (std::vector<ColumnRole>{ColumnRole::description, ColumnRole::ignore, ColumnRole::ignore,
                                                   ColumnRole::balance, ColumnRole::ignore, ColumnRole::amount}));
    // The same exclusion the other way round: choosing money in on column 1 clears the amount on
    // column 5.
    next = ImportColumns::withRole(next, ColumnRole::moneyIn, 1);
    EXPECT_EQ(next.roles[5], ColumnRole::ignore);
}

TEST(ImportColumnsTest, AMappingThatReadsNoDateExplainsAndOffersTheOtherOrder) {
    // The second date settles the order, since 11/13/2026 has no month 13 when read day first. The
    // first date alone would fit both orders.
    const CSVTable us = table("Date,Description,Amount\n11/02/2026,Coffee,-4.50\n11/13/2026,Tea,-3.00\n");
    StatementMapping mapping = detect(us, true);
    // The detected order is overwritten with one that cannot read either date, which sets up the
    // unread case.
    mapping.dateOrder = DateOrder::ymd;
    const ImportColumns::Reading reading = ImportColumns::reading(mapping, us, 2);
    // The test stops here if dates were read after all, because the notice checked below is about
    // a file whose dates were not.
    ASSERT_TRUE(reading.unread);
    // The last argument is the number of data rows, giving the "of 2". With the second argument
    // true, the sentence speaks of saved choices and names the account.
    EXPECT_EQ(ImportColumns::status(reading, false, QString(), 2).text, QStringLiteral("These choices read 0 of 2 rows"));
    EXPECT_EQ(ImportColumns::status(reading, true, QStringLiteral("Mercury"), 2).text,
              QStringLiteral("Your saved choices for Mercury read 0 of 2 rows"));
    // When no date can be read, the unread notice does the explaining and the list of skipped rows
    // stays silent, so the user is not told the same thing twice.
    EXPECT_FALSE(ImportColumns::skippedWarning(reading));
    const ImportColumns::UnreadNotice notice = ImportColumns::unreadNotice(reading, mapping, us, false, std::nullopt);
    // The notice offers another order only when it has one to offer, so the optional is checked
    // before its order is read.
    ASSERT_TRUE(notice.fix);
    EXPECT_EQ(notice.fix->order, DateOrder::mdy);
    EXPECT_EQ(notice.fixTitle, QString::fromUtf8("Use MM/DD/YYYY · reads 2 rows"));
    // The message shows one date in two patterns: 11/02/2026 read month first is November 2, and
    // in the order the mapping expects that is written 2026-11-02.
    EXPECT_EQ(notice.message, QStringLiteral("This file writes dates as 11/02/2026 (MM/DD/YYYY). These choices expect "
                                             "2026-11-02, so no date could be read."));
    EXPECT_EQ(ImportColumns::dateOrderLabel(DateOrder::mdy, mapping, false, true, reading.dateSample, std::nullopt),
              QString::fromUtf8("MM/DD/YYYY · 11/02/2026 is Nov 2"));
    // For a saved order the label says where the choice came from instead of showing how the
    // sample reads.
    EXPECT_EQ(ImportColumns::dateOrderLabel(DateOrder::ymd, mapping, true, true, reading.dateSample, QStringLiteral("March")),
              QString::fromUtf8("YYYY-MM-DD · saved from March"));
    EXPECT_EQ(ImportColumns::footerNote(true, QString(), true), QStringLiteral("Nothing to review until dates can be read."));
}

// Each date order shows the file's first date as that order reads it: a day-month date reads
// differently under each order, or not at all; a date that starts with a four-digit year reads
// year first under every order, so all three show the same day.
TEST(ImportColumnsTest, EachDateOrderShowsTheFirstDateAsItReadsIt) {
    const StatementMapping mapping;
    // A label that is only the pattern means the order cannot read the sample. 25/12/2026 has no
    // month 25, so month first shows no date and day first shows Dec 25.
    const struct {
        const char* sample;
        const char* ymd;
        const char* mdy;
        const char* dmy;
    } cases[] = {{"03/04/2026", "YYYY-MM-DD", "MM/DD/YYYY · 03/04/2026 is Mar 4", "DD/MM/YYYY · 03/04/2026 is Apr 3"},
                 {"2026-10-18", "YYYY-MM-DD · 2026-10-18 is Oct 18", "MM/DD/YYYY · 2026-10-18 is Oct 18",
                  "DD/MM/YYYY · 2026-10-18 is Oct 18"},
                 {"25/12/2026", "YYYY-MM-DD", "MM/DD/YYYY", "DD/MM/YYYY · 25/12/2026 is Dec 25"}};
    for (const auto& row : cases) {
        // Wrapped in an optional because the label takes a sample that may be absent, as in a file
        // with no date to show.
        const std::optional<std::string> sample = row.sample;
        for (const auto& [order, label] : {std::pair{DateOrder::ymd, row.ymd}, std::pair{DateOrder::mdy, row.mdy},
                                           std::pair{DateOrder::dmy, row.dmy}})
            EXPECT_EQ(ImportColumns::dateOrderLabel(order, mapping, false, false, sample, std::nullopt),
                      QString::fromUtf8(label))
                << row.sample;
    }
}

// A file's cell is shown as written; right to left it is isolated in its own direction, or a
// negative amount would show its minus after the number ("96.00-").
TEST(ImportColumnsTest, SamplesKeepTheirOwnDirectionRightToLeft) {
    // Left to right the cell comes back unchanged, so the isolate marks below belong to
    // right-to-left display only.
    EXPECT_EQ(ImportColumns::sampleText("-96.00"), QStringLiteral("-96.00"));
    const test::ScopedFormatLanguage formatsInArabic("ar");
    // U+2068 opens an isolate whose direction comes from its first strong letter, and U+2069
    // closes it. Both are invisible, so they are named here instead of being pasted into the
    // expected text.
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    EXPECT_EQ(ImportColumns::sampleText("-96.00"), fsi + QStringLiteral("-96.00") + pdi);
    EXPECT_EQ(ImportColumns::sampleText("STRIPE PAYOUT 9104"), fsi + QStringLiteral("STRIPE PAYOUT 9104") + pdi);
    // An empty cell must stay empty. A pair of marks around nothing would look blank but no longer
    // count as an empty string.
    EXPECT_EQ(ImportColumns::sampleText(""), QString());
}

TEST(ImportColumnsTest, SkippedRowsAreNamedUpToEight) {
    std::string text = "Date,Description,Amount\n2026-01-01,Coffee,-4\n";
    // Nine rows whose date and amount are both unreadable. With the header on row 1 and the coffee
    // on row 2, they are rows 3 to 11.
    for (int i = 0; i < 9; ++i) text += "soon,Pending,x\n";
    const CSVTable nine = table(text.c_str());
    const StatementMapping mapping = detect(nine, false);
    const ImportColumns::Reading reading = ImportColumns::reading(mapping, nine, 2);
    ASSERT_EQ(reading.lines.lines.size(), 1u);
    // The count covers all 9 rows but only eight numbers are listed, 3 to 10; the ellipsis stands
    // for row 11.
    EXPECT_EQ(ImportColumns::skippedWarning(reading),
              QString::fromUtf8("9 rows are not booked yet and will be skipped: 3, 4, 5, 6, 7, 8, 9, 10…"));
    // One readable row and nine skipped ones make the total of 10.
    EXPECT_EQ(ImportColumns::status(reading, false, QString(), 10).text,
              QStringLiteral("Found dates, descriptions and amounts in 1 of 10 rows"));
    // One row takes the singular, so the noun has to follow the number.
    EXPECT_EQ(ImportColumns::reviewTitle(1), QStringLiteral("Review 1 row"));
    EXPECT_EQ(ImportColumns::reviewTitle(3), QStringLiteral("Review 3 rows"));
}

// A row of 0.00 reads its date and its amount: the warning says it is skipped for its amount
// of zero, and balance and pending lines for what they are, each on a line of its own.
TEST(ImportColumnsTest, SkippedRowsSayWhyTheyAreSkipped) {
    // The data rows are 2 to 5. Rows 3 and 5 write zero as "0.00" and as "0", and row 4 has an
    // amount that is not zero, so only its being a balance line can exclude it.
    const CSVTable file = table("Date,Description,Amount,Balance\n"
                                "2026-01-02,Coffee,-4.50,95.50\n"
                                "2026-01-03,Card check,0.00,95.50\n"
                                "2026-01-04,Closing balance,95.50,\n"
                                "2026-01-05,Hold,0,95.50\n");
    const StatementMapping mapping = detect(file, false);
    const ImportColumns::Reading reading = ImportColumns::reading(mapping, file, 2);
    // Only the coffee on row 2 becomes a bank line; the other three must all be accounted for by
    // the warning.
    ASSERT_EQ(reading.lines.lines.size(), 1u);
    const std::optional<QString> warning = ImportColumns::skippedWarning(reading);
    ASSERT_TRUE(warning);
    // Rows 3 to 5 do have readable dates and amounts, so the general reason would be untrue for
    // them.
    EXPECT_FALSE(warning->contains(QStringLiteral("no readable date or amount"))) << warning->toStdString();
    // Rows with the same reason share one line: 3 and 5 for the zero amount, 4 for the balance.
    // The verb agrees with each count, "2 rows have" and "1 row is".
    EXPECT_EQ(warning->toStdString(), "2 rows have an amount of 0.00 and will be skipped: 3, 5\n"
                                      "1 row is a balance or total line and will be skipped: 4");
}

TEST(ImportReviewTest, RuleTextTakesTheFirstTellingWord) {
    // "POS" and "The" are passed over, and numbers such as 4411 are not reached. When no word
    // qualifies, the whole description comes back, as with "pos trf to Jo". Punctuation stays part
    // of a word, so "K&L" survives whole and "THE." is not taken for "The".
    for (const auto& [description, rule] : std::vector<std::pair<std::string, std::string>>{
             {"POS PURCHASE 4411 CAFE", "PURCHASE"},
             {"pos trf to Jo", "pos trf to Jo"},
             {"ST.MARK BAKERY 0451", "ST.MARK"},
             {"K&L 0451", "K&L"},
             {"The Coffee Shop", "Coffee"},
             {"", ""},
             {"THE. Shop", "THE."},
         }) {
        EXPECT_EQ(ImportReview::ruleText(description), rule) << description;
    }
}

// Three lines: one suggested by a rule, a repeat of a posted entry, one without a suggestion.
struct ReviewBooks {
    WorkspaceBooks b;
    Account bank;
    Account costs;
    Account sales;
    // Computed from the books as they stood at the end of the constructor, so a test that changes
    // the books later does not change these.
    std::vector<ImportCandidate> candidates;
    // The order matters: the accounts must exist before the rule and the entry use their ids, and
    // both must be in the books before the candidates are worked out, or there would be no
    // suggestion and no repeat to find.
    ReviewBooks() {
        bank = b.account("1010", "Bank", AccountType::asset, true);
        costs = b.account("6000", "Software", AccountType::expense);
        sales = b.account("4000", "Sales", AccountType::income);
        b.books.importRules.append(ImportRule{Uuid::random(), "FIGMA", costs.id, std::nullopt, 2});
        // Same day, same bank and same 15.00 out as the MERCURY FEE line, which makes that line a
        // repeat. It is also the only entry in the books, so later tests count from one.
        b.post("2026-11-04", {{costs, "15", "0"}, {bank, "0", "15"}});
        candidates = importCandidates(b.books, lines(), bank.id);
    }
    // The first value of each line is its row in the file. Rows 2, 3 and 4 become the keys of the
    // review's choices.
    std::vector<BankLine> lines() const {
        return {BankLine{2, LocalDate(2026, 11, 3), "FIGMA ANNUAL", dec("-540"), std::nullopt},
                BankLine{3, LocalDate(2026, 11, 4), "MERCURY FEE", dec("-15"), std::nullopt},
                BankLine{4, LocalDate(2026, 11, 6), "STRIPE PAYOUT", dec("6420"), std::nullopt}};
    }
};

TEST(ImportReviewTest, ChoicesStartFromTheSuggestionsAndCountByChip) {
    ReviewBooks r;
    ImportReview::Choices rows = ImportReview::choices(r.candidates);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2].include);
    EXPECT_EQ(rows[2].accountID, r.costs.id);
    // A repeat starts unticked, so leaving the review as it opens does not book the fee twice.
    EXPECT_FALSE(rows[3].include);
    // A line without a suggestion starts ticked but with no category. It counts as needing one and
    // is not imported until it has one.
    EXPECT_TRUE(rows[4].include);
    EXPECT_FALSE(rows[4].accountID);
    // The rule text is filled in ahead from the description, whether or not the user ever asks for
    // a rule.
    EXPECT_EQ(rows[4].ruleText, "STRIPE");
    ImportReview::Counts counts = ImportReview::counts(r.candidates, rows);
    // Money counts only for lines that would really be imported. STRIPE is ticked but has no
    // category, so its 6,420 is left out: in is 0 and out is FIGMA's -540.
    EXPECT_EQ(counts, (ImportReview::Counts{3, 1, 1, 1, 0, dec("0"), dec("-540")}));
    std::vector<ImportReview::Chip> chips = ImportReview::chips(counts);
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(chips[2].title, QStringLiteral("1 need a category"));
    // One of three lines is ready, and that is enough to allow the import even though another
    // ticked line still needs a category. Money in is zero, so the totals name only the money out.
    EXPECT_EQ(ImportReview::footer(counts, CurrencyCode::usd()),
              (ImportReview::Footer{QStringLiteral("Importing 1 of 3"), QString::fromUtf8("Out −$540.00"),
                                    QString::fromUtf8("Importing 1 of 3 · Out −$540.00"),
                                    QStringLiteral("Import 1 transaction"), true}));
    // The list holds positions among the candidates, so 2 is the STRIPE line, whose file row is 4.
    EXPECT_EQ(ImportReview::shown(r.candidates, rows, ImportReview::Filter::missing), (std::vector<std::size_t>{2}));

    // Giving the last line a category empties the "missing" list; its chip goes.
    rows[4].accountID = r.sales.id;
    counts = ImportReview::counts(r.candidates, rows);
    EXPECT_TRUE(ImportReview::shown(r.candidates, rows, ImportReview::Filter::missing).empty());
    chips = ImportReview::chips(counts);
    EXPECT_EQ(chips.size(), 3u);
    EXPECT_EQ(ImportReview::footer(counts, CurrencyCode::usd()).totals, QString::fromUtf8("In +$6,420.00 · Out −$540.00"));
    // The repeat on row 3 was never ticked, so clearing these two leaves nothing to import.
    rows[2].include = rows[4].include = false;
    const ImportReview::Footer none = ImportReview::footer(ImportReview::counts(r.candidates, rows), CurrencyCode::usd());
    EXPECT_EQ(none.button, QStringLiteral("Import 0 transactions"));
    EXPECT_FALSE(none.canImport);
    // With nothing to import the totals are absent, not written as zero, and the status is only
    // the count.
    EXPECT_FALSE(none.totals);
    EXPECT_EQ(none.status, QStringLiteral("Importing 0 of 3"));

    // In Arabic the status's parts stand side by side, each in its own isolate: the money in and
    // out nested in one isolate of their own found no strong letter there and were set left to
    // right, "Out" read before "In".
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    // These counts were taken before the boxes were cleared, so they still hold money both in and
    // out. Without both, there would be no neighbouring parts whose nesting could be checked.
    const QString status = ImportReview::footer(counts, CurrencyCode::usd()).status;
    // No first-strong isolate opens inside another (the amounts' own left-to-right ones may).
    std::vector<QChar> open;
    bool nested = false;
    // Walks the text with a stack of open isolates: the three opening marks are pushed and U+2069
    // pops the latest. A first-strong mark met while another is still on the stack is a nested
    // one.
    for (const QChar c : status) {
        if (c == QChar(0x2066) || c == QChar(0x2067) || c == QChar(0x2068)) {
            nested = nested || (c == QChar(0x2068) && std::find(open.begin(), open.end(), QChar(0x2068)) != open.end());
            open.push_back(c);
        }
        // A closing mark with nothing open is skipped, because `pop_back` on an empty vector is
        // undefined.
        if (c == QChar(0x2069) && !open.empty()) open.pop_back();
    }
    EXPECT_FALSE(nested) << status.toStdString();
}

TEST(ImportReviewTest, RowsSayWhereTheirCategoryCameFromAndOfferARuleWhenChanged) {
    ReviewBooks r;
    ImportReview::Choices rows = ImportReview::choices(r.candidates);
    // Worked out once for all the candidates and passed to each row, so a row can name the entry
    // it repeats.
    const ImportReview::RepeatedNumbers repeated = ImportReview::repeatedNumbers(r.b.books, r.candidates);
    const auto rowTexts = [&](const ImportCandidate& c, const ImportReview::RowChoice& choice) {
        return ImportReview::rowTexts(c, choice, r.b.books, CurrencyCode::usd(), repeated);
    };
    ImportReview::RowTexts texts = rowTexts(r.candidates[0], rows[2]);
    EXPECT_EQ(texts.note, QStringLiteral("From your rule"));
    // FIGMA still has the category its rule gave it, so there is nothing new to make a rule from.
    EXPECT_FALSE(texts.ruleLabel);
    EXPECT_EQ(texts.amount, QString::fromUtf8("−$540.00"));
    // Money out keeps the ordinary text colour; only money in is coloured, as the STRIPE line
    // shows further down.
    EXPECT_EQ(texts.amountColor, ColorRole::textPrimary);
    texts = rowTexts(r.candidates[1], rows[3]);
    // The 1 after the dot is the number of the entry already in the books, not a count of repeats.
    EXPECT_EQ(texts.status, QString::fromUtf8("Already in your books · 1"));
    rows[4].accountID = r.sales.id;
    texts = rowTexts(r.candidates[2], rows[4]);
    // This line had no suggestion, so any category at all counts as the user's own choice and
    // brings up the offer of a rule.
    EXPECT_EQ(texts.note, QStringLiteral("Changed by you"));
    EXPECT_EQ(texts.ruleLabel, QString::fromUtf8("Always use 4000 · Sales for descriptions containing"));
    EXPECT_EQ(texts.amountColor, ColorRole::positive);
    // A line that is not being imported offers no rule, even though its category was changed.
    rows[4].include = false;
    EXPECT_FALSE(rowTexts(r.candidates[2], rows[4]).ruleLabel);
    // Picking the suggestion again is no change.
    rows[2].accountID = r.costs.id;
    // A change is judged by comparing the category with the suggestion, not by whether the user
    // touched the field.
    EXPECT_FALSE(ImportReview::changedByUser(rows[2]));
    EXPECT_EQ(ImportReview::reason(ImportSuggestion::Reason::fromHistory(1)), QStringLiteral("Like 1 past entry"));
    EXPECT_EQ(ImportReview::reason(ImportSuggestion::Reason::fromHistory(3)), QStringLiteral("Like 3 past entries"));
    EXPECT_EQ(ImportReview::reason(ImportSuggestion::Reason::fromContact()), QStringLiteral("Used with this contact before"));
    // No suggestion gives no reason at all, not an empty string.
    EXPECT_EQ(ImportReview::reason(std::nullopt), std::nullopt);
}

// A line in a closed period names the day the books are closed through, held together: in a
// narrow row "Oct 31" wrapped with its day alone on the next line.
TEST(ImportReviewTest, AClosedPeriodsDateIsNeverBrokenInside) {
    ReviewBooks r;
    // Set after the candidates were built, so none of them is marked as closed. The test marks its
    // own copy below.
    r.b.books.closedThrough = LocalDate(2026, 10, 31);
    ImportCandidate closed = r.candidates[0];
    // Clears any link to a repeated entry, so the closed period is the only thing the status can
    // report.
    closed.duplicateOf.reset();
    closed.inClosedPeriod = true;
    const ImportReview::Choices rows = ImportReview::choices(r.candidates);
    const ImportReview::RowTexts texts = ImportReview::rowTexts(
        closed, rows.at(2), r.b.books, CurrencyCode::usd(), ImportReview::repeatedNumbers(r.b.books, r.candidates));
    // U+00A0 is a no-break space. An ordinary space would look the same but let the line wrap
    // between "Oct" and "31".
    EXPECT_EQ(texts.status, QString::fromUtf8("In a closed period · books closed through Oct\u00A031"));
}

TEST(ImportReviewTest, OnlyIncludedCategorisedLinesPostAndChangedOnesWithTextMakeRules) {
    ReviewBooks r;
    ImportReview::Choices rows = ImportReview::choices(r.candidates);
    rows[4].accountID = r.sales.id;
    // Spaces and tabs around the text are trimmed before the rule is made, so this is saved as
    // "STRIPE".
    rows[4].ruleText = "  STRIPE\t";
    rows[3].include = true; // a repeat ticked and given a category is imported like any line
    rows[3].accountID = r.costs.id;
    ImportReview::Picked picked = ImportReview::picked(r.candidates, rows, r.b.books);
    ASSERT_EQ(picked.choices.size(), 3u);
    // Three lines are imported but only two make rules: FIGMA keeps the category its rule
    // suggested. Neither of the others set `makeRule`, so it starts switched on.
    ASSERT_EQ(picked.rules.size(), 2u);
    // Nobody typed this one; it is the text filled in from "MERCURY FEE". Rules follow the order
    // of the lines.
    EXPECT_EQ(picked.rules[0].text, "MERCURY");
    EXPECT_EQ(picked.rules[1].text, "STRIPE");
    EXPECT_EQ(picked.rules[1].accountID, r.sales.id);
    // A new rule starts unused, although the line it comes from is part of this same import.
    EXPECT_EQ(picked.rules[1].uses, 0);
    // Each line is stopped by a different condition: row 3 by its switch, row 4 by a text that is
    // blank once trimmed.
    rows[3].makeRule = false;
    rows[4].ruleText = "   ";
    EXPECT_TRUE(ImportReview::picked(r.candidates, rows, r.b.books).rules.empty());
    // With its text back, row 4 is held only by its switch, which shows that the switch is enough
    // by itself.
    rows[4].ruleText = "STRIPE";
    rows[4].makeRule = false;
    EXPECT_TRUE(ImportReview::picked(r.candidates, rows, r.b.books).rules.empty());
}

TEST(ImportReviewTest, ContactsAreOfferedCapitalsFirstAndArchivedOnesNever) {
    WorkspaceBooks b;
    // Two contacts share the name "Alpha", at positions 2 and 4, and the archived one sits between
    // them.
    for (const auto& [name, archived] : std::vector<std::pair<const char*, bool>>{
             {"beta", false}, {"Zed", false}, {"Alpha", false}, {"Gone", true}, {"Alpha", false}}) {
        Contact contact;
        contact.id = Uuid::random();
        contact.name = name;
        contact.isArchived = archived;
        b.books.contacts.append(contact);
    }
    const std::vector<const Contact*> options = ImportReview::contactOptions(b.books);
    ASSERT_EQ(options.size(), 4u);
    // Equal names keep the order they have in the books, so the Alpha at position 2 comes before
    // the one at 4. The ids are compared because the names cannot tell them apart.
    EXPECT_EQ(options[0]->id, b.books.contacts[2].id);
    EXPECT_EQ(options[1]->id, b.books.contacts[4].id);
    // Capitals sort before small letters, so "Zed" comes ahead of "beta", which an order that
    // ignores case would reverse.
    EXPECT_EQ(options[2]->name, "Zed");
    EXPECT_EQ(options[3]->name, "beta");
}

TEST(ImportResultTest, AnImportIsOneChangeThatRemembersTheMappingAndARefusedOneChangesNothing) {
    ReviewBooks r;
    // This table is needed for its columns and mapping. The bank lines themselves are passed
    // separately, from the fixture.
    const CSVTable file = table("Date,Description,Amount\n2026-11-03,FIGMA ANNUAL,-540\n");
    const StatementMapping mapping = detect(file, false);
    ImportReview::Choices rows = ImportReview::choices(r.candidates);
    // Gives the STRIPE line a category, so two lines are imported and one new rule is asked for.
    // The fee stays unticked as a repeat.
    rows[4].accountID = r.sales.id;
    const ImportReview::Picked picked = ImportReview::picked(r.candidates, rows, r.b.books);

    // In euro books the dollar bank's lines have no rate: refused, and nothing is kept.
    WorkspaceBooks euro(CurrencyCode::eur());
    // A copy, so the refused run cannot touch the books that the successful run starts from.
    Workspace foreign = r.b.books;
    foreign.reporting = CurrencyCode::eur();
    Account usdBank = r.bank;
    usdBank.currencies = {CurrencyCode::usd()};
    // The bank is the first account the fixture adds, hence position 0. The replacement is a copy
    // with the same id, so the candidates and the earlier entry still refer to it.
    foreign.accounts.replace(0, usdBank);
    BankingStore refused(foreign);
    // Taken before the run, so that a partly posted import would show as a higher count
    // afterwards.
    const std::size_t before = refused->workspace().entries.size();
    EXPECT_FALSE(StatementImport::run(*refused, picked.choices, r.candidates, r.bank.id, "nov.csv", picked.rules,
                                      mapping, file, r.lines()));
    ASSERT_TRUE(refused->alert());
    EXPECT_EQ(refused->alert()->title, QStringLiteral("Couldn’t import the statement"));
    EXPECT_EQ(refused->workspace().entries.size(), before);
    // The mapping and the rules belong to the same change as the entries: after a refusal no
    // mapping is kept, and the only rule is still FIGMA's.
    EXPECT_TRUE(refused->workspace().statementMappings.empty());
    EXPECT_EQ(refused->workspace().importRules.size(), 1u);

    BankingStore store(r.b.books);
    const std::optional<StatementImportResult> result = StatementImport::run(
        *store, picked.choices, r.candidates, r.bank.id, "nov.csv", picked.rules, mapping, file, r.lines());
    ASSERT_TRUE(result);
    // FIGMA and STRIPE are booked and the fee is reported as a repeat, so all three lines are
    // accounted for and nothing is left for later.
    EXPECT_EQ(result->added.size(), 2u);
    EXPECT_EQ(result->duplicates.size(), 1u);
    EXPECT_EQ(result->leftForLater, 0);
    EXPECT_EQ(result->moneyIn, dec("6420"));
    EXPECT_EQ(result->moneyOut, dec("-540"));
    EXPECT_EQ(store->workspace().statementMappings.at(r.bank.id), mapping);
    // The FIGMA rule that was there before, plus the new one for STRIPE.
    EXPECT_EQ(store->workspace().importRules.size(), 2u);
    EXPECT_EQ(ImportResult::headline(*result, QStringLiteral("Bank")), QStringLiteral("2 transactions added to Bank"));
    // The summary gives the first and last numbers of the added entries as a range. They are read
    // from the result, so the test does not depend on how entries are numbered.
    EXPECT_EQ(ImportResult::summary(*result),
              QString::fromStdString(result->added.front().number + " – " + result->added.back().number) +
                  QString::fromUtf8(" · In +$6,420.00 · Out −$540.00"));
    const std::vector<ImportResult::Skipped> skipped = ImportResult::skippedParts(*result, store->workspace());
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].title, QString::fromUtf8("1 skipped · already in your books"));
    EXPECT_EQ(skipped[0].detail, QStringLiteral("1"));
    // None of these lines carries a balance, so there is nothing to compare and no card is shown.
    EXPECT_FALSE(ImportResult::balanceCard(*result, QStringLiteral("Bank")));

    // Undoing finds the import's one change set.
    const std::optional<Uuid> change = ImportResult::importChange(*result, store->workspace());
    // The id is needed for the undo on the next line, so the test cannot go on without it.
    ASSERT_TRUE(change);
    ASSERT_TRUE(store->undoChange(*change, false));
    // One undo removes both imported entries together, leaving the entry the fixture posted.
    EXPECT_EQ(store->workspace().entries.size(), 1u);
    // Once undone, the newest set that touches the entry is the undo itself.
    EXPECT_NE(ImportResult::importChange(*result, store->workspace()), change);
}

TEST(ImportResultTest, TheBalanceCheckComparesTheStatementWithTheBooks) {
    StatementImportResult result;
    result.currency = CurrencyCode::usd();
    // The balances are the statement's first and the books' second. They start out equal.
    result.balanceCheck = StatementBalanceCheck{LocalDate(2026, 11, 30), dec("100"), dec("100")};
    ImportResult::BalanceCard card = *ImportResult::balanceCard(result, QStringLiteral("Mercury"));
    EXPECT_EQ(card.color, ColorRole::positive);
    EXPECT_EQ(card.text, QStringLiteral("Balance check: the file ends at $100.00 on Nov 30, 2026, and so does Mercury on "
                                        "that day. They match."));
    // One cent of difference is enough to turn the match into a warning; there is no tolerance.
    result.balanceCheck->books = dec("99.99");
    card = *ImportResult::balanceCard(result, QStringLiteral("Mercury"));
    EXPECT_EQ(card.symbol, QStringLiteral("exclamationmark.triangle"));
    EXPECT_TRUE(card.text.contains(QStringLiteral("but Mercury shows $99.99")));
    // This result has no added entries. The headline still counts them, with the plural for 0,
    // while the summary is empty because there is no number range or total to give.
    EXPECT_EQ(ImportResult::headline(result, QStringLiteral("Mercury")), QStringLiteral("0 transactions added to Mercury"));
    EXPECT_EQ(ImportResult::summary(result), QString());
}

// The skipped box names at most three closed-period lines yet counts them all, and a repeat whose
// entry has since left the books still counts though it has no number to name.
TEST(ImportResultTest, TheSkippedBoxCountsEveryLineAndNamesWhatItCan) {
    WorkspaceBooks b;
    const Account bank = b.account("1010", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    // The only entry in these books, and so the only one whose number the box can name.
    const JournalEntry kept = b.post("2026-10-02", {{bank, "5", "0"}, {sales, "0", "5"}});
    // Makes a bare candidate, neither a repeat nor in a closed period. Each use below sets the one
    // mark it needs.
    const auto candidate = [](int row, const char* date, const char* text) {
        ImportCandidate made;
        made.line = BankLine{row, day(date), text, dec("-1"), std::nullopt};
        return made;
    };
    StatementImportResult result;
    result.currency = CurrencyCode::usd();
    EXPECT_TRUE(ImportResult::skippedParts(result, b.books).empty()) << "nothing skipped shows no box";

    for (int d = 1; d <= 5; ++d) {
        // Gives September 1 to 5 on rows 2 to 6. The date is built with a fixed leading zero, so
        // the loop works for one-digit days only. The temporary string lives until the call has
        // returned, which keeps its `c_str()` valid.
        ImportCandidate closed = candidate(d + 1, ("2026-09-0" + std::to_string(d)).c_str(), "FEE");
        closed.inClosedPeriod = true;
        result.closed.push_back(closed);
    }
    ImportCandidate repeat = candidate(10, "2026-10-02", "PAY");
    repeat.duplicateOf = kept.id;
    ImportCandidate gone = candidate(11, "2026-10-03", "PAY");
    // A random id matches no entry in the books, which stands for an entry that has since left
    // them.
    gone.duplicateOf = Uuid::random();
    // The one without an entry comes first, so the box has to pass over it and carry on to the
    // next, not stop there.
    result.duplicates = {gone, repeat};
    const std::vector<ImportResult::Skipped> parts = ImportResult::skippedParts(result, b.books);
    ASSERT_EQ(parts.size(), 2u);
    // Both repeats are counted, but the detail holds only the number that could be found.
    EXPECT_EQ(parts[0], (ImportResult::Skipped{QStringLiteral("2 skipped · already in your books"),
                                                QString::fromStdString(kept.number), 2}));
    // Five lines are counted and the first three are named, each by its day and description.
    EXPECT_EQ(parts[1], (ImportResult::Skipped{QStringLiteral("5 skipped · in a closed period"),
                                                QString::fromUtf8("Sep 1 · FEE, Sep 2 · FEE, Sep 3 · FEE"), 5}));
}

// Lines that ask for rules of one text: the import saves one rule a text, so each line's rule
// line ticks only what is saved and says which rule stands; ticking another makes it stand.
TEST(ImportReviewTest, RulesOfOneTextTickOnlyTheOneTheImportSaves) {
    WorkspaceBooks b;
    const Account bank = b.account("1010", "Bank", AccountType::asset, true);
    const Account templates = b.account("4100", "Templates", AccountType::income);
    const Account fees = b.account("6800", "Bank fees", AccountType::expense);
    b.books.importRules.append(ImportRule{Uuid::random(), "STRIPE", templates.id, std::nullopt, 2});
    // The two JPMorgan lines and the fee lead to the same rule text apart from its capitals. These
    // are rows 2 to 5 for the choices but positions 0 to 3 for the rule lines and `toggleRule`.
    const std::vector<BankLine> lines = {BankLine{2, LocalDate(2026, 10, 27), "JPMorgan Chase Auth Crdt", dec("1.56"), std::nullopt},
                                         BankLine{3, LocalDate(2026, 10, 27), "JPMorgan Chase Auth Debit", dec("-1.10"), std::nullopt},
                                         BankLine{4, LocalDate(2026, 10, 28), "JPMORGAN fee", dec("-2"), std::nullopt},
                                         BankLine{5, LocalDate(2026, 10, 29), "Stripe payout", dec("40"), std::nullopt}};
    const std::vector<ImportCandidate> candidates = importCandidates(b.books, lines, bank.id);
    ImportReview::Choices rows = ImportReview::choices(candidates);
    // The credit goes to Templates and the other three to Bank fees, so the lines ask for
    // different categories under one text.
    rows[2].accountID = templates.id;
    rows[3].accountID = fees.id;
    rows[4].accountID = fees.id;
    rows[5].accountID = fees.id;
    // Small letters on purpose: the text still meets the books' "STRIPE" rule, so capitals do not
    // make it a different rule.
    rows[5].ruleText = "stripe";
    const auto shown = [&] {
        std::vector<std::pair<bool, bool>> ticks;
        const ImportReview::RuleLines made = ImportReview::ruleLines(candidates, rows, b.books);
        for (std::size_t i = 0; i < candidates.size(); ++i) ticks.emplace_back(made.at(i).ticked, made.at(i).tickable);
        return std::pair(ticks, made);
    };
    // Reads the rules the import would be handed, so the ticks on screen can be compared with what
    // is really saved. The ids of new rules are left out and only text and category are compared.
    const auto savedRules = [&] {
        std::vector<std::pair<std::string, Uuid>> rules;
        for (const ImportRule& rule : ImportReview::picked(candidates, rows, b.books).rules) rules.emplace_back(rule.text, rule.accountID);
        return rules;
    };
    // The steps build on each other: every action works on the rows as the previous step left
    // them, so they cannot be reordered or run alone. Each tick pair is ticked first, then
    // tickable.
    const struct {
        const char* name;
        std::function<void()> act;
        std::vector<std::pair<bool, bool>> ticks;
        std::vector<std::pair<std::string, Uuid>> saved;
    } steps[] = {
        // The first line of "JPMorgan" stands; the later lines of another category show no tick,
        // and "stripe" is the books' rule already.
        {"as first shown", [] {}, {{true, true}, {false, true}, {false, true}, {false, false}}, {{"JPMorgan", templates.id}}},
        // Ticking the debit's rule makes it stand: the credit's goes, the fee's (same category,
        // text in other letters) is the same rule and is ticked with it.
        {"the debit's ticked", [&] { ImportReview::toggleRule(candidates, rows, b.books, 1); },
         {{false, true}, {true, true}, {true, true}, {false, false}},
         {{"JPMorgan", fees.id}, {"JPMORGAN", fees.id}}},
        {"the debit's unticked", [&] { ImportReview::toggleRule(candidates, rows, b.books, 1); },
         {{false, true}, {false, true}, {true, true}, {false, false}}, {{"JPMORGAN", fees.id}}},
        // The books' rule cannot be ticked over.
        {"the books' rule's text ticked", [&] { EXPECT_TRUE(ImportReview::toggleRule(candidates, rows, b.books, 3).empty()); },
         {{false, true}, {false, true}, {true, true}, {false, false}}, {{"JPMORGAN", fees.id}}},
        // A text of its own meets no other: ticked again, it is saved beside the fee's.
        {"the credit's text made its own",
         [&] {
             // The credit was unticked when the debit took over. With a text of its own it no
             // longer competes, and the toggle ticks it again without unticking the fee.
             rows[2].ruleText = "Auth Crdt";
             ImportReview::toggleRule(candidates, rows, b.books, 0);
         },
         {{true, true}, {false, true}, {true, true}, {false, false}}, {{"Auth Crdt", templates.id}, {"JPMORGAN", fees.id}}},
    };
    for (const auto& step : steps) {
        // Names the step in any failure, since all of them share the same two checks.
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(shown().first, step.ticks);
        EXPECT_EQ(savedRules(), step.saved);
    }
    // Each line that meets another's rule says so, naming the category that stands.
    rows[2].ruleText = "JPMorgan";
    // The credit's text is back to the shared one while both it and the fee are still ticked. The
    // credit comes first, so its rule stands and the fee's gives way.
    const ImportReview::RuleLines made = ImportReview::ruleLines(candidates, rows, b.books);
    EXPECT_EQ(made.at(0).note, QString::fromUtf8("Another line asks for a rule for “JPMorgan” with 6800 · Bank fees. Only this one is saved."));
    // Seen from the debit, the rule that stands belongs to another line, so the note names that
    // category and says how to choose this one instead.
    EXPECT_EQ(made.at(1).note,
              QString::fromUtf8("The rule for “JPMorgan” is saved from another line, with 4100 · Templates. Tick this one to save it instead."));
    // A rule already in the books outranks every line of the import, so this note offers no way to
    // replace it.
    EXPECT_EQ(made.at(3).note, QString::fromUtf8("Your rules already have “stripe”, with 4100 · Templates. It stays as it is."));
    // And what the posting keeps is what was ticked.
    Workspace posted = b.books;
    const ImportReview::Picked picked = ImportReview::picked(candidates, rows, b.books);
    // Posts into a copy, so the rules in `b.books` stay as they were for the comparison.
    importStatement(posted, picked.choices, bank.id, "oct.csv", picked.rules, std::nullopt, EntryStatus::posted);
    std::vector<std::pair<std::string, Uuid>> kept;
    for (const ImportRule& rule : posted.importRules) kept.emplace_back(rule.text, rule.accountID);
    // One rule per text is left: STRIPE keeps Templates although the last line asked for Bank
    // fees, and JPMorgan is saved once, from the credit.
    EXPECT_EQ(kept, (std::vector<std::pair<std::string, Uuid>>{{"STRIPE", templates.id}, {"JPMorgan", templates.id}}));
}

} // namespace
} // namespace kelvo::import_models_test

namespace kelvo::import_rules_test {
namespace {

using namespace ImportRulesModel;

TEST(ImportRulesModelTest, TheDraftsProblemDependsOnItsTextAndCategoryOnly) {
    const Uuid account = Uuid::random();
    // With both parts absent, one sentence asks for both. The next two drafts each lack a single
    // part and are asked for that alone.
    EXPECT_EQ(problem(Draft{}), QStringLiteral("Type the text to match and choose a category."));
    EXPECT_EQ(problem(Draft{"   ", account, std::nullopt}), QStringLiteral("Type the text to match."));
    // The third value is set here and changes nothing: it cannot stand in for a category.
    EXPECT_EQ(problem(Draft{"AWS", std::nullopt, Uuid::random()}), QStringLiteral("Choose a category."));
    EXPECT_EQ(problem(Draft{"AWS", account, std::nullopt}), std::nullopt);
    // An em space in front and a tab behind are both trimmed, so more than plain spaces count as
    // blank. The two spaces inside the text are kept as typed.
    const std::optional<ImportRule> made = rule(Draft{"\u2003 Amazon  Web\t", account, std::nullopt});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->text, "Amazon  Web");
    EXPECT_EQ(made->uses, 0);
    // A text of only blanks gives no rule even with a category chosen, in step with the problem
    // reported for such a draft.
    EXPECT_FALSE(rule(Draft{"\t", account, std::nullopt}));
}

TEST(ImportRulesModelTest, UsesCountInTheNumberStylesDigits) {
    // A count, not an amount: no grouping, and the digits of the interface language whatever
    // the number style writes amounts in.
    const struct {
        AppLanguage language;
        std::int64_t uses;
        const char* shown;
    } cases[] = {
        {AppLanguage::en, 0, "0×"}, {AppLanguage::en, 12, "12×"},     {AppLanguage::en, 1234, "1234×"},
        {AppLanguage::ar, 3, "3×"}, {AppLanguage::ar, 1234, "1234×"}, {AppLanguage::de, 1234, "1234×"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so each case's language ends before the next one is set.
        const test::ScopedLanguage in(c.language);
        EXPECT_EQ(usesText(c.uses), QString::fromUtf8(c.shown)) << enumName(c.language) << " " << c.uses;
    }
}

TEST(ImportRulesModelTest, TheDeletePromptNamesTheRule) {
    const ImportRule named{Uuid::random(), " AWS ", Uuid::random(), std::nullopt, 3};
    // The blanks stored around the rule's text are trimmed before it is quoted.
    EXPECT_EQ(deletePrompt(named, 3), (DeletePrompt{QStringLiteral("Delete rule 3?"),
                                                    QString::fromUtf8("“AWS”: imports stop using it. Past entries don’t change.")}));
    const ImportRule blank{Uuid::random(), "  ", Uuid::random(), std::nullopt, 0};
    // A rule with nothing but blanks has no name to quote, so the sentence drops that part and
    // starts with a capital instead of showing empty quotation marks.
    EXPECT_EQ(deletePrompt(blank, 1).message, QString::fromUtf8("Imports stop using it. Past entries don’t change."));
    // In Arabic the sentence opens with the quoted Latin rule yet reads right to left: it starts
    // with a right-to-left mark and the rule sits in its own isolate.
    const QString arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return deletePrompt(named, 3).message;
    }();
    // U+200F is the right-to-left mark. Without it the first strong letter would be the A of AWS,
    // and that would set the whole sentence left to right.
    EXPECT_TRUE(arabic.startsWith(QChar(0x200F))) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains(QStringLiteral("\u2068AWS\u2069"))) << arabic.toStdString();
}

// Every character is 7 points wide, so a name's width is plain arithmetic.
class SevenPoints final : public TextMeasurer {
public:
    double width(std::string_view text, double) const override {
        // Counts UTF-16 units, not bytes: the dash "—" takes three bytes in UTF-8 but is one unit,
        // so it measures 7 and not 21. The size argument is ignored.
        return 7.0 * static_cast<double>(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
    }
    // Amounts measure like any other text, so a test need not care which of the two is called.
    double amountWidth(std::string_view text, double pixels) const override { return width(text, pixels); }
};

TEST(ImportRulesModelTest, APickerColumnIsAsWideAsItsLongestNameWithinBounds) {
    const SevenPoints measure;
    // The third case falls between the bounds: 19 letters at 7 make 133, and with 54 and 2 that is
    // 189. "Figma" comes to 35 + 56 = 91 and is raised to 110; sixty letters come to 420 + 56 =
    // 476 and are held at 260.
    const struct {
        std::vector<QString> shown;
        int width;
    } cases[] = {
        {{}, 110},                                                                           // no rows: the least
        {{QStringLiteral("—"), QStringLiteral("Figma")}, 110},                               // short names: the least
        {{QStringLiteral("Figma"), QStringLiteral("Amazon Web Services")}, 54 + 19 * 7 + 2}, // the longest, whole
        {{QString(60, QLatin1Char('x'))}, 260}, // a very long name: the most
    };
    for (const auto& row : cases)
        EXPECT_EQ(pickerColumnWidth(row.shown, measure, 110, 260), row.width) << row.shown.size();
}

} // namespace
} // namespace kelvo::import_rules_test
