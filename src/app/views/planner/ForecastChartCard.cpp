/*
 * Paints the ending cash by month as a chart card, with the actual months, the forecast and any
 * compared scenarios, a header of legend and chips, and the strip of sources at the foot.
 * setData() is where data enters: it derives the chart and axis, rebuilds the chips' remove
 * buttons, then lays out, describes and repaints. plot(), slotCentre() and yOf() give one geometry
 * in left-to-right coordinates, which painting and hit testing share and which is mirrored only at
 * the end. Pointer and keys share one hovered month. A changed comparison goes out through
 * onCompare and shows once setData() brings it back.
 */
#include "app/views/planner/ForecastChartCard.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/planner/BuiltFrom.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/model/ForecastSources.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

constexpr double cardInset = 16;
constexpr double cardHeaderTop = 12;
constexpr double cardHeaderHeight = 26;
// 12 + 26 + 8 + 14 = 60, where the chart's block begins; plot() starts another 14 lower to leave a
// strip for the today note.
constexpr double cardChartTop = cardHeaderTop + cardHeaderHeight + 8 + 14;
// Room under the plot for the month labels; it counts as part of the month when hovering.
constexpr double cardXLabels = 18;

// Used both to measure and to paint the chips and the legend, so their widths match the drawn
// text.
QFont chipFont() { return Theme::uiSmall(); }

// The width of a scenario chip: capsule, name, the remove button's room.
double chipWidth(const QString& name) { return 8 + 12 + 6 + RowPaint::width(chipFont(), name) + 6 + 12 + 8; }

// plot() measures these words and paintChart() draws them, so the axis column is as wide as its
// longest amount.
QString axisText(double value, const CurrencyCode& currency) {
    return QString::fromStdString(Format::compact(Decimal::fromDouble(value), currency));
}

} // namespace

ForecastChartCard::ForecastChartCard(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("plannerForecastChart"));
    setMouseTracking(true);
    compare_ = new BoxButton({Theme::system(12, QFont::Medium), 26, 6, 10, ColorRole::bgHover, ColorRole::border,
                              ColorRole::textPrimary},
                             this);
    compare_->setObjectName(QStringLiteral("plannerCompare"));
    compare_->onClick = [this] { toggleCompare(); };
    popover_.setOpener(compare_);
    builtFrom_ = new BuiltFrom(store, this);
    // Passed on through a lambda so that the card's own onOpenScenarios is read at the click and
    // may be set later.
    builtFrom_->onOpenScenarios = [this] {
        if (onOpenScenarios) onOpenScenarios();
    };
    // The months by keys as the pointer hovers them; a click on a month does nothing.
    ChartColumns columns;
    // These callbacks read chart_ each time they are called, so they follow new data without being
    // set again.
    columns.count = [this] { return static_cast<int>(chart_.points.size()); };
    columns.tooltip = [this](int index) { return tooltipAt(static_cast<std::size_t>(index)); };
    columns.rect = [this](int index) { return monthRect(static_cast<std::size_t>(index)); };
    columns.tappable = [](int) { return false; };
    columns.tap = [](int) {};
    columns.hovered = [this]() -> std::optional<int> {
        if (!hovered_) return std::nullopt;
        // The hover is kept as a month's label while the keys count in indexes, so it is
        // translated here and back again in setHovered.
        const std::optional<std::size_t> index = ForecastChartModel::indexOf(chart_, *hovered_);
        return index ? std::optional<int>(static_cast<int>(*index)) : std::nullopt;
    };
    columns.setHovered = [this](std::optional<int> index) {
        setHovered(index ? std::optional<QString>(chart_.points[static_cast<std::size_t>(*index)].label) : std::nullopt);
    };
    // The keys start on today's month, where the actual months end.
    columns.selected = [this]() -> std::optional<int> {
        // Without actual months there is no month to start on, and the subtraction below would
        // wrap around. With five actual months the start is index 4.
        if (chart_.actualCount == 0) return std::nullopt;
        return static_cast<int>(chart_.actualCount - 1);
    };
    keys_ = new ChartKeys(this, std::move(columns));
    Painting::followTheme(this);
}

