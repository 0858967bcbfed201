/*
 * Supplies the small painted widgets and ready-made labels, links and symbols that the investments
 * views are put together from. The painted widgets keep a colour role or a colour function, not a
 * finished colour, and resolve it in `paintEvent`; together with `followTheme` in their
 * constructors, this lets a repaint pick up a new theme.
 */
#include "app/views/investments/InvestmentsParts.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "core/base/TextKey.h"

namespace kelvo::InvestmentsParts {

// A role takes precedence, and the light and dark pair serves types without one. The result holds
// for the present appearance, so ask again rather than store it.
QColor typeColor(InvestmentType type) {
    const InvestmentTexts::TypeColour colour = InvestmentTexts::typeColour(type);
    if (colour.role) return Theme::color(*colour.role);
    return QColor::fromRgb(Theme::appearance() == Appearance::dark ? colour.pair.dark : colour.pair.light);
}

EdgeStrip::EdgeStrip(int height, Painting::LineEdge edge, QWidget* parent) : QWidget(parent), edge_(edge) {
    setFixedHeight(height);
    Painting::followTheme(this);
}

void EdgeStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), edge_, ColorRole::borderSubtle, layoutDirection());
}

Card::Card(std::optional<ColorRole> fill, QWidget* parent, double radius)
    : QWidget(parent), fill_(fill), radius_(radius) {
    Painting::followTheme(this);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without a fill the inside is transparent and the parent's background shows through; the
    // border is drawn either way.
    Painting::roundedBox(painter, QRectF(rect()), radius_, fill_ ? Theme::color(*fill_) : QColor(Qt::transparent),
                         Theme::color(ColorRole::border), 1);
}

Dot::Dot(std::function<QColor()> color, int side, QWidget* parent)
    : QWidget(parent), color_(std::move(color)), side_(side) {
    setFixedSize(side, side);
    Painting::followTheme(this);
}

void Dot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The function is called at each paint, so the dot follows the theme. It must not be empty, as
    // calling an empty `std::function` throws.
    painter.setBrush(color_());
    painter.drawEllipse(QRectF(0, 0, side_, side_));
}

Figure::Figure(QString text, ColorRole role, double size, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), role_(role), size_(size) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Called by the figure it shows, in full where it is drawn smaller to fit.
    setAccessibleName(text_);
    Painting::followTheme(this);
}

void Figure::setText(const QString& text) {
    // An unchanged text stops here, which spares the layout pass and the repaint below.
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text_);
    // The size hint depends on the text, so the layout has to ask again; `update` is still needed
    // for a new text of the same width.
    updateGeometry();
    update();
}

QSize Figure::sizeHint() const {
    return {Painting::textWidth(Theme::amount(size_, QFont::Medium), text_), static_cast<int>(size_ * 1.35)};
}

// Lets a layout squeeze the figure down to 40, far below its text's width; `paintEvent` then draws
// it smaller.
QSize Figure::minimumSizeHint() const { return {40, sizeHint().height()}; }

void Figure::paintEvent(QPaintEvent*) {
    const int full = Painting::textWidth(Theme::amount(size_, QFont::Medium), text_);
    // Shrinks the font in proportion to the missing width, but not below 60 percent. At size 20
    // with a text 200 wide, a width of 150 gives 15; a width of 100 would give 10, so the floor of
    // 12 applies.
    const double size = full > width() ? std::max(size_ * 0.6, size_ * width() / std::max(1, full)) : size_;
    QPainter painter(this);
    painter.setFont(Theme::amount(size, QFont::Medium));
    painter.setPen(Theme::color(role_));
    Painting::drawText(painter, QRectF(rect()), Qt::AlignLeading | Qt::AlignVCenter, text_);
}

TextLabel* text(const QFont& font, ColorRole role, const QString& shown, QWidget* parent, bool wraps) {
    auto* made = TextLabel::made(font, role, shown, parent, wraps);
    // A wrapped text starts at the top, so its first line keeps its place as lines are added; a
    // single line sits in the middle of its height.
    made->keepLeading(wraps ? Qt::AlignTop : Qt::AlignVCenter);
    return made;
}

QWidget* symbol(const QString& name, int side, double points, ColorRole role, QWidget* parent) {
    auto* shown = new SymbolButton(name, side, points, Icons::Weight::regular, parent);
    shown->setRole(role);
    // This button serves as a picture: clicks pass through to what lies beneath, and the Tab key
    // skips it.
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    shown->setFocusPolicy(Qt::NoFocus);
    return shown;
}

LinkButton* link(const QString& title, const QFont& font, const char* objectName, QWidget* parent) {
    auto* made = new LinkButton(parent);
    made->setFont(font);
    made->setTitle(title);
    made->setCursor(Qt::PointingHandCursor);
    made->setObjectName(QString::fromLatin1(objectName));
    return made;
}

IconTile::IconTile(QString symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) {
    setFixedSize(40, 40);
    Painting::followTheme(this);
}

void IconTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgHover), Theme::color(ColorRole::border), 1);
    const QPixmap shown = Painting::symbol(this, symbol_, 16, Icons::Weight::regular, ColorRole::textSecondary);
    // Centring needs the size in points, not pixels. A symbol 16 points wide starts at (40 - 16) /
    // 2 = 12, whereas its 32 pixels on a double-density screen would put it at 4.
    const QSizeF size = shown.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), shown);
}

int menuWidth(const std::vector<DropdownItem>& items) {
    // Wide enough for the longest entry (a name in "Rename “…”…" in a long language), within
    // bounds: a long name is still cut short rather than widening the menu past the page.
    int width = 240;
    const QFontMetrics metrics(Theme::ui());
    // The 60 are added to the title's width for the rest of the entry. A title of 250 gives 310,
    // one of 400 is held at 380 by the bound below, and an empty list keeps 240.
    for (const DropdownItem& item : items) width = std::max(width, metrics.horizontalAdvance(item.title) + 60);
    return std::min(width, 380);
}

} // namespace kelvo::InvestmentsParts
