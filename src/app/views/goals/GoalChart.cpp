/*
 * Draws a goal's months as columns, with the required path, target line and today mark on a
 * transparent layer above them. setDetail replaces the model and rebuilds the legend, one
 * HoverSlot per month and the month labels; the painting widgets then read positions and colours
 * from that model. One shared HoverIndex tells the columns which month is hovered, and its changes
 * repaint the plot. Columns keep references to the model, so they are deleted before it is
 * replaced, while the overlay asks the chart for the current model at each paint.
 */
#include "app/views/goals/GoalChart.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/charts/LegendKey.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/l10n/Tr.h"

namespace kelvo {

namespace {

// One month's column, risen from the zero line (or hanging under it); dimmed while another
// column is hovered.
class Column : public QWidget {
public:
    // The model and the hover index are kept by reference, so both must outlive the column's
    // painting. The height is the same one the overlay uses, which keeps columns and marks on one
    // scale.
    Column(const GoalChartModel& model, std::size_t index, const HoverIndex& hovered, double height, QWidget* parent)
        : QWidget(parent), model_(model), index_(index), hovered_(hovered), height_(height) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedHeight(static_cast<int>(height));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const GoalDetail::Point& point = model_.detail().points.at(index_);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto [top, bottom] = model_.column(point, height_);
        const double pad = model_.padding();
        const auto [role, opacity] = model_.color(point);
        // With nothing hovered no column is dimmed; the index compared is the column's place in
        // the model's points.
        const bool dimmed = hovered_.value() && *hovered_.value() != static_cast<int>(index_);
        painter.setOpacity(dimmed ? 0.7 : 1);
        QPainterPath path;
        // The bar stays at least 1 wide when the padding eats up the column: width 5 with padding
        // 3 would give -1 and is drawn as 1.
        const QRectF bar(pad, top, std::max(1.0, width() - 2 * pad), bottom - top);
        // The radius never exceeds half the bar's height, so a bar 1 high gets 0.5 rather than 2
        // and its curves stay inside it.
        const double radius = std::min(2.0, bar.height() / 2);
        // The path runs up the left side, over two rounded upper corners and down the right side;
        // the lower corners stay square.
        path.moveTo(bar.bottomLeft());
        path.lineTo(bar.left(), bar.top() + radius);
        path.quadTo(bar.topLeft(), QPointF(bar.left() + radius, bar.top()));
        path.lineTo(bar.right() - radius, bar.top());
        path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + radius));
        path.lineTo(bar.bottomRight());
        path.closeSubpath();
        painter.fillPath(path, Painting::tinted(role, opacity));
    }

private:
    const GoalChartModel& model_;
    std::size_t index_;
    const HoverIndex& hovered_;
    double height_;
};