void ForecastChartCard::setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ForecastData> data,
                                double contentWidth) {
    books_ = std::move(books);
    data_ = std::move(data);
    // The order matters: the chart needs the books and the data, the axis needs the chart, and
    // everything further down reads these. Neither pointer may be null.
    chart_ = ForecastChartModel::chart(*books_, *data_);
    axis_ = ForecastChartModel::axis(chart_);
    // The cast holds because the constructor made compare_ as a BoxButton.
    static_cast<BoxButton*>(compare_)->setTitle(ForecastChartModel::compareTitle(data_->compareIDs.size()));
    // A remover's click can lead back here through onCompare, so it must outlive its own handler;
    // deleteLater() waits for the event loop.
    for (SymbolButton* remover : removers_) remover->deleteLater();
    removers_.clear();
    for (const ForecastChartModel::Series& series : chart_.series) {
        auto* remover = new SymbolButton(QStringLiteral("xmark"), 12, 8, Icons::Weight::bold, this);
        remover->setRole(ColorRole::textTertiary);
        remover->setToolTip(kelvo::tr("Hide from the chart"));
        remover->setAccessibleName(kelvo::tr("Hide from the chart"));
        remover->setAccessibleDescription(series.name);
        remover->setObjectName(QStringLiteral("plannerUncompare-") + QString::fromStdString(series.id.toString()));
        // Copied because the series belongs to chart_, which the next setData() replaces while the
        // handler may still exist.
        const Uuid id = series.id;
        remover->onClick = [this, id] {
            if (onCompare && data_) onCompare(ForecastSources::without(data_->compareIDs, id));
        };
        remover->show();
        removers_.push_back(remover);
    }
    // Comes before place(), which reads the strip's minimum height.
    builtFrom_->setBooks(books_, contentWidth);
    // Kept by label, the hover stays on its month even if the months shift to other indexes; it is
    // dropped only when that month is gone.
    if (hovered_ && !ForecastChartModel::indexOf(chart_, *hovered_)) hovered_.reset();
    place();
    describe();
    keys_->columnsChanged();
    update();
}

ChartTooltip ForecastChartCard::tooltipAt(std::size_t index) const {
    // Needs data_ to be set. Before the first setData() there are no points, so neither the
    // pointer nor the keys have a month to ask for.
    const ForecastChartModel::Tooltip tip =
        ForecastChartModel::tooltip(chart_, *data_, index, books_ ? books_->reporting() : CurrencyCode::usd());
    ChartTooltip card;
    card.title = tip.title;
    for (const auto& row : tip.rows)
        card.rows.push_back({row.label, row.value, row.key ? std::optional<QColor>(Theme::color(*row.key)) : std::nullopt,
                             false});
    return card;
}

void ForecastChartCard::describe() {
    // The title, the note its header shows where there is room, the today marker, each month's
    // figures as its tooltip writes them, then what the axes show.
    setAccessibleName(kelvo::tr("Ending cash by month"));
    QStringList said{kelvo::tr("actual, then forecast")};
    if (!chart_.todayNote.isEmpty()) said << chart_.todayNote;
    std::vector<ChartTooltip> months;
    QStringList labels;
    // One pass collects each month's tooltip and its label, so the spoken figures match what
    // hovering shows.
    for (std::size_t i = 0; i < chart_.points.size(); ++i) {
        months.push_back(tooltipAt(i));
        labels << chart_.points[i].label;
    }
    if (!months.empty()) said << spokenChart(months);
    QStringList scale;
    for (const double tick : axis_.ticks) scale << axisText(tick, books_->reporting());
    said << PlannerSpeech::axes(scale, labels);
    setAccessibleDescription(SpokenText::listed(said));
}

void ForecastChartCard::setHovered(std::optional<QString> label) {
    // Called on each mouse move; stopping here while the month is the same saves a repaint of the
    // whole chart.
    if (label == hovered_) return;
    hovered_ = std::move(label);
    update();
}

int ForecastChartCard::heightFor(int) const {
    // The chart's top at 60, the chart, a gap of 12 and the strip of sources; place() pins that
    // strip to the bottom.
    return static_cast<int>(cardChartTop + chartHeight + 12 + builtFrom_->minimumHeight());
}

