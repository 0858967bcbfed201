/*
 * Exercises the operations that change the reconciliations stored in the books, from saving and
 * ticking through booking a missing transaction to finishing, reopening and discarding, along with
 * the suggestions for a remaining difference. A record is stored in progress, gathers ticked line
 * ids, and may be finished once its status, worked out from the books, shows a zero difference and
 * either a tick or a confirmed empty statement. From then on it refuses or ignores changes and
 * locks its ticked entries until it is reopened. Refused calls are checked by comparing the
 * workspace with a copy taken before.
 */
#include <gtest/gtest.h>

#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/books/EntryEditing.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// A status whose unticked items have `amounts` and whose difference is `difference`; a
/// ticked item of `ticked` is added first when given.
ReconciliationStatus status(const char* difference, std::vector<const char*> amounts,
                            std::optional<const char*> ticked = std::nullopt) {
    // No beginning balance is set and unticked items don't count towards the cleared balance, so
    // the statement balance alone is the difference.
    ReconciliationStatus result;
    result.statementBalance = dec(difference);
    if (ticked) {
        ReconciliationStatus::Item item;
        item.line.id = Uuid::random();
        item.amount = dec(*ticked);
        item.isCleared = true;
        result.items.push_back(item);
        // Cancels what the tick clears: for a difference of 25 and a ticked 25 the statement
        // becomes 50, the cleared balance 25, and 25 remains.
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
    // Copies: a test that replaces an account frees the stored one.
    const Account bank = withCode(books, "1010");
    const Account cash = withCode(books, "1100");
    const Account equity = withCode(books, "3000");

    // Stores the record straight in the books, past the checks of saveReconciliation, so a test
    // can set up statements in any order. The returned value is a copy and doesn't see later
    // ticks.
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

// Suggestions are single unticked items equal to the difference or pairs of them adding up to it,
// and the result stops at three.
TEST_F(ReconcilingTest, SuggestsWhatExplainsTheDifference) {
    struct Row {
        const char* name;
        ReconciliationStatus status;
        Groups expected;
    };
    // In the singles row 10 + 15 would fit as well, but three singles already fill the result.
    // Signs count in pairs: 40 + -15 = 25. A zero difference gives no suggestion, even when an
    // item is itself zero.
    const Row rows[] = {
        {"zero difference", status("0", {"0", "5"}), {}},
        {"four singles, first three kept",
         status("25", {"25", "10", "15", "25", "25", "25"}),
         {{"25"}, {"25"}, {"25"}}},
        {"pairs in order", status("25", {"10", "15", "5", "20"}), {{"10", "15"}, {"5", "20"}}},
        {"signed pair", status("25", {"40", "-15"}), {{"40", "-15"}}},
        {"negative single", status("-12.5", {"3", "-12.50"}), {{"-12.5"}}},
        {"ticked item never suggested", status("25", {"7"}, "25"), {}},
        {"nothing fits", status("25", {"1", "2"}), {}},
    };
    for (const Row& row : rows) EXPECT_EQ(amounts(reconciliationMatches(row.status)), row.expected) << row.name;
}

// Eighty is inclusive. With one more item the pair search is dropped altogether, not cut to the
// first eighty, or 10 + 15 would still be found. The ones and the 2 can't form 25 with anything
// else in the list.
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

    // Has to go, because an opening date takes precedence over closedThrough. With the later
    // cutoff both transfers count, 1000 + 300.
    books.profile.openingDate.reset();
    books.closedThrough = day("2024-01-31");
    EXPECT_EQ(reconciliationStart(books, bank.id, CurrencyCode::usd()), dec("1300"));

    // Stored out of date order: the latest statement date among the finished ones decides, not the
    // position, and its statement balance replaces the sum from the ledger.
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
    // Reopening only clears completedOn. The ticks stay, so the work done on the statement isn't
    // lost, and the earlier finished statement is left alone.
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

    // A finished statement exists now, so the refusal comes from the one in progress. Reopening
    // here would leave two open for the same account and currency.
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
    // The helper appends to the fixture's books, so the fresh workspace is swapped in. The copied
    // bank id keeps working, as the helper writes that same id into the records.
    std::swap(euro, books);
    reconciliation("2024-01-31", "100", "2024-02-01");
    reconciliation("2024-02-29", "100", std::nullopt, CurrencyCode::eur());
    EXPECT_NO_THROW(reopenLastReconciliation(books, bank.id, CurrencyCode::usd()));
}

TEST_F(ReconcilingTest, DiscardsOnlyReconciliationsInProgress) {
    const Reconciliation finished = reconciliation("2024-01-31", "100", "2024-02-01");
    const Reconciliation open = reconciliation("2024-02-29", "100", std::nullopt);
    // A finished record and an unknown id are both left alone without an exception; only the one
    // in progress goes.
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
    // Both lines are on money accounts, but only the bank line, lines[0], may be ticked: the cash
    // line belongs to another account's statement.
    const JournalEntry onTheDay = transfer(books, "2024-02-29", bank, cash, "50"); // transfer between money accounts
    const JournalEntry dayAfter = transfer(books, "2024-03-01", bank, equity, "20");
    const JournalEntry euro =
        add(books, "2024-02-10", {line(bank, "5", CurrencyCode::eur()), line(equity, "-5", CurrencyCode::eur())});

    // Of the five calls only this one ticks. The others are ignored without an error: a day past
    // the statement date, another currency, a finished reconciliation and an unknown id.
    tickEntry(books, onTheDay, open.id);
    tickEntry(books, dayAfter, open.id);
    tickEntry(books, euro, open.id);
    tickEntry(books, onTheDay, finished.id);
    tickEntry(books, onTheDay, Uuid::random());
    EXPECT_EQ(books.reconciliations[0].clearedLineIDs, std::set<Uuid>{onTheDay.lines[0].id});
    EXPECT_TRUE(books.reconciliations[1].clearedLineIDs.empty());

    const Workspace before = books;
    tickEntry(books, onTheDay, open.id); // already ticked: nothing changes, the list stays shared
    // Equal contents can't tell a skipped write from one that stored the same ids again; shared
    // storage can.
    EXPECT_TRUE(books.reconciliations.sharesStorageWith(before.reconciliations));
}

/// Runs `operation`, expects it to throw `ReconciliationError` with `expected`'s case and
/// sentence, and the books to be as they were.
template <typename Operation>
void expectRefused(Workspace& books, const ReconciliationError& expected, Operation&& operation) {
    // Comparing the whole workspace afterwards catches a change made before the throw, such as an
    // entry booked but not ticked.
    const Workspace before = books;
    try {
        operation();
        ADD_FAILURE() << "no error, expected: " << expected.what();
    } catch (const ReconciliationError& error) {
        EXPECT_EQ(error, expected);
        EXPECT_STREQ(error.what(), expected.what());
    }
    EXPECT_EQ(books, before);
}

const ReconciliationError kAlreadyFinished = ReconciliationError::make(ReconciliationError::Case::alreadyFinished);

// Records are matched by id: a known one is replaced in its place, an unknown one is appended.
// Whether saving is refused here depends on the stored record being finished, not on the passed
// one.
TEST_F(ReconcilingTest, SaveStoresTheRecordAsPassedButNeverOverAFinishedOne) {
    const Reconciliation first = reconciliation("2024-01-31", "100", std::nullopt);
    const Reconciliation second = reconciliation("2024-02-29", "100", std::nullopt, CurrencyCode::eur());
    Reconciliation changed = first;
    changed.statementBalance = dec("250");
    changed.clearedLineIDs = {Uuid::random()};
    saveReconciliation(books, changed);
    ASSERT_EQ(books.reconciliations.size(), 2u);
    EXPECT_EQ(books.reconciliations[0], changed) << "replaced in its place";
    EXPECT_EQ(books.reconciliations[1], second);

    Reconciliation fresh = first;
    fresh.id = Uuid::random();
    fresh.completedOn = day("2024-02-01"); // stored as passed: no finish rule applies
    saveReconciliation(books, fresh);
    ASSERT_EQ(books.reconciliations.size(), 3u);
    EXPECT_EQ(books.reconciliations[2], fresh);

    expectRefused(books, kAlreadyFinished, [&] { saveReconciliation(books, fresh); });
    Reconciliation reopened = fresh;
    // Clearing completedOn through a save must not work as a way to reopen; that goes through
    // reopenLastReconciliation, which also checks for one in progress.
    reopened.completedOn.reset();
    expectRefused(books, kAlreadyFinished, [&] { saveReconciliation(books, reopened); });
}

// A new statement must end after the last finished one of its account and currency: one ending
// within it would tick again what that statement cleared.
TEST_F(ReconcilingTest, ANewStatementWithinAFinishedOneIsRefused) {
    reconciliation("2024-01-31", "100", "2024-02-02");
    // The end date itself belongs to the finished statement, so a new one ending the same day is
    // refused as well as one ending earlier.
    const struct {
        const char* ends;
        CurrencyCode currency;
        bool refused;
    } cases[] = {
        {"2024-01-31", CurrencyCode::usd(), true},
        {"2024-01-15", CurrencyCode::usd(), true},
        {"2024-01-31", CurrencyCode::eur(), false}, // another currency has statements of its own
        {"2024-02-29", CurrencyCode::usd(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ends);
        Reconciliation made;
        made.id = Uuid::random();
        made.accountID = bank.id;
        made.currency = c.currency;
        made.statementDate = day(c.ends);
        made.statementBalance = dec("100");
        if (c.refused) {
            // The error names the end of the finished statement, 2024-01-31, even where the new
            // one ends on 2024-01-15.
            expectRefused(books, ReconciliationError::coversFinished(day("2024-01-31")),
                          [&] { saveReconciliation(books, made); });
        } else {
            Workspace copy = books;
            saveReconciliation(copy, made);
            EXPECT_EQ(copy.reconciliations.size(), books.reconciliations.size() + 1);
        }
    }
    EXPECT_EQ(std::string(ReconciliationError::coversFinished(day("2024-01-31")).what()),
              "The statement through 2024-01-31 is already reconciled. Start a statement that ends after it, or "
              "reopen that one.");
}

// Walks one statement through its blocks: nothing ticked leaves 87.5 open, ticking 100 turns that
// into 87.5 - 100 = -12.5, and a statement balance of 100 brings zero.
TEST_F(ReconcilingTest, FinishRefusesWhatTheFinishRuleBlocks) {
    const JournalEntry deposit = transfer(books, "2024-01-10", bank, equity, "100");
    Reconciliation rec = reconciliation("2024-01-31", "87.5", std::nullopt);

    EXPECT_NO_THROW(finishReconciliation(books, Uuid::random(), day("2024-02-01"), true)) << "unknown id: nothing";
    expectRefused(books, ReconciliationError::notBalanced(dec("87.5")),
                  [&] { finishReconciliation(books, rec.id, day("2024-02-01"), true); });
    rec.clearedLineIDs = {deposit.lines[0].id};
    // The local record is only the test's copy; without saving it, the finish would work on the
    // stored one, which has no tick.
    saveReconciliation(books, rec);
    EXPECT_STREQ(ReconciliationError::notBalanced(reconciliationStatus(books, rec).difference()).what(),
                 "The difference is -12.5. Tick or untick entries until it\u2019s zero.");
    expectRefused(books, ReconciliationError::notBalanced(dec("-12.5")),
                  [&] { finishReconciliation(books, rec.id, day("2024-02-01"), false); });

    rec.statementBalance = dec("100.00");
    saveReconciliation(books, rec);
    finishReconciliation(books, rec.id, day("2024-02-03"), false);
    Reconciliation expected = rec;
    expected.completedOn = day("2024-02-03");
    EXPECT_EQ(books.reconciliations.back(), expected) << "only completedOn changes";
    // A second finish is refused rather than moving the completion date from February 3 to
    // February 4.
    expectRefused(books, kAlreadyFinished, [&] { finishReconciliation(books, rec.id, day("2024-02-04"), true); });
}

TEST_F(ReconcilingTest, AnEmptyStatementFinishesOnlyWithTheConfirmation) {
    // With nothing to clear, a statement balance of zero makes the difference zero, so the tick
    // rule is all that can block.
    const Reconciliation rec = reconciliation("2024-01-31", "0", std::nullopt);
    expectRefused(books, ReconciliationError::make(ReconciliationError::Case::nothingTicked),
                  [&] { finishReconciliation(books, rec.id, day("2024-02-01"), false); });
    EXPECT_STREQ(ReconciliationError::make(ReconciliationError::Case::nothingTicked).what(),
                 "Nothing is ticked. Tick what\u2019s on the statement, or confirm the statement shows no "
                 "transactions for this period.");
    finishReconciliation(books, rec.id, day("2024-02-01"), true);
    EXPECT_EQ(books.reconciliations[0].completedOn, day("2024-02-01"));
    EXPECT_TRUE(books.reconciliations[0].clearedLineIDs.empty());
}

/// A money-out form of `amount` to `category` dated `date` in `currency`.
SimpleTransaction moneyOut(const char* date, const Account& category, const char* amount,
                           CurrencyCode currency = CurrencyCode::usd()) {
    // The reconciled account is not passed in: callers rely on addMissingTransaction taking it
    // from the reconciliation, just as it does with the currency.
    return SimpleTransaction(TransactionKind::moneyOut, day(date), "", std::nullopt, Uuid::random(),
                             std::move(currency), Decimal(1), {CategorySplit{category.id, dec(amount)}});
}

TEST_F(ReconcilingTest, AddMissingBooksTheTransactionInsideThePeriodAndTicksIt) {
    struct Row {
        const char* name;
        const char* typed;
        std::optional<const char*> previous; // a finished statement before this one
        const char* booked;
    };
    // The period runs from the day after the previous statement to the statement date, so with one
    // ending January 31 it is February 1 to 29. The typed date moves to the nearer end; without a
    // previous statement there is no lower end and 2023-06-01 stays.
    const Row rows[] = {
        {"after the statement date", "2024-03-10", "2024-01-31", "2024-02-29"},
        {"before the period", "2024-01-15", "2024-01-31", "2024-02-01"},
        {"inside the period", "2024-02-10", "2024-01-31", "2024-02-10"},
        {"no period start", "2023-06-01", std::nullopt, "2023-06-01"},
    };
    // Each row starts from these books, or the entry and statements of one row would change the
    // next one's start and balance.
    const Workspace pristine = books;
    for (const Row& row : rows) {
        books = pristine;
        if (row.previous) reconciliation(*row.previous, "0", "2024-02-01");
        const Reconciliation rec = reconciliation("2024-02-29", "-40", std::nullopt);
        const JournalEntry entry = addMissingTransaction(books, moneyOut(row.typed, equity, "40"), rec.id);
        EXPECT_EQ(entry.date, day(row.booked)) << row.name;
        EXPECT_EQ(entry.memo, "") << "an empty memo stays empty";
        EXPECT_EQ(entry.status, EntryStatus::posted);
        EXPECT_EQ(books.entries.back(), entry);
        const ReconciliationStatus status = reconciliationStatus(books, books.reconciliations.back());
        EXPECT_EQ(status.tickedCount(), 1u) << row.name;
        EXPECT_TRUE(status.difference().isZero()) << row.name;
    }
}

// A statement line an agent found no entry for, booked from the summary and ticked, is no longer
// missing once the statement is finished; a line nothing accounts for stays noted.
TEST_F(ReconcilingTest, FinishingKeepsOnlyTheNotedLinesStillWithoutAnEntry) {
    const Workspace pristine = books;
    Reconciliation rec = reconciliation("2024-02-29", "-40", std::nullopt);
    rec.preparedBy = "Helper";
    // Two lines are noted, but only the fee of -40 gets an entry; the refund of 15 has none and
    // stays.
    rec.unmatched = std::vector<StatementLineNote>{{day("2024-02-12"), "Bank fee", dec("-40"), std::nullopt},
                                                   {day("2024-02-20"), "Card refund", dec("15"), std::nullopt}};
    saveReconciliation(books, rec);
    (void)addMissingTransaction(books, moneyOut("2024-02-12", equity, "40"), rec.id);
    // The count drops as soon as the entry is booked and ticked, before finishing, because
    // notesLeft works from the current status.
    EXPECT_EQ(notesLeft(books.reconciliations.back(), reconciliationStatus(books, books.reconciliations.back())).size(),
              1u);
    finishReconciliation(books, rec.id, day("2024-03-02"), false);
    const Reconciliation& finished = books.reconciliations.back();
    ASSERT_TRUE(finished.unmatched);
    ASSERT_EQ(finished.unmatched->size(), 1u);
    EXPECT_EQ(finished.unmatched->front().text, "Card refund");
    EXPECT_EQ(finished.preparedBy, "Helper");

    // Every noted line accounted for: the finished record notes none, and one without notes
    // gains none.
    books = pristine;
    Reconciliation all = reconciliation("2024-02-29", "-40", std::nullopt);
    // Noted for February 12 but booked on February 14: the amount agrees, and the two days between
    // don't keep the note alive.
    all.unmatched = std::vector<StatementLineNote>{{day("2024-02-12"), "Bank fee", dec("-40"), std::nullopt}};
    saveReconciliation(books, all);
    (void)addMissingTransaction(books, moneyOut("2024-02-14", equity, "40"), all.id);
    finishReconciliation(books, all.id, day("2024-03-02"), false);
    // The list is expected to be set and empty; an absent one would not compare equal to it.
    EXPECT_EQ(books.reconciliations.back().unmatched, std::vector<StatementLineNote>{});
}

TEST_F(ReconcilingTest, AddMissingTakesTheReconciliationsAccountAndCurrency) {
    Account twoCurrencies = bank;
    twoCurrencies.currencies = {CurrencyCode::usd(), CurrencyCode::eur()};
    replaceAccount(books, twoCurrencies);
    const Reconciliation euro = reconciliation("2024-02-29", "-40", std::nullopt, CurrencyCode::eur());
    // The form says dollars, the default of moneyOut, yet the entry must come out in euros, as a
    // dollar line would not count in a euro statement.
    SimpleTransaction form = moneyOut("2024-02-10", equity, "40");
    form.rate = dec("0.9");
    const JournalEntry entry = addMissingTransaction(books, form, euro.id);
    for (const JournalLine& l : entry.lines) EXPECT_EQ(l.currency, CurrencyCode::eur());
    // The new line's id isn't known beforehand, so it is found by account and then looked up among
    // the ticked ids.
    EXPECT_TRUE(std::any_of(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& l) {
        return l.accountID == bank.id && books.reconciliations.back().clearedLineIDs.contains(l.id);
    }));
}

TEST_F(ReconcilingTest, AddMissingRefusesAndLeavesNothingBehind) {
    const Reconciliation finished = reconciliation("2024-01-31", "0", "2024-02-01");
    const Reconciliation open = reconciliation("2024-02-29", "-40", std::nullopt);
    // Unlike finishing or ticking, an unknown id is an error here; the call has no entry it could
    // return.
    expectRefused(books, ReconciliationError::make(ReconciliationError::Case::nothingToUndo),
                  [&] { (void)addMissingTransaction(books, moneyOut("2024-02-10", equity, "40"), Uuid::random()); });
    expectRefused(books, kAlreadyFinished,
                  [&] { (void)addMissingTransaction(books, moneyOut("2024-01-10", equity, "40"), finished.id); });

    // February 10 lies within the statement period, so it isn't moved, but now falls in the closed
    // period. The ledger's own error comes through unchanged.
    books.closedThrough = day("2024-02-15");
    const Workspace before = books;
    try {
        (void)addMissingTransaction(books, moneyOut("2024-02-10", equity, "40"), open.id);
        ADD_FAILURE() << "a date in the closed period was booked";
    } catch (const LedgerError& error) {
        EXPECT_EQ(error.errorCase(), LedgerError::Case::periodClosed);
    }
    EXPECT_EQ(books, before);
    // An amount of zero fails while the transaction is built; February 20 is after the closed
    // date, so the date can't be the cause.
    EXPECT_THROW((void)addMissingTransaction(books, moneyOut("2024-02-20", equity, "0"), open.id),
                 TransactionBuildError);
    EXPECT_EQ(books, before);
}

TEST_F(ReconcilingTest, TickOrderNeverChangesTheStoredBytes) {
    std::vector<JournalEntry> entries;
    for (const char* amount : {"1", "2", "3", "4", "5"})
        entries.push_back(transfer(books, "2024-01-10", bank, equity, amount));
    const Reconciliation rec = reconciliation("2024-01-31", "15", std::nullopt);
    // Copied after the entries and the reconciliation exist, so both sides hold the same ids and
    // differ only in the order of ticking.
    Workspace reversed = books;
    for (const JournalEntry& entry : entries) tickEntry(books, entry, rec.id);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) tickEntry(reversed, *entry, rec.id);
    // Equal bytes mean the ids are written in an order of their own, not in the order they were
    // ticked.
    EXPECT_EQ(books.encoded(), reversed.encoded());
}

