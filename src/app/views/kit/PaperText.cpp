#include "app/views/kit/PaperText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <algorithm>
#include <limits>

#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"

namespace kelvo::PaperText {

QString fontKey(const QFont& font) { return font.toString() + QChar(0) + font.families().join(QChar(0)); }

bool shapedAlone(QChar c) {
    switch (c.unicode()) {
    case u'-':
    case u'+':
    case u'\u2010': // hyphen
    case u'\u2011': // non-breaking hyphen
    case u'\u2012': // figure dash
    case u'\u2013': // en dash
    case u'\u2014': // em dash
    case u'\u2212': // minus
    case u'\u00D7': // multiplication sign
    case u'\u00F7': // division sign
    case u'\u00B1': // plus-minus
    case u'\u2248': // almost equal
    case u'\u2260': // not equal
    case u'\u2264': // less or equal
    case u'\u2265': // greater or equal
    case u':':
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
    case u'@':
    case u'\u2022': // bullet
    case u'\u2190': // arrows
    case u'\u2191':
    case u'\u2192':
    case u'\u2193':
    case u'\u2194':
    case u'=':
    case u'<':
    case u'>':
    case u'~':
        return true;
    default: return false;
    }
}

QPaintDevice* measureDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

namespace {

// The interface face swaps a dash, a sign, a bracket or an arrow between figures or capitals for
// a glyph of its own (a raised form) that no character maps to, so a PDF's text layer gave
// nothing for it: "885-231904-7" copied out of an invoice read "885 231904 7", and a note's
// "(1 dic 2026)." read "1 dic 2026 .". Each such character is made a run
// of its own, shaped alone, so it keeps its plain glyph and reads back as itself. A run of its own
// needs a format apart from its neighbours'; the same face with a property of no effect is one.
void separateSigns(QTextLayout& layout) {
    const QString& text = layout.text();
    QList<QTextLayout::FormatRange> alone;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!shapedAlone(text[i])) continue;
        QTextLayout::FormatRange range{static_cast<int>(i), 1, QTextCharFormat()};
        range.format.setProperty(QTextFormat::UserProperty, true);
        alone.push_back(range);
    }
    if (!alone.isEmpty()) layout.setFormats(alone);
}

} // namespace

double draw(QPainter& painter, const QRectF& box, const QString& text, const QTextOption& option) {
    QString source = text;
    source.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(source, painter.font(), painter.device());
    layout.setTextOption(option);
    separateSigns(layout);
    // A figure wider than the box sets the whole text smaller, as `lay` does, rather than break.
    double figure = 0;
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const QString& word : Painting::amountWords(source))
        figure = std::max(figure, metrics.horizontalAdvance(word));
    const double scale = figure > box.width() && figure > 0 ? std::max(box.width(), 1.0) / figure : 1;
    layout.beginLayout();
    double height = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(1.0, box.width() / scale));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    height *= scale;
    double top = box.top();
    if (option.alignment() & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (option.alignment() & Qt::AlignBottom)
        top += box.height() - height;
    painter.save();
    painter.translate(box.left(), top);
    painter.scale(scale, scale);
    layout.draw(&painter, QPointF(0, 0));
    painter.restore();
    return height;
}

namespace {

// A layout of `text` in `font` on the measuring device, its lines to be made by the caller:
// breaking at words (or anywhere in a word longer than a line) unless `wrap` says otherwise,
// running in `direction` and placed by `align` on a page of its direction.
std::shared_ptr<QTextLayout> layoutOf(const QString& text, const QFont& font, Align align, bool rightToLeftPage,
                                      Qt::LayoutDirection direction, QTextOption::WrapMode wrap) {
    QString source = text;
    source.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(source, font, measureDevice());
    QTextOption option;
    option.setWrapMode(wrap);
    option.setTextDirection(direction);
    const bool left = (align == Align::leading) != rightToLeftPage;
    option.setAlignment(Qt::AlignAbsolute |
                        (align == Align::center ? Qt::AlignHCenter : left ? Qt::AlignLeft : Qt::AlignRight));
    layout->setTextOption(option);
    separateSigns(*layout);
    layout->setCacheEnabled(true);
    return layout;
}

// Lays `layout` (which does not wrap, and holds no line break) out on one line `width` wide;
// gives the line's natural width.
double layOneLine(QTextLayout& layout, double width) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    double natural = 0;
    if (line.isValid()) {
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0, 0));
        natural = line.naturalTextWidth();
    }
    layout.endLayout();
    return natural;
}

} // namespace

Laid whole(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
           Qt::LayoutDirection direction, double scale) {
    QString line = text;
    line.replace(u'\n', u' ');
    const std::shared_ptr<QTextLayout> layout =
        layoutOf(line, font, align, rightToLeftPage, direction, QTextOption::NoWrap);
    double drawn = scale > 0 && scale < 1 ? scale : 1;
    const double natural = layOneLine(*layout, std::numeric_limits<int>::max() / 4.0);
    if (natural * drawn > width && natural > 0) drawn = std::max(width, 1.0) / natural;
    // Laid out again in the box the scale makes of the width, so that it takes its place there.
    layOneLine(*layout, std::max(width, 1.0) / drawn);
    Laid laid;
    laid.scale = drawn;
    if (layout->lineCount() > 0) {
        const QTextLine first = layout->lineAt(0);
        laid.height = first.height() * drawn;
        laid.ascent = first.ascent() * drawn;
        laid.width = natural * drawn;
    }
    laid.layout = layout;
    return laid;
}

