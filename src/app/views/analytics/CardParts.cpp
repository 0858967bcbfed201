/*
 * Supplies the building blocks of the analytics cards: frames and columns that set the insets,
 * header lines, links, clickable rows, and small labels that size and paint themselves. Builders
 * make widgets without a parent and hand them over; the layout they are added to takes ownership.
 * Widgets that draw by hand measure in `sizeHint` with the same fonts, gaps and chevron size that
 * `paintEvent` uses, so the two have to change together. Positions are worked out from the leading
 * edge and turned into screen positions last, which is how right-to-left layouts are served.
 */
#include "app/views/analytics/CardParts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo::analytics {

namespace {

// Shared by the link's size, the room a row reserves and both drawings of the chevron, so that
// reserved and painted widths agree.
constexpr double chevronPoints = 9;

double chevronWidth() { return Icons::pixelsForPoints(chevronPoints); }

// Boxes `widget` with 8 at each side. The box has no parent until the caller's layout takes it,
// and it then owns `widget`.
QWidget* inset(QWidget* widget, int above, int below) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, above, 8, below);
    layout->setSpacing(0);
    layout->addWidget(widget);
    return box;
}

} // namespace

// Reads the theme at the moment of the call, so a stored result keeps the old appearance after a
// theme change; painting code should ask again each time. `cost` leaves the switch for a grey
// picked by appearance.
QColor swatchColor(CardSwatch swatch) {
    switch (swatch) {
    case CardSwatch::recurring: return Theme::color(ColorRole::chartCategory1);
    case CardSwatch::oneOff: return Theme::color(ColorRole::chartCategory2);
    case CardSwatch::cost: break;
    }
    return Theme::appearance() == Appearance::dark ? QColor(0x3F, 0x3F, 0x46) : QColor(0xD4, 0xD4, 0xD8);
}

// The colours are fixed here, at the call. A row without a key gets no colour at all rather than a
// default one.
ChartTooltip chartTooltip(const ColumnTooltip& tip) {
    ChartTooltip card;
    card.title = tip.title;
    card.hint = tip.hint;
    for (const TooltipLine& row : tip.rows)
        card.rows.push_back({row.label, row.value,
                             row.key ? std::optional<QColor>(swatchColor(*row.key)) : std::nullopt, row.isTotal});
    return card;
}

CardColumn::CardColumn(int spacing, QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(spacing);
}

// The 8 given here and the 8 of `CardFrame`'s own side margins make the 16 by which plain content
// stands in from the card's edge.
void CardColumn::add(QWidget* widget, int above, int below) { layout_->addWidget(inset(widget, above, below)); }

// No inset: a `LinkRow` brings its own side margins of 8, so its content still lines up with what
// `add` places.
void CardColumn::addRow(QWidget* row) { layout_->addWidget(row); }

// The rows go into one block because the column's spacing applies between its direct items. With a
// spacing of 12, three rows added singly would stand 12 apart; in the block they touch, and the 12
// falls only around the block.
void CardColumn::addRows(const std::vector<QWidget*>& rows) {
    auto* block = new QWidget;
    auto* stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (QWidget* row : rows) stack->addWidget(row);
    layout_->addWidget(block);
}

// Call it last: the stretch takes the surplus height at the point where it is added, so later
// content would land below the gap.
void CardColumn::finish() { layout_->addStretch(1); }

// The sides get 8 and not 16 because the column insets plain content by the other 8, leaving rows
// room for their hover fill.
CardFrame::CardFrame(int spacing, QWidget* parent) : QWidget(parent), column_(new CardColumn(spacing)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 16, 8, 16);
    layout->addWidget(column_);
    Painting::followTheme(this);
}

void CardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    CardPaint::surface(painter, QRectF(rect()), false);
}

// The body reads the members, not the parameters, which have already been moved from.
LinkButton::LinkButton(QString title, ColorRole role, QString symbol, QWidget* parent)
    : KitButton(parent), title_(std::move(title)), role_(role), symbol_(std::move(symbol)) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

