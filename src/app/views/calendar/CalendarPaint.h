#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

#include "app/views/calendar/model/CalendarEvent.h"
#include "app/views/calendar/model/CalendarGrid.h"
#include "app/views/calendar/model/CalendarListModel.h"
#include "app/views/kit/Icons.h"

class QPainter;
class QWidget;

/// The calendar's painting: its colours, texts and symbols laid out in left-to-right
/// coordinates and mirrored for right-to-left, and the small shapes several of its parts draw.
namespace kelvo::CalendarPaint {

/// The colour of a kind's tint, resolved now.
[[nodiscard]] QColor color(const KindTint& tint);
/// The colour of a role, resolved now.
[[nodiscard]] QColor color(ColorRole role);

/// `logical` (left to right inside `whole`) as it stands in `direction`.
[[nodiscard]] QRect visual(const QRect& whole, const QRect& logical, Qt::LayoutDirection direction);

/// Draws `text` on one line in `logical` (inside `whole`) as `Painting::keepingFigures` fits it:
/// words alone cut with an ellipsis, a text with a figure drawn smaller, whole; leading and
/// trailing alignment follow `direction`.
void text(QPainter& painter, const QRect& whole, const QRect& logical, int alignment, const QString& text,
          const QFont& font, const QColor& color, Qt::LayoutDirection direction);
/// The height of a line of `top` over a line of `bottom`, `gap` apart, with `padding` above and
/// below, and at least `least`: scripts with taller lines get taller rows.
[[nodiscard]] int twoLines(const QFont& top, const QFont& bottom, int gap, int padding, int least);
/// The width `text` takes in `font`.
[[nodiscard]] int width(const QFont& font, const QString& text);

/// Draws the symbol `name` of `points` centred in `logical` (inside `whole`).
void symbol(QPainter& painter, const QWidget* widget, const QRect& whole, const QRect& logical, const QString& name,
            double points, Icons::Weight weight, ColorRole role);

/// A status chip of the list: the symbol (8, bold) 3 before the text (amounts, 11), inset 6,
/// 20 high, on a capsule; the warning or the neutral colours. `leading` is the logical x of its
/// leading edge, `y` its top. Gives its width.
int statusChip(QPainter& painter, const QWidget* widget, const QRect& whole, int leading, int y,
               const CalendarListModel::Status& status, Qt::LayoutDirection direction);
/// The width of that chip.
[[nodiscard]] int statusChipWidth(const CalendarListModel::Status& status);

/// The blue action button of a row ("Record payment…"), white text in 12 medium, inset 8,
/// `height` high, its trailing edge at the logical x `trailing`. Gives its logical rectangle.
QRect actionButton(QPainter& painter, const QRect& whole, int trailing, int centreY, int height, const QString& label,
                   Qt::LayoutDirection direction);
/// Where that button lies, without painting it.
[[nodiscard]] QRect actionButtonRect(int trailing, int centreY, int height, const QString& label);

/// The kit's tooltip card of a breakdown.
void tooltip(QPainter& painter, const CalendarGrid::Tooltip& tooltip, const QPointF& origin);
/// The size of that card.
[[nodiscard]] QSizeF tooltipSize(const CalendarGrid::Tooltip& tooltip);

} // namespace kelvo::CalendarPaint
