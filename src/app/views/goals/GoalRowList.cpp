/*
 * Shows goals as rows painted in a single widget, either in one line of fixed columns or stacked
 * in a compact form. setRows stores the rows and the layout choice, then resizeEvent turns row
 * heights into tops_, the running offsets that painting, hit testing and accessibility all use
 * through rowRect and rowAt. Mouse events map a point to a row and hand its id to the owner's
 * callbacks, while cursor_ handles the keyboard position and is painted over the rows. The
 * measuring helpers and the paint methods repeat the same paddings and must be changed together.
 */
#include "app/views/goals/GoalRowList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include "app/views/goals/GoalParts.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"

namespace kelvo {

namespace {

// Shared by rowHeight and hoverButtonRect, so a wide row and the clickable area of its button stay
// in step.
constexpr double wideHeight = 58;
constexpr double progressWidth = 180;
constexpr double figureWidth = 150;
constexpr double chipWidth = 84;
// Width of the column, not of the button: the button is as wide as its text needs and sits against
// the column's trailing edge.
constexpr double buttonWidth = 84;
constexpr double gap = 16;

QFont nameFont() { return Theme::system(13, QFont::DemiBold); }

// Rounded up, so 15.6 becomes 16. The other parts of a row's height are whole numbers, so row tops
// are whole too.
double lineHeight(const QFont& font) { return std::ceil(QFontMetricsF(font).height()); }

// `lit` covers both a hovered and a selected row. A breached row keeps its negative tint and only
// deepens it when lit, and the transparent result tells paintEvent to skip the fill.
QColor rowFill(const GoalRowView& row, bool lit) {
    if (row.breached) return Painting::tinted(ColorRole::negative, lit ? 0.12 : 0.07);
    return lit ? Theme::color(ColorRole::bgHover) : QColor(Qt::transparent);
}

// The outlined button of a hovered wide row.
double buttonContentWidth(const GoalRowView& row) {
    // Padding, symbol, gap, text, padding: 42 besides the text, so a title measuring 30 makes a
    // button 72 wide. paintWide relies on the same sum when it starts the text at 18 and gives it
    // the width less 42.
    return 12 + 13 + 5 + RowPaint::width(Theme::system(12, QFont::Medium), row.hoverTitle) + 12;
}

// Draws `text` wrapped onto at most two lines in `box`, the second cut with an ellipsis.
void twoLines(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, ColorRole role,
              Qt::LayoutDirection direction) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    // Only the first line is laid out, to find where the text breaks; what follows is drawn as one
    // single line, however long. The line's length is known only after setLineWidth.
    QTextLine first = layout.createLine();
    first.setLineWidth(box.width());
    const int firstEnd = first.textStart() + first.textLength();
    layout.endLayout();
    // For "Summer holiday in Lisbon" breaking after "holiday ", firstEnd is 15 and the rest is "in
    // Lisbon". Trimming both parts keeps the space at the break from shifting the text.
    const QString rest = text.mid(firstEnd);
    const double line = lineHeight(font);
    RowPaint::line(painter, QRectF(box.left(), box.top(), box.width(), line), text.left(firstEnd).trimmed(), font, role);
    if (!rest.isEmpty())
        RowPaint::line(painter, QRectF(box.left(), box.top() + line, box.width(), line), rest.trimmed(), font, role);
}

} // namespace

GoalRowList::GoalRowList(QWidget* parent) : QWidget(parent) {
    // Hovering depends on move events that arrive with no button pressed.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("goalRows"));
    Painting::followTheme(this);
    // Each row is one element to assistive technologies: its words combined, a button that opens it.
    exposeRows(this, {.count = [this] { return static_cast<int>(rows_.size()); },
                      .text =
                          [this](int i) {
                              const GoalRowView& row = rows_.at(static_cast<std::size_t>(i));
                              // Reads the sub line or the detail according to which one the layout
                              // paints. The figure, the target and the caption are read in both,
                              // though the compact layout paints the headline instead of them.
                              return QStringList{row.name, compact_ ? row.detail : row.sub, row.figure, row.targetWords,
                                                 row.caption, row.chip.text}
                                  .join(QStringLiteral(", "));
                          },
                      .rect = [this](int i) { return rowRect(static_cast<std::size_t>(i)); },
                      .pressable = [](int) { return true; },
                      .press =
                          [this](int i) {
                              if (const auto open = onOpen) open(rows_.at(static_cast<std::size_t>(i)).id);
                          },
                      // The goal whose panel is open.
                      .chosen = [this](int i) { return rows_.at(static_cast<std::size_t>(i)).selected; }});
    cursor_ = new RowCursor(this);
    // Tab gives the list focus, but a mouse click does not, so clicking a row leaves the focus
    // where it was.
    setFocusPolicy(Qt::TabFocus);
}

