/*
 * Draws monthly cash in and out as paired bars, with a picker of 6 or 12 months, and handles
 * pointer and keys on the months. setChart replaces chart_, and the geometry is worked out from it
 * and the widget's size at each call, so painting, hit testing and the keys agree on where a month
 * lies. Pointer and keys share hovered_, a month's label, through setHovered. Choices leave the
 * card through onSpan and onMonth, if set. Positions are computed left to right and mirrored for
 * right-to-left layouts as the last step.
 */
#include "app/views/overview/CashChartCard.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/ChartTooltip.h"
#include "app/views/overview/model/OverviewText.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr double inset = 16;
constexpr double headerHeight = 24;
// The height of the figures above the plot: 16 for the month's name, a gap of 4 and 22 for the row
// of figures, 42 together. paintEvent places the row by the same parts, at y + 20.
constexpr double monthBlock = 16 + 4 + 22;
// The strip under the bars for the month labels. plot leaves it out, while monthRect and labelAt
// add it back so that a label reacts like its bars.
constexpr double xLabels = 20;

// The card of a month's tooltip as the kit paints it.
ChartTooltip shownTooltip(const CashChartModel::Tooltip& tip) {
    // Colours are looked up at this call, so a card kept over a change of theme would keep the old
    // ones. A row without a key gets no colour.
    ChartTooltip card;
    card.title = tip.title;
    card.hint = tip.hint;
    for (const auto& row : tip.rows)
        card.rows.push_back({row.label, row.value,
                             row.key ? std::optional<QColor>(Theme::color(*row.key)) : std::nullopt, row.isTotal});
    return card;
}

// One option of the range picker: "6M" or "12M" (the months as the language shortens them),
// filled while selected.
class SpanButton : public KitButton {
public:
    SpanButton(QString title, QWidget* parent) : KitButton(parent), title_(std::move(title)) {
        setFixedHeight(20);
        setCursor(Qt::PointingHandCursor);
        setCheckable(true);
        setAccessibleName(title_);
    }
    [[nodiscard]] QSize sizeHint() const override {
        // The text is measured in the font paintEvent draws with; the two must stay the same for
        // the title to fit between the margins of 8.
        return {8 + Painting::textWidth(Theme::system(11, QFont::Medium), title_) + 8, 20};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::bgActive));
            painter.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        painter.setFont(Theme::system(11, QFont::Medium));
        painter.setPen(Theme::color(isChecked() ? ColorRole::textPrimary : ColorRole::textTertiary));
        painter.drawText(rect(), Qt::AlignCenter, title_);
    }

private:
    QString title_;
};

} // namespace

