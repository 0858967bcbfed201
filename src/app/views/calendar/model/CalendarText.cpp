#include "app/views/calendar/model/CalendarText.h"

#include "app/views/kit/model/ChartHover.h"
#include "core/money/Format.h"

namespace kelvo::CalendarText {

QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::money(amount, currency, showPlus));
}

QString whole(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::whole(amount, currency, showPlus));
}

QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return QString::fromStdString(Format::compact(amount, currency, showPlus));
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

QString weekdayAndDay(LocalDate day, std::string_view weekdayTemplate) {
    // One template, so each language joins the weekday and the day in its own order and marks
    // (Arabic with its own comma).
    return date(day, std::string(weekdayTemplate) + "MMMd");
}

QString upper(const QString& text) {
    return QString::fromStdString(ChartHover::upperTitle(text.toStdString(), Format::state().language));
}

} // namespace kelvo::CalendarText
