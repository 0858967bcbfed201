/*
 * Builds the next and last numbers of a series from the numbers already used, and turns yearly
 * numbering on and off. No counter is advanced here: each call scans the used numbers for the
 * year's prefix, takes the largest value found and formats the result with that prefix and zero
 * padding. A caller therefore has to add a number it hands out to the used ones before asking
 * again, or it gets the same number twice.
 */
#include "core/records/NumberingSettings.h"

#include <algorithm>
#include <charconv>
#include <limits>


namespace kelvo {

// The return type is deduced, so this body must stand above the instantiation at the end of the
// file that needs it.
constexpr auto NumberingSettings::Series::jsonFields() {
    return jsonFieldList(jsonRequired<&Series::prefix>("prefix"), jsonRequired<&Series::digits>("digits"),
                         jsonRequired<&Series::next>("next"));
}

constexpr auto NumberingSettings::jsonFields() {
    return jsonFieldList(
        jsonRequired<&NumberingSettings::invoices>("invoices"), jsonRequired<&NumberingSettings::bills>("bills"),
        jsonRequired<&NumberingSettings::entries>("entries"), jsonRequired<&NumberingSettings::yearly>("yearly"),
        jsonDefaulted<&NumberingSettings::yearlyFrom>("yearlyFrom"));
}

namespace {

// A width beyond any 64-bit number's digits only adds zeros; the cap keeps a damaged width in
// the books file from asking for a gigantic text.
constexpr std::int64_t maxWidth = 64;

/// The whole number `text` holds: an optional sign and decimal digits only, within 64 bits.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars takes a leading '-' itself; "+-5" is no number.
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "12a" ends early and is refused,
    // as is a value beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// With 4 digits, 8 after "INV-" gives "INV-0008", while 12345 gives "INV-12345" uncut.
std::string padded(std::string text, std::int64_t value, std::int64_t digits) {
    const std::size_t width = static_cast<std::size_t>(std::clamp<std::int64_t>(digits, 1, maxWidth));
    const std::string number = std::to_string(value);
    if (number.size() < width) text.append(width - number.size(), '0');
    text += number;
    return text;
}

} // namespace

NumberingError::NumberingError(Case errorCase, std::string_view prefix)
    : WrittenError("The number series " + std::string(prefix) + " has no higher number left to give."),
      case_(errorCase) {}

void NumberingSettings::setYearly(bool on, LocalDate today) {
    if (on == yearly) return;
    yearly = on;
    if (on) {
        // Switched on during 2025, this stores 2026, and dates in 2025 keep the plain prefix.
        yearlyFrom = std::int64_t{today.year()} + 1;
    } else {
        yearlyFrom.reset();
    }
}

std::optional<std::int64_t> NumberingSettings::yearlyStarts(LocalDate date) const noexcept {
    if (yearly && yearlyFrom && date.year() < *yearlyFrom) return yearlyFrom;
    return std::nullopt;
}

std::string NumberingSettings::prefix(const Series& series, std::int64_t year) const {
    if (!isYearly(year)) return series.prefix;
    return series.prefix + std::to_string(year) + "-";
}

std::int64_t NumberingSettings::highest(std::string_view prefix, std::span<const std::string> used) {
    // Starting at 0 keeps negative values from ever winning.
    std::int64_t best = 0;
    for (const std::string& number : used) {
        if (!std::string_view(number).starts_with(prefix)) continue;
        // The whole rest must be a number: for the prefix "INV-", "INV-2026-0003" leaves
        // "2026-0003" and is skipped, so yearly numbers do not push up the running series.
        if (const auto value = wholeNumber(std::string_view(number).substr(prefix.size()))) {
            best = std::max(best, *value);
        }
    }
    return best;
}

std::int64_t NumberingSettings::nextValue(const Series& series, std::int64_t year,
                                          std::span<const std::string> used) const {
    const std::string yearPrefix = prefix(series, year);
    const std::int64_t high = highest(yearPrefix, used);
    // Checked before the addition below, since adding 1 to the maximum would overflow a signed
    // integer.
    if (high == std::numeric_limits<std::int64_t>::max()) {
        throw NumberingError(NumberingError::Case::seriesExhausted, yearPrefix);
    }
    // With 7 as the highest used, a `series.next` of 5 gives 8 and one of 20 gives 20.
    const std::int64_t floor = isYearly(year) ? 1 : std::max<std::int64_t>(series.next, 1);
    return std::max(high + 1, floor);
}

std::string NumberingSettings::next(const Series& series, std::int64_t year, std::span<const std::string> used) const {
    return padded(prefix(series, year), nextValue(series, year, used), series.digits);
}

std::optional<std::string> NumberingSettings::last(const Series& series, std::int64_t year,
                                                   std::span<const std::string> used) const {
    std::string yearPrefix = prefix(series, year);
    const std::int64_t high = highest(yearPrefix, used);
    // A highest of 0 also covers a series whose only used number is "INV-0000".
    if (high == 0) return std::nullopt;
    return padded(std::move(yearPrefix), high, series.digits);
}

std::string NumberingSettings::next(const Series& series, bool yearly, std::int64_t year,
                                    std::span<const std::string> used) {
    // `yearlyFrom` stays empty here, so the flag alone decides for every year.
    NumberingSettings settings;
    settings.yearly = yearly;
    return settings.next(series, year, used);
}

std::optional<std::string> NumberingSettings::last(const Series& series, bool yearly, std::int64_t year,
                                                   std::span<const std::string> used) {
    NumberingSettings settings;
    settings.yearly = yearly;
    return settings.last(series, year, used);
}

template struct RecordCoding<NumberingSettings>;

} // namespace kelvo
