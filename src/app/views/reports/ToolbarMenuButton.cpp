/*
 * Draws the report toolbar's drop-down buttons and the rows and dividers inside their popovers.
 * `setButton` stores what a button shows and asks for a new layout and repaint; `sizeHint` and
 * `paintEvent` then both read that stored value. The two must use the same margins, gaps and
 * symbol sizes, or text would overrun the fixed width. Painting works in left-to-right coordinates
 * and mirrors each rectangle for right-to-left layouts.
 */
#include "app/views/reports/ToolbarMenuButton.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// The space between neighbouring parts of the button: symbol, lead, title and chevron.
constexpr int gap = 6;

int margin(bool compact) { return compact ? 8 : 10; }

int symbolSide(double points) { return qRound(Icons::pixelsForPoints(points)); }

} // namespace

ToolbarMenuButton::ToolbarMenuButton(QWidget* parent) : KitButton(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(28);
    Painting::followTheme(this);
    onClick = [this] {
        // `menu` is looked up at the moment of opening, so it can be assigned after construction.
        // While it is unset, an empty widget stands in and the popover still gets content.
        popover_.toggle(this, Edge::bottom, [this]() -> QWidget* { return menu ? menu() : new QWidget; });
    };
}

void ToolbarMenuButton::setButton(const ReportToolbarModel::MenuButton& button) {
    button_ = button;
    setToolTip(ReportToolbarModel::menuTooltip(button));
    setAccessibleName(button.lead ? *button.lead + QLatin1Char(' ') + button.title : button.title);
    // The size policy is fixed, so the width follows `sizeHint`; without this call a longer title
    // would keep the old width.
    updateGeometry();
    update();
}

QSize ToolbarMenuButton::sizeHint() const {
    // Adds up the parts in the order `paintEvent` draws them. A compact button is two margins of 8
    // plus the symbol; a full one has margins of 10 and adds a gap of 6 before each further part.
    int width = 2 * margin(button_.compact) + symbolSide(11);
    if (!button_.compact) {
        if (button_.lead) width += gap + Painting::textWidth(Theme::ui(), *button_.lead);
        width += gap + Painting::textWidth(Theme::uiMedium(), button_.title);
        width += gap + symbolSide(9);
    }
    return {width, 28};
}

void ToolbarMenuButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    Painting::roundedBox(painter, QRectF(rect()), 6,
                         Theme::color(isOpen() ? ColorRole::bgActive : ColorRole::bgSurface),
                         Theme::color(ColorRole::border), 1);
    const Qt::LayoutDirection direction = layoutDirection();
    // Mirrors a rectangle within the button for right-to-left layouts. In a button 100 wide, a
    // symbol 11 wide at x = 10 moves to x = 79.
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    const int middle = height() / 2;
    int x = margin(button_.compact);
    const auto drawSymbol = [&](const QString& name, double points, Icons::Weight weight) {
        const QPixmap icon = Painting::symbol(this, name, points, weight, ColorRole::textTertiary);
        const int side = qRound(icon.deviceIndependentSize().width());
        painter.drawPixmap(visual(QRect(x, middle - side / 2, side, side)).topLeft(), icon);
        // Both drawing helpers advance `x` past what they drew, so the order of the calls below is
        // the order on screen.
        x += side + gap;
    };
    const auto drawLine = [&](const QFont& font, ColorRole role, const QString& text) {
        painter.setFont(font);
        painter.setPen(Theme::color(role));
        const int w = Painting::textWidth(font, text);
        Painting::drawText(painter, visual(QRect(x, 0, w, height())), Qt::AlignLeading | Qt::AlignVCenter, text);
        x += w + gap;
    };
    drawSymbol(button_.symbol, 11, Icons::Weight::regular);
    if (button_.compact) return;
    if (button_.lead) drawLine(Theme::ui(), ColorRole::textTertiary, *button_.lead);
    drawLine(Theme::uiMedium(), ColorRole::textPrimary, button_.title);
    drawSymbol(QStringLiteral("chevron.down"), 9, Icons::Weight::semibold);
}

// The box has no parent when returned, so the caller must place it in a layout or otherwise own
// it.
QWidget* menuDivider() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 4);
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("reportMenuDivider"));
    line->setFixedHeight(1);
    // The colour is read once, when the divider is made. `HexArgb` keeps the alpha of the border
    // colour, which the plain name would drop.
    line->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::color(ColorRole::border).name(QColor::HexArgb)));
    layout->addWidget(line);
    return box;
}

ReportMenuRowView::ReportMenuRowView(const ReportMenuRow& row, QWidget* parent) : KitButton(parent), row_(row) {
    setObjectName(QStringLiteral("reportMenuRow"));
    setText(row.title);
    setAccessibleName(row.title);
    setToolTip(row.tooltip);
    // A row without a detail passes an empty string in its place.
    setAccessibleDescription(SpokenText::joined({row.detail.value_or(QString()), row.tooltip}));
    setEnabled(row.enabled);
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

QSize ReportMenuRowView::sizeHint() const {
    // The 20 is the margin of 10 at each end and the 12 below is the gap before the detail, as
    // `paintEvent` lays them out. The title is measured in the medium font even when unselected,
    // so the hint does not depend on the selection.
    int width = 20 + Painting::textWidth(Theme::uiMedium(), row_.title);
    if (row_.detail) width += 12 + Painting::textWidth(Theme::uiSmall(), *row_.detail);
    return {width, 28};
}

void ReportMenuRowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    const Qt::LayoutDirection direction = layoutDirection();
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    if (row_.selected) Painting::roundedBox(painter, QRectF(rect()), 5, Theme::color(ColorRole::bgActive), QColor(), 0);
    const int left = 10;
    int right = width() - 10;
    // The detail is placed first because it takes its full width; the title gets what is left. In
    // a row 200 wide with a detail of 50, `right` falls from 190 to 128 and the title has 118.
    if (row_.detail) {
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(row_.enabled ? ColorRole::textTertiary : ColorRole::textDisabled));
        const int w = Painting::textWidth(painter.font(), *row_.detail);
        Painting::drawText(painter, visual(QRect(right - w, 0, w, height())), Qt::AlignTrailing | Qt::AlignVCenter,
                           *row_.detail);
        right -= w + 12;
    }
    painter.setFont(row_.selected ? Theme::uiMedium() : Theme::ui());
    painter.setPen(Theme::color(row_.enabled ? ColorRole::textPrimary : ColorRole::textDisabled));
    // A row narrower than its detail and margins gives the title a width of zero, not a negative
    // one.
    const QRect title = visual(QRect(left, 0, std::max(0, right - left), height()));
    Painting::drawText(painter, title, Qt::AlignLeading | Qt::AlignVCenter,
                       painter.fontMetrics().elidedText(row_.title, Qt::ElideRight, title.width()));
}

} // namespace kelvo

#include "moc_ToolbarMenuButton.cpp"
