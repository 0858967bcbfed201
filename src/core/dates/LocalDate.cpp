/*
 * Converts calendar dates to and from day numbers, instants and text, and moves them by days or
 * months. Day steps go through a day number counted from 1970-01-01, month steps through a month
 * count from year 0, and both refuse a result outside the supported years. Instants become dates
 * through the day number in UTC or through the C library in the local time zone. Text is split by
 * `parse` and checked by `make`; the throwing entry points report failures as `DateError`.
 */
#include "core/dates/LocalDate.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <ostream>

#include "core/dates/TodayPin.h"
#include "core/platform/Clock.h"

namespace kelvo {
namespace {

constexpr std::int64_t secondsPerDay = 86400;
// Days from 1970-01-01 to 2001-01-01, the reference date of instants.
constexpr std::int64_t referenceDateDays = 11323;
// The first and last day numbers a date can hold.
constexpr std::int64_t firstDay = LocalDate::make(LocalDate::minYear, 1, 1)->daysSinceUnixEpoch();
constexpr std::int64_t lastDay = LocalDate::make(LocalDate::maxYear, 12, 31)->daysSinceUnixEpoch();
// The build stops if the day count and the constants disagree. Day -719528 is 0000-01-01, which is
// 60 days before 0000-03-01 (January and a leap February), the day that `fromDaysSinceUnixEpoch`
// counts from with 719468.
static_assert(firstDay == -719528);
static_assert(LocalDate::make(2001, 1, 1)->daysSinceUnixEpoch() == referenceDateDays);

// Names the starting date and the step, since the result has no date to print.
[[noreturn]] void throwOutOfRange(LocalDate from, const char* unit, std::int64_t amount) {
    throw DateError(DateError::Case::outOfRange, "The date " + from.toString() + " moved by " + std::to_string(amount) +
                                                     " " + unit + " leaves the years " +
                                                     std::to_string(LocalDate::minYear) + " to " +
                                                     std::to_string(LocalDate::maxYear) + ".");
}

// Two-digit decimal text of 0...99.
void appendTwoDigits(std::string& out, int value) {
    // The value must be below 100, or the first character would no longer be a digit.
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// What one piece between "-" separators reads as.
enum class PieceKind : std::uint8_t { notNumber, number, tooLarge };

// Reads one piece as a decimal integer: an optional "+" and at least one ASCII digit, nothing
// else. Digits too large for 64 bits are told apart from text that is no number: dropping them
// like junk would shift the remaining numbers into the wrong fields.
PieceKind readPiece(std::string_view piece, std::int64_t& value) noexcept {
    // One sign is dropped, so "++5" fails the digit test below. A minus never gets here from
    // `parse`, which splits at it.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return PieceKind::notNumber;
    value = 0;
    bool overflow = false;
    for (char c : piece) {
        if (c < '0' || c > '9') return PieceKind::notNumber;
        // After an overflow the value is left alone, but the loop goes on, so that a later letter
        // still makes the piece `notNumber` instead of `tooLarge`.
        overflow =
            overflow || __builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value);
    }
    return overflow ? PieceKind::tooLarge : PieceKind::number;
}

} // namespace

// The parameters are 64 bits wide so that a huge number is refused here instead of being narrowed
// into a plausible date. The month is checked before the day because the month's length depends on
// it.
LocalDate::LocalDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < minYear || year > maxYear)
        throw DateError(DateError::Case::invalidComponents, "Invalid date: the year " + std::to_string(year) +
                                                                " is not from " + std::to_string(minYear) + " to " +
                                                                std::to_string(maxYear) + ".");
    if (month < 1 || month > 12)
        throw DateError(DateError::Case::invalidComponents,
                        "Invalid date: the month " + std::to_string(month) + " is not from 1 to 12.");
    const int length = daysInMonthUnchecked(year, static_cast<int>(month));
    if (day < 1 || day > length)
        throw DateError(DateError::Case::invalidComponents,
                        "Invalid date: the day " + std::to_string(day) + " is not from 1 to " + std::to_string(length) +
                            " in month " + std::to_string(month) + " of " + std::to_string(year) + ".");
    *this = LocalDate(Unchecked{}, year, month, day);
}

