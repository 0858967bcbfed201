/*
 * Passes the cards' figures and dates to Format and returns them as QString, adding the rounding
 * and the text direction the analytics cards need. Direction is asked for at each call, so a text
 * already made keeps the direction it was made with.
 */
#include "app/views/analytics/model/AnalyticsText.h"

#include "app/views/kit/model/BidiText.h"
#include "core/base/BidiText.h"
#include "core/money/Format.h"

namespace kelvo::AnalyticsText {

QString money(const Decimal& amount, const CurrencyCode& currency, bool signedText) {
    return QString::fromStdString(Format::money(amount, currency, signedText));
}

QString compact(const Decimal& amount, const CurrencyCode& currency, bool signedText) {
    return QString::fromStdString(Format::compact(amount, currency, signedText));
}

QString compactNumber(const Decimal& amount, bool signedText) {
    return QString::fromStdString(Format::compact(amount, std::nullopt, signedText));
}

QString percent(const Decimal& fraction) { return isolated(QString::fromStdString(Format::percent(fraction))); }

QString signedPercent(const Decimal& percent) {
    // Halves away from zero, as every analytics figure rounds. The per cent sign belongs to the
    // figure: it stays beside the digits right to left too.
    const QString figure = QString::fromStdString(Format::signedPercent(percent, 1, RoundingMode::plain));
    // Only the zero figure, which carries no sign, is isolated here; the others are returned as
    // Format wrote them.
    return percent.signum() == 0 ? isolated(figure) : figure;
}

QString number(const Decimal& value, int decimals) {
    // Halves go away from zero, as every analytics figure rounds.
    const Decimal rounded = value.rounded(decimals, RoundingMode::plain);
    const QString magnitude = QString::fromStdString(Format::accounting(rounded.magnitude(), decimals));
    return rounded.isNegative() ? QString::fromUtf8(Format::minusSign.data(), Format::minusSign.size()) + magnitude
                                : magnitude;
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

QString signedNumber(std::string_view sign, const QString& number) {
    return QString::fromStdString(BidiText::signedNumber(sign, number.toStdString(), isRightToLeft()));
}

QString isolated(const QString& text) { return isRightToLeft() ? BidiText::isolated(text, BidiText::Isolate::leftToRight) : text; }

// Reads the current language from Format's state rather than keeping a copy.
bool isRightToLeft() { return Format::isRightToLeft(Format::state().language); }

} // namespace kelvo::AnalyticsText
