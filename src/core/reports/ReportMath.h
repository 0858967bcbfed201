#pragma once

#include <optional>

#include "core/base/Decimal.h"
#include "core/records/ReportKind.h"
#include "core/reports/Report.h"

namespace kelvo::ReportMath {

/// The relative change (now − base) / |base| as a fraction (0.5 is +50 %); none for a zero
/// base and for a change across zero (a non-zero `now` of the other sign than `base`).
[[nodiscard]] std::optional<Decimal> percentChange(const Decimal& now, const Decimal& base);

/// In a profit and loss, whether a rise of the row's figure is good news: false for the cost
/// and operating expense rows (first id part "cost" or "operating"), true for every other
/// row; none for other kinds of report.
[[nodiscard]] std::optional<bool> goodWhenUp(const ReportRow& row, ReportKind kind);

} // namespace kelvo::ReportMath
