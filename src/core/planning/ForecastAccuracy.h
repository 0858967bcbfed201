#pragma once

#include <optional>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// How well the forecast made the day before a month predicted that month's cash.
struct ForecastAccuracy {
    LocalDate month; ///< first day of the month judged
    Decimal forecastIn;
    Decimal actualIn;
    Decimal forecastOut;
    Decimal actualOut;

    /// 1 − |f − a| ÷ a, at least 0, when a is above 0; else 1 when f is 0 and 0 otherwise.
    [[nodiscard]] static Decimal sideScore(const Decimal& forecast, const Decimal& actual);
    [[nodiscard]] Decimal inScore() const { return sideScore(forecastIn, actualIn); }
    [[nodiscard]] Decimal outScore() const { return sideScore(forecastOut, actualOut); }
    /// The mean of the two side scores, to 2 places.
    [[nodiscard]] Decimal score() const;
    bool operator==(const ForecastAccuracy&) const = default;
};

/// Last complete month's forecast rebuilt from the books as they are now and set against what
/// moved; none when the forecast date lies before the books start.
[[nodiscard]] std::optional<ForecastAccuracy> forecastAccuracy(const AnalyticsBooks& books, LocalDate today);

} // namespace kelvo
