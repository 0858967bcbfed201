#include "app/views/kit/TextBlock.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo::TextBlock {

namespace {

// The lines of one text as broken last, by everything the breaking reads.
struct Broken {
    QFont font;
    QString text;
    int width = 0;
    int maxLines = 0;
    QStringList lines;
};

// The texts broken last, newest at the end: a panel's layout, its painting and its pointer ask
// for the same few texts at the same widths again and again, and each break shapes the whole
// text. Main thread, as the fonts. Never freed: fonts must not go after the application.
std::vector<Broken>& brokenLast() {
    static auto* kept = new std::vector<Broken>;
    return *kept;
}

constexpr std::size_t brokenKept = 256;

QStringList breakLines(const QFont& font, const QString& text, int width, int maxLines);

} // namespace

QStringList lines(const QFont& font, const QString& text, int width, int maxLines) {
    std::vector<Broken>& kept = brokenLast();
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (it->width == width && it->maxLines == maxLines && it->text == text && it->font == font)
            return it->lines;
    QStringList broken = breakLines(font, text, width, maxLines);
    if (kept.size() == brokenKept) kept.erase(kept.begin(), kept.begin() + brokenKept / 2);
    kept.push_back({font, text, width, maxLines, broken});
    return broken;
}

namespace {

QStringList breakLines(const QFont& font, const QString& text, int width, int maxLines) {
    // The layout breaks at its own line separator, not at a newline.
    QString prepared = text;
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(prepared, font);
    QTextOption option;
    // A word longer than the line breaks anywhere, but a figure never: one wider than the line
    // takes a line of its own, which `draw` sets smaller.
    const QFontMetricsF metrics(font);
    const std::vector<QString> figures = Painting::amountWords(prepared);
    const bool figureTooWide = std::ranges::any_of(
        figures, [&](const QString& figure) { return metrics.horizontalAdvance(figure) > std::max(0, width); });
    option.setWrapMode(figureTooWide ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0, width));
        if (maxLines > 0 && result.size() == maxLines - 1) {
            const QString rest = prepared.mid(line.textStart());
            if (line.textStart() + line.textLength() < prepared.size()) {
                QString flat = rest;
                flat.replace(QChar::LineSeparator, QLatin1Char(' '));
                result << QFontMetrics(font).elidedText(flat.trimmed(), Qt::ElideRight, std::max(0, width));
                break;
            }
        }
        QString shown = prepared.mid(line.textStart(), line.textLength());
        shown.remove(QChar::LineSeparator);
        while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
        result << shown;
    }
    layout.endLayout();
    if (result.isEmpty()) result << QString();
    return result;
}

} // namespace

double lineStep(const QFont& font, double lineHeight) {
    // Measured over the interface's Arabic texts in Noto Sans Arabic: the marks above one line
    // and those below the line before it need 1.5 em between the tops of the lines; 1.6 em
    // keeps a margin for the fully vowelled text a name may hold.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return std::min(lineHeight, mostLineEms * pixels);
}

int height(const QFont& font, qsizetype count) {
    if (count <= 0) return 0;
    const double spacing = QFontMetricsF(font).lineSpacing();
    return static_cast<int>(std::ceil(spacing + lineStep(font, spacing) * static_cast<double>(count - 1)));
}

void draw(QPainter& painter, const QRect& box, const QRect& whole, Qt::LayoutDirection direction,
          const QStringList& lines, const QFont& font, ColorRole role, Qt::Alignment alignment) {
    painter.setFont(font);
    painter.setPen(Theme::color(role));
    const double spacing = QFontMetricsF(font).lineSpacing();
    const double step = lineStep(font, spacing);
    // Every line reads in the direction of the whole text: a line of only numbers or punctuation
    // in an English sentence still runs left to right.
    const int textDirection = Painting::textDirection(lines.join(QLatin1Char(' ')), direction) == Qt::RightToLeft
                                  ? Qt::TextForceRightToLeft
                                  : Qt::TextForceLeftToRight;
    const Qt::Alignment horizontal = QStyle::visualAlignment(direction, alignment) & Qt::AlignHorizontal_Mask;
    const QFontMetricsF metrics(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int top = box.top() + static_cast<int>(std::floor(step * static_cast<double>(i)));
        const QRect line(box.left(), top, box.width(), static_cast<int>(std::ceil(spacing)));
        // A line wider than the box (a figure `lines` kept whole) is set smaller, whole.
        const bool tooWide = metrics.horizontalAdvance(lines[i]) > box.width() + 0.5;
        if (tooWide) painter.setFont(Painting::fitting(font, {lines[i]}, box.width()));
        painter.drawText(QStyle::visualRect(direction, whole, line),
                         int(horizontal | Qt::AlignAbsolute | Qt::AlignTop) | textDirection, lines[i]);
        if (tooWide) painter.setFont(font);
    }
}

} // namespace kelvo::TextBlock
