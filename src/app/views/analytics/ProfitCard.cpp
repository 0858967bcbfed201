/*
 * Draws the profit chart with small painted widgets: a value axis beside a plot that holds one
 * hover slot per column. Bar heights, labels and tooltips come worked out from the model, and the
 * widgets here place and paint them. One HoverIndex, owned by the card, ties the chart together:
 * the slots, the columns and the arrow keys all receive it, and a change in it repaints the
 * columns. A click on a column inside the books goes to the actions, which must outlive the card.
 */
#include "app/views/analytics/ProfitCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/analytics/AnalyticsActions.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/charts/LegendKey.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

namespace {

using namespace analytics;

constexpr double band = ProfitChart::barBand;
constexpr double labelHeight = 14;
constexpr double profitHeight = 13;
// The sum follows the order in which a column is painted: the bars, the label and the profit, with
// 6 before, between and after them. A band of 180 gives 231. The column's paintEvent repeats these
// steps, so a gap changed here has to change there too, or the profit is cut off or drifts.
constexpr double columnHeight = 6 + band + 6 + labelHeight + 6 + profitHeight + 6;

// The value axis: the top, half of it and zero, over the 180 of the bars.
class ValueAxis : public QWidget {
public:
    ValueAxis(QString top, QString middle, QString zero) : labels_{std::move(top), std::move(middle), std::move(zero)} {
        // Read from labels_, because the parameters have been moved from by now. The scale is
        // spoken from zero upwards, the reverse of the order in which the labels are stored.
        setAccessibleName(kelvo::tr("Scale: %@", QStringList{labels_[2], labels_[1], labels_[0]}.join(QStringLiteral(", "))));
        const QFont font = Theme::system(11);
        // The axis is at least 34 wide and grows with its longest label. The font measured here
        // has to match the one paintEvent sets, or a label could be cut.
        int widest = 34;
        for (const QString& label : labels_) widest = std::max(widest, Painting::textWidth(font, label));
        setFixedSize(widest, static_cast<int>(band));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(Theme::system(11));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const QRectF r(rect());
        // The three labels share one rectangle and differ only in their vertical alignment, which
        // puts them at its top, centre and foot.
        Painting::drawText(painter, r, Qt::AlignLeading | Qt::AlignTop, labels_[0]);
        Painting::drawText(painter, r, Qt::AlignLeading | Qt::AlignVCenter, labels_[1]);
        Painting::drawText(painter, r, Qt::AlignLeading | Qt::AlignBottom, labels_[2]);
    }

private:
    std::array<QString, 3> labels_;
};

// One period's bars, label and profit.
class ProfitColumn : public QWidget {
public:
    // `profits`: the widest profit of the chart's columns, at whose size all of them are drawn.
    ProfitColumn(ProfitChart::Column column, Painting::Widest profits, HoverIndex& hovered, int index)
        : column_(std::move(column)), profits_(std::move(profits)), hovered_(hovered), index_(index) {
        // The label and the short profit it draws under its bars.
        setAccessibleName(column_.label + QLatin1Char(' ') + column_.profit);
        setFixedHeight(static_cast<int>(columnHeight));
        setMinimumWidth(8);
        // Each column listens for itself, because a change of hover concerns two of them: the one
        // that fades and the one that lights up.
        connect(&hovered_, &HoverIndex::changed, this, qOverload<>(&QWidget::update));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Leaves 2 free on either side, so the highlight of a selected column keeps clear of its
        // neighbours.
        const QRectF inner = QRectF(rect()).adjusted(2, 0, -2, 0);
        if (column_.selected) Painting::roundedBox(painter, inner, 4, Theme::color(ColorRole::bgHover), QColor(), 0);
        const bool strong = column_.selected || hovered_.value() == index_;
        // A period outside the books has no bars; its label and its profit text are still drawn
        // below.
        if (column_.period.inBooks) {
            // Two bars with a gap of 3 between them and 4 to spare. A column 40 wide has 36
            // inside, so each bar gets 14.5; one 60 wide would get 24.5 and is held at 16. In a
            // very narrow column the bars stay 2 wide, so they do not vanish.
            const double barWidth = std::clamp((inner.width() - 3 - 4) / 2, 2.0, 16.0);
            const double left = inner.center().x() - barWidth - 1.5;
            const double bottom = 6 + band;
            // Fades the bars only; the opacity goes back to 1.0 before the text is drawn.
            painter.setOpacity(strong ? 1.0 : 0.62);
            const auto topRounded = [&](const QRectF& r) {
                QPainterPath path;
                // A low bar gets a smaller radius: one that is 1 high is rounded by 0.5, so the
                // curve stays in the upper half of the bar.
                const double radius = std::min(2.0, r.height() / 2);
                path.moveTo(r.bottomLeft());
                path.lineTo(r.left(), r.top() + radius);
                path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
                path.lineTo(r.right() - radius, r.top());
                path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
                path.lineTo(r.bottomRight());
                path.closeSubpath();
                return path;
            };
            // The model's values serve directly as heights in pixels. With a band of 180 the bars
            // stand on 186; recurring 60 and one-off 20 then fill 126 to 186 and 106 to 126.
            const double stack = column_.recurring + column_.oneOff;
            if (stack > 0) {
                const QRectF revenue = CardPaint::visual(this, QRectF(rect()), QRectF(left, bottom - stack, barWidth, stack));
                painter.save();
                // The two parts are plain rectangles clipped to one rounded shape. So only the top
                // of the whole stack is round, whichever part is uppermost, and the seam between
                // them stays straight.
                painter.setClipPath(topRounded(revenue));
                painter.fillRect(QRectF(revenue.left(), bottom - column_.recurring, revenue.width(), column_.recurring),
                                 swatchColor(CardSwatch::recurring));
                painter.fillRect(QRectF(revenue.left(), revenue.top(), revenue.width(), column_.oneOff),
                                 swatchColor(CardSwatch::oneOff));
                // Drops the clip, which would otherwise hide the costs bar beside it.
                painter.restore();
            }
            if (column_.costs > 0) {
                const QRectF costs = CardPaint::visual(
                    this, QRectF(rect()), QRectF(left + barWidth + 3, bottom - column_.costs, barWidth, column_.costs));
                painter.fillPath(topRounded(costs), swatchColor(CardSwatch::cost));
            }
            painter.setOpacity(1.0);
        }
        // The text starts at a fixed height, with or without bars, so the labels line up across
        // the chart.
        double y = 6 + band + 6;
        painter.setFont(Theme::system(11, column_.selected ? QFont::DemiBold : QFont::Normal));
        painter.setPen(Theme::color(column_.selected         ? ColorRole::textPrimary
                                    : column_.period.inBooks ? ColorRole::textSecondary
                                                             : ColorRole::textTertiary));
        painter.drawText(QRectF(0, y, width(), labelHeight), Qt::AlignCenter, column_.label);
        y += labelHeight + 6;
        // Every column's profit at one size, the widest fitting its column, whole.
        painter.setFont(column_.period.inBooks ? profits_.font(Theme::amount(10), width()) : Theme::system(10));
        painter.setPen(Theme::color(column_.profitRole));
        painter.drawText(QRectF(0, y, width(), profitHeight), Qt::AlignCenter, column_.profit);
    }

private:
    ProfitChart::Column column_;
    Painting::Widest profits_;
    HoverIndex& hovered_;
    int index_;
};

// The gridlines under the columns, and the box over the columns before the books start.
class PlotArea : public QWidget {
public:
    PlotArea() { Painting::followTheme(this); }
    // Stays null when the model gives no box.
    QWidget* overlay = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor line = Theme::color(ColorRole::borderSubtle);
        // The lines mark the top, the half and zero: 6, 96 and 185 for a band of 180. The last
        // lies 1 higher than the sum, so that it ends at 186, where the bars stand.
        for (const double y : {6.0, 6 + band / 2, 6 + band - 1}) painter.fillRect(QRectF(0, y, width(), 1), line);
    }
    void resizeEvent(QResizeEvent*) override {
        // The overlay is in no layout, so this is what keeps it as large as the plot.
        if (overlay) overlay->setGeometry(rect());
    }
};

