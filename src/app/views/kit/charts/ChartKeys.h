#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include <functional>
#include <optional>

#include "app/views/kit/charts/ChartTooltip.h"

class QPainter;
class QWidget;

namespace kelvo {

class HoverIndex;

/// What the keys and assistive technologies meet of one chart's columns (its months, its bars):
/// how many there are, each one's card, where it lies and what a click on it does, and the
/// chart's hovered column, which the pointer and the keys share.
struct ChartColumns {
    std::function<int()> count;
    /// Column `index`'s card: its title and rows name the column.
    std::function<ChartTooltip(int)> tooltip;
    /// Where column `index` lies, in the chart's coordinates.
    std::function<QRect(int)> rect;
    /// Whether a click on column `index` does something.
    std::function<bool(int)> tappable;
    /// Does what a click on column `index` does; it may rebuild the chart.
    std::function<void(int)> tap;
    /// The column the pointer hovers or the keys are on; none.
    std::function<std::optional<int>()> hovered;
    /// Shows column `index` as hovered (its highlight and card); none: no column.
    std::function<void(std::optional<int>)> setHovered;
    /// The column the chart shows as chosen (the selected period), where the keys start; may be
    /// left empty, or give none: they start on the first.
    std::function<std::optional<int>()> selected = {};
    /// The widget that is column `index` for a chart built of widgets (its `HoverSlot`); empty
    /// for a chart that paints its columns, whose columns are then elements of the chart's own.
    std::function<QWidget*(int)> widget = {};
};

/// The columns of one chart worked by keys as the pointer works them. The chart is a Tab stop
/// while it has columns, read by its own name and description; while it has the focus the keys stand on a column,
/// which shows what the pointer's hover shows (the hovered column is the one the keys are on).
/// Left and Right move the keys to the neighbouring column in reading direction, Home and End to
/// the first and the last; Return, Enter and Space do what a click on the column does. For
/// assistive technologies each column is an element under the chart named by its card ("May
/// 2026: Money in $12,300.00, Money out $8,100.00"), a button where a click does something, and
/// the column the keys are on is the chart's focused child. Made as a child of the chart, which
/// owns it; it watches the chart's key and focus events.
class ChartKeys : public QObject {
    Q_OBJECT
public:
    ChartKeys(QWidget* chart, ChartColumns columns);
    /// The keys of a chart built of the slots that share `hovered`: the slots are its columns,
    /// each handing its focus to the chart. `hovered` must live as long as the chart.
    static ChartKeys* forSlots(QWidget* chart, HoverIndex& hovered);
    /// The keys of `chart`, if it has them.
    [[nodiscard]] static ChartKeys* of(const QWidget* chart);

    [[nodiscard]] QWidget* chart() const { return chart_; }
    [[nodiscard]] const ChartColumns& columns() const { return columns_; }
    /// The column the keys stand on: the hovered one, else the last one they stood on, else the
    /// chosen one, else the first; none without columns.
    [[nodiscard]] std::optional<int> column() const;
    /// Whether the chart has the focus with the keys on column `index`.
    [[nodiscard]] bool focusedOn(int index) const;
    /// The columns changed (the chart was built anew): the keys keep their place where it still
    /// is a column, else go to the last one.
    void columnsChanged();
    /// Draws the focus ring round the keys' column while the chart has the focus and the user
    /// works by keys; a chart that paints its columns calls it last in its paint event.
    void paint(QPainter& painter) const;
    /// The keys' ring round a column standing at `rect`.
    static void paintRing(QPainter& painter, const QRectF& rect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int index);
    /// Draws the chart and its columns' rings again.
    void repaint() const;
    /// Tells assistive technologies that the keys are on the column now.
    void tell() const;
    bool key(int key);
    QWidget* chart_;
    ChartColumns columns_;
    int last_ = -1;
};

} // namespace kelvo
