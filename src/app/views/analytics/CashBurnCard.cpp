/*
 * Builds the cash card: a header linking to the cash flow report, a chart of monthly bars around a
 * zero axis with initials below, and rows of metrics that open the same kind of report. The
 * constructor builds everything once from the given model. One `HoverIndex`, owned by the card,
 * links the slots, the bars and the arrow keys, so pointing and key walking light the same bar.
 * The click handlers keep a reference to `actions`, which therefore has to outlive the card, but
 * copy their dates.
 */
#include "app/views/analytics/CashBurnCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/analytics/AnalyticsActions.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

namespace {

using namespace analytics;
// The distance from the top of a bar widget to its axis; bar heights are pixels on the same scale.
constexpr double half = CashBurnModel::halfHeight;

// One month's bar above or below the axis.
class CashBar : public QWidget {
public:
    // `height` is signed: above zero the bar rises from the axis, below zero it hangs from it.
    // `hovered` is kept by reference and belongs to the card.
    CashBar(double height, bool selected, HoverIndex& hovered, int index)
        : height_(height), selected_(selected), hovered_(hovered), index_(index) {
        // Half above, half below and one pixel for the axis between them.
        setFixedHeight(static_cast<int>(2 * half + 1));
        setMinimumWidth(8);
        // Each bar repaints on a change, as the one left has to dim and the one entered has to
        // light up.
        connect(&hovered_, &HoverIndex::changed, this, qOverload<>(&QWidget::update));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(selected_ || hovered_.value() == index_ ? 1.0 : 0.6);
        // Taking 3 off each side leaves 6 between neighbouring bars, and the axis has the same
        // gaps.
        const QRectF inner = QRectF(rect()).adjusted(3, 0, -3, 0);
        painter.fillRect(QRectF(inner.left(), half, inner.width(), 1), Theme::color(ColorRole::border));
        // A month of zero shows its piece of the axis alone.
        if (height_ == 0) return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(height_ > 0 ? ColorRole::chartIn : ColorRole::chartOut));
        // A height of 10 fills from `half - 10` down to `half`; one of -10 starts at `half + 1`,
        // past the axis pixel, and runs 10 down.
        const QRectF bar = height_ > 0 ? QRectF(inner.left(), half - height_, inner.width(), height_)
                                       : QRectF(inner.left(), half + 1, inner.width(), -height_);
        painter.drawRoundedRect(bar, 2, 2);
    }

private:
    double height_;
    bool selected_;
    HoverIndex& hovered_;
    int index_;
};

// The title block stretches while the amount keeps its full width, so a narrow card wraps the
// words and leaves the figure whole. The padding of 5 keeps wrapped text off the neighbouring
// rows.
LinkRow* metricRow(const CashBurnModel::Metric& item, std::function<void()> action) {
    auto* row = new LinkRow(48, std::move(action));
    row->padVertically(5);
    row->line()->addWidget(titled(item.title, item.note), 1);
    row->line()->addSpacing(8);
    row->line()->addWidget(amount(item.value, 12, QFont::Medium, item.role));
    return row;
}

} // namespace

CashBurnCard::CashBurnCard(const CashBurnModel::Card& card, LocalDate month, LocalDate asOf, AnalyticsActions& actions,
                           QWidget* parent)
    : CardFrame(12, parent), hovered_(new HoverIndex(this)) {
    setObjectName(QStringLiteral("analyticsCashCard"));
    CardColumn* content = column();
    auto* link = new LinkButton(kelvo::tr("Cash flow"), ColorRole::accentText);
    link->setObjectName(QStringLiteral("analyticsCashReport"));
    // The dates are copied because `card` is only borrowed for the constructor, while the click
    // comes later.
    link->onClick = [&actions, from = card.linkFrom, to = card.linkTo] { actions.openReport(ReportKind::cashFlow, from, to); };
    content->add(header(kelvo::tr("Cash & burn"), card.note, {link}));
    content->add(caption(kelvo::tr("Net cash flow by month")));

    auto* chart = new QWidget;
    auto* rows = new QVBoxLayout(chart);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    auto* bars = new QWidget;
    auto* barRow = new QHBoxLayout(bars);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(0);
    // Bars and initials are separate rows with equal stretches, no margins and no spacing, which
    // keeps each initial under its bar.
    auto* labels = new QWidget;
    auto* labelRow = new QHBoxLayout(labels);
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->setSpacing(0);
    const int count = static_cast<int>(card.bars.size());
    std::vector<ChartTooltip> said;
    for (int i = 0; i < count; ++i) {
        const CashBurnModel::Bar& bar = card.bars[static_cast<std::size_t>(i)];
        auto* slot = new HoverSlot(*hovered_, new CashBar(bar.height, bar.selected, *hovered_, i), bars);
        std::function<void()> tap;
        // For a month that is not clickable `tap` stays empty.
        if (bar.clickable) tap = [&actions, period = bar.period] { actions.pickCash(period); };
        // Collected in bar order, so the spoken description below uses the very figures the
        // tooltips show.
        said.push_back(chartTooltip(bar.tooltip));
        slot->setProps({i, count, said.back(), std::move(tap), bar.selected});
        barRow->addWidget(slot, 1);
        auto* initial = TextLabel::made(Theme::system(10, bar.selected ? QFont::Bold : QFont::Normal),
                                        bar.selected ? ColorRole::textPrimary : ColorRole::textTertiary, bar.initial,
                                        labels);
        initial->setAlignment(Qt::AlignCenter);
        // Ignoring the text's width keeps a wide or bold initial from pushing its column out of
        // line with the bar.
        initial->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        labelRow->addWidget(initial, 1);
    }
    rows->addWidget(bars);
    rows->addWidget(labels);
    // Read as its caption and the figures of its bars; a Tab stop whose bars the arrows walk.
    chart->setObjectName(QStringLiteral("analyticsCashChart"));
    chart->setAccessibleName(kelvo::tr("Net cash flow by month"));
    chart->setAccessibleDescription(spokenChart(said));
    ChartKeys::forSlots(chart, *hovered_);
    content->add(chart);

    // All the metric rows share this range, `month` through `asOf`, whereas the header's link uses
    // the range the model supplies.
    const auto openMonth = [&actions, month, asOf] { actions.openReport(ReportKind::cashFlow, month, asOf); };
    std::vector<QWidget*> metrics;
    for (const CashBurnModel::Metric& item : card.metrics) metrics.push_back(metricRow(item, openMonth));
    // Added as one block, so the rows touch instead of standing the card's 12 apart.
    content->addRows(metrics);
    content->finish();
}

} // namespace kelvo

#include "moc_CashBurnCard.cpp"
