#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/books/AccountRole.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// The account editor's form as plain values: the copy it edits, the money kind chosen, and the
/// rules for a new code, a change of type and the cleaning before a save.
namespace AccountForm {

/// The money-account kind chosen in the form.
enum class Money { none, bank, cash, card };
/// The kinds a type allows, in order: asset none, bank, cash; liability none, card; else none.
[[nodiscard]] std::span<const Money> allowedKinds(AccountType type);
[[nodiscard]] bool allows(AccountType type, Money money);
/// "No", or the kind's name.
[[nodiscard]] QString title(Money money);

/// The form's state.
struct Form {
    /// The account as stored when the editor opened; none for a new account.
    std::optional<Account> original;
    /// The edited copy.
    Account account;
    Money money = Money::none;
    /// The group a new account was started from (a group's "Add account here").
    std::optional<std::string> presetGroup;
    /// The code last proposed for a new account, free when proposed; the code field says so
    /// only while it holds it.
    std::string proposedCode;
    /// The account chosen to take over the account's job, in the role card.
    std::optional<Uuid> replacement;
    /// The currency picked last in the add picker, offered first in its list.
    CurrencyCode newCurrency;
};
/// The form for `account` (none: a new account of `type` in `group`, a bank account when
/// `isBank`, with the reporting currency), its code still empty; the add picker offers the
/// reporting currency first.
[[nodiscard]] Form start(const std::optional<Account>& account, const CurrencyCode& reporting, AccountType type,
                         const std::optional<std::string>& group, bool isBank);

/// The code suggested for a new account of `type` (within `group` when given): the next
/// multiple of ten above the largest numeric code of its peers (the type's base without
/// any), then up by one past codes in use. None when no free code fits in 64 bits.
[[nodiscard]] std::optional<std::string> nextCode(AccountType type, const std::optional<std::string>& group,
                                                  const Workspace& books);

/// Applies a change of the copy's type to `type`: a group without a match in the new type is
/// cleared, a kind the new type does not allow becomes none, and a new account takes the new
/// type's suggested code.
void changeType(Form& form, AccountType type, const Workspace& books);

/// The copy as it is saved: code trimmed of blanks and tabs, name of all white space, the bank
/// flag from the kind, the group cleaned and written as the books already carry it.
[[nodiscard]] Account cleaned(const Form& form, const Workspace& books);

/// Entries other than void ones with a line on the account, each counted once.
[[nodiscard]] int entryCount(const Workspace& books, const Uuid& accountID);

/// What the books decide about the form, worked out on every draw.
struct Standing {
    std::optional<AccountRole> role;
    int entries = 0;
    /// The type cannot change while the account does a job (not the exchange one).
    bool typeLocked = false;
    /// A money account with entries keeps its kind.
    bool kindLocked = false;
};
[[nodiscard]] Standing standing(const Form& form, const Workspace& books);

/// The note on deleting an account that `entries` entries (other than void ones) use, with
/// its balance as shown: it can go while none does.
[[nodiscard]] QString deleteNote(int entries, const QString& balance);

/// The note under the currencies when some of them still hold money: each code with its
/// balance ("USD holds $20.00"), as a list in the interface language.
[[nodiscard]] QString heldNote(const std::vector<std::pair<CurrencyCode, Decimal>>& held);

/// Whether the form changes the account: always for a new one; for an edited one, a field saved
/// differently from the account as it opened.
[[nodiscard]] bool hasChanges(const Form& form, const Workspace& books);

/// The account a save stores: a new one as cleaned; an edited one as it is in `books` now, by
/// id, with only the fields the form changed taken from the form (a field the user left keeps
/// what an agent may have written meanwhile). None when the edited account is no longer in the
/// books: it is not made again.
[[nodiscard]] std::optional<Account> applied(const Form& form, const Workspace& books);

/// Whether the primary button can save: a name (white space and line breaks trimmed) and a code
/// (blanks and tabs trimmed) that are not empty. An unchanged copy can be saved; the books then
/// record no change.
[[nodiscard]] bool canSave(const Form& form);

} // namespace AccountForm
} // namespace kelvo