// Symbol, gap of 4 and title, rounded up so that the text is not short of a fraction of a pixel: a
// symbol 9.5 wide and a title of 50 give 63.5, hence 64. The room for the focus ring is added
// around that.
QSize LinkButton::sizeHint() const {
    const QFont font = Theme::system(12, QFont::Medium);
    const double symbol = symbol_.isEmpty() ? chevronWidth() : Icons::pixelsForPoints(11);
    return withRingRoom({static_cast<int>(std::ceil(symbol + 4 + Painting::textWidth(font, title_))), 20});
}

// `x` walks from the leading edge, starting inside the ring room, and each part moves it on by its
// width and 4. The symbol comes before the title, while the chevron that stands in for a missing
// symbol comes after it.
void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    const QRectF bounds(rect());
    const QFont font = Theme::system(12, QFont::Medium);
    const QString& title = title_;
    const double textWidth = Painting::textWidth(font, title);
    double x = ringRoom;
    const auto drawSymbol = [&](const QString& name, double points, Icons::Weight weight) {
        const QPixmap pixmap = Painting::symbol(this, name, points, weight, role_);
        const double side = Icons::pixelsForPoints(points);
        const QRectF box = CardPaint::visual(this, bounds, QRectF(x, (height() - side) / 2, side, side));
        painter.drawPixmap(box.topLeft(), pixmap);
        x += side + 4;
    };
    if (!symbol_.isEmpty()) drawSymbol(symbol_, 11, Icons::Weight::regular);
    painter.setFont(font);
    painter.setPen(Theme::color(role_));
    Painting::drawText(painter, CardPaint::visual(this, bounds, QRectF(x, 0, textWidth, height())),
                       Qt::AlignLeading | Qt::AlignVCenter, title);
    x += textWidth + 4;
    if (symbol_.isEmpty()) drawSymbol(QStringLiteral("chevron.forward"), chevronPoints, Icons::Weight::semibold);
}

