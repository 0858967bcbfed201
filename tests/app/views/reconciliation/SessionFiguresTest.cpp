/*
 * Checks that SessionFigures::status gives the same result as reconciliationStatus, called
 * directly on the same workspace and reconciliation. Each test builds a fresh Session, then
 * changes the reconciliation or the workspace between calls and compares the two again. A result
 * left over from an earlier call would fail the next comparison.
 */
#include <gtest/gtest.h>

#include "ReconciliationTestSupport.h"
#include "app/views/reconciliation/model/SessionFigures.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"

namespace kelvo::session_figures_test {
namespace {

using namespace test;

struct Session {
    ReconciliationBooks r;
    Reconciliation rec;
    Session() {
        r.move("2026-11-03", r.bank, r.sales, "6500", "Acme retainer");
        r.move("2026-11-09", r.bank, r.rent, "-3400", "Studio rent");
        r.move("2026-11-29", r.bank, r.fees, "-12", "Card reader fee");
        r.move("2026-12-02", r.bank, r.fees, "-5", "After the statement");
        // 3088 is 6500 - 3400 - 12, the entries dated up to 30 November; the -5 of 2 December
        // falls after the statement date, so three items are expected.
        rec = r.open(r.bank, "2026-11-30", "3088");
    }
};

TEST(SessionFiguresTest, TheStatusIsTheCoresWhateverTheTicksAndBalance) {
    Session s;
    const Workspace& books = s.r.books();
    EXPECT_EQ(*SessionFigures::status(books, s.rec), reconciliationStatus(books, s.rec));
    const ReconciliationStatus first = reconciliationStatus(books, s.rec);
    ASSERT_EQ(first.items.size(), 3u);
    Reconciliation ticked = s.rec;
    // Ticking the 6500 and the -12 and leaving out the rent makes 6488, the balance set next, so
    // the difference comes to zero.
    ticked.clearedLineIDs = {first.items[0].line.id, first.items[2].line.id};
    ticked.statementBalance = dec("6488");
    const auto shown = SessionFigures::status(books, ticked);
    EXPECT_EQ(*shown, reconciliationStatus(books, ticked));
    EXPECT_EQ(shown->tickedCount(), 2u);
    EXPECT_TRUE(shown->difference().isZero());
    // A status still held is not changed by a later call; the later one is its own.
    Reconciliation untick = ticked;
    untick.clearedLineIDs.clear();
    const auto later = SessionFigures::status(books, untick);
    EXPECT_EQ(shown->tickedCount(), 2u);
    EXPECT_EQ(later->tickedCount(), 0u);
    EXPECT_EQ(*later, reconciliationStatus(books, untick));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((SessionFigures::counts(books, ticked)), (SessionFigures::Counts{2, 3}));
}

TEST(SessionFiguresTest, ANewEntryAFinishedStatementOrAnotherTypeIsSeen) {
    Session s;
    // A copy, unlike the reference in the test above, so the steps below can edit it directly;
    // each edit stays in place for the later comparisons.
    Workspace books = s.r.books();
    const auto before = SessionFigures::status(books, s.rec);
    ASSERT_EQ(before->items.size(), 3u);
    // An entry added to the journal.
    JournalEntry extra = s.r.move("2026-11-20", s.r.bank, s.r.sales, "40", "Late sale");
    books.entries.append(extra);
    EXPECT_EQ(*SessionFigures::status(books, s.rec), reconciliationStatus(books, s.rec));
    // A finished statement takes its lines and sets the beginning balance.
    Reconciliation october;
    october.id = Uuid::random();
    october.accountID = s.r.bank.id;
    october.currency = CurrencyCode::usd();
    october.statementDate = LocalDate(2026, 11, 10);
    october.statementBalance = dec("6500");
    // The first item is expected to be the 6500 retainer of 3 November, which matches this
    // statement's balance and falls before its date.
    october.clearedLineIDs = {reconciliationStatus(books, s.rec).items[0].line.id};
    october.completedOn = LocalDate(2026, 11, 12);
    books.reconciliations.append(october);
    EXPECT_EQ(*SessionFigures::status(books, s.rec), reconciliationStatus(books, s.rec));
    // The account's type signs the amounts.
    Account asLiability = s.r.bank;
    asLiability.type = AccountType::liability;
    // Index 0 has to be the bank account, or this would overwrite a different one.
    books.accounts.replace(0, asLiability);
    EXPECT_EQ(*SessionFigures::status(books, s.rec), reconciliationStatus(books, s.rec));
    // Another statement date keeps its own lines.
    Reconciliation december = s.rec;
    // The later date also reaches the -5 fee of 2 December, while the copy keeps the id of s.rec.
    december.statementDate = LocalDate(2026, 12, 31);
    EXPECT_EQ(*SessionFigures::status(books, december), reconciliationStatus(books, december));
}

} // namespace
} // namespace kelvo::session_figures_test
