#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/base/EnumCases.h"
#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// A job an account does that other features depend on: the receivables account invoices post
/// to, the payables account bills post to, the exchange gain and loss account, and the only bank
/// account. Never stored in the books; coded, where a tool needs it, as its case name. The
/// cases are listed in the order in which roles are always shown.
enum class AccountRole : std::uint8_t { receivable, payable, exchange, onlyBank };

constexpr auto enumCases(AccountRole) {
    return std::to_array<EnumCase<AccountRole>>({{AccountRole::receivable, "receivable"},
                                                 {AccountRole::payable, "payable"},
                                                 {AccountRole::exchange, "exchange"},
                                                 {AccountRole::onlyBank, "onlyBank"}});
}

/// The four roles in their fixed order.
inline constexpr std::array<AccountRole, 4> accountRoles = {AccountRole::receivable, AccountRole::payable,
                                                            AccountRole::exchange, AccountRole::onlyBank};

/// The phrase that names the job in sentences: "the receivables account invoices post to".
/// English source text.
[[nodiscard]] std::string_view rolePurpose(AccountRole role) noexcept;

/// The sentence that tells how to free an account of the role. English source text.
[[nodiscard]] std::string_view roleHowToChange(AccountRole role) noexcept;

/// Whether `account` may hold the role. An archived account holds none; receivable wants an
/// asset that is no bank account, payable a liability that is no bank account, exchange an
/// income or expense account (bank flag ignored), only-bank an asset bank account.
[[nodiscard]] bool allows(AccountRole role, const Account& account) noexcept;

/// The accounts that hold a role in one state of the books, found once so that labelling a
/// whole chart costs one pass over it. A plain value (four ids): it holds no reference to the
/// books and goes stale when their chart or choices change.
class AccountRoles {
public:
    /// Finds the holders in `books`: the receivables control account the documents engine finds
    /// (chosen, else by name), the payables one, the exchange account, and the only unarchived
    /// asset bank account. Reads only the chart and the choices: O(accounts).
    explicit AccountRoles(const Workspace& books);

    /// The role the account `accountID` holds, the first that matches in the order above;
    /// nullopt for none or an unknown id. O(1).
    [[nodiscard]] std::optional<AccountRole> of(const Uuid& accountID) const noexcept;

private:
    std::array<std::optional<Uuid>, 4> holders_;
};

/// `AccountRoles(books).of(accountID)`, for a single question: O(accounts). Build an
/// `AccountRoles` when asking for many accounts.
[[nodiscard]] std::optional<AccountRole> accountRole(const Workspace& books, const Uuid& accountID);

} // namespace kelvo
