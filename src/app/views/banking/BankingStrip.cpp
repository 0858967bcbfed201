/*
 * Paints the cash summary strip from one stored `Strip` value and keeps its single child, the link
 * button, lined up with the painted text. `columns` does the measuring: it splits a width into the
 * three columns, wraps the legend and gives the height. `heightForWidth` and `paintEvent` both go
 * through it, so the height the layout reserves and the drawing agree. `setStrip` is the way new
 * values come in, and it triggers placement, layout and repaint. Positions are worked out left to
 * right and turned round by `Mirror` for right-to-left layouts.
 */
#include "app/views/banking/BankingStrip.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/layout/NoticeCard.h"

namespace kelvo {

namespace {

using namespace BankingStripModel;
using BankingPaint::Mirror;

// Padding above and below the columns: `columns` counts it twice in the height, and painting
// starts each column at it.
constexpr double vertical = 14;
constexpr double labelHeight = 16;
constexpr double legendHeight = 16;

QFont totalFont() { return Theme::amount(22, QFont::Medium); }
QFont smallAmount() { return Theme::amount(11); }
QFont exchangeFont() { return Theme::amount(14, QFont::Medium); }

QString noRateWord() { return kelvo::tr("no rate"); }

// Width of one legend entry: swatch 8, gap 5, code, gap 5, share. With a code of 22 and a share of
// 24 that is 64, and a value of 50 brings it to 119. `paintEvent` takes the same steps between the
// pieces, so a gap changed here must change there too, or neighbouring entries overlap.
double legendWidth(const Legend& legend) {
    double width = 8 + 5 + BankingPaint::width(smallAmount(), QString::fromStdString(legend.currency.rawValue())) + 5 +
                   BankingPaint::width(smallAmount(), legend.share.value_or(noRateWord()));
    if (legend.value && !legend.value->isEmpty())
        width += 5 + BankingPaint::width(smallAmount(), QStringLiteral("· ") + *legend.value);
    return width;
}

} // namespace

BankingStrip::BankingStrip(QWidget* parent) : QWidget(parent), setRate_(new LinkButton(this)) {
    setObjectName(QStringLiteral("bankingStrip"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setRate_->setObjectName(QStringLiteral("stripSetRate"));
    setRate_->setTitle(kelvo::tr("Set rate…"));
    // The callback is looked up at the click, so it can be assigned after construction; while it
    // is unset a click does nothing.
    setRate_->onClick = [this] {
        if (onOpenRates) onOpenRates();
    };
    Painting::followTheme(this);
}

void BankingStrip::setStrip(Strip strip) {
    // An equal strip ends here, which spares a new layout and a repaint when a page refresh
    // changed nothing shown in the strip.
    if (strip == strip_) return;
    // Stored before the calls below, because button placement and the height are both read from
    // `strip_`.
    strip_ = std::move(strip);
    setRate_->setVisible(strip_.notConverted.has_value());
    setToolTip(strip_.totalHelp);
    setAccessibleName(BankingStripModel::spokenText(strip_));
    // Needed here as well as on resize: a longer or shorter text moves the button although the
    // strip keeps its size.
    placeButton();
    // New values can wrap the legend differently or add a line, so the layout has to ask for the
    // height again.
    updateGeometry();
    update();
}

// One size for each legend entry, in the legend's order, so the indexes in the wrapped lines can
// be used on `strip_.legend` when painting.
std::vector<std::pair<double, double>> BankingStrip::legendSizes() const {
    std::vector<std::pair<double, double>> sizes;
    for (const Legend& legend : strip_.legend) sizes.emplace_back(legendWidth(legend), legendHeight);
    return sizes;
}

// Works inward from both ends: the total is measured from the leading inset, the exchange result
// from the trailing one, and the currencies get what is left between them. The height is that of
// the tallest column plus padding.
BankingStrip::Columns BankingStrip::columns(int width) const {
    Columns c;
    const double notConvertedWidth =
        strip_.notConverted ? BankingPaint::width(smallAmount(), *strip_.notConverted) + 4 + setRate_->sizeHint().width() : 0;
    // The total takes at most two fifths of the strip (drawn smaller beyond), so the currencies
    // keep their room beside it.
    const double label = BankingPaint::width(Theme::uiSmall(), kelvo::tr("Total cash"));
    // Only the amount is capped; the label and the not-converted line, with its button, can still
    // widen the column. With a width of 800 and an inset of, say, 20, an amount of 350 is held to
    // 304.
    c.totalWidth = std::max(
        {label, std::min(BankingPaint::width(totalFont(), strip_.total), (width - 2 * BankingPaint::pageInset) * 0.4),
         notConvertedWidth});
    // 16 + 4 + 28 makes 48, or 68 with the not-converted line. These are the steps `paintEvent`
    // takes down the column.
    double totalHeight = labelHeight + 4 + 28 + (strip_.notConverted ? 4 + 16 : 0);
    double exchangeHeight = 0;
    if (strip_.showsExchange) {
        // The same scheme with a cap of one fifth of the whole width; the title and the left-out
        // note are not capped.
        c.exchangeWidth = std::max({BankingPaint::width(Theme::uiSmall(), strip_.exchangeTitle),
                                    std::min(BankingPaint::width(exchangeFont(), strip_.exchangeAmount), width * 0.2),
                                    strip_.leftOut ? BankingPaint::width(Theme::uiSmall(), *strip_.leftOut) : 0.0});
        exchangeHeight = labelHeight + 4 + 18 + (strip_.leftOut ? 4 + 16 : 0);
    }
    c.exchangeX = width - BankingPaint::pageInset - c.exchangeWidth;
    c.byX = BankingPaint::pageInset + c.totalWidth + strip_.spacing;
    // Without an exchange column the currencies run to the trailing inset. On a narrow strip the
    // outer columns can use up everything, and the clamp then gives zero instead of a negative
    // width.
    c.byWidth = std::max(0.0, (strip_.showsExchange ? c.exchangeX - strip_.spacing : width - BankingPaint::pageInset) - c.byX);
    double byHeight = 0;
    if (strip_.showsByCurrency) {
        // A currency wider than the column takes a line of its own, its value drawn smaller.
        std::vector<std::pair<double, double>> sizes = legendSizes();
        for (auto& size : sizes) size.first = std::min(size.first, c.byWidth);
        c.legendLines = arrange(sizes, c.byWidth, 14);
        // Label, gap, bar and gap make 38 before the legend starts; the 4 between lines matches
        // the step in `paintEvent`.
        byHeight = labelHeight + 8 + 6 + 8 + arrangedSize(c.legendLines, c.byWidth, 4).second;
    }
    // Rounded up so that a fraction does not cut the last line. Columns of 68, 38 and 54 give 28 +
    // 68 + 1 = 97.
    c.height = static_cast<int>(std::ceil(2 * vertical + std::max({totalHeight, exchangeHeight, byHeight}))) + 1;
    return c;
}

int BankingStrip::heightForWidth(int width) const { return columns(width).height; }

// Uses the current width once there is one, so the hint has the height that `heightForWidth`
// reports for it.
QSize BankingStrip::sizeHint() const { return {800, heightForWidth(width() > 0 ? width() : 800)}; }

void BankingStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButton();
}

// Sets the button just after the not-converted text, centred on that 16-high line. The line starts
// at 14 + 16 + 4 + 28 + 4 = 66, where `paintEvent` draws it, so a button 20 high is placed at 64.
void BankingStrip::placeButton() {
    if (!strip_.notConverted) return;
    const double textWidth = BankingPaint::width(smallAmount(), *strip_.notConverted);
    const QSize size = setRate_->sizeHint();
    const Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
    const QRectF box = m.at(BankingPaint::pageInset + textWidth + 4, vertical + labelHeight + 4 + 28 + 4 + (16 - size.height()) / 2.0,
                            size.width(), size.height());
    setRate_->setGeometry(box.toRect());
}

void BankingStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const Mirror m{QRectF(rect()), direction == Qt::RightToLeft};
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, direction);
    const Columns c = columns(width());

