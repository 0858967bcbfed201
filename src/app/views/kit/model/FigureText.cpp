#include "app/views/kit/model/FigureText.h"

#include <algorithm>

#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"

namespace kelvo::FigureText {

QString isolated(const QString& text) { return BidiText::leftToRight(text); }

QString piece(const QString& text) {
    const QString given = BidiText::unwrapped(text);
    // A mark a piece was opened with comes off too, so a piece made again gets one mark.
    const QString inner = given.startsWith(QChar(0x200E)) ? given.mid(1) : given;
    if (!BidiText::interfaceIsRightToLeft() || inner.isEmpty()) return inner;
    // A figure written in words ("6.0 months", an amount in Arabic script) keeps its own
    // direction, and the isolate it came in when it had one.
    const bool words = std::any_of(inner.begin(), inner.end(),
                                   [](QChar c) { return c.isSpace() || (c.isLetter() && c.unicode() > 0x7F); });
    if (words) return given == text ? BidiText::isolated(inner, BidiText::Isolate::firstStrong) : text;
    // Digits and signs alone take the direction of the words around them: "$", "+" and "−"
    // would land behind the digits. The mark holds them in front also where a renderer skips
    // the isolate.
    return BidiText::isolated(QChar(0x200E) + inner, BidiText::Isolate::leftToRight);
}

QString money(const Decimal& amount, const CurrencyCode& currency, bool plus) {
    const QString text = QString::fromStdString(Format::money(amount, currency, plus));
    // An amount written in Arabic script ("+١٠٤٫٠٠ ر.س.") reads right to left as Format writes
    // it, its sign beside its digits; turned left to right, the sign would stand beyond the
    // currency's sign instead.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; }))
        return text;
    // A signed amount comes first-strong isolated, which a sign and digits alone lay out right
    // to left; the whole amount reads left to right instead.
    return isolated(BidiText::unwrapped(text));
}

QString unbroken(const QString& figure) {
    // The sign stands first, or first after the isolate (and mark) the figure came in.
    qsizetype sign = 0;
    while (sign < figure.size() && (figure[sign] == QChar(0x2066) || figure[sign] == QChar(0x2068) ||
                                    figure[sign] == QChar(0x200E)))
        ++sign;
    if (sign + 1 >= figure.size() || (figure[sign] != QChar(0x2212) && figure[sign] != QLatin1Char('+'))) return figure;
    QString joined = figure;
    joined.insert(sign + 1, QChar(0x2060));
    return joined;
}

} // namespace kelvo::FigureText
