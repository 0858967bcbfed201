#include "app/views/kit/Painting.h"

#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/base/BidiText.h"
#include "core/money/CurrencyCode.h"

namespace kelvo::Painting {

namespace {

// The strong letters of `text` outside its isolates: the direction of the first, and whether
// it holds a right-to-left one anywhere.
struct Letters {
    std::optional<Qt::LayoutDirection> first;
    bool rightToLeft = false;
    bool leftToRight = false;
};

Letters lettersOf(const QString& text) {
    Letters letters;
    int isolates = 0; // isolates open around the character read
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t c = text.at(at).unicode();
        if (text.at(at).isHighSurrogate() && at + 1 < text.size()) {
            c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            ++at;
        }
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI: ++isolates; break;
        case QChar::DirPDI:
            if (isolates > 0) --isolates;
            break;
        case QChar::DirL:
            if (isolates > 0) break;
            if (!letters.first) letters.first = Qt::LeftToRight;
            letters.leftToRight = true;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates > 0) break;
            if (!letters.first) letters.first = Qt::RightToLeft;
            letters.rightToLeft = true;
            break;
        default: break;
        }
        if (letters.rightToLeft && letters.leftToRight) break;
    }
    return letters;
}

} // namespace

Qt::LayoutDirection textDirection(const QString& text, Qt::LayoutDirection fallback) {
    return readingDirection(text, fallback, fallback);
}

Qt::LayoutDirection readingDirection(const QString& text, Qt::LayoutDirection layout, Qt::LayoutDirection letterless) {
    const Letters letters = lettersOf(text);
    if (layout == Qt::RightToLeft && letters.rightToLeft) return Qt::RightToLeft;
    return letters.first.value_or(letterless);
}

QString drawnLine(const QString& text, Qt::LayoutDirection direction) {
    if (direction != Qt::RightToLeft) return text;
    const Letters letters = lettersOf(text);
    if (!letters.rightToLeft || !letters.leftToRight) return text;
    return QString::fromStdString(BidiText::mixedLine(text.toStdString()));
}

QString elidedAtWord(const QFontMetrics& metrics, const QString& text, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    const QString ellipsis = QStringLiteral("…");
    const QString cut = metrics.elidedText(text, Qt::ElideRight, width);
    qsizetype kept = cut.endsWith(ellipsis) ? cut.size() - ellipsis.size() : cut.size();
    if (kept <= 0 || kept >= text.size()) return cut;
    if (!text.at(kept).isSpace()) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        breaks.setPosition(kept);
        if (!breaks.isAtBoundary()) kept = breaks.toPreviousBoundary();
        if (kept <= 0) return cut;
    }
    // A separator left at the end (" · ", " —") goes with the word after it.
    QString shown = text.left(kept).trimmed();
    // So does a comma or a colon the word ended in.
    while (shown.size() > 1 && !shown.back().isLetterOrNumber() &&
           (shown.at(shown.size() - 2).isSpace() || QStringLiteral(",;:").contains(shown.back())))
        shown = shown.chopped(1).trimmed();
    if (shown.isEmpty()) return cut;
    // After an amount the ellipsis stands apart, so that the amount, kept whole, does not read as
    // cut short ("Cash ÷ $407,420,830.14 …", not "…830.14…"); after a name it closes the word.
    const qsizetype lastWord = shown.lastIndexOf(QLatin1Char(' ')) + 1;
    const bool amountAtEnd = holdsAmount(shown.mid(lastWord));
    return amountAtEnd ? shown + QLatin1Char(' ') + ellipsis : shown + ellipsis;
}

Qt::LayoutDirection layoutDirection(const QPainter& painter) {
    if (const QPaintDevice* device = painter.device(); device && device->devType() == QInternal::Widget)
        return static_cast<const QWidget*>(device)->layoutDirection();
    return painter.layoutDirection();
}

void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    drawText(painter, rect, flags, text, textDirection(text, layoutDirection(painter)));
}

