#pragma once


#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"

namespace kelvo {

/// What one row of a record list shows: the date over the number, an icon, the title over the
/// subtitle, badges on either line, and the amount. Texts are shown as they are (badge texts
/// are English keys). Made when the row is painted.
struct TwoLineRowModel {
    QString date;
    QString number;
    QString title;
    bool selected = false;
    bool voided = false;
    bool badgesBelow = false;
    QString icon; ///< symbol name; empty: no icon
    ColorRole iconRole = ColorRole::textSecondary;
    std::vector<Badge::Props> badges;
    QString subtitle;
    QString amount;
    ColorRole amountRole = ColorRole::textPrimary;
    /// A second line under the amount ("so far"), in the tertiary colour; empty: the amount
    /// stands alone, centred on the row.
    QString amountDetail;
    friend bool operator==(const TwoLineRowModel&, const TwoLineRowModel&) = default;
};

/// The one painter of record rows, shared by long lists (a delegate) and short ones (a widget).
namespace TwoLineRow {
/// Every row is this high.
inline constexpr int height = 48;
/// Paints `row` into `rect`: 24 padding, 12 between columns, a date column as wide as the
/// interface language's widest date (`KitLayout::dateColumnWidth`, 74 at least), the
/// selected look, a bottom hairline, struck-through number and title and 60 % opacity for a
/// void row that is not selected.
void paint(QPainter& painter, const QRect& rect, const TwoLineRowModel& row, Qt::LayoutDirection direction,
           double devicePixelRatio);
/// `KitLayout::dateColumnWidth` in the interface font, measured once per interface language and
/// number style (it measures every day of a year), whole pixels. Main thread.
[[nodiscard]] int dateColumnWidth();
} // namespace TwoLineRow

/// A row of a list: a widget drawn by `TwoLineRow::paint`; a click runs `onClick`.
class TwoLineRowWidget : public TappableRow {
    Q_OBJECT
public:
    explicit TwoLineRowWidget(QWidget* parent = nullptr);
    void setRow(const TwoLineRowModel& row);
    [[nodiscard]] const TwoLineRowModel& row() const { return row_; }
    [[nodiscard]] QSize sizeHint() const override { return QSize(480, TwoLineRow::height); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TwoLineRowModel row_;
};

} // namespace kelvo
