#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/banking/model/BankHoldings.h"
#include "core/banking/BankAccounts.h"
#include "core/books/AccountRole.h"

namespace kelvo {

/// The money account sheet's form: the account being edited with its kind, the next free code
/// a new account is proposed, the rules that lock the kind, a currency and the archive and
/// delete buttons, and the texts of its hints and notes. The sheet holds one `Form` and shows
/// what `facts` works out from the open books each time they change.
namespace BankSheetForm {

/// The next free code of a kind: ten above the largest whole-number code of the money accounts
/// of its type (archived ones too; bank and cash share one series), from 1000 for bank and cash
/// and 2190 for cards, then one more while any account already uses it. None when the series
/// would pass the largest 64-bit number.
[[nodiscard]] std::optional<std::string> nextCode(MoneyAccountKind kind, const Workspace& books);

/// The edited state of the sheet.
struct Form {
    /// The account as it stood when the sheet opened; none when adding.
    std::optional<Account> original;
    /// The edited copy.
    Account account;
    MoneyAccountKind kind = MoneyAccountKind::bank;
    /// The currency picked last in the add picker, offered first in its list.
    CurrencyCode newCurrency;
    friend bool operator==(const Form&, const Form&) = default;
};
/// The sheet opening on `account` (none: a new bank account with the next free code and the
/// reporting currency).
[[nodiscard]] Form opened(const std::optional<Account>& account, const Workspace& books);
/// The form after choosing `kind`: type, bank flag and group follow it, and a new account's
/// code follows it while it is still the one proposed.
[[nodiscard]] Form picked(Form form, MoneyAccountKind kind, const Workspace& books);
/// The form after choosing `currency` in the picker: appended unless listed.
[[nodiscard]] Form withCurrency(Form form, const CurrencyCode& currency);
/// The form without `currency` (every time it is listed).
[[nodiscard]] Form withoutCurrency(Form form, const CurrencyCode& currency);
/// Whether the form may be saved: a code and a name that are not blank, and a currency.
[[nodiscard]] bool canSave(const Form& form);
/// The account to save: the kind applied again, code and name trimmed, the group cleaned and
/// spelt as an existing group of the type when one matches; no group when it cleans to nothing.
[[nodiscard]] Account prepared(const Form& form, const Workspace& books);

/// What the books say about the account being edited, worked out again when they change.
struct Facts {
    /// Entries that are not void with a line on the account (0 when adding).
    int entries = 0;
    std::optional<AccountRole> role;
    bool kindLocked = false;
    /// The currencies whose balance today is not zero, with that balance as text.
    std::vector<std::pair<CurrencyCode, QString>> held;
    /// The account's value in the reporting currency, unsigned, for the entries notice.
    QString balance;
    friend bool operator==(const Facts&, const Facts&) = default;
};
[[nodiscard]] Facts facts(const Form& form, const BankingBooks& figures);

/// The Kind row's hint: why the kind is locked, else what the kinds mean.
[[nodiscard]] QString kindHint(const Form& form, const Facts& facts);
/// Whether a currency's remove button is enabled: it holds nothing and is not the last one.
[[nodiscard]] bool canRemove(const Form& form, const Facts& facts, const CurrencyCode& currency);
/// The note under the currencies.
[[nodiscard]] QString currencyNote(const Form& form, const Facts& facts);
/// The notice that an account entries use can only be archived; none when adding, with a role
/// or without entries.
[[nodiscard]] std::optional<QString> entriesNotice(const Form& form, const Facts& facts);
/// The Archived checkbox is enabled: editing an account without a control role.
[[nodiscard]] bool canArchive(const Form& form, const Facts& facts);
/// The Delete button is enabled: editing an account without entries or role.
[[nodiscard]] bool canDelete(const Form& form, const Facts& facts);

} // namespace BankSheetForm

} // namespace kelvo