// The marks over the columns: the required path, the target line and its label, and the today
// mark. Lets the pointer through to the columns.
class Overlay : public QWidget {
public:
    Overlay(const GoalChart& chart, double height, QWidget* parent) : QWidget(parent), chart_(chart), height_(height) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const GoalChartModel* model = chart_.model();
        // There is no model until the first setDetail, and nothing is drawn before it.
        if (!model) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const std::vector<GoalDetail::Point>& points = model->detail().points;
        // The count is at least 1, which keeps the division below defined when the goal has no
        // points.
        const double count = points.size() < 2 ? 1 : static_cast<double>(points.size());
        const double slot = width() / count;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Positions are worked out from the leading edge and mirrored here, so the marks follow
        // the columns, which the layout reverses in a right-to-left interface.
        const auto x = [&](double at) { return rtl ? width() - at : at; };
        if (model->showsRequired()) {
            QPainterPath path;
            bool started = false;
            for (std::size_t i = 0; i < points.size(); ++i) {
                // A month without a required value is passed over and the line joins its
                // neighbours directly across the gap.
                if (!points[i].required) continue;
                // Each point sits over the middle of its slot: with 4 months in a width of 120 a
                // slot is 30, so index 1 lies at 45, or at 75 when mirrored.
                const QPointF at(x(slot * (static_cast<double>(i) + 0.5)), model->position(*points[i].required, height_));
                if (started) path.lineTo(at);
                else path.moveTo(at);
                started = true;
            }
            QPen pen(Theme::color(ColorRole::textSecondary), 1.25, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
            pen.setMiterLimit(10);
            painter.strokePath(path, pen);
        }
        const double targetY = model->position(model->detail().status.goal.target, height_);
        // Half a unit is taken off so that the line, 1 thick, is centred on the target's height.
        painter.fillRect(QRectF(0, targetY - 0.5, width(), 1), Painting::tinted(ColorRole::textTertiary, 0.6));
        const QString label = model->targetLabel();
        const QFont font = Theme::amount(10);
        const double labelWidth = RowPaint::width(font, label) + 6;
        // The label sits above the target line at the leading edge. Near the top it is held inside
        // the plot: a line at 6 would put the box at -9, so it starts at 0 instead.
        const QRectF labelBox(rtl ? width() - labelWidth : 0, std::max(0.0, targetY - 15), labelWidth, 14);
        Painting::roundedBox(painter, labelBox, 3, Painting::tinted(ColorRole::bgSurface, 0.85), QColor(), 0);
        RowPaint::line(painter, labelBox.adjusted(3, 0, -3, 0), label, font, ColorRole::textSecondary);
        const std::optional<std::int64_t> today = model->detail().todayIndex;
        if (model->hasProjected() && today) {
            // Adding 1 puts the mark at the end of today's slot, on the border to the next month:
            // index 2 with slots of 30 gives 90.
            const double at = x(slot * (static_cast<double>(*today) + 1));
            painter.fillRect(QRectF(at - 0.5, 0, 1, height_), Theme::color(ColorRole::textSecondary));
            const QString text = kelvo::tr("Today");
            const double textWidth = RowPaint::width(font, text) + 1;
            // The word stands on the side of the later months, so right of the mark normally and
            // left of it when mirrored.
            RowPaint::line(painter, QRectF(rtl ? at - 4 - textWidth : at + 4, height_ - 14, textWidth, 12), text, font,
                           ColorRole::textTertiary);
        }
    }

private:
    const GoalChart& chart_;
    double height_;
};

// The plot area: the columns in a row, the overlay kept over all of them.
class Plot : public QWidget {
public:
    using QWidget::QWidget;
    // Set after construction, since the overlay needs the plot as its parent; until then a resize
    // leaves it alone.
    QWidget* overlay = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (!overlay) return;
        // The overlay is in no layout, so its size has to follow the plot's by hand.
        overlay->setGeometry(rect());
        overlay->raise();
    }
};

} // namespace

