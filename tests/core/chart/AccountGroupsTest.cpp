/*
 * Checks how group names stored on accounts are suggested, cleaned, listed, looked up, renamed and
 * removed. The fixture gives each test its own services books; a test adds the accounts it needs
 * and reads the result back through accountGroups or by account code. Two kinds of matching must
 * stay apart: existingGroup ignores case, accents and spacing, while the old name passed to
 * renameGroup or removeGroup must equal the stored one exactly.
 */
#include <gtest/gtest.h>

#include "core/chart/AccountGroups.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;
using Names = std::vector<std::string>;

struct AccountGroupsTest : ::testing::Test {
    Workspace books = servicesBooks();

    // An empty string is stored as a group with an empty name, whereas nullopt leaves the account
    // with no group.
    void addAccount(const char* code, const char* name, AccountType type, std::optional<const char*> group,
                    bool archived = false) {
        Account account = makeAccount(code, name, type);
        if (group) account.group = *group;
        account.isArchived = archived;
        books.accounts.append(account);
    }

    // Gives one name per account with this code, in book order. Comparing with a one-name list
    // therefore also proves that exactly one account has the code.
    Names groupsOf(std::string_view code) {
        Names result;
        for (const Account& account : books.accounts) {
            if (account.code == code) result.push_back(account.group.value_or("(none)"));
        }
        return result;
    }
};

TEST_F(AccountGroupsTest, SuggestsGroupsForEveryTypeButEquity) {
    const auto asset = suggestedGroups(AccountType::asset);
    EXPECT_EQ(Names(asset.begin(), asset.end()), (Names{"Current assets", "Fixed assets", "Other assets"}));
    const auto expense = suggestedGroups(AccountType::expense);
    EXPECT_EQ(Names(expense.begin(), expense.end()), (Names{"Cost of sales", "Operating expenses", "Other expenses"}));
    EXPECT_EQ(suggestedGroups(AccountType::liability).size(), 2u);
    EXPECT_EQ(suggestedGroups(AccountType::income).size(), 2u);
    EXPECT_TRUE(suggestedGroups(AccountType::equity).empty());
}

TEST_F(AccountGroupsTest, CleansWhiteSpace) {
    struct Row {
        const char* typed;
        const char* clean;
    };
    // White space here includes Unicode spaces and separators, not just ASCII. The last row holds
    // a byte that is not valid UTF-8, which must pass through unchanged.
    const Row rows[] = {
        {"  Current   assets  ", "Current assets"},
        {"Current\tassets\n", "Current assets"},
        {"\u00A0Fixed\u2003\u2028assets\u3000", "Fixed assets"},
        {" \t\n\u00A0", ""},
        {"", ""},
        {"KEEP Case-and-ÄCCENTS", "KEEP Case-and-ÄCCENTS"},
        {"bad \xFF byte", "bad \xFF byte"},
    };
    for (const Row& row : rows) EXPECT_EQ(cleanGroupName(row.typed), row.clean) << row.typed;
}

TEST_F(AccountGroupsTest, ListsTheGroupsInUseByTheirSmallestCode) {
    EXPECT_EQ(accountGroups(books, AccountType::asset), (Names{"Current assets", "Fixed assets"}));
    EXPECT_EQ(accountGroups(books, AccountType::liability), (Names{"Current liabilities"}));
    for (AccountType type : {AccountType::equity, AccountType::income, AccountType::expense}) {
        EXPECT_TRUE(accountGroups(books, type).empty());
    }

    addAccount("900", "Three digits", AccountType::asset, "Odd");    // "900" sorts after "1510"
    addAccount("1500", "Same code", AccountType::asset, "Aardvark"); // ties with "Fixed assets"
    addAccount("1999", "Archived", AccountType::asset, "Old", true); // archived accounts count
    addAccount("1998", "Blank group", AccountType::asset, "");       // the empty name is a group
    addAccount("1997", "Other case", AccountType::asset, "current assets");
    // "Aardvark" was added after "Fixed assets" yet comes first, so names decide between groups
    // that tie on 1500. "Current assets" and "current assets" stay two groups, because listing
    // compares names exactly.
    EXPECT_EQ(accountGroups(books, AccountType::asset),
              (Names{"Current assets", "Aardvark", "Fixed assets", "current assets", "", "Old", "Odd"}));
}

TEST_F(AccountGroupsTest, FindsAStoredGroupIgnoringCaseAccentsAndSpacing) {
    EXPECT_EQ(existingGroup(books, "  CURRENT \t ASSETS ", AccountType::asset), "Current assets");
    // The name is in use, but only among liabilities, so the type limits the search.
    EXPECT_EQ(existingGroup(books, "Current liabilities", AccountType::asset), std::nullopt);
    addAccount("1600", "Café", AccountType::asset, "Équipement lourd");
    EXPECT_EQ(existingGroup(books, "equipement LOURD", AccountType::asset), "Équipement lourd");
    // E followed by a combining accent is the same letter as the stored one in other bytes, so
    // comparing bytes would miss it.
    EXPECT_EQ(existingGroup(books, "E\u0301quipement lourd", AccountType::asset), "Équipement lourd");
    EXPECT_EQ(existingGroup(books, "Equipment", AccountType::asset), std::nullopt);
}

TEST_F(AccountGroupsTest, RenamesMergesAndRemovesWithinOneType) {
    addAccount("4500", "Other type", AccountType::income, "Current assets");
    const Workspace before = books;
    renameGroup(books, "Current assets", " \t ", AccountType::asset); // cleans to nothing
    renameGroup(books, "current assets", "Cash", AccountType::asset); // no exact match
    removeGroup(books, "Current  assets", AccountType::asset);
    EXPECT_EQ(books, before);

    // The new name matches the group being renamed, so the typed spelling must win over the stored
    // one.
    renameGroup(books, "Current assets", "  CURRENT   assets ", AccountType::asset); // own name, new case
    EXPECT_EQ(groupsOf("1010"), Names{"CURRENT assets"});
    EXPECT_EQ(groupsOf("4500"), Names{"Current assets"});

    // Here the new name matches another group, so the stored spelling "CURRENT assets" wins over
    // the typed one.
    renameGroup(books, "Fixed assets", "current ASSETS", AccountType::asset); // merges into the stored group
    EXPECT_EQ(groupsOf("1500"), Names{"CURRENT assets"});
    EXPECT_EQ(accountGroups(books, AccountType::asset), Names{"CURRENT assets"});

    renameGroup(books, "CURRENT assets", "Liquid", AccountType::asset);
    EXPECT_EQ(groupsOf("1200"), Names{"Liquid"});
    removeGroup(books, "Liquid", AccountType::asset);
    EXPECT_TRUE(accountGroups(books, AccountType::asset).empty());
    EXPECT_EQ(groupsOf("4500"), Names{"Current assets"});
}

} // namespace
} // namespace kelvo
