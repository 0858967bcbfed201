/*
 * Checks the rules behind the account form without any widget: the code it suggests, what a change
 * of type resets, how a save cleans and merges the fields, what is locked, and the notes about
 * deleting. A form comes from AccountForm::start(), is edited in place as the user would, and is
 * then judged against the books passed to each call. The form is not tied to those books, so a
 * test can change them in between and see the later state taken into account.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/chart/model/AccountForm.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::account_form_test {
namespace {

using namespace test;
using AccountForm::Money;

// The suggestion follows the highest readable code among accounts of the same type and group, but
// must be free among the accounts of all types.
TEST(AccountFormTest, NextCodeFollowsPeersAndSkipsUsedCodes) {
    struct Case {
        const char* label;
        std::vector<std::tuple<const char*, AccountType, std::optional<std::string>>> accounts;
        AccountType type;
        std::optional<std::string> group;
        std::optional<std::string> code;
    };
    using T = AccountType;
    // The results fit dividing by ten, dropping the fraction, adding one and multiplying back:
    // 1025 gives 102, then 103, then 1030. For -15 the division gives -1, so the result is 0 and
    // not -10. A taken code moves on by one, 1030 to 1031. From 9223372036854775800 the next ten
    // would pass the largest signed 64-bit number, 9223372036854775807, so there is no suggestion;
    // a code already beyond that limit is ignored.
    const std::vector<Case> cases = {
        {"empty books, asset", {}, T::asset, std::nullopt, "1010"},
        {"empty books, expense", {}, T::expense, std::nullopt, "6010"},
        {"next ten above 1025", {{"1010", T::asset, {}}, {"1020", T::asset, {}}, {"1025", T::asset, {}}}, T::asset, {}, "1030"},
        {"1030 taken by another type", {{"1025", T::asset, {}}, {"1030", T::expense, {}}}, T::asset, {}, "1031"},
        {"letters and blanks ignored", {{"10A0", T::asset, {}}, {"10 50", T::asset, {}}, {"", T::asset, {}}}, T::asset, {}, "1010"},
        {"within a group", {{"1500", T::asset, "Fixed"}, {"1510", T::asset, "Fixed"}, {"1900", T::asset, {}}}, T::asset, "Fixed", "1520"},
        {"empty group, base taken", {{"1010", T::expense, {}}}, T::asset, "New", "1011"},
        {"minus fifteen", {{"-15", T::asset, {}}}, T::asset, {}, "0"},
        {"plus twenty", {{"+20", T::asset, {}}}, T::asset, {}, "30"},
        {"no room below the limit", {{"9223372036854775800", T::asset, {}}}, T::asset, {}, std::nullopt},
        {"too large to read is skipped", {{"99999999999999999999", T::asset, {}}}, T::asset, {}, "1010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // New books for each case, so that the codes of one case are not taken in the next.
        WorkspaceBooks b;
        for (const auto& [code, type, group] : c.accounts) b.account(code, "A", type, false, group);
        EXPECT_EQ(AccountForm::nextCode(c.type, c.group, b.books), c.code);
    }
}

// The last argument asks for a bank account and wins over the type passed in: expense goes in,
// asset comes out.
TEST(AccountFormTest, NewBankAccountStartsAsAnAssetWithTheBankKind) {
    const AccountForm::Form form =
        AccountForm::start(std::nullopt, CurrencyCode::usd(), AccountType::expense, std::nullopt, true);
    EXPECT_EQ(form.account.type, AccountType::asset);
    EXPECT_EQ(form.money, Money::bank);
    EXPECT_EQ(form.account.currencies, std::vector<CurrencyCode>{CurrencyCode::usd()});
}

TEST(AccountFormTest, TypeChangeClearsForeignGroupsResetsKindAndRecodesNewAccounts) {
    WorkspaceBooks b;
    b.account("6100", "Software", AccountType::expense, false, "Opérations");
    AccountForm::Form form = AccountForm::start(std::nullopt, CurrencyCode::usd(), AccountType::asset, "Petty", false);
    form.account.code = "1234";
    form.money = Money::cash;
    // No liability account is in the group "Petty", so the group is dropped; cash is not a kind a
    // liability may have, so the kind falls back to none; and the typed 1234 gives way to the
    // first liability code, because the account is new.
    AccountForm::changeType(form, AccountType::liability, b.books);
    EXPECT_FALSE(form.account.group);
    EXPECT_EQ(form.money, Money::none);
    EXPECT_EQ(form.account.code, "2010");

    // The two lookups compare groups differently. Keeping the group ignores case, accents and
    // outer blanks, so it matches "Opérations". The code counts only peers with exactly the same
    // text, finds none, and so starts at 6010 instead of following 6100 with 6110.
    form.account.group = "  operations ";
    AccountForm::changeType(form, AccountType::expense, b.books);
    EXPECT_EQ(form.account.group, "  operations "); // matches ignoring case, accents and blanks: kept as typed
    EXPECT_EQ(form.account.code, "6010"); // peers carry the group exactly as written

    // An existing account keeps its code.
    const Account stored = b.account("1500", "Kit", AccountType::asset);
    AccountForm::Form editing = AccountForm::start(stored, CurrencyCode::usd(), AccountType::asset, std::nullopt, false);
    AccountForm::changeType(editing, AccountType::expense, b.books);
    EXPECT_EQ(editing.account.code, "1500");
}

TEST(AccountFormTest, SaveCleansCodeNameKindAndGroup) {
    WorkspaceBooks b;
    b.account("6100", "Software", AccountType::expense, false, "Operations");
    AccountForm::Form form = AccountForm::start(std::nullopt, CurrencyCode::usd(), AccountType::expense, std::nullopt, false);
    form.account.code = " \t6200\n";
    form.account.name = "  Rent\n";
    form.account.group = "operations  ";
    form.money = Money::bank; // not allowed for an expense
    // Each field has its own cleaning: the code loses blanks and tabs, the name loses line breaks
    // too, and the group takes the spelling already in the books.
    Account saved = AccountForm::cleaned(form, b.books);
    EXPECT_EQ(saved.code, "6200\n"); // line breaks at the code's ends stay
    EXPECT_EQ(saved.name, "Rent");
    EXPECT_EQ(saved.group, "Operations");
    EXPECT_FALSE(saved.isBank);

    // A group of blanks only becomes no group, not an empty name. One unknown to the books keeps
    // its wording, with runs of blanks inside reduced to one.
    form.account.group = "   ";
    EXPECT_FALSE(AccountForm::cleaned(form, b.books).group);
    form.account.group = "New   group ";
    EXPECT_EQ(AccountForm::cleaned(form, b.books).group, "New group");
    form.account.type = AccountType::asset;
    form.money = Money::cash;
    // The saved account has a single flag for money accounts, so cash sets isBank just as a bank
    // does.
    EXPECT_TRUE(AccountForm::cleaned(form, b.books).isBank);
}

// A save takes from the form only the fields the user changed, onto the account as the books
// hold it then; an account gone from the books is not made again.
TEST(AccountFormTest, AnEditIsAppliedToTheAccountAsItIsNowByItsChangedFieldsOnly) {
    WorkspaceBooks b;
    const Account rent = b.account("6200", "Rent", AccountType::expense, false, "Office");
    AccountForm::Form form = AccountForm::start(rent, CurrencyCode::usd(), AccountType::expense, std::nullopt, false);
    EXPECT_FALSE(AccountForm::hasChanges(form, b.books)) << "as it opened";
    form.account.name = "Rent ";
    EXPECT_FALSE(AccountForm::hasChanges(form, b.books)) << "what a save trims away is no change";
    form.account.name = "Office rent";
    EXPECT_TRUE(AccountForm::hasChanges(form, b.books));

    // Meanwhile an agent changed the code and the currencies.
    Account changed = rent;
    changed.code = "6210";
    changed.currencies = {CurrencyCode::eur()};
    // The books change behind the open form, which still holds code 6200. Since the user did not
    // touch the code, applied() must take 6210 from the books; writing the whole form back would
    // undo the agent's change.
    save(b.books, changed);
    std::optional<Account> applied = AccountForm::applied(form, b.books);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->name, "Office rent");
    EXPECT_EQ(applied->code, "6210");
    EXPECT_EQ(applied->currencies, std::vector<CurrencyCode>{CurrencyCode::eur()});
    EXPECT_EQ(applied->group, std::optional<std::string>("Office"));
    // A field the form changed wins over the agent's change of it.
    form.account.code = "6300";
    EXPECT_EQ(AccountForm::applied(form, b.books)->code, "6300");

    deleteAccount(b.books, rent.id);
    EXPECT_FALSE(AccountForm::applied(form, b.books)) << "a removed account is not made again";
    const AccountForm::Form fresh = AccountForm::start(std::nullopt, CurrencyCode::usd(), AccountType::expense, std::nullopt, false);
    EXPECT_TRUE(AccountForm::hasChanges(fresh, b.books)) << "a new account is always something to save";
}

TEST(AccountFormTest, LocksFollowRoleAndNonVoidEntries) {
    WorkspaceBooks b;
    // Needed although no check reads it: with this account in the books, "Second" is not the only
    // bank account and has no role.
    const Account bank = b.account("1010", "Bank", AccountType::asset, true);
    const Account second = b.account("1020", "Second", AccountType::asset, true);
    const Account rent = b.account("6000", "Rent", AccountType::expense);
    b.post("2026-01-05", {{rent, "5", "0"}, {second, "0", "5"}}, EntryStatus::void_);
    AccountForm::Form form = AccountForm::start(second, CurrencyCode::usd(), AccountType::asset, std::nullopt, false);
    AccountForm::Standing standing = AccountForm::standing(form, b.books);
    EXPECT_EQ(standing.entries, 0);
    EXPECT_FALSE(standing.kindLocked);
    EXPECT_FALSE(standing.role);
    // Two lines on the same account in one entry count as one entry, and a draft counts where the
    // void entry before it did not. That one entry is enough to lock the kind.
    b.post("2026-01-06", {{rent, "5", "0"}, {second, "0", "2"}, {second, "0", "3"}}, EntryStatus::draft);
    standing = AccountForm::standing(form, b.books);
    EXPECT_EQ(standing.entries, 1);
    EXPECT_TRUE(standing.kindLocked);

    // The only bank account left keeps its type.
    WorkspaceBooks only;
    const Account single = only.account("1010", "Bank", AccountType::asset, true);
    // No entry uses this account, so the lock on its type comes from its role alone.
    const AccountForm::Standing alone =
        AccountForm::standing(AccountForm::start(single, CurrencyCode::usd(), AccountType::asset, std::nullopt, false), only.books);
    EXPECT_EQ(alone.role, AccountRole::onlyBank);
    EXPECT_TRUE(alone.typeLocked);
    (void)bank;
}

TEST(AccountFormTest, AllowedKindsByType) {
    EXPECT_EQ(AccountForm::allowedKinds(AccountType::asset).size(), 3U);
    EXPECT_TRUE(AccountForm::allows(AccountType::liability, Money::card));
    EXPECT_FALSE(AccountForm::allows(AccountType::liability, Money::cash));
    // The list is empty, without even Money::none in it, so callers must not expect a first
    // element.
    EXPECT_TRUE(AccountForm::allowedKinds(AccountType::equity).empty());
}

TEST(AccountFormTest, NotesCountEntriesAndListBalancesInTheInterfaceLanguage) {
    const std::vector<std::pair<CurrencyCode, Decimal>> held = {{CurrencyCode::usd(), Decimal(20)},
                                                                {CurrencyCode::eur(), Decimal(5)}};
    // U+2066 and U+2069 open and close a left-to-right isolate. In Arabic text they keep a Latin
    // currency code from being reordered with the words around it.
    const QString lri = QString(QChar(0x2066));
    const QString pdi = QString(QChar(0x2069));
    // Arabic needs separate wording for one, for two and for 33, which is why three counts are
    // tried. The expected texts are fragments, because the checks use contains().
    const struct {
        AppLanguage language;
        const char* format;
        QString one, two, many, held;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("1 entry uses this account (balance $5.00)"),
         QStringLiteral("2 entries use this account (balance $5.00)"), QStringLiteral("33 entries use this account"),
         QStringLiteral("USD holds $20.00, EUR holds €5.00, so it stays.")},
        {AppLanguage::fr, "fr", QStringLiteral("1 écriture utilise ce compte (solde $5.00)"),
         QStringLiteral("2 écritures utilisent ce compte (solde $5.00)"),
         QStringLiteral("33 écritures utilisent ce compte"), QStringLiteral(", EUR ")},
        {AppLanguage::ar, "ar", QStringLiteral("يستخدم قيد واحد هذا الحساب"),
         QStringLiteral("يستخدم قيدان هذا الحساب"), QStringLiteral("يستخدم 33 قيدًا هذا الحساب"),
         QStringLiteral("\u060C \u200F") + lri + QStringLiteral("EUR") + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        // The balance arrives as finished text, so "$5.00" stays as it is in each language; only
        // the words around it are translated.
        const QString one = AccountForm::deleteNote(1, QStringLiteral("$5.00"));
        const QString two = AccountForm::deleteNote(2, QStringLiteral("$5.00"));
        const QString many = AccountForm::deleteNote(33, QStringLiteral("$5.00"));
        // With no entries there is no balance worth telling, so the note must leave out the one it
        // was given.
        const QString none = AccountForm::deleteNote(0, QStringLiteral("$5.00"));
        const QString heldText = AccountForm::heldNote(held);
        EXPECT_TRUE(one.contains(c.one)) << one.toStdString();
        EXPECT_TRUE(two.contains(c.two)) << two.toStdString();
        EXPECT_TRUE(many.contains(c.many)) << many.toStdString();
        EXPECT_FALSE(none.contains(QStringLiteral("$5.00"))) << none.toStdString();
        EXPECT_TRUE(heldText.contains(c.held)) << heldText.toStdString();
    }
}

} // namespace
} // namespace kelvo::account_form_test