QVariant GoalRowList::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Reports the rectangle of the keyboard cursor in place of the widget's default. QScrollArea
    // asks for it when bringing a child into view, so it can scroll to the current row and not
    // just to the list.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

void GoalRowList::setRows(std::vector<GoalRowView> rows, bool compact) {
    rows_ = std::move(rows);
    compact_ = compact;
    // The highlight survives a refresh while its index still exists, so the hover button does not
    // vanish under a resting pointer. It belongs to the position, not to the goal: after a reorder
    // it lights whichever row is there now.
    if (hovered_ && *hovered_ >= rows_.size()) hovered_.reset();
    rowsChanged(this);
    cursor_->rowsChanged();
    // New rows need new offsets even if the widget keeps its size, so the calculation is run by
    // hand. The null event skips the base class and the geometry update, which follows here
    // anyway.
    resizeEvent(nullptr);
    updateGeometry();
    update();
}

void GoalRowList::setHovered(std::optional<std::size_t> index) {
    // The index is not checked: one past the last row simply matches nothing in paintEvent. The
    // next mouse move or leave replaces it.
    hovered_ = index;
    update();
}

bool GoalRowList::nameWraps(const GoalRowView& row, double width) const {
    // What remains beside the headline and the chevron, one point less than the nameRoom that
    // paintTwoLine uses, so a name judged to fit does fit. At width 320 with a headline of 60,
    // this gives 200 and nameRoom is 201. Both the height and the painting ask this method, which
    // keeps them in agreement.
    const double room = width - 32 - 8 - RowPaint::width(Theme::amount(11), row.headline) - 8 - 12;
    return RowPaint::width(nameFont(), row.name) > room;
}

double GoalRowList::rowHeight(const GoalRowView& row, double width) const {
    if (!compact_) return wideHeight;
    const double name = lineHeight(nameFont()) * (nameWraps(row, width) ? 2 : 1);
    return 12 + name + 8 + 12 + 8 + 20 + 12;
}

int GoalRowList::heightForWidth(int width) const {
    double height = 0;
    for (const GoalRowView& row : rows_) height += rowHeight(row, width);
    return static_cast<int>(std::ceil(height));
}

// The height depends on the width when names can wrap, so the hint uses the current width and
// falls back to 640 if there is none.
QSize GoalRowList::sizeHint() const { return {480, heightForWidth(width() > 0 ? width() : 640)}; }

void GoalRowList::resizeEvent(QResizeEvent* event) {
    if (event) QWidget::resizeEvent(event);
    tops_.clear();
    double top = 0;
    for (const GoalRowView& row : rows_) {
        tops_.push_back(top);
        top += rowHeight(row, width());
    }
    // One extra entry holds the total height, so each row ends where the next begins and the last
    // needs no special case. Two wide rows give 0, 58, 116.
    tops_.push_back(top);
    // A new width may change which compact names wrap, and with them the height the layout should
    // grant.
    if (event) updateGeometry();
}

QRect GoalRowList::rowRect(std::size_t index) const {
    // Also covers the time before the first layout, when tops_ is still empty. Written as index +
    // 1 because a size of 0 minus 1 would wrap around.
    if (index + 1 >= tops_.size()) return {};
    return QRectF(0, tops_[index], width(), tops_[index + 1] - tops_[index]).toAlignedRect();
}

// Must match the button that paintWide draws, since clicks are tested against this rectangle. In a
// row 1000 wide the trailing edge is 958, which is also where paintWide's button column ends.
QRect GoalRowList::hoverButtonRect(std::size_t index) const {
    if (compact_ || index >= rows_.size()) return {};
    const QRect row = rowRect(index);
    const double button = buttonContentWidth(rows_[index]);
    // Leading offset of the button column's trailing edge: padding, chevron and one gap.
    const double trailingEdge = row.width() - 16 - 10 - gap;
    const RowPaint::Mirror mirror{QRectF(row), layoutDirection() == Qt::RightToLeft};
    // The mirror takes x from the leading edge of the row but y as a widget coordinate, so the
    // row's top is added here.
    return mirror.at(trailingEdge - button, row.top() + (wideHeight - 26) / 2, button, 26).toAlignedRect();
}

