#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "app/views/investments/model/InvestmentsBasis.h"
#include "app/views/kit/model/Colors.h"
#include "core/investments/HoldingPositions.h"

namespace kelvo {

/// One badge beside a holding's name: an agent's name, a neutral label or a warning.
struct HoldingMark {
    enum class Kind : std::uint8_t { agent, text, warning };
    Kind kind = Kind::text;
    QString text;
    friend bool operator==(const HoldingMark&, const HoldingMark&) = default;
};

/// The prepared texts and colours of one holding's row in the holdings table.
struct HoldingRow {
    /// How the price and its note are coloured.
    enum class Tone : std::uint8_t {
        plain,   ///< price primary, note tertiary
        quiet,   ///< both tertiary: missing or only for information
        warning, ///< price primary, note in the warning colour: stale
    };
    HoldingPosition position;
    std::vector<HoldingMark> badges;
    std::vector<QString> notes;
    QString heldAt;
    QString type;
    QString quantity;
    QString price;
    QString priceNote;
    Tone priceTone = Tone::plain;
    QString value;
    QString gain;
    QString gainNote;
    ColorRole gainColor = ColorRole::textTertiary;
    ColorRole gainNoteColor = ColorRole::textTertiary;
    /// The gain note's opacity: 0.8 for the signed amount of a holding at market.
    double gainNoteOpacity = 1;
    QString quantityAtPrice;

    [[nodiscard]] const Uuid& id() const { return position.holding.id; }
    friend bool operator==(const HoldingRow&, const HoldingRow&) = default;
};

namespace HoldingRows {

/// The row of `position` (as of the basis's today, realized and income from the fiscal year's
/// start); whole-life figures of deposits and sold-out holdings are worked out again here.
[[nodiscard]] HoldingRow row(const InvestmentsBasis& basis, const HoldingPosition& position);

} // namespace HoldingRows

} // namespace kelvo
