/*
 * Builds the panel's header and draws its two custom views, a card of figures and a timeline of
 * filing steps. The header turns the current return's place in an ordered list into the targets of
 * its previous and next buttons, and reports presses through callbacks. The two views hold plain
 * data: a setter ignores equal data, otherwise stores it, then announces the new rows, the new
 * size and the repaint. Each view measures its text by the same rules for its height and for its
 * painting, and describes its painted parts as rows for a screen reader, so these must change
 * together.
 */
#include "app/views/taxes/TaxPanelParts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/taxes/TaxWidgets.h"

namespace kelvo {

namespace {

// Used both to measure the label's room in `lay()` and to place the texts in `paintEvent()`; the
// two must agree or labels wrap at the wrong width.
constexpr int cardPadding = 12;
// Taken up only in rows that have a sign; the labels of other rows start at the padding.
constexpr int signColumn = 14;

// Gives the button its look only. Names and handlers are set by the header, which replaces those
// of the previous and next buttons with each `setProps`.
SymbolButton* stepButton(const QString& symbol, QWidget* parent) {
    auto* button = new SymbolButton(symbol, 26, 11, Icons::Weight::semibold, parent);
    button->setRole(ColorRole::textTertiary);
    return button;
}

// A short vertical line between the way back and the caption.
class VerticalRule : public QWidget {
public:
    explicit VerticalRule(QWidget* parent) : QWidget(parent) {
        setFixedSize(1, 16);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::color(ColorRole::border)); }
};

// Gives the colour of both the marker and the value text of a step, so the two always match.
ColorRole stepRole(FilingStep::State state) {
    switch (state) {
    case FilingStep::State::done: return ColorRole::positive;
    case FilingStep::State::late: return ColorRole::negative;
    case FilingStep::State::next: return ColorRole::warning;
    case FilingStep::State::pending: return ColorRole::textTertiary;
    }
    // Reached only by a value outside the enumerators, which then looks like a pending step.
    return ColorRole::textTertiary;
}

// A step's state in words.
QString stepStateText(FilingStep::State state) {
    switch (state) {
    case FilingStep::State::done: return kelvo::tr("done");
    case FilingStep::State::late: return kelvo::tr("late");
    case FilingStep::State::next: return kelvo::tr("next");
    case FilingStep::State::pending: return kelvo::tr("to come");
    }
    // An empty text leads to an empty description in the timeline, because every string contains
    // the empty one.
    return {};
}

// Both fonts are shared by `heightForWidth()` and `paintEvent()`, so the height reserved fits the
// lines drawn. They are made at each call, not kept as globals, which would be built before the
// application exists.
QFont stepLabelFont() { return Theme::system(11); }
QFont stepValueFont() { return Theme::system(12, QFont::Medium); }

} // namespace

TaxPanelHeader::TaxPanelHeader(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("taxPanelHeader"));
    // 44 high, taller where the caption takes a second line.
    setMinimumHeight(44);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    Painting::followTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 10, 6);
    row->setSpacing(4);
    list_ = new TaxLink(Theme::uiMedium(), ColorRole::textSecondary, this);
    list_->setObjectName(QStringLiteral("taxPanelList"));
    // The callback is looked up at the press, so the owner may set `close` after construction or
    // leave it empty. The link and the cross at the other end do the same thing.
    list_->onClick = [this] {
        if (close) close();
    };
    row->addWidget(list_);
    row->addSpacing(6);
    rule_ = new VerticalRule(this);
    row->addWidget(rule_);
    row->addSpacing(6);
    // The codes and the kind of the return wrap rather than lose their end ("· Ventas (IVA) · EUR").
    caption_ = taxLabel({}, Theme::amount(11.5), ColorRole::textTertiary, this, true);
    caption_->setObjectName(QStringLiteral("taxPanelCaption"));
    caption_->keepLeading(Qt::AlignVCenter);
    // The stretch gives the caption all the spare width, which pushes the three buttons to the
    // trailing edge.
    row->addWidget(caption_, 1);
    previous_ = stepButton(QStringLiteral("chevron.up"), this);
    previous_->setObjectName(QStringLiteral("taxPanelPrevious"));
    next_ = stepButton(QStringLiteral("chevron.down"), this);
    next_->setObjectName(QStringLiteral("taxPanelNext"));
    close_ = stepButton(QStringLiteral("xmark"), this);
    close_->setObjectName(QStringLiteral("taxPanelClose"));
    close_->onClick = [this] {
        if (close) close();
    };
    for (SymbolButton* button : {previous_, next_, close_}) row->addWidget(button);
}

