/*
 * Paints a row of figures over a segmented bar and, when notes are on, a legend, all by hand in
 * one widget. setProps() stores new data, fixes the height and asks for a repaint; compact()
 * measures the full amounts against the present width and so decides between long and short text
 * for painting, the accessible text and the tooltips. Positions are computed left to right and
 * turned round at the last moment by mirrored(), so the same arithmetic serves both reading
 * directions. The heights in figureHeight() and sizeHint() must agree with the offsets in
 * paintEvent() and event().
 */
#include "app/views/investments/SummaryBandView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>
#include <numeric>

#include "app/views/investments/InvestmentsParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr int inset = 24;
constexpr int padding = 14;
constexpr int spacing = 36;

QFont labelFont() { return Theme::uiSmall(); }
QFont amountFont() { return Theme::amount(18, QFont::Medium); }
QFont noteFont() { return Theme::system(11); }

// QRect::right() is the last pixel inside the rectangle, hence the -1. In a band 600 wide, a box
// at x 24 with width 100 has right() 123 and lands at 600 - 123 - 1 = 476, so it ends 24 pixels
// from the right edge.
QRect mirrored(const QRect& rect, int width, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight) return rect;
    return QRect(width - rect.right() - 1, rect.top(), rect.width(), rect.height());
}

} // namespace

SummaryBandView::SummaryBandView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("investmentsSummary"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void SummaryBandView::setProps(Props props) {
    if (props == props_) return;
    const bool taller = props.notes != props_.notes;
    props_ = std::move(props);
    if (taller) updateGeometry();
    setFixedHeight(sizeHint().height());
    speak();
    update();
}

void SummaryBandView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width decides whether the short form shows, so the spoken text can change without new
    // props.
    speak();
}

void SummaryBandView::speak() {
    const bool shortForm = compact();
    QStringList shown;
    QStringList full;
    for (const InvestmentFigure& figure : props_.figures) {
        shown << SpokenText::labelled(figure.label, shortForm ? figure.compact : figure.full)
              << (props_.notes ? figure.note : QString());
        if (shortForm) full << SpokenText::labelled(figure.label, figure.full);
    }
    for (const AllocationShare& share : props_.shares)
        shown << InvestmentTexts::typeTitle(share.type) + QLatin1Char(' ') + SummaryBand::shareText(share);
    setAccessibleName(SpokenText::joined(shown));
    setAccessibleDescription(SpokenText::joined(full));
}

std::vector<int> SummaryBandView::figureWidths(bool compact) const { return figureWidths(compact, amountFont()); }

std::vector<int> SummaryBandView::figureWidths(bool compact, const QFont& amounts) const {
    std::vector<int> widths;
    for (const InvestmentFigure& figure : props_.figures) {
        int width = std::max(Painting::textWidth(labelFont(), figure.label),
                             Painting::textWidth(amounts, compact ? figure.compact : figure.full));
        if (props_.notes) width = std::max(width, Painting::textWidth(noteFont(), figure.note));
        widths.push_back(width);
    }
    return widths;
}

bool SummaryBandView::compact() const {
    const std::vector<int> widths = figureWidths(false);
    // Measures the full amounts whatever is on show, so the answer cannot flip back and forth at
    // one width. Three figures of 150 need 450 + 2 * 36 = 522, so the band turns short below 522 +
    // 48 = 570 pixels. The max() keeps the count minus one from wrapping round when there are no
    // figures.
    const int total = std::accumulate(widths.begin(), widths.end(), 0) +
                      spacing * static_cast<int>(std::max<std::size_t>(widths.size(), 1) - 1);
    return total > width() - 2 * inset;
}

int SummaryBandView::figureHeight() const { return 16 + 3 + 24 + (props_.notes ? 3 + 14 : 0); }

QSize SummaryBandView::sizeHint() const {
    // The height comes to 14 + 43 + 10 + 6 + 14 = 87 without notes, and to 14 + 60 + 10 + 6 + 24 +
    // 14 = 128 with notes and legend.
    const int legend = props_.notes ? 8 + 16 : 0;
    return {600, padding + figureHeight() + 10 + 6 + legend + padding};
}

QSize SummaryBandView::minimumSizeHint() const { return {0, sizeHint().height()}; }

