/*
 * Checks how reconciliationStatus turns the books and one reconciliation into items, a beginning
 * balance and a difference, and when that result allows finishing. The fixture's reconciliation
 * helper only returns a record; a test appends one to the books where it has to count as an
 * earlier statement. The finish rule and the sign helpers run on hand-built values, the period
 * start and date clamping on books with a few finished statements, and the last test on the stress
 * sample.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/banking/ReconciliationStatement.h"
#include "support/SampleBooks.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;
using Block = ReconciliationStatus::FinishBlock;

struct ReconciliationStatusTest : ::testing::Test {
    Workspace books = servicesBooks();
    const Account& bank = withCode(books, "1010");
    const Account& equity = withCode(books, "3000");

    // Returns a record without storing it. Leaving finished out leaves completedOn empty, which
    // marks the reconciliation as in progress; leaving accountID out picks the bank account.
    Reconciliation reconciliation(const char* statementDate, const char* balance,
                                  std::optional<const char*> finished = std::nullopt,
                                  std::optional<Uuid> accountID = std::nullopt) const {
        Reconciliation result;
        result.id = Uuid::random();
        result.accountID = accountID.value_or(bank.id);
        result.currency = CurrencyCode::usd();
        result.statementDate = day(statementDate);
        result.statementBalance = dec(balance);
        if (finished) result.completedOn = day(*finished);
        return result;
    }

    // Posts a balanced entry, bank line first. The equity side is made by putting a minus sign
    // before the text, so amount has to be unsigned: "5" gives "-5".
    JournalEntry numbered(const char* date, std::string number, const char* amount) {
        const std::string negated = "-" + std::string(amount);
        return add(books, date, {line(bank, amount), line(equity, negated.c_str())}, EntryStatus::posted,
                   std::move(number));
    }
};

std::vector<std::string> numbersOf(const ReconciliationStatus& status) {
    std::vector<std::string> numbers;
    for (const auto& item : status.items) numbers.push_back(item.entry.number);
    return numbers;
}

// With neither cutoff date set, the floor is 1900-01-01 and exclusive: the entry of that day is
// left out, the one a day later is in. The statement date itself is inclusive.
TEST_F(ReconciliationStatusTest, ItemsLieAfterTheFloorDateThroughTheStatementDate) {
    numbered("1900-01-01", "floor", "1");
    numbered("1900-01-02", "old", "2");
    numbered("2024-03-31", "on the statement date", "3");
    numbered("2024-04-01", "after", "4");
    transfer(books, "2024-03-01", bank, equity, "5", EntryStatus::draft);
    transfer(books, "2024-03-01", bank, equity, "6", EntryStatus::void_);
    const Reconciliation rec = reconciliation("2024-03-31", "0");
    EXPECT_EQ(numbersOf(reconciliationStatus(books, rec)), (std::vector<std::string>{"old", "on the statement date"}));
    EXPECT_TRUE(reconciliationStatus(books, rec).beginningBalance.isZero());

    // The closed-through date is the floor without an opening date; the opening date wins.
    books.closedThrough = day("1900-01-02");
    EXPECT_EQ(numbersOf(reconciliationStatus(books, rec)), (std::vector<std::string>{"on the statement date"}));
    books.profile.openingDate = day("2024-03-31");
    const ReconciliationStatus atOpening = reconciliationStatus(books, rec);
    EXPECT_TRUE(atOpening.items.empty()) << "a line on the opening date is in the beginning balance";
    // The three posted lines through 2024-03-31 are summed, 1 + 2 + 3 = 6; the draft 5 and the
    // void 6 add nothing.
    EXPECT_EQ(atOpening.beginningBalance, dec("6"));
}

// Numbers compare as text, so JE-10 comes before JE-9 because '1' sorts before '9'. The date goes
// first, which puts JE-1 of the next day last.
TEST_F(ReconciliationStatusTest, OrdersByDateThenNumberAsTextStably) {
    numbered("2024-01-02", "JE-1", "1");
    numbered("2024-01-01", "JE-9", "2");
    numbered("2024-01-01", "JE-10", "3");
    const JournalEntry twin = numbered("2024-01-01", "JE-10", "4");
    const ReconciliationStatus status = reconciliationStatus(books, reconciliation("2024-01-31", "0"));
    EXPECT_EQ(numbersOf(status), (std::vector<std::string>{"JE-10", "JE-10", "JE-9", "JE-1"}));
    EXPECT_EQ(status.items[1].entry, twin) << "equal date and number keep the books' order";
}

// An entry with two lines on the account yields two items, 10 and -3, not one of 7. The euro entry
// hits the same account but not the reconciliation's currency, so it yields none.
TEST_F(ReconciliationStatusTest, KeepsEveryLineOfTheAccountInTheCurrencyOnly) {
    const JournalEntry two = add(books, "2024-01-05", {line(bank, "10"), line(bank, "-3"), line(equity, "-7")});
    add(books, "2024-01-06", {line(bank, "8", CurrencyCode::eur()), line(equity, "-8", CurrencyCode::eur())});
    const ReconciliationStatus status = reconciliationStatus(books, reconciliation("2024-01-31", "0"));
    ASSERT_EQ(status.items.size(), 2u);
    EXPECT_EQ(status.items[0].line, two.lines[0]);
    EXPECT_EQ(status.items[0].amount, dec("10"));
    EXPECT_EQ(status.items[1].line, two.lines[1]);
    EXPECT_EQ(status.items[1].amount, dec("-3"));
}

// A finished statement removes lines by id, not by date: the 40 of January 20 was left unticked in
// January, so it still shows up in February though it is older than the January statement's end.
TEST_F(ReconciliationStatusTest, LinesTickedInAFinishedStatementNeverComeBack) {
    const JournalEntry january = transfer(books, "2024-01-10", bank, equity, "100");
    const JournalEntry carried = transfer(books, "2024-01-20", bank, equity, "40");
    Reconciliation finished = reconciliation("2024-01-31", "100", "2024-02-01");
    finished.clearedLineIDs = {january.lines[0].id};
    books.reconciliations.append(finished);
    // Re-dated into the next period, the ticked line still stays out.
    Workspace moved = books;
    JournalEntry later = january;
    later.date = day("2024-02-05");
    moved.entries.replace(0, later);

    Reconciliation february = reconciliation("2024-02-29", "140");
    february.clearedLineIDs = {carried.lines[0].id, Uuid::random()}; // an id of no item counts for nothing
    for (const Workspace* w : {&books, &moved}) {
        const ReconciliationStatus status = reconciliationStatus(*w, february);
        ASSERT_EQ(status.items.size(), 1u);
        EXPECT_EQ(status.items[0].line.id, carried.lines[0].id);
        // The start is the finished statement's balance of 100; with the ticked 40 it reaches the
        // 140 of February, so the difference is zero.
        EXPECT_EQ(status.beginningBalance, dec("100"));
        EXPECT_EQ(status.tickedCount(), 1u);
        EXPECT_TRUE(status.difference().isZero());
    }
    // The finished one's own status leaves its ticks out and starts from its own balance.
    const ReconciliationStatus own = reconciliationStatus(books, finished);
    ASSERT_EQ(own.items.size(), 1u);
    EXPECT_EQ(own.beginningBalance, dec("100"));
}

// On a liability account the sign of the line is flipped: a charge posts -30 to the card and
// counts as +30, a payment of 20 counts as -20. Starting from zero, 30 - 20 gives the statement's
// 10.
TEST_F(ReconciliationStatusTest, CardChargesCountAsDepositsAndPaymentsAsWithdrawals) {
    Account card;
    card.id = Uuid::random();
    card.code = "2100";
    card.name = "Card";
    card.type = AccountType::liability;
    card.isBank = true;
    books.accounts.append(card);
    const JournalEntry charge = add(books, "2024-01-03", {line(equity, "30"), line(card, "-30")});
    const JournalEntry payment = add(books, "2024-01-04", {line(card, "20"), line(bank, "-20")});
    Reconciliation rec = reconciliation("2024-01-31", "10", std::nullopt, card.id);
    rec.clearedLineIDs = {charge.lines[1].id, payment.lines[0].id};
    const ReconciliationStatus status = reconciliationStatus(books, rec);
    EXPECT_EQ(status.clearedDeposits(), dec("30"));
    EXPECT_EQ(status.clearedWithdrawals(), dec("20"));
    EXPECT_EQ(status.clearedBalance(), dec("10"));
    EXPECT_TRUE(status.canFinish());

    // An account the chart does not hold is signed like a bank account.
    Account gone = card;
    gone.id = Uuid::random();
    // This account is left out of books.accounts, so its type can't be looked up there and -2
    // keeps its sign instead of becoming 2, though the object itself says liability.
    add(books, "2024-01-06", {line(gone, "-2"), line(equity, "2")});
    EXPECT_EQ(reconciliationStatus(books, reconciliation("2024-01-31", "0", std::nullopt, gone.id)).items.at(0).amount,
              dec("-2"));
}

// The difference is tested before the ticks: the row a cent out has nothing ticked, yet its block
// names the difference, and the confirmation doesn't lift it. The confirmation only replaces the
// need for a tick.
TEST_F(ReconciliationStatusTest, FinishRuleNeedsAnExactZeroAndATickOrTheConfirmation) {
    struct Row {
        const char* name;
        const char* difference;
        bool ticked;
        bool confirmed;
        std::optional<Block> block;
    };
    const Row rows[] = {
        {"zero and ticked", "0", true, false, std::nullopt},
        {"zero, nothing ticked", "0", false, false, Block{Block::Reason::nothingTicked, Decimal()}},
        {"zero, empty statement confirmed", "0", false, true, std::nullopt},
        {"a cent out, confirmed", "-0.01", false, true, Block{Block::Reason::difference, dec("-0.01")}},
        {"a tenth of a cent out, ticked", "0.001", true, false, Block{Block::Reason::difference, dec("0.001")}},
    };
    for (const Row& row : rows) {
        ReconciliationStatus status;
        status.beginningBalance = dec("50");
        // Sets the difference directly, since nothing is cleared yet. A ticked item raises the
        // cleared and the statement balance alike and leaves it unchanged: 50 + 0.001 + 25 =
        // 75.001 against 75 cleared still differs by 0.001.
        status.statementBalance = dec("50") + dec(row.difference);
        if (row.ticked) {
            ReconciliationStatus::Item item;
            item.amount = dec("25");
            item.isCleared = true;
            status.items.push_back(item);
            status.statementBalance += item.amount;
        }
        EXPECT_EQ(status.finishBlock(row.confirmed), row.block) << row.name;
        EXPECT_EQ(status.canFinish(row.confirmed), !row.block) << row.name;
    }
}

// Kind and sign must undo each other: the difference gives the kind, and the unsigned amount with
// that kind must give the difference back. For 25 that is money in on a bank account and money out
// on a card; for -25 the reverse.
TEST_F(ReconciliationStatusTest, TheMissingTransactionClosesTheDifference) {
    for (const char* text : {"25", "-25", "0.01", "-1234.567"}) {
        for (bool isCard : {false, true}) {
            const Decimal d = dec(text);
            const TransactionKind kind = ReconciliationStatus::missingKind(d, isCard);
            EXPECT_EQ(kind, (d.signum() > 0) != isCard ? TransactionKind::moneyIn : TransactionKind::moneyOut);
            EXPECT_EQ(ReconciliationStatus::signedAmount(d.signum() < 0 ? -d : d, kind, isCard), d)
                << text << (isCard ? " card" : " bank");
        }
    }
    EXPECT_EQ(ReconciliationStatus::missingKind(Decimal(), false), TransactionKind::moneyOut);
    EXPECT_EQ(ReconciliationStatus::signedAmount(dec("5"), TransactionKind::transfer, false), dec("-5"));
    EXPECT_EQ(ReconciliationStatus::signedAmount(dec("5"), TransactionKind::journal, true), dec("5"));
}

// The start is the day after the latest finished statement that ends before this one, else the day
// after the cutoff: 2024-02-29 gives 2024-03-01. A cutoff on the statement date would start the
// period after its end, so there is no start.
TEST_F(ReconciliationStatusTest, TheStatementPeriodStartsAfterTheLastEarlierStatement) {
    struct Row {
        const char* name;
        std::vector<const char*> finishedDates;
        std::optional<const char*> cutoff;
        const char* statementDate;
        std::optional<const char*> start;
    };
    const Row rows[] = {
        {"after the previous statement", {"2024-03-31"}, std::nullopt, "2024-04-30", "2024-04-01"},
        {"a one-day period", {"2024-03-31"}, std::nullopt, "2024-04-01", "2024-04-01"},
        {"a later finished one is ignored", {"2024-03-31", "2024-05-31"}, std::nullopt, "2024-04-30", "2024-04-01"},
        {"the latest of the earlier ones", {"2024-01-31", "2024-02-29"}, "2023-12-31", "2024-03-31", "2024-03-01"},
        {"from the opening cutoff", {}, "2023-12-31", "2024-01-31", "2024-01-01"},
        {"cutoff on the statement date", {}, "2024-01-31", "2024-01-31", std::nullopt},
        {"nothing to start from", {}, std::nullopt, "2024-01-31", std::nullopt},
    };
    for (const Row& row : rows) {
        Workspace w = books;
        for (const char* date : row.finishedDates) w.reconciliations.append(reconciliation(date, "0", date));
        if (row.cutoff) w.closedThrough = day(*row.cutoff);
        const Reconciliation rec = reconciliation(row.statementDate, "0");
        const std::optional<LocalDate> expected = row.start ? std::optional(day(*row.start)) : std::nullopt;
        EXPECT_EQ(statementStart(w, rec), expected) << row.name;
    }
}

TEST_F(ReconciliationStatusTest, DatesAreClampedIntoTheStatementPeriod) {
    books.reconciliations.append(reconciliation("2024-03-31", "0", "2024-04-02"));
    const Reconciliation april = reconciliation("2024-04-30", "0");
    EXPECT_EQ(clampToStatement(books, day("2024-05-10"), april), day("2024-04-30"));
    // The March statement makes April run from 2024-04-01 to 2024-04-30, and dates outside move to
    // the nearer end.
    EXPECT_EQ(clampToStatement(books, day("2024-03-15"), april), day("2024-04-01"));
    EXPECT_EQ(clampToStatement(books, day("2024-04-15"), april), day("2024-04-15"));
    // A random account has no finished statement, so only the upper end applies and even 1999
    // stays as typed.
    const Reconciliation noStart = reconciliation("2024-03-31", "0", std::nullopt, Uuid::random());
    EXPECT_EQ(clampToStatement(books, day("1999-01-01"), noStart), day("1999-01-01"));
    EXPECT_EQ(clampToStatement(books, day("2024-04-01"), noStart), day("2024-03-31"));

    EXPECT_TRUE(startNeedsYear(day("2023-12-01"), day("2024-01-31")));
    EXPECT_FALSE(startNeedsYear(day("2024-01-01"), day("2024-01-31")));
}

} // namespace

// On the stress books: the open November statement starts from the finished October one and
// lies exactly the unmatched bank charge below what its ticked lines bring.
TEST(ReconciliationStatusOnSampleBooksTest, StressNovemberDiffersByTheUnmatchedCharge) {
    const Workspace books = test::stressSample();
    ASSERT_EQ(books.reconciliations.size(), 3u);
    const auto november = reconciliationStatus(books, books.reconciliations[2]);
    EXPECT_EQ(november.difference(), test::dec("-295000"));
    EXPECT_GT(november.tickedCount(), 0u);
    EXPECT_EQ(november.beginningBalance, books.reconciliations[1].statementBalance);
}

} // namespace kelvo
