/*
 * Paints the small pieces the planner's cards share and provides the link, box button and popover
 * widgets built with the same text helpers. The free painting functions draw into a box or from a
 * position the caller gives them and keep no state. Each button keeps its title or state and draws
 * it in its paint handler, where `PopoverRow` hands the content to a callback. Sizes are worked
 * out apart from the drawing, so a font, gap or padding changed in a paint function must change in
 * its size function too.
 */
#include "app/views/planner/PlannerControls.h"

#include <QPainter>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace PlannerSpeech {

QString axes(const QStringList& scale, const QStringList& months) {
    QStringList said;
    if (!scale.isEmpty()) said << kelvo::tr("Scale: %@", scale.join(QStringLiteral(", ")));
    if (!months.isEmpty()) said << kelvo::tr("Months: %@", months.join(QStringLiteral(", ")));
    return SpokenText::listed(said);
}

} // namespace PlannerSpeech

namespace PlannerPaint {

// The result excludes `x`: a title 80 wide with a note 40 wide gives 80 + 8 + 40 = 128, so the
// next item can start from `x + 128`. Both texts get their full measured width, so the caller has
// to see that the row has room for them.
double cardHeader(QPainter& painter, const RowPaint::Mirror& mirror, double x, double y, const QString& title,
                  const QString& note) {
    const QFont titleFont = Theme::system(13, QFont::DemiBold);
    const double titleWidth = RowPaint::width(titleFont, title);
    RowPaint::line(painter, mirror.at(x, y, titleWidth, 26), title, titleFont, ColorRole::textPrimary);
    double used = titleWidth;
    if (!note.isEmpty()) {
        const double noteWidth = RowPaint::width(Theme::uiSmall(), note);
        RowPaint::line(painter, mirror.at(x + titleWidth + 8, y, noteWidth, 26), note, Theme::uiSmall(),
                       ColorRole::textTertiary);
        used += 8 + noteWidth;
    }
    return used;
}

// The 10 is the 5 that `sourceChip` takes off at either side, so a text 30 wide gives a chip 40 by
// 16. Both functions must use the same font, or the text no longer fits its box.
QSizeF sourceChipSize(const QString& text) { return {RowPaint::width(Theme::system(10), text) + 10, 16}; }

void sourceChip(QPainter& painter, const QRectF& box, const QString& text, bool highlighted) {
    // Saved and restored so that the pen, brush and render hint set for the box do not reach the
    // text below or the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlighted ? Painting::tinted(ColorRole::accentText, 0.14) : Theme::color(ColorRole::bgHover));
    painter.drawRoundedRect(box, 4, 4);
    painter.restore();
    RowPaint::line(painter, box.adjusted(5, 0, -5, 0), text, Theme::system(10),
                   highlighted ? ColorRole::accentText : ColorRole::textTertiary, Qt::AlignCenter);
}

void checkBox(QPainter& painter, const QWidget* widget, const QRectF& box, bool on) {
    // The square keeps its size and is centred whatever the size of `box`: a box from 0 to 30 has
    // its centre at 15, so the square runs from 8 to 22.
    const QRectF square(box.center().x() - 7, box.center().y() - 7, 14, 14);
    Painting::roundedBox(painter, square, 4, Theme::color(on ? ColorRole::accentMark : ColorRole::bgSurface),
                         Theme::color(on ? ColorRole::accentMark : ColorRole::borderStrong), 1);
    // `widget` is read only for the tick, for its layout direction and pixel ratio, so it must not
    // be null when `on` is true.
    if (on)
        RowPaint::symbol(painter, square, QStringLiteral("checkmark"), 9, ColorRole::onMark, widget->layoutDirection(),
                         widget->devicePixelRatioF());
}

void capsule(QPainter& painter, const QRectF& box, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The radius is half the height of 2, which rounds the ends fully; a box centred at y 13 gets
    // the bar from 12 to 14.
    painter.drawRoundedRect(QRectF(box.left(), box.center().y() - 1, 12, 2), 1, 1);
    painter.restore();
}

} // namespace PlannerPaint

PlannerLink::PlannerLink(QString title, std::optional<QString> symbol, ColorRole color, QWidget* parent)
    : KitButton(parent), title_(std::move(title)), symbol_(std::move(symbol)), color_(color) {
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(18);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Reads the member, because the `title` parameter was already moved from in the initializer
    // list.
    setAccessibleName(title_);
    Painting::followTheme(this);
}

QSize PlannerLink::sizeHint() const {
    const double title = RowPaint::width(Theme::system(12, QFont::Medium), title_);
    // The 16 is the symbol's 12 and a gap of 4, the last 4 + 10 the gap and the chevron, as
    // `paintEvent` lays them out. Rounding up keeps the last fraction of the text: with a symbol,
    // a title 50.3 wide gives 80.3, so 81.
    return withRingRoom({static_cast<int>(std::ceil((symbol_ ? 16 : 0) + title + 4 + 10)), 18});
}

void PlannerLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    const RowPaint::Mirror m{QRectF(clearOfRing()), layoutDirection() == Qt::RightToLeft};
    // `x` counts from the leading edge and `m` turns it into a place in the widget, so the same
    // numbers serve both layout directions.
    double x = 0;
    if (symbol_) {
        RowPaint::symbol(painter, m.at(0, 0, 12, height()), *symbol_, 10, color_, layoutDirection(),
                         devicePixelRatioF());
        x = 16;
    }
    const QFont font = Theme::system(12, QFont::Medium);
    const double title = RowPaint::width(font, title_);
    RowPaint::line(painter, m.at(x, 0, title, height()), title_, font, color_);
    RowPaint::symbol(painter, m.at(x + title + 4, 0, 10, height()), QStringLiteral("chevron.forward"), 9, color_,
                     layoutDirection(), devicePixelRatioF());
}

BoxButton::BoxButton(Style style, QWidget* parent) : KitButton(parent), style_(std::move(style)) {
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(style_.height);
    Painting::followTheme(this);
}

void BoxButton::setTitle(QString title) {
    title_ = std::move(title);
    setAccessibleName(title_);
    // The button takes its new width at once, so a parent that places it by hand can read it right
    // after this call.
    resize(sizeHint());
    // A title of the same width causes no resize and so no repaint, which is why the update is
    // asked for explicitly.
    update();
}

QSize BoxButton::sizeHint() const {
    return {static_cast<int>(std::ceil(RowPaint::width(style_.font, title_) + 2 * style_.padding)), style_.height};
}

void BoxButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    Painting::roundedBox(painter, QRectF(rect()), style_.radius, Theme::color(style_.fill),
                         style_.stroke ? Theme::color(*style_.stroke) : QColor(), style_.stroke ? 1 : 0);
    RowPaint::line(painter, QRectF(rect()).adjusted(style_.padding, 0, -style_.padding, 0), title_, style_.font,
                   style_.text, Qt::AlignCenter);
}

PopoverRow::PopoverRow(int height, QWidget* parent) : KitButton(parent), height_(height) {
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the row when the pointer enters or leaves; `paintEvent` reads
    // `underMouse()` and nothing else here would trigger that repaint.
    setAttribute(Qt::WA_Hover);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void PopoverRow::setChosen(bool chosen) {
    chosen_ = chosen;
    update();
}

QSize PopoverRow::sizeHint() const { return {200, height_}; }

void PopoverRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovering = underMouse() && isEnabled();
    if (chosen_ || hovering) {
        painter.setPen(Qt::NoPen);
        // A chosen row keeps its own fill under the pointer; the callback still learns of the
        // hover.
        painter.setBrush(Theme::color(chosen_ ? ColorRole::bgActive : ColorRole::bgHover));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    // Set after the fill, so a disabled row that is chosen keeps its background at full strength
    // and only its content fades.
    if (!isEnabled()) painter.setOpacity(0.5);
    // Without a callback the row shows just its background. The fill may have changed the pen and
    // brush, so the callback has to set the ones it needs.
    if (paint) paint(painter, RowPaint::Mirror{QRectF(rect()), layoutDirection() == Qt::RightToLeft}, hovering);
}

PopoverColumn::PopoverColumn(int width, int spacing, QWidget* parent) : QWidget(parent), width_(width) {
    setFixedWidth(width);
    column_ = new QVBoxLayout(this);
    // `contentWidth()` subtracts 24 for these left and right margins, so a column 260 wide offers
    // 236; change both together.
    column_->setContentsMargins(12, 12, 12, 12);
    column_->setSpacing(spacing);
}

void PopoverColumn::addHeading(const QString& title, const QString& subtitle, int spaceBelow) {
    // The two lines get a widget of their own so that they stand 2 apart, while the column's
    // spacing applies only around the block. `spaceBelow` adds to that spacing: 4 in a column
    // spaced 8 leaves 12.
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, spaceBelow);
    column->setSpacing(2);
    column->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, title, block)->keepLeading());
    if (!subtitle.isEmpty())
        column->addWidget(TextLabel::made(Theme::system(11), ColorRole::textTertiary, subtitle, block, true)->keepLeading());
    column_->addWidget(block);
}

void PopoverColumn::addNote(const QString& text) {
    column_->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, text, this, true)->keepLeading());
}

// The layout makes the widget a child of this column, which then owns it; widgets stand in the
// order of the calls.
void PopoverColumn::add(QWidget* widget) { column_->addWidget(widget); }

} // namespace kelvo

#include "moc_PlannerControls.cpp"
