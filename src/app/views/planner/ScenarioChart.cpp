/*
 * Draws a card that compares a forecast with scenarios, as lines over months or as a table of
 * quarters, and answers to pointer and keys. A new tab rebuilds the chips' remove buttons and
 * passes through setNet, which recomputes the axis, places the controls, rewrites the spoken
 * description and repaints. Geometry is worked out in left-to-right coordinates and mirrored at
 * the last step, so painting, hit testing and child widgets have to share the same plot and chip
 * arithmetic. The hovered month is kept as its label and looked up again in the current tab at
 * each use.
 */
#include "app/views/planner/ScenarioChart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/ChartTooltip.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/model/ForecastChartModel.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

constexpr double scenarioInset = 16;
constexpr double scenarioHeaderHeight = 30;
// This strip for the month labels is taken out of chartHeight, not added below it.
constexpr double scenarioXLabels = 18;

// Sums padding 8, key 12, gap 6, the name and padding 8, plus 6 and 12 for a remove button. A name
// 50 wide gives 84, or 102 when removable. place() and paintEvent() both measure with this, which
// keeps the buttons on their painted chips.
double chipWidth(const QString& name, bool removable) {
    return 8 + 12 + 6 + RowPaint::width(Theme::uiSmall(), name) + (removable ? 6 + 12 : 0) + 8;
}

// The button that switches between chart and table. It holds just the look of being on; the
// chart's table_ decides what is drawn, and setTable() keeps the two in step.
class TableToggle : public KitButton {
public:
    explicit TableToggle(QWidget* parent) : KitButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(24);
        setAccessibleName(kelvo::tr("Table"));
        Painting::followTheme(this);
    }
    void setOn(bool on) {
        on_ = on;
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Mirrors the layout in paintEvent(): the text starts at 8 + 14 + 4 = 26 and leaves 8
        // after it, hence width() - 34 there. Rounding up keeps a fractional text width from being
        // cut.
        return {static_cast<int>(std::ceil(8 + 14 + 4 + RowPaint::width(font(), kelvo::tr("Table")) + 8)), 24};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(on_ ? ColorRole::bgActive : ColorRole::bgHover),
                             Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        RowPaint::symbol(painter, m.at(8, 0, 14, height()), QStringLiteral("tablecells"), 11, ColorRole::textPrimary,
                         layoutDirection(), devicePixelRatioF());
        RowPaint::line(painter, m.at(26, 0, width() - 34, height()), kelvo::tr("Table"), font(), ColorRole::textPrimary);
    }

private:
    static QFont font() { return Theme::system(12, QFont::Medium); }
    bool on_ = false;
};

} // namespace

ScenarioChart::ScenarioChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plannerScenarioChart"));
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // show nothing.
    setMouseTracking(true);
    measure_ = new ASegmented(this);
    measure_->setObjectName(QStringLiteral("plannerScenarioMeasure"));
    // Index 1 is net cash flow, following the order of the labels that setNet() gives the control.
    measure_->onPick = [this](std::size_t index) { setNet(index == 1); };
    tableButton_ = new TableToggle(this);
    tableButton_->setObjectName(QStringLiteral("plannerScenarioTable"));
    tableButton_->onClick = [this] { setTable(!table_); };
    // The months by keys as the pointer hovers them, while the chart and not the table shows.
    ChartColumns columns;
    // The count is zero without a tab or while the table shows. The tooltip and setHovered
    // callbacks read tab_ unchecked, so they depend on being given an index below this count.
    columns.count = [this] { return tab_ && !showsQuarters() ? static_cast<int>(tab_->base.size()) : 0; };
    columns.tooltip = [this](int index) { return tooltipAt(static_cast<std::size_t>(index)); };
    columns.rect = [this](int index) { return monthRect(static_cast<std::size_t>(index)); };
    columns.tappable = [](int) { return false; };
    columns.tap = [](int) {};
    // Hover is stored as a label, so it is turned into a column index here and back into a label
    // in setHovered. A label that the current tab lacks reads as no hovered column.
    columns.hovered = [this]() -> std::optional<int> {
        const std::optional<std::size_t> index = hovered_ ? indexOf(*hovered_) : std::nullopt;
        return index ? std::optional<int>(static_cast<int>(*index)) : std::nullopt;
    };
    columns.setHovered = [this](std::optional<int> index) {
        setHovered(index ? std::optional<QString>(PlannerText::monthLabel(tab_->base[static_cast<std::size_t>(*index)].month))
                         : std::nullopt);
    };
    keys_ = new ChartKeys(this, std::move(columns));
    // The keys reach the months after the measure, Table and the chips above them.
    TabOrder::afterItsChildren(this);
    Painting::followTheme(this);
}

