/*
 * Checks the prepared chart books that other code can show: a base set, a richer one built on it,
 * an empty starter set and a stress set with long names. Accounts are looked up by code, then
 * compared with the id maps, archive flags and sort order the fixtures promise. A change to the
 * demo accounts can therefore break these counts.
 */
#include <gtest/gtest.h>

#include "app/snapshot/chart/ChartStates.h"
#include "app/views/chart/model/ChartRows.h"
#include "core/chart/ControlChecks.h"

namespace kelvo::chart_fixture_test {
namespace {

// Returns a pointer into the given workspace, valid while that workspace lives and its account
// list is unchanged, or null when no account has the code.
const Account* withCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

TEST(ChartFixtureTest, RichBooksAddFourAccountsArchiveTwoAndOpenAReceivableGap) {
    const Snapshot::ChartFixture fixture = Snapshot::chartBooks();
    // Archiving removes nothing, so the count grows by exactly the four added accounts although
    // two accounts are archived.
    EXPECT_EQ(fixture.rich.accounts.size(), fixture.base.accounts.size() + 4);
    // One id per code of the demo books, and the four added ones.
    EXPECT_EQ(fixture.ids.size(), fixture.base.accounts.size() + 4);
    for (const char* code : {"1050", "6150", "6900", "2500"}) {
        const Account* added = withCode(fixture.rich, code);
        ASSERT_TRUE(added) << code;
        EXPECT_EQ(fixture.ids.at(code), added->id);
    }
    EXPECT_TRUE(withCode(fixture.rich, "6150")->isArchived);
    // 4200 comes from the base books and is archived in the rich copy alone; the next check proves
    // the base was left as it was.
    EXPECT_TRUE(withCode(fixture.rich, "4200")->isArchived);
    EXPECT_FALSE(withCode(fixture.base, "4200")->isArchived);
    // The accounts stay in code order after the saves.
    for (std::size_t i = 1; i < fixture.rich.accounts.size(); ++i)
        EXPECT_LE(fixture.rich.accounts[i - 1].code, fixture.rich.accounts[i].code);
    const std::optional<ControlCheck> check =
        controlCheck(fixture.rich, *withCode(fixture.rich, "1200"), LocalDate(2026, 12, 31));
    // Stops the test here when there is no check, since the next line dereferences it.
    ASSERT_TRUE(check);
    EXPECT_EQ(check->difference(), Decimal(1250));
    EXPECT_TRUE(fixture.starter.entries.empty());
    EXPECT_FALSE(fixture.starter.accounts.empty());
    EXPECT_EQ(fixture.starter.reporting, CurrencyCode::idr());
}

TEST(ChartFixtureTest, StressBooksAddTwoLongNamedAccountsAndArchiveOne) {
    const Snapshot::ChartStressBooks stress = Snapshot::chartStressBooks();
    const Account* longest = withCode(stress.books, "6770");
    ASSERT_TRUE(longest);
    EXPECT_EQ(ChartRows::characterCount(QString::fromStdString(longest->name)), 103);
    EXPECT_EQ(longest->group, std::optional<std::string>("Operations"));
    // The counterpart of 6770: an account with no group, so the stress books hold both grouped and
    // loose rows.
    const Account* loose = withCode(stress.books, "6990");
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->group);
    ASSERT_TRUE(withCode(stress.books, "6760"));
    EXPECT_TRUE(withCode(stress.books, "6760")->isArchived);
    EXPECT_EQ(stress.ids.size(), stress.books.accounts.size());
    for (std::size_t i = 1; i < stress.books.accounts.size(); ++i)
        EXPECT_LE(stress.books.accounts[i - 1].code, stress.books.accounts[i].code);
}

} // namespace
} // namespace kelvo::chart_fixture_test
