#include <gtest/gtest.h>

#include "app/views/chart/model/GroupSheets.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::group_sheets_test {
namespace {

using namespace test;

class GroupSheetsTest : public ::testing::Test {
protected:
    WorkspaceBooks b;
    Account rent = b.account("6200", "Rent", AccountType::expense, false, "Rent");
    Account power = b.account("6210", "Power", AccountType::expense, false, "Rent", true);
    Account software = b.account("6100", "Software", AccountType::expense, false, "Bureau");
    Account printer = b.account("6110", "Printer", AccountType::expense, false, "Bureau");
    Account desk = b.account("6120", "Desk", AccountType::expense, false, "Bureau");
    Account kit = b.account("1500", "Kit", AccountType::asset, false, "Rent");
};

TEST_F(GroupSheetsTest, RenameVersusMerge) {
    struct Case {
        const char* typed;
        std::string cleaned;
        std::optional<std::string> existing;
        bool canConfirm;
    };
    const std::vector<Case> cases = {
        {"Rent", "Rent", std::nullopt, false},             // unchanged
        {"   ", "", std::nullopt, false},                  // blanks only
        {"rent", "rent", std::nullopt, true},              // its own name in other letters: a rename
        {"  Office   costs ", "Office costs", std::nullopt, true},
        {"BUREAU", "BUREAU", "Bureau", true},              // another group of the type: a merge
        {"Buréau", "Buréau", "Bureau", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const GroupSheets::Rename rename = GroupSheets::rename(b.books, AccountType::expense, "Rent", c.typed);
        EXPECT_EQ(rename.cleaned, c.cleaned);
        EXPECT_EQ(rename.existing, c.existing);
        EXPECT_EQ(rename.canConfirm, c.canConfirm);
    }
}

TEST_F(GroupSheetsTest, FiguresCountArchivedAccountsOfTheTypeOnly) {
    ChartBalances balances{{rent.id, dec("100")}, {power.id, dec("20.50")}, {kit.id, dec("999")}};
    const GroupSheets::GroupFigures figures = GroupSheets::figures(b.books, balances, AccountType::expense, "Rent");
    EXPECT_EQ(figures.count, 2);
    EXPECT_EQ(figures.total, dec("120.50"));
    EXPECT_EQ(GroupSheets::subtitle("Rent", 1, AccountType::asset), QStringLiteral("Rent · 1 account in Assets"));
    EXPECT_EQ(GroupSheets::subtitle("Rent", 2, AccountType::expense), QStringLiteral("Rent · 2 accounts in Expenses"));
    EXPECT_EQ(GroupSheets::renameNote(1), QStringLiteral("Renames it on its account. Nothing in the books changes."));
    EXPECT_EQ(GroupSheets::previewLine("Rent", 2, "Bureau", 3), QStringLiteral("Rent (2) + Bureau (3) → Bureau (5)"));
}

TEST_F(GroupSheetsTest, TargetsAreTheTypesOtherGroups) {
    EXPECT_EQ(GroupSheets::targets(b.books, AccountType::expense, "Rent"), std::vector<std::string>{"Bureau"});
    EXPECT_TRUE(GroupSheets::targets(b.books, AccountType::asset, "Rent").empty());
}

} // namespace
} // namespace kelvo::group_sheets_test