// Searches the forecast's months and returns the first whose label matches. After a change of tab
// the stored label may match nothing; callers then treat the chart as not hovered.
std::optional<std::size_t> ScenarioChart::indexOf(const QString& label) const {
    if (!tab_) return std::nullopt;
    for (std::size_t i = 0; i < tab_->base.size(); ++i)
        if (PlannerText::monthLabel(tab_->base[i].month) == label) return i;
    return std::nullopt;
}

// Needs a tab and an index within its forecast months. Colour roles are resolved to colours here,
// at the moment of the call, so a card should be built afresh for each paint and not kept across a
// change of theme.
ChartTooltip ScenarioChart::tooltipAt(std::size_t index) const {
    const ScenarioModel::Tooltip tip = ScenarioModel::tooltip(*tab_, index, net_);
    ChartTooltip card;
    card.title = tip.title;
    for (const auto& row : tip.rows)
        card.rows.push_back({row.label, row.value, row.key ? std::optional<QColor>(Theme::color(*row.key)) : std::nullopt,
                             row.isTotal});
    return card;
}

// Returns the month's whole slot in widget coordinates, mirrored for right-to-left. The strip
// reaches 16 above the plot and down over the labels, the same area that mouseMoveEvent() tests,
// so keys and pointer agree on what a month covers. Counting at least one month avoids a division
// by zero.
QRect ScenarioChart::monthRect(std::size_t index) const {
    const QRectF area = plot().adjusted(0, -16, 0, scenarioXLabels);
    const double slot = area.width() / static_cast<double>(std::max<std::size_t>(tab_ ? tab_->base.size() : 1, 1));
    return CardPaint::visual(this, QRectF(rect()),
                             QRectF(area.left() + slot * static_cast<double>(index), area.top(), slot, area.height()))
        .toAlignedRect();
}

// Reads ticks_, net_ and table_, so it must run after those are updated. With no tab, or with an
// empty forecast outside the table, the description comes from an empty list.
void ScenarioChart::describe() {
    setAccessibleName(kelvo::tr("Projected cash"));
    QStringList said;
    if (tab_ && showsQuarters()) {
        // The table row by row, each cell with its column's heading.
        const ScenarioModel::Quarters table = ScenarioModel::quarters(*tab_);
        said << table.title;
        for (const auto& row : table.rows) {
            QStringList cells{row.label};
            // A row may have more cells than there are headings; the extra ones are spoken with an
            // empty heading instead of reading past the end.
            for (std::size_t i = 0; i < row.cells.size(); ++i)
                cells << SpokenText::labelled(i < table.headings.size() ? table.headings[i] : QString(), row.cells[i]);
            said << SpokenText::joined(cells);
        }
    } else if (tab_ && !tab_->base.empty()) {
        // The notes at the lines' ends, each month's figures as its tooltip writes them, the axes.
        said << ScenarioModel::forecastNote(ScenarioModel::value(tab_->base.back(), net_), tab_->currency);
        // A scenario without months has no end to speak of, and back() on an empty vector is
        // undefined.
        for (const auto& series : tab_->series)
            if (!series.months.empty())
                said << ScenarioModel::endNote(series.name, ScenarioModel::value(series.months.back(), net_), tab_->currency);
        std::vector<ChartTooltip> months;
        QStringList labels;
        for (std::size_t i = 0; i < tab_->base.size(); ++i) {
            months.push_back(tooltipAt(i));
            labels << PlannerText::monthLabel(tab_->base[i].month);
        }
        said << spokenChart(months);
        QStringList scale;
        for (const double tick : ticks_) scale << PlannerText::compact(Decimal::fromDouble(tick), tab_->currency);
        said << PlannerSpeech::axes(scale, labels);
    }
    setAccessibleDescription(SpokenText::listed(said));
    // The number of columns or their figures may have changed with the tab, the measure or the
    // table, so the key handling is told each time.
    keys_->columnsChanged();
}

