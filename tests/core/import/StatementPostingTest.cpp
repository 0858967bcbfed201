/*
 * Exercises importStatement, which turns chosen bank lines into journal entries and stores import
 * rules and a column mapping along with them. Each test gets a fresh workspace from the fixture,
 * builds choices and rules with the small factories, and mostly goes through post(), which fixes
 * the bank account and the source name. Results are read in two places: the returned entries and
 * the state left in b.books. The refusal test calls importStatement directly because it varies the
 * account.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/books/SimpleTransaction.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportError.h"
#include "core/import/StatementPosting.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;

class StatementPostingTest : public ::testing::Test {
protected:
    WorkspaceBooks b;
    // These initializers create the accounts inside b, so b has to stay declared above them.
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account sales = b.account("4000", "Sales", AccountType::income);
    Account food = b.account("6000", "Food", AccountType::expense);
    Account travel = b.account("6100", "Travel", AccountType::expense);
    StatementMapping mapping{
        {ColumnRole::date, ColumnRole::description, ColumnRole::amount}, true, DateOrder::dmy, SignStyle::minusIsOut};

    static ImportChoice choice(int row, const char* date, const char* text, const char* amount,
                               const Account& account) {
        return ImportChoice{BankLine{row, day(date), text, dec(amount), std::nullopt}, account.id, std::nullopt};
    }
    static ImportRule rule(const char* text, const Account& account, std::int64_t uses = 0) {
        return ImportRule{Uuid::random(), text, account.id, std::nullopt, uses};
    }
    std::vector<JournalEntry> post(const std::vector<ImportChoice>& choices, const std::vector<ImportRule>& rules = {},
                                   std::optional<StatementMapping> remembered = std::nullopt,
                                   EntryStatus status = EntryStatus::posted) {
        return importStatement(b.books, choices, bank.id, "march.csv", rules, remembered, status);
    }
};

TEST_F(StatementPostingTest, PostsOldestFirstNumberedInPostingOrder) {
    // The newest line is given first, and rows 2 and 3 share 1 March. Entries come out by date,
    // and the tied lines keep the order they were given in, which is also their row order.
    const std::vector<JournalEntry> added =
        post({choice(4, "2024-03-09", "Taxi", "-12.50", travel), choice(2, "2024-03-01", "Lunch", "-8", food),
              choice(3, "2024-03-01", "Invoice 7", "100", sales)},
             {}, mapping);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0].memo, "Lunch");
    EXPECT_EQ(added[1].memo, "Invoice 7");
    EXPECT_EQ(added[2].memo, "Taxi");
    EXPECT_LT(added[0].number, added[1].number);
    EXPECT_LT(added[1].number, added[2].number);
    EXPECT_EQ(added[0].source, EntrySource::imported("march.csv"));
    EXPECT_EQ(added[0].status, EntryStatus::posted);

    // Money in debits the bank first; money out credits it last.
    ASSERT_EQ(added[1].lines.size(), 2u);
    EXPECT_EQ(added[1].lines[0].accountID, bank.id);
    EXPECT_EQ(added[1].lines[0].debit, dec("100"));
    EXPECT_EQ(added[1].lines[1].accountID, sales.id);
    // The sign of -8 picks the side and is then dropped: food leads, and the second line carries a
    // credit of plus 8.
    EXPECT_EQ(added[0].lines[0].accountID, food.id);
    EXPECT_EQ(added[0].lines[1].credit, dec("8"));

    EXPECT_EQ(b.books.entries.size(), 3u);
    EXPECT_EQ(b.books.statementMappings.at(bank.id), mapping);
}

TEST_F(StatementPostingTest, NewRulesMergeByTextAndUsesCountTheFirstRuleOfTheChosenAccount) {
    b.books.importRules = {rule("Streamly", food, 4), rule("TAXI", sales)};
    // "STREAMLY 866" takes the food rule "Streamly" from 4 to 5. "nothing" is booked to food too
    // but matches no rule text, so the count doesn't reach 6.
    post({choice(2, "2024-03-01", "STREAMLY 866", "-9", food), choice(3, "2024-03-02", "Taxi streamly", "-9", travel),
          choice(4, "2024-03-03", "nothing", "-9", food)},
         {rule("STREAMLY", travel), rule("Streamly ", travel), rule("taxi", travel), rule("Taxi ", food)});

    // Order is checked as well as counts: stored rules keep their places and new ones follow.
    // "Streamly " gains a use in the import that adds it, so merging has to come before counting.
    std::vector<std::pair<std::string, std::int64_t>> rules;
    for (const ImportRule& r : b.books.importRules) rules.emplace_back(r.text, r.uses);
    // "STREAMLY" and "taxi" repeat stored texts and are dropped; "Streamly " (with its blank) is
    // new and counts the taxi line it matches, after the other-account "TAXI" rule is passed.
    EXPECT_EQ(rules, (std::vector<std::pair<std::string, std::int64_t>>{
                         {"Streamly", 5}, {"TAXI", 0}, {"Streamly ", 1}, {"Taxi ", 0}}));
}

TEST_F(StatementPostingTest, AnEmptyImportStillAddsRulesAndTheMapping) {
    EXPECT_TRUE(post({}, {rule("Rent", food)}, mapping).empty());
    EXPECT_EQ(b.books.importRules.size(), 1u);
    EXPECT_EQ(b.books.statementMappings.at(bank.id), mapping);
    // Passing no mapping keeps the remembered one; it doesn't clear it.
    post({}, {}, std::nullopt);
    EXPECT_EQ(b.books.statementMappings.at(bank.id), mapping);
}

TEST_F(StatementPostingTest, ARefusalLeavesTheBooksAsTheyWere) {
    Account euro = b.account("1100", "Euro bank", AccountType::asset, true);
    {
        Account withCurrency = euro;
        withCurrency.currencies = {CurrencyCode::eur()};
        // The last index is the right one only while the euro account is the latest added.
        b.books.accounts.replace(b.books.accounts.size() - 1, withCurrency);
    }
    // Dated the 10th, this rate serves the line of 11 March below but not the one of 9 March.
    b.books.rates.set(ExchangeRate{CurrencyCode::eur(), day("2024-03-10"), dec("0.9")});
    b.books.closedThrough = day("2024-01-31");
    // This rule matches the Lunch lines, so a refused import that had already counted uses would
    // show up in the comparison of rules.
    b.books.importRules = {rule("Lunch", food)};
    const Workspace before = b.books;

    const auto refused = [&](const Uuid& account, const std::vector<ImportChoice>& choices) {
        EXPECT_ANY_THROW(importStatement(b.books, choices, account, "f.csv", std::vector{rule("New", food)}, mapping,
                                         EntryStatus::posted));
        EXPECT_EQ(b.books.entries.size(), before.entries.size());
        EXPECT_EQ(b.books.importRules, before.importRules);
        EXPECT_EQ(b.books.statementMappings, before.statementMappings);
    };
    // The bank account is checked even with no lines to post: an expense account and an unknown id
    // are both refused.
    refused(food.id, {});
    refused(Uuid::random(), {});
    // A line that could be posted comes with one that can't: 15 January lies in the closed period,
    // and the next call has a zero amount. The good line must not stay behind.
    refused(bank.id, {choice(2, "2024-03-01", "Lunch", "-8", food), choice(3, "2024-01-15", "Old", "-8", food)});
    refused(bank.id, {choice(2, "2024-03-01", "Lunch", "-8", food), choice(3, "2024-03-02", "Zero", "0", food)});
    refused(bank.id, {choice(2, "2024-03-01", "Lunch", "-8", Account{})});

    try {
        importStatement(
            b.books,
            std::vector{choice(2, "2024-03-11", "Later", "-8", food), choice(3, "2024-03-09", "Lunch", "-8", food)},
            euro.id, "f.csv", {}, mapping, EntryStatus::posted);
        FAIL() << "no rate for the 9th";
    } catch (const ImportError& error) {
        EXPECT_EQ(error, ImportError::noRate(CurrencyCode::eur(), day("2024-03-09")));
        EXPECT_STREQ(error.what(),
                     "There\u2019s no EUR rate for Mar 9. Add one in Settings \u2192 Currencies, then import again.");
    }
    EXPECT_EQ(b.books.entries.size(), before.entries.size());
}

TEST_F(StatementPostingTest, DraftsOfTheSameStatementAreCreatedTwice) {
    // A second draft import isn't matched against the first, so one choice run twice gives two
    // entries.
    const std::vector<ImportChoice> choices{choice(2, "2024-03-01", "Lunch", "-8", food)};
    post(choices, {}, std::nullopt, EntryStatus::draft);
    post(choices, {}, std::nullopt, EntryStatus::draft);
    EXPECT_EQ(b.books.entries.size(), 2u);
}

} // namespace
} // namespace kelvo
