// The demo books' identity, the skeleton their stages start from and the steps they post with.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/banking/Reconciling.h"
#include "core/books/Closing.h"
#include "core/records/Account.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"
#include "core/records/RecurringItem.h"
#include "core/samples/SampleData.h"
#include "core/samples/StudioBuilder.h"
#include "support/SampleBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

TEST(SampleDataTest, DemoAndStressBooksPinTheirToday) {
    SampleLog log("Sample: ");
    // The constructor alone gives the books their identity, so no stage has to run before these
    // checks.
    const StudioBuilder builder(log);
    EXPECT_EQ(builder.w.id.toString(), "A7020250-0000-4000-8000-000000002026");
    EXPECT_TRUE(SampleData::isSample(builder.w));
    EXPECT_EQ(SampleData::pinnedToday(builder.w), test::day("2026-12-31"));

    const Workspace stress = test::stressSample();
    // The two questions are separate. The stress books have a pinned today without counting as the
    // sample, and the second company's books have neither, so their today comes back empty.
    EXPECT_FALSE(SampleData::isSample(stress));
    EXPECT_EQ(SampleData::pinnedToday(stress), test::day("2026-12-31"));

    const Workspace second = test::secondCompanySample();
    EXPECT_FALSE(SampleData::isSample(second));
    EXPECT_FALSE(SampleData::pinnedToday(second).has_value());
}

TEST(StudioBuilderTest, SkeletonHoldsChartTaxCodesRatesAndSixteenContacts) {
    SampleLog log("Sample: ");
    const StudioBuilder builder(log);
    const Workspace& w = builder.w;
    EXPECT_EQ(w.name, "Kelvo Studio");
    EXPECT_EQ(w.reporting, CurrencyCode::usd());
    ASSERT_EQ(w.accounts.size(), 26u);
    EXPECT_EQ(w.accounts.front().code, "1010");
    EXPECT_EQ(w.accounts.back().code, "7900");
    EXPECT_EQ(builder.a.wise.currencies,
              (std::vector<CurrencyCode>{CurrencyCode::usd(), CurrencyCode::idr(), CurrencyCode::sgd()}));
    // The card account carries the bank flag too, although what it holds is a debt.
    EXPECT_TRUE(builder.a.amex.isBank);
    EXPECT_EQ(w.taxCodes.size(), 3u);
    EXPECT_EQ(w.taxCodes[0].rate, test::dec("0.08625"));

    EXPECT_EQ(w.rates.rates().size(), 50u);
    // These books report in dollars, so the rupiah rate is simply 16,250 to the dollar. The stress
    // books report in rupiah and hold the inverse.
    EXPECT_EQ(w.rates.rate(CurrencyCode::idr(), test::day("2025-01-15")), test::dec("16250"));
    // The last day of 2024 needs a rate of its own because the opening entry is dated then.
    EXPECT_EQ(w.rates.rate(CurrencyCode::idr(), test::day("2024-12-31")), test::dec("16100"));
    EXPECT_EQ(w.rates.rate(CurrencyCode::sgd(), test::day("2026-12-31")), test::dec("1.2930"));

    ASSERT_EQ(w.contacts.size(), 16u);
    EXPECT_TRUE(std::none_of(w.contacts.begin(), w.contacts.end(),
                             [](const Contact& contact) { return contact.name == "Lumen Analytics"; }));
    EXPECT_EQ(w.contacts.front().name, "Acme Robotics");
    EXPECT_EQ(std::count_if(w.contacts.begin(), w.contacts.end(), [](const Contact& c) { return c.isArchived; }), 1);
    // The skeleton holds no entries, recurring items or brands. They come from the stages, so a
    // stage can count on starting from empty lists.
    EXPECT_TRUE(w.entries.empty());
    EXPECT_TRUE(w.recurring.empty());
    EXPECT_TRUE(w.brands.empty());
    EXPECT_EQ(StudioBuilder::monthStarts().front(), test::day("2025-01-01"));
    // The month starts cover the two years from January 2025 to December 2026, whose last day is
    // the books' pinned today.
    EXPECT_EQ(StudioBuilder::monthStarts().back(), test::day("2026-12-01"));
}

