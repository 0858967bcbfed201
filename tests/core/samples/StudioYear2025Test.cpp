// The demo books' year 2025: its months of entries, its tax settlements and its documents.

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "core/documents/DocumentFigures.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "core/samples/StudioBuilder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

/// The demo builder after its opening and the year 2025, with what was there after the opening
/// alone and what the books refused.
struct Studio2025 {
    SampleLog log{"Sample: "};
    StudioBuilder builder{log};
    Workspace opened;

    Studio2025() {
        builder.opening();
        opened = builder.w;
        builder.year2025();
    }
};

/// Built once for the tests of this file, which only read it.
const Studio2025& studio2025() {
    static const Studio2025 built;
    return built;
}

/// The entries the year added, in the order they were made.
std::vector<JournalEntry> entries2025(const Studio2025& studio) {
    std::unordered_set<Uuid> before;
    for (const auto& entry : studio.opened.entries) before.insert(entry.id);
    std::vector<JournalEntry> added;
    for (const auto& entry : studio.builder.w.entries) {
        if (!before.contains(entry.id)) added.push_back(entry);
    }
    // Entry numbers follow the order entries were made in.
    std::sort(added.begin(), added.end(),
              [](const JournalEntry& x, const JournalEntry& y) { return x.number < y.number; });
    return added;
}

std::vector<Decimal> debits2025On(const std::vector<JournalEntry>& entries, std::string_view memo, const Account& account) {
    std::vector<Decimal> amounts;
    for (const auto& entry : entries) {
        if (entry.memo != memo) continue;
        for (const auto& line : entry.lines) {
            if (line.accountID == account.id) amounts.push_back(line.debit);
        }
    }
    return amounts;
}

TEST(StudioYear2025Test, ReportsNothingAndLeavesValidBalancedBooks) {
    const Studio2025& studio = studio2025();
    for (const auto& refusal : studio.log.refusals()) {
        ADD_FAILURE() << refusal.stage << ": " << refusal.action << " failed: " << refusal.sentence;
    }
    const Workspace& w = studio.builder.w;
    std::unordered_set<Uuid> accounts;
    for (const auto& account : w.accounts) accounts.insert(account.id);
    for (const auto& entry : w.entries) {
        EXPECT_EQ(entry.status, EntryStatus::posted) << entry.number;
        EXPECT_NO_THROW(entry.validate(accounts, w.reporting.minorUnits())) << entry.number << " " << entry.memo;
    }
    const Ledger ledger = ledgerOf(w);
    Decimal debits, credits;
    for (const auto& row : trialBalance(ledger, test::day("2025-12-31"))) {
        debits += row.debit;
        credits += row.credit;
    }
    EXPECT_EQ(debits - credits, earlierYearsEarnings(ledger, test::day("2025-12-31")));
    EXPECT_TRUE(Workspace::decode(w.encoded()) == w);
}

TEST(StudioYear2025Test, EntriesAreMadeInDateOrderOnWorkingDays) {
    const auto added = entries2025(studio2025());
    ASSERT_FALSE(added.empty());
    EXPECT_GT(added.front().date, test::day("2024-12-31"));
    for (std::size_t i = 0; i < added.size(); ++i) {
        const int weekday = added[i].date.weekday();
        EXPECT_TRUE(weekday != 1 && weekday != 7) << added[i].number << " " << added[i].date.toString();
        if (i > 0) {
            EXPECT_LE(added[i - 1].date, added[i].date) << added[i].number;
        }
        EXPECT_EQ(added[i].date.year(), 2025) << added[i].number;
    }
}

