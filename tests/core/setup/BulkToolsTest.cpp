/*
 * Drives the record_transactions and record_journal_entries tools with JSON built by small string
 * helpers, under an ask or allow permission, and compares the answer they give with what really
 * lands in the books. The books start with two entries and gather more as a test goes on, so later
 * steps depend on earlier ones, above all where repeats are detected. Refusals are checked against
 * a full copy of the books taken beforehand, which shows that one bad item stops the whole call.
 */
#include <gtest/gtest.h>

#include "core/setup/SetupTools.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using test::dec;
using test::statusOf;

// The shop it builds on supplies books, customer, run() and refusal(). GoogleTest makes a new
// fixture object for each TEST_F, so entries recorded in one test don't turn up as duplicates in
// another.
class BulkToolsTest : public ::testing::Test, protected test::AgentShop {
protected:
    BulkToolsTest() {
        Account euros;
        euros.id = Uuid::random();
        euros.code = "1050";
        euros.name = "Euro account";
        euros.isBank = true;
        // EUR is the one currency this account holds. That is what makes a transfer into it ask
        // for to_amount and a payment from it ask for a rate in the refusals below.
        euros.currencies = {CurrencyCode::eur()};
        books.accounts.append(euros);
    }

    // `extra` is pasted after the array's closing bracket, so it has to bring its own leading
    // comma: items {} with extra , "post": true gives {"transactions": [{}], "post": true}.
    // Several items likewise need commas between them.
    static JSONValue transactions(const std::string& items, const std::string& extra = "") {
        return JSONValue::parse("{\"transactions\": [" + items + "]" + extra + "}");
    }
    static JSONValue entries(const std::string& items, const std::string& extra = "") {
        return JSONValue::parse("{\"entries\": [" + items + "]" + extra + "}");
    }
    // The same amount is debited to 6000 and credited to 1010, so an entry made here balances
    // whatever the amount, and a refusal must come from something else, such as its date or
    // decimals. The amount travels as a JSON string, so 1.005 reaches the tool digit for digit.
    // Nothing is escaped: a memo must hold no quotes or backslashes.
    static std::string journal(const char* date, const char* memo, const char* amount) {
        return std::string(R"({"date": ")") + date + R"(", "memo": ")" + memo +
               R"(", "lines": [{"account_code": "6000", "debit": ")" + amount +
               R"("}, {"account_code": "1010", "credit": ")" + amount + R"("}]})";
    }
    // Reads whichever entry stands last, which need not come from the latest call: after a call
    // that skips everything it is still the entry from before, and the looks_like checks rely on
    // that.
    [[nodiscard]] const JournalEntry& last() const { return books.entries.back(); }
};