    // Total cash.
    double y = vertical;
    BankingPaint::line(painter, m.at(BankingPaint::pageInset, y, c.totalWidth + 1, labelHeight), kelvo::tr("Total cash"), Theme::uiSmall(),
                       ColorRole::textTertiary);
    y += labelHeight + 4;
    BankingPaint::line(painter, m.at(BankingPaint::pageInset, y, c.totalWidth + 1, 28), strip_.total, totalFont(), ColorRole::textPrimary);
    y += 28 + 4;
    if (strip_.notConverted) {
        BankingPaint::line(painter, m.at(BankingPaint::pageInset, y, BankingPaint::width(smallAmount(), *strip_.notConverted) + 1, 16),
                           *strip_.notConverted, smallAmount(), ColorRole::warning);
    }

    // By currency.
    if (strip_.showsByCurrency) {
        y = vertical;
        BankingPaint::line(painter, m.at(c.byX, y, c.byWidth, labelHeight), kelvo::tr("By currency"), Theme::uiSmall(),
                           ColorRole::textTertiary);
        y += labelHeight + 8;
        // The bar stops growing at 420, while the legend below it wraps over the full column.
        const double barWidth = std::min(420.0, c.byWidth);
        const std::vector<double> widths = segmentWidths(strip_.parts, barWidth);
        double x = 0;
        // Widths and parts are matched by index. Each segment starts 2 after the one before:
        // widths of 100 and 50 are drawn at 0 and 102.
        for (std::size_t i = 0; i < widths.size(); ++i) {
            if (widths[i] > 0) BankingPaint::swatch(painter, m.at(c.byX + x, y, widths[i], 6), strip_.parts[i].color);
            x += widths[i] + 2;
        }
        y += 6 + 8;
        for (const WrapLine& line : c.legendLines) {
            double lx = c.byX;
            for (std::size_t index : line.items) {
                const Legend& legend = strip_.legend[index];
                // Centres the entry in its line, in case the line is higher than the entry.
                const double top = y + (line.height - legendHeight) / 2;
                BankingPaint::swatch(painter, m.at(lx, top + 4, 8, 8), legend.color);
                double px = lx + 8 + 5;
                const QString code = QString::fromStdString(legend.currency.rawValue());
                BankingPaint::line(painter, m.at(px, top, BankingPaint::width(smallAmount(), code) + 1, legendHeight), code,
                                   smallAmount(), ColorRole::textSecondary);
                px += BankingPaint::width(smallAmount(), code) + 5;
                const QString share = legend.share.value_or(noRateWord());
                BankingPaint::line(painter, m.at(px, top, BankingPaint::width(smallAmount(), share) + 1, legendHeight), share,
                                   smallAmount(), legend.share ? ColorRole::textSecondary : ColorRole::warning);
                px += BankingPaint::width(smallAmount(), share) + 5;
                if (legend.value && !legend.value->isEmpty()) {
                    const QString value = QStringLiteral("· ") + *legend.value;
                    // The value is the piece that gives way: with the column ending at 500 and the
                    // value starting at 460, a value 70 wide gets 40.
                    const double room = std::min(BankingPaint::width(smallAmount(), value) + 1, c.byX + c.byWidth - px);
                    BankingPaint::line(painter, m.at(px, top, room, legendHeight), value, smallAmount(),
                                       ColorRole::textTertiary);
                }
                // The same gap of 14 that `arrange` was given, so the entries of a line end where
                // the wrapping expected.
                lx += legendWidth(legend) + 14;
            }
            y += line.height + 4;
        }
    }

    // The month's exchange result, at the trailing end.
    if (strip_.showsExchange) {
        y = vertical;
        BankingPaint::line(painter, m.at(c.exchangeX, y, c.exchangeWidth + 1, labelHeight), strip_.exchangeTitle,
                           Theme::uiSmall(), ColorRole::textTertiary, Qt::AlignTrailing);
        y += labelHeight + 4;
        BankingPaint::line(painter, m.at(c.exchangeX, y, c.exchangeWidth + 1, 18), strip_.exchangeAmount, exchangeFont(),
                           strip_.exchangeColor, Qt::AlignTrailing);
        y += 18 + 4;
        if (strip_.leftOut)
            BankingPaint::line(painter, m.at(c.exchangeX, y, c.exchangeWidth + 1, 16), *strip_.leftOut, Theme::uiSmall(),
                               ColorRole::warning, Qt::AlignTrailing);
    }
}

} // namespace kelvo

#include "moc_BankingStrip.cpp"
