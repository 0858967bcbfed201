/*
 * Pins what the sheets for renaming and merging account groups say and decide, without opening a
 * sheet. A group here is just the name its accounts carry, kept apart by account type, so the
 * fixture's accounts double as its groups. Typed names go through GroupSheets::rename, whose
 * answer tells a no-op, a rename and a merge apart. The other tests cover figures, merge targets
 * and texts in English, German and Arabic.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/chart/model/GroupSheets.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::group_sheets_test {
namespace {

using namespace test;

class GroupSheetsTest : public ::testing::Test {
protected:
    // Stands first because the accounts below are created through it and members initialize in
    // declaration order. Each test gets a fresh fixture, so accounts added in one don't reach the
    // next.
    WorkspaceBooks b;
    Account rent = b.account("6200", "Rent", AccountType::expense, false, "Rent");
    Account power = b.account("6210", "Power", AccountType::expense, false, "Rent", true);
    Account software = b.account("6100", "Software", AccountType::expense, false, "Bureau");
    Account printer = b.account("6110", "Printer", AccountType::expense, false, "Bureau");
    Account desk = b.account("6120", "Desk", AccountType::expense, false, "Bureau");
    // An asset in a group also called Rent: it has to stay out of everything asked about the
    // expense group.
    Account kit = b.account("1500", "Kit", AccountType::asset, false, "Rent");

    // What the rename sheet of the expense group `name` makes of each typed name.
    struct Case {
        const char* typed;
        std::string cleaned;
        std::optional<std::string> existing;
        bool canConfirm;
    };
    void expectRenames(const std::string& name, const std::vector<Case>& cases) const {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            const GroupSheets::Rename rename = GroupSheets::rename(b.books, AccountType::expense, name, c.typed);
            EXPECT_EQ(rename.cleaned, c.cleaned);
            EXPECT_EQ(rename.existing, c.existing);
            EXPECT_EQ(rename.canConfirm, c.canConfirm);
        }
    }
};

TEST_F(GroupSheetsTest, RenameVersusMerge) {
    // The cleaned text loses its outer blanks, and each inner run shrinks to one. Other groups
    // match regardless of case and accents, and `existing` then gives the stored spelling: BUREAU
    // and Buréau both find Bureau.
    const std::vector<Case> cases = {
        {"Rent", "Rent", std::nullopt, false},             // unchanged
        {"   ", "", std::nullopt, false},                  // blanks only
        {"rent", "rent", std::nullopt, true},              // its own name in other letters: a rename
        {"  Office   costs ", "Office costs", std::nullopt, true},
        {"BUREAU", "BUREAU", "Bureau", true},              // another group of the type: a merge
        {"Buréau", "Buréau", "Bureau", true},
    };
    expectRenames("Rent", cases);
}

TEST_F(GroupSheetsTest, BuiltInGroupsRenameFromTheNameTheInterfaceShows) {
    // Built-in groups are stored in English and shown translated: the sheet opens with the shown
    // name, leaving it as it is stores nothing, and another built-in group's shown name merges.
    b.account("5000", "Stock", AccountType::expense, false, "Cost of sales");
    b.account("6300", "Phone", AccountType::expense, false, "Operating expenses");
    // Stays in force to the end of the test, so the calls inside expectRenames run in German too.
    const test::ScopedLanguage inGerman(AppLanguage::de, test::ScopedLanguage::textsOnly);
    // Umsatzkosten, once trimmed, turns back into the stored Cost of sales, while umsatzkosten
    // differs in case and is kept as typed. For another group the comparison uses the shown name
    // but returns the stored one: betriebsaufwand finds Operating expenses.
    const std::vector<Case> cases = {
        {"Umsatzkosten", "Cost of sales", std::nullopt, false},         // the shown name, unchanged
        {"  Umsatzkosten ", "Cost of sales", std::nullopt, false},
        {"Cost of sales", "Cost of sales", std::nullopt, false},        // the stored name, unchanged
        {"umsatzkosten", "umsatzkosten", std::nullopt, true},           // the owner's own spelling
        {"Wareneinsatz", "Wareneinsatz", std::nullopt, true},
        {"betriebsaufwand", "betriebsaufwand", "Operating expenses", true}, // another group, as shown
        {"BUREAU", "BUREAU", "Bureau", true},
    };
    EXPECT_EQ(GroupSheets::shownName("Cost of sales"), "Umsatzkosten");
    EXPECT_EQ(GroupSheets::shownName("Bureau"), "Bureau");
    expectRenames("Cost of sales", cases);
    EXPECT_EQ(GroupSheets::previewLine("Cost of sales", 1, "Operating expenses", 1),
              QStringLiteral("Umsatzkosten (1) + Betriebsaufwand (1) → Betriebsaufwand (2)"));
}

TEST_F(GroupSheetsTest, TheMergePreviewReadsRightToLeftInArabic) {
    const QString line = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return GroupSheets::previewLine("Rent", 2, "Bureau", 13);
    }();
    // Each name sits between a first-strong isolate and its closing mark, so that Latin names
    // don't reorder the counts and the arrow around them; 2 + 13 gives 15.
    EXPECT_EQ(line, QString::fromUtf8("\u2068Rent\u2069 (2) + \u2068Bureau\u2069 (13) \u2190 "
                                      "\u2068Bureau\u2069 (15)"));
}

TEST_F(GroupSheetsTest, FiguresCountArchivedAccountsOfTheTypeOnly) {
    // The kit's 999 is the trap: matching by name alone would give 3 accounts and 1119.50 instead
    // of 2 and 120.50.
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
    // Three accounts carry Bureau, yet it is offered once, and the group itself is left out. The
    // one asset group is Rent, so assets have no target.
    EXPECT_EQ(GroupSheets::targets(b.books, AccountType::expense, "Rent"), std::vector<std::string>{"Bureau"});
    EXPECT_TRUE(GroupSheets::targets(b.books, AccountType::asset, "Rent").empty());
}

} // namespace
} // namespace kelvo::group_sheets_test
