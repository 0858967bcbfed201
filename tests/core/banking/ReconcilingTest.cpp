#include <gtest/gtest.h>

#include "core/banking/Reconciling.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// A status whose unticked items have `amounts` and whose difference is `difference`; a
/// ticked item of `ticked` is added first when given.
ReconciliationStatus status(const char* difference, std::vector<const char*> amounts,
                            std::optional<const char*> ticked = std::nullopt) {
    ReconciliationStatus result;
    result.statementBalance = dec(difference);
    if (ticked) {
        ReconciliationStatus::Item item;
        item.line.id = Uuid::random();
        item.amount = dec(*ticked);
        item.isCleared = true;
        result.items.push_back(item);
        result.statementBalance += item.amount;
    }
    for (const char* amount : amounts) {
        ReconciliationStatus::Item item;
        item.line.id = Uuid::random();
        item.amount = dec(amount);
        result.items.push_back(item);
    }
    return result;
}

/// The amounts of each suggestion, as text.
std::vector<std::vector<std::string>> amounts(const std::vector<std::vector<ReconciliationStatus::Item>>& groups) {
    std::vector<std::vector<std::string>> result;
    for (const auto& group : groups) {
        std::vector<std::string> texts;
        for (const auto& item : group) texts.push_back(item.amount.toString());
        result.push_back(texts);
    }
    return result;
}

using Groups = std::vector<std::vector<std::string>>;

struct ReconcilingTest : ::testing::Test {
    Workspace books = servicesBooks();
    const Account& bank = withCode(books, "1010");
    const Account& cash = withCode(books, "1100");
    const Account& equity = withCode(books, "3000");

    Reconciliation reconciliation(const char* statementDate, const char* balance, std::optional<const char*> finished,
                                  CurrencyCode currency = CurrencyCode::usd()) {
        Reconciliation result;
        result.id = Uuid::random();
        result.accountID = bank.id;
        result.currency = std::move(currency);
        result.statementDate = day(statementDate);
        result.statementBalance = dec(balance);
        if (finished) result.completedOn = day(*finished);
        books.reconciliations.append(result);
        return result;
    }
};

TEST_F(ReconcilingTest, SuggestsWhatExplainsTheDifference) {
    struct Row {
        const char* name;
        ReconciliationStatus status;
        Groups expected;
    };
    const Row rows[] = {
        {"zero difference", status("0", {"0", "5"}), {}},
        {"four singles, first three kept", status("25", {"25", "10", "15", "25", "25", "25"}), {{"25"}, {"25"}, {"25"}}},
        {"pairs in order", status("25", {"10", "15", "5", "20"}), {{"10", "15"}, {"5", "20"}}},
        {"signed pair", status("25", {"40", "-15"}), {{"40", "-15"}}},
        {"negative single", status("-12.5", {"3", "-12.50"}), {{"-12.5"}}},
        {"ticked item never suggested", status("25", {"7"}, "25"), {}},
        {"nothing fits", status("25", {"1", "2"}), {}},
    };
    for (const Row& row : rows) EXPECT_EQ(amounts(reconciliationMatches(row.status)), row.expected) << row.name;
}

TEST_F(ReconcilingTest, PairsAreSearchedAmongAtMostEightyItems) {
    std::vector<const char*> eighty(78, "1");
    eighty.push_back("10");
    eighty.push_back("15");
    EXPECT_EQ(amounts(reconciliationMatches(status("25", eighty))), (Groups{{"10", "15"}}));
    std::vector<const char*> eightyOne = eighty;
    eightyOne.push_back("2");
    EXPECT_TRUE(reconciliationMatches(status("25", eightyOne)).empty());
}

TEST_F(ReconcilingTest, StartsFromTheLastFinishedStatementOrTheOpeningBalance) {
    transfer(books, "2024-01-01", bank, equity, "1000");
    transfer(books, "2024-01-05", bank, equity, "300");
    EXPECT_TRUE(reconciliationStart(books, bank.id, CurrencyCode::usd()).isZero()); // no cutoff

    books.profile.openingDate = day("2024-01-01");
    EXPECT_EQ(reconciliationStart(books, bank.id, CurrencyCode::usd()), dec("1000"));
    EXPECT_TRUE(reconciliationStart(books, bank.id, CurrencyCode::eur()).isZero());
    EXPECT_TRUE(reconciliationStart(books, Uuid::random(), CurrencyCode::usd()).isZero());

    books.profile.openingDate.reset();
    books.closedThrough = day("2024-01-31");
    EXPECT_EQ(reconciliationStart(books, bank.id, CurrencyCode::usd()), dec("1300"));

    reconciliation("2024-02-29", "2500", "2024-03-02");
    reconciliation("2024-01-31", "1300", "2024-02-02");
    reconciliation("2024-03-31", "9999", std::nullopt); // in progress: not a start
    EXPECT_EQ(reconciliationStart(books, bank.id, CurrencyCode::usd()), dec("2500"));
}