TEST(StudioBuilderTest, OpeningPositionBalancesAndHoldsTheTreasury) {
    SampleLog log("Sample: ");
    StudioBuilder builder(log);
    builder.opening();
    // A step that fails does not throw but leaves a refusal in the log. Turning each one into a
    // failure names the step at fault, where the figures below would only come out wrong.
    for (const auto& refusal : log.refusals()) {
        ADD_FAILURE() << refusal.stage << ": " << refusal.action << " failed: " << refusal.sentence;
    }
    const Workspace& w = builder.w;
    const JournalEntry& opening = w.entries.front();
    EXPECT_EQ(opening.memo, "Opening balances");
    ASSERT_EQ(opening.lines.size(), 10u);
    EXPECT_EQ(opening.totalDebits(2), test::dec("91853.42"));
    EXPECT_EQ(opening.totalCredits(2), test::dec("91853.42"));
    // The equity credit closes the entry: 91,853.42 less 61,283.42 leaves 30,570.00 for the other
    // credits.
    EXPECT_EQ(opening.lines.back().credit, test::dec("61283.42"));
    EXPECT_EQ(w.profile.openingDate, test::day("2024-12-31"));

    // The 26 of the skeleton, one investment account per holding type, and the equity account
    // the opening positions post against.
    const std::vector<Account> skeleton = builder.a.all();
    // Lists the accounts that the opening stage created, by comparing ids with the skeleton's.
    // They come out in chart order, so the expected list also fixes where they were inserted.
    std::vector<std::string> added;
    for (const auto& account : w.accounts) {
        if (std::none_of(skeleton.begin(), skeleton.end(),
                         [&](const Account& made) { return made.id == account.id; })) {
            added.push_back(account.code + " " + account.name);
        }
    }
    EXPECT_EQ(added, (std::vector<std::string>{"1610 Stocks & ETFs", "1645 Gold & metals", "1650 Crypto",
                                               "3900 Opening balance equity"}));
    ASSERT_EQ(w.holdings.size(), 3u);
    EXPECT_EQ(w.trades.size(), 3u);
    for (const auto& holding : w.holdings) {
        // One price for the opening day and one for each of the 24 months make 25. The stress
        // books have 24 because theirs start at the end of January 2025.
        ASSERT_EQ(holding.prices.size(), 25u) << holding.name;
        EXPECT_EQ(holding.prices.front().date, test::day("2024-12-31"));
        EXPECT_EQ(holding.prices.back().date, test::day("2026-12-31"));
    }
    EXPECT_EQ(w.holdings[0].prices.front().price, test::dec("538.81"));
    EXPECT_EQ(w.holdings[2].prices.back().price, test::dec("98600"));

    ASSERT_EQ(w.recurring.size(), 1u);
    const RecurringItem& retainer = w.recurring[0];
    EXPECT_EQ(retainer.id, builder.acmeItemID);
    EXPECT_EQ(retainer.amount.amount, test::dec("21000"));
    EXPECT_EQ(retainer.debitAccountID, builder.a.receivable.id);
    EXPECT_EQ(retainer.creditAccountID, builder.a.services.id);
    ASSERT_TRUE(retainer.invoice.has_value());
    EXPECT_EQ(retainer.invoice->reference, "PO 3318-2025");
    // The item counts as generated up to the day before the books' first year, so its first
    // invoice falls in 2025 and none is made for earlier dates.
    EXPECT_EQ(retainer.generatedThrough, test::day("2024-12-31"));
}

// The posting steps: entries, payments, recurring runs and reconciliations.

/// A builder past its opening stage, with the refusals it reports collected in `log`.
struct OpenedStudio {
    // Members are initialised in the order they are declared, and the builder is given the log.
    // The log therefore has to stay above it.
    SampleLog log{"Sample: "};
    StudioBuilder builder{log};
    OpenedStudio() { builder.opening(); }

