/*
 * Shows one symbol as a selectable cell and gives it a spoken name. The constructor fixes the
 * height, lets the width grow with the row and derives the accessible name from the symbol. The
 * selected state is only stored and painted here: setSelected does not touch other cells, so
 * whoever holds the grid has to clear the previous one.
 */
#include "app/views/kit/controls/SymbolCell.h"

#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

// What the icon tiles' symbols show, in words a screen reader says; a symbol not listed is
// called by its name with the dots read as spaces.
QString symbolWords(const QString& symbol) {
    // Built once, on the first call, and searched from the top for an exact match. The words are
    // translated at each lookup, not when the table is built.
    static const std::pair<QLatin1String, const char*> words[] = {
        {QLatin1String("building.2"), textKey("Building")},
        {QLatin1String("storefront"), textKey("Shop front")},
        {QLatin1String("cup.and.saucer"), textKey("Cup and saucer")},
        {QLatin1String("briefcase"), textKey("Briefcase")},
        {QLatin1String("paintpalette"), textKey("Paint palette")},
        {QLatin1String("chevron.left.forwardslash.chevron.right"), textKey("Code")},
        {QLatin1String("camera"), textKey("Camera")},
        {QLatin1String("leaf"), textKey("Leaf")},
        {QLatin1String("paperplane"), textKey("Paper plane")},
        {QLatin1String("heart"), textKey("Heart")},
        {QLatin1String("star"), textKey("Star")},
        {QLatin1String("bolt"), textKey("Lightning bolt")},
        {QLatin1String("globe"), textKey("Globe")},
        {QLatin1String("bag"), textKey("Bag")},
        {QLatin1String("scissors"), textKey("Scissors")},
        {QLatin1String("wrench.adjustable"), textKey("Wrench")},
        {QLatin1String("box.truck"), textKey("Delivery truck")},
        {QLatin1String("stethoscope"), textKey("Stethoscope")},
        {QLatin1String("graduationcap"), textKey("Graduation cap")},
        {QLatin1String("music.note"), textKey("Music note")},
    };
    for (const auto& [name, said] : words)
        if (symbol == name) return trKit(said);
    // Works on a copy because replace() changes the string in place. A name such as "star.fill"
    // does not match "star" above and is read as "star fill".
    return QString(symbol).replace(QLatin1Char('.'), QLatin1Char(' '));
}

} // namespace

SymbolCell::SymbolCell(QString symbol, int height, double points, QWidget* parent)
    : KitButton(parent), symbol_(std::move(symbol)), points_(points) {
    setFixedHeight(height);
    setMinimumWidth(24);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Read from the member because the `symbol` parameter has been moved from by now. The name is
    // set only here, which suffices as the symbol does not change afterwards.
    setAccessibleName(symbolWords(symbol_));
    Painting::followTheme(this);
}

// Setting the state the cell already has returns early, so an owner can call this on a whole grid
// and only the cells that change repaint.
void SymbolCell::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    update();
}

void SymbolCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    // The box is drawn after the feedback and before the glyph, so the fill lies behind the
    // symbol. The inset of 0.75 is half the 1.5 outline, which leaves room for the outer half of a
    // stroke centred on the box's edge; without it the widget's bounds would clip that half.
    if (selected_)
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 6,
                             Theme::color(ColorRole::bgActive), Theme::color(ColorRole::accentMark), 1.5);
    const QPixmap glyph = Painting::symbol(this, symbol_, points_, Icons::Weight::regular,
                                           selected_ ? ColorRole::textPrimary : ColorRole::textSecondary);
    const QSizeF size = QSizeF(glyph.size()) / glyph.devicePixelRatio();
    // Centred by its size in logical units: a glyph 20 wide in a cell 50 wide starts at 15. A
    // glyph larger than the cell gets a negative offset and is clipped evenly on both sides.
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), glyph);
}

} // namespace kelvo