void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::LayoutDirection direction) {
    const Qt::LayoutDirection layout = layoutDirection(painter);
    int resolved = flags;
    if (!(resolved & Qt::AlignAbsolute)) {
        if (!(resolved & Qt::AlignHorizontal_Mask)) resolved |= Qt::AlignLeading;
        // Leading and trailing are the left and right of a left-to-right layout.
        if (layout == Qt::RightToLeft && (resolved & (Qt::AlignLeft | Qt::AlignRight)))
            resolved ^= Qt::AlignLeft | Qt::AlignRight;
        resolved |= Qt::AlignAbsolute;
    }
    resolved |= direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    painter.drawText(rect, resolved, drawnLine(text, direction));
}

namespace {

// One pass of a box blur of `radius` over the alpha values `alpha` (`width` by `height`), along
// rows (`step` 1, `lines` rows of `length`) or columns; edges read as clear.
void boxBlur(std::vector<int>& alpha, int length, int lines, int stride, int step, int radius) {
    std::vector<int> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const int base = l * stride;
        int sum = 0;
        for (int i = 0; i < radius && i < length; ++i) sum += alpha[static_cast<std::size_t>(base + i * step)];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length) sum += alpha[static_cast<std::size_t>(base + (i + radius) * step)];
            line[static_cast<std::size_t>(i)] = sum / window;
            if (i - radius >= 0) sum -= alpha[static_cast<std::size_t>(base + (i - radius) * step)];
        }
        for (int i = 0; i < length; ++i)
            alpha[static_cast<std::size_t>(base + i * step)] = line[static_cast<std::size_t>(i)];
    }
}

} // namespace

QImage floatingShadow(const QPainterPath& path, QSize size, int reach, const QColor& color) {
    constexpr int offset = 8;
    const QSize whole = size + QSize(2 * reach, 2 * reach);
    QImage mask(whole, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(reach, reach + offset);
        painter.fillPath(path, Qt::black);
    }
    // Three box blurs of radius 4 come close to the Gaussian of a radius-12 shadow.
    const int width = whole.width();
    const int height = whole.height();
    std::vector<int> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) alpha[static_cast<std::size_t>(y * width + x)] = row[x];
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, width, 1, 4);
        boxBlur(alpha, height, width, 1, width, 4);
    }
    QImage shadow(whole, QImage::Format_ARGB32_Premultiplied);
    const double opacity = color.alphaF();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = static_cast<int>(alpha[static_cast<std::size_t>(y * width + x)] * opacity + 0.5);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a));
        }
    }
    return shadow;
}

int textWidth(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
}

QFont fitting(QFont font, const std::vector<QString>& texts, double width) {
    const auto widest = [&texts](const QFont& shown) {
        int most = 0;
        for (const QString& text : texts) most = std::max(most, textWidth(shown, text));
        return most;
    };
    const int full = font.pixelSize();
    const int needed = widest(font);
    if (full <= 1 || needed <= width) return font;
    // The size the share gives, then down a pixel at a time while the advances do not scale
    // quite linearly.
    int size = std::clamp(static_cast<int>(std::floor(full * std::max(0.0, width) / needed)), 1, full);
    font.setPixelSize(size);
    while (size > 1 && widest(font) > width) font.setPixelSize(--size);
    return font;
}

QFont sharing(QFont font, const std::vector<QString>& texts, double fixed, double width) {
    const auto line = [&](const QFont& shown) {
        double all = fixed;
        for (const QString& text : texts) all += textWidth(shown, text);
        return all;
    };
    while (font.pixelSize() > 1 && line(font) > width) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

Widest Widest::of(const QFont& font, const std::vector<QString>& texts) {
    Widest most;
    for (const QString& text : texts)
        if (const int width = textWidth(font, text); width > most.width) most = {text, width};
    return most;
}

QFont Widest::font(const QFont& font, double room) const { return width <= room ? font : fitting(font, {text}, room); }

namespace {

// The figures of amounts as the program writes them, in any language's digits (Latin,
// Arabic-Indic, ...) and marks: what `holdsAmount` tells from the numbers inside a name.

// A mark between a figure's digits: of its groups or of its decimals.
bool isFigureMark(QChar c) {
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u'\'':
    case 0x2019: // ’, Swiss groups
    case 0x00A0:
    case 0x202F: // no-break spaces, French and German groups
    case 0x2009: // thin space
    case 0x066B: // Arabic decimal mark
    case 0x066C: // Arabic group mark
        return true;
    default: return false;
    }
}

// A mark that may stand before a figure's decimals; the others mark groups only.
bool marksDecimals(QChar c) { return c == u'.' || c == u',' || c == QChar(0x066B); }

bool isPercentSign(QChar c) { return c == u'%' || c == QChar(0x066A) || c == QChar(0x2030) || c == QChar(0xFF05); }

// A letter of a script that sets its words apart with spaces: a letter beside a figure there
// makes it part of a word ("qwen2.5"); beside Chinese or Japanese, whose words run on, it does
// not ("合計1,234円").
bool joinsWords(QChar c) {
    if (!c.isLetter()) return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul: return false;
    default: return true;
    }
}