namespace {

// A card's title and its note: the note on the title's line where it fits there whole, else under
// the title, wrapping over the lines it needs.
class TitleAndNote : public QWidget {
public:
    // `note_` stays null for an empty note, so `noteWidth` and `beside` may be called only after
    // checking it.
    TitleAndNote(const QString& title, const QString& note)
        : title_(TextLabel::made(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, title, this)),
          note_(note.isEmpty() ? nullptr : TextLabel::made(Theme::amount(11), ColorRole::textTertiary, note, this, true)) {
        title_->setElide(Qt::ElideNone);
        title_->keepLeading();
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    // The width at which title and note just share a line: a title of 80 and a note of 60 ask for
    // 80 + 8 + 60 = 148.
    [[nodiscard]] QSize sizeHint() const override {
        return {titleWidth() + (note_ ? gap + noteWidth() : 0), lineHeight()};
    }
    // Never narrower than the title; the height is what the note needs when wrapped to that width.
    [[nodiscard]] QSize minimumSizeHint() const override { return {titleWidth(), heightForWidth(titleWidth())}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // With a title of 80 and a note of 60, a width of 148 gives one line, and 147 gives that line,
    // 2 of space and the note's height at 147.
    [[nodiscard]] int heightForWidth(int width) const override {
        if (!note_ || beside(width)) return lineHeight();
        return lineHeight() + 2 + note_->heightForWidth(width);
    }

protected:
    // The labels are in no layout, so they are placed here. The choice between beside and under is
    // the same `beside` test as in `heightForWidth`; if the two differed, the height granted would
    // not fit the placement. `visualRect` mirrors for right-to-left: in a width of 200, a title of
    // 80 at 0 moves to 120.
    void resizeEvent(QResizeEvent*) override {
        const auto place = [this](QWidget* widget, const QRect& logical) {
            widget->setGeometry(QStyle::visualRect(layoutDirection(), rect(), logical));
        };
        place(title_, QRect(0, 0, std::min(titleWidth(), width()), lineHeight()));
        if (!note_) return;
        if (beside(width())) {
            // Set on every resize, since the same note can move between the title's line and the
            // space under it.
            note_->keepLeading(Qt::AlignVCenter);
            place(note_, QRect(titleWidth() + gap, 0, width() - titleWidth() - gap, lineHeight()));
        } else {
            note_->keepLeading(Qt::AlignTop);
            place(note_, QRect(0, lineHeight() + 2, width(), note_->heightForWidth(width())));
        }
    }

private:
    static constexpr int gap = 8;
    // The title's line: 20, or as tall as a font of the interface language's stands.
    [[nodiscard]] int lineHeight() const {
        const int title = static_cast<int>(std::ceil(QFontMetricsF(title_->font()).height()));
        // At its own full width the note takes one line, so this also covers a note font taller
        // than the title's.
        return std::max({20, title, note_ ? note_->heightForWidth(noteWidth()) : 0});
    }
    [[nodiscard]] int titleWidth() const { return Painting::textWidth(title_->font(), title_->text()); }
    [[nodiscard]] int noteWidth() const { return Painting::textWidth(note_->font(), note_->text()); }
    [[nodiscard]] bool beside(int width) const { return titleWidth() + gap + noteWidth() <= width; }
    TextLabel* title_;
    TextLabel* note_;
};

} // namespace

// The title block has the only stretch, so it takes the width the links leave. The extra 8 adds to
// the layout's spacing, which puts 16 between it and the first link.
QWidget* header(const QString& title, const QString& note, const std::vector<QWidget*>& trailing) {
    auto* row = new QWidget;
    row->setMinimumHeight(20);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new TitleAndNote(title, note), 1);
    layout->addSpacing(8);
    // On the title's line, however many lines the note under it takes.
    for (QWidget* widget : trailing) layout->addWidget(widget, 0, Qt::AlignTop);
    return row;
}

// An empty `action` makes a plain row: no button, no chevron and no room kept for one. `line_` has
// to be set before `placeMargins`, which writes to it.
LinkRow::LinkRow(int height, std::function<void()> action, QWidget* parent)
    : QWidget(parent), action_(std::move(action)) {
    setMinimumHeight(height);
    // Makes Qt send the hover events that `event` listens for.
    setAttribute(Qt::WA_Hover);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    line_ = layout;
    placeMargins();
    if (action_) {
        // Outside the layout, so that it can cover the content; `resizeEvent` gives it its
        // geometry.
        hit_ = new TappableRow(this);
        hit_->setCursor(Qt::PointingHandCursor);
        hit_->onClick = action_;
    }
    Painting::followTheme(this);
}

// The content arrives after the constructor, so the button's place, name and tooltip are worked
// out here, on each resize, and not once at the start.
void LinkRow::resizeEvent(QResizeEvent*) {
    if (!hit_) return;
    hit_->setGeometry(rect());
    // Content added later is stacked above the button and would take its clicks.
    hit_->raise();
    // Named by the words the row draws, in its order: its labels' and those of the parts that
    // paint their words themselves (a chip, a badge, a fitted figure), never a hidden one's.
    QStringList texts;
    // The search goes through nested blocks too. `isVisibleTo` asks about the row and not the
    // screen, so it also answers for a row that is not shown yet.
    for (const QWidget* child : findChildren<QWidget*>()) {
        if (child == hit_ || !child->isVisibleTo(this)) continue;
        const auto* label = qobject_cast<const QLabel*>(child);
        // Only a widget without children counts as painting its own words; a container is passed
        // over because its children supply them. A title "Rent", a note "May" and a figure "40"
        // join as "Rent, May, 40".
        const bool painted = !label && child->findChildren<QWidget*>().isEmpty();
        const QString words = label ? label->text() : painted ? child->accessibleName() : QString();
        if (!words.isEmpty()) texts.push_back(words);
    }
    hit_->setAccessibleName(SpokenText::plain(texts.join(QStringLiteral(", "))));
    // The button lies over the content, so the tooltips of the content (a chip's, a name's) are
    // the row's.
    QStringList tips;
    // The button itself is left out, or the joined text of the last resize would be gathered again
    // and grow. A tooltip found twice is kept once.
    for (const QWidget* child : findChildren<QWidget*>())
        if (child != hit_ && !child->toolTip().isEmpty() && !tips.contains(child->toolTip())) tips.push_back(child->toolTip());
    hit_->setToolTip(tips.join(QLatin1Char('\n')));
}

// Replaces the earlier padding; it does not add to it.
void LinkRow::padVertically(int points) {
    padding_ = points;
    placeMargins();
}

void LinkRow::placeMargins() {
    // Layout margins are not mirrored: the room of the chevron goes to the trailing side by hand.
    const int trailing = action_ ? 8 + 10 + static_cast<int>(std::ceil(chevronWidth())) : 8;
    if (layoutDirection() == Qt::RightToLeft)
        line_->setContentsMargins(trailing, padding_, 8, padding_);
    else
        line_->setContentsMargins(8, padding_, trailing, padding_);
}

bool LinkRow::event(QEvent* event) {
    // The margins were set for the old direction and have to change sides with it.
    if (event->type() == QEvent::LayoutDirectionChange) placeMargins();
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        hovering_ = event->type() == QEvent::HoverEnter;
        update();
    }
    return QWidget::event(event);
}

