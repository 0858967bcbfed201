#pragma once

#include <optional>
#include <vector>

#include <QPoint>
#include <QSize>
#include <QString>

#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The four colourings of a result card.
enum class CardTone { done, waiting, failed, quiet };

/// The measures of the card parts that do not depend on widgets: each tone's colours, the
/// title's stacking rule and the flow of a card's buttons into rows.
namespace CardLayout {

/// One tone's colours: the header's text and background, its bottom line, the card's fill and
/// outline (each a role at an opacity), and the opacity of the body.
struct Look {
    ColorRole header = ColorRole::positive;
    std::optional<ColorRole> headerFill;
    ColorRole headerLine = ColorRole::border;
    double headerLineOpacity = 1;
    ColorRole fill = ColorRole::bgElevated;
    double fillOpacity = 1;
    ColorRole outline = ColorRole::border;
    double outlineOpacity = 1;
    double bodyOpacity = 1;
    friend bool operator==(const Look&, const Look&) = default;
};
[[nodiscard]] Look look(CardTone tone);

/// The title and its amount stack (amount under the title) when there is no amount or the
/// amount has more than 14 characters.
[[nodiscard]] bool stacks(const std::optional<QString>& amount);

/// One row of the card's buttons: the buttons' positions in order, the tallest one's height,
/// and whether the row's last button goes to the trailing edge.
struct Row {
    std::vector<int> items;
    int height = 0;
    bool trailing = false;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The buttons of ideal `sizes` in rows no wider than `width`, `spacing` apart; a button wider
/// than the width gets a row of its own. With `trailingLast` the last row is marked trailing.
[[nodiscard]] std::vector<Row> rows(const std::vector<QSize>& sizes, int width, int spacing, bool trailingLast);

/// The proposed width when none is proposed.
inline constexpr int openWidth = 340;

/// The size the buttons take: the whole width (340 when none is given), and the rows' heights
/// with `spacing` between rows.
[[nodiscard]] QSize size(const std::vector<QSize>& sizes, std::optional<int> width, int spacing, bool trailingLast);

/// The top-left corners of the buttons (left to right; the caller mirrors them in a
/// right-to-left layout) in bounds `width` wide: rows from the top, `spacing` apart, a
/// trailing row's last button against the right edge.
[[nodiscard]] std::vector<QPoint> place(const std::vector<QSize>& sizes, int width, int spacing, bool trailingLast);

} // namespace CardLayout

} // namespace kelvo
