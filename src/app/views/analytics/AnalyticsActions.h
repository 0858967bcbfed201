#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/analytics/ProfitPeriods.h"
#include "core/base/Uuid.h"
#include "core/records/ReportKind.h"

namespace kelvo {

/// What the analytics screen does for its cards; the screen owns it and outlives every card.
struct AnalyticsActions {
    /// Opens the report of a kind over a date range.
    std::function<void(ReportKind kind, LocalDate from, LocalDate to)> openReport;
    /// A profit chart column was clicked.
    std::function<void(const ProfitPeriod& period)> pickProfit;
    /// A cash chart bar was clicked.
    std::function<void(const ProfitPeriod& period)> pickCash;
    /// Asks the agent chat what moved net income.
    std::function<void()> explain;
    /// Opens the transactions of the selected month, filtered to `account` when given, with
    /// `origin` as the label of the sending screen.
    std::function<void(std::optional<Uuid> account, const QString& origin)> openTransactions;
};

} // namespace kelvo