CashChartCard::CashChartCard(QWidget* parent) : QWidget(parent), currency_(CurrencyCode::usd()) {
    setObjectName(QStringLiteral("overviewCashChart"));
    // Without tracking, Qt sends move events only while a mouse button is held, and months would
    // not react to hovering.
    setMouseTracking(true);
    six_ = new SpanButton(kelvo::trn("%ldM", "%ldM", 6), this);
    six_->setObjectName(QStringLiteral("overviewChart6"));
    // onSpan is read at the click, so it may be set or replaced after construction. The new span
    // shows once setChart brings a chart with it.
    six_->onClick = [this] {
        if (onSpan) onSpan(6);
    };
    twelve_ = new SpanButton(kelvo::trn("%ldM", "%ldM", 12), this);
    twelve_->setObjectName(QStringLiteral("overviewChart12"));
    twelve_->onClick = [this] {
        if (onSpan) onSpan(12);
    };
    // The spans are one choice: one stop of the keys, the arrows choosing, each heard as a radio button.
    span_ = new ChoiceGroup(this, std::vector<KitButton*>{six_, twelve_});
    // The months by keys as the pointer works them: the card is a Tab stop after its picker.
    ChartColumns columns;
    // These callbacks read chart_ and currency_ when called, so a new chart needs no new
    // callbacks. An index handed to them must be below this count, as the months are accessed
    // without a bounds check.
    columns.count = [this] { return static_cast<int>(chart_.months.size()); };
    columns.tooltip = [this](int index) {
        return shownTooltip(CashChartModel::tooltip(chart_, static_cast<std::size_t>(index), currency_));
    };
    // Rounds outwards to whole pixels, so the rectangle covers the full slot.
    columns.rect = [this](int index) { return monthRect(static_cast<std::size_t>(index)).toAlignedRect(); };
    columns.tappable = [this](int index) {
        return CashChartModel::clickTarget(chart_, chart_.months[static_cast<std::size_t>(index)].label).has_value();
    };
    // Does what a click does: a month without a click target is ignored.
    columns.tap = [this](int index) {
        const std::optional<LocalDate> month =
            CashChartModel::clickTarget(chart_, chart_.months[static_cast<std::size_t>(index)].label);
        if (month && onMonth) onMonth(*month);
    };
    // Translates the shared label to a column number. A label the present chart does not hold
    // gives none.
    columns.hovered = [this]() -> std::optional<int> {
        if (!hovered_) return std::nullopt;
        const std::optional<std::size_t> index = CashChartModel::indexOf(chart_, *hovered_);
        return index ? std::optional<int>(static_cast<int>(*index)) : std::nullopt;
    };
    // Goes through the same setHovered as the pointer, so the tooltip, the cursor and the dimming
    // of bars follow the keys as well.
    columns.setHovered = [this](std::optional<int> index) {
        setHovered(index ? std::optional<QString>(chart_.months[static_cast<std::size_t>(*index)].label) : std::nullopt);
    };
    keys_ = new ChartKeys(this, std::move(columns));
    // The keys reach the months after the picker above them.
    TabOrder::afterItsChildren(this);
    Painting::followTheme(this);
}

// chart_ and currency_ are replaced first, because the tooltips, the axis and the callbacks of the
// keys below all read them.
void CashChartCard::setChart(CashChartModel::Chart chart, const CurrencyCode& currency) {
    chart_ = std::move(chart);
    currency_ = currency;
    // Both checks must be set before chooseWhere, which looks for the checked button. A span other
    // than 6 or 12 leaves both unchecked.
    six_->setChecked(chart_.span == 6);
    twelve_->setChecked(chart_.span == 12);
    span_->chooseWhere(std::vector<KitButton*>{six_, twelve_}, [](const KitButton* span) { return span->isChecked(); });
    // What a screen reader says of the card: its title, then the figures it draws, the month's
    // over the chart first and each month's bars after, as their tooltips write them.
    setAccessibleName(kelvo::tr("Cash in vs out"));
    QStringList current;
    for (const CashChartModel::HeaderFigure& figure : chart_.figures) current << figure.label + QLatin1Char(' ') + figure.amount;
    std::vector<ChartTooltip> months;
    for (std::size_t i = 0; i < chart_.months.size(); ++i)
        months.push_back(shownTooltip(CashChartModel::tooltip(chart_, i, currency_)));
    QStringList said;
    if (!current.isEmpty()) said << SpokenText::titled(chart_.currentName, current.join(QStringLiteral(", ")));
    if (!months.empty()) said << spokenChart(months);
    QStringList ticks;
    // The ticks are written as the axis paints them, so the spoken scale matches the drawn one. It
    // is said only when there are months.
    for (const double tick : CashChartModel::axis(chart_).ticks)
        ticks << OverviewText::compactNumber(Decimal::fromDouble(tick));
    if (!months.empty()) said << kelvo::tr("Scale: %@", ticks.join(QStringLiteral(", ")));
    setAccessibleDescription(SpokenText::listed(said));
    // Comes after chart_ is replaced, as the callbacks of the keys answer from it.
    keys_->columnsChanged();
    update();
}

