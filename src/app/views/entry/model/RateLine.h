#pragma once

#include <optional>

#include <QString>

#include "core/base/Decimal.h"
#include "core/money/ExchangeRates.h"

namespace kelvo {

class EntryBooks;
struct EntryEditor;

/// The exchange-rate line under a foreign amount and the rate column's title of the journal
/// table. Pure functions of the editor's state and the books.
namespace RateLine {

/// The books' latest rate of the editor's currency dated on or before its date, as stored.
[[nodiscard]] std::optional<ExchangeRate> bookRate(const EntryEditor& editor, const EntryBooks& books);

/// What the rate line shows.
struct Line {
    /// "Enter the exchange rate." while no rate reads; then the other texts are empty.
    std::optional<QString> missing;
    /// "= $54.35": the amount in the reporting currency, only for an amount above 0.
    std::optional<QString> value;
    /// "at 1.0870 $ = €1 · rate of Dec 4 from your rates" (or "· rate you entered").
    QString detail;
    /// The "Change rate" button shows: the books have a rate and the row is not open yet.
    bool offersChange = false;
    /// The editable rate row shows: it was opened, or the books have no rate.
    bool showsRow = false;
    /// The row's label: "Rate · € per $".
    QString rowLabel;
    friend bool operator==(const Line&, const Line&) = default;
};
/// The rate line of the editor's currency, amount and typed rate.
[[nodiscard]] Line line(const EntryEditor& editor, const EntryBooks& books);

/// The journal table's rate column title: "Rate · € per $" when the lines hold exactly one
/// foreign currency, else "Rate".
[[nodiscard]] QString rateHeader(const EntryEditor& editor, const EntryBooks& books);

} // namespace RateLine

} // namespace kelvo
