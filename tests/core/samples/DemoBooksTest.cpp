// The demo books as `SampleData::demo` hands them out: the figures their story is told with,
// the reconciliations, the closing and the recent history, and builds that differ only in ids.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/history/AgentReview.h"
#include "core/ledger/Ledger.h"
#include "core/platform/Clock.h"
#include "core/records/Budget.h"
#include "core/records/Contact.h"
#include "core/records/PendingChange.h"
#include "core/records/Reconciliation.h"
#include "core/records/ReportNote.h"
#include "core/samples/SampleData.h"
#include "support/SampleBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// Builds the demo workspace afresh in each test and compares it with fixed figures, dates and
// counts. Accounts are looked up by code, because their ids change from build to build, and the
// reference handed back points into the workspace passed in, so that workspace must outlive it.
// Account ids then pick out journal lines, whose debits are collected and summed, or checked
// against the reconciliations. Changing an amount or date in the demo story means changing the
// expected values here.
const Account& demoAccount(const Workspace& w, std::string_view code) {
    const auto found =
        std::find_if(w.accounts.begin(), w.accounts.end(), [&](const Account& one) { return one.code == code; });
    EXPECT_NE(found, w.accounts.end()) << code;
    return *found;
}

/// What `entries` with `memo`, posted in `year`, put on the debit side of `account`.
std::vector<Decimal> demoDebits(const Workspace& w, std::string_view memo, int year, const Account& account) {
    std::vector<Decimal> debits;
    for (const JournalEntry& entry : w.entries) {
        // The memo must match exactly, letter case included, so "Stripe payout" leaves out the
        // imported "STRIPE PAYOUT ST-8K2P". Void entries drop out here too, which keeps a voided
        // duplicate from counting twice.
        if (entry.memo != memo || entry.date.year() != year || entry.status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry.lines) {
            // Lines that credit the account are passed over, so money leaving it never lowers the
            // result.
            if (line.accountID == account.id && line.debit.signum() > 0) debits.push_back(line.debit);
        }
    }
    return debits;
}

// An empty list gives zero.
Decimal demoSum(const std::vector<Decimal>& amounts) {
    Decimal sum;
    for (const Decimal& amount : amounts) sum += amount;
    return sum;
}

TEST(DemoBooksTest, OpeningCardAndPayoutFiguresAreThoseOfTheStory) {
    const Workspace w = test::demoSample();
    EXPECT_EQ(w.id, SampleData::demoID());
    EXPECT_EQ(w.name, "Kelvo Studio");

    const JournalEntry& opening = w.entries.front();
    EXPECT_EQ(opening.memo, "Opening balances");
    EXPECT_EQ(opening.totalDebits(2), test::dec("91853.42"));
    EXPECT_EQ(opening.totalCredits(2), test::dec("91853.42"));

    const Account& mercury = demoAccount(w, "1010");
    const Account& amex = demoAccount(w, "2200");
    // The vectors compare element by element, so the 2,780 payment must also come before the 9,130
    // one in `w.entries`.
    EXPECT_EQ(demoDebits(w, "Amex payment", 2025, amex), (std::vector<Decimal>{test::dec("2780"), test::dec("9130")}));
    // Those two payments leave nothing owed on the card at the end of 2025.
    EXPECT_EQ(ledgerOf(w).balance(amex, test::day("2025-12-31")), Decimal());

    const std::vector<Decimal> payouts2025 = demoDebits(w, "Stripe payout", 2025, mercury);
    EXPECT_EQ(payouts2025.size(), 12u);
    EXPECT_EQ(demoSum(payouts2025), test::dec("54640"));
    // The eleven payouts of 2026 the routine records, and the September one the statement
    // import brings in once (its duplicate void).
    const std::vector<Decimal> recorded = demoDebits(w, "Stripe payout", 2026, mercury);
    const std::vector<Decimal> imported = demoDebits(w, "STRIPE PAYOUT ST-8K2P", 2026, mercury);
    EXPECT_EQ(imported.size(), 1u);
    // The recorded 80,540 plus the one imported payout make 88,250, so the import accounts for
    // 7,710.
    EXPECT_EQ(demoSum(recorded) + demoSum(imported), test::dec("88250"));
    EXPECT_EQ(recorded.size(), 11u);
    EXPECT_EQ(demoSum(recorded), test::dec("80540"));
}