class PreBooksOverlay : public QWidget {
public:
    PreBooksOverlay(ProfitChart::PreBooksBox box, std::size_t count, QWidget* parent)
        : QWidget(parent), box_(std::move(box)), count_(count) {
        // The overlay covers the whole plot, so without this the slots beneath it would get
        // neither hover nor clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The periods before the books take their part of the width: 4 of 12 columns in a plot of
        // 600 span 200, which leaves a box of 176 and text of 152. The count must not be zero.
        const double span = width() * static_cast<double>(box_.periods) / static_cast<double>(count_);
        const double boxWidth = span - 24;
        // With a span under 64 there is no room for readable text, and nothing is drawn.
        if (boxWidth < 40) return;
        const QString heading = kelvo::tr("Before your books start");
        const QFont headingFont = Theme::uiMedium();
        const QFont textFont = Theme::system(11);
        const double textWidth = boxWidth - 24;
        // Measured with the font, width and wrapping that the last drawText uses, so the box fits
        // the wrapped lines. The 1000 only gives them room to run down.
        const QRectF textBounds = QFontMetricsF(textFont).boundingRect(QRectF(0, 0, textWidth, 1000),
                                                                       Qt::AlignHCenter | Qt::TextWordWrap, box_.text);
        const double headingHeight = QFontMetricsF(headingFont).height();
        const double height = 12 + headingHeight + 4 + textBounds.height() + 12;
        // Centred on a height of 120, so a longer text makes the box grow upwards and downwards
        // alike.
        const QRectF logical(12, 120 - height / 2, boxWidth, height);
        const QRectF box = CardPaint::visual(this, QRectF(rect()), logical);
        QPainter painter(this);
        Painting::roundedBox(painter, box, 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        painter.setFont(headingFont);
        painter.setPen(Theme::color(ColorRole::textSecondary));
        painter.drawText(QRectF(box.left() + 12, box.top() + 12, textWidth, headingHeight), Qt::AlignCenter, heading);
        painter.setFont(textFont);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(QRectF(box.left() + 12, box.top() + 12 + headingHeight + 4, textWidth, textBounds.height()),
                         Qt::AlignHCenter | Qt::TextWordWrap, box_.text);
    }

private:
    ProfitChart::PreBooksBox box_;
    std::size_t count_;
};

QWidget* figure(const ProfitChart::Figure& figure) {
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto* title = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, figure.title, block);
    title->keepLeading();
    layout->addWidget(title);
    // Amounts and plain words get different fonts at the same size of 16; the model's flag tells
    // which one it is.
    layout->addWidget(new FittedLabel(
        figure.value, figure.mono ? Theme::amount(16, QFont::Medium) : Theme::system(16, QFont::DemiBold), figure.role,
        block));
    return block;
}

} // namespace