// One call covers three shapes of transaction: a plain category, splits, and a transfer between
// two bank accounts. Posting takes both the post argument and the allow permission; the first call
// has just the argument, the second has both.
TEST_F(BulkToolsTest, TransactionsAreRecordedAsDraftsUnlessPostedAndAllowed) {
    const ToolOutcome outcome =
        run("record_transactions",
            transactions(R"({"date": "2026-03-07", "amount": "-1,250.00", "bank_account_code": "1010",
                         "account_code": "6000"},
                        {"date": "2026-03-08", "amount": "-150", "bank_account_code": "1010", "memo": "Split",
                         "splits": [{"account_code": "6000", "amount": "100"}, {"account_code": "5000", "amount": "50"}]},
                        {"date": "2026-03-09", "amount": "-20", "bank_account_code": "1010",
                         "to_bank_account_code": "1100", "contact_name": " acme "})",
                         R"(, "post": true)"),
            AgentPermission::ask);
    EXPECT_EQ(statusOf(outcome), "draft") << "post under ask still drafts";
    EXPECT_EQ(outcome.result["recorded"]->number(), 3);
    // Two entries are there from the start, so three new ones make five and the first of them sits
    // at index 2. This is an ASSERT because the indexing below needs the entries to exist.
    ASSERT_EQ(books.entries.size(), 5u);
    const JournalEntry& moneyOut = books.entries[2];
    EXPECT_EQ(moneyOut.status, EntryStatus::draft);
    EXPECT_EQ(moneyOut.memo, "Payroll") << "no memo: the category's name";
    // The text -1,250.00 is read with its thousands comma. The minus sign says that money leaves
    // the bank; it turns into the choice of side, so the entry's debits are a positive 1250.
    EXPECT_EQ(moneyOut.totalDebits(), dec("1250"));
    // One line for the bank's 150 and one for each split, 100 and 50.
    EXPECT_EQ(books.entries[3].lines.size(), 3u);
    EXPECT_EQ(last().memo, "Cash on hand") << "a transfer without memo: the destination's name";
    EXPECT_EQ(last().contactID, customer.id);
    EXPECT_EQ(last().source, EntrySource::agent("Claude Code"));

    (void)run(
        "record_transactions",
        transactions(R"({"date": "2026-03-20", "amount": "75", "bank_account_code": "1010", "account_code": "4000"})",
                     R"(, "post": true)"),
        AgentPermission::allow);
    EXPECT_EQ(last().status, EntryStatus::posted);
}

// Each bad item is sent second, behind a good one. A tool that recorded as it went would have
// written the first by the time it met the second, so comparing the whole books shows that nothing
// of the call is kept.
TEST_F(BulkToolsTest, ARefusedTransactionLeavesTheBooksUnchanged) {
    const std::string fine =
        R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1010", "account_code": "6000"},)";
    // Each pair is the second item and its exact refusal. Items count from 1, but an unknown code
    // such as 9999 is refused without the item's number. The splits come to 100 + 49.99 = 149.99,
    // one cent short of 150. A rate of 0 or -2 is treated like a missing one. An amount of -0.004
    // is 0.00 at the cent and counts as absent, while -1.005 doesn't vanish and is refused for its
    // third decimal.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"amount": "-10", "bank_account_code": "1010", "account_code": "6000"})",
         "Transaction 2: date is required"},
        {R"({"date": "2026-03-07", "amount": "0", "bank_account_code": "1010", "account_code": "6000"})",
         "Transaction 2: amount is required and can't be zero"},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "6000", "account_code": "6000"})",
         "Transaction 2: 6000 \u00B7 Payroll isn't a bank, cash or card account."},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "9999", "account_code": "6000"})",
         "No account with code 9999. Call list_accounts to see valid codes."},
        {R"({"date": "2026-03-07", "amount": "-150", "bank_account_code": "1010",
             "splits": [{"account_code": "6000", "amount": "100"}, {"account_code": "5000", "amount": "49.99"}]})",
         "Transaction 2: The splits add up to 149.99, not 150."},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1010", "to_bank_account_code": "1050"})",
         "Transaction 2: to_amount is required for a transfer into EUR."},
        {R"({"date": "2026-03-07", "amount": "10", "bank_account_code": "1010", "to_bank_account_code": "1100"})",
         "Transaction 2: A transfer's amount is what leaves the account, so it's negative."},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1010", "account_code": "6000", "tax_code": "GST"})",
         "Transaction 2: No tax code GST. Tax codes: VAT. Leave tax_code out where no tax applies."},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1050", "account_code": "6000"})",
         "Transaction 2: No EUR rate for 2026-03-07. Pass rate or ask the user."},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1050", "account_code": "6000", "rate": "0"})",
         "Transaction 2: No EUR rate for 2026-03-07. Pass rate or ask the user."},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1050", "account_code": "6000", "rate": "-2"})",
         "Transaction 2: No EUR rate for 2026-03-07. Pass rate or ask the user."},
        // Amounts are kept to the cent: nothing at the cent is no amount, a finer one no line.
        {R"({"date": "2026-03-07", "amount": "-0.0000000000000000000000000000000000000001", "bank_account_code": "1010",
             "account_code": "6000"})",
         "Transaction 2: amount is required and can't be zero"},
        {R"({"date": "2026-03-07", "amount": -0.004, "bank_account_code": "1010", "account_code": "6000"})",
         "Transaction 2: amount is required and can't be zero"},
        {R"({"date": "2026-03-07", "amount": "ten", "bank_account_code": "1010", "account_code": "6000"})",
         "Transaction 2: amount ten doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {R"({"date": "2026-03-07", "amount": "-1.005", "bank_account_code": "1010", "account_code": "6000"})",
         "Transaction 2: amount -1.005 has more decimals than USD uses (2)."},
        {R"({"date": "2026-03-07", "amount": "-150", "bank_account_code": "1010",
             "splits": [{"account_code": "6000", "amount": "100.005"}, {"account_code": "5000", "amount": "49.995"}]})",
         "Transaction 2: amount 100.005 has more decimals than USD uses (2)."},
        {R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1010", "to_bank_account_code": "1050",
             "to_amount": "9.125"})",
         "Transaction 2: to_amount 9.125 has more decimals than EUR uses (2)."},
    };
    const Workspace before = books;
    for (const auto& [second, message] : cases) {
        // Several cases share date, amount and accounts with the good item, so duplicate matching
        // is switched off; otherwise they could be skipped as repeats before showing the refusal
        // they are here for.
        EXPECT_EQ(refusal("record_transactions", transactions(fine + second, R"(, "skip_duplicates": false)"),
                          AgentPermission::allow),
                  message);
        EXPECT_EQ(books, before) << message;
    }
    // An empty array is a refusal, unlike a call whose items were all skipped, which succeeds with
    // the status nothing_recorded.
    EXPECT_EQ(refusal("record_transactions", transactions(""), AgentPermission::allow),
              "Add at least one transaction.");
    // Builds 501 empty objects, one over the limit. An empty object would itself be refused for
    // its missing date, so getting the message about the limit shows that the count is checked
    // before the items.
    std::string many;
    for (int i = 0; i < 501; ++i) many += std::string(i ? "," : "") + "{}";
    EXPECT_EQ(refusal("record_transactions", transactions(many), AgentPermission::allow),
              "At most 500 transactions per call; split them up.");
}