void ForecastChartCard::resizeEvent(QResizeEvent*) { place(); }

void ForecastChartCard::place() {
    const QRectF bounds(rect());
    // Callers give left-to-right positions, and this fits them to the layout direction.
    const auto put = [&](QWidget* widget, double x, double y, double w, double h) {
        widget->setGeometry(CardPaint::visual(this, bounds, QRectF(x, y, w, h)).toRect());
    };
    double right = width() - cardInset;
    const QSize compare = compare_->sizeHint();
    put(compare_, right - compare.width(), cardHeaderTop, compare.width(), 26);
    right -= compare.width() + 10;
    double x = right;
    // Walks from the last series to the first, as positions are measured back from "Compare". The
    // decrement inside the test lets an unsigned index reach 0 without wrapping.
    for (std::size_t i = chart_.series.size(); i-- > 0;) {
        const double w = chipWidth(chart_.series[i].name);
        x -= w;
        if (i < removers_.size()) put(removers_[i], x + w - 8 - 12, cardHeaderTop + 7, 12, 12);
        x -= 10;
    }
    const int foot = builtFrom_->minimumHeight();
    put(builtFrom_, 0, height() - foot, width(), foot);
}

// The plot in left-to-right coordinates, narrowed by the widest amount. At a width of 800 with
// amounts up to 40 wide, the axis takes 48 and the plot runs from 16 to 736; right to left it runs
// from 64 to 784 before mirroring.
QRectF ForecastChartCard::plot() const {
    double widest = 0;
    const CurrencyCode currency = books_ ? books_->reporting() : CurrencyCode::usd();
    for (const double tick : axis_.ticks)
        widest = std::max(widest, RowPaint::width(Theme::amount(10), axisText(tick, currency)));
    // The amounts sit on the right in either direction: after the plot left to right, before the
    // mirrored plot right to left, as the other charts of the app keep them in Arabic.
    const double axis = widest + 8;
    const double leading = layoutDirection() == Qt::RightToLeft ? axis : 0;
    return {cardInset + leading, cardChartTop + 14, width() - 2 * cardInset - axis, chartHeight - 14 - cardXLabels};
}

double ForecastChartCard::slotCentre(std::size_t index) const {
    const QRectF area = plot();
    // Counting at least one slot avoids dividing by zero when there are no months. Twelve months
    // over 720 give slots of 60, so with the plot at 16 the first centre is 46.
    const double slot = area.width() / static_cast<double>(std::max<std::size_t>(chart_.points.size(), 1));
    return area.left() + slot * (static_cast<double>(index) + 0.5);
}

double ForecastChartCard::yOf(double value) const {
    const QRectF area = plot();
    const double span = axis_.high - axis_.low;
    // y grows downwards, so amounts are measured up from the bottom. On an axis from -20 to 80,
    // zero sits a fifth of the height above it. An axis without span divides by 1 instead of zero.
    return area.bottom() - area.height() * (value - axis_.low) / (span > 0 ? span : 1);
}

QRect ForecastChartCard::monthRect(std::size_t index) const {
    // From the plot's top, clear of the today note over it, down through the month's label.
    const QRectF area = plot().adjusted(0, 0, 0, cardXLabels);
    const double slot = area.width() / static_cast<double>(std::max<std::size_t>(chart_.points.size(), 1));
    return CardPaint::visual(this, QRectF(rect()),
                             QRectF(area.left() + slot * static_cast<double>(index), area.top(), slot, area.height()))
        .toAlignedRect();
}

std::optional<QString> ForecastChartCard::labelAt(const QPointF& point) const {
    // The hover area is taller than the plot: it takes in the today note's strip above and the
    // month labels below.
    const QRectF area = plot().adjusted(0, -14, 0, cardXLabels);
    QPointF local = point;
    // The pointer is in widget coordinates and the plot is not mirrored, so the point is turned
    // instead of the area.
    if (layoutDirection() == Qt::RightToLeft) local.setX(width() - point.x());
    if (!area.contains(local) || chart_.points.empty()) return std::nullopt;
    const double slot = area.width() / static_cast<double>(chart_.points.size());
    // QRectF::contains() accepts the right edge itself, which would give an index one past the
    // last month; the minimum brings it back.
    const auto index = std::min(static_cast<std::size_t>((local.x() - area.left()) / slot), chart_.points.size() - 1);
    return chart_.points[index].label;
}