void SummaryBandView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    const Qt::LayoutDirection direction = layoutDirection();
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    const bool shortForm = compact();
    // Where even the short forms run past the band, the amounts are drawn smaller, all at one size.
    QFont amounts = amountFont();
    const auto across = [&](const std::vector<int>& widths) {
        return std::accumulate(widths.begin(), widths.end(), 0) +
               spacing * static_cast<int>(std::max<std::size_t>(widths.size(), 1) - 1);
    };
    // Shrinks by a pixel and measures again. It stops at size 1, so it ends even when the labels
    // or notes, whose fonts stay as they are, are what is too wide.
    while (shortForm && amounts.pixelSize() > 1 && across(figureWidths(true, amounts)) > width() - 2 * inset)
        amounts.setPixelSize(amounts.pixelSize() - 1);
    const std::vector<int> widths = figureWidths(shortForm, amounts);
    int x = inset;
    const auto draw = [&](const QRect& r, const QFont& font, ColorRole role, const QString& text) {
        painter.setFont(font);
        painter.setPen(Theme::color(role));
        Painting::drawText(painter, QRectF(mirrored(r, width(), direction)), Qt::AlignLeading | Qt::AlignVCenter, text);
    };
    for (std::size_t i = 0; i < props_.figures.size(); ++i) {
        const InvestmentFigure& figure = props_.figures[i];
        const int w = widths[i];
        draw(QRect(x, padding, w, 16), labelFont(), ColorRole::textTertiary, figure.label);
        draw(QRect(x, padding + 19, w, 24), amounts, figure.color, shortForm ? figure.compact : figure.full);
        if (props_.notes) draw(QRect(x, padding + 46, w, 14), noteFont(), ColorRole::textTertiary, figure.note);
        x += w + spacing;
    }

    // The allocation bar, clipped to its rounded track.
    const int barTop = padding + figureHeight() + 10;
    const int barWidth = width() - 2 * inset;
    // Segments are matched to shares by index below, so this list must keep the order of
    // props_.shares.
    const std::vector<double> segments = SummaryBand::segmentWidths(props_.shares, barWidth);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(inset, barTop, barWidth, 6), 3, 3);
    painter.setClipPath(track);
    double at = inset;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The width is rounded up, so a sliver of a share still fills a pixel. A segment of 100.4
        // starting at 24 fills 101 pixels, up to 125, and the next starts at 24 + 100.4 + 2 =
        // 126.4, drawn from 126.
        const QRect r(static_cast<int>(at), barTop, static_cast<int>(std::ceil(segments[i])), 6);
        painter.fillRect(mirrored(r, width(), direction), InvestmentsParts::typeColor(props_.shares[i].type));
        at += segments[i] + 2;
    }
    // Lifts the clip, which would otherwise cut off the legend; the antialiasing hint goes with it
    // and is set again below.
    painter.restore();
    if (!props_.notes) return;
    int lx = inset;
    const int legendTop = barTop + 6 + 8;
    painter.setRenderHint(QPainter::Antialiasing);
    for (const AllocationShare& share : props_.shares) {
        const QString title = InvestmentTexts::typeTitle(share.type);
        const QString part = SummaryBand::shareText(share);
        painter.setPen(Qt::NoPen);
        painter.setBrush(InvestmentsParts::typeColor(share.type));
        painter.drawEllipse(QRectF(mirrored(QRect(lx, legendTop + 4, 7, 7), width(), direction)));
        lx += 7 + 5;
        const int titleWidth = Painting::textWidth(labelFont(), title);
        draw(QRect(lx, legendTop, titleWidth, 16), labelFont(), ColorRole::textSecondary, title);
        lx += titleWidth + 5;
        const int partWidth = Painting::textWidth(labelFont(), part);
        draw(QRect(lx, legendTop, partWidth, 16), labelFont(), ColorRole::textTertiary, part);
        lx += partWidth + 16;
    }
}

bool SummaryBandView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (!compact()) {
        QToolTip::hideText();
        // Ignoring the event lets Qt offer it to the parent widget, which may have a tooltip of
        // its own.
        event->ignore();
        return true;
    }
    const std::vector<int> widths = figureWidths(true);
    int x = inset;
    for (std::size_t i = 0; i < props_.figures.size(); ++i) {
        const QRect amount = mirrored(QRect(x, padding + 19, widths[i], 24), width(), layoutDirection());
        if (amount.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), props_.figures[i].full, this);
            return true;
        }
        x += widths[i] + spacing;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace kelvo

#include "moc_SummaryBandView.cpp"
