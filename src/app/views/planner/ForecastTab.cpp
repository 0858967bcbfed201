/*
 * Stacks four figure cards, the chart and the month table, and fixes the tab's height to their
 * sum. setData fills all three from the same books and data and then calls place(), which also
 * runs on a resize and when the table reports a new height. Clicks and compare changes leave
 * through callbacks that are looked up when they fire, so the owner may set them after
 * construction.
 */
#include "app/views/planner/ForecastTab.h"

#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/planner/ForecastChartCard.h"
#include "app/views/planner/ForecastTable.h"
#include "app/views/planner/model/ForecastTableModel.h"

namespace kelvo {

ForecastTab::ForecastTab(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plannerForecastTab"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i] = new StatCard(this);
        cards_[i]->setObjectName(QStringLiteral("plannerFigure%1").arg(i + 1));
        cards_[i]->onClick = [this, i] {
            // The card keeps only its index, so a click uses the figure the last setData put
            // there; a figure without a click does nothing.
            if (figures_[i].click && onClick) onClick(*figures_[i].click);
        };
    }
    chart_ = new ForecastChartCard(store, this);
    chart_->onCompare = [this](std::vector<Uuid> ids) {
        if (onCompare) onCompare(std::move(ids));
    };
    chart_->onOpenScenarios = [this] {
        if (onOpenScenarios) onOpenScenarios();
    };
    table_ = new ForecastTable(this);
    table_->onHeightChanged = [this] { place(); };
}

void ForecastTab::setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ForecastData> data,
                          double contentWidth) {
    figures_ = ForecastFigures::cards(*books, *data);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const ForecastFigures::Card& figure = figures_[i];
        cards_[i]->setProps({figure.label, figure.symbol, figure.value, figure.chip, figure.context, {},
                             QStringLiteral("chevron.forward")});
        cards_[i]->setCursor(figure.click ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Settled before the table gets its data: a changed table height calls place() at once, which
    // reads oneRow_ and the chart's height.
    oneRow_ = ForecastFigures::cardsInOneRow(contentWidth);
    chart_->setData(books, data, contentWidth);
    table_->setData(books, data, ForecastTableModel::isPaged(contentWidth));
    place();
}

void ForecastTab::resizeEvent(QResizeEvent*) { place(); }

void ForecastTab::place() {
    const double inner = width() - 64;
    const QRectF bounds(rect());
    const auto put = [&](QWidget* widget, double x, double y, double w, double h) {
        widget->setGeometry(CardPaint::visual(this, bounds, QRectF(32 + x, y, w, h)).toRect());
    };
    double y = 20;
    const double cardHeight = StatCard::preferredHeight();
    if (oneRow_) {
        const double w = (inner - 48) / 4;
        for (std::size_t i = 0; i < cards_.size(); ++i) put(cards_[i], (w + 16) * static_cast<double>(i), y, w, cardHeight);
        y += cardHeight + 16;
    } else {
        // With inner 816 each card is 400 wide, and card 3 goes to column 3 % 2 = 1 and row 3 / 2
        // = 1, at x 416.
        const double w = (inner - 16) / 2;
        for (std::size_t i = 0; i < cards_.size(); ++i)
            put(cards_[i], (w + 16) * static_cast<double>(i % 2), y + (cardHeight + 16) * static_cast<double>(i / 2), w,
                cardHeight);
        y += 2 * (cardHeight + 16);
    }
    const int chart = chart_->heightFor(static_cast<int>(inner));
    put(chart_, 0, y, inner, chart);
    y += chart + 16;
    // The table's heightFor measures by its present width and not by its argument, so the new
    // width has to be set first.
    table_->resize(static_cast<int>(inner), table_->height());
    const int table = table_->heightFor(static_cast<int>(inner));
    put(table_, 0, y, inner, table);
    y += table + 20;
    setFixedHeight(static_cast<int>(y));
}

} // namespace kelvo

#include "moc_ForecastTab.cpp"
