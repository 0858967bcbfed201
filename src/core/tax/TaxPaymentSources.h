#pragma once

#include <optional>
#include <vector>

#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// The accounts a tax can be paid from or a refund paid into, in chart order, none archived:
/// money accounts (bank-flagged assets and liabilities, so cards too) that hold the reporting
/// currency or any currency, and the owner's equity accounts for a tax the owner paid
/// personally (not retained earnings, and no name containing "retained", "opening balance" or
/// "earnings" in any letter case). Creates and changes nothing.
[[nodiscard]] std::vector<Account> taxPaymentSources(const Workspace& books);

/// The equity account that stands for a tax the owner paid personally: among the equity
/// payment sources, the first whose name contains "owner" in any letter case, else the first;
/// none when there is no equity source.
[[nodiscard]] std::optional<Account> taxPaidPersonallyAccount(const Workspace& books);

} // namespace kelvo