// The chevron ends 8 from the trailing edge, inside the room of `placeMargins`. The opacity is set
// after the hover fill, so only the chevron is dimmed at rest.
void LinkRow::paintEvent(QPaintEvent*) {
    if (!action_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hovering_) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover), QColor(), 0);
    const double side = chevronWidth();
    const QRectF box = CardPaint::visual(this, QRectF(rect()), QRectF(width() - 8 - side, (height() - side) / 2, side, side));
    painter.setOpacity(hovering_ ? 1.0 : 0.5);
    painter.drawPixmap(box.topLeft(),
                       Painting::symbol(this, QStringLiteral("chevron.forward"), chevronPoints, Icons::Weight::semibold,
                                        ColorRole::textTertiary));
}

ChipLabel::ChipLabel(CardChip chip, QWidget* parent) : QWidget(parent), chip_(std::move(chip)) {
    // `Maximum` lets a layout squeeze the chip but not widen it past its hint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAccessibleName(chip_.text);
    Painting::followTheme(this);
}

QSize ChipLabel::sizeHint() const { return CardPaint::chipSize(chip_).toSize() + QSize(1, 0); }

// A chip 90 wide may shrink to 48; one of 30 stays at 30.
QSize ChipLabel::minimumSizeHint() const {
    const QSize whole = sizeHint();
    return {std::min(whole.width(), 48), whole.height()};
}

void ChipLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Takes back the one pixel that `sizeHint` adds to the width.
    const double room = width() - 1;
    const QSizeF size = CardPaint::chipSize(chip_, room);
    const QRectF box = CardPaint::visual(this, QRectF(rect()), QRectF(QPointF(0, (height() - size.height()) / 2), size));
    CardPaint::chip(painter, this, box.topLeft(), chip_, room);
}