TEST_F(BulkToolsTest, UnknownArgumentsAreRefusedByName) {
    // A misspelt memo used to fall back to the category's name without a word.
    const std::string item =
        R"({"date": "2026-03-07", "amount": "-10", "bank_account_code": "1010", "account_code": "6000")";
    // `item` is left without its closing brace, so every case can add fields and must close it.
    // Names are reported as paths counted from 0, unlike the "Transaction 2" messages, which count
    // from 1. In the third case the top-level reason comes first although it stands last in the
    // JSON; the paths follow by index.
    const std::pair<JSONValue, std::string> cases[] = {
        {transactions(item + R"(, "description": "Printer ink"})"),
         "record_transactions has no argument transactions[0].description, so nothing was done. Check the names "
         "against the tool's input schema and call it again."},
        {transactions(item + "}", R"(, "commit": true)"),
         "record_transactions has no argument commit, so nothing was done. Check the names against the tool's "
         "input schema and call it again."},
        {transactions(item + R"(, "splits": [{"account_code": "6000", "amount": "10", "note": "x"}]}, )" + item +
                          R"(, "vendor": "Acme"})",
                      R"(, "reason": "tidy")"),
         "record_transactions has no arguments reason, transactions[0].splits[0].note and transactions[1].vendor, "
         "so nothing was done. Check the names against the tool's input schema and call it again."},
    };
    const Workspace before = books;
    for (const auto& [input, message] : cases) {
        EXPECT_EQ(refusal("record_transactions", input, AgentPermission::allow), message) << input.text();
        EXPECT_EQ(books, before) << input.text();
    }
    // The names the schema lists pass, and "reason" on a tool that queues.
    (void)run("record_transactions", transactions(item + R"(, "memo": "Printer ink"})"), AgentPermission::allow);
    EXPECT_EQ(last().memo, "Printer ink");
    // An empty string means the call was not refused. The third case above has record_transactions
    // turn down the same name, reason, so the allowed names are settled tool by tool. The entry to
    // post is the draft that the call before recorded.
    EXPECT_EQ(refusal("post_entry", JSONValue::makeObject({{"number", last().number}, {"reason", "checked"}}),
                      AgentPermission::allow),
              "");
}

