/*
 * Checks which accounts tax may be paid from and which one stands for tax paid personally. The
 * tests add accounts one kind at a time and compare the codes that come back, so both selection
 * and order are pinned. The first covers the filters by type, flag, currency and name, the second
 * the fallback when no equity name contains "owner".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tax/TaxPaymentSources.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using test::WorkspaceBooks;

// Keeps the order of the accounts, so comparisons check order as well as membership.
std::vector<std::string> codesOf(const std::vector<Account>& accounts) {
    std::vector<std::string> codes;
    for (const Account& a : accounts) codes.push_back(a.code);
    return codes;
}

/// Adds a bank account holding `currencies` to `b`.
void bankIn(WorkspaceBooks& b, const char* code, std::vector<CurrencyCode> currencies) {
    Account account = b.account(code, "Bank", AccountType::asset, true);
    account.currencies = std::move(currencies);
    // The account was just added and sits last, so the edited copy takes its place there.
    b.books.accounts.replace(b.books.accounts.size() - 1, account);
}

TEST(TaxPaymentSourcesTest, MoneyAccountsInTheReportingCurrencyAndOwnerEquity) {
    WorkspaceBooks b(CurrencyCode::eur());
    b.account("1000", "Bank", AccountType::asset, true);
    // Holds no euros, the reporting currency, so it is left out; 1020 holds both and stays.
    bankIn(b, "1010", {CurrencyCode::usd()});
    bankIn(b, "1020", {CurrencyCode::usd(), CurrencyCode::eur()});
    // Differs from 1000 in its final flag, and that keeps it out.
    b.account("1030", "Old bank", AccountType::asset, true, std::nullopt, true);
    b.account("1200", "Receivables", AccountType::asset);
    b.account("2100", "Card", AccountType::liability, true);
    // A liability without the bank flag is no source, unlike the card above.
    b.account("2200", "Sales tax", AccountType::liability);
    b.account("3000", "Share Capital", AccountType::equity);
    b.account("3100", "OWNER\u2019S CAPITAL", AccountType::equity);
    // Equity with these earnings or opening balance names is skipped, whatever the case of the
    // letters.
    b.account("3200", "Retained Earnings", AccountType::equity);
    b.account("3300", "Opening balance equity", AccountType::equity);
    b.account("3400", "Current Year EARNINGS", AccountType::equity);
    b.account("3500", "Owner Drawings", AccountType::equity, false, std::nullopt, true);
    // The bank flag admits assets and liabilities; on equity or income it does not.
    b.account("3600", "Bank-flagged equity", AccountType::equity, true);
    b.account("4000", "Sales", AccountType::income, true);
    EXPECT_EQ(codesOf(taxPaymentSources(b.books)), (std::vector<std::string>{"1000", "1020", "2100", "3000", "3100"}));
    EXPECT_EQ(taxPaidPersonallyAccount(b.books)->code, "3100") << "owner matched in any case";
    // Offered to pay from: bank and cash, then cards, then the one paid-personally account; a
    // refund comes back into bank and cash alone.
    EXPECT_EQ(codesOf(taxPaymentChoices(b.books, false)), (std::vector<std::string>{"1000", "1020", "2100", "3100"}));
    EXPECT_EQ(codesOf(taxPaymentChoices(b.books, true)), (std::vector<std::string>{"1000", "1020"}));
}

TEST(TaxPaymentSourcesTest, PaidPersonallyFallsBackToTheFirstEquitySource) {
    WorkspaceBooks b;
    b.account("1000", "Bank", AccountType::asset, true);
    // A bank account alone gives no result, so callers must handle the empty case.
    EXPECT_FALSE(taxPaidPersonallyAccount(b.books));
    b.account("3000", "Share Capital", AccountType::equity);
    b.account("3100", "Partner capital", AccountType::equity);
    EXPECT_EQ(taxPaidPersonallyAccount(b.books)->code, "3000");
    // "Owner" may stand anywhere in the name, and it beats equity accounts with lower codes.
    b.account("3200", "Capital de l\u2019Owner", AccountType::equity);
    EXPECT_EQ(taxPaidPersonallyAccount(b.books)->code, "3200");
}

} // namespace
} // namespace kelvo
