/*
 * Lays a transparent widget over a chart view and draws the marks and tooltip of the category
 * under the pointer. An event filter on the viewport turns mouse moves into a category index,
 * which `setHovered` stores and reports through `onHover`. Painting then asks `marks` what to show
 * for that category and maps its values to the viewport through the chart.
 */
#include "app/views/kit/charts/ChartHoverOverlay.h"

#include <QChart>
#include <QChartView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/views/kit/Theme.h"
#include "app/views/kit/model/ChartHover.h"

namespace kelvo {

namespace {

// The diameter of a point mark of symbol size `area` (its area in square points).
double dotDiameter(double area) { return std::sqrt(area); }

} // namespace

ChartHoverOverlay::ChartHoverOverlay(QChartView* view, QStringList categories)
    : QWidget(view->viewport()), view_(view), categories_(std::move(categories)) {
    setObjectName(QStringLiteral("chartHover"));
    // Mouse events pass through to the viewport, where the filter sees them. Tracking makes moves
    // arrive with no button held.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
    setGeometry(view->viewport()->rect());
    show();
}

std::optional<QString> ChartHoverOverlay::hovered() const {
    if (!hovered_) return std::nullopt;
    return categories_.value(*hovered_);
}

QRectF ChartHoverOverlay::plotArea() const {
    if (!view_ || !view_->chart()) return {};
    QChart* chart = view_->chart();
    // The plot area is in the chart's coordinates and goes through the scene to the viewport's.
    const QRectF scene = chart->mapToScene(chart->plotArea()).boundingRect();
    return QRectF(view_->mapFromScene(scene.topLeft()), view_->mapFromScene(scene.bottomRight()));
}

// Callers check the view and its chart first. The series decides which axes the value is read on;
// a null one stands for the chart's first series.
QPointF ChartHoverOverlay::toViewport(QPointF value, QAbstractSeries* series) const {
    QChart* chart = view_->chart();
    return view_->mapFromScene(chart->mapToScene(chart->mapToPosition(value, series)));
}

double ChartHoverOverlay::categoryX(int index) const { return toViewport(QPointF(index, 0), nullptr).x(); }

void ChartHoverOverlay::hoverAt(QPointF position) {
    QChart* chart = view_ ? view_->chart() : nullptr;
    // Without a series or a plot with some area, a position cannot be turned into a value, so the
    // hovered category stays as it was.
    if (!chart || chart->series().isEmpty() || chart->plotArea().isEmpty()) return;
    // Only the horizontal position counts: the axis labels below the plot map too.
    const QPointF inChart = chart->mapFromScene(view_->mapToScene(position.toPoint()));
    const QPointF value = chart->mapToValue(inChart);
    setHovered(ChartHover::categoryAt(value.x(), static_cast<int>(categories_.size())));
    if (onTap) view_->viewport()->setCursor(Qt::PointingHandCursor);
}

void ChartHoverOverlay::setHovered(std::optional<int> index) {
    // Moves within one category end here, so repaints and `onHover` come only with a change.
    if (index == hovered_) return;
    hovered_ = index;
    update();
    if (onHover) onHover(hovered());
}

bool ChartHoverOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (!view_ || watched != view_->viewport()) return false;
    switch (event->type()) {
    // No layout holds the overlay, so it follows the viewport's size here.
    case QEvent::Resize: setGeometry(view_->viewport()->rect()); break;
    case QEvent::MouseMove: hoverAt(static_cast<QMouseEvent*>(event)->position()); break;
    case QEvent::Leave:
        setHovered(std::nullopt);
        if (onTap) view_->viewport()->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonRelease:
        // The category is copied out before the call, and nothing of the overlay is touched after
        // it.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && onTap)
            if (const std::optional<QString> category = hovered()) onTap(*category); // may rebuild the chart
        break;
    default: break;
    }
    // Nothing is filtered out, so the chart view still handles each event itself.
    return false;
}

std::optional<QRectF> ChartHoverOverlay::cardRect() const {
    const std::optional<QString> category = hovered();
    if (!category || !marks || !view_ || !view_->chart()) return std::nullopt;
    const std::optional<HoverMarks> shown = marks(*category);
    if (!shown) return std::nullopt;
    const QRectF plot = plotArea();
    const QSizeF card = shown->tooltip.size();
    const double spacing = shown->kind == HoverMarks::Kind::line ? 12 : shown->spacing;
    const double x = categoryX(*hovered_);
    // Right to left swaps the side that `flip` chooses. Unflipped in left to right, with x 100,
    // spacing 12 and a card 80 wide, the card starts at 112; a plot ending at 180 pulls it back to
    // 100.
    const bool leading = shown->flip != (layoutDirection() == Qt::RightToLeft);
    double left = leading ? x - spacing - card.width() : x + spacing;
    // Fit inside the plot: a card that would run past it is moved back in.
    left = std::max(plot.left(), std::min(left, plot.right() - card.width()));
    return QRectF(QPointF(left, plot.top()), card);
}

void ChartHoverOverlay::paintEvent(QPaintEvent*) {
    const std::optional<QString> category = hovered();
    if (!category || !marks || !view_ || !view_->chart()) return;
    const std::optional<HoverMarks> shown = marks(*category);
    if (!shown) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotArea();
    const double x = categoryX(*hovered_);
    if (shown->kind == HoverMarks::Kind::line) {
        QColor line = Theme::color(ColorRole::textTertiary);
        line.setAlphaF(line.alphaF() * 0.6F);
        painter.setPen(QPen(line, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (const HoverMarks::Dot& dot : shown->dots) {
        // Each dot is mapped through its own series, as series may have different vertical axes.
        const QPointF at = toViewport(QPointF(*hovered_, dot.y), dot.series);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgApp));
        // The ground-coloured disc is about 10.5 across and the coloured one about 7.5, which
        // leaves a ring 1.5 wide that sets the dot off from the lines.
        const double ring = dotDiameter(110);
        painter.drawEllipse(at, ring / 2, ring / 2);
        painter.setBrush(dot.color);
        const double inner = dotDiameter(56);
        painter.drawEllipse(at, inner / 2, inner / 2);
    }
    // Drawn last, to lie over the rule and the dots. `cardRect` asks `marks` again, so `marks`
    // must answer alike for the same category.
    if (const std::optional<QRectF> card = cardRect()) shown->tooltip.paint(painter, card->topLeft());
}

} // namespace kelvo

#include "moc_ChartHoverOverlay.cpp"