TEST(StudioYear2025Test, PayoutsCardAndTaxAccountsCarryTheYearsFigures) {
    const Studio2025& studio = studio2025();
    const StudioBuilder& b = studio.builder;
    const auto added = entries2025(studio);
    const Ledger ledger = ledgerOf(b.w);

    EXPECT_EQ(ledger.balance(b.a.templates, test::day("2025-12-31")), test::dec("54640"));
    EXPECT_EQ(debits2025On(added, "Stripe payout", b.a.mercury).size(), 12u);
    EXPECT_EQ(debits2025On(added, "Amex payment", b.a.amex), (std::vector<Decimal>{test::dec("2780"), test::dec("9130")}));
    EXPECT_EQ(ledger.balance(b.a.amex, test::day("2025-12-31")), Decimal());
    EXPECT_EQ(debits2025On(added, "MacBook Pro 14\" × 2", b.a.equipment), (std::vector<Decimal>{test::dec("6400")}));
    EXPECT_EQ(debits2025On(added, "Depreciation · 2025", b.a.depreciation), (std::vector<Decimal>{test::dec("5600")}));
    EXPECT_EQ(std::count_if(added.begin(), added.end(),
                            [](const JournalEntry& entry) { return entry.memo.starts_with("Payroll · "); }),
              12);
    EXPECT_EQ(std::count_if(added.begin(), added.end(),
                            [](const JournalEntry& entry) { return entry.memo == "Top up Wise · rupiah for payroll"; }),
              2);

    // Both 2024 returns are settled in January; every withholding of 2025 but the last
    // quarter's is paid within the year.
    for (const auto day : {test::day("2025-01-28"), test::day("2025-12-30")}) {
        EXPECT_EQ(ledger.balance(b.a.salesTax, day), Decimal()) << day.toString();
    }
    EXPECT_EQ(ledger.balance(b.a.withholding, test::day("2025-01-28")), test::dec("450"));
    EXPECT_EQ(ledger.balance(b.a.withholding, test::day("2025-12-31")), test::dec("1350"));

    const struct {
        const char *start, *end, *due, *paidOn, *amount;
        const Account* account;
    } filings[] = {
        {"2024-10-01", "2024-12-31", "2025-01-15", "2025-01-14", "1350", &b.a.withholding},
        {"2024-01-01", "2024-12-31", "2025-01-31", "2025-01-28", "1180", &b.a.salesTax},
        {"2025-01-01", "2025-03-31", "2025-04-15", "2025-04-15", "1350", &b.a.withholding},
        {"2025-04-01", "2025-06-30", "2025-07-15", "2025-07-15", "1350", &b.a.withholding},
        {"2025-07-01", "2025-09-30", "2025-10-15", "2025-10-15", "1350", &b.a.withholding},
    };
    ASSERT_EQ(b.w.taxFilings.size(), std::size(filings));
    for (std::size_t i = 0; i < std::size(filings); ++i) {
        const TaxFiling& filing = b.w.taxFilings[i];
        const auto& expected = filings[i];
        SCOPED_TRACE(expected.start);
        EXPECT_EQ(filing.accountID, expected.account->id);
        EXPECT_EQ(filing.period.start, test::day(expected.start));
        EXPECT_EQ(filing.period.end, test::day(expected.end));
        EXPECT_EQ(filing.period.due, test::day(expected.due));
        EXPECT_EQ(filing.paidOn, test::day(expected.paidOn));
        EXPECT_EQ(filing.amount, test::dec(expected.amount));
        ASSERT_TRUE(filing.entryID.has_value());
        EXPECT_TRUE(std::any_of(added.begin(), added.end(),
                                [&](const JournalEntry& entry) { return entry.id == *filing.entryID; }));
        EXPECT_FALSE(filing.filedOn.has_value());
    }
}

TEST(StudioYear2025Test, RetainerInvoicesArePaidBeforeTheyAreDue) {
    const StudioBuilder& b = studio2025().builder;
    const auto codes = taxCodesOf(b.w);
    const struct {
        const char *date, *due, *paid;
    } retainers[] = {
        {"2025-02-03", "2025-04-04", "2025-03-14"},
        {"2025-05-05", "2025-07-04", "2025-06-11"},
        {"2025-08-04", "2025-10-03", "2025-09-12"},
        {"2025-11-03", "2026-01-02", "2025-12-09"},
    };
    std::vector<const BusinessDocument*> made;
    for (const auto& document : b.w.documents) {
        if (document.repeatID == b.acmeItemID) made.push_back(&document);
    }
    ASSERT_EQ(made.size(), std::size(retainers));
    for (std::size_t i = 0; i < made.size(); ++i) {
        const BusinessDocument& invoice = *made[i];
        SCOPED_TRACE(retainers[i].date);
        EXPECT_EQ(invoice.issueDate, test::day(retainers[i].date));
        EXPECT_EQ(invoice.dueDate, test::day(retainers[i].due));
        EXPECT_EQ(invoice.status, DocumentStatus::issued);
        EXPECT_EQ(invoice.contactID, b.acme.id);
        EXPECT_EQ(invoice.reference, "PO 3318-2025");
        EXPECT_EQ(invoice.total(codes), test::dec("21000"));
        ASSERT_EQ(invoice.payments.size(), 1u);
        EXPECT_EQ(invoice.payments[0].date, test::day(retainers[i].paid));
        EXPECT_EQ(invoice.payments[0].bankAccountID, b.a.mercury.id);
        EXPECT_TRUE(isPaid(invoice, codes));
    }
}

} // namespace
} // namespace kelvo
