/*
 * Checks which accounts may take on a given role, how role names turn into enum values and back,
 * and the wording shown for a role. The account rule is tested from a table: each row pairs a role
 * with an account built in memory and the answer expected from one predicate. No books are loaded
 * and nothing is shared between rows, so a rule change means editing rows, not setup.
 */
#include <gtest/gtest.h>

#include "core/books/AccountRole.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using test::makeAccount;

// Code and name stay fixed, so two accounts made here can differ only in type, bank flag and
// archived flag.
Account plainAccount(AccountType type, bool isBank = false, bool isArchived = false) {
    return makeAccount("9999", "Test", type, isBank, isArchived);
}

TEST(AccountRoleTest, RawTextsAndSentences) {
    // A name that fails to parse back gives an empty optional, which never equals a role, so a
    // one-way mapping fails here.
    for (AccountRole role : accountRoles) EXPECT_EQ(enumFromName<AccountRole>(enumName(role)), role);
    EXPECT_EQ(enumFromName<AccountRole>("onlyBank"), AccountRole::onlyBank);
    // Matching is case-sensitive: a capital first letter gives no role.
    EXPECT_EQ(enumFromName<AccountRole>("OnlyBank"), std::nullopt);
    EXPECT_EQ(rolePurpose(AccountRole::payable), "the payables account bills post to");
    EXPECT_EQ(roleHowToChange(AccountRole::onlyBank), "Add another bank account first.");
    EXPECT_EQ(roleHowToChange(AccountRole::exchange), "Choose another account for this job in its account form first.");
}

TEST(AccountRoleTest, AllowsOnlyTheRightKindOfAccount) {
    struct Row {
        const char* name;
        AccountRole role;
        Account account;
        bool allowed;
    };
    // The bank flag counts differently by role: it rules out a receivable or payable account, is
    // harmless for exchange, and does not rescue a liability for onlyBank.
    const Row rows[] = {
        {"asset receivable", AccountRole::receivable, plainAccount(AccountType::asset), true},
        {"bank asset receivable", AccountRole::receivable, plainAccount(AccountType::asset, true), false},
        {"liability receivable", AccountRole::receivable, plainAccount(AccountType::liability), false},
        {"liability payable", AccountRole::payable, plainAccount(AccountType::liability), true},
        {"bank liability payable", AccountRole::payable, plainAccount(AccountType::liability, true), false},
        {"income exchange", AccountRole::exchange, plainAccount(AccountType::income), true},
        {"bank expense exchange", AccountRole::exchange, plainAccount(AccountType::expense, true), true},
        {"equity exchange", AccountRole::exchange, plainAccount(AccountType::equity), false},
        {"bank asset only bank", AccountRole::onlyBank, plainAccount(AccountType::asset, true), true},
        {"bank liability only bank", AccountRole::onlyBank, plainAccount(AccountType::liability, true), false},
        {"archived asset receivable", AccountRole::receivable, plainAccount(AccountType::asset, false, true), false},
        {"archived income exchange", AccountRole::exchange, plainAccount(AccountType::income, false, true), false},
    };
    for (const Row& row : rows) EXPECT_EQ(allows(row.role, row.account), row.allowed) << row.name;
}

} // namespace
} // namespace kelvo
