#include "app/views/kit/model/FigureText.h"

#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"

namespace kelvo::FigureText {

QString isolated(const QString& text) { return BidiText::leftToRight(text); }

QString money(const Decimal& amount, const CurrencyCode& currency, bool plus) {
    const QString text = QString::fromStdString(Format::money(amount, currency, plus));
    // A signed amount comes first-strong isolated, which a sign and digits alone lay out right
    // to left; the whole amount reads left to right instead.
    return isolated(BidiText::unwrapped(text));
}

} // namespace kelvo::FigureText
