/*
 * Paints a list of money rows in one widget and turns a click, a key or an accessibility press on
 * a row's remove mark into a call of onRemove with that row's payment id. setRows replaces the
 * data and refreshes what depends on it: focus, accessibility, layout and paint. Row geometry is
 * computed on demand from rows_ by rowHeight, rowTop and removeRect, so painting, hit testing and
 * accessibility share the same rectangles. The mouse handlers find the mark under the pointer
 * through removeAt, keep it in hovered_ for drawing, and send a release to remove.
 */
#include "app/views/documents/PaymentRows.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "app/l10n/Tr.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

constexpr int rowPadding = 12;
constexpr int plainHeight = 30;
constexpr int withSubHeight = 42;
constexpr int symbolBox = 14;
// The clickable square, not the size of the drawn glyph, which is centred inside it.
constexpr int removeBox = 24;

// One text for both the tooltip and the accessible name of the mark, so the two agree.
QString removeHelp(const PanelModel::MoneyRow& row) {
    return row.refund ? kelvo::tr("Remove refund") : kelvo::tr("Remove payment");
}

} // namespace

PaymentRows::PaymentRows(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events come only while a button is held, and the marks would not
    // react to hovering.
    setMouseTracking(true);
    // The height is fixed to sizeHint, which is the sum of the row heights; the width may stretch.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Painting::followTheme(this);
    const auto removable = [this](int row) { return rows_.at(static_cast<std::size_t>(row)).payment.has_value(); };
    PaintedRows rows;
    rows.count = [this] { return static_cast<int>(rows_.size()); };
    rows.text = [this](int row) {
        const PanelModel::MoneyRow& money = rows_.at(static_cast<std::size_t>(row));
        QStringList words{money.title, money.sub, money.amount};
        // Drops empty words before joining, so a row without a sub line reads "title, amount" and
        // not "title, , amount".
        words.removeAll(QString());
        return words.join(QStringLiteral(", "));
    };
    rows.rect = [this](int row) { return QRect(0, rowTop(row), width(), rowHeight(row)); };
    rows.pressable = removable;
    rows.press = [this](int row) { remove(row); };
    // A row has either no part or exactly one. That is why pressPart ignores the part index and
    // currentPart answers only 0 or -1.
    rows.parts = [this, removable](int row) {
        if (!removable(row)) return std::vector<PaintedPart>{};
        return std::vector<PaintedPart>{
            {QAccessible::Button, removeHelp(rows_.at(static_cast<std::size_t>(row))), {}, {}, false, false, true, removeRect(row)}};
    };
    rows.pressPart = [this](int row, int) { remove(row); };
    // The null check covers the time before cursor_ is made at the end of this constructor.
    rows.currentPart = [this](int row) { return cursor_ && cursor_->row() == row ? 0 : -1; };
    exposeRows(this, std::move(rows));
    cursor_ = new RowCursor(this);
}

// rows_ must be replaced first, as the calls after it read the new rows. The hovered index is
// dropped because it may now point at another row or past the end.
void PaymentRows::setRows(std::vector<PanelModel::MoneyRow> rows) {
    rows_ = std::move(rows);
    hovered_.reset();
    // A stop of Tab only while a row has a mark the keys can press.
    setFocusPolicy(firstRemovable() ? Qt::TabFocus : Qt::NoFocus);
    rowsChanged(this);
    cursor_->rowsChanged();
    // The new rows may add up to another height, so the layout has to ask for sizeHint again.
    updateGeometry();
    update();
}

void PaymentRows::remove(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // Copied out of the row, since the callback may lead to setRows and destroy the row while the
    // id is still in use. Rows without a payment, and indexes out of range, do nothing.
    const std::optional<Uuid> payment = rows_[static_cast<std::size_t>(row)].payment;
    if (payment && onRemove) onRemove(*payment);
}

