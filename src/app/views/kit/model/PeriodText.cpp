#include "app/views/kit/model/PeriodText.h"

#include <unicode/dtitvfmt.h>
#include <unicode/timezone.h>

#include <memory>

#include "core/money/Format.h"

namespace kelvo::PeriodText {

namespace {

std::string date(LocalDate day, const char* pattern) { return Format::date(day, pattern); }

} // namespace

std::string range(LocalDate from, LocalDate to) {
    if (from.day() == 1 && to == from.endOfMonth()) return Format::date(from, "yMMMM", true);
    if (from == to) return date(from, "yMMMd");
    return Format::range(from, to, Format::RangeStyle::medium);
}

std::string monthDayInterval(LocalDate from, LocalDate to, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(language).c_str());
    std::unique_ptr<icu::DateIntervalFormat> format(icu::DateIntervalFormat::createInstance("MMMd", locale, status));
    if (U_FAILURE(status) || !format) return date(from, "MMMd") + " – " + date(to, "MMMd");
    // Dates are midnight UTC, so no time zone shifts them; every offered language writes
    // dates in the Gregorian calendar by default.
    format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    const auto instant = [](LocalDate day) { return static_cast<UDate>(day.daysSinceUnixEpoch()) * U_MILLIS_PER_DAY; };
    const icu::DateInterval interval(instant(from), instant(to));
    icu::UnicodeString text;
    icu::FieldPosition position;
    format->format(&interval, text, position, status);
    if (U_FAILURE(status)) return date(from, "MMMd") + " – " + date(to, "MMMd");
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::string presetDates(LocalDate from, LocalDate to, LocalDate today) {
    const int year = today.year();
    if (from == to) return date(from, from.year() == year ? "MMMd" : "yMMMd");
    if (from.year() == year && to.year() == year + 1) return date(from, "MMMd") + " – " + date(to, "yMMMd");
    if (from.year() == year && to.year() == year) return monthDayInterval(from, to, Format::state().language);
    return Format::range(from, to, Format::RangeStyle::medium);
}

} // namespace kelvo::PeriodText
