/*
 * Checks which ledger account a document is posted to. The account chosen for a role in the books
 * comes first, an issued document keeps the account it was posted to, and without a usable choice
 * the account is found by its name. Both tests change the chosen accounts and the chart step by
 * step and ask again, so a step relies on the ones before it.
 */
#include <gtest/gtest.h>

#include "core/chart/ControlChecks.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPosting.h"
#include "support/DocumentShop.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using namespace test;

// Stores the account and hands back a copy, so a test can still use its id after the account is
// erased from the books.
Account addAccount(Shop& shop, const char* code, const char* name, AccountType type, bool archived = false) {
    Account account = test::makeAccount(code, name, type);
    account.isArchived = archived;
    shop.books.accounts.append(account);
    return account;
}

TEST(DocumentControlAccountsTest, PostedDocumentsKeepTheirAccountAndDraftsFollowTheRole) {
    Shop shop;
    const BusinessDocument first = shop.draft({{"Work", "1", "100"}});
    saveDocument(shop.books, first);
    issue(shop.books, first.id);
    const Account other = addAccount(shop, "1250", "Receivable from partners", AccountType::asset);
    const Account later = addAccount(shop, "1210", "Receivable abroad", AccountType::asset);
    // The choice changes after the first invoice is issued: that invoice still answers with
    // Accounts Receivable, while the next draft gets the new account.
    shop.books.controlAccounts = ControlAccounts{other.id, std::nullopt, std::nullopt};

    EXPECT_EQ(requiredControlAccount(shop.books, shop.document(first.id)).name, "Accounts Receivable");
    const BusinessDocument second = shop.draft({{"Work", "1", "100"}});
    saveDocument(shop.books, second);
    EXPECT_EQ(requiredControlAccount(shop.books, shop.document(second.id)).id, other.id);
    issue(shop.books, second.id);
    shop.books.controlAccounts = ControlAccounts{later.id, std::nullopt, std::nullopt};

    std::vector<std::string> names;
    for (const Account& account : controlAccounts(shop.books, DocumentKind::invoice)) names.push_back(account.name);
    // The account chosen now leads, though nothing is posted to it yet. The two that hold issued
    // invoices follow.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Receivable abroad", "Accounts Receivable", "Receivable from partners"}));
}

TEST(DocumentControlAccountsTest, RolesFallBackToNames) {
    Shop shop;
    const Account chosen = addAccount(shop, "1300", "Old debtors", AccountType::asset, true);
    // One archived account is chosen for both roles. The receivable lookup passes over it and goes
    // by name.
    shop.books.controlAccounts = ControlAccounts{chosen.id, std::nullopt, chosen.id};
    EXPECT_EQ(requiredControlAccount(shop.books, AccountType::asset, "Receivable").name, "Accounts Receivable");
    EXPECT_EQ(requiredFxAccount(shop.books).id, chosen.id); // the chosen exchange account, archived or not

    // Without the exact name, an asset account that contains the word is found, whatever its case.
    shop.books.accounts.eraseIf([](const Account& account) { return account.name == "Accounts Receivable"; });
    (void)addAccount(shop, "1290", "Trade receivables", AccountType::asset);
    EXPECT_EQ(requiredControlAccount(shop.books, AccountType::asset, "Receivable").name, "Trade receivables");

    shop.books.controlAccounts.reset();
    shop.books.accounts.eraseIf([](const Account& account) { return account.name == "Foreign Exchange Gain/Loss"; });
    const Account fx = addAccount(shop, "7950", "Gains on fx", AccountType::income);
    EXPECT_EQ(requiredFxAccount(shop.books).id, fx.id);
    shop.books.accounts.eraseIf([&](const Account& account) { return account.id == fx.id; });
    // Nothing is left to fall back on, so the lookup throws and names the account to add.
    try {
        (void)requiredFxAccount(shop.books);
        ADD_FAILURE();
    } catch (const DocumentError& error) {
        EXPECT_EQ(error, DocumentError::missingAccount("Foreign Exchange Gain/Loss"));
    }
}

} // namespace
} // namespace kelvo