// The tab must not be null, since its series are read at once. Hover is left as it was: if its
// month is also in the new tab it stays marked, otherwise nothing is drawn for it.
void ScenarioChart::setTab(std::shared_ptr<const ScenarioModel::Tab> tab) {
    tab_ = std::move(tab);
    // Deletion waits for the event loop because a click on one of these buttons may lead back here
    // through onUncompare, while that button's own handler is still running.
    for (SymbolButton* remover : removers_) remover->deleteLater();
    removers_.clear();
    // The first series is the shown scenario and gets no button, so removers_[i - 1] belongs to
    // series i. place() relies on that offset.
    for (std::size_t i = 1; i < tab_->series.size(); ++i) {
        auto* remover = new SymbolButton(QStringLiteral("xmark"), 12, 8, Icons::Weight::bold, this);
        remover->setRole(ColorRole::textTertiary);
        remover->setAccessibleName(kelvo::tr("Hide from the chart"));
        remover->setAccessibleDescription(tab_->series[i].name);
        // The id is copied into the handler, which therefore doesn't depend on tab_ staying the
        // same.
        const Uuid id = tab_->series[i].id;
        remover->onClick = [this, id] {
            if (onUncompare) onUncompare(id);
        };
        // Qt doesn't show a child that is added to an already visible parent until it is told to.
        remover->show();
        removers_.push_back(remover);
    }
    // Passing the current measure again refreshes everything that depends on the tab: axis,
    // positions, description and picture.
    setNet(net_);
}

// Takes the range over the forecast and every series, so no line leaves the plot when the measure
// changes. It doubles as the common refresh after a new tab.
void ScenarioChart::setNet(bool net) {
    net_ = net;
    measure_->setProps({{kelvo::tr("Cash"), kelvo::tr("Net cash flow")}, net ? 1U : 0U, false});
    // Starting both ends at zero keeps zero in the range: values from 200 to 900 ask for an axis
    // over 0 to 900, and values from -300 to -50 for one over -300 to 0.
    double low = 0;
    double high = 0;
    if (tab_) {
        for (const ForecastMonth& month : tab_->base) {
            low = std::min(low, ScenarioModel::value(month, net).toDouble());
            high = std::max(high, ScenarioModel::value(month, net).toDouble());
        }
        for (const auto& series : tab_->series)
            for (const ForecastMonth& month : series.months) {
                low = std::min(low, ScenarioModel::value(month, net).toDouble());
                high = std::max(high, ScenarioModel::value(month, net).toDouble());
            }
    }
    const ForecastChartModel::Axis axis = ForecastChartModel::axis(low, high);
    ticks_ = axis.ticks;
    low_ = axis.low;
    high_ = axis.high;
    place();
    // Has to follow the axis, because the spoken scale is read from ticks_.
    describe();
    update();
}

// Switches the table and resizes the card, as the two bodies differ in height.
void ScenarioChart::setTable(bool table) {
    table_ = table;
    static_cast<TableToggle*>(tableButton_)->setOn(table);
    // Hover is dropped when the table really takes over. With Table on but no series the chart
    // stays, and so does its hovered month.
    if (showsQuarters()) hovered_.reset();
    describe();
    // The new height is set before the callback, so a listener that measures the chart sees the
    // final size.
    setFixedHeight(heightFor(width()));
    if (onHeightChanged) onHeightChanged();
    update();
}

void ScenarioChart::setHovered(std::optional<QString> label) {
    // The pointer sends many moves within one month; stopping here saves a repaint for each.
    if (label == hovered_) return;
    hovered_ = std::move(label);
    update();
}

// The table describes a scenario, so Table being on isn't enough: without a series the chart is
// still drawn, and its height and hovering follow.
bool ScenarioChart::showsQuarters() const { return table_ && tab_ && !tab_->series.empty(); }

