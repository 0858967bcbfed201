/*
 * Sorts dates into age columns and names those columns. The index from bucket refers to the list
 * from titles, so both must keep the same order and the length given by bucketCount. Ageing by due
 * date puts a column for amounts not yet late in front of the periods, while ageing by issue date
 * starts with the first period. The two statement functions at the end use a fixed set of five
 * columns and ignore the options.
 */
#include "core/reports/AgingOptions.h"

#include <algorithm>

namespace kelvo {

constexpr auto AgingOptions::jsonFields() {
    return jsonFieldList(jsonRequired<&AgingOptions::ageBy>("ageBy"), jsonRequired<&AgingOptions::periods>("periods"),
                         jsonRequired<&AgingOptions::length>("length"),
                         jsonRequired<&AgingOptions::showsInvoices>("showsInvoices"));
}

namespace {

// How many periods of `length` it takes to get from `from` to `to`, `days` days apart (≥ 1).
std::int64_t steps(LocalDate from, LocalDate to, std::int64_t days, AgingOptions::Length length) {
    // Rounds up, so a period includes its last day: with 30 days, day 30 gives 1 and day 31 gives
    // 2.
    if (length != AgingOptions::Length::month) {
        const int size = AgingOptions::days(length);
        return (days - 1) / size + 1;
    }
    // Months are counted from the starting date: from 15 March, 15 April gives 1 and 16 April
    // gives 2. Stopping at 1000 does not change the column, as bucket caps the result at 8 or
    // less.
    for (int n = 1; n < 1000; ++n) {
        if (from.addingMonths(n) >= to) return n;
    }
    return 1000;
}

} // namespace

std::string AgingBucketTitle::english() const {
    const std::string a = std::to_string(from);
    const std::string b = std::to_string(to);
    switch (kind) {
    case Case::current: return "Current";
    case Case::days: return a + "–" + b + " days";
    case Case::overDays: return "Over " + a + " days";
    case Case::months: return from == 0 && to == 1 ? "Up to 1 month" : a + "–" + b + " months";
    case Case::overMonths: return from == 1 ? "Over 1 month" : "Over " + a + " months";
    }
    return {};
}

AgingOptions AgingOptions::make(AgeBy ageBy, int periods, Length length, bool showsInvoices) {
    return {ageBy, std::clamp(periods, 2, 8), length, showsInvoices};
}

int AgingOptions::days(Length length) {
    switch (length) {
    case Length::days7: return 7;
    case Length::days14: return 14;
    case Length::days30: return 30;
    // A month has no fixed day count, so steps must handle it before dividing by this value.
    case Length::month: return 0;
    }
    return 0;
}

// Clamped here as well as in make, because the field can also be filled from JSON.
int AgingOptions::periodCount() const { return std::clamp(periods, 2, 8); }

int AgingOptions::bucketCount() const { return periodCount() + (ageBy == AgeBy::dueDate ? 1 : 0); }

// With 4 periods of 30 days, 45 days gives column 2 by due date but 1 by issue date, where no
// leading column exists; 200 days gives the last column, 4 or 3. A date on or after asOf gives 0.
int AgingOptions::bucket(LocalDate asOf, LocalDate due, LocalDate issued) const {
    const std::int64_t p = periodCount();
    if (ageBy == AgeBy::dueDate) {
        const std::int64_t d = asOf.daysSince(due);
        return d <= 0 ? 0 : static_cast<int>(std::min(steps(due, asOf, d, length), p));
    }
    const std::int64_t d = asOf.daysSince(issued);
    return d <= 0 ? 0 : static_cast<int>(std::min(steps(issued, asOf, d, length) - 1, p - 1));
}

std::vector<AgingBucketTitle> AgingOptions::titles() const {
    using Case = AgingBucketTitle::Case;
    const int p = periodCount();
    const int size = days(length);
    const bool months = length == Length::month;
    std::vector<AgingBucketTitle> result;
    if (ageBy == AgeBy::dueDate) result.push_back({Case::current});
    if (months) {
        result.push_back({Case::months, 0, 1});
    } else {
        result.push_back({Case::days, ageBy == AgeBy::dueDate ? 1 : 0, size});
    }
    // Fills the periods between the first and the open-ended last, none when p is 2. Four periods
    // of 30 days give 31–60 and 61–90 here, then "Over 90 days".
    for (int k = 1; k <= p - 2; ++k) {
        result.push_back(months ? AgingBucketTitle{Case::months, k, k + 1}
                                : AgingBucketTitle{Case::days, k * size + 1, (k + 1) * size});
    }
    result.push_back(months ? AgingBucketTitle{Case::overMonths, p - 1}
                            : AgingBucketTitle{Case::overDays, (p - 1) * size});
    return result;
}

std::vector<std::string> AgingOptions::columnKeys() const {
    std::vector<std::string> keys;
    // The keys are the English titles themselves, so rewording a title changes its key.
    for (const AgingBucketTitle& title : titles()) keys.push_back(title.english());
    return keys;
}

const std::array<std::string_view, 5>& statementAgingBuckets() {
    static constexpr std::array<std::string_view, 5> labels{"Current", "1–30 days", "31–60 days", "61–90 days",
                                                            "Over 90 days"};
    return labels;
}

// The result indexes statementAgingBuckets, so the limits here must match its labels.
int statementAgingBucket(std::int64_t daysLate) {
    if (daysLate <= 0) return 0;
    if (daysLate <= 30) return 1;
    if (daysLate <= 60) return 2;
    if (daysLate <= 90) return 3;
    return 4;
}

template struct RecordCoding<AgingOptions>;

} // namespace kelvo