// Lenient by design of the loop: empty pieces and pieces that are not numbers are skipped, and
// exactly three numbers must remain. "2024-x-5-1" reads as 2024-05-01, and so does "-2024-5-1", as
// the leading minus is a separator. "2024-05-01T10" fails, because "01T10" is no number and two
// are left.
std::optional<LocalDate> LocalDate::parse(std::string_view text) noexcept {
    std::int64_t numbers[3];
    int count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('-', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) {
            std::int64_t number = 0;
            switch (readPiece(text.substr(start, end - start), number)) {
            case PieceKind::notNumber: break;
            case PieceKind::tooLarge: return std::nullopt;
            case PieceKind::number:
                // A fourth number refuses the text and also keeps the write below inside the
                // array.
                if (count == 3) return std::nullopt;
                numbers[count++] = number;
                break;
            }
        }
        start = end + 1;
    }
    if (count != 3) return std::nullopt;
    return make(numbers[0], numbers[1], numbers[2]);
}

// Checks the shape dddd-dd-dd first, so `parse` is sure to find three numbers and the calendar
// check alone can still fail, as for "2024-02-30".
std::optional<LocalDate> LocalDate::parseExact(std::string_view text) noexcept {
    if (text.size() != 10) return std::nullopt;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool dash = at == 4 || at == 7;
        if (dash ? text[at] != '-' : text[at] < '0' || text[at] > '9') return std::nullopt;
    }
    return parse(text);
}

// Accepts whatever `parse` accepts, not just the strict ISO form; use `parseExact` where the shape
// matters.
LocalDate LocalDate::fromISO(std::string_view text) {
    if (auto date = parse(text)) return *date;
    throw DateError(DateError::Case::invalidText, "Invalid date " + std::string(text));
}

LocalDate LocalDate::fromDaysSinceUnixEpoch(std::int64_t days) {
    if (days < firstDay || days > lastDay)
        throw DateError(DateError::Case::outOfRange, "The day number " + std::to_string(days) +
                                                         " is outside the years " + std::to_string(minYear) + " to " +
                                                         std::to_string(maxYear) + ".");
    // Counts from 0000-03-01 so that a leap day is the last day of its counting year.
    const std::int64_t shifted = days + 719468;
    // An era is 400 years or 146097 days. The correction rounds down for the 60 days before
    // 0000-03-01, keeping `dayOfEra` from 0 to 146096. Day 11323 shifts to 730791, which is era 5
    // and day 306; that is year 0 of the era, shifted month 10 and day 1, so 2001-01-01.
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const auto dayOfEra = static_cast<std::uint32_t>(shifted - era * 146097);
    // Takes out the leap days before dividing by 365: one per four years, given back per century,
    // with the era's last day handled by the final term so that the year stays below 400.
    const std::uint32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March hold 153 days (31, 30, 31, 30, 31) and the pattern repeats, so a
    // linear formula finds the month, and its inverse on the next line the month's first day.
    const std::uint32_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::uint32_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::uint32_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February close the counting year that began in March, so they belong to the next
    // calendar year.
    const std::int64_t year = std::int64_t{yearOfEra} + era * 400 + (month <= 2 ? 1 : 0);
    return LocalDate(Unchecked{}, year, month, day);
}

LocalDate LocalDate::fromInstant(double secondsSinceReferenceDate, DateCalendar calendar) {
    // Beyond this many seconds no year fits (2^31 years are about 6.8e16 seconds); checking
    // first keeps the conversion to whole seconds defined.
    constexpr double limit = 1e17;
    if (!std::isfinite(secondsSinceReferenceDate) || std::fabs(secondsSinceReferenceDate) > limit)
        throw DateError(DateError::Case::invalidInstant,
                        "The instant " + std::to_string(secondsSinceReferenceDate) + " has no calendar date.");
    // Rounds down, not toward zero: half a second before the reference date must become -1 and
    // fall on 2000-12-31.
    const auto seconds = static_cast<std::int64_t>(std::floor(secondsSinceReferenceDate));
    if (calendar == DateCalendar::utc) {
        std::int64_t days = seconds / secondsPerDay;
        // Integer division rounds toward zero, so -1 / 86400 is 0; the negative remainder moves it
        // to the day before.
        if (seconds % secondsPerDay < 0) --days;
        return fromDaysSinceUnixEpoch(days + referenceDateDays);
    }
    const auto unixSeconds = static_cast<std::time_t>(seconds + referenceDateDays * secondsPerDay);
    std::tm parts{};
    // Fills the caller's own `parts`, so no static buffer is shared between threads. It returns
    // null when the year does not fit.
    if (localtime_r(&unixSeconds, &parts) == nullptr)
        throw DateError(DateError::Case::invalidInstant, "The instant " + std::to_string(secondsSinceReferenceDate) +
                                                             " has no date in the local time zone.");
    // Widened before 1900 is added, so a year near the limit of `int` cannot overflow.
    const std::int64_t year = std::int64_t{parts.tm_year} + 1900;
    if (auto date = make(year, parts.tm_mon + 1, parts.tm_mday)) return *date;
    throw DateError(DateError::Case::invalidInstant, "The instant " + std::to_string(secondsSinceReferenceDate) +
                                                         " falls in the year " + std::to_string(year) +
                                                         ", outside the years a date can hold.");
}

