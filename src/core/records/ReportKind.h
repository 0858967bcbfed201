#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/base/EnumCases.h"

namespace kelvo {

/// Which statement a report is; stored as its case name (report notes keep it).
enum class ReportKind : std::uint8_t {
    profitAndLoss,
    balanceSheet,
    cashFlow,
    trialBalance,
    receivablesAging,
    payablesAging,
    realizedGains,
};

/// The kinds in their fixed order, with their stored texts.
constexpr auto enumCases(ReportKind) {
    return std::to_array<EnumCase<ReportKind>>({{ReportKind::profitAndLoss, "profitAndLoss"},
                                                {ReportKind::balanceSheet, "balanceSheet"},
                                                {ReportKind::cashFlow, "cashFlow"},
                                                {ReportKind::trialBalance, "trialBalance"},
                                                {ReportKind::receivablesAging, "receivablesAging"},
                                                {ReportKind::payablesAging, "payablesAging"},
                                                {ReportKind::realizedGains, "realizedGains"}});
}

/// The English title of a kind (the source text that screens translate).
[[nodiscard]] constexpr std::string_view reportTitle(ReportKind kind) noexcept {
    switch (kind) {
    case ReportKind::profitAndLoss: return "Profit and Loss";
    case ReportKind::balanceSheet: return "Balance Sheet";
    case ReportKind::cashFlow: return "Cash Flow Statement";
    case ReportKind::trialBalance: return "Trial Balance";
    case ReportKind::receivablesAging: return "Receivables Aging";
    case ReportKind::payablesAging: return "Payables Aging";
    case ReportKind::realizedGains: return "Realized Gains and Investment Income";
    }
    return {};
}

} // namespace kelvo