// The width plays no part. The chart comes to 16 + 30 + 10 + 240 + 16 = 312 and the table to 248,
// its body being a heading of 26 and five rows of 30. Those row heights are repeated in
// paintQuarters(), and a change in one place needs the other.
int ScenarioChart::heightFor(int) const {
    const double body = showsQuarters() ? 26 + 5 * 30 : chartHeight;
    return static_cast<int>(scenarioInset + scenarioHeaderHeight + 10 + body + scenarioInset);
}

void ScenarioChart::resizeEvent(QResizeEvent*) { place(); }

// Sets the child widgets over what paintEvent() draws, mirroring each rectangle through put(). It
// measures text, so it runs again on every resize and every setNet().
void ScenarioChart::place() {
    const QRectF bounds(rect());
    const auto put = [&](QWidget* widget, double x, double y, double w, double h) {
        widget->setGeometry(CardPaint::visual(this, bounds, QRectF(x, y, w, h)).toRect());
    };
    const double title = RowPaint::width(Theme::system(13, QFont::DemiBold), kelvo::tr("Projected cash"));
    put(measure_, scenarioInset + title + 12, scenarioInset, 200, 30);
    const QSize toggle = tableButton_->sizeHint();
    double right = width() - scenarioInset - toggle.width();
    put(tableButton_, right, scenarioInset + 3, toggle.width(), 24);
    right -= 10;
    if (!tab_) return;
    // Works leftwards from the toggle, last series first, exactly as the legend is painted.
    // Testing before decrementing lets the unsigned index reach 0 without wrapping round.
    for (std::size_t i = tab_->series.size(); i-- > 0;) {
        const double w = chipWidth(tab_->series[i].name, i > 0);
        right -= w;
        // For a chip 102 wide ending at 700, the button starts at 680 and ends at 692, 8 short of
        // the chip's edge. The next chip then ends at 590.
        if (i > 0 && i - 1 < removers_.size()) put(removers_[i - 1], right + w - 8 - 12, scenarioInset + 9, 12, 12);
        right -= 8;
    }
}

// Gives the area of the lines in unmirrored coordinates, so callers must mirror what they draw
// from it. Its width depends on the widest tick label; its height is fixed at 240 - 32 - 18 = 190.
QRectF ScenarioChart::plot() const {
    double widest = 0;
    const CurrencyCode currency = tab_ ? tab_->currency : CurrencyCode::usd();
    for (const double tick : ticks_)
        widest = std::max(widest, RowPaint::width(Theme::amount(10), PlannerText::compact(Decimal::fromDouble(tick), currency)));
    const double top = scenarioInset + scenarioHeaderHeight + 10;
    // The amounts sit on the right in either direction, as on the forecast's chart.
    const double axis = widest + 8;
    // Mirroring would carry the amounts to the left, so right-to-left reserves their room on the
    // left beforehand. In a card 600 wide with an axis of 48, the plot starts at 64 and is 520
    // wide, which mirrors to a start of 16 with the amounts on the right.
    const double leading = layoutDirection() == Qt::RightToLeft ? axis : 0;
    return {scenarioInset + leading, top + 16, width() - 2 * scenarioInset - axis, chartHeight - 32 - scenarioXLabels};
}

// The result is unmirrored, like plot(). With 12 months over 600, each slot is 50 wide and the
// first centre lies 25 from the plot's left edge.
double ScenarioChart::slotCentre(std::size_t index) const {
    const QRectF area = plot();
    const double slot = area.width() / static_cast<double>(std::max<std::size_t>(tab_ ? tab_->base.size() : 1, 1));
    return area.left() + slot * (static_cast<double>(index) + 0.5);
}

// The axis low lies on the plot's bottom and the high on its top. Over -100 to 300, a value of 100
// is (100 + 100) / 400 = 0.5 of the way up. A range without extent divides by 1 instead of zero.
double ScenarioChart::yOf(double value) const {
    const QRectF area = plot();
    const double span = high_ - low_;
    return area.bottom() - area.height() * (value - low_) / (span > 0 ? span : 1);
}