TEST_F(BulkToolsTest, RepeatedTransactionsAreSkippedUnlessAsked) {
    // The two differ only in their date, 7 and 8 March, and the second still counts as a repeat,
    // so a match doesn't need the same day. The first isn't in the books when the call begins: the
    // second is matched with what this very call has recorded.
    const std::string twice =
        R"({"date": "2026-03-07", "amount": "-40", "bank_account_code": "1010", "account_code": "6000", "memo": "Rent"},
                                 {"date": "2026-03-08", "amount": "-40", "bank_account_code": "1010", "account_code": "6000", "memo": "Rent"})";
    const ToolOutcome outcome = run("record_transactions", transactions(twice), AgentPermission::allow);
    EXPECT_EQ(outcome.result["recorded"]->number(), 1);
    const JSONValue& skipped = (*outcome.result["skipped_as_duplicates"]->array())[0];
    // The index counts from 1, so 2 is the second item sent; looks_like names the entry it was
    // matched with.
    EXPECT_EQ(skipped["index"]->number(), 2);
    EXPECT_EQ(skipped["looks_like"]->string(), last().number + " \u00B7 Rent");

    // The posted sale of 100 on 2026-03-05 is in the books already: everything skipped, no change.
    const Workspace before = books;
    // This item is dated a day after the sale and brings no memo, and neither keeps it from
    // matching.
    const ToolOutcome repeat =
        run("record_transactions", transactions(R"({"date": "2026-03-06", "amount": "100", "bank_account_code": "1010",
                                                    "account_code": "4000"})"),
            AgentPermission::allow);
    EXPECT_EQ(repeat.result["recorded"]->number(), 0);
    EXPECT_FALSE(repeat.changed);
    EXPECT_EQ(books, before);
    // Nothing posted, so the answer says so and why, and offers nothing to undo.
    EXPECT_EQ(statusOf(repeat), "nothing_recorded");
    EXPECT_EQ(repeat.result["message"]->string(),
              "Nothing was recorded and nothing changed: the transaction is already in the books (see "
              "skipped_as_duplicates).");

    // Both items now have a match in the books from the first call, and the second repeats the
    // first as well. With skip_duplicates off, both are recorded all the same.
    const ToolOutcome both =
        run("record_transactions", transactions(twice, R"(, "skip_duplicates": false)"), AgentPermission::allow);
    EXPECT_EQ(both.result["recorded"]->number(), 2);
}

