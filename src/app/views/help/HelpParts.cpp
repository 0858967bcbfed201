/*
 * Paints the small pieces that help screens are put together from and arranges a label with its
 * chips. The painted widgets store no colours: they ask the theme at each paint, after a
 * constructor that calls Painting::followTheme. The arranging widget paints nothing itself. Its
 * hints, its height and its placement measure the same items, and the last two both ask
 * fitsOneRow, so the height it reports to a layout matches the arrangement it makes on resize.
 */
#include "app/views/help/HelpParts.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

constexpr int rowGap = 8;
constexpr int columnGap = 6;

QFont chipFont() { return Theme::system(12); }

} // namespace

BulletDot::BulletDot(int baseline, QWidget* parent) : QWidget(parent) {
    // The widget ends on the baseline, so the paint code can measure from its bottom edge. The
    // floor of 8 keeps the dot's top from going negative: baseline 5 gives a widget 8 high.
    setFixedSize(4, std::max(baseline, 8));
    Painting::followTheme(this);
}

void BulletDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::textTertiary));
    // With a baseline of 14 the dot covers 6 to 10.
    painter.drawEllipse(QRectF(0, height() - 8, 4, 4));
}

StepBadge::StepBadge(int number, QWidget* parent) : QWidget(parent), number_(number) {
    setFixedSize(20, 20);
    setAccessibleName(QString::fromStdString(L10n::number(number)));
    Painting::followTheme(this);
}

void StepBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgActive));
    painter.drawEllipse(QRectF(rect()));
    painter.setPen(Theme::color(ColorRole::textPrimary));
    painter.setFont(Theme::amount(11));
    painter.drawText(rect(), Qt::AlignCenter, QString::fromStdString(L10n::number(number_)));
}

HelpRule::HelpRule(QWidget* parent) : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void HelpRule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::borderSubtle));
}

SymbolTile::SymbolTile(const QString& symbol, QWidget* parent) : QWidget(parent), symbol_(symbol) {
    setFixedSize(28, 28);
    Painting::followTheme(this);
}

void SymbolTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgActive));
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
    const QPixmap symbol = Painting::symbol(this, symbol_, 13, Icons::Weight::regular, ColorRole::textSecondary);
    const QSizeF size = symbol.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), symbol);
}

RelatedChip::RelatedChip(const QString& title, QWidget* parent) : KitButton(parent) {
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

// The 20 is the space at both ends; paintEvent takes the same 20 off again, so the two must change
// together. A title 60 wide gives a chip 80 wide.
QSize RelatedChip::sizeHint() const { return {Painting::textWidth(chipFont(), text()) + 20, 24}; }

QSize RelatedChip::minimumSizeHint() const { return sizeHint(); }

void RelatedChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit in on each side keeps the whole 1 wide outline inside the widget. A chip 24 high
    // gets a box 23 high and a corner radius of 11.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Theme::color(ColorRole::border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setFont(chipFont());
    painter.setPen(Theme::color(ColorRole::accentText));
    // Shortens the title only when the chip is narrower than its hint, as RelatedRow::place makes
    // it in a row narrower than the chip.
    const QString shown = QFontMetrics(chipFont()).elidedText(text(), Qt::ElideRight, width() - 20);
    Painting::drawText(painter, QRectF(10, 0, width() - 20, height()), Qt::AlignCenter, shown);
}

RelatedRow::RelatedRow(QWidget* label, std::vector<QWidget*> chips, QWidget* parent)
    : QWidget(parent), label_(label), chips_(std::move(chips)) {
    // The row has no layout of its own: it owns the items as their parent, and place() gives them
    // their geometry.
    for (QWidget* item : items()) item->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::vector<QWidget*> RelatedRow::items() const {
    std::vector<QWidget*> all{label_};
    all.insert(all.end(), chips_.begin(), chips_.end());
    return all;
}

bool RelatedRow::fitsOneRow(int width) const { return sizeHint().width() <= width; }

QSize RelatedRow::sizeHint() const {
    int wide = 0;
    int high = 0;
    for (QWidget* item : items()) {
        wide += item->sizeHint().width();
        high = std::max(high, item->sizeHint().height());
    }
    // One gap for each chip, as the label comes first: a label 50 wide with chips of 80 and 90
    // needs 220 + 2 * 8 = 236.
    wide += rowGap * static_cast<int>(chips_.size());
    return {wide, high};
}

QSize RelatedRow::minimumSizeHint() const {
    int wide = 0;
    for (QWidget* item : items()) wide = std::max(wide, item->sizeHint().width());
    // The height is that at the widest item's width, while the width asked for stops at 120, since
    // place() can narrow the items.
    return {std::min(wide, 120), heightForWidth(wide)};
}

int RelatedRow::heightForWidth(int width) const {
    if (fitsOneRow(width)) return sizeHint().height();
    int high = 0;
    for (QWidget* item : items()) high += item->sizeHint().height();
    // Items 16, 24 and 24 high stack to 64 + 2 * 6 = 76.
    return high + columnGap * static_cast<int>(chips_.size());
}

void RelatedRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void RelatedRow::place() {
    const bool oneRow = fitsOneRow(width());
    const int rowHeight = sizeHint().height();
    int x = 0;
    int y = 0;
    for (QWidget* item : items()) {
        const QSize size = item->sizeHint();
        const int wide = std::min(size.width(), width());
        QRect box = oneRow ? QRect(x, (rowHeight - size.height()) / 2, wide, size.height())
                           : QRect(0, y, wide, size.height());
        // Boxes are worked out from the left and mirrored here: in a right-to-left row 300 wide, a
        // box 50 wide at 0 lands at 250.
        item->setGeometry(QStyle::visualRect(layoutDirection(), rect(), box));
        x += size.width() + rowGap;
        y += size.height() + columnGap;
    }
}

} // namespace kelvo

#include "moc_HelpParts.cpp"
