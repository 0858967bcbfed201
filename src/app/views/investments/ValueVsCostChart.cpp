/*
 * Paints a line chart of value against cost with QPainter and describes the same figures in words
 * for assistive technologies. The constructor stores the points and the reporting currency, then
 * derives the spoken description, the fixed height and the width of the amounts' axis from them.
 * Each paint rebuilds the geometry from those members and the present widget width. Measuring,
 * speaking and drawing take the vertical range from `ValueVsCost::yDomain` and the marks from
 * `ticks`, so the three agree on the amounts. Positions are worked out left to right and mirrored
 * for a right-to-left layout.
 */
#include "app/views/investments/ValueVsCostChart.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/charts/ChartTooltip.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// `sizeHint` adds these heights up and `paintEvent` places its parts by them, so a new part or gap
// has to go into both or the caption leaves the widget.
constexpr int titleHeight = 18;
constexpr int plotHeight = 112;
constexpr int axisLabels = 18;
constexpr int captionHeight = 14;
constexpr int leastAxisWidth = 46;

// About three round values across the range.
std::vector<double> ticks(double lo, double hi) {
    // For 0 to 1000 the raw step is 333.3, its power of ten 100, and the first factor that reaches
    // it 5, so the marks are 0, 500 and 1000. An empty or inverted range returns its low end
    // alone, before the logarithm, which has no finite result for zero or less.
    const double raw = (hi - lo) / 3;
    if (raw <= 0) return {lo};
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    // Counting starts at the first multiple of the step inside the range: 900 to 1350 has a step
    // of 200 and gives 1000 and 1200. The small allowance on the upper end keeps a last mark that
    // repeated adding has pushed a hair past `hi`.
    std::vector<double> values;
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) values.push_back(v);
    return values;
}

// The chart as assistive technologies read it: each month's last point, dated as the books
// write a day, with its value and cost in full; then the amounts of the vertical axis as it
// writes them, and the caption.
QString spokenFigures(const std::vector<ValueCostPoint>& points, const CurrencyCode& reporting) {
    std::vector<ChartTooltip> months;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ValueCostPoint& point = points[i];
        // Relies on the points being in date order: a point is kept when it is the last of all or
        // its follower lies in another month. Of 3 March, 20 March and 4 April, the last two are
        // kept. The year is compared too, so the same month of two years is not run together.
        const bool monthsLast = i + 1 == points.size() || points[i + 1].date.year() != point.date.year() ||
                                points[i + 1].date.month() != point.date.month();
        if (!monthsLast) continue;
        ChartTooltip month;
        month.title = InvestmentTexts::date(point.date, "yMMMd");
        month.rows = {{kelvo::trc("Value", "worth"), InvestmentTexts::money(Decimal::fromDouble(point.value), reporting)},
                      {kelvo::tr("Cost"), InvestmentTexts::money(Decimal::fromDouble(point.cost), reporting)}};
        months.push_back(std::move(month));
    }
    QStringList said;
    // Without points the monthly part is left out, and the scale and the caption are still said.
    if (!months.empty()) said << spokenChart(months);
    QStringList scale;
    const auto [lo, hi] = ValueVsCost::yDomain(points);
    for (const double value : ticks(lo, hi)) scale << InvestmentTexts::compact(Decimal::fromDouble(value), reporting);
    said << kelvo::tr("Scale: %@", scale.join(QStringLiteral(", ")));
    said << kelvo::tr("The gap between the lines is your gain.");
    return SpokenText::listed(said);
}

} // namespace

ValueVsCostChart::ValueVsCostChart(std::vector<ValueCostPoint> points, CurrencyCode reporting, QWidget* parent)
    : QWidget(parent), points_(std::move(points)), reporting_(std::move(reporting)) {
    // From here on the members are read, not the parameters, which the initialiser list has moved
    // from.
    setObjectName(QStringLiteral("holdingChart"));
    setAccessibleName(kelvo::tr("Value vs cost"));
    setAccessibleDescription(spokenFigures(points_, reporting_));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
    // The axis as wide as its widest amount, so none is cut.
    const auto [lo, hi] = ValueVsCost::yDomain(points_);
    // Measured once, with the font size and the gap of 6 that `paintEvent` uses for these labels;
    // changing either there alone would cut the amounts. A widest label of 52 gives an axis of 58,
    // one of 30 leaves it at 46.
    axisWidth_ = leastAxisWidth;
    for (const double value : ticks(lo, hi))
        axisWidth_ = std::max(
            axisWidth_, 6 + Painting::textWidth(Theme::system(10),
                                                InvestmentTexts::compact(Decimal::fromDouble(value), reporting_)));
    Painting::followTheme(this);
}