bool isLetterOrDigit(QChar c) { return joinsWords(c) || c.isDigit(); }

// What joins the parts of a name or a code: "llama-3.1-8b", "model_2.5", "v1.2/x".
bool joinsParts(QChar c) { return c == u'-' || c == u'_' || c == u'.' || c == u'/' || c == u':' || c == u'#'; }

// Spaces that may part a sign from its figure, and the marks that set its direction.
bool partsSign(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c.category() == QChar::Other_Format;
}

// The digits of a figure and the marks between them: "12.345,67" is {12, 345, 67} by {'.', ','}.
struct Figure {
    qsizetype start = 0;
    qsizetype end = 0;
    std::vector<qsizetype> groups; // digits in each run
    std::vector<QChar> marks;      // the mark before each run after the first
};

Figure figureAt(const QString& text, qsizetype start) {
    Figure figure{start, start, {}, {}};
    qsizetype at = start;
    while (true) {
        const qsizetype run = at;
        while (at < text.size() && text.at(at).isDigit()) ++at;
        figure.groups.push_back(at - run);
        figure.end = at;
        if (at + 1 >= text.size() || !isFigureMark(text.at(at)) || !text.at(at + 1).isDigit()) return figure;
        figure.marks.push_back(text.at(at));
        ++at;
    }
}

// Whether the marks part the digits as a number's groups and decimals do: one mark of groups,
// every group after the first of three digits (of two before the last in Indian lakhs), then
// at most one decimal mark of another kind. "1.2.3", "31.12.2026" and "192.168.1.10" are none.
bool wellGrouped(const Figure& figure) {
    const std::vector<QChar>& marks = figure.marks;
    if (marks.size() <= 1) return marks.empty() || marksDecimals(marks[0]) || figure.groups[1] == 3;
    const bool decimals = marksDecimals(marks.back()) && marks.back() != marks.front();
    const std::size_t grouped = decimals ? marks.size() - 1 : marks.size();
    if (figure.groups[0] > 3) return false;
    for (std::size_t i = 0; i < grouped; ++i) {
        if (marks[i] != marks.front()) return false;
        const qsizetype digits = figure.groups[i + 1];
        if (digits != 3 && !(digits == 2 && i + 1 < grouped)) return false;
    }
    return true;
}

bool isNoBreakSpace(QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); }

bool isSign(QChar c) { return c == u'+' || c == u'-' || c == QChar(0x2212); }

// Whether a currency stands before the figure: its sign, beside it or parted from it by a space
// and a sign ("$1", "€ 5", "US$−2"), or its letters before a no-break space ("Rp 600",
// "SAR +221.00"), as the money formats set them.
bool currencyBefore(const QString& text, qsizetype start) {
    bool parted = false;
    for (qsizetype at = start; at > 0 && start - at < 3; --at) {
        const QChar c = text.at(at - 1);
        if (c.category() == QChar::Symbol_Currency || (parted && c.isLetter())) return true;
        if (isNoBreakSpace(c))
            parted = true;
        else if (!partsSign(c) && !isSign(c))
            return false;
    }
    return false;
}

// Whether a percent or currency sign follows the figure, beside it or after a space, or a word
// after a no-break space (a currency's letters, "600 kr"; a compact amount's, "1,5 Mio.").
bool signAfter(const QString& text, qsizetype end) {
    qsizetype at = end;
    const bool parted = at < text.size() && isNoBreakSpace(text.at(at));
    if (at < text.size() && partsSign(text.at(at))) ++at;
    if (at >= text.size()) return false;
    const QChar c = text.at(at);
    return isPercentSign(c) || c.category() == QChar::Symbol_Currency || (parted && c.isLetter());
}

