#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// The heading of one aging bucket.
struct AgingBucketTitle {
    enum class Case : std::uint8_t { days, overDays, months, overMonths, current };
    Case kind = Case::current;
    /// `days`/`months`: the first of the range; `overDays`/`overMonths`: the limit.
    int from = 0;
    /// `days`/`months`: the last of the range.
    int to = 0;

    /// The English heading ("Current", "31–60 days", "Over 90 days", "Up to 1 month").
    [[nodiscard]] std::string english() const;

    bool operator==(const AgingBucketTitle&) const = default;
};

/// How an aging report buckets open documents: from which date the age counts, how many
/// periods of which length, and whether each open document is listed under its contact.
struct AgingOptions {
    /// The date the age counts from; coded as the case name.
    enum class AgeBy : std::uint8_t {
        dueDate,     ///< amounts not yet due form a "Current" bucket of their own
        invoiceDate, ///< no separate bucket for amounts not yet due
    };
    /// The length of one period; coded as the case name.
    enum class Length : std::uint8_t { days7, days14, days30, month };

    AgeBy ageBy = AgeBy::dueDate;
    /// The number of periods, 2 to 8 as written; a stored number outside that range is read
    /// as it stands and clamped wherever buckets are counted, so no bucket index ever falls
    /// outside the report.
    int periods = 4;
    Length length = Length::days30;
    bool showsInvoices = true;

    /// The options with `periods` clamped into 2 to 8.
    [[nodiscard]] static AgingOptions make(AgeBy ageBy, int periods, Length length, bool showsInvoices);
    /// By due date, 4 periods of 30 days, documents listed.
    [[nodiscard]] static AgingOptions standard() { return {}; }
    /// 2 to 8.
    [[nodiscard]] static std::vector<int> periodChoices() { return {2, 3, 4, 5, 6, 7, 8}; }
    /// 7, 14 or 30; 0 for `month`.
    [[nodiscard]] static int days(Length length);

    /// `periods` clamped into 2 to 8.
    [[nodiscard]] int periodCount() const;
    /// One more than the periods when aging by due date (the "Current" bucket).
    [[nodiscard]] int bucketCount() const;
    /// The bucket, 0 to `bucketCount() - 1`, of an amount due on `due` and issued on `issued`,
    /// seen on `asOf`.
    [[nodiscard]] int bucket(LocalDate asOf, LocalDate due, LocalDate issued) const;
    /// One heading per bucket, in bucket order.
    [[nodiscard]] std::vector<AgingBucketTitle> titles() const;
    /// The English headings, the aging report's column keys.
    [[nodiscard]] std::vector<std::string> columnKeys() const;

    bool operator==(const AgingOptions&) const = default;

    /// JSON: all four keys always written and required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

constexpr auto enumCases(AgingOptions::AgeBy) {
    return std::to_array<EnumCase<AgingOptions::AgeBy>>(
        {{AgingOptions::AgeBy::dueDate, "dueDate"}, {AgingOptions::AgeBy::invoiceDate, "invoiceDate"}});
}
constexpr auto enumCases(AgingOptions::Length) {
    return std::to_array<EnumCase<AgingOptions::Length>>({{AgingOptions::Length::days7, "days7"},
                                                          {AgingOptions::Length::days14, "days14"},
                                                          {AgingOptions::Length::days30, "days30"},
                                                          {AgingOptions::Length::month, "month"}});
}

/// The five fixed buckets of the customer statement: "Current", "1–30 days", "31–60 days",
/// "61–90 days", "Over 90 days".
[[nodiscard]] const std::array<std::string_view, 5>& statementAgingBuckets();

/// The statement bucket of an amount `daysLate` days late: 0 up to 0 days, 1 up to 30, 2 up to
/// 60, 3 up to 90, 4 beyond.
[[nodiscard]] int statementAgingBucket(std::int64_t daysLate);

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<AgingOptions>;

} // namespace kelvo