QVariant PaymentRows::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The row the keys are on is where the focus is: a scroll area brings it into view.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

int PaymentRows::rowHeight(int row) const {
    return rows_[static_cast<std::size_t>(row)].sub.isEmpty() ? plainHeight : withSubHeight;
}

// Sums the heights of the rows above: after one row with a sub line and one without, row 2 starts
// at 42 + 30 = 72. Neither this nor rowHeight checks its index, so callers must pass a valid one.
int PaymentRows::rowTop(int row) const {
    int top = 0;
    for (int at = 0; at < row; ++at) top += rowHeight(at);
    return top;
}

QSize PaymentRows::sizeHint() const {
    int height = 0;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) height += rowHeight(row);
    return {240, height};
}

// Same height as sizeHint, so a tight layout may narrow the rows but not cut them off.
QSize PaymentRows::minimumSizeHint() const { return {120, sizeHint().height()}; }

QRect PaymentRows::removeRect(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !rows_[static_cast<std::size_t>(row)].payment) return {};
    // At width 240 the box starts at 240 - 12 - 24 + 6 = 210 and ends 6 short of the edge,
    // reaching into the padding. In a row 30 high it sits 3 below the row's top, in one 42 high 9
    // below.
    const QRect logical(width() - rowPadding - removeBox + 6, rowTop(row) + (rowHeight(row) - removeBox) / 2, removeBox,
                        removeBox);
    // The result is already mirrored for right-to-left, so callers must not mirror it again.
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

std::optional<int> PaymentRows::firstRemovable() const {
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        if (rows_[static_cast<std::size_t>(row)].payment) return row;
    return std::nullopt;
}

// Needs no check of its own for rows without a mark: their rectangle is empty and contains no
// point.
std::optional<int> PaymentRows::removeAt(const QPoint& point) const {
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        if (removeRect(row).contains(point)) return row;
    return std::nullopt;
}