FittedLabel::FittedLabel(QString text, QFont font, ColorRole role, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), font_(std::move(font)), role_(role) {
    setAccessibleName(text_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

QSize FittedLabel::sizeHint() const {
    return {Painting::textWidth(font_, text_), static_cast<int>(std::ceil(QFontMetricsF(font_).height()))};
}

// The height is that of the full-size font, so a figure drawn smaller does not change the height
// of its line.
QSize FittedLabel::minimumSizeHint() const { return {24, sizeHint().height()}; }

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fitted to the width of the moment at each painting; `font_` keeps the full size, so the
    // figure grows back when there is room.
    painter.setFont(Painting::fitting(font_, {text_}, width()));
    painter.setPen(Theme::color(role_));
    Painting::drawText(painter, QRectF(rect()), Qt::AlignLeading | Qt::AlignVCenter, text_);
}

Dot::Dot(ColorRole role, int side, QWidget* parent) : QWidget(parent), role_(role) { setFixedSize(side, side); }

Dot::Dot(CardSwatch swatch, int side, QWidget* parent) : QWidget(parent), swatch_(swatch) { setFixedSize(side, side); }

void Dot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A role, when given, wins; otherwise `swatch_` decides. Either colour is looked up at
    // painting.
    painter.setBrush(role_ ? Theme::color(*role_) : swatchColor(swatch_));
    painter.drawEllipse(QRectF(rect()));
}

namespace {

// A name from the books keeps its own direction inside a right-to-left card: "Acme Co." stays
// "Acme Co." rather than moving its full stop to the other end.
QString ownDirection(const QString& text) { return BidiText::firstStrong(text); }

} // namespace

// Only the space before a dot changes. The one after it can still break, so a wrapped line ends
// with the dot.
QString dotsKeptOnTheirLine(QString text) {
    // The condition `at > 0` covers "not found", which is -1, and keeps `at - 1` within the text.
    for (qsizetype at = text.indexOf(QChar(0x00B7)); at > 0; at = text.indexOf(QChar(0x00B7), at + 1)) {
        const QChar before = text.at(at - 1);
        if (before == QChar(0x2002)) {
            text.replace(at - 1, 1, QStringLiteral("\u00A0\u00A0"));
            // The text grew by one, pushing the dot along: in an en space at 1 and a dot at 2, the
            // dot is now at 3, and the search goes on from 4.
            ++at;
        } else if (before == QLatin1Char(' ')) {
            text[at - 1] = QChar(0x00A0);
        }
    }
    return text;
}

// The horizontal policy `Ignored` keeps long text from widening the card: the block takes the
// width it is given, so add it to a line with a stretch.
QWidget* titled(const QString& title, const QString& note, RowTitle kind) {
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const bool name = kind == RowTitle::name;
    auto* top = TextLabel::made(Theme::ui(), ColorRole::textPrimary, ownDirection(title), block, !name);
    top->keepLeading(Qt::AlignTop);
    top->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Over the row's button, which shows it as the row's.
    if (name) top->setToolTip(SpokenText::plain(title));
    layout->addWidget(top);
    if (!note.isEmpty()) {
        auto* under =
            TextLabel::made(Theme::system(11), ColorRole::textTertiary, ownDirection(dotsKeptOnTheirLine(note)), block, true);
        under->keepLeading(Qt::AlignTop);
        under->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(under);
    }
    block->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return block;
}

TextLabel* caption(const QString& text) {
    auto* label = TextLabel::made(Theme::system(11), ColorRole::textTertiary, text, nullptr, true);
    label->keepLeading(Qt::AlignTop);
    return label;
}

TextLabel* footnote(const QString& text) {
    auto* label = TextLabel::made(Theme::system(11), ColorRole::textTertiary, text, nullptr, true);
    label->keepLeading(Qt::AlignTop);
    return label;
}

// The fixed width makes the neighbours in a line give way, not the figure.
TextLabel* amount(const QString& text, double points, QFont::Weight weight, ColorRole role) {
    auto* label = TextLabel::made(Theme::amount(points, weight), role, text, nullptr);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

// With `stretchAtEnd` the surplus width gathers after the last widget and the others stay together
// at the leading edge; without it the widgets share the surplus.
QWidget* line(const std::vector<QWidget*>& widgets, int spacing, bool stretchAtEnd) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) layout->addWidget(widget, 0, Qt::AlignVCenter);
    if (stretchAtEnd) layout->addStretch(1);
    return row;
}

} // namespace kelvo::analytics

#include "moc_CardParts.cpp"
