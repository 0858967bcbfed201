// A fixed preview of the app's two chart hover styles for review: a twelve-slot sparkline with
// its last slot hovered and its card above it, and a six-month bar chart with the October band
// hovered and its card on the leading side. Every figure is a constant; nothing reads books.

#include "app/snapshot/extras/ExtrasShots.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/charts/ChartTooltip.h"
#include "core/money/Format.h"

namespace kelvo::Snapshot::Extras {

namespace {

constexpr std::array<int, 6> barAmounts{41000, 43500, 38000, 45200, 39800, 33025};
constexpr double leastTop = 90;
constexpr double side = 24;
constexpr double bottom = 24;
constexpr double sparkHeight = 48;
constexpr double gapBetween = 110;
constexpr double chartHeight = 200;
constexpr double labelRoom = 20;
constexpr double previewWidth = 520;

QString dollars(const char* amount, bool plus = false) {
    return QString::fromStdString(Format::money(*Decimal::parse(amount), CurrencyCode::usd(), plus));
}

QString october() { return QString::fromStdString(Format::date(LocalDate(2026, 10, 1), "yMMMM", true)); }

ChartTooltip sparkTooltip() {
    return {october(),
            {{kelvo::tr("Balance"), dollars("151117.37"), std::nullopt, false}},
            kelvo::tr("Click to open the ledger")};
}

ChartTooltip barTooltip() {
    return {october(),
            {{kelvo::tr("Money in"), dollars("33025.10"), Theme::color(ColorRole::positive), false},
             {kelvo::tr("Money out"), dollars("18188.73"), Theme::color(ColorRole::textTertiary), false},
             {kelvo::tr("Net"), dollars("14836.37", true), std::nullopt, false}},
            kelvo::tr("Click to see transactions")};
}

QColor hoverTint() {
    QColor tint = Theme::color(ColorRole::textPrimary);
    tint.setAlphaF(0.06F);
    return tint;
}

class ChartHoverPreview : public QWidget {
public:
    // The room above the sparkline takes its card whole, however tall its language makes it.
    ChartHoverPreview() : top_(std::max(leastTop, sparkTooltip().size().height() + 12)) { setFixedSize(sizeHint()); }
    [[nodiscard]] QSize sizeHint() const override {
        return QSize(static_cast<int>(previewWidth),
                     static_cast<int>(std::ceil(top_ + sparkHeight + gapBetween + chartHeight + bottom)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Mirrors a leading-based x into the layout direction.
        const auto at = [this, rtl](double x, double w) { return rtl ? this->width() - x - w : x; };
        const double inner = previewWidth - 2 * side;

        // The sparkline: twelve slots three apart, the last two tall, the last hovered.
        const double slot = (inner - 11 * 3) / 12;
        for (int i = 0; i < 12; ++i) {
            const double x = at(side + i * (slot + 3), slot);
            const double height = i < 10 ? 2 : 40;
            if (i == 11) painter.fillRect(QRectF(x, top_, slot, sparkHeight), hoverTint());
            QPainterPath bar;
            bar.addRoundedRect(QRectF(x, top_ + sparkHeight - height, slot, height), 2, 2);
            painter.fillPath(bar, Theme::color(i == 11 ? ColorRole::accent : ColorRole::bgActive));
        }
        const ChartTooltip spark = sparkTooltip();
        const QSizeF sparkCard = spark.size();
        const double lastX = at(side + 11 * (slot + 3), slot);
        const double sparkCardX = rtl ? lastX : lastX + slot - sparkCard.width();
        spark.paint(painter, QPointF(sparkCardX, top_ - sparkCard.height() - 8));

        // The bar chart: six months, October the lowest and hovered, its card on the leading side.
        const double chartTop = top_ + sparkHeight + gapBetween;
        const double plot = chartHeight - labelRoom;
        const double band = inner / 6;
        const int highest = *std::max_element(barAmounts.begin(), barAmounts.end());
        painter.setFont(Theme::caption());
        for (int i = 0; i < 6; ++i) {
            const double bandX = at(side + i * band, band);
            if (i == 5) painter.fillRect(QRectF(bandX, chartTop, band, plot), hoverTint());
            const double height = plot * 0.92 * barAmounts[static_cast<std::size_t>(i)] / highest;
            QPainterPath bar;
            bar.addRoundedRect(QRectF(bandX + (band - 18) / 2, chartTop + plot - height, 18, height), 2, 2);
            painter.fillPath(bar, Theme::color(ColorRole::positive));
            painter.setPen(Theme::color(ColorRole::textTertiary));
            const QString month = QString::fromStdString(Format::date(LocalDate(2026, 5 + i, 1), "LLL", true));
            painter.drawText(QRectF(bandX, chartTop + plot + 4, band, labelRoom - 4), Qt::AlignCenter, month);
        }
        const ChartTooltip bars = barTooltip();
        const QSizeF barCard = bars.size();
        const double octX = at(side + 5 * band, band);
        const double barCardX = rtl ? octX + band + 20 : octX - 20 - barCard.width();
        bars.paint(painter, QPointF(barCardX, chartTop + (plot - barCard.height()) / 2));
    }

private:
    double top_;
};

} // namespace

QWidget* makeChartHoverPreview(ViewContext&) { return new ChartHoverPreview; }

} // namespace kelvo::Snapshot::Extras
