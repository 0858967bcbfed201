#include "app/views/kit/model/RateText.h"

#include "app/l10n/L10n.h"
#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"

#include <utility>

namespace kelvo::RateText {

namespace {

QString unitMoney(const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(Decimal(1), currency));
}

// The first and the last digit of one unit written as money (-1 for both without digits).
std::pair<qsizetype, qsizetype> figureRun(const QString& text) {
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).isNumber()) {
            if (first < 0) first = i;
            last = i;
        }
    return {first, last};
}

// `figure` written as money of `currency`: one unit written as money, its run from the first
// digit to the last replaced by `figure` ("$1.00" and "1" give "$1", "1,00 €" and "1,0870" give
// "1,0870 €"); a unit without digits stays as it is.
QString withFigure(const CurrencyCode& currency, const QString& figure) {
    QString text = unitMoney(currency);
    const auto [first, last] = figureRun(text);
    if (first >= 0) text.replace(first, last - first + 1, figure);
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
    return BidiText::leftToRight(withFigure(counted, QString::fromStdString(Format::exchangeRate(shown))) +
                                 QStringLiteral(" = ") + withFigure(unit, QString::fromStdString(Format::plain(Decimal(1), 0))));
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

bool moneySignLeads(const CurrencyCode& currency) {
    const QString text = unitMoney(currency);
    const qsizetype first = figureRun(text).first;
    // Marks without a sign of their own (a direction mark, a blank) do not count as a leading sign.
    for (qsizetype i = 0; i < first; ++i)
        if (!text.at(i).isSpace() && text.at(i).category() != QChar::Other_Format) return true;
    return false;
}

} // namespace kelvo::RateText

