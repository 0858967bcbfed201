#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Account.h"

namespace kelvo {

struct Workspace;

/// The jobs an account can hold in the books, in their fixed order.
enum class AccountRole : std::uint8_t {
    receivable, ///< the account invoices post to
    payable,    ///< the account bills post to
    exchange,   ///< where exchange gains and losses are booked
    onlyBank,   ///< the single bank account of the books
};

/// The fixed phrase that names the role in sentences ("the receivables account invoices post
/// to").
[[nodiscard]] std::string_view phrase(AccountRole role) noexcept;

/// Whether `account` may hold `role`: never when archived; otherwise `receivable` takes an
/// asset that is not a bank account, `payable` a liability that is not a bank account,
/// `exchange` an income or expense account, `onlyBank` a bank account of type asset.
[[nodiscard]] bool allows(AccountRole role, const Account& account) noexcept;

/// The role `account` holds in `books`, compared by id, or none: the receivable account
/// (asset, "Receivable"), else the payable account (liability, "Payable"), else the exchange
/// account, else the only unarchived bank asset account when the books have exactly one. Reads
/// the chart only, O(accounts).
[[nodiscard]] std::optional<AccountRole> role(const Workspace& books, const Account& account);

} // namespace kelvo
