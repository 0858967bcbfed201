#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "app/views/banking/model/BankHoldings.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The rows of the Banking list: one account row per money account and, for an account with
/// two or more holdings, one sub-row per holding under it. Plain values made from the books'
/// figures; the list paints them.
namespace AccountRows {

/// A small pill of an account row.
struct RowBadge {
    /// In the interface language.
    QString text;
    ColorRole foreground = ColorRole::textSecondary;
    ColorRole background = ColorRole::bgActive;
    std::optional<QString> symbol;
    friend bool operator==(const RowBadge&, const RowBadge&) = default;
};

/// One holding's line under its account.
struct SubRow {
    CurrencyCode currency;
    /// "USD balance".
    QString label;
    /// The native amount, for a foreign holding.
    std::optional<QString> native;
    /// What the rate note says: nothing, "No rate" with "Set rate…", or the rate text.
    enum class Note : std::uint8_t { none, noRate, rate };
    Note note = Note::none;
    /// The rate text for `Note::rate`.
    QString rateText;
    /// The value in the reporting currency, or "not converted".
    QString amount;
    ColorRole amountColor = ColorRole::textSecondary;
    /// A tap opens the currency settings (the holding has no value).
    bool opensRates = false;
    friend bool operator==(const SubRow&, const SubRow&) = default;
};

/// One account's row.
struct Row {
    Uuid id;
    QString name;
    std::vector<RowBadge> badges;
    /// Code, kind, currencies and the last entry, joined by " · ".
    QString facts;
    QString amount;
    std::optional<QString> caption;
    ColorRole captionColor = ColorRole::textTertiary;
    bool selected = false;
    std::vector<SubRow> subRows;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The row of `account`, selected when its id is `selectedID`.
[[nodiscard]] Row row(const BankingBooks& figures, const Account& account, const std::optional<Uuid>& selectedID);
/// The sub-row of one holding.
[[nodiscard]] SubRow subRow(const BankHolding& holding, const CurrencyCode& reporting);
/// "last entry Mar 4", or "no entry yet".
[[nodiscard]] QString lastEntryText(const std::optional<LocalDate>& lastEntry);

} // namespace AccountRows

} // namespace kelvo