void paint(QPainter& painter, const Laid& laid, QPointF at) {
    if (!laid.layout) return;
    if (laid.scale == 1) {
        laid.layout->draw(&painter, at);
        return;
    }
    painter.save();
    painter.translate(at);
    painter.scale(laid.scale, laid.scale);
    laid.layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}

double advance(const QString& text, const QFont& font) {
    // Pages measure the same texts in the same few fonts many times over (a split tries many
    // candidate pages): each is measured once, with one set of metrics per font.
    static thread_local QHash<QString, double> widths;
    static thread_local QHash<QString, std::shared_ptr<QFontMetricsF>> metrics;
    const QString face = fontKey(font);
    const QString key = text + QChar(0) + face;
    if (const auto found = widths.constFind(key); found != widths.constEnd()) return *found;
    if (widths.size() > 50000) widths.clear();
    auto measure = metrics.find(face);
    if (measure == metrics.end())
        measure = metrics.insert(face, std::make_shared<QFontMetricsF>(font, measureDevice()));
    const double width = (*measure)->horizontalAdvance(text);
    widths.insert(key, width);
    return width;
}

double widest(const std::vector<QString>& texts, const QFont& font) {
    double most = 0;
    for (const QString& text : texts) most = std::max(most, advance(text, font));
    return most;
}

namespace {

// `text` laid out as `lay` lays it, breaking its lines by `wrap`, with each of `kept` (words of
// the text) never broken over two lines: where one is wider than the box, the whole text is set
// smaller (laid out in a box as much wider as it is drawn smaller), that word on a line.
Laid layKeeping(const QString& text, const std::vector<QString>& kept, QTextOption::WrapMode wrap, const QFont& font,
                double width, Align align, bool rightToLeftPage, Qt::LayoutDirection direction, int maxLines,
                double lineSpacing) {
    auto layout = layoutOf(text, font, align, rightToLeftPage, direction, wrap);
    const QString source = layout->text();
    const double word = widest(kept, font);
    const double scale = word > width && word > 0 ? std::max(width, 1.0) / word : 1;
    width /= scale;
    lineSpacing /= scale;
    Laid laid;
    // Lays the lines out; tells whether text was left over past `maxLines`.
    const auto build = [&] {
        laid = Laid{};
        // The page's units are points (72 to the inch, as its pixels), so the font's size is its em.
        const double em = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
        layout->beginLayout();
        double top = 0;    // where the next line starts
        double bottom = 0; // where the last line ends
        int count = 0;
        bool more = false;
        while (true) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            if (maxLines > 0 && count == maxLines) {
                more = true;
                break;
            }
            line.setLineWidth(std::max(1.0, width));
            if (count > 0) top += lineSpacing;
            line.setPosition(QPointF(0, top));
            bottom = top + line.height();
            // The next line a step below, at most the window's: the Arabic face's own line, which
            // every line of an Arabic page takes, its Latin ones too, would stand them far apart.
            top += std::min(line.height(), TextBlock::mostLineEms * em);
            if (count == 0) laid.ascent = line.ascent();
            laid.width = std::max(laid.width, line.naturalTextWidth());
            ++count;
        }
        layout->endLayout();
        laid.height = bottom;
        return more;
    };
    if (build() && maxLines > 0) {
        // Cut after the last allowed line and end it with an ellipsis.
        const QTextLine last = layout->lineAt(maxLines - 1);
        const QString head = source.left(last.textStart());
        const QString tail = QFontMetricsF(font, measureDevice())
                                 .elidedText(source.mid(last.textStart()).replace(QChar::LineSeparator, u' '),
                                             Qt::ElideRight, width);
        layout->setText(head + tail);
        separateSigns(*layout);
        build();
    }
    laid.layout = std::move(layout);
    laid.scale = scale;
    laid.height *= scale;
    laid.width *= scale;
    laid.ascent *= scale;
    return laid;
}

// The words of `text` no line of a heading breaks inside: its runs between spaces, each run of an
// ideographic script (written without spaces) parted into its characters where a line may break
// between them; a dash or a slash holds the words it joins together ("1–30", "Gewinne/Verluste").
std::vector<QString> unbrokenWords(const QString& text) {
    std::vector<QString> words;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    const auto ideographic = [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
               script == QChar::Script_Hangul;
    };
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        const QChar before = text[at - 1];
        if (at < text.size() && !before.isSpace() && !ideographic(before)) continue;
        const QString word = text.mid(start, at - start).trimmed();
        if (!word.isEmpty()) words.push_back(word);
        start = at;
    }
    return words;
}

} // namespace

Laid lay(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
         Qt::LayoutDirection direction, int maxLines, double lineSpacing) {
    QString source = text;
    source.replace(u'\n', QChar::LineSeparator);
    // A figure is never broken over two lines.
    return layKeeping(text, Painting::amountWords(source), QTextOption::WrapAtWordBoundaryOrAnywhere, font, width,
                      align, rightToLeftPage, direction, maxLines, lineSpacing);
}

Laid heading(const QString& text, const QFont& font, double width, Align align, bool rightToLeftPage,
             Qt::LayoutDirection direction) {
    // Broken only between words: a word the scale makes exactly as wide as the column stays whole
    // where the layout's advances run a hair wider than the measure's.
    return layKeeping(text, unbrokenWords(text), QTextOption::WordWrap, font, width, align, rightToLeftPage, direction,
                      0, 0);
}

} // namespace kelvo::PaperText