void PaymentRows::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    // Positions below are worked out left to right and mirrored only when drawn.
    const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, rect(), logical); };
    const QFont titleFont = Theme::uiSmall();
    const QFont subFont = Theme::system(11);
    const QFont amountFont = Theme::amount(12);
    const int symbolSide = qRound(Icons::pixelsForPoints(11));
    const int removeSide = qRound(Icons::pixelsForPoints(11));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const int top = rowTop(row);
        const int height = rowHeight(row);
        const QRect band(0, top, width(), height);
        // Rows outside the area to repaint are skipped.
        if (!event->rect().intersects(band)) continue;
        const PanelModel::MoneyRow& money = rows_[static_cast<std::size_t>(row)];
        Painting::hairline(painter, QRectF(band), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);

        int trailing = width() - rowPadding;
        if (money.payment) {
            const QRect remove = removeRect(row);
            const ColorRole role = hovered_ == row ? ColorRole::textSecondary : ColorRole::textTertiary;
            // QRect::center rounds down in a box of even size; the added 1 makes up for it. With a
            // glyph of 14 in a box from 210 to 233, the centre is 221 and the glyph starts at 215,
            // leaving 5 on each side.
            painter.drawPixmap(QPoint(remove.center().x() - removeSide / 2 + 1, remove.center().y() - removeSide / 2 + 1),
                               Icons::pixmap(QStringLiteral("minus.circle"), removeSide, Icons::Weight::regular, role,
                                             direction, devicePixelRatioF()));
            // Moves the amount clear of the mark: at width 240 it ends at 200, and the box starts
            // at 210. Rows without a mark let it run to the padding at 228.
            trailing -= removeBox + 4;
        }
        painter.setFont(amountFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        const int amountWidth = Painting::textWidth(amountFont, money.amount);
        const QRect amount(trailing - amountWidth, top, amountWidth, height);
        // The rectangle is mirrored already, so AlignAbsolute keeps Qt from swapping the alignment
        // a second time.
        painter.drawText(visual(amount), int(Qt::AlignVCenter | Qt::AlignAbsolute | Qt::AlignRight), money.amount);

        // Both cases give an offset of 8, as (30 - 14) / 2 is 8 too, so the symbol keeps its
        // distance from the row's top with or without a sub line.
        const QRect symbol(rowPadding, top + (money.sub.isEmpty() ? (height - symbolBox) / 2 : 8), symbolBox, symbolBox);
        painter.drawPixmap(visual(symbol).topLeft() + QPoint((symbolBox - symbolSide) / 2, (symbolBox - symbolSide) / 2),
                           Icons::pixmap(money.symbol, symbolSide, Icons::Weight::regular, ColorRole::textTertiary,
                                         direction, devicePixelRatioF()));

        const int textLeft = rowPadding + symbolBox + 10;
        // The text gets what the amount leaves: with the amount starting at 140 and textLeft at
        // 36, 140 - 10 - 36 = 94. A wide amount in a narrow widget would make this negative, hence
        // the floor of 0.
        const int textWidth = std::max(0, amount.left() - 10 - textLeft);
        const Qt::Alignment leading = Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        const QFontMetrics titleMetrics(titleFont);
        const Painting::FittedLine title = Painting::keepingFigures(titleFont, money.title, textWidth);
        // The fitted line brings its own font along with its text, so it has to be drawn with that
        // font and not with titleFont.
        painter.setFont(title.font);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        if (money.sub.isEmpty()) {
            painter.drawText(visual(QRect(textLeft, top, textWidth, height)), int(Qt::AlignVCenter | leading),
                             title.text);
            continue;
        }
        const QFontMetrics subMetrics(subFont);
        // Title and sub line are centred as one block with 1 between them. With line heights of 16
        // and 14 the block is 31, and the title starts (42 - 31) / 2 = 5 below the row's top.
        const int block = titleMetrics.height() + 1 + subMetrics.height();
        const int first = top + (height - block) / 2;
        painter.drawText(visual(QRect(textLeft, first, textWidth, titleMetrics.height())),
                         int(Qt::AlignVCenter | leading), title.text);
        const Painting::FittedLine sub = Painting::keepingFigures(subFont, money.sub, textWidth);
        painter.setFont(sub.font);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(visual(QRect(textLeft, first + titleMetrics.height() + 1, textWidth, subMetrics.height())),
                         int(Qt::AlignVCenter | leading), sub.text);
    }
    // Drawn last, so that no row paints over it.
    cursor_->paint(painter);
}

void PaymentRows::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<int> over = removeAt(event->position().toPoint());
    // Repaints and changes the pointer only when the mark under it changes, not on each move.
    if (over != hovered_) {
        hovered_ = over;
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void PaymentRows::mousePressEvent(QMouseEvent* event) {
    // Taking the press makes the release come here too.
    if (event->button() == Qt::LeftButton && removeAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PaymentRows::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<int> row = removeAt(event->position().toPoint())) {
            // Returns right after this call without touching the row or the base handler, as the
            // rows may have been replaced by then.
            remove(*row); // may rebuild the panel
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void PaymentRows::leaveEvent(QEvent* event) {
    if (hovered_) {
        hovered_.reset();
        unsetCursor();
        update();
    }
    QWidget::leaveEvent(event);
}

bool PaymentRows::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Passing the mark's rectangle lets Qt hide the tip once the pointer leaves the mark.
        // Elsewhere in the widget a tip still showing is hidden.
        if (const std::optional<int> row = removeAt(help->pos()))
            QToolTip::showText(help->globalPos(), removeHelp(rows_[static_cast<std::size_t>(*row)]), this,
                               removeRect(*row));
        else QToolTip::hideText();
        // Reported as handled in both cases, so QWidget does not process the tooltip event as
        // well.
        return true;
    }
    return QWidget::event(event);
}

} // namespace kelvo

#include "moc_PaymentRows.cpp"
