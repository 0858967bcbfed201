/*
 * Keeps dated rates in one vector sorted by date and converts amounts with them. The constructor,
 * `set` and JSON decoding each establish the order that the binary search in `rate` needs, and
 * `remove` cannot disturb it. `toReporting` builds on `rate`, and `revaluation` on two calls of
 * `toReporting`; a missing or unusable rate passes up through them as nullopt.
 */
#include "core/money/ExchangeRates.h"

#include <algorithm>

#include "core/base/HashCombine.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

// The return type is deduced, so this must be defined before the encode and decode functions that
// use it.
constexpr auto RateTable::jsonFields() {
    return jsonFieldList(jsonRequired<&RateTable::reporting>("reporting"), jsonRequired<&RateTable::rates_>("rates"));
}

constexpr auto ExchangeRate::jsonFields() {
    return jsonFieldList(jsonRequired<&ExchangeRate::currency>("currency"), jsonRequired<&ExchangeRate::date>("date"),
                         jsonRequired<&ExchangeRate::unitsPerReporting>("unitsPerReporting"));
}

namespace {

// Compares the date alone, so rates of one day count as equal and a stable sort leaves them in
// their given order.
bool earlierDate(const ExchangeRate& a, const ExchangeRate& b) { return a.date < b.date; }

} // namespace

RateTable::RateTable(CurrencyCode reporting, std::vector<ExchangeRate> rates)
    : reporting(std::move(reporting)), rates_(std::move(rates)) {
    std::stable_sort(rates_.begin(), rates_.end(), earlierDate);
}

std::optional<Decimal> RateTable::rate(const CurrencyCode& currency, LocalDate day) const {
    if (currency == reporting) return Decimal(1);
    // Rates after `day` never apply; walk back from the last one dated on or before it.
    const auto end = std::upper_bound(rates_.begin(), rates_.end(), day,
                                      [](LocalDate d, const ExchangeRate& r) { return d < r.date; });
    // With USD at 0.74 from 1 March and 0.75 from 10 March, `end` for 5 March is the second entry
    // and the walk back finds 0.74. When every rate is later, `end` is the beginning and the loop
    // does not run.
    for (auto it = std::make_reverse_iterator(end); it != rates_.rend(); ++it) {
        if (it->currency != currency) continue;
        // An unusable rate ends the search instead of falling back to an older one.
        if (it->unitsPerReporting.isNaN() || it->unitsPerReporting.signum() <= 0) return std::nullopt;
        return it->unitsPerReporting;
    }
    return std::nullopt;
}

void RateTable::set(ExchangeRate rate) {
    // Erasing comes first because it shifts elements and would invalidate a position found
    // earlier.
    std::erase_if(rates_, [&](const ExchangeRate& r) { return r.currency == rate.currency && r.date == rate.date; });
    // Appending and stably sorting by date puts it after every rate of its date.
    const auto at = std::upper_bound(rates_.begin(), rates_.end(), rate, earlierDate);
    rates_.insert(at, std::move(rate));
}

void RateTable::remove(const CurrencyCode& currency, LocalDate day) {
    std::erase_if(rates_, [&](const ExchangeRate& r) { return r.currency == currency && r.date == day; });
}

std::optional<Money> RateTable::toReporting(const Money& amount, LocalDate day) const {
    const std::optional<Decimal> r = rate(amount.currency, day);
    if (!r) return std::nullopt;
    // 74 USD at 0.74 gives 100 SGD. The divisor is above zero here, as `rate` returns no other
    // value.
    return Money(amount.amount / *r, reporting).rounded();
}

std::optional<Money> RateTable::revaluation(const Money& amount, LocalDate from, LocalDate to) const {
    const std::optional<Money> before = toReporting(amount, from);
    if (!before) return std::nullopt;
    const std::optional<Money> after = toReporting(amount, to);
    if (!after) return std::nullopt;
    // 74 USD is 100.00 SGD at 0.74 and 92.50 SGD at 0.80, a change of -7.50.
    return *after - *before;
}

void JsonCoding<RateTable>::encode(JsonWriter& writer, const RateTable& table) {
    static constexpr auto fields = RateTable::jsonFields();
    writer.beginObject();
    detail::encodeFields(writer, &table, fields.entries.data(), fields.entries.size());
    writer.endObject();
}

RateTable JsonCoding<RateTable>::decode(JsonPullReader& reader, DecodeContext& context) {
    static constexpr auto fields = RateTable::jsonFields();
    RateTable table;
    detail::decodeFields(reader, &table, fields.entries.data(), fields.entries.size(), context);
    std::stable_sort(table.rates_.begin(), table.rates_.end(), earlierDate);
    return table;
}

template struct RecordCoding<ExchangeRate>;

} // namespace kelvo

std::size_t std::hash<kelvo::ExchangeRate>::operator()(const kelvo::ExchangeRate& rate) const noexcept {
    std::size_t seed = std::hash<kelvo::CurrencyCode>{}(rate.currency);
    kelvo::hashCombine(seed, static_cast<std::size_t>(rate.date.year()));
    kelvo::hashCombine(seed, static_cast<std::size_t>(rate.date.month()));
    kelvo::hashCombine(seed, static_cast<std::size_t>(rate.date.day()));
    kelvo::hashCombine(seed, rate.unitsPerReporting.hashValue());
    return seed;
}

std::size_t std::hash<kelvo::RateTable>::operator()(const kelvo::RateTable& table) const noexcept {
    std::size_t seed = std::hash<kelvo::CurrencyCode>{}(table.reporting);
    kelvo::hashCombine(seed, table.rates().size());
    for (const auto& rate : table.rates()) kelvo::hashCombine(seed, std::hash<kelvo::ExchangeRate>{}(rate));
    return seed;
}
