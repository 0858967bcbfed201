#include "app/views/kit/model/RateText.h"

#include "app/l10n/L10n.h"
#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"

namespace kelvo::RateText {

namespace {

QString unitMoney(const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(Decimal(1), currency));
}

// One unit of money without its decimals: the run from the first digit to the last becomes "1"
// ("$1.00" gives "$1", "1,00 €" gives "1 €"); a text without digits stays as it is.
QString wholeUnit(const CurrencyCode& currency) {
    QString text = unitMoney(currency);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).isNumber()) {
            if (first < 0) first = i;
            last = i;
        }
    if (first >= 0) text.replace(first, last - first + 1, QStringLiteral("1"));
    return text;
}

} // namespace

QString rateText(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting) {
    if (!(rate > Decimal())) return QStringLiteral("—");
    const bool below = rate < Decimal(1);
    const Decimal shown = below ? Decimal(1) / rate : rate;
    const CurrencyCode& counted = below ? reporting : currency;
    const CurrencyCode& unit = below ? currency : reporting;
    // One left-to-right piece: inside an Arabic sentence its signs and numbers keep their order.
    return BidiText::leftToRight(QString::fromStdString(Format::exchangeRate(shown)) + QChar(0x00A0) + moneySign(counted) +
                                 QStringLiteral(" = ") + wholeUnit(unit));
}

QString oneUnit(const CurrencyCode& currency) {
    // The one is a count in a sentence, not an amount: the number style's digits ("١" in Arabic).
    return BidiText::leftToRight(QString::fromStdString(L10n::number(1)) + QLatin1Char(' ') +
                                 QString::fromStdString(currency.rawValue()));
}

QString moneySign(const CurrencyCode& currency) {
    QString sign;
    for (const QChar c : unitMoney(currency)) {
        if (c.isNumber() || c.isSpace() || c.category() == QChar::Other_Format || c == u'.' || c == u',' || c == u'\'' || c == QChar(0x2019) ||
            c == QChar(0x066B) || c == QChar(0x066C))
            continue;
        sign += c;
    }
    return sign.isEmpty() ? QString::fromStdString(currency.rawValue()) : sign;
}

} // namespace kelvo::RateText