TEST(DemoBooksTest, MercuryIsReconciledTwiceAndNovemberIsEighteenShort) {
    const Workspace w = test::demoSample();
    const Account& mercury = demoAccount(w, "1010");
    const Ledger ledger = ledgerOf(w);
    const auto usd = CurrencyCode::usd();

    ASSERT_EQ(w.reconciliations.size(), 3u);
    // Each row is one statement period, both ends included. The periods adjoin without
    // overlapping, so a posted line belongs to one reconciliation at most. A null `finished` marks
    // a reconciliation still open, and `short_` is how far the statement falls below the books.
    const struct {
        const char *from, *through, *finished;
        int short_;
    } reconciliations[] = {{"2025-01-01", "2026-06-30", "2026-07-03", 0},
                           {"2026-07-01", "2026-10-31", "2026-11-04", 0},
                           {"2026-11-01", "2026-11-30", nullptr, 18}};
    for (std::size_t i = 0; i < std::size(reconciliations); ++i) {
        const auto& expected = reconciliations[i];
        SCOPED_TRACE(expected.through);
        const Reconciliation& one = w.reconciliations[i];
        const LocalDate through = test::day(expected.through);
        EXPECT_EQ(one.accountID, mercury.id);
        EXPECT_EQ(one.currency, usd);
        EXPECT_EQ(one.statementDate, through);
        EXPECT_EQ(one.completedOn,
                  expected.finished ? std::optional(test::day(expected.finished)) : std::optional<LocalDate>());
        // The expected balance comes from the ledger, not from a literal: for November it is the
        // book balance less 18, for the other two the book balance itself.
        EXPECT_EQ(one.statementBalance, ledger.nativeBalance(mercury, usd, through).amount - Decimal(expected.short_));
        std::size_t lines = 0;
        for (const JournalEntry& entry : w.entries) {
            if (entry.status != EntryStatus::posted || entry.date < test::day(expected.from) || entry.date > through) {
                continue;
            }
            for (const JournalLine& line : entry.lines) {
                if (line.accountID != mercury.id || line.currency != usd) continue;
                ++lines;
                EXPECT_TRUE(one.clearedLineIDs.contains(line.id)) << entry.number << " " << entry.memo;
            }
        }
        // Every line of the period was found among the cleared ones above, so equal counts prove
        // that nothing else is cleared, such as a line from another period.
        EXPECT_EQ(one.clearedLineIDs.size(), lines);
    }
    const Reconciliation& november = w.reconciliations[2];
    EXPECT_EQ(november.preparedBy, "Claude Code");
    // The assertions stop the test here if the list is absent or empty, since `front()` below
    // needs an element.
    ASSERT_TRUE(november.unmatched.has_value());
    ASSERT_EQ(november.unmatched->size(), 1u);
    EXPECT_EQ(november.unmatched->front().amount, Decimal(-18));
    EXPECT_EQ(november.unmatched->front().date, test::day("2026-11-27"));

    // The books are closed through the end of the second reconciliation, which leaves the
    // unfinished November open.
    EXPECT_EQ(w.closedThrough, test::day("2026-10-31"));
    ASSERT_EQ(w.reportNotes.size(), 1u);
    EXPECT_TRUE(w.reportNotes[0].summary.starts_with("November brought in $"));
}

TEST(DemoBooksTest, HistoryHoldsItsSevenSetsAndThePendingChangeWhenBuiltLongAfter) {
    // Long past the 90 days the history keeps a set: a build then keeps every set all the same.
    const FixedClock clock(test::day("2027-09-01").utcDate());
    SampleLog log("Demo sample: ");
    const Workspace w = SampleData::demo(log);
    EXPECT_TRUE(log.refusals().empty());
    // Nine hours in seconds, so the offsets below count from 09:00 on December 30: 720 is 09:12
    // that day, and 88,200 is 09:30 the day after.
    const double base = test::day("2026-12-30").utcDate() + 32'400;

    std::vector<double> dates;
    for (const ChangeSet& set : w.history) dates.push_back(set.date - base);
    // Exact comparison of doubles holds because the times are whole seconds, far below the size at
    // which a double loses units. The order of the sets is checked as well.
    EXPECT_EQ(dates, (std::vector<double>{720, 2'520, 5'400, 6'300, 7'560, 8'640, 88'200}));
    ASSERT_EQ(w.history.size(), 7u);
    // The sixth set, at 8,640, is the one that undid the fifth, at 7,560.
    EXPECT_EQ(w.history[4].undoneBy, w.history[5].id);
    EXPECT_EQ(awaitingReview(w).size(), 3u);

    // The November payout of 8,320 moved from design services to templates.
    const Account& services = demoAccount(w, "4000");
    const Account& templates = demoAccount(w, "4100");
    // Date and memo are both needed, as eleven payouts of 2026 share the memo.
    const auto payout = std::find_if(w.entries.begin(), w.entries.end(), [](const JournalEntry& entry) {
        return entry.date == test::day("2026-11-05") && entry.memo == "Stripe payout";
    });
    ASSERT_NE(payout, w.entries.end());
    // Both checks are needed for a move: no line may remain on services, and templates must carry
    // the full credit.
    EXPECT_TRUE(std::none_of(payout->lines.begin(), payout->lines.end(),
                             [&](const JournalLine& line) { return line.accountID == services.id; }));
    EXPECT_TRUE(std::any_of(payout->lines.begin(), payout->lines.end(), [&](const JournalLine& line) {
        return line.accountID == templates.id && line.credit == test::dec("8320");
    }));

    const auto kestrel = std::find_if(w.contacts.begin(), w.contacts.end(),
                                      [](const Contact& one) { return one.name == "Kestrel Media"; });
    ASSERT_NE(kestrel, w.contacts.end());
    EXPECT_EQ(kestrel->paymentTermsDays, 30);

    ASSERT_EQ(w.pending.size(), 1u);
    EXPECT_EQ(w.pending[0].tool, "save_budget");
    // An hour after the last set in the history, 91,800 against 88,200.
    EXPECT_EQ(w.pending[0].created, base + 91'800);
    // The count of budgets while the `save_budget` change is still waiting.
    EXPECT_EQ(w.budgets.size(), 6u);

    // Nothing else depends on the day of the build either.
    test::expectSameWithoutIds(w, test::demoSample());
}

// The workspace keeps one fixed id across builds while accounts and entries get new ones, so no
// test may store a record's id and expect it in another build. The two books also come from
// different functions, which must agree on everything but ids.
TEST(DemoBooksTest, TwoBuildsDifferOnlyInTheIdsOfTheirRecords) {
    const Workspace first = test::demoSample();
    const Workspace second = SampleData::kelvoStudio();
    EXPECT_EQ(first.id, second.id);
    EXPECT_NE(first.accounts.front().id, second.accounts.front().id);
    EXPECT_NE(first.entries.back().id, second.entries.back().id);
    test::expectSameWithoutIds(first, second);
}

} // namespace
} // namespace kelvo
