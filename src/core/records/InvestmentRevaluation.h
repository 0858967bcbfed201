#pragma once

#include <map>
#include <optional>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/UuidMapCoding.h"

namespace kelvo {

/// One booked revaluation of holdings on a date.
struct InvestmentRevaluation {
    /// Identity of the revaluation.
    Uuid id;
    /// The revaluation date.
    LocalDate date;
    /// For each holding revalued (by id), the change of its book value in the reporting currency
    /// (positive raises it).
    std::map<Uuid, Decimal> changes;
    /// The journal entry that posts it.
    std::optional<Uuid> entryID;

    /// All four fields equal (changes by their id and value pairs).
    bool operator==(const InvestmentRevaluation&) const = default;

    /// "changes" is always written, also when empty, and reads as empty when absent; member
    /// names that are not ids are dropped. "id" and "date" are required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<InvestmentRevaluation>;

} // namespace kelvo