    // The entry recorded last, which need not have the latest date: a step dated 5 March that runs
    // after one dated 10 March is found here. The list is never empty, since the opening stage
    // posts an entry. Ask again after each step, because a growing list can move its entries.
    [[nodiscard]] const JournalEntry& last() const { return builder.w.entries.back(); }
    // Counts from construction on, so a refusal in the opening stage would show up here as well.
    [[nodiscard]] std::size_t refused() const { return log.refusals().size(); }
};

// 25 May 2025 is a Sunday and goes back two days, 25 October a Saturday and goes back one. The
// Friday and the Monday in January stay where they are.
TEST(StudioStepsTest, WeekendsMoveToTheFridayBefore) {
    const struct {
        int month, dayOfMonth;
        const char* expected;
    } cases[] = {{5, 25, "2025-05-23"}, {10, 25, "2025-10-24"}, {1, 24, "2025-01-24"}, {1, 27, "2025-01-27"}};
    for (const auto& one : cases) {
        EXPECT_EQ(StudioBuilder::day(2025, one.month, one.dayOfMonth), test::day(one.expected)) << one.expected;
    }
}

TEST(StudioStepsTest, PayrollWithholdsFromTheUsTeamAndPaysJakartaInRupiah) {
    OpenedStudio studio;
    const struct {
        int year;
        const char *date, *memo, *gross, *net, *withheld, *rupiah, *rate;
    } cases[] = {
        {2025, "2025-01-24", "Payroll · Jan 2025", "9000", "8550", "450", "48000000", "16250"},
        {2026, "2026-01-23", "Payroll · Jan 2026", "9500", "9025", "475", "64000000", "16800"},
    };
    // Both years are posted into the same books. The 25th falls on a Saturday in January 2025 and
    // on a Sunday in January 2026, which gives the 24th and the 23rd.
    for (const auto& one : cases) {
        studio.builder.payroll(one.year, 1, 25);
        const JournalEntry& entry = studio.last();
        EXPECT_EQ(entry.date, test::day(one.date));
        EXPECT_EQ(entry.memo, one.memo);
        EXPECT_EQ(entry.source, EntrySource::recurring(studio.builder.usPayroll.id));
        ASSERT_EQ(entry.lines.size(), 5u);
        EXPECT_EQ(entry.lines[0].debit, test::dec(one.gross));
        // The gross pay carries the tax code and is split over the next two lines. 5% of 9,000 is
        // 450 withheld and 8,550 paid out, and 5% of 9,500 is 475 and 9,025.
        EXPECT_EQ(entry.lines[0].taxCodeID, studio.builder.wht.id);
        EXPECT_EQ(entry.lines[1].credit, test::dec(one.net));
        EXPECT_EQ(entry.lines[1].memo, "US team · net pay");
        EXPECT_EQ(entry.lines[2].credit, test::dec(one.withheld));
        EXPECT_EQ(entry.lines[2].memo, "Withheld 5%");
        // The Jakarta pay stays in rupiah on both sides, with the rate of the month on the line,
        // and leaves from the Wise account's rupiah.
        EXPECT_EQ(entry.lines[3].debit, test::dec(one.rupiah));
        EXPECT_EQ(entry.lines[3].rate, test::dec(one.rate));
        EXPECT_EQ(entry.lines[4].accountID, studio.builder.a.wise.id);
        EXPECT_EQ(entry.lines[4].currency, CurrencyCode::idr());
    }
    EXPECT_EQ(studio.refused(), 0u);
}

