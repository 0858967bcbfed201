#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/records/Account.h"
#include "core/reports/Report.h"

namespace kelvo {

/// The account rows of one statement section and their column total.
struct AccountRows {
    std::vector<ReportRow> rows;
    /// The column sum of the kept accounts' values (missing where none has a value).
    ReportValues total;
};

/// One item row per account in code order (codes compared as text, stably), optionally under
/// group headings with a subtotal per group of more than one account. An account is kept when
/// any value is present and not zero, or, with `keepEmpty`, when it is not archived. `value`
/// is called once per account.
[[nodiscard]] AccountRows accountRows(const std::vector<Account>& accounts, const std::string& prefix, int width,
                                      bool grouped, bool keepEmpty,
                                      const std::function<ReportValues(const Account&)>& value);

/// The column sum of value lists over `width` columns: the sum of the present values, missing
/// where no list has one.
[[nodiscard]] ReportValues sumValues(const std::vector<ReportValues>& lists, int width);

/// The elementwise `op` of two value lists, as long as the shorter one: missing where both
/// sides are missing, else a missing side counts as 0.
[[nodiscard]] ReportValues combineValues(const ReportValues& a, const ReportValues& b,
                                         const std::function<Decimal(const Decimal&, const Decimal&)>& op);

/// `combineValues` with addition.
[[nodiscard]] ReportValues addValues(const ReportValues& a, const ReportValues& b);
/// `combineValues` with subtraction.
[[nodiscard]] ReportValues subtractValues(const ReportValues& a, const ReportValues& b);

} // namespace kelvo
