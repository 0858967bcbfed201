#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/dates/LocalDate.h"
#include "core/money/Money.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The account panel's recent activity and currency card, as plain values.
namespace PanelCards {

/// One row of recent activity.
struct RecentRow {
    const JournalEntry* entry = nullptr;
    /// The entry's lines on the account, in the account's natural sign, 2 decimals each.
    Decimal amount;
    /// Money coming into a bank asset: shown with a plus in the positive colour.
    bool moneyIn = false;
};
struct Recent {
    /// Posted entries on the account dated on or before the date.
    int count = 0;
    /// The newest five: later dates first, then greater numbers compared as text.
    std::vector<RecentRow> rows;
};
/// The row's amount as the list writes it: a grouped number in the number locale with `scale`
/// decimals and no currency sign, "−" before a negative and "+" before money coming in, the
/// number isolated from a right-to-left line so the sign stays in front of its digits.
[[nodiscard]] QString amountText(const RecentRow& row, int scale, bool rightToLeft);
/// From `entries` (any status, book order, each with a line on `account`).
[[nodiscard]] Recent recent(const Account& account, std::span<const JournalEntry* const> entries, LocalDate asOf);

/// One currency of the card.
struct CurrencyRow {
    CurrencyCode currency;
    Money native;
    /// Units of the currency per reporting unit; none for the reporting currency or no rate.
    std::optional<Decimal> rate;
    /// In the reporting currency; none without a usable rate.
    std::optional<Decimal> converted;
    bool isReporting = false;
    ColorRole dot = ColorRole::chartLine;
};
/// The rows of `account`'s currencies on `asOf`, from `entries` (any status, book order, each
/// with a line on the account): the native balances read only those entries.
[[nodiscard]] std::vector<CurrencyRow> currencyRows(const Workspace& books, const Account& account,
                                                    std::span<const JournalEntry* const> entries, LocalDate asOf);

} // namespace PanelCards
} // namespace kelvo