TEST_F(BulkToolsTest, EveryRepeatOfOneTransactionIsSkippedHoweverMany) {
    const auto identical = [](int count, const char* date) {
        std::string items;
        for (int i = 0; i < count; ++i) {
            items += std::string(i ? "," : "") + R"({"date": ")" + date +
                     R"(", "amount": "-12.50", "bank_account_code": "1010", "account_code": "6000", "memo": "Coffee"})";
        }
        return items;
    };
    // Each is checked on its own against the books and what the call recorded: the first is
    // recorded, every later one repeats it, whatever their number, in this call and the next.
    const std::string posted = R"(, "post": true)";
    // The order of the counts matters, since the books carry over from round to round. Sending 2
    // records one and skips one. The entry is then there, so sending 3 records 0 and skips 3, and
    // sending 500 records 0 and skips 500.
    for (const int count : {2, 3, 500}) {
        const ToolOutcome outcome =
            run("record_transactions", transactions(identical(count, "2026-04-01"), posted), AgentPermission::allow);
        EXPECT_EQ(outcome.result["recorded"]->number(), count == 2 ? 1 : 0) << count;
        const JSONValue::Array& skipped = *outcome.result["skipped_as_duplicates"]->array();
        ASSERT_EQ(skipped.size(), static_cast<std::size_t>(count == 2 ? 1 : count)) << count;
        // Every skipped item must point at the one recorded entry, which is still the last,
        // however many rounds have passed.
        for (const JSONValue& item : skipped) EXPECT_EQ(item["looks_like"]->string(), last().number + " \u00B7 Coffee");
    }
    // In fresh days, 500 alike record one.
    const ToolOutcome fresh =
        run("record_transactions", transactions(identical(500, "2026-05-20"), posted), AgentPermission::allow);
    EXPECT_EQ(fresh.result["recorded"]->number(), 1);
    EXPECT_EQ(fresh.result["skipped_as_duplicates"]->array()->size(), 499u);
    // Left as drafts, as under ask they always are, they are repeats all the same: sending the
    // same statement lines again records nothing.
    for (const int expected : {1, 0}) {
        const ToolOutcome drafts =
            run("record_transactions", transactions(identical(3, "2026-07-01")), AgentPermission::ask);
        // The first round records one of its three and skips two; the second finds that draft and
        // skips all three.
        EXPECT_EQ(drafts.result["recorded"]->number(), expected);
    }
    // A voided entry is no longer there to repeat.
    JournalEntry voided = last();
    // last() gives a const reference, so the draft is copied, marked void and put back at its own
    // index, the final one.
    voided.status = EntryStatus::void_;
    books.entries.replace(books.entries.size() - 1, voided);
    EXPECT_EQ(run("record_transactions", transactions(identical(1, "2026-07-01")), AgentPermission::ask)
                  .result["recorded"]
                  ->number(),
              1);
}

