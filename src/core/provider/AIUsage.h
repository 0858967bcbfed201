#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"
#include "core/provider/AIProvider.h"

namespace kelvo {

/// The token counts of one reply, with the cost the provider reported when it did.
struct AIUsageTokens {
    /// Input tokens charged at the full input price.
    std::int64_t input = 0;
    std::int64_t output = 0;
    /// Input tokens read from the prompt cache.
    std::int64_t cacheRead = 0;
    /// Input tokens written to the prompt cache (1.25 times the input price).
    std::int64_t cacheWrite = 0;
    /// US dollars as the provider reported them; finite and not negative when present.
    std::optional<double> reportedCost;

    [[nodiscard]] std::int64_t total() const noexcept { return input + output + cacheRead + cacheWrite; }
    /// The reported cost, else the price from the model's prices; none while the model lacks an
    /// input or output price.
    [[nodiscard]] std::optional<double> cost(const AIModel& model) const noexcept;

    bool operator==(const AIUsageTokens&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// One entry of the usage log: a model reply (`messages` 0) or a finished user message or
/// analysis (`messages` 1).
struct AIUsageRecord {
    /// Seconds since 2001-01-01 00:00 UTC.
    double date = 0;
    /// The provider's id as upper-case text, or the name of an outside agent program.
    std::string source;
    std::string model;
    AIUsageTokens tokens;
    /// US dollars; absent when the use has no price.
    std::optional<double> cost;
    std::int64_t messages = 0;
    std::optional<Uuid> chat;
    /// True when a reply this record stands for had no price.
    std::optional<bool> unpriced;

    bool operator==(const AIUsageRecord&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The usage log: about thirteen months of records in the order they were added. The provider
/// store owns the one live copy and its file; this is the plain value and its sums.
///
/// Months are calendar months in a time zone given by its ICU id; the empty id means this
/// computer's zone, which is what every caller outside the tests passes.
struct AIUsageLog {
    std::vector<AIUsageRecord> records;

    /// Appends `record`, then drops every record more than 400 days older than it (the cutoff
    /// follows the new record's date, not the clock).
    void add(AIUsageRecord record);

    /// The first instant of the calendar month of `date`.
    [[nodiscard]] static double monthStart(double date, std::string_view timeZone = {});
    /// The records dated in the calendar month of `date`, in log order.
    [[nodiscard]] std::vector<AIUsageRecord> month(double date, std::string_view timeZone = {}) const;
    /// Dollars spent by `source` in the month of `date`; absent costs count 0.
    [[nodiscard]] double spent(std::string_view source, double date, std::string_view timeZone = {}) const;
    /// Messages of `source` in the month of `date` that had a reply without a price.
    [[nodiscard]] std::int64_t unpricedReplies(std::string_view source, double date,
                                               std::string_view timeZone = {}) const;

    bool operator==(const AIUsageLog&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The monthly spending limit of a provider.
namespace AILimit {

/// True without a positive limit; otherwise whether this month's spending (month of `now` in
/// `timeZone`) is strictly below the limit, so spending equal to the limit is over it.
[[nodiscard]] bool allows(const AIProvider& provider, const AIUsageLog& log, double now,
                          std::string_view timeZone = {});

} // namespace AILimit

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<AIUsageTokens>;
extern template struct RecordCoding<AIUsageRecord>;
extern template struct RecordCoding<AIUsageLog>;

} // namespace kelvo

/// Hashes the five fields of token counts in order.
template <>
struct std::hash<kelvo::AIUsageTokens> {
    [[nodiscard]] std::size_t operator()(const kelvo::AIUsageTokens& tokens) const noexcept;
};

/// Hashes the eight fields of a usage record in order.
template <>
struct std::hash<kelvo::AIUsageRecord> {
    [[nodiscard]] std::size_t operator()(const kelvo::AIUsageRecord& record) const noexcept;
};