void ScenarioChart::mouseMoveEvent(QMouseEvent* event) {
    if (!tab_ || tab_->base.empty() || showsQuarters()) return setHovered(std::nullopt);
    const QRectF area = plot().adjusted(0, -16, 0, scenarioXLabels);
    QPointF local = event->position();
    // The pointer is mirrored back into the layout's coordinates, which lets the plot be used as
    // it is.
    if (layoutDirection() == Qt::RightToLeft) local.setX(width() - local.x());
    if (!area.contains(local)) return setHovered(std::nullopt);
    const double slot = area.width() / static_cast<double>(tab_->base.size());
    // QRectF::contains accepts the right edge itself, where 12 slots of 50 would give 600 / 50 =
    // 12; the limit brings that back to the last month, 11.
    const auto index = std::min(static_cast<std::size_t>((local.x() - area.left()) / slot), tab_->base.size() - 1);
    setHovered(PlannerText::monthLabel(tab_->base[index].month));
}

void ScenarioChart::leaveEvent(QEvent*) { setHovered(std::nullopt); }

// Paints the card, its legend and then the body. The chip positions must come out as in place(),
// because the remove buttons are separate widgets laid over them.
void ScenarioChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    CardPaint::surface(painter, bounds, false);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!tab_) return;
    const RowPaint::Mirror m{bounds, layoutDirection() == Qt::RightToLeft};
    PlannerPaint::cardHeader(painter, m, scenarioInset, scenarioInset + 2, kelvo::tr("Projected cash"), QString());

    // Legend: "Forecast", then a chip per series before the Table toggle.
    double right = width() - scenarioInset - tableButton_->sizeHint().width() - 10;
    std::vector<double> lefts(tab_->series.size());
    for (std::size_t i = tab_->series.size(); i-- > 0;) {
        right -= chipWidth(tab_->series[i].name, i > 0);
        lefts[i] = right;
        right -= 8;
    }
    const QFont small = Theme::uiSmall();
    const QString forecast = kelvo::tr("Forecast");
    const double fw = RowPaint::width(small, forecast);
    // The 17 is the key line of 12 and a gap of 5. By now right already lies 8 before the first
    // chip.
    const double legendLeft = right - fw - 17;
    const double mid = scenarioInset + scenarioHeaderHeight / 2;
    // The Forecast entry gives way first: when the chips push its start to 356 or less it is left
    // out, as the title and the measure control occupy that side.
    if (legendLeft > scenarioInset + 200 + 140) {
        const QRectF key = m.at(legendLeft, mid - 1, 12, 2);
        painter.setPen(QPen(Theme::color(ColorRole::textTertiary), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(key.left(), mid), QPointF(key.right(), mid));
        RowPaint::line(painter, m.at(legendLeft + 17, scenarioInset, fw, scenarioHeaderHeight), forecast, small, ColorRole::textSecondary);
    }
    for (std::size_t i = 0; i < tab_->series.size(); ++i) {
        const auto& series = tab_->series[i];
        const QRectF chip = m.at(lefts[i], scenarioInset + 4, chipWidth(series.name, i > 0), 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgHover));
        painter.drawRoundedRect(chip, 11, 11);
        PlannerPaint::capsule(painter, m.at(lefts[i] + 8, scenarioInset + 4, 12, 22), Theme::color(series.color));
        RowPaint::line(painter, m.at(lefts[i] + 26, scenarioInset + 4, RowPaint::width(small, series.name), 22), series.name, small,
                       ColorRole::textSecondary);
    }
    if (showsQuarters()) paintQuarters(painter);
    else paintChart(painter);
    // Painted last so that it isn't covered by the lines or the table.
    keys_->paint(painter);
}

