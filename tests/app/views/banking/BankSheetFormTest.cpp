/*
 * Checks the form in which a money account is added or edited. opened() starts a Form from an
 * account or from nothing, picked(), withCurrency() and withoutCurrency() return a changed Form,
 * and prepared() turns it into the account to save. What the books allow is worked out apart, in
 * facts(), and the questions about archiving, deleting and removing currencies combine the form
 * with those facts. The facts describe the books at the time of the call, so they have to be taken
 * again after an entry is posted.
 */
#include <gtest/gtest.h>

#include "app/views/banking/model/BankSheetForm.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::bank_sheet_form_test {
namespace {

using namespace test;
using namespace BankSheetForm;

const LocalDate today(2026, 12, 31);

// A series goes on 10 above its highest numeric code. Bank and cash share one series and cards
// have their own, with 1010 and 2200 as the codes for empty books.
TEST(BankSheetFormTest, NextCodeFollowsEachKindsSeries) {
    WorkspaceBooks b;
    EXPECT_EQ(nextCode(MoneyAccountKind::bank, b.books), "1010");
    EXPECT_EQ(nextCode(MoneyAccountKind::card, b.books), "2200");
    b.account("1010", "A", AccountType::asset, true);
    // Archived, yet its code remains in use.
    b.account("1020", "B", AccountType::asset, true, std::nullopt, true);
    b.account("1030", "C", AccountType::asset, true);
    // Codes that aren't plain numbers must be skipped without disturbing the count: the highest
    // number is still 1030, so the next is 1040.
    b.account("X9", "Letters", AccountType::asset, true);
    b.account("+", "Sign", AccountType::asset, true);
    EXPECT_EQ(nextCode(MoneyAccountKind::cash, b.books), "1040");
    // An expense account doesn't belong to the series, so it doesn't move it on to 1050. But its
    // code is taken, and the proposal steps up by one to the next free code, 1041.
    b.account("1040", "Taken by an expense", AccountType::expense);
    EXPECT_EQ(nextCode(MoneyAccountKind::bank, b.books), "1041");
    b.account("2210", "Card", AccountType::liability, true);
    EXPECT_EQ(nextCode(MoneyAccountKind::card, b.books), "2220");
    EXPECT_EQ(nextCode(MoneyAccountKind::bank, b.books), "1041");
    // Ten more would be 9223372036854775810, above the largest signed 64-bit number,
    // 9223372036854775807. The result is then no proposal instead of a wrapped number.
    b.account("9223372036854775800", "Huge", AccountType::asset, true);
    EXPECT_EQ(nextCode(MoneyAccountKind::bank, b.books), std::nullopt);
}

TEST(BankSheetFormTest, AProposedCodeFollowsTheKindAndATypedOneStays) {
    WorkspaceBooks b;
    Form form = opened(std::nullopt, b.books);
    EXPECT_EQ(form.account.code, "1010");
    EXPECT_TRUE(form.account.isBank);
    EXPECT_EQ(form.account.group, "Cash and bank");
    EXPECT_EQ(form.account.currencies, (std::vector<CurrencyCode>{CurrencyCode::usd()}));
    form = picked(form, MoneyAccountKind::card, b.books);
    EXPECT_EQ(form.account.code, "2200");
    EXPECT_EQ(form.account.type, AccountType::liability);
    EXPECT_EQ(form.account.group, "Credit cards");
    form = picked(form, MoneyAccountKind::cash, b.books);
    EXPECT_EQ(form.account.code, "1010");
    // This code is not the one proposed, so it counts as typed and a change of kind leaves it
    // alone. The earlier changes replaced the code each time because it was still the proposal.
    form.account.code = "1500";
    form = picked(form, MoneyAccountKind::card, b.books);
    EXPECT_EQ(form.account.code, "1500");
}

TEST(BankSheetFormTest, SavingTrimsAndSpellsTheGroupAsOneThatExists) {
    WorkspaceBooks b;
    // Not a bank account, but its group name still counts as an existing spelling.
    b.account("1000", "Till", AccountType::asset, false, std::string("Cash and Bank"));
    Form form = opened(std::nullopt, b.books);
    form.account.name = "  \n Mercury  ";
    EXPECT_TRUE(canSave(form));
    // The match ignores letter case, outer spaces and runs of spaces, and the saved account takes
    // the spelling already in the books. Otherwise one group would appear under two names.
    form.account.group = "  cash   AND bank ";
    Account saved = prepared(form, b.books);
    EXPECT_EQ(saved.name, "Mercury");
    EXPECT_EQ(saved.group, "Cash and Bank");
    form.account.name = "   ";
    EXPECT_FALSE(canSave(form));
    form.account.name = "Name";
    // A good name isn't enough: an account without a currency can't be saved from the form.
    form.account.currencies.clear();
    EXPECT_FALSE(canSave(form));
}

TEST(BankSheetFormTest, EntriesLockTheKindKeepHeldCurrenciesAndBarTheDelete) {
    WorkspaceBooks b;
    Account bank = b.account("1010", "Checking", AccountType::asset, true);
    bank.currencies = {CurrencyCode::usd(), CurrencyCode::eur(), CurrencyCode::sgd()};
    b.books.accounts.replace(0, bank);
    // A second bank account, so that the first doesn't hold the role of only bank. Without it,
    // canArchive() below would be false for that reason.
    b.account("1020", "Other", AccountType::asset, true);
    const Account equity = b.account("3000", "Capital", AccountType::equity);
    // A draft already counts as use: it locks the kind and bars deleting. It adds nothing to the
    // balance, so the notice still reads $0.00.
    b.post("2026-01-01", {{bank, "5", "0", CurrencyCode::eur(), "1"}, {equity, "0", "5"}}, EntryStatus::draft);
    Form form = opened(bank, b.books);
    Facts f = facts(form, BankingBooks(b.books, today));
    EXPECT_EQ(f.entries, 1);
    EXPECT_TRUE(f.kindLocked);
    EXPECT_EQ(kindHint(form, f), QStringLiteral("1 entry uses it, so the kind stays Bank."));
    EXPECT_FALSE(canDelete(form, f));
    EXPECT_TRUE(canArchive(form, f));
    ASSERT_TRUE(entriesNotice(form, f));
    EXPECT_TRUE(entriesNotice(form, f)->startsWith(QStringLiteral("1 entry uses this account (balance $0.00)")));
    // A draft holds nothing: no currency is held yet.
    EXPECT_TRUE(f.held.empty());
    // Once posted, the amount is held. The note shows €7.00 and not €12.00, because the draft's 5
    // stays out.
    b.post("2026-01-02", {{bank, "7", "0", CurrencyCode::eur(), "1"}, {equity, "0", "7"}});
    f = facts(form, BankingBooks(b.books, today));
    ASSERT_EQ(f.held.size(), 1u);
    EXPECT_FALSE(canRemove(form, f, CurrencyCode::eur()));
    EXPECT_TRUE(canRemove(form, f, CurrencyCode::sgd()));
    EXPECT_EQ(currencyNote(form, f), QString::fromUtf8("Removing a currency it still holds isn’t possible (EUR holds €7.00)."));
    form = withoutCurrency(form, CurrencyCode::sgd());
    form = withoutCurrency(form, CurrencyCode::usd());
    // EUR is now the last currency left as well as one still held.
    EXPECT_FALSE(canRemove(form, f, CurrencyCode::eur()));
    // Adding a currency that is already there changes nothing, so the list stays free of
    // duplicates.
    form = withCurrency(form, CurrencyCode::eur());
    EXPECT_EQ(form.account.currencies.size(), 1u);
}

// Here the role does the locking, not the use: the account has no entries, which is also why there
// is no notice about them.
TEST(BankSheetFormTest, TheOnlyBankAccountCanNeitherChangeKindNorBeArchivedOrDeleted) {
    WorkspaceBooks b;
    const Account bank = b.account("1010", "Checking", AccountType::asset, true);
    const Form form = opened(bank, b.books);
    const Facts f = facts(form, BankingBooks(b.books, today));
    EXPECT_EQ(f.role, AccountRole::onlyBank);
    EXPECT_TRUE(f.kindLocked);
    EXPECT_FALSE(canArchive(form, f));
    EXPECT_FALSE(canDelete(form, f));
    EXPECT_FALSE(entriesNotice(form, f));
    const Form adding = opened(std::nullopt, b.books);
    EXPECT_EQ(currencyNote(adding, facts(adding, BankingBooks(b.books, today))),
              QStringLiteral("A multi-currency wallet (Wise, Revolut) can hold several."));
}

} // namespace
} // namespace kelvo::bank_sheet_form_test
