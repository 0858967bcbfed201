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

/// The accounts a payment of tax is booked against, as the user is offered them, in that order:
/// the bank and cash accounts among the payment sources, then, for a payment (not a `refund`,
/// which comes back only into a bank or cash account), the cards and the account of a tax an
/// owner paid personally. The tax payment sheet offers these, and an agent pays from no other.
[[nodiscard]] std::vector<Account> taxPaymentChoices(const Workspace& books, bool refund);

} // namespace kelvo