// The second payroll entry repeats the first within the call, and the consulting one matches
// JE-1050 in the books, so one of three is recorded. It stays a draft even under allow, because no
// post argument is given.
TEST_F(BulkToolsTest, JournalEntriesBalanceFollowTheOpeningDateAndSkipRepeats) {
    const ToolOutcome outcome =
        run("record_journal_entries",
            entries(journal("2026-03-11", "Payroll March", "500") + "," +
                    journal("2026-03-11", "Payroll March", "500") + "," + journal("2026-03-05", "Consulting", "100")),
            AgentPermission::allow);
    EXPECT_EQ(statusOf(outcome), "draft");
    EXPECT_EQ(outcome.result["recorded"]->number(), 1);
    EXPECT_EQ(outcome.result["first"]->string(), last().number);
    const JSONValue::Array& skipped = *outcome.result["skipped_as_duplicates"]->array();
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0]["looks_like"]->string(), last().number + " \u00B7 Payroll March");
    EXPECT_EQ(skipped[1]["looks_like"]->string(), "JE-1050 \u00B7 Consulting") << "a draft counts as a match";

    const Workspace before = books;
    const ToolOutcome none =
        run("record_journal_entries", entries(journal("2026-03-11", "Payroll March", "500")), AgentPermission::allow);
    EXPECT_FALSE(none.changed);
    // `first` holds the number of the first entry recorded, so it is null when all were skipped.
    EXPECT_TRUE(none.result["first"]->isNull());
    EXPECT_EQ(statusOf(none), "nothing_recorded");
    EXPECT_EQ(none.result["message"]->string(),
              "Nothing was recorded and nothing changed: the entry is already in the books (see skipped_as_duplicates).");
    const ToolOutcome both = run("record_journal_entries",
                                 entries(journal("2026-03-11", "Payroll March", "500") + "," +
                                         journal("2026-03-05", "Consulting", "100")),
                                 AgentPermission::allow);
    // The wording follows the count: "the entry is" for one skipped item, "all 2 entries are" for
    // two.
    EXPECT_EQ(both.result["message"]->string(),
              "Nothing was recorded and nothing changed: all 2 entries are already in the books (see "
              "skipped_as_duplicates).");

    // The opening date is itself the last day refused: 2025-12-31 fails, while 2026-02-01, used by
    // the good first entry, passes.
    books.profile.openingDate = test::day("2025-12-31");
    // A missing date is reported with the entry's number and ahead of the empty lines array, while
    // a date in the wrong form is refused without a number. 2026-2-1 shows that month and day need
    // two digits. The JPY line is held to its own currency's 0 decimals, so 12.5 fails there.
    const std::pair<std::string, std::string> cases[] = {
        {journal("2025-12-31", "Old", "5"), "Entry 2: 2025-12-31 is on or before the opening balances (2025-12-31)."},
        {R"({"date": "2026-02-01", "memo": "x", "lines": [{"account_code": "6000", "debit": "100"},
                                                          {"account_code": "1010", "credit": "90"}]})",
         "Entry 2: Debits (100) and credits (90) must be equal."},
        {R"({"date": "2026-02-01", "memo": "x", "lines": [{"account_code": "6000", "debit": "100"}]})",
         "Entry 2: An entry needs at least two lines."},
        {R"({"memo": "x", "lines": []})", "Entry 2: date is required"},
        {R"({"date": "1/2/2026", "memo": "x", "lines": []})", "Dates must be YYYY-MM-DD, got 1/2/2026"},
        {R"({"date": "2026-2-1", "memo": "x", "lines": []})", "Dates must be YYYY-MM-DD, got 2026-2-1"},
        {journal("2026-02-01", "Cents", "1.005"), "Entry 2: debit 1.005 has more decimals than USD uses (2)."},
        {R"({"date": "2026-02-01", "memo": "x", "lines": [{"account_code": "6000", "debit": "12.5", "currency": "JPY",
                                                           "rate": "100", "memo": "yen"},
                                                          {"account_code": "1010", "credit": "0.12"}]})",
         "Entry 2: debit 12.5 has more decimals than JPY uses (0)."},
    };
    // A new snapshot is needed: the one above was taken before the opening date was set and would
    // differ by that alone.
    const Workspace opened = books;
    for (const auto& [second, message] : cases) {
        EXPECT_EQ(refusal("record_journal_entries", entries(journal("2026-02-01", "Fine", "5") + "," + second),
                          AgentPermission::allow),
                  message);
        EXPECT_EQ(books, opened);
    }
    // The limit here is 1,000, twice that for transactions, and again the count is checked before
    // the empty objects are.
    std::string many;
    for (int i = 0; i < 1001; ++i) many += std::string(i ? "," : "") + "{}";
    EXPECT_EQ(refusal("record_journal_entries", entries(many), AgentPermission::allow),
              "At most 1,000 entries per call; split them up.");
}

TEST_F(BulkToolsTest, ClosedThroughIsTheLimitWithoutAnOpeningDate) {
    // With no opening date set, this date alone is the limit, and the day itself still falls
    // inside it.
    books.closedThrough = test::day("2025-06-30");
    EXPECT_EQ(refusal("record_journal_entries", entries(journal("2025-06-30", "Old", "5")), AgentPermission::allow),
              "Entry 1: 2025-06-30 is on or before the opening balances (2025-06-30).");
    // The same limit is worded differently here, as a closed period and not as the opening
    // balances, so each tool's message needs its own check.
    EXPECT_EQ(
        refusal("record_transactions",
                transactions(
                    R"({"date": "2025-06-30", "amount": "-7", "bank_account_code": "1010", "account_code": "6000"})"),
                AgentPermission::allow),
        "Transaction 1: 2025-06-30 is in a closed period.");
}

} // namespace
} // namespace kelvo