// Whether the character before `at` carries on a word or a name: a letter or a digit, or a
// hyphen or point after one ("llama-3.1", "INV-0017").
bool continuesName(const QString& text, qsizetype at) {
    if (at == 0) return false;
    const QChar c = text.at(at - 1);
    return isLetterOrDigit(c) || (joinsParts(c) && at >= 2 && isLetterOrDigit(text.at(at - 2)));
}

// Whether the letters just before `at` are a currency's sign of letters as the money formats
// write it beside the digits ("Rp1,100,000", "RM50"), a word of their own.
bool currencyLettersBefore(const QString& text, qsizetype at) {
    static const std::vector<QString> signs = [] {
        std::vector<QString> letters;
        for (const auto& [code, sign] : CurrencyCode::knownSigns()) {
            const QString text = QString::fromUtf8(sign.data(), static_cast<qsizetype>(sign.size()));
            if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) letters.push_back(text);
        }
        return letters;
    }();
    qsizetype word = at;
    while (word > 0 && joinsWords(text.at(word - 1))) --word;
    if (word == at || continuesName(text, word)) return false;
    const QStringView letters = QStringView(text).mid(word, at - word);
    return std::any_of(signs.begin(), signs.end(), [letters](const QString& sign) { return sign == letters; });
}

// Whether a sign of its own stands just before the figure: a plus, a minus, or the parenthesis
// of a negative amount in accounts.
bool signBefore(const QString& text, qsizetype start) {
    if (start == 0) return false;
    const QChar c = text.at(start - 1);
    return c == u'+' || c == QChar(0x2212) || c == u'(' || (c == u'-' && !continuesName(text, start - 1));
}

// Whether what follows the figure makes it part of a name: a hyphen or point before a letter or
// digit ("2.5-7b"), or a word of letters ("3.1beta"). A compact amount's letters are not
// ("$1.5K", "€1,5M", "2.5M"): at most three, then the end of the word.
bool namedAfter(const QString& text, qsizetype end) {
    if (end >= text.size()) return false;
    const QChar c = text.at(end);
    if (joinsParts(c)) return end + 1 < text.size() && isLetterOrDigit(text.at(end + 1));
    if (!joinsWords(c)) return false;
    qsizetype word = end;
    while (word < text.size() && joinsWords(text.at(word))) ++word;
    if (word - end > 3) return true;
    return word < text.size() && (text.at(word).isDigit() ||
                                  (joinsParts(text.at(word)) && word + 1 < text.size() && isLetterOrDigit(text.at(word + 1))));
}

} // namespace

bool holdsAmount(const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!text.at(at).isDigit()) continue;
        const Figure figure = figureAt(text, at);
        at = figure.end;
        // A sign of letters is told from a name's letters by the figure after it, with marks or
        // a Chinese or Japanese magnitude: "Rp1,100,000" and "Rp150万" are money, "DeepSeek R1"
        // and "Kimi K2" are names.
        const bool magnitude = figure.end < text.size() && text.at(figure.end).isLetter() && !joinsWords(text.at(figure.end));
        const bool currencyLetters = (!figure.marks.empty() || magnitude) && currencyLettersBefore(text, figure.start);
        if (!wellGrouped(figure) || (continuesName(text, figure.start) && !currencyLetters) ||
            namedAfter(text, figure.end))
            continue;
        // Standing as a word of its own, a figure beside a currency or percent sign ("$600",
        // "600 €", "12%") or a sign of its own ("+3.5", "(12.5)"), one written in groups or
        // to two decimals or more as money is ("1,234", "285.00", "1.0845"), or a compact amount
        // ("2.5M"). A bare figure of one decimal ("Mistral Small 3.2", "Qwen 2.5") is a version
        // more often than an amount, and is cut as a word.
        const bool sign = currencyLetters || currencyBefore(text, figure.start) || signAfter(text, figure.end) ||
                          signBefore(text, figure.start);
        const bool marked = figure.marks.size() > 1 || (figure.marks.size() == 1 && figure.groups[1] >= 2);
        const bool compact = !figure.marks.empty() && figure.end < text.size() && joinsWords(text.at(figure.end));
        if (sign || marked || compact) return true;
    }
    return false;
}