// Needs tab_, which paintEvent() has checked. The order sets what lies on top: grid, shaded gap,
// forecast, scenarios, notes, then the hover line and its card.
void ScenarioChart::paintChart(QPainter& painter) {
    const QRectF bounds(rect());
    const auto vis = [&](const QRectF& r) { return CardPaint::visual(this, bounds, r); };
    // Mirrors a single x through a rectangle without size. Heights are the same in both directions
    // and need no such step.
    const auto px = [&](double x) { return vis(QRectF(x, 0, 0, 0)).left(); };
    const QRectF area = plot();
    const CurrencyCode& currency = tab_->currency;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (const double tick : ticks_) {
        const double y = yOf(tick);
        painter.setPen(QPen(Theme::color(ColorRole::borderSubtle), 1));
        painter.drawLine(QPointF(px(area.left()), y), QPointF(px(area.right()), y));
        const QRectF label = rtl ? QRectF(scenarioInset, y - 8, area.left() - 8 - scenarioInset, 16)
                                 : QRectF(area.right() + 8, y - 8, width() - scenarioInset - area.right() - 8, 16);
        RowPaint::line(painter, vis(label), PlannerText::compact(Decimal::fromDouble(tick), currency), Theme::amount(10),
                       ColorRole::textTertiary, rtl ? Qt::AlignTrailing : Qt::AlignLeading);
    }
    const std::vector<ForecastMonth>& base = tab_->base;
    // The grid and its amounts are drawn even without months; the code below relies on back() and
    // so needs at least one.
    if (base.empty()) return;
    // Months are matched by position: month i of any series is drawn in the forecast's slot i, so
    // each series is expected to start in the same month as the forecast.
    const auto point = [&](std::size_t i, const ForecastMonth& month) {
        return QPointF(px(slotCentre(i)), yOf(ScenarioModel::value(month, net_).toDouble()));
    };
    if (!net_ && !tab_->series.empty()) {
        const auto& main = tab_->series.front().months;
        const std::size_t pairs = std::min(main.size(), base.size());
        const Decimal mainEnd = main.empty() ? Decimal() : main.back().endingCash;
        // The last months choose one tint for the whole area, even where the lines cross earlier.
        // A forecast ending at 900 against a scenario at 700 takes chartOut; an equal ending takes
        // chartIn.
        const ColorRole gapColor = mainEnd < base.back().endingCash ? ColorRole::chartOut : ColorRole::chartIn;
        QPainterPath gap;
        // The outline follows the forecast forwards and the scenario backwards, then closes. It
        // covers just the months both have, which keeps the indexes valid when the two differ in
        // length.
        for (std::size_t i = 0; i < pairs; ++i) i == 0 ? gap.moveTo(point(i, base[i])) : gap.lineTo(point(i, base[i]));
        for (std::size_t i = pairs; i-- > 0;) gap.lineTo(point(i, main[i]));
        gap.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Painting::tinted(gapColor, 0.16));
        painter.drawPath(gap);
    }
    const auto stroke = [&](const std::vector<ForecastMonth>& months, const QColor& color, double width) {
        QPainterPath line;
        for (std::size_t i = 0; i < months.size(); ++i) i == 0 ? line.moveTo(point(i, months[i])) : line.lineTo(point(i, months[i]));
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPath also fills with the current brush, so the one left from the gap would otherwise
        // fill under each open line.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    };
    stroke(base, Theme::color(ColorRole::textTertiary), 2);
    const QFont noteFont = Theme::system(10, QFont::DemiBold);
    for (const auto& series : tab_->series) {
        stroke(series.months, Theme::color(series.color), 2.2);
        if (series.months.empty()) continue;
        const QString note =
            ScenarioModel::endNote(series.name, ScenarioModel::value(series.months.back(), net_), currency);
        const double w = RowPaint::width(noteFont, note);
        const double x = slotCentre(series.months.size() - 1);
        const double y = yOf(ScenarioModel::value(series.months.back(), net_).toDouble());
        // The note ends at the line's last point and sits 4 below it. The forecast's note goes
        // from 18 to 4 above its own point, so the two stay apart even where both lines end at the
        // same value.
        RowPaint::line(painter, vis(QRectF(x - w - 4, y + 4, w + 8, 14)), note, noteFont, series.color, Qt::AlignTrailing);
    }
    const QString end = ScenarioModel::forecastNote(ScenarioModel::value(base.back(), net_), currency);
    const double ew = RowPaint::width(Theme::system(10), end);
    RowPaint::line(painter, vis(QRectF(slotCentre(base.size() - 1) - ew, yOf(ScenarioModel::value(base.back(), net_).toDouble()) - 18, ew, 14)),
                   end, Theme::system(10), ColorRole::textTertiary, Qt::AlignTrailing);
    for (std::size_t i = 0; i < base.size(); ++i) {
        // Labels every third month and the last: 12 months show indexes 0, 3, 6, 9 and 11.
        if (i % 3 != 0 && i + 1 != base.size()) continue;
        RowPaint::line(painter, vis(QRectF(slotCentre(i) - 30, area.bottom() + 4, 60, scenarioXLabels - 4)),
                       PlannerText::monthLabel(base[i].month), Theme::system(10), ColorRole::textTertiary, Qt::AlignCenter);
    }
    if (!hovered_) return;
    const std::optional<std::size_t> index = indexOf(*hovered_);
    if (!index) return;
    const double x = px(slotCentre(*index));
    painter.setPen(QPen(Theme::color(ColorRole::borderStrong), 1));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    // The marker sits on the forecast's line; the scenarios' figures for the month appear in the
    // card. The larger disc in the surface colour leaves a ring that sets the dot off from the
    // line.
    const QPointF at = point(*index, base[*index]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgSurface));
    painter.drawEllipse(at, 5, 5);
    painter.setBrush(Theme::color(ColorRole::textTertiary));
    painter.drawEllipse(at, 3.5, 3.5);
    // Fetched besides the card for its flip, which tooltipAt() doesn't pass on.
    const ScenarioModel::Tooltip tip = ScenarioModel::tooltip(*tab_, *index, net_);
    const ChartTooltip card = tooltipAt(*index);
    const QSizeF size = card.size();
    const double centre = slotCentre(*index);
    // For a centre at 500 and a card 160 wide, flipping places it from 330 to 490, and otherwise
    // it starts at 510. Mirroring afterwards swaps the sides for right-to-left.
    QRectF box = vis(QRectF(tip.flip ? centre - 10 - size.width() : centre + 10, area.top(), size.width(), size.height()));
    // Keeps the card 4 inside the widget. The right edge is corrected last, so it wins if the card
    // is too wide for both.
    if (box.left() < 4) box.moveLeft(4);
    if (box.right() > width() - 4) box.moveRight(width() - 4);
    card.paint(painter, box.topLeft());
}