GoalChart::GoalChart(double height, QWidget* parent) : QWidget(parent), height_(height), hovered_(new HoverIndex(this)) {
    setObjectName(QStringLiteral("goalChart"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    legend_ = new QHBoxLayout;
    legend_->setSpacing(10);
    column->addLayout(legend_);
    // The typed pointer is needed to set the overlay further down; the member sees the plot as a
    // plain QWidget.
    auto* plot = new Plot(this);
    plot_ = plot;
    plot_->setFixedHeight(static_cast<int>(height));
    columns_ = new QHBoxLayout(plot_);
    columns_->setContentsMargins(0, 0, 0, 0);
    columns_->setSpacing(0);
    overlay_ = new Overlay(*this, height, plot_);
    plot->overlay = overlay_;
    column->addWidget(plot_);
    months_ = new QWidget(this);
    auto* months = new QHBoxLayout(months_);
    months->setContentsMargins(0, 0, 0, 0);
    column->addWidget(months_);
    // Whether a column is dimmed depends on which other one is hovered, so a change has to repaint
    // the whole row, not just the slot entered or left.
    connect(hovered_, &HoverIndex::changed, this, [this] {
        for (QObject* child : plot_->children())
            if (auto* widget = qobject_cast<QWidget*>(child)) widget->update();
        overlay_->update();
    });
    // A Tab stop whose months the arrows walk.
    ChartKeys::forSlots(this, *hovered_);
}

GoalChart::~GoalChart() = default;

void GoalChart::rebuildLegend() {
    // takeAt hands over the item but does not delete its widget, so both are deleted here. For the
    // stretch widget() is null, and deleting null does nothing.
    while (QLayoutItem* item = legend_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* heading = TextLabel::made(Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, model_->heading(), this);
    legend_->addWidget(heading);
    legend_->addStretch(1);
    legend_->addWidget(new LegendKey(kelvo::tr("Actual"), Theme::color(ColorRole::chartLine), LegendKey::Style::bar, this));
    if (model_->hasProjected())
        legend_->addWidget(new LegendKey(kelvo::tr("Projected"), Painting::tinted(ColorRole::chartLine, 0.3),
                                         LegendKey::Style::bar, this));
    if (model_->showsRequired())
        legend_->addWidget(new LegendKey(kelvo::tr("Required"), Theme::color(ColorRole::textTertiary),
                                         LegendKey::Style::line, this));
}

// The order matters: the hover is cleared while its month still exists, then the slots go with the
// columns that refer to the old model, and only then is the model replaced. A call with no points
// leaves an empty plot under the target line.
void GoalChart::setDetail(const GoalDetail& detail, const CurrencyCode& reporting) {
    hovered_->set(std::nullopt);
    for (HoverSlot* slot : slots_) delete slot;
    slots_.clear();
    model_ = std::make_unique<GoalChartModel>(detail, reporting);
    rebuildLegend();
    const std::vector<GoalDetail::Point>& points = model_->detail().points;
    std::vector<ChartTooltip> said;
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto* slot = new HoverSlot(*hovered_, new Column(*model_, i, *hovered_, height_, nullptr), plot_);
        std::vector<ChartTooltip::Row> rows;
        for (const GoalChartTipRow& row : model_->tipRows(points[i])) {
            std::optional<QColor> key;
            if (row.key) key = Painting::tinted(*row.key, row.keyOpacity);
            rows.push_back({row.label, row.value, key, row.isTotal});
        }
        // The same tooltip serves twice: shown by its slot and, collected in order, read out as
        // the chart's description.
        said.push_back({model_->tipTitle(points[i]), rows, std::nullopt});
        slot->setProps({static_cast<int>(i), static_cast<int>(points.size()), said.back(), {}});
        // Equal stretch and no spacing give the months equal widths, which the overlay's slot
        // arithmetic relies on.
        columns_->addWidget(slot, 1);
        slots_.push_back(slot);
    }
    // New child widgets are stacked on top, so the fresh slots would otherwise cover the overlay.
    overlay_->raise();
    // Read as its heading and the figures of its months.
    setAccessibleName(model_->heading());
    setAccessibleDescription(spokenChart(said));
    if (ChartKeys* keys = ChartKeys::of(this)) keys->columnsChanged();
    // The cast holds because the constructor gives this row a QHBoxLayout; another layout type
    // there would break it.
    auto* months = static_cast<QHBoxLayout*>(months_->layout());
    while (QLayoutItem* item = months->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (const auto labels = model_->monthLabels()) {
        months->addWidget(TextLabel::made(Theme::amount(10.5), ColorRole::textTertiary, labels->first, months_));
        months->addStretch(1);
        months->addWidget(TextLabel::made(Theme::amount(10.5), ColorRole::textTertiary, labels->second, months_));
    }
    // Without labels the row is hidden, so it takes up no height under the plot.
    months_->setVisible(model_->monthLabels().has_value());
    // New slots need not change the plot's size, and then no resize event would fit the overlay,
    // so it is fitted here as well.
    overlay_->setGeometry(plot_->rect());
    overlay_->raise();
    overlay_->update();
}

} // namespace kelvo

#include "moc_GoalChart.cpp"