ProfitCard::ProfitCard(const ProfitChart::Card& card, const CurrencyCode&, AnalyticsActions& actions, QWidget* parent)
    : CardFrame(14, parent), hovered_(new HoverIndex(this)) {
    setObjectName(QStringLiteral("analyticsProfitCard"));
    CardColumn* content = column();

    auto* legend = new QWidget;
    auto* keys = new QHBoxLayout(legend);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->setSpacing(12);
    keys->addWidget(new LegendKey(card.recurringLegend, swatchColor(CardSwatch::recurring), LegendKey::Style::bar));
    keys->addWidget(new LegendKey(kelvo::tr("One-off"), swatchColor(CardSwatch::oneOff), LegendKey::Style::bar));
    keys->addWidget(new LegendKey(kelvo::tr("Costs"), swatchColor(CardSwatch::cost), LegendKey::Style::bar));
    auto* link = new LinkButton(kelvo::tr("Profit & loss"), ColorRole::accentText);
    link->setObjectName(QStringLiteral("analyticsProfitReport"));
    // Copied out of the card, because the handler runs after the constructor, when the caller's
    // model need not exist any more.
    const LocalDate from = card.reportFrom;
    const LocalDate to = card.reportTo;
    link->onClick = [&actions, from, to] { actions.openReport(ReportKind::profitAndLoss, from, to); };
    content->add(header(card.title, card.note, {legend, link}));

    std::vector<QWidget*> figures;
    for (const ProfitChart::Figure& item : card.figures) figures.push_back(figure(item));
    content->add(line(figures, 20));

    auto* chart = new QWidget;
    auto* chartRow = new QHBoxLayout(chart);
    chartRow->setContentsMargins(0, 0, 0, 0);
    chartRow->setSpacing(6);
    chartRow->addWidget(new ValueAxis(card.axisTop, card.axisMiddle, card.axisZero), 0, Qt::AlignTop);
    auto* plot = new PlotArea;
    auto* columns = new QHBoxLayout(plot);
    columns->setContentsMargins(0, 0, 0, 0);
    // With no spacing here and the same stretch for each slot, the columns divide the plot evenly.
    // PreBooksOverlay relies on that when it turns a number of periods into a width.
    columns->setSpacing(0);
    const int count = static_cast<int>(card.columns.size());
    // Only periods inside the books count towards the common size, so the text of the others
    // cannot shrink the real figures.
    std::vector<QString> profits;
    for (const ProfitChart::Column& column : card.columns)
        if (column.period.inBooks) profits.push_back(column.profit);
    const Painting::Widest widest = Painting::Widest::of(Theme::amount(10), profits);
    std::vector<ChartTooltip> said;
    for (int i = 0; i < count; ++i) {
        const ProfitChart::Column& column = card.columns[static_cast<std::size_t>(i)];
        auto* slot = new HoverSlot(*hovered_, new ProfitColumn(column, widest, *hovered_, i), plot);
        // Stays empty for a period outside the books, so such a column has a tooltip but nothing
        // to pick.
        std::function<void()> tap;
        if (column.period.inBooks) {
            const ProfitPeriod period = column.period;
            tap = [&actions, period] { actions.pickProfit(period); };
        }
        // Each tooltip is made once and used twice, for the slot and for the spoken description of
        // the chart.
        said.push_back(chartTooltip(column.tooltip));
        slot->setProps({i, count, said.back(), std::move(tap), column.selected});
        columns->addWidget(slot, 1);
    }
    // Read as the card's title and the figures of its columns; a Tab stop whose columns the
    // arrows walk.
    chart->setObjectName(QStringLiteral("analyticsProfitChart"));
    chart->setAccessibleName(card.title);
    chart->setAccessibleDescription(spokenChart(said));
    // Made after the slots, since Qt stacks a later child above its earlier siblings; made before
    // them, it would lie under the columns.
    if (card.box) plot->overlay = new PreBooksOverlay(*card.box, card.columns.size(), plot);
    chartRow->addWidget(plot, 1);
    // Called once the slots are in the plot and the plot is in the chart.
    ChartKeys::forSlots(chart, *hovered_);
    content->add(chart);
    content->add(footnote(card.footnote));
    content->finish();
}

} // namespace kelvo

#include "moc_ProfitCard.cpp"