void ForecastChartCard::mouseMoveEvent(QMouseEvent* event) { setHovered(labelAt(event->position())); }

void ForecastChartCard::leaveEvent(QEvent*) { setHovered(std::nullopt); }

void ForecastChartCard::toggleCompare() {
    // One button both opens and closes, so an open popover has to be dealt with first.
    if (popover_.isOpen()) {
        popover_.close();
        return;
    }
    popover_.open(compare_, Edge::bottom, [this] { return comparePopover(); });
}

QWidget* ForecastChartCard::comparePopover() {
    auto* column = new PopoverColumn(290, 8);
    column->setObjectName(QStringLiteral("plannerComparePopover"));
    column->addHeading(kelvo::tr("Show on the chart"), kelvo::tr("Up to 3 scenarios, each in its own colour."));
    // The rows' handlers hold this guarded pointer, which turns null if the card is destroyed, and
    // they check it before touching the card.
    const QPointer<ForecastChartCard> self(this);
    if (books_ && data_) {
        const std::vector<ForecastSources::CompareRow> rows = ForecastSources::compareRows(*books_, *data_);
        if (rows.empty()) column->addNote(kelvo::tr("No scenarios yet."));
        for (const ForecastSources::CompareRow& compareRow : rows) {
            auto* row = new PopoverRow(30, column);
            row->setObjectName(QStringLiteral("plannerCompareRow-") + QString::fromStdString(compareRow.id.toString()));
            row->setEnabled(!compareRow.disabled);
            row->setCheckable(true);
            row->setChecked(compareRow.on);
            row->setAccessibleName(compareRow.name);
            row->setAccessibleDescription(compareRow.delta);
            // The row's data is captured by value, since the list it comes from is gone when this
            // function returns.
            row->paint = [compareRow, row](QPainter& painter, const RowPaint::Mirror& m, bool) {
                const double h = row->height();
                PlannerPaint::checkBox(painter, row, m.at(4, 0, 14, h), compareRow.on);
                PlannerPaint::capsule(painter, m.at(26, 0, 12, h), Theme::color(compareRow.color));
                const QFont amount = Theme::amount(11);
                const double delta = RowPaint::width(amount, compareRow.delta);
                // The name gets what the amount leaves. In a row 270 wide with an amount of 50, it
                // has 270 - 46 - 8 - 50 - 4 = 162, so it ends at 208 and the amount runs from 216
                // to 266.
                RowPaint::line(painter, m.at(46, 0, m.row.width() - 46 - 8 - delta - 4, h), compareRow.name, Theme::ui(),
                               ColorRole::textPrimary);
                RowPaint::line(painter, m.at(m.row.width() - 4 - delta, 0, delta, h), compareRow.delta, amount,
                               compareRow.deltaColor, Qt::AlignTrailing);
            };
            const Uuid id = compareRow.id;
            row->onClick = [self, id] {
                if (!self || !self->data_) return;
                // Starts from the comparison as it is at the click, not as it was when the popover
                // was built. A toggle that leaves the list unchanged is not reported.
                std::vector<Uuid> next = ForecastSources::toggled(self->data_->compareIDs, id);
                if (next != self->data_->compareIDs && self->onCompare) self->onCompare(std::move(next));
            };
            column->add(row);
        }
    }
    auto* link = new PlannerLink(kelvo::tr("Open Scenarios"), std::nullopt, ColorRole::accentText, column);
    link->setObjectName(QStringLiteral("plannerCompareOpenScenarios"));
    link->onClick = [self] {
        if (!self) return;
        self->popover_.close();
        if (self->onOpenScenarios) self->onOpenScenarios();
    };
    column->add(link);
    return column;
}

void ForecastChartCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    CardPaint::surface(painter, bounds, false);
    painter.setRenderHint(QPainter::Antialiasing);
    const RowPaint::Mirror m{bounds, layoutDirection() == Qt::RightToLeft};

    // Header: title and note, then the legend and the scenario chips before "Compare".
    double trailing = compare_->geometry().width() + 10;
    for (const auto& series : chart_.series) trailing += chipWidth(series.name) + 10;
    const QFont small = chipFont();
    const QString actual = kelvo::tr("Actual");
    const QString forecast = kelvo::tr("Forecast");
    const double legend = 12 + 5 + RowPaint::width(small, actual) + 10 + 10 + 5 + RowPaint::width(small, forecast);
    const QString title = kelvo::tr("Ending cash by month");
    const QString note = kelvo::tr("actual, then forecast");
    const double room = width() - 2 * cardInset - trailing - legend - 18;
    const double titleWidth = RowPaint::width(Theme::system(13, QFont::DemiBold), title);
    // The note gives way before the legend. With a title of 130 and a note of 110, the note needs
    // a room of 248 and the legend only 138.
    PlannerPaint::cardHeader(painter, m, cardInset, cardHeaderTop, title,
                             titleWidth + 8 + RowPaint::width(Theme::uiSmall(), note) <= room ? note : QString());
    // Where the header is short the scenario chips keep their room and the legend gives way.
    const bool legendFits = titleWidth + 8 <= room;
    double x = width() - cardInset - trailing - legend - 10;
    if (legendFits) {
    const double mid = cardHeaderTop + cardHeaderHeight / 2;
    painter.setPen(QPen(Theme::color(ColorRole::chartLine), 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF lineKey = m.at(x, mid - 1, 12, 2);
    // Drawn between the mirrored rectangle's edges, so the key lands correctly in both directions.
    painter.drawLine(QPointF(lineKey.left(), mid), QPointF(lineKey.right(), mid));
    x += 17;
    RowPaint::line(painter, m.at(x, cardHeaderTop, RowPaint::width(small, actual), cardHeaderHeight), actual, small,
                   ColorRole::textSecondary);
    x += RowPaint::width(small, actual) + 10;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Painting::tinted(ColorRole::chartLine, 0.25));
    painter.drawRoundedRect(m.at(x, mid - 5, 10, 10), 2, 2);
    x += 15;
    RowPaint::line(painter, m.at(x, cardHeaderTop, RowPaint::width(small, forecast), cardHeaderHeight), forecast, small,
                   ColorRole::textSecondary);
    }
    // Starts afresh from the trailing side, so the chips stay in place whether or not the legend
    // was drawn.
    x = width() - cardInset - trailing;
    for (const auto& series : chart_.series) {
        // A name 60 wide makes a chip of 112: the capsule at 8 to 20, the name at 26 to 86, then
        // 26 for the remove button and its margins.
        const double w = chipWidth(series.name);
        const QRectF chip = m.at(x, cardHeaderTop + 2, w, 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgHover));
        painter.drawRoundedRect(chip, 11, 11);
        PlannerPaint::capsule(painter, m.at(x + 8, cardHeaderTop + 2, 12, 22), Theme::color(series.color));
        RowPaint::line(painter, m.at(x + 26, cardHeaderTop + 2, RowPaint::width(small, series.name), 22), series.name, small,
                       ColorRole::textSecondary);
        x += w + 10;
    }

    paintChart(painter);

    // The hairline over the sources strip.
    painter.setPen(QPen(Theme::color(ColorRole::border), 1));
    // The half pixel centres the antialiased line on one row of pixels; on a whole coordinate it
    // would blur over two.
    const double top = builtFrom_->geometry().top() + 0.5;
    painter.drawLine(QPointF(1, top), QPointF(width() - 1, top));
    keys_->paint(painter);
}