QSize ValueVsCostChart::sizeHint() const {
    // The height comes to 18 + 8 + 112 + 18 + 8 + 14 = 178, and the constructor fixes the widget
    // at it; only the width can vary.
    return {360, titleHeight + 8 + plotHeight + axisLabels + 8 + captionHeight};
}

QSize ValueVsCostChart::minimumSizeHint() const { return {200, sizeHint().height()}; }

void ValueVsCostChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    painter.setLayoutDirection(direction);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = direction == Qt::RightToLeft;
    // `flip` mirrors a point and `flipRect` a whole rectangle, whose right edge becomes the new
    // left one: in a width of 360, a box from 0 to 100 moves to 260 to 360 and keeps its width.
    const auto flip = [&](double x) { return rtl ? width() - x : x; };
    const auto flipRect = [&](const QRectF& r) { return rtl ? QRectF(width() - r.right(), r.top(), r.width(), r.height()) : r; };

    // Title and legend.
    painter.setFont(Theme::system(13, QFont::DemiBold));
    painter.setPen(Theme::color(ColorRole::textPrimary));
    Painting::drawText(painter, flipRect(QRectF(0, 0, width() / 2.0, titleHeight)), Qt::AlignLeading | Qt::AlignVCenter,
                       kelvo::tr("Value vs cost"));
    const QFont legendFont = Theme::system(11);
    // The legend is laid out from the trailing edge inwards, and `right` carries the free edge
    // from one call to the next. With a width of 360 and a label of 24, the text starts at 336,
    // its bar at 322, and the next entry ends at 310.
    double right = width();
    const auto legend = [&](const QString& label, ColorRole role) {
        const int labelWidth = Painting::textWidth(legendFont, label);
        right -= labelWidth;
        painter.setFont(legendFont);
        painter.setPen(Theme::color(ColorRole::textSecondary));
        Painting::drawText(painter, flipRect(QRectF(right, 0, labelWidth, titleHeight)), Qt::AlignLeading | Qt::AlignVCenter,
                           label);
        right -= 4 + 10;
        QPainterPath bar;
        bar.addRoundedRect(flipRect(QRectF(right, titleHeight / 2.0 - 1, 10, 2)), 1, 1);
        painter.fillPath(bar, Theme::color(role));
        right -= 12;
    };
    // The first call takes the outermost place, so the entries read value, then cost.
    legend(kelvo::tr("Cost"), ColorRole::textTertiary);
    legend(kelvo::trc("Value", "worth"), ColorRole::chartLine);

    // The plot.
    const double top = titleHeight + 8;
    const QRectF plot(0, top, width() - axisWidth_, plotHeight);
    const auto [lo, hi] = ValueVsCost::yDomain(points_);
    // Vertical coordinates grow downwards, so `lo` lies on the plot's bottom and `hi` on its top.
    // With a range of 0 to 1000 and a plot from 26 to 138, 250 lies at 138 - 28 = 110.
    const auto yOf = [&, lo = lo, hi = hi](double v) { return plot.bottom() - (v - lo) / (hi - lo) * plot.height(); };
    // The first and last points are taken as the ends of the time axis, which again needs them in
    // date order. The stand-by 0 and 1 keep the span positive when there are none.
    const double first = points_.empty() ? 0 : points_.front().date.utcDate();
    const double last = points_.empty() ? 1 : points_.back().date.utcDate();
    const auto xOf = [&](LocalDate day) {
        const double span = last - first;
        // When all points share one day the span is zero; they go to the middle of the plot
        // instead of dividing by it.
        const double at = span > 0 ? (day.utcDate() - first) / span : 0.5;
        return flip(plot.left() + at * plot.width());
    };
    const QFont axisFont = Theme::system(10);
    painter.setFont(axisFont);
    for (double value : ticks(lo, hi)) {
        const double y = yOf(value);
        painter.setPen(QPen(Theme::color(ColorRole::borderSubtle), 1));
        painter.drawLine(QPointF(flip(plot.left()), y), QPointF(flip(plot.right()), y));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const QString label = InvestmentTexts::compact(Decimal::fromDouble(value), reporting_);
        // The box is 14 high and starts 7 above the line, which centres the amount on its mark.
        Painting::drawText(painter, flipRect(QRectF(plot.right() + 6, y - 7, axisWidth_ - 6, 14)),
                           Qt::AlignLeading | Qt::AlignVCenter, label);
    }
    if (!points_.empty()) {
        // The band between cost and value, coloured by the sign of the gap in each stretch.
        for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
            const ValueCostPoint& a = points_[i];
            const ValueCostPoint& b = points_[i + 1];
            QPainterPath band;
            band.moveTo(xOf(a.date), yOf(a.value));
            band.lineTo(xOf(b.date), yOf(b.value));
            // The lower corner at `b` uses the cost of `a`, because the cost does not step until
            // `b` is reached. For 120 over 100 followed by 130 over 110, the band rises from 120
            // to 130 above a flat 100.
            band.lineTo(xOf(b.date), yOf(a.cost));
            band.lineTo(xOf(a.date), yOf(a.cost));
            band.closeSubpath();
            painter.fillPath(band, Painting::tinted(a.value >= a.cost ? ColorRole::positive : ColorRole::negative, 0.14));
        }
        // The cost holds until the next point (steps); the value runs straight between points.
        QPainterPath cost;
        cost.moveTo(xOf(points_.front().date), yOf(points_.front().cost));
        for (std::size_t i = 1; i < points_.size(); ++i) {
            // Two segments make a step: along at the previous cost up to the new date, then
            // straight up or down to the new cost.
            cost.lineTo(xOf(points_[i].date), yOf(points_[i - 1].cost));
            cost.lineTo(xOf(points_[i].date), yOf(points_[i].cost));
        }
        QPen dashed(Theme::color(ColorRole::textTertiary), 1.5);
        // Qt counts dash lengths in pen widths, so dividing by the width of 1.5 gives dashes of 4
        // and gaps of 3.
        dashed.setDashPattern({4.0 / 1.5, 3.0 / 1.5});
        painter.setPen(dashed);
        // `drawPath` also fills with the current brush, and would fill an open path as if it were
        // closed.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(cost);
        QPainterPath value;
        value.moveTo(xOf(points_.front().date), yOf(points_.front().value));
        for (std::size_t i = 1; i < points_.size(); ++i) value.lineTo(xOf(points_[i].date), yOf(points_[i].value));
        painter.setPen(QPen(Theme::color(ColorRole::chartLine), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(value);
        // A path of one move and no line draws nothing, so a lone point gets a dot.
        if (points_.size() == 1) {
            painter.setBrush(Theme::color(ColorRole::chartLine));
            painter.drawEllipse(QPointF(xOf(points_.front().date), yOf(points_.front().value)), 2, 2);
        }
    }
    painter.setFont(axisFont);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    for (const LocalDate& month : ValueVsCost::monthStarts(points_)) {
        const double x = xOf(month);
        const QString label = InvestmentTexts::date(month, "LLL", true);
        const int w = Painting::textWidth(axisFont, label);
        // Each label starts at its mark and stays inside the plot.
        const double lowest = rtl ? axisWidth_ : 0.0;
        // `std::clamp` is undefined when its upper bound is below its lower one, which a label
        // wider than the plot would cause; `std::max` rules that out. With a width of 360, an axis
        // of 46 and a label of 20, a mark at 310 has its label moved back to 294.
        const double highest = std::max(lowest, (rtl ? width() : width() - axisWidth_) - static_cast<double>(w));
        const double left = std::clamp(rtl ? x - w : x, lowest, highest);
        // `left` is already a mirrored position, so the alignment is absolute; a leading one would
        // be swapped again by the painter's direction.
        Painting::drawText(painter, QRectF(left, plot.bottom() + 4, w, 14),
                           Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    painter.setFont(Theme::system(11));
    Painting::drawText(painter, flipRect(QRectF(0, plot.bottom() + axisLabels + 8, width(), captionHeight)),
                       Qt::AlignLeading | Qt::AlignVCenter, kelvo::tr("The gap between the lines is your gain."));
}

} // namespace kelvo

#include "moc_ValueVsCostChart.cpp"