// Sets everything that depends on the return shown. The link and its rule appear together, and
// only where the panel takes the place of the list and so needs a way back.
void TaxPanelHeader::setProps(Props props) {
    props_ = std::move(props);
    list_->setTitle(kelvo::tr("List"), QStringLiteral("arrow.backward"));
    list_->setVisible(props_.replacesList);
    rule_->setVisible(props_.replacesList);
    caption_->setText(props_.text);
    iconHelp(previous_, kelvo::tr("Previous"));
    iconHelp(next_, kelvo::tr("Next"));
    iconHelp(close_, kelvo::tr("Close"));
    // An end of the order has no neighbour on that side, so its button is disabled. With the order
    // A, B, C and the id A, there is nothing before and B comes next.
    const Neighbours around = neighbours(props_.order, props_.id);
    previous_->setEnabled(around.previous.has_value());
    next_->setEnabled(around.next.has_value());
    // Each handler carries its own copy of the neighbour's key and so must be assigned again
    // whenever the order or the id changes, as happens here.
    previous_->onClick = [this, key = around.previous] {
        if (key && select) select(*key); // may replace the panel
    };
    next_->onClick = [this, key = around.next] {
        if (key && select) select(*key);
    };
}

void TaxPanelHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

ReturnCard::ReturnCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("returnCard"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Painting::followTheme(this);
    // Each row one element, read as it stands: the operator, the label, the figure.
    PaintedRows rows;
    // The callbacks read `rows_` when they are called, so they are set up once here and stay right
    // as the rows change.
    rows.count = [this] { return static_cast<int>(rows_.size()); };
    rows.text = [this](int index) {
        const ReturnCardRow& row = rows_.at(static_cast<std::size_t>(index));
        QStringList words{row.sign.value_or(QString()), row.label, row.value};
        // A missing sign counts as an empty word and is dropped, so the text has no leading blank:
        // "Sales 100" without a sign, "+ Sales 100" with one.
        words.removeAll(QString());
        return words.join(QLatin1Char(' '));
    };
    // Adds up the heights of the rows above at the current width, just as painting does. With
    // heights of 34, 52 and 34, the third row starts at 86.
    rows.rect = [this](int index) {
        int top = 0;
        for (int at = 0; at < index; ++at) top += lay(rows_[static_cast<std::size_t>(at)], width()).height;
        return QRect(0, top, width(), lay(rows_.at(static_cast<std::size_t>(index)), width()).height);
    };
    rows.pressable = [](int) { return false; };
    // The rows cannot be pressed, but the callback is filled all the same, since calling an empty
    // `std::function` throws.
    rows.press = [](int) {};
    exposeRows(this, std::move(rows));
}

// Equal rows return early, which spares a repaint and an announcement on refreshes that change
// nothing. The new rows must be in place before `rowsChanged`, because the callbacks read them
// from the member.
void ReturnCard::setRows(std::vector<ReturnCardRow> rows) {
    if (rows == rows_) return;
    rows_ = std::move(rows);
    rowsChanged(this);
    updateGeometry();
    update();
}

// Measures one row, and is the only source of row heights for the size, the painting and the
// accessible rectangles. The value keeps its full width on one line; the label gets the rest and
// wraps to at most two lines.
ReturnCard::Laid ReturnCard::lay(const ReturnCardRow& row, int width) const {
    const QFont labelFont = row.bold ? Theme::uiMedium() : Theme::ui();
    const QFont valueFont = Theme::amount(12.5, row.bold ? QFont::DemiBold : QFont::Normal);
    // At a width of 340, with a sign and a value 60 wide, the label has 340 - 24 - 14 - 60 - 12 =
    // 230. The last 12 is the gap between label and value.
    const int room = width - 2 * cardPadding - (row.sign ? signColumn : 0) - Painting::textWidth(valueFont, row.value) - 12;
    Laid laid;
    // The floor of 40 keeps the wrapping width usable when a long value leaves little or nothing
    // for the label.
    laid.lines = TextBlock::lines(labelFont, row.label, std::max(room, 40), 2);
    // A label 18 high gives 18 + 16 = 34, the least height; one 36 high over two lines gives 52.
    laid.height = std::max(34, TextBlock::height(labelFont, laid.lines.size()) + 16);
    return laid;
}

// A card without rows has a height of 0.
int ReturnCard::heightForWidth(int width) const {
    int height = 0;
    for (const ReturnCardRow& row : rows_) height += lay(row, width).height;
    return height;
}

QSize ReturnCard::sizeHint() const { return QSize(340, heightForWidth(340)); }

void ReturnCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the border, 1 wide, on whole pixels and keeps it inside the
    // widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(card, 8, 8);
    painter.save();
    // The clip keeps the bands of bold rows from showing outside the rounded corners. It is lifted
    // before the border is drawn, which then lies on top of the bands.
    painter.setClipPath(shape);
    const Qt::LayoutDirection direction = layoutDirection();
    int top = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ReturnCardRow& row = rows_[i];
        const Laid laid = lay(row, width());
        const QRect box(0, top, width(), laid.height);
        if (row.bold) painter.fillRect(box, Painting::tinted(ColorRole::bgActive, 0.6));
        // The last row has no line under it, as the card's border closes it.
        if (i + 1 < rows_.size())
            Painting::hairline(painter, QRectF(box), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        int left = cardPadding;
        // Mirrors within the row's own box, so signs and values swap sides in right-to-left
        // layouts while rows keep their order from top to bottom.
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, box, logical); };
        if (row.sign) {
            painter.setFont(Theme::uiSmall());
            painter.setPen(Theme::color(ColorRole::textTertiary));
            painter.drawText(visual(QRect(left, top, signColumn, laid.height)), Qt::AlignVCenter | Qt::AlignLeft,
                             *row.sign);
            left += signColumn;
        }
        const QFont valueFont = Theme::amount(12.5, row.bold ? QFont::DemiBold : QFont::Normal);
        const int valueWidth = Painting::textWidth(valueFont, row.value);
        const QRect valueBox(width() - cardPadding - valueWidth, top, valueWidth, laid.height);
        painter.setFont(valueFont);
        painter.setPen(Theme::color(row.valueColor.value_or(ColorRole::textPrimary)));
        Painting::drawText(painter, visual(valueBox), Qt::AlignVCenter | Qt::AlignRight, row.value);
        const QFont labelFont = row.bold ? Theme::uiMedium() : Theme::ui();
        const int labelHeight = TextBlock::height(labelFont, laid.lines.size());
        // Centres the label in the row: 36 of text in a row of 52 starts 8 down. The width comes
        // to the same room that `lay()` wrapped the lines for.
        const QRect labelBox(left, top + (laid.height - labelHeight) / 2, valueBox.left() - 12 - left, labelHeight);
        TextBlock::draw(painter, labelBox, box, direction, laid.lines, labelFont,
                        row.bold ? ColorRole::textPrimary : ColorRole::textSecondary, Qt::AlignLeading);
        top += laid.height;
    }
    painter.restore();
    Painting::roundedBox(painter, card, 8, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
}

FilingTimeline::FilingTimeline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("filingTimeline"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Painting::followTheme(this);
    // Each step one element, in the order they stand: its label, then its date or state.
    PaintedRows rows;
    rows.count = [this] { return static_cast<int>(steps_.size()); };
    rows.text = [this](int index) {
        const FilingStep& step = steps_.at(static_cast<std::size_t>(index));
        return step.label + QLatin1Char(' ') + step.value;
    };
    rows.rect = [this](int index) {
        // The lower bound of 1 avoids a division by zero when there are no steps.
        const int columnWidth = width() / std::max(1, static_cast<int>(steps_.size()));
        // The whole column is the step's rectangle, mirrored as in painting, so the first step
        // lies at the right in right-to-left layouts.
        return QStyle::visualRect(layoutDirection(), rect(), QRect(index * columnWidth, 0, columnWidth, height()));
    };
    rows.pressable = [](int) { return false; };
    rows.press = [](int) {};
    // The state in words, which the marker tells by its colour, tick and fill; a late step whose
    // value says so already is not told twice.
    rows.description = [this](int index) {
        const FilingStep& step = steps_.at(static_cast<std::size_t>(index));
        const QString said = stepStateText(step.state);
        return step.value.contains(said) ? QString() : said;
    };
    // The state in words, which the marker tells by its colour, tick and fill; a late step whose
    // value says so already is not told twice.
    rows.description = [this](int index) {
        const FilingStep& step = steps_.at(static_cast<std::size_t>(index));
        const QString said = stepStateText(step.state);
        return step.value.contains(said) ? QString() : said;
    };
    exposeRows(this, std::move(rows));
}

// As with the card, equal steps change nothing, and the new ones are stored before the
// announcement. The height may change too, since other texts can wrap differently.
void FilingTimeline::setSteps(std::vector<FilingStep> steps) {
    if (steps == steps_) return;
    steps_ = std::move(steps);
    rowsChanged(this);
    updateGeometry();
    update();
}

