/*
 * Prices the tokens of a reply, keeps the usage log bounded and sums it by calendar month to
 * decide whether a provider may spend more. `AIUsageTokens::cost` turns counts into dollars, while
 * the log sums the cost stored in each record and does not price it again. `month`, `spent` and
 * `unpricedReplies` all take their span from `monthBounds` and then scan the whole log, which is
 * in order of adding and not of date. `AILimit::allows` compares the result of `spent` with the
 * provider's limit.
 */
#include "core/provider/AIUsage.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <memory>

#include "core/base/HashCombine.h"

namespace kelvo {

// This and the two field lists below have deduced return types, so they must stay above the
// `RecordCoding` instantiations that use them.
constexpr auto AIUsageTokens::jsonFields() {
    return jsonFieldList(jsonRequired<&AIUsageTokens::input>("input"), jsonRequired<&AIUsageTokens::output>("output"),
                         jsonRequired<&AIUsageTokens::cacheRead>("cacheRead"),
                         jsonRequired<&AIUsageTokens::cacheWrite>("cacheWrite"),
                         jsonDefaulted<&AIUsageTokens::reportedCost>("reportedCost"));
}

constexpr auto AIUsageRecord::jsonFields() {
    return jsonFieldList(
        jsonRequired<&AIUsageRecord::date>("date"), jsonRequired<&AIUsageRecord::source>("source"),
        jsonRequired<&AIUsageRecord::model>("model"), jsonRequired<&AIUsageRecord::tokens>("tokens"),
        jsonDefaulted<&AIUsageRecord::cost>("cost"), jsonRequired<&AIUsageRecord::messages>("messages"),
        jsonDefaulted<&AIUsageRecord::chat>("chat"), jsonDefaulted<&AIUsageRecord::unpriced>("unpriced"));
}

constexpr auto AIUsageLog::jsonFields() { return jsonFieldList(jsonRequired<&AIUsageLog::records>("records")); }

// With prices of 3 for input and 15 for output and no cache price, 1,000 input, 2,000 cache-write,
// 4,000 cache-read and 500 output tokens give 3,000 + 7,500 + 12,000 + 7,500 = 30,000, divided by
// a million: $0.03.
std::optional<double> AIUsageTokens::cost(const AIModel& model) const noexcept {
    // Tests presence and not value, so a reported cost of 0 counts as a real price, even for a
    // model without prices.
    if (reportedCost) return reportedCost;
    // Also guards the dereferences of `input` and `output` below. Returning none instead of 0
    // keeps unpriced use apart from free use.
    if (!model.isPriced()) return std::nullopt;
    const double in = *model.input;
    const double cached = model.cacheRead.value_or(in);
    return (static_cast<double>(input) * in + static_cast<double>(cacheWrite) * in * 1.25 +
            static_cast<double>(cacheRead) * cached + static_cast<double>(output) * *model.output) /
           1'000'000;
}

void AIUsageLog::add(AIUsageRecord record) {
    // 400 days of 86,400 seconds. A record dated exactly at the cutoff stays, and the new record
    // lies after it, so it survives its own call.
    const double cutoff = record.date - 34'560'000;
    records.push_back(std::move(record));
    std::erase_if(records, [cutoff](const AIUsageRecord& r) { return r.date < cutoff; });
}

namespace {

// Seconds between 1970-01-01 and 2001-01-01, the epoch of stored timestamps.
constexpr double referenceOffset = 978'307'200;

// Returns null when ICU reports an error. The calendar takes ownership of `zone`. Asking for a
// Gregorian calendar by type keeps the months the same whatever calendar the user's locale
// prefers. ICU answers an unknown zone id with a zone that behaves like GMT, not with an error.
std::unique_ptr<icu::Calendar> calendarIn(std::string_view timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone* zone = timeZone.empty()
                              ? icu::TimeZone::createDefault()
                              : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                                    icu::StringPiece(timeZone.data(), static_cast<std::int32_t>(timeZone.size()))));
    std::unique_ptr<icu::Calendar> calendar(new icu::GregorianCalendar(zone, status));
    if (U_FAILURE(status)) return nullptr;
    return calendar;
}

/// A calendar month as the span [start, end) of timestamps.
struct MonthSpan {
    double start;
    double end;

    // The end is excluded, so a record at the midnight between two months counts in the later one
    // alone. A span whose start equals its end contains nothing.
    [[nodiscard]] bool contains(double date) const noexcept { return date >= start && date < end; }
};

