#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QString>

#include "app/views/investments/model/HoldingGroups.h"
#include "core/investments/HoldingsTableFit.h"

namespace kelvo {

/// The measured widths of the holdings table's columns; the name column takes what is left.
struct HoldingsWidths {
    double heldAt = 0;
    double quantity = 0;
    double price = 0;
    double value = 0;
    double gain = 0;
    friend bool operator==(const HoldingsWidths&, const HoldingsWidths&) = default;
};

/// The font a text of the table is measured in.
struct TableFont {
    double size = 12;
    bool medium = false;
    /// Digits of equal width: the monospaced font (the plain one in Arabic).
    bool mono = false;
};

/// Measures one line of text in a font, in points; the app measures with its fonts, tests with
/// fixed advances.
using TableMeasure = std::function<double(const QString& text, const TableFont& font)>;

namespace HoldingsTableLayout {

inline constexpr double nameMin = 240;
inline constexpr double gap = 20;
inline constexpr double inset = 24;
inline constexpr double heldAtMax = 200;
inline constexpr int headerHeight = 30;
inline constexpr int groupHeight = 32;
inline constexpr int rowPadding = 7;
inline constexpr int rowMinHeight = 48;
/// A name longer than this moves the badges to the second line.
inline constexpr int badgesBelowFrom = 35;

/// Column widths over the rows and group headings of `groups`; header titles measured in the
/// caption font. Each width is rounded up and 2 added; empty texts count 0.
[[nodiscard]] HoldingsWidths widths(const std::vector<HoldingGroup>& groups, bool byPlace, const CurrencyCode& reporting,
                                    const TableMeasure& measure);

/// The table's width: the page's, less the panel's when one stands beside the list.
[[nodiscard]] double tableWidth(double pageWidth, bool selected, bool panelReplacesList);
/// The columns that fit `tableWidth`.
[[nodiscard]] HoldingsTableFit fit(double tableWidth, const HoldingsWidths& widths);

/// The notes and badges of a row in a fit: hidden columns move their texts under the name.
struct RowExtras {
    std::vector<QString> notes;
    std::vector<HoldingMark> badges;
};
[[nodiscard]] RowExtras extras(const HoldingRow& row, HoldingsTableFit fit, bool byPlace, LocalDate today);

/// The held-at column's title: "Type" when grouped by where held.
[[nodiscard]] std::string_view heldAtTitle(bool byPlace);

} // namespace HoldingsTableLayout

} // namespace kelvo
