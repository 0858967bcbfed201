#include "app/views/planner/model/PlannerText.h"

#include "core/money/Format.h"

namespace kelvo::PlannerText {

QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::money(amount, currency, showPlus));
}

QString whole(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::whole(amount, currency, showPlus));
}

QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::compact(amount, currency, showPlus));
}

QString percent(const Decimal& fraction) { return QString::fromStdString(Format::percent(fraction)); }

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::formatted(day, dateTemplate, standalone, Format::state().language));
}

QString monthLabel(LocalDate month) {
    return date(month, "LLL", true) + QStringLiteral(" %1").arg(month.year() % 100, 2, 10, QLatin1Char('0'));
}

bool rightToLeft() { return Format::isRightToLeft(Format::state().language); }

} // namespace kelvo::PlannerText
