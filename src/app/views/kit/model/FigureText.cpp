#include "app/views/kit/model/FigureText.h"

#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"

namespace kelvo::FigureText {

QString isolated(const QString& text) { return BidiText::leftToRight(text); }

QString piece(const QString& text) {
    const QString inner = BidiText::unwrapped(text);
    if (!BidiText::interfaceIsRightToLeft() || inner.isEmpty()) return inner;
    const QChar first = inner.front();
    const bool signed_ = first == QLatin1Char('+') || first == QLatin1Char('-') || first == QChar(0x2212);
    return BidiText::leftToRight(signed_ ? QChar(0x200E) + inner : inner);
}

QString money(const Decimal& amount, const CurrencyCode& currency, bool plus) {
    const QString text = QString::fromStdString(Format::money(amount, currency, plus));
    // A signed amount comes first-strong isolated, which a sign and digits alone lay out right
    // to left; the whole amount reads left to right instead.
    return isolated(BidiText::unwrapped(text));
}

} // namespace kelvo::FigureText
