#pragma once

#include <cstdint>

#include "core/base/Decimal.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// The two choices that tune the cash forecast, kept in the books.
struct ForecastSettings {
    /// Over how many recent months (the current one included) other money in and out is averaged.
    std::int64_t averageMonths = 3;
    /// The share of overdue invoice amounts expected in the first month (1 all, 0.5 half, 0 none).
    Decimal overdueCollection = Decimal(1);

    /// Both fields equal.
    bool operator==(const ForecastSettings&) const = default;

    /// Both keys are always written and, when the record is present, both are required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<ForecastSettings>;

} // namespace kelvo