std::optional<std::size_t> GoalRowList::rowAt(QPoint point) const {
    for (std::size_t i = 0; i + 1 < tops_.size(); ++i)
        if (point.y() >= tops_[i] && point.y() < tops_[i + 1]) return i;
    return std::nullopt;
}

void GoalRowList::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<std::size_t> at = rowAt(event->position().toPoint());
    setCursor(at ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (at == hovered_) return;
    hovered_ = at;
    update();
}

void GoalRowList::leaveEvent(QEvent*) {
    hovered_.reset();
    update();
}

void GoalRowList::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<std::size_t> at = rowAt(event->position().toPoint());
    if (!at) return;
    // A copy, because a handler may call setRows and replace the rows while it is still using the
    // id.
    const Uuid id = rows_[*at].id;
    if (event->button() == Qt::RightButton) {
        // The menu is anchored to a rectangle of one point at the pointer, in this widget's
        // coordinates.
        if (const auto menu = onMenu) menu(id, QRect(event->position().toPoint(), QSize(1, 1)));
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // The hover button takes clicks only while it shows, on the row under the pointer.
    if (!compact_ && hovered_ == at && hoverButtonRect(*at).contains(event->position().toPoint())) {
        if (const auto button = onHoverButton) button(id);
        // Returning here keeps a click on the button from opening the goal as well.
        return;
    }
    if (const auto open = onOpen) open(id);
}