void CashChartCard::setHovered(std::optional<QString> label) {
    // Pointer moves within one month end here, so they cause no repaint.
    if (label == hovered_) return;
    hovered_ = std::move(label);
    // The hand shows only over a month that has a click target, the same test the click makes.
    setCursor(hovered_ && CashChartModel::clickTarget(chart_, *hovered_) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

// The width plays no part. With months the parts around the chart add up to 16 + 24 + 14 + 56 + 16
// = 126, without them to 70. The sum above chartHeight must match the top used in plot, or the
// plot would not fit the card.
int CashChartCard::heightFor(int) const {
    const double month = chart_.months.empty() ? 0 : monthBlock + 14;
    return static_cast<int>(inset + headerHeight + 14 + month + chartHeight + inset);
}

// The buttons are placed by hand from the card's width, so they must be placed again whenever it
// changes.
void CashChartCard::resizeEvent(QResizeEvent*) { place(); }

void CashChartCard::place() {
    const QSize twelve = twelve_->sizeHint();
    const QSize six = six_->sizeHint();
    // The 3 makes room for the picker's outline, which paintEvent draws 2 outside the buttons.
    const double right = width() - inset - 3;
    const QRectF bounds(rect());
    // Centres the buttons, 20 high, in the header of 24: the top is 16 + 2 = 18.
    const double top = inset + (headerHeight - 20) / 2;
    twelve_->setGeometry(CardPaint::visual(this, bounds, QRectF(right - twelve.width(), top, twelve.width(), 20)).toRect());
    six_->setGeometry(
        CardPaint::visual(this, bounds, QRectF(right - twelve.width() - 2 - six.width(), top, six.width(), 20)).toRect());
}

// The room for the amounts left of the plot: the widest tick text plus 8. It has to measure with
// the font and number format paintEvent uses. The labels there end 6 before the plot, which leaves
// them 2 to spare.
double CashChartCard::axisWidth() const {
    const CashChartModel::Axis axis = CashChartModel::axis(chart_);
    double widest = 0;
    for (const double tick : axis.ticks)
        widest = std::max<double>(widest, Painting::textWidth(Theme::amount(10), OverviewText::compactNumber(Decimal::fromDouble(tick))));
    return widest + 8;
}

// The area of the bars, before mirroring. Callers must pass what they derive from it through
// CardPaint::visual, or mirror the pointer as labelAt does. The bottom lies xLabels above the end
// of the chart.
QRectF CashChartCard::plot() const {
    const double month = chart_.months.empty() ? 0 : monthBlock + 14;
    const double top = inset + headerHeight + 14 + month;
    const double axis = axisWidth();
    return {inset + axis, top + 6, width() - 2 * inset - axis, chartHeight - 6 - xLabels};
}

double CashChartCard::slotCentre(std::size_t index) const {
    const QRectF area = plot();
    // Counts at least one slot, so an empty chart does not divide by zero. With a plot 600 wide
    // and 6 months a slot is 100, and the centre of index 2 lies 250 from the plot's left edge.
    const double slot = area.width() / static_cast<double>(std::max<std::size_t>(chart_.months.size(), 1));
    return area.left() + slot * (static_cast<double>(index) + 0.5);
}

// The month's full slot with its label strip, in widget coordinates, already mirrored. It divides
// the plot as slotCentre and labelAt do; a change to one needs the same in the others.
QRectF CashChartCard::monthRect(std::size_t index) const {
    const QRectF area = plot().adjusted(0, 0, 0, xLabels);
    const double slot = area.width() / static_cast<double>(std::max<std::size_t>(chart_.months.size(), 1));
    return CardPaint::visual(this, QRectF(rect()),
                             QRectF(area.left() + slot * static_cast<double>(index), area.top(), slot, area.height()));
}

std::optional<QString> CashChartCard::labelAt(const QPointF& point) const {
    const QRectF area = plot().adjusted(0, 0, 0, xLabels);
    QPointF local = point;
    // Mirrors the pointer instead of the slots: in a card 400 wide, x 390 becomes 10, and the
    // search below can run left to right.
    if (layoutDirection() == Qt::RightToLeft) local.setX(width() - point.x());
    if (!area.contains(local) || chart_.months.empty()) return std::nullopt;
    const double slot = area.width() / static_cast<double>(chart_.months.size());
    // The plot's right edge still counts as inside, and there the division gives the number of
    // months, one past the last index; the limit brings it back to the last month. The return
    // above has ruled out an empty chart, so size() - 1 cannot wrap around.
    const auto index = std::min(static_cast<std::size_t>((local.x() - area.left()) / slot), chart_.months.size() - 1);
    return chart_.months[index].label;
}

void CashChartCard::mouseMoveEvent(QMouseEvent* event) { setHovered(labelAt(event->position())); }

// Without this the last month would stay highlighted, with its tooltip, after the pointer has
// left.
void CashChartCard::leaveEvent(QEvent*) { setHovered(std::nullopt); }

void CashChartCard::mouseReleaseEvent(QMouseEvent* event) {
    // The click acts on the hovered month as last set, not on the position of the release.
    if (event->button() != Qt::LeftButton || !hovered_) return;
    if (const std::optional<LocalDate> month = CashChartModel::clickTarget(chart_, *hovered_); month && onMonth)
        onMonth(*month);
}

// Paints from back to front: surface, header, figures, grid, bars, the marks of the keys and last
// the tooltip, which may cover the rest.
void CashChartCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    CardPaint::surface(painter, bounds, false);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto vis = [&](const QRectF& r) { return CardPaint::visual(this, bounds, r); };

    const QFont titleFont = Theme::system(13, QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(Theme::color(ColorRole::textPrimary));
    Painting::drawText(painter, vis(QRectF(inset, inset, width() / 2.0, headerHeight)),
                       Qt::AlignLeading | Qt::AlignVCenter, kelvo::tr("Cash in vs out"));
    // The picker's outline around its two buttons.
    const QRect picker = six_->geometry().united(twelve_->geometry()).adjusted(-2, -2, 2, 2);
    Painting::roundedBox(painter, QRectF(picker).adjusted(0.5, 0.5, -0.5, -0.5), 6, QColor(0, 0, 0, 0),
                         Theme::color(ColorRole::border), 1);

    // The same offset as the top in plot, which adds the month block by itself; the two must
    // change together.
    double y = inset + headerHeight + 14;
    if (!chart_.months.empty()) {
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, vis(QRectF(inset, y, width() - 2 * inset, 16)), Qt::AlignLeading | Qt::AlignVCenter,
                           chart_.currentName);
        double x = inset;
        const double row = y + 20;
        // The figures share one line; where their amounts would run past its end they are drawn
        // smaller, all at one size, whole.
        std::vector<QString> amounts;
        // Everything in the row but the amounts. It starts at -28 because the loop adds a gap of
        // 28 after each figure and the last one needs none: two figures without legend, with
        // labels 40 and 50 wide, give -28 + 74 + 84 = 130.
        double fixed = -28;
        for (const CashChartModel::HeaderFigure& figure : chart_.figures) {
            amounts.push_back(figure.amount);
            fixed += (figure.legend ? 7 + 6 : 0) + Painting::textWidth(Theme::uiSmall(), figure.label) + 6 + 28;
        }
        const QFont amountFont =
            Painting::sharing(Theme::amount(16, QFont::DemiBold), amounts, fixed, width() - 2 * inset);
        for (const CashChartModel::HeaderFigure& figure : chart_.figures) {
            if (figure.legend) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Theme::color(*figure.legend));
                painter.drawEllipse(vis(QRectF(x, row + 7.5, 7, 7)));
                // The steps of x in this loop (13 for a legend, 6 after a label, 28 after an
                // amount) must equal those added to fixed, or the amounts would be sized for the
                // wrong room.
                x += 7 + 6;
            }
            const double labelWidth = Painting::textWidth(Theme::uiSmall(), figure.label);
            painter.setFont(Theme::uiSmall());
            painter.setPen(Theme::color(ColorRole::textSecondary));
            Painting::drawText(painter, vis(QRectF(x, row, labelWidth, 22)), Qt::AlignLeading | Qt::AlignVCenter,
                               figure.label);
            x += labelWidth + 6;
            const double amountWidth = Painting::textWidth(amountFont, figure.amount);
            painter.setFont(amountFont);
            painter.setPen(Theme::color(figure.amountColor));
            Painting::drawText(painter, vis(QRectF(x, row, amountWidth, 22)), Qt::AlignLeading | Qt::AlignVCenter,
                               figure.amount);
            x += amountWidth + 28;
        }
        y += monthBlock + 14;
    }

    // The plot: grid lines with their amounts on the leading side, bars, month labels.
    const QRectF area = plot();
    const CashChartModel::Axis axis = CashChartModel::axis(chart_);
    const QFont axisFont = Theme::amount(10);
    painter.setFont(axisFont);
    for (const double tick : axis.ticks) {
        // Amounts grow upwards from the bottom: in a plot 200 high with a top of 1000, a tick of
        // 250 lies 50 above the bottom.
        const double ty = area.bottom() - area.height() * tick / axis.top;
        painter.setPen(QPen(Theme::color(ColorRole::borderSubtle), 1));
        const QRectF line = vis(QRectF(area.left(), ty, area.width(), 0));
        // Mirroring moves only the ends of the line sideways, so the height is taken from ty as it
        // is.
        painter.drawLine(QPointF(line.left(), ty), QPointF(line.right(), ty));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, vis(QRectF(inset, ty - 8, area.left() - inset - 6, 16)),
                           Qt::AlignTrailing | Qt::AlignVCenter,
                           OverviewText::compactNumber(Decimal::fromDouble(tick)));
    }
    const double bar = chart_.barWidth;
    for (std::size_t i = 0; i < chart_.months.size(); ++i) {
        const CashChartModel::Month& month = chart_.months[i];
        const double centre = slotCentre(i);
        const double alpha = CashChartModel::opacity(month, hovered_);
        const auto drawBar = [&](double left, double value, ColorRole role) {
            // Uses the scale of the grid lines, so a bar ends level with the tick of its value. An
            // axis without height gives 0, and a bar of 0 or less is not drawn.
            const double h = axis.top > 0 ? area.height() * value / axis.top : 0;
            if (h <= 0) return;
            painter.setPen(Qt::NoPen);
            painter.setBrush(Painting::tinted(role, alpha));
            // The corner radius is at most half the height: a bar 4 high gets 2 instead of 3, so
            // the corners never exceed the bar.
            painter.drawRoundedRect(vis(QRectF(left, area.bottom() - h, bar, h)), std::min(3.0, h / 2), std::min(3.0, h / 2));
        };
        // The bars stand 2 either side of the centre: at a bar width of 10, money in runs from
        // centre - 12 to centre - 2 and money out from centre + 2 to centre + 12.
        drawBar(centre - bar - 2, month.in, ColorRole::chartIn);
        drawBar(centre + 2, month.out, ColorRole::chartOut);
        painter.setFont(Theme::system(11, month.isCurrent ? QFont::DemiBold : QFont::Normal));
        painter.setPen(Theme::color(month.isCurrent ? ColorRole::textPrimary : ColorRole::textSecondary));
        // The label gets 80 around the centre whatever the slot's width, so a narrow slot does not
        // cut it.
        painter.drawText(vis(QRectF(centre - 40, area.bottom() + 4, 80, xLabels - 4)), Qt::AlignCenter, month.label);
    }
    keys_->paint(painter);

    // The tooltip beside the hovered month's bars.
    if (!hovered_) return;
    const std::optional<std::size_t> index = CashChartModel::indexOf(chart_, *hovered_);
    // The hovered label may be missing from the present chart; then no tooltip is drawn.
    if (!index) return;
    const CashChartModel::Tooltip tip = CashChartModel::tooltip(chart_, *index, currency_);
    const ChartTooltip card = shownTooltip(tip);
    const QSizeF size = card.size();
    // A bar reaches bar + 2 from the centre, so the tooltip stands 8 clear of it.
    const double spacing = bar + 10;
    const double centre = slotCentre(*index);
    // The side is chosen in left-to-right terms; mirroring below swaps it for right-to-left
    // layouts.
    double left = tip.flip ? centre - spacing - size.width() : centre + spacing;
    QRectF box = vis(QRectF(left, area.top(), size.width(), size.height()));
    // Applied after mirroring, so the margin of 4 holds at the real edges of the card. The right
    // edge is tested last and wins when the tooltip is too wide for both.
    if (box.left() < 4) box.moveLeft(4);
    if (box.right() > width() - 4) box.moveRight(width() - 4);
    card.paint(painter, box.topLeft());
}

} // namespace kelvo

#include "moc_CashChartCard.cpp"
