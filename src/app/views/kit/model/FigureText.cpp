#include "app/views/kit/model/FigureText.h"

#include "core/money/Format.h"

namespace kelvo::FigureText {

QString isolated(const QString& text) {
    if (text.isEmpty() || !Format::isRightToLeft(Format::state().language)) return text;
    return QChar(0x2066) + text + QChar(0x2069);
}

QString money(const Decimal& amount, const CurrencyCode& currency, bool plus) {
    QString text = QString::fromStdString(Format::money(amount, currency, plus));
    // A signed amount comes first-strong isolated, which a sign and digits alone lay out right
    // to left; the whole amount reads left to right instead.
    if (text.startsWith(QChar(0x2068)) && text.endsWith(QChar(0x2069))) text = text.mid(1, text.size() - 2);
    return isolated(text);
}

} // namespace kelvo::FigureText
