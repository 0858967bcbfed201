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
[[nodiscard]] std::vector<CurrencyRow> currencyRows(const Workspace& books, const Account& account, LocalDate asOf);
/// The rate as a text of 1 or more: "1 USD = 15,000 IDR"; "—" for a rate of zero or less.
[[nodiscard]] QString rateText(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting);

} // namespace PanelCards
} // namespace kelvo
