#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/base/Decimal.h"

namespace kelvo {

/// The series colours of the revenue and profit charts; the widgets resolve them in the
/// appearance of the moment.
enum class CardSwatch : std::uint8_t { recurring, oneOff, cost };

/// `positive` above zero, `negative` below, `zero` at zero: the colour of a signed figure.
[[nodiscard]] inline ColorRole signRole(const Decimal& value, ColorRole zero = ColorRole::textSecondary) {
    if (value.signum() > 0) return ColorRole::positive;
    if (value.signum() < 0) return ColorRole::negative;
    return zero;
}

/// One line of a chart column's tooltip, texts finished.
struct TooltipLine {
    QString label; ///< empty: the value is a note line
    QString value;
    std::optional<CardSwatch> key;
    bool isTotal = false;
    friend bool operator==(const TooltipLine&, const TooltipLine&) = default;
};

/// The tooltip of one chart column, texts finished.
struct ColumnTooltip {
    QString title;
    std::vector<TooltipLine> rows;
    std::optional<QString> hint;
    friend bool operator==(const ColumnTooltip&, const ColumnTooltip&) = default;
};

} // namespace kelvo
