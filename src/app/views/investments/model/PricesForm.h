#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/investments/HoldingPositions.h"
#include "core/money/Locale.h"

namespace kelvo {

/// One row of the prices sheet: the holding, its last price and the change the typed price makes.
struct PriceRow {
    HoldingPosition position;
    QString name;
    QString lastPrice;
    ColorRole lastPriceColor = ColorRole::textPrimary;
    QString lastDate;
    ColorRole lastDateColor = ColorRole::textTertiary;
    QString change;
    ColorRole changeColor = ColorRole::textTertiary;
    [[nodiscard]] const Uuid& id() const { return position.holding.id; }
};

/// What the prices sheet holds: the day the prices are for, the prices typed per holding, and
/// the one holding it is about when opened from a holding's panel. Its rows, note and count
/// are worked out from the open books each time it is drawn.
struct PricesForm {
    LocalDate date;
    std::map<Uuid, std::string> prices;
    std::optional<Uuid> only;

    /// The rows: the held holdings valued at market (not deposits), by type then name; with
    /// `only`, that one holding whatever it is.
    [[nodiscard]] std::vector<PriceRow> rows(const Workspace& books, const Locale& locale) const;
    /// The held holdings left out for being valued at cost or being deposits (none with `only`).
    [[nodiscard]] std::vector<Holding> notListed(const Workspace& books) const;
    /// The prices to save: each row's typed price above zero, in table order.
    [[nodiscard]] std::vector<std::pair<Uuid, Decimal>> changes(const Workspace& books, const Locale& locale) const;

    [[nodiscard]] QString title(const Workspace& books) const;
    [[nodiscard]] QString subtitle(const Workspace& books) const;
    /// The sentence under the table; empty with `only`.
    [[nodiscard]] QString note(const Workspace& books) const;
    /// "2 of 5 changed" from two rows on; empty otherwise.
    [[nodiscard]] QString count(const Workspace& books, const Locale& locale) const;
    [[nodiscard]] QString saveTitle(const Workspace& books, const Locale& locale) const;

    /// Stores the prices to save in `books` on the sheet's day; throws what the books refuse,
    /// and `RecordGone` when a price was typed for a holding no longer in them.
    void save(Workspace& books, const Locale& locale) const;
};

} // namespace kelvo
