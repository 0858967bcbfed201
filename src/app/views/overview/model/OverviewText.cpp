#include "app/views/overview/model/OverviewText.h"

#include "app/views/kit/model/GoalTexts.h"
#include "core/money/Format.h"

namespace kelvo::OverviewText {

QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::money(amount, currency, showPlus));
}

QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::compact(amount, currency, showPlus));
}

QString compactNumber(const Decimal& amount) { return QString::fromStdString(Format::compact(amount, std::nullopt)); }

QString signedPercent(const Decimal& percent) {
    std::string text;
    if (percent.signum() > 0) text = "+";
    else if (percent.signum() < 0) text = std::string(Format::minusSign);
    return QString::fromStdString(text + localeNumber(percent.magnitude(), 1) + "%");
}

QString number(const Decimal& value, int decimals) { return QString::fromStdString(localeNumber(value, decimals)); }

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::formatted(day, dateTemplate, standalone, Format::state().language));
}

} // namespace kelvo::OverviewText