/// The first instant of the month of `date` and of the month after it; `date` itself where
/// the calendar cannot say.
MonthSpan monthBounds(double date, std::string_view timeZone) {
    const auto calendar = calendarIn(timeZone);
    if (!calendar) return {date, date};
    UErrorCode status = U_ZERO_ERROR;
    // ICU counts milliseconds from 1970. Timestamp 0 becomes 978,307,200,000; in UTC its month
    // runs from 0 to 2,678,400, but five hours west it is still December 2000, from -2,660,400 to
    // 18,000.
    calendar->setTime((date + referenceOffset) * 1000.0, status);
    const std::int32_t year = calendar->get(UCAL_YEAR, status);
    const std::int32_t era = calendar->get(UCAL_ERA, status);
    const std::int32_t month = calendar->get(UCAL_MONTH, status);
    if (U_FAILURE(status)) return {date, date};
    // Drops the day and time of day as well, so that setting the first of the month gives local
    // midnight. Era, year and month must be read before this.
    calendar->clear();
    calendar->set(UCAL_ERA, era);
    calendar->set(UCAL_YEAR, year);
    calendar->set(UCAL_MONTH, month);
    calendar->set(UCAL_DATE, 1);
    const UDate start = calendar->getTime(status);
    if (U_FAILURE(status)) return {date, date};
    const double startSeconds = start / 1000.0 - referenceOffset;
    // Calendar arithmetic, not a fixed number of seconds: it follows month length, clock changes
    // and the step from December to January. It moves the calendar itself, so the start is read
    // first.
    calendar->add(UCAL_MONTH, 1, status);
    const UDate end = calendar->getTime(status);
    if (U_FAILURE(status)) return {startSeconds, date};
    return {startSeconds, end / 1000.0 - referenceOffset};
}

} // namespace

double AIUsageLog::monthStart(double date, std::string_view timeZone) { return monthBounds(date, timeZone).start; }

std::vector<AIUsageRecord> AIUsageLog::month(double date, std::string_view timeZone) const {
    const MonthSpan span = monthBounds(date, timeZone);
    std::vector<AIUsageRecord> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                 [&](const AIUsageRecord& r) { return span.contains(r.date); });
    return found;
}

double AIUsageLog::spent(std::string_view source, double date, std::string_view timeZone) const {
    const MonthSpan span = monthBounds(date, timeZone);
    double sum = 0;
    for (const AIUsageRecord& r : records) {
        // The source must match exactly, including upper case.
        if (span.contains(r.date) && r.source == source) sum += r.cost.value_or(0);
    }
    return sum;
}

std::int64_t AIUsageLog::unpricedReplies(std::string_view source, double date, std::string_view timeZone) const {
    const MonthSpan span = monthBounds(date, timeZone);
    std::int64_t count = 0;
    for (const AIUsageRecord& r : records) {
        // Adds `messages`, not 1 per record: three unpriced replies with 0 messages and the
        // closing record with 1 count as one message.
        if (span.contains(r.date) && r.source == source && r.unpriced.value_or(false)) count += r.messages;
    }
    return count;
}

namespace AILimit {

bool allows(const AIProvider& provider, const AIUsageLog& log, double now, std::string_view timeZone) {
    // Written as a negated comparison so that a NaN limit also counts as no limit.
    if (!provider.monthlyLimit || !(*provider.monthlyLimit > 0)) return true;
    // With a limit of 5, spending of 4.99 passes and 5.00 does not.
    return log.spent(provider.id.toString(), now, timeZone) < *provider.monthlyLimit;
}

} // namespace AILimit

template struct RecordCoding<AIUsageTokens>;
template struct RecordCoding<AIUsageRecord>;
template struct RecordCoding<AIUsageLog>;

} // namespace kelvo

std::size_t std::hash<kelvo::AIUsageTokens>::operator()(const kelvo::AIUsageTokens& tokens) const noexcept {
    using kelvo::hashCombine;
    std::size_t seed = std::hash<std::int64_t>{}(tokens.input);
    hashCombine(seed, std::hash<std::int64_t>{}(tokens.output));
    hashCombine(seed, std::hash<std::int64_t>{}(tokens.cacheRead));
    hashCombine(seed, std::hash<std::int64_t>{}(tokens.cacheWrite));
    kelvo::hashOptional(seed, tokens.reportedCost);
    return seed;
}

// Includes every field that `==` compares, with the token counts folded in through their own hash
// above.
std::size_t std::hash<kelvo::AIUsageRecord>::operator()(const kelvo::AIUsageRecord& record) const noexcept {
    using kelvo::hashCombine;
    using kelvo::hashOptional;
    std::size_t seed = std::hash<double>{}(record.date);
    hashCombine(seed, std::hash<std::string>{}(record.source));
    hashCombine(seed, std::hash<std::string>{}(record.model));
    hashCombine(seed, std::hash<kelvo::AIUsageTokens>{}(record.tokens));
    hashOptional(seed, record.cost);
    hashCombine(seed, std::hash<std::int64_t>{}(record.messages));
    hashOptional(seed, record.chat);
    hashOptional(seed, record.unpriced);
    return seed;
}