TEST(StudioStepsTest, TopUpStripeAndCardPostBalancedEntries) {
    OpenedStudio studio;
    StudioBuilder& b = studio.builder;
    b.topUp(test::day("2025-03-10"), Decimal(3'000));
    EXPECT_EQ(studio.last().memo, "Top up Wise · rupiah for payroll");
    // The amount is given in dollars and converted at the rate of the month: 3,000 × 16,450 =
    // 49,350,000 rupiah arrive and 3,000 dollars leave.
    EXPECT_EQ(studio.last().lines[0].debit, test::dec("49350000"));
    EXPECT_EQ(studio.last().lines[0].rate, test::dec("16450"));
    EXPECT_EQ(studio.last().lines[1].credit, test::dec("3000"));
    EXPECT_EQ(studio.last().source, EntrySource::manual());

    b.stripe(test::day("2025-03-05"), Decimal(2'780));
    EXPECT_EQ(studio.last().source, EntrySource::recurring(b.stripeItem.id));
    EXPECT_EQ(studio.last().lines[1].accountID, b.a.templates.id);
    EXPECT_EQ(studio.last().lines[1].taxCodeID, b.exempt.id);
    // The optional last argument names another income account. Without it the sale goes to the
    // templates account, as in the call before.
    b.stripe(test::day("2025-03-06"), Decimal(500), &b.a.workshops);
    EXPECT_EQ(studio.last().lines[1].accountID, b.a.workshops.id);

    b.card(test::day("2025-03-12"), "Figma · team plan", Decimal(135), b.a.software, b.figma);
    EXPECT_EQ(studio.last().contactID, b.figma.id);
    EXPECT_EQ(studio.last().lines[0].accountID, b.a.software.id);
    EXPECT_EQ(studio.last().lines[1].accountID, b.a.amex.id);
    EXPECT_EQ(studio.refused(), 0u);
}

TEST(StudioStepsTest, CardIsPaidOnceWhatIsOwedIsSettled) {
    OpenedStudio studio;
    StudioBuilder& b = studio.builder;
    b.card(test::day("2025-01-14"), "Figma · team plan", Decimal(135), b.a.software, b.figma);
    const std::size_t before = b.w.entries.size();
    // The first call pays all that is owed. The second finds nothing owed, posts nothing and logs
    // no refusal, so a monthly run may call it without checking first.
    b.payCard(test::day("2025-01-28"));
    b.payCard(test::day("2025-01-28"));
    ASSERT_EQ(b.w.entries.size(), before + 1);
    EXPECT_EQ(studio.last().memo, "Amex payment");
    // The opening balance owed on the card and the purchase.
    EXPECT_EQ(studio.last().lines[0].debit, test::dec("775"));
    EXPECT_EQ(studio.refused(), 0u);
}

TEST(StudioStepsTest, WithholdingReturnIsPaidOnceAndRecordedOnItsFiling) {
    OpenedStudio studio;
    StudioBuilder& b = studio.builder;
    for (int month = 1; month <= 3; ++month) b.payroll(2025, month, 25);
    const std::size_t before = b.w.entries.size();
    // A period starting on 1 February yields no return: nothing is posted, and no refusal is
    // logged either.
    b.payTax(b.a.withholding, test::day("2025-02-01"), test::day("2025-04-15"));
    EXPECT_EQ(b.w.entries.size(), before);

    b.payTax(b.a.withholding, test::day("2025-01-01"), test::day("2025-04-15"));
    ASSERT_EQ(b.w.entries.size(), before + 1);
    EXPECT_EQ(studio.last().memo, "WHT-5 return · 1/2025–3/2025");
    // Three payrolls withheld 450 each, which makes 1,350 for January to March.
    EXPECT_EQ(studio.last().lines[0].debit, test::dec("1350"));
    ASSERT_EQ(b.w.taxFilings.size(), 1u);
    EXPECT_EQ(b.w.taxFilings[0].amount, test::dec("1350"));
    // The filing keeps the id of the payment entry, which ties the amount filed to the money paid.
    EXPECT_EQ(b.w.taxFilings[0].entryID, studio.last().id);

    // The same period a day later posts nothing, so a return already filed is not paid a second
    // time.
    b.payTax(b.a.withholding, test::day("2025-01-01"), test::day("2025-04-16"));
    EXPECT_EQ(b.w.entries.size(), before + 1);
    EXPECT_EQ(studio.refused(), 0u);
}

TEST(StudioStepsTest, RetainerInvoiceIsPaidWhatIsLeftIntoMercury) {
    OpenedStudio studio;
    StudioBuilder& b = studio.builder;
    // On 2 February no invoice is due and the result is empty, which is not a refusal. A day later
    // the run makes one.
    EXPECT_FALSE(b.runRetainer(test::day("2025-02-02")).has_value());
    const auto invoice = b.runRetainer(test::day("2025-02-03"));
    ASSERT_TRUE(invoice.has_value());
    b.pay(*invoice, test::day("2025-02-20"), Decimal(5'000));
    // Without an amount the step pays whatever is left: 21,000 less the 5,000 already received is
    // 16,000.
    b.pay(*invoice, test::day("2025-03-20"));
    EXPECT_EQ(studio.last().date, test::day("2025-03-20"));
    // The line is searched for by account, so the test does not depend on the order of the lines
    // in a payment entry.
    const auto mercury = std::find_if(studio.last().lines.begin(), studio.last().lines.end(),
                                      [&](const JournalLine& line) { return line.accountID == b.a.mercury.id; });
    ASSERT_NE(mercury, studio.last().lines.end());
    EXPECT_EQ(mercury->debit, test::dec("16000"));
    EXPECT_EQ(mercury->rate, test::dec("1"));

    // Nothing is left, so a further payment is refused and reported.
    const std::size_t before = b.w.entries.size();
    b.pay(*invoice, test::day("2025-03-21"));
    EXPECT_EQ(b.w.entries.size(), before);
    EXPECT_EQ(studio.refused(), 1u);
}

TEST(StudioStepsTest, ReconciliationsTickEachDollarLineOnceAndFinish) {
    OpenedStudio studio;
    StudioBuilder& b = studio.builder;
    b.stripe(test::day("2025-01-06"), Decimal(2'780));
    b.payroll(2025, 1, 25);
    b.reconcile(test::day("2025-01-31"), test::day("2025-02-03"));
    b.stripe(test::day("2025-02-05"), Decimal(2'900));
    b.reconcile(test::day("2025-02-28"), test::day("2025-03-04"));
    EXPECT_EQ(studio.refused(), 0u);

    ASSERT_EQ(b.w.reconciliations.size(), 2u);
    const Reconciliation& first = b.w.reconciliations[0];
    const Reconciliation& second = b.w.reconciliations[1];
    EXPECT_EQ(first.completedOn, test::day("2025-02-03"));
    EXPECT_EQ(first.clearedLineIDs.size(), 2u);
    EXPECT_EQ(first.statementBalance, test::dec("58230"));
    // Lines cleared in January are not ticked again. February clears only the new deposit, and the
    // statement grows by just that: 58,230 + 2,900 = 61,130.
    EXPECT_EQ(second.clearedLineIDs.size(), 1u);
    EXPECT_EQ(second.statementBalance, test::dec("61130"));
    // The later of the two finished reconciliations has to come back, since the next one carries
    // on from it.
    EXPECT_EQ(lastFinishedReconciliation(b.w, b.a.mercury.id, CurrencyCode::usd())->id, second.id);
}

TEST(StudioStepsTest, StepsInAClosedPeriodLeaveTheBooksAsTheyWere) {
    OpenedStudio studio;
    StudioBuilder& b = studio.builder;
    closeBooks(b.w, test::day("2025-06-30"), test::day("2025-07-10"));
    // Copied after closing, because closing itself changes the books. Comparing whole workspaces
    // would also reveal a step that was refused halfway and had already changed something.
    const Workspace before = b.w;
    b.stripe(test::day("2025-03-05"), Decimal(2'780));
    b.payroll(2025, 3, 25);
    b.topUp(test::day("2025-03-10"), Decimal(3'000));
    EXPECT_EQ(b.w, before);
    // One refusal for each step, the five-line payroll included, and none of them throws.
    EXPECT_EQ(studio.refused(), 3u);
}

} // namespace
} // namespace kelvo