void ForecastChartCard::paintChart(QPainter& painter) {
    // setData() sets books_ and data_ together, so this check also covers the data read for the
    // tooltip below.
    if (!books_) return;
    const QRectF bounds(rect());
    const auto vis = [&](const QRectF& r) { return CardPaint::visual(this, bounds, r); };
    // Mirrors a single x by way of a rectangle without width; y needs no such step.
    const auto px = [&](double x) { return vis(QRectF(x, 0, 0, 0)).left(); };
    const CurrencyCode& currency = books_->reporting();
    const QRectF area = plot();

    // Grid lines and their amounts on the right, next to the plot.
    const QFont axisFont = Theme::amount(10);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (const double tick : axis_.ticks) {
        const double y = yOf(tick);
        painter.setPen(QPen(Theme::color(ColorRole::borderSubtle), 1));
        painter.drawLine(QPointF(px(area.left()), y), QPointF(px(area.right()), y));
        // The amounts fill the space plot() kept free, 8 away from the plot: after it left to
        // right, before it right to left. The box is 16 high and centred on its grid line.
        const QRectF label = rtl ? QRectF(cardInset, y - 8, area.left() - 8 - cardInset, 16)
                                 : QRectF(area.right() + 8, y - 8, width() - cardInset - area.right() - 8, 16);
        RowPaint::line(painter, vis(label), axisText(tick, currency), axisFont, ColorRole::textTertiary,
                       rtl ? Qt::AlignTrailing : Qt::AlignLeading);
    }

    std::map<QString, std::size_t> index;
    // Marks carry labels instead of indexes, so this finds their slots. If a label repeats, the
    // first month keeps it. Marks have to use labels of the points, as an unknown one would land
    // in slot 0.
    for (std::size_t i = 0; i < chart_.points.size(); ++i) index.try_emplace(chart_.points[i].label, i);
    const auto at = [&](const QString& label, const Decimal& value) {
        return QPointF(px(slotCentre(index[label])), yOf(value.toDouble()));
    };
    const double zero = yOf(0);

    // The forecast area, from zero to the forecast line.
    if (!chart_.forecastLine.empty()) {
        // From here to the end of the block this name means the path and hides the plot's
        // rectangle, which is why the gradient asks plot() again.
        QPainterPath area;
        const QPointF first = at(chart_.forecastLine.front().label, chart_.forecastLine.front().value);
        // The outline starts on the zero line, follows the forecast and returns to zero under the
        // last month. Months below zero are therefore filled upwards to the line.
        area.moveTo(first.x(), zero);
        for (const auto& mark : chart_.forecastLine) area.lineTo(at(mark.label, mark.value));
        area.lineTo(at(chart_.forecastLine.back().label, chart_.forecastLine.back().value).x(), zero);
        area.closeSubpath();
        QLinearGradient gradient(0, plot().top(), 0, plot().bottom());
        gradient.setColorAt(0, Painting::tinted(ColorRole::chartLine, 0.16));
        gradient.setColorAt(1, Painting::tinted(ColorRole::chartLine, 0.02));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawPath(area);
    }
    // The gaps between the forecast and each scenario.
    for (const auto& series : chart_.series) {
        if (series.gap.empty()) continue;
        QPainterPath gap;
        // Runs forward along one edge and back along the other. For two months with from 10, 12
        // and to 8, 9 the corners go 10, 12, 9, 8.
        gap.moveTo(at(series.gap.front().label, series.gap.front().from));
        for (const auto& pair : series.gap) gap.lineTo(at(pair.label, pair.from));
        for (auto pair = series.gap.rbegin(); pair != series.gap.rend(); ++pair) gap.lineTo(at(pair->label, pair->to));
        gap.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Painting::tinted(series.gapColor, 0.14));
        painter.drawPath(gap);
    }
    const auto stroke = [&](const std::vector<ForecastChartModel::Mark>& marks, const QColor& color) {
        if (marks.empty()) return;
        QPainterPath line;
        line.moveTo(at(marks.front().label, marks.front().value));
        for (const auto& mark : marks) line.lineTo(at(mark.label, mark.value));
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    };
    // The first actualCount points are the actual months. The lines are stroked after the fills so
    // that no tint covers them, and the scenarios come last.
    std::vector<ForecastChartModel::Mark> actual;
    for (std::size_t i = 0; i < chart_.actualCount; ++i) actual.push_back({chart_.points[i].label, chart_.points[i].ending});
    stroke(actual, Theme::color(ColorRole::chartLine));
    stroke(chart_.forecastLine, Theme::color(ColorRole::chartLine));
    for (const auto& series : chart_.series) stroke(series.line, Theme::color(series.color));

    const auto dot = [&](const QPointF& centre, const QColor& color) {
        painter.setPen(Qt::NoPen);
        // The larger disc in the surface's colour leaves a ring of 1.5 round the dot, which sets
        // it apart from the line beneath.
        painter.setBrush(Theme::color(ColorRole::bgSurface));
        painter.drawEllipse(centre, 5, 5);
        painter.setBrush(color);
        painter.drawEllipse(centre, 3.5, 3.5);
    };
    const std::optional<QString> today = ForecastChartModel::todayLabel(chart_);
    if (today) {
        // Today is the last actual month, so a today label needs at least one actual month for
        // this index to be valid.
        const double x = px(slotCentre(chart_.actualCount - 1));
        painter.setPen(QPen(Theme::color(ColorRole::border), 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        const QFont noteFont = Theme::system(10);
        const double w = RowPaint::width(noteFont, chart_.todayNote);
        RowPaint::line(painter, vis(QRectF(slotCentre(chart_.actualCount - 1), area.top() - 15, w, 13)),
                       chart_.todayNote, noteFont, ColorRole::textTertiary);
        // While a month is hovered the dot belongs to that month and is drawn at the end.
        if (!hovered_) dot(at(*today, chart_.points[chart_.actualCount - 1].ending), Theme::color(ColorRole::chartLine));
    }
    for (const auto& point : chart_.points)
        if (point.ending.signum() < 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::negative));
            painter.drawEllipse(at(point.label, point.ending), 3.5, 3.5);
        }

    // Month labels, as many as fit.
    const double slot = area.width() / static_cast<double>(std::max<std::size_t>(chart_.points.size(), 1));
    double widest = 0;
    for (const auto& point : chart_.points) widest = std::max(widest, RowPaint::width(Theme::system(10), point.label));
    // Shows each label, or each second, third and so on, whichever first leaves room. Labels 34
    // wide in slots of 25 give 40 / 25 = 1.6, rounded up to 2.
    const std::size_t every = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((widest + 6) / slot)));
    for (std::size_t i = 0; i < chart_.points.size(); ++i) {
        const bool isToday = today && *today == chart_.points[i].label;
        // Today's month keeps its label even when the step would skip it.
        if (i % every != 0 && !isToday) continue;
        const QFont font = Theme::system(10, isToday ? QFont::DemiBold : QFont::Normal);
        RowPaint::line(painter, vis(QRectF(slotCentre(i) - slot * every / 2, area.bottom() + 4, slot * every, cardXLabels - 4)),
                       chart_.points[i].label, font, isToday ? ColorRole::textPrimary : ColorRole::textTertiary,
                       Qt::AlignCenter);
    }

    // The hover comes last so that its line, dot and tooltip lie over everything else in the
    // chart.
    if (!hovered_) return;
    const std::optional<std::size_t> hoveredIndex = ForecastChartModel::indexOf(chart_, *hovered_);
    if (!hoveredIndex) return;
    const auto& point = chart_.points[*hoveredIndex];
    const double x = px(slotCentre(*hoveredIndex));
    painter.setPen(QPen(Theme::color(ColorRole::borderStrong), 1));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    dot(at(point.label, point.ending), Theme::color(point.ending.signum() < 0 ? ColorRole::negative : ColorRole::chartLine));
    // Asked only for the side the card goes on; its words come from tooltipAt(), as they do for
    // the keys and the description.
    const ForecastChartModel::Tooltip tip = ForecastChartModel::tooltip(chart_, *data_, *hoveredIndex, currency);
    const ChartTooltip card = tooltipAt(*hoveredIndex);
    const QSizeF size = card.size();
    const double centre = slotCentre(*hoveredIndex);
    // The side is chosen before mirroring. With a centre of 226 and a card 180 wide, left is 236,
    // or 36 when flipped.
    const double left = tip.flip ? centre - 10 - size.width() : centre + 10;
    QRectF box = vis(QRectF(left, area.top() - 10, size.width(), size.height()));
    // The card is moved back inside, 4 from either side, because a wide tooltip can pass the edge
    // even on the chosen side.
    if (box.left() < 4) box.moveLeft(4);
    if (box.right() > width() - 4) box.moveRight(width() - 4);
    card.paint(painter, box.topLeft());
}

} // namespace kelvo

#include "moc_ForecastChartCard.cpp"