int FilingTimeline::heightForWidth(int width) const {
    if (steps_.empty()) return 0;
    // Three steps in a width of 340 get 340 / 3 = 113 each, less 6 of space between neighbouring
    // texts, so lines wrap at 107.
    const int column = width / static_cast<int>(steps_.size()) - 6;
    qsizetype labelLines = 1;
    qsizetype valueLines = 1;
    for (const FilingStep& step : steps_) {
        // Takes the most lines of any label and, separately, of any value, because all columns
        // share one label band and one value band.
        labelLines = std::max(labelLines, TextBlock::lines(stepLabelFont(), step.label, column, 2).size());
        valueLines = std::max(valueLines, TextBlock::lines(stepValueFont(), step.value, column, 2).size());
    }
    // The marker band of 12, a gap of 8, the labels, a gap of 2, then the values. With labels 14
    // high and values 30 high that makes 66. `paintEvent()` repeats these offsets, so change both
    // together.
    return 12 + 8 + TextBlock::height(stepLabelFont(), labelLines) + 2 + TextBlock::height(stepValueFont(), valueLines);
}

QSize FilingTimeline::sizeHint() const { return QSize(340, heightForWidth(340)); }

void FilingTimeline::paintEvent(QPaintEvent*) {
    // Also guards the division by the number of steps below.
    if (steps_.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection direction = layoutDirection();
    const int count = static_cast<int>(steps_.size());
    const int columnWidth = width() / count;
    const int labelTop = 12 + 8;
    qsizetype labelLines = 1;
    for (const FilingStep& step : steps_)
        labelLines = std::max(labelLines, TextBlock::lines(stepLabelFont(), step.label, columnWidth - 6, 2).size());
    // One top for all values, below the tallest label, so they stand on one line even where a
    // neighbour's label wraps and this one's does not.
    const int valueTop = labelTop + TextBlock::height(stepLabelFont(), labelLines) + 2;
    for (int i = 0; i < count; ++i) {
        const FilingStep& step = steps_[static_cast<std::size_t>(i)];
        const ColorRole role = stepRole(step.state);
        const QRect column(i * columnWidth, 0, columnWidth, height());
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, rect(), logical); };
        // Only the position is mirrored. The inset leaves room for the outline, which is drawn
        // half outside the circle's path.
        const QRectF circle = QRectF(visual(QRect(column.left() + 1, 1, 10, 10))).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(Theme::color(role), 1.5));
        painter.setBrush(step.state == FilingStep::State::pending ? QBrush(Qt::NoBrush) : QBrush(Theme::color(role)));
        painter.drawEllipse(circle);
        // A done step's marker carries a tick, so that it is told from the next step's filled
        // one by more than its colour; a pending one is hollow, a late one says so in its value.
        if (step.state == FilingStep::State::done) {
            QPainterPath tick;
            // The points are fractions of the circle already placed, so the tick keeps its usual
            // shape in right-to-left layouts instead of being flipped.
            tick.moveTo(circle.left() + 0.26 * circle.width(), circle.top() + 0.52 * circle.height());
            tick.lineTo(circle.left() + 0.44 * circle.width(), circle.top() + 0.70 * circle.height());
            tick.lineTo(circle.left() + 0.76 * circle.width(), circle.top() + 0.32 * circle.height());
            painter.save();
            painter.setPen(QPen(Theme::color(ColorRole::onAccent), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
            painter.restore();
        }
        if (i + 1 < count) {
            // The line is green only when this step is done and the next one is no longer pending.
            // From done to next it is green; from done to pending, or after a late step, it keeps
            // the border colour.
            const bool green = step.state == FilingStep::State::done &&
                               steps_[static_cast<std::size_t>(i) + 1].state != FilingStep::State::pending;
            // In a column 113 wide the line starts at 16, clear of the marker, and is 91 long, so
            // it ends at 107, just before the next marker. Its top at 5 centres it on the marker.
            // The floor of 0 covers very narrow columns.
            const QRect line = visual(QRect(column.left() + 16, 5, std::max(0, columnWidth - 22), 2));
            painter.fillRect(line, Theme::color(green ? ColorRole::positive : ColorRole::border));
        }
        const QRect text(column.left(), 0, columnWidth - 6, height());
        const QStringList label = TextBlock::lines(stepLabelFont(), step.label, text.width(), 2);
        TextBlock::draw(painter, QRect(text.left(), labelTop, text.width(), TextBlock::height(stepLabelFont(), label.size())),
                        rect(), direction, label, stepLabelFont(), ColorRole::textTertiary, Qt::AlignLeading);
        const QStringList value = TextBlock::lines(stepValueFont(), step.value, text.width(), 2);
        // The value takes the colour of the step's state, while the label above it stays muted
        // whatever the state.
        TextBlock::draw(painter, QRect(text.left(), valueTop, text.width(), TextBlock::height(stepValueFont(), value.size())),
                        rect(), direction, value, stepValueFont(), role, Qt::AlignLeading);
    }
}

} // namespace kelvo

#include "moc_TaxPanelParts.cpp"
