#pragma once

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// A monthly spending limit on one ledger account, in the reporting currency.
struct Budget {
    /// Identity of the budget.
    Uuid id;
    /// The account whose spending is limited (meant for expense accounts; not checked).
    Uuid accountID;
    /// The limit per calendar month.
    Decimal monthly;
    /// Warn about this budget on the overview; on unless the user turned it off.
    bool alerts = true;

    /// All four fields equal.
    bool operator==(const Budget&) const = default;

    /// `alerts` is stored under "alertSetting", always written, and reads as true when absent.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<Budget>;

} // namespace kelvo