std::vector<QString> amountWords(const QString& text) {
    std::vector<QString> words;
    const auto breaks = [](QChar c) {
        return c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2007);
    };
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !breaks(text.at(at))) continue;
        if (at > start) {
            const QString word = text.mid(start, at - start);
            if (holdsAmount(word)) words.push_back(word);
        }
        start = at + 1;
    }
    return words;
}

FittedLine keepingFigures(const QFont& font, const QString& text, double width) {
    if (textWidth(font, text) <= width) return {font, text};
    // A place given no room shows nothing.
    if (width < 1) return {font, QString()};
    if (!holdsAmount(text)) return {font, QFontMetricsF(font).elidedText(text, Qt::ElideRight, width)};
    return {fitting(font, {text}, width), text};
}

FittedLine partsLine(const QFont& font, const QString& text, double width, double leastScale) {
    const FittedLine fitted = keepingFigures(font, text, width);
    if (fitted.font.pixelSize() >= std::ceil(font.pixelSize() * leastScale) || font.pixelSize() <= 0) return fitted;
    const QString separator = QStringLiteral(" \u00B7 ");
    const QStringList parts = text.split(separator);
    const QString ellipsis = QStringLiteral("\u2026");
    QString kept;
    for (const QString& part : parts) {
        const QString longer = kept.isEmpty() ? part : kept + separator + part;
        if (textWidth(font, longer + ellipsis) > width) break;
        kept = longer;
    }
    if (kept.isEmpty()) return {font, QFontMetricsF(font).elidedText(text, Qt::ElideRight, width)};
    return {font, kept + ellipsis};
}

QColor tinted(ColorRole role, double opacity) {
    QColor color = Theme::color(role);
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QPixmap symbol(const QWidget* widget, const QString& name, double points, Icons::Weight weight, ColorRole role) {
    return Icons::pixmap(name, qRound(Icons::pixelsForPoints(points)), weight, role, widget->layoutDirection(),
                         widget->devicePixelRatioF());
}

void followTheme(QWidget* widget) {
    QObject::connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, widget, qOverload<>(&QWidget::update));
}

void roundedBox(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& stroke,
                double strokeWidth) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(strokeWidth > 0 ? QPen(stroke, strokeWidth) : Qt::NoPen);
    painter.setBrush(fill.alpha() > 0 ? QBrush(fill) : Qt::NoBrush);
    const double inset = strokeWidth > 0 ? strokeWidth / 2 : 0;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

void fieldChrome(QPainter& painter, const QRectF& rect, bool focused, bool disabled, bool refused) {
    const ColorRole border = refused ? ColorRole::negative : focused ? ColorRole::accentMark : ColorRole::border;
    roundedBox(painter, rect, 6, Theme::color(disabled ? ColorRole::bgApp : ColorRole::bgSurface), Theme::color(border),
               focused || refused ? 1.5 : 1);
}

void hairline(QPainter& painter, const QRectF& rect, LineEdge edge, ColorRole role, Qt::LayoutDirection direction) {
    const QColor color = Theme::color(role);
    const bool left = (edge == LineEdge::leading) == (direction == Qt::LeftToRight);
    switch (edge) {
    case LineEdge::top: painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), color); break;
    case LineEdge::bottom:
        painter.fillRect(QRectF(rect.left(), rect.top() + rect.height() - 1, rect.width(), 1), color);
        break;
    case LineEdge::leading:
    case LineEdge::trailing:
        painter.fillRect(QRectF(left ? rect.left() : rect.left() + rect.width() - 1, rect.top(), 1, rect.height()),
                         color);
        break;
    }
}

void keysRing(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    roundedBox(painter, rect.adjusted(1, 1, -1, -1), 6, QColor(Qt::transparent), Theme::color(ColorRole::accent), 2);
    roundedBox(painter, rect.adjusted(2.5, 2.5, -2.5, -2.5), 4.5, QColor(Qt::transparent),
               Theme::color(ColorRole::bgApp), 1);
    painter.restore();
}

void selectedRow(QPainter& painter, const QRectF& rect, bool selected, Qt::LayoutDirection direction) {
    if (!selected) return;
    painter.fillRect(rect, Theme::color(ColorRole::accentSubtle));
    const double x = direction == Qt::LeftToRight ? rect.left() : rect.right() - 2;
    painter.fillRect(QRectF(x, rect.top(), 2, rect.height()), Theme::color(ColorRole::accentMark));
}

} // namespace kelvo::Painting
