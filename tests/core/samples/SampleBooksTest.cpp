// Checks every sample book must pass: nothing refused while building, every posted entry
// valid, trial balances that balance, and a round trip through the books file unchanged.

#include <gtest/gtest.h>

#include <unordered_set>

#include "core/books/WorkspaceFile.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "support/SampleBooks.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// Runs a table of named book builders through the same checks, so that each book is validated,
// balanced on several dates and written out and read back. Each test calls the builder through its
// function pointer and works on its own copy, with the name in the failure trace. Refusals met
// while building are checked apart from the table, from lists the support code keeps.
struct Sample {
    const char* name;
    Workspace (*books)();
};

// A book added here is picked up by both loops below, but its refusals need their own entry in the
// first test. The name also becomes a file name, so it must be unique and valid as one.
const Sample samples[] = {
    {"demo", &test::demoSample},
    {"stress", &test::stressSample},
    {"second company", &test::secondCompanySample},
    {"second company with history", &test::secondCompanyWithHistorySample},
    {"second company with investments", &test::secondCompanyWithInvestmentsSample},
    {"second company demo", &test::secondCompanyDemoSample},
};

TEST(SampleBooksTest, BuildersReportNothing) {
    for (const auto* refusals : {&test::sampleRefusals(), &test::stressSampleRefusals(), &test::demoSampleRefusals()}) {
        for (const auto& refusal : *refusals) {
            ADD_FAILURE() << refusal.stage << ": " << refusal.action << " failed: " << refusal.sentence;
        }
    }
}

TEST(SampleBooksTest, EveryPostedEntryIsValidAndTrialBalancesBalance) {
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.name);
        const Workspace w = sample.books();
        std::unordered_set<Uuid> accounts;
        for (const auto& account : w.accounts) accounts.insert(account.id);
        for (const auto& entry : w.entries) {
            // Entries that are not posted may be incomplete, so only posted ones are validated.
            if (entry.status == EntryStatus::posted) {
                EXPECT_NO_THROW(entry.validate(accounts, w.reporting.minorUnits()))
                    << entry.number << " " << entry.memo;
            }
        }
        const Ledger ledger = ledgerOf(w);
        for (const auto day : {test::day("2025-12-31"), test::day("2026-10-31"), test::day("2026-12-31")}) {
            Decimal debits, credits;
            for (const auto& row : trialBalance(ledger, day)) {
                debits += row.debit;
                credits += row.credit;
            }
            // The two sides differ by what earlier years earned: with 500 earned before the
            // current year, debits exceed credits by 500. Without earlier earnings this is plain
            // equality.
            EXPECT_EQ(debits - credits, earlierYearsEarnings(ledger, day)) << day.toString();
        }
    }
}

TEST(SampleBooksTest, RoundTripThroughTheBooksFile) {
    test::TempFolder folder;
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.name);
        const Workspace w = sample.books();
        // The encoding is checked in memory first, which tells a codec failure from one in saving
        // or loading.
        EXPECT_TRUE(Workspace::decode(w.encoded()) == w);
        WorkspaceFile file(folder.path() / (std::string(sample.name) + ".kelvo"));
        file.save(w);
        // A second `WorkspaceFile` on the same path does the loading, so nothing held by the
        // saving object can stand in for the file's contents.
        EXPECT_TRUE(WorkspaceFile(file.path()).load() == w);
    }
}

} // namespace
} // namespace kelvo
