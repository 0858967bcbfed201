/*
 * Runs reconcile_account and get_reconciliation against a shop's books, checking how statement
 * lines are paired with posted entries, when a reconciliation may finish, and what is refused. The
 * tests first put entries into the bank account, then pass a statement as text, as a file or as a
 * bare date and balance. Ticks and the reconciliation in progress live in shop.books and carry
 * over from one call to the next, so the order of calls within a test is part of what it checks.
 * The test on real files is skipped when the shared data folder isn't there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/books/EntryEditing.h"
#include "core/records/Reconciliation.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// Books whose bank account holds posted entries of money in (positive) or out (negative).
struct BankShop : WorkShop {
    // Drops the entries the shop starts with, so that counts and matches depend on what a test
    // posts itself.
    BankShop() { books.entries.clear(); }

    void posted(const char* number, const char* date, const char* amount) {
        JournalEntry made = entry(number, EntryStatus::posted);
        made.date = day(date);
        const Decimal value = dec(amount);
        const bool in = value > Decimal();
        // Debits and credits are held as positive sizes; the side carries the sign.
        const Decimal size = in ? value : -value;
        made.lines[0].debit = in ? size : Decimal();
        made.lines[0].credit = in ? Decimal() : size;
        made.lines[1].debit = in ? Decimal() : size;
        made.lines[1].credit = in ? size : Decimal();
        record(books, std::move(made));
    }
};

TEST(ReconciliationToolsTest, MatchesStatementLinesByAmountAndNearestDate) {
    // JE-1 and JE-2 share an amount, so the date has to decide between them. The other three each
    // fail for one reason: JE-3 has the opposite sign, while JE-4 and JE-5 lie too far from their
    // lines.
    BankShop shop;
    shop.posted("JE-1", "2026-03-01", "50");
    shop.posted("JE-2", "2026-03-06", "50");
    shop.posted("JE-3", "2026-03-02", "-20");
    shop.posted("JE-4", "2026-02-20", "75");
    shop.posted("JE-5", "2026-03-01", "60");
    // The doubled backslash leaves \n in the JSON text, which the JSON parser turns into the line
    // break. The 50 on March 5 is one day from JE-2 and four from JE-1, so it takes JE-2; the 50
    // on March 2 is then paired with JE-1.
    const std::string csv = "Date,Description,Amount,Balance\\n"
                            "2026-03-05,Transfer,50,150\\n"
                            "2026-03-02,Card,20,170\\n"
                            "2026-03-02,Deposit,50,220\\n"
                            "2026-03-01,Opening,75,\\n"
                            "2026-03-06,Five days,60,\\n"
                            "2026-03-20,Later,5,999\\n";
    const ToolOutcome outcome = shop.run(
        "reconcile_account", args(R"({"bank_account_code":"1010","statement_date":"2026-03-10","csv":")" + csv + "\"}"),
        AgentPermission::ask);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.result["ticked"]->integer(), 2);
    EXPECT_EQ(outcome.result["statement_balance"]->string(), "999") << "the latest balance, even after the date";
    // The notes come back in date order, not file order: Opening on March 1, Card on March 2, Five
    // days on March 6. The line of March 20 is past the statement date of March 10 and isn't
    // listed, though its balance is still used.
    const JSONValue::Array& notes = *outcome.result["statement_lines_without_an_entry"]->array();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[2]["same_amount_as"]->string(), "JE-5") << "five days apart is too far";
    EXPECT_EQ(notes[0]["same_amount_as"]->string(), "JE-4") << "nine days apart is too far";
    EXPECT_EQ(notes[1].text(), "{\"amount\":\"20\",\"date\":\"2026-03-02\",\"same_amount_as\":null,\"text\":\"Card\"}")
        << "money in never matches money out";
    EXPECT_EQ(outcome.result["status"]->string(), "in_progress");
    ASSERT_EQ(shop.books.reconciliations.size(), 1u);
    EXPECT_EQ(shop.books.reconciliations[0].preparedBy, "Claude Code");
    // The statement came as text, so a label stands where a file name would be.
    EXPECT_EQ(shop.books.reconciliations[0].statementFile, "Claude Code statement");
}

TEST(ReconciliationToolsTest, TicksFinishesOnlyWhenAllowed) {
    BankShop shop;
    shop.posted("JE-1", "2026-03-01", "50");
    const std::string base = R"({"bank_account_code":"1010","statement_date":"2026-03-05","statement_balance":"50")";
    // Nothing is ticked while the statement says 50, so the request to finish is not carried out
    // and the reconciliation stays in progress.
    const ToolOutcome zero = shop.run("reconcile_account", args(base + R"(,"finish":true})"), AgentPermission::allow);
    EXPECT_EQ(zero.result["status"]->string(), "in_progress");
    // Entry numbers match whatever their case. Ticking JE-1 brings the difference to 50 - 50 = 0,
    // but under ask the tool stops at ready and leaves finishing to the user.
    const ToolOutcome ready =
        shop.run("reconcile_account", args(base + R"(,"tick":["je-1"],"finish":true})"), AgentPermission::ask);
    EXPECT_EQ(ready.result["status"]->string(), "ready_to_finish");
    EXPECT_EQ(ready.result["message"]->string(),
              "The difference is zero. The user finishes it in Kelvo \u2192 Reconciliation; tell them it's ready.");
    EXPECT_EQ(ready.result["difference"]->string(), "0");
    // No tick is passed here: the one from the previous call was kept, and allow lets the tool
    // finish.
    const ToolOutcome done = shop.run("reconcile_account", args(base + R"(,"finish":true})"), AgentPermission::allow);
    EXPECT_EQ(done.result["status"]->string(), "finished");
    EXPECT_EQ(done.result["message"]->string(),
              "Reconciled through 2026-03-05. The user can reopen it in Reconciliation.");
    EXPECT_TRUE(shop.books.reconciliations[0].completedOn.has_value());
    EXPECT_EQ(shop.refusal("reconcile_account", args(base + "}"), AgentPermission::allow),
              "This account is reconciled through 2026-03-05; pick a later statement date.");

    // A later statement with the same balance of 50 has no difference from the start, since JE-1
    // is already reconciled. A zero difference alone therefore isn't enough to finish; the caller
    // has to tick something or state that there were no transactions.
    const std::string empty = R"({"bank_account_code":"1010","statement_date":"2026-03-31","statement_balance":"50")";
    const ToolOutcome nothing =
        shop.run("reconcile_account", args(empty + R"(,"finish":true})"), AgentPermission::allow);
    EXPECT_EQ(nothing.result["status"]->string(), "nothing_ticked");
    EXPECT_EQ(nothing.result["message"]->string()->rfind("Not finished: nothing is ticked. ", 0), 0u);
    EXPECT_EQ(
        shop.run("reconcile_account", args(empty + R"(,"finish":true,"no_transactions":true})"), AgentPermission::allow)
            .result["status"]
            ->string(),
        "finished");
}

TEST(ReconciliationToolsTest, RefusalsChangeNothing) {
    BankShop shop;
    const Workspace before = shop.books;
    // The refusals cover the kind of account, a missing date, a missing balance, unreadable
    // columns, an unknown entry number and a file outside those the user gave. Each input is run
    // on the same shop, so one that wrote something would show in the comparison at the end.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"bank_account_code":"4000"})", "4000 \u00B7 Sales isn't a bank, cash or card account."},
        {R"({"bank_account_code":"1010","statement_balance":"5"})",
         "statement_date is required (or pass the statement)."},
        {R"({"bank_account_code":"1010","statement_date":"2026-03-01"})",
         "statement_balance is required: the ending balance on the statement."},
        {R"({"bank_account_code":"1010","csv":"just words\nmore words"})",
         "Couldn't find the date, description and amount columns in the statement. Set the date and the amount "
         "column, or the money in and money out columns."},
        {R"({"bank_account_code":"1010","statement_date":"2026-03-01","statement_balance":"1","tick":["JE-77"]})",
         "No entry JE-77 \u2014 use search_entries to find its number."},
        // Books without a file reach only the files handed over or added to the chat.
        {R"({"bank_account_code":"1010","file":"/dev/zero"})",
         "Kelvo lets agents open only the files the user gave these books (the files handed over for setup and the "
         "files added to the chat), so it didn't open /dev/zero. Pass the content as text instead, or ask the user to add the file "
         "to the chat or hand it over for setup."},
    };
    for (const auto& [input, message] : cases) {
        EXPECT_EQ(shop.refusal("reconcile_account", args(input), AgentPermission::allow), message) << input;
    }
    EXPECT_EQ(shop.books, before);
}

TEST(ReconciliationToolsTest, StateOfEveryBankAccountAndCurrency) {
    BankShop shop;
    shop.posted("JE-1", "2026-03-01", "50");
    // Works on a copy of the account and puts it back by id, giving the card two currencies. The
    // listing must then hold a separate row for each.
    Account card = shop.account("Credit Card");
    card.currencies = {CurrencyCode::usd(), CurrencyCode("EUR")};
    for (std::size_t at = 0; at < shop.books.accounts.size(); ++at) {
        if (shop.books.accounts[at].id == card.id) shop.books.accounts.replace(at, card);
    }
    const ToolOutcome state = shop.run("get_reconciliation", args("{}"), AgentPermission::ask);
    std::vector<std::string> rows;
    for (const JSONValue& row : *state.result.array())
        rows.push_back(*row["account"]->string() + " " + *row["currency"]->string());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "2200 \u00B7 Credit Card EUR"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "2200 \u00B7 Credit Card USD"), rows.end());
    const JSONValue one =
        shop.run("get_reconciliation", args(R"({"bank_account_code":"1010"})"), AgentPermission::allow).result;
    ASSERT_EQ(one.array()->size(), 1u);
    EXPECT_EQ((*one.array())[0]["uncleared_count"]->integer(), 1);
    // A missing key reads as a null pointer: with no reconciliation started, in_progress is left
    // out of the row.
    EXPECT_EQ((*one.array())[0]["in_progress"], nullptr);
    EXPECT_EQ((*(*one.array())[0]["uncleared"]->array())[0].text(),
              "{\"amount\":\"50\",\"date\":\"2026-03-01\",\"memo\":\"Consulting\",\"number\":\"JE-1\"}");
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

using namespace test;

/// A real statement from the shared test data; none when the folder is absent.
std::optional<std::string> realStatement(const char* name) {
    // An unset variable or a missing file gives an empty result, which lets the caller skip rather
    // than fail.
    const char* root = std::getenv("KELVO_TESTDATA");
    if (root == nullptr) return std::nullopt;
    const std::filesystem::path file = std::filesystem::path(root) / "statements" / name;
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    return file.string();
}

TEST(ReconciliationToolsTest, ReadsRealStatementFiles) {
    const std::optional<std::string> csv = realStatement("uk-lloyds-debit-credit.csv");
    const std::optional<std::string> workbook = realStatement("se-handelsbanken-preamble.xlsx");
    // Both files are needed, so one missing file skips the whole test, and the dereferences below
    // rely on this check.
    if (!csv || !workbook) GTEST_SKIP() << "no shared test data";

    WorkShop shop;
    // With no entries to pair with, each statement line within the period has to turn up in the
    // list of lines without an entry.
    shop.books.entries.clear();
    const std::string folder = std::filesystem::path(*csv).parent_path().string();
    // Naming the folder is enough to let the tool open the files inside it.
    shop.books.setup.files = {folder}; // handed over for setup
    const ToolOutcome read = shop.run(
        "reconcile_account", args(R"({"bank_account_code":"1010","file":")" + *csv + R"("})"), AgentPermission::allow);
    // The call passes neither date nor balance; both have to come from the file.
    EXPECT_EQ(read.result["statement_date"]->string(), "2024-01-15");
    EXPECT_EQ(read.result["statement_lines_without_an_entry"]->array()->size(), 12u);
    EXPECT_EQ(shop.books.reconciliations[0].statementFile, "uk-lloyds-debit-credit.csv");

    // The workbook reads as detected, past its title rows, and with the mapping the user set for
    // the account.
    WorkShop detected;
    detected.books.entries.clear();
    detected.books.setup.files = {folder};
    const std::string input = R"({"bank_account_code":"1010","statement_balance":"0","file":")" + *workbook + R"("})";
    const ToolOutcome found = detected.run("reconcile_account", args(input), AgentPermission::allow);
    EXPECT_EQ(found.result["statement_lines_without_an_entry"]->array()->size(), 2u);
    // A fresh shop, so that the run before leaves no reconciliation behind and index 0 below is
    // the one made here.
    WorkShop other;
    other.books.entries.clear();
    other.books.setup.files = {folder};
    // Roles go by column position, and the second column is ignored. The mapping is stored under
    // the account's id and must yield the same two lines as detection did.
    other.books.statementMappings[other.account("Bank account").id] = StatementMapping{
        {ColumnRole::date, ColumnRole::ignore, ColumnRole::description, ColumnRole::amount, ColumnRole::balance},
        true,
        DateOrder::ymd,
        SignStyle::minusIsOut};
    const ToolOutcome sheet = other.run("reconcile_account", args(input), AgentPermission::allow);
    EXPECT_EQ(sheet.result["statement_lines_without_an_entry"]->array()->size(), 2u);
    // For a workbook the stored name goes on after the file name and a separator; just that
    // beginning is pinned.
    EXPECT_EQ(other.books.reconciliations[0].statementFile->rfind("se-handelsbanken-preamble.xlsx \u00B7 ", 0), 0u);
    // A sheet name that isn't in the workbook is refused instead of falling back to a detected
    // sheet.
    EXPECT_EQ(other.refusal("reconcile_account",
                            args(R"({"bank_account_code":"1010","sheet":"Nope","file":")" + *workbook + R"("})"),
                            AgentPermission::allow),
              "There\u2019s no sheet named \u201CNope\u201D in the workbook.");
}

} // namespace
} // namespace kelvo