TEST_F(ReconcilingTest, ReopensTheLatestFinishedWithItsTicks) {
    const Reconciliation earlier = reconciliation("2024-01-31", "100", "2024-02-01");
    Reconciliation latest = reconciliation("2024-02-29", "200", "2024-03-01");
    const Uuid tickedLine = Uuid::random();
    latest.clearedLineIDs.insert(tickedLine);
    books.reconciliations.replace(1, latest);

    reopenLastReconciliation(books, bank.id, CurrencyCode::usd());
    EXPECT_EQ(books.reconciliations[0], earlier);
    EXPECT_FALSE(books.reconciliations[1].completedOn);
    EXPECT_EQ(books.reconciliations[1].clearedLineIDs, std::set<Uuid>{tickedLine});
    EXPECT_EQ(openReconciliation(books, bank.id, CurrencyCode::usd())->id, latest.id);
}

TEST_F(ReconcilingTest, RefusesToReopenWhileOneIsOpenOrNoneIsFinished) {
    const Workspace empty = books;
    try {
        reopenLastReconciliation(books, bank.id, CurrencyCode::usd());
        FAIL();
    } catch (const ReconciliationError& error) {
        EXPECT_EQ(error.errorCase(), ReconciliationError::Case::nothingToUndo);
        EXPECT_STREQ(error.what(), "There\u2019s no finished reconciliation to reopen.");
    }
    EXPECT_EQ(books, empty);

    reconciliation("2024-01-31", "100", "2024-02-01");
    reconciliation("2024-02-29", "100", std::nullopt);
    const Workspace before = books;
    try {
        reopenLastReconciliation(books, bank.id, CurrencyCode::usd());
        FAIL();
    } catch (const ReconciliationError& error) {
        EXPECT_EQ(error, ReconciliationError::make(ReconciliationError::Case::alreadyOpen));
        EXPECT_STREQ(error.what(), "Finish or discard the reconciliation in progress first.");
    }
    EXPECT_EQ(books, before);

    // One in progress in another currency does not block.
    Workspace euro = servicesBooks();
    std::swap(euro, books);
    reconciliation("2024-01-31", "100", "2024-02-01");
    reconciliation("2024-02-29", "100", std::nullopt, CurrencyCode::eur());
    EXPECT_NO_THROW(reopenLastReconciliation(books, bank.id, CurrencyCode::usd()));
}

TEST_F(ReconcilingTest, DiscardsOnlyReconciliationsInProgress) {
    const Reconciliation finished = reconciliation("2024-01-31", "100", "2024-02-01");
    const Reconciliation open = reconciliation("2024-02-29", "100", std::nullopt);
    discardReconciliation(books, finished.id);
    discardReconciliation(books, Uuid::random());
    EXPECT_EQ(books.reconciliations.size(), 2u);
    discardReconciliation(books, open.id);
    ASSERT_EQ(books.reconciliations.size(), 1u);
    EXPECT_EQ(books.reconciliations[0], finished);
}

TEST_F(ReconcilingTest, TicksTheEntrysLinesOnTheAccountUpToTheStatementDate) {
    const Reconciliation open = reconciliation("2024-02-29", "100", std::nullopt);
    const Reconciliation finished = reconciliation("2024-01-31", "100", "2024-02-01");
    const JournalEntry onTheDay = transfer(books, "2024-02-29", bank, cash, "50"); // transfer between money accounts
    const JournalEntry dayAfter = transfer(books, "2024-03-01", bank, equity, "20");
    const JournalEntry euro =
        add(books, "2024-02-10", {line(bank, "5", CurrencyCode::eur()), line(equity, "-5", CurrencyCode::eur())});

    tick(books, onTheDay, open.id);
    tick(books, dayAfter, open.id);
    tick(books, euro, open.id);
    tick(books, onTheDay, finished.id);
    tick(books, onTheDay, Uuid::random());
    EXPECT_EQ(books.reconciliations[0].clearedLineIDs, std::set<Uuid>{onTheDay.lines[0].id});
    EXPECT_TRUE(books.reconciliations[1].clearedLineIDs.empty());

    const Workspace before = books;
    tick(books, onTheDay, open.id); // already ticked: nothing changes, the list stays shared
    EXPECT_TRUE(books.reconciliations.sharesStorageWith(before.reconciliations));
}

} // namespace
} // namespace kelvo
