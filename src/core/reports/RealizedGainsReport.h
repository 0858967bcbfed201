#pragma once

#include <array>
#include <cstddef>

#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/reports/Report.h"

namespace kelvo {

/// The realized gains and investment income of `from` through `to`: the sales grouped by
/// holding (quantity, proceeds, cost and gain, with a total per holding and for all), the
/// income per holding (gross less fees, tax withheld and net), and the net of both.
[[nodiscard]] Report realizedGainsReport(const Workspace& books, LocalDate from, LocalDate to);

/// Whether column `column` of `report` holds numbers of units, not money: the quantity sold in
/// realized gains, which every reader writes with the decimals it has, never to a currency's.
[[nodiscard]] bool countsUnits(const Report& report, std::size_t column);

/// The income section of that report: its rows hold gross, tax withheld and net where the
/// sales hold proceeds, cost and gain, so every reader heads them with captions of their own
/// (the screen, the paper, the spreadsheet and the agents' data alike).
namespace RealizedIncome {

/// The captions, English source texts, over the report's columns from `firstColumn` on.
inline constexpr std::array<const char*, 3> captions{textKey("Gross"), textKey("Tax withheld"), textKey("Net")};
/// The first column the captions stand over; the quantity column before it stays empty.
inline constexpr std::size_t firstColumn = 1;

/// Whether `row` of `report` is the income section's heading, beside which the captions stand.
[[nodiscard]] bool heads(const Report& report, const ReportRow& row);
/// Whether `row` of `report` is a row of the income section, its figures under the captions.
[[nodiscard]] bool underCaptions(const Report& report, const ReportRow& row);

} // namespace RealizedIncome

} // namespace kelvo