LocalDate LocalDate::today() {
    // Books that pin a day hold today on it; a fixed time (tests, snapshot runs) still wins.
    if (!Clock::isFixedHere()) {
        if (const std::optional<LocalDate> pinned = TodayPin::held()) return *pinned;
    }
    return fromInstant(Clock::now(), DateCalendar::current);
}

int LocalDate::daysInMonth(std::int64_t year, std::int64_t month) {
    if (month < 1 || month > 12)
        throw DateError(DateError::Case::invalidComponents,
                        "Invalid month " + std::to_string(month) + ": a month is from 1 to 12.");
    // The month is in range here, so narrowing it keeps its value; the year is not checked.
    return daysInMonthUnchecked(year, static_cast<int>(month));
}

LocalDate LocalDate::addingDays(std::int64_t days) const {
    std::int64_t result = 0;
    // The overflow test comes first, so any 64-bit step ends in a date or a `DateError`. The range
    // is tested here, ahead of the conversion, so that the message can name the date and the step.
    if (__builtin_add_overflow(daysSinceUnixEpoch(), days, &result) || result < firstDay || result > lastDay)
        throwOutOfRange(*this, "days", days);
    return fromDaysSinceUnixEpoch(result);
}

LocalDate LocalDate::addingMonths(std::int64_t months) const {
    // Months counted from January of year 0; floor division keeps the month in 1...12.
    std::int64_t count = 0;
    if (__builtin_add_overflow(std::int64_t{year_} * 12 + (month_ - 1), months, &count))
        throwOutOfRange(*this, "months", months);
    std::int64_t year = count / 12;
    std::int64_t monthIndex = count % 12;
    // One month before January of year 0 is count -1, which divides to year 0 and index -1; this
    // turns it into December of year -1, which the range check then refuses.
    if (monthIndex < 0) {
        monthIndex += 12;
        --year;
    }
    if (year < minYear || year > maxYear) throwOutOfRange(*this, "months", months);
    const int month = static_cast<int>(monthIndex) + 1;
    const int length = daysInMonthUnchecked(year, month);
    // A day past the end of the target month becomes its last day: 2024-01-31 plus one month is
    // 2024-02-29. Going back one month then gives 2024-01-29, so steps do not always undo each
    // other.
    return LocalDate(Unchecked{}, year, month, day_ < length ? day_ : length);
}

double LocalDate::utcDate() const noexcept {
    // Midnight UTC in seconds since 2001-01-01, the inverse of `fromInstant` in UTC: 2001-01-02
    // gives 86400.
    return static_cast<double>((daysSinceUnixEpoch() - referenceDateDays) * secondsPerDay);
}

void LocalDate::appendTo(std::string& out) const {
    // "%04d": at least four digits, zero-padded; years are never negative.
    char digits[12];
    // `to_chars` writes no terminator, so the length comes from the returned end pointer; the year
    // 33 has length 2 and gets two zeros in front.
    const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, year_).ptr - digits);
    if (length < 4) out.append(4 - length, '0');
    out.append(digits, length);
    out.push_back('-');
    appendTwoDigits(out, month_);
    out.push_back('-');
    appendTwoDigits(out, day_);
}

std::string LocalDate::toString() const {
    std::string text;
    // Ten characters fit a four-digit year; a longer year makes the string grow, and `parse` still
    // reads it while `parseExact` does not.
    text.reserve(10);
    appendTo(text);
    return text;
}

// Neither number is padded: May 2024 gives "5/2024".
std::string LocalDate::monthSlashYear() const { return std::to_string(month_) + "/" + std::to_string(year_); }

std::ostream& operator<<(std::ostream& out, LocalDate date) { return out << date.toString(); }

} // namespace kelvo
