#include "app/views/kit/model/PeriodText.h"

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

std::string presetDates(LocalDate from, LocalDate to, LocalDate today) {
    const int year = today.year();
    if (from == to) return date(from, from.year() == year ? "MMMd" : "yMMMd");
    if (from.year() == year && to.year() == year + 1) return date(from, "MMMd") + " – " + date(to, "yMMMd");
    if (from.year() == year && to.year() == year) return Format::range(from, to, Format::RangeStyle::monthDay);
    return Format::range(from, to, Format::RangeStyle::medium);
}

} // namespace kelvo::PeriodText