// Needs a tab with a series, as showsQuarters() ensures. Labels take 140 and the headings share
// the rest: an inner width of 600 with 4 headings gives cells of 115.
void ScenarioChart::paintQuarters(QPainter& painter) {
    const ScenarioModel::Quarters table = ScenarioModel::quarters(*tab_);
    const RowPaint::Mirror m{QRectF(rect()).adjusted(scenarioInset, 0, -scenarioInset, 0), layoutDirection() == Qt::RightToLeft};
    const double inner = width() - 2 * scenarioInset;
    double y = scenarioInset + scenarioHeaderHeight + 10;
    // At least one column is assumed, so a table without headings doesn't divide by zero.
    const double columns = static_cast<double>(std::max<std::size_t>(table.headings.size(), 1));
    const double cell = (inner - 140) / columns;
    RowPaint::line(painter, m.at(0, y, 140, 26), table.title, Theme::caption(), ColorRole::textTertiary);
    for (std::size_t i = 0; i < table.headings.size(); ++i)
        RowPaint::line(painter, m.at(140 + cell * static_cast<double>(i), y, cell, 26), table.headings[i], Theme::caption(),
                       ColorRole::textTertiary, Qt::AlignTrailing);
    Painting::hairline(painter, QRectF(scenarioInset, y, inner, 26), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    y += 26;
    for (const auto& row : table.rows) {
        RowPaint::line(painter, m.at(0, y, 140, 30), row.label, row.bold ? Theme::uiMedium() : Theme::ui(),
                       row.bold ? ColorRole::textPrimary : ColorRole::textSecondary);
        const QFont font = Theme::amount(12, row.bold ? QFont::DemiBold : QFont::Normal);
        // Cells run parallel to the headings and to row.colors, which must hold a colour for each
        // cell.
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            RowPaint::line(painter, m.at(140 + cell * static_cast<double>(i), y, cell, 30), row.cells[i], font, row.colors[i],
                           Qt::AlignTrailing);
        Painting::hairline(painter, QRectF(scenarioInset, y, inner, 30), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                           layoutDirection());
        y += 30;
    }
}

} // namespace kelvo

#include "moc_ScenarioChart.cpp"