void GoalRowList::paintWide(QPainter& painter, const GoalRowView& row, const QRectF& box, bool hovered) const {
    const RowPaint::Mirror mirror{box, layoutDirection() == Qt::RightToLeft};
    const double chevron = 10;
    const double fixed = progressWidth + figureWidth + chipWidth + buttonWidth + chevron + 5 * gap;
    // The name column takes what the fixed ones leave: they need 588 with their gaps, so a row
    // 1000 wide gives it 380. It never goes below 40.
    const double nameWidth = std::max(40.0, box.width() - 32 - fixed);
    const double mid = box.height() / 2;
    double x = 16;
    const ColorRole nameRole = row.archived ? ColorRole::textSecondary : ColorRole::textPrimary;
    RowPaint::line(painter, mirror.at(x, mid - 18, nameWidth, 18), row.name, nameFont(), nameRole);
    RowPaint::line(painter, mirror.at(x, mid + 2, nameWidth, 15), row.sub, Theme::system(11), ColorRole::textTertiary);
    x += nameWidth + gap;
    const GoalBarModel bar(row.status);
    // The rectangle is already mirrored; the direction is passed as well so that the fill inside
    // it starts from the right edge in right-to-left.
    paintGoalBar(painter, mirror.at(x, mid - 14, progressWidth, 12), bar, 6, layoutDirection());
    RowPaint::line(painter, mirror.at(x, mid + 2, progressWidth, 14), row.caption, Theme::amount(10.5),
                   ColorRole::textTertiary);
    x += progressWidth + gap;
    const ColorRole figureRole = row.archived ? ColorRole::textSecondary : ColorRole::textPrimary;
    QFont figureFont = Theme::amount(13, QFont::DemiBold);
    // A figure too wide for its column drops to 11 pixels instead of pushing the columns after it,
    // which would no longer line up between rows.
    if (RowPaint::width(figureFont, row.figure) > figureWidth) figureFont.setPixelSize(11);
    RowPaint::line(painter, mirror.at(x, mid - 18, figureWidth, 18), row.figure, figureFont, figureRole, Qt::AlignTrailing);
    RowPaint::line(painter, mirror.at(x, mid + 2, figureWidth, 15), row.targetWords, Theme::amount(11),
                   ColorRole::textTertiary, Qt::AlignTrailing);
    x += figureWidth + gap;
    const QSizeF chip = CardPaint::chipSize(row.chip);
    // Centred in its column, so a chip 60 wide starts 12 in. Mirroring a box of the chip's exact
    // size makes its left corner the right place to draw from in both directions.
    const QRectF chipBox = mirror.at(x + (chipWidth - chip.width()) / 2, mid - chip.height() / 2, chip.width(), chip.height());
    CardPaint::chip(painter, this, chipBox.topLeft(), row.chip);
    x += chipWidth + gap;
    if (hovered) {
        const double button = buttonContentWidth(row);
        const QRectF buttonBox = mirror.at(x + buttonWidth - button, mid - 13, button, 26);
        Painting::roundedBox(painter, buttonBox, 6, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror inner{buttonBox.adjusted(12, 0, -12, 0), layoutDirection() == Qt::RightToLeft};
        RowPaint::symbol(painter, inner.at(0, buttonBox.top(), 13, 26), row.hoverSymbol, 11, ColorRole::textPrimary,
                         layoutDirection(), devicePixelRatioF());
        RowPaint::line(painter, inner.at(18, buttonBox.top(), button - 42, 26), row.hoverTitle,
                       Theme::system(12, QFont::Medium), ColorRole::textPrimary);
    }
    // Advances whether or not the button was drawn, so the chevron does not move on hover.
    x += buttonWidth + gap;
    RowPaint::symbol(painter, mirror.at(x, 0, chevron, box.height()), QStringLiteral("chevron.forward"), 10,
                     ColorRole::textTertiary, layoutDirection(), devicePixelRatioF());
}

void GoalRowList::paintTwoLine(QPainter& painter, const GoalRowView& row, const QRectF& box) const {
    const RowPaint::Mirror mirror{box, layoutDirection() == Qt::RightToLeft};
    const double inner = box.width() - 32;
    const QFont headlineFont = Theme::amount(11);
    const double headline = RowPaint::width(headlineFont, row.headline) + 1;
    // Leaves room for the headline, the chevron and a gap of 8 before each. In a row 320 wide with
    // a headline of 60, the name covers 16 to 217, the headline 225 to 286 and the chevron 294 to
    // 304.
    const double nameRoom = std::max(40.0, inner - headline - 8 - 10 - 8);
    const double nameLine = lineHeight(nameFont());
    const bool wraps = nameWraps(row, box.width());
    double y = 12;
    const ColorRole nameRole = row.archived ? ColorRole::textSecondary : ColorRole::textPrimary;
    if (wraps) twoLines(painter, mirror.at(16, y, nameRoom, nameLine * 2), row.name, nameFont(), nameRole, layoutDirection());
    else RowPaint::line(painter, mirror.at(16, y, nameRoom, nameLine), row.name, nameFont(), nameRole);
    RowPaint::line(painter, mirror.at(16 + inner - 18 - headline, y, headline, nameLine), row.headline, headlineFont,
                   row.headlineWarns ? ColorRole::warning : ColorRole::textTertiary);
    RowPaint::symbol(painter, mirror.at(16 + inner - 10, y, 10, nameLine), QStringLiteral("chevron.forward"), 10,
                     ColorRole::textTertiary, layoutDirection(), devicePixelRatioF());
    // Steps down by the same name height that rowHeight counted; a different wrap decision here
    // would push the last line out of the row.
    y += nameLine * (wraps ? 2 : 1) + 8;
    paintGoalBar(painter, mirror.at(16, y, inner, 12), GoalBarModel(row.status), 6, layoutDirection());
    y += 12 + 8;
    const QSizeF chip = CardPaint::chipSize(row.chip);
    // The chip keeps its full width and the detail gives way, down to nothing in a very narrow
    // row.
    RowPaint::line(painter, mirror.at(16, y, std::max(0.0, inner - chip.width() - 8), 20), row.detail, Theme::system(11),
                   ColorRole::textTertiary);
    const QRectF chipBox = mirror.at(16 + inner - chip.width(), y + (20 - chip.height()) / 2, chip.width(), chip.height());
    CardPaint::chip(painter, this, chipBox.topLeft(), row.chip);
}

void GoalRowList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const GoalRowView& row = rows_[i];
        const QRectF box = QRectF(rowRect(i));
        const bool hovered = hovered_ == i;
        // Selection lights the row like hovering does, but only the real hover state is passed on
        // to paintWide, so a selected row shows no button by itself.
        const QColor fill = rowFill(row, hovered || row.selected);
        if (fill.alpha() > 0) painter.fillRect(box, fill);
        // Drawn after the fill, which would otherwise cover it, and left out above the first row.
        if (i > 0) Painting::hairline(painter, box, Painting::LineEdge::top, ColorRole::border, layoutDirection());
        // Rows paint in their own coordinates: the row's top is the painter's origin.
        painter.save();
        painter.translate(0, box.top());
        const QRectF local(0, 0, box.width(), box.height());
        if (compact_) paintTwoLine(painter, row, local);
        else paintWide(painter, row, local, hovered);
        painter.restore();
    }
    // Comes last so that no row's fill hides it, and after the restore, so the painter is back in
    // widget coordinates.
    cursor_->paint(painter);
}

} // namespace kelvo

#include "moc_GoalRowList.cpp"