// The lock follows from the ticked line id in a finished reconciliation. Voiding and changing the
// amount are refused with different cases, and both work again after reopening although the line
// is still ticked.
TEST_F(ReconcilingTest, FinishedTicksLockTheirEntryUntilReopened) {
    const JournalEntry deposit = transfer(books, "2024-01-10", bank, equity, "100");
    Reconciliation rec = reconciliation("2024-01-31", "100", std::nullopt);
    rec.clearedLineIDs = {deposit.lines[0].id};
    saveReconciliation(books, rec);
    finishReconciliation(books, rec.id, day("2024-02-01"), false);

    const Workspace locked = books;
    try {
        voidEntry(books, deposit.id);
        ADD_FAILURE() << "a reconciled entry was voided";
    } catch (const EntryEditError& error) {
        EXPECT_EQ(error.errorCase(), EntryEditError::Case::reconciledVoid);
    }
    JournalEntry edited = deposit;
    // Both sides change to 90, so the entry stays balanced and an imbalance can't be the reason
    // for refusing it.
    edited.lines[0].debit = dec("90");
    edited.lines[1].credit = dec("90");
    try {
        editEntry(books, edited);
        ADD_FAILURE() << "a reconciled line was changed";
    } catch (const EntryEditError& error) {
        EXPECT_EQ(error.errorCase(), EntryEditError::Case::reconciled);
    }
    EXPECT_EQ(books, locked);
    // Nor can ticking, saving or discarding touch the finished reconciliation.
    tickEntry(books, transfer(books, "2024-01-20", bank, equity, "1"), rec.id);
    discardReconciliation(books, rec.id);
    // Only the reconciliations are compared, since the transfer passed to tickEntry is itself a
    // new entry in the books.
    EXPECT_EQ(books.reconciliations, locked.reconciliations);

    reopenLastReconciliation(books, bank.id, CurrencyCode::usd());
    EXPECT_NO_THROW(editEntry(books, edited));
    EXPECT_NO_THROW(voidEntry(books, deposit.id));
}

} // namespace
} // namespace kelvo
