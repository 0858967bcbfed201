#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"

namespace kelvo {

/// The screens of the main window, in the order of the sidebar and the command palette.
enum class Screen : std::uint8_t {
    overview,
    calendar,
    analytics,
    planner,
    goals,
    transactions,
    journal,
    invoices,
    bills,
    recurring,
    banking,
    investments,
    contacts,
    chartOfAccounts,
    generalLedger,
    reconciliation,
    taxes,
    profitAndLoss,
    balanceSheet,
    cashFlow,
    trialBalance,
    aging,
    investmentGains,
    agents,
    settings,
};

/// The case names, which are the screens' raw values and identities.
constexpr auto enumCases(Screen) {
    using S = Screen;
    return std::to_array<EnumCase<S>>({{S::overview, "overview"},
                                       {S::calendar, "calendar"},
                                       {S::analytics, "analytics"},
                                       {S::planner, "planner"},
                                       {S::goals, "goals"},
                                       {S::transactions, "transactions"},
                                       {S::journal, "journal"},
                                       {S::invoices, "invoices"},
                                       {S::bills, "bills"},
                                       {S::recurring, "recurring"},
                                       {S::banking, "banking"},
                                       {S::investments, "investments"},
                                       {S::contacts, "contacts"},
                                       {S::chartOfAccounts, "chartOfAccounts"},
                                       {S::generalLedger, "generalLedger"},
                                       {S::reconciliation, "reconciliation"},
                                       {S::taxes, "taxes"},
                                       {S::profitAndLoss, "profitAndLoss"},
                                       {S::balanceSheet, "balanceSheet"},
                                       {S::cashFlow, "cashFlow"},
                                       {S::trialBalance, "trialBalance"},
                                       {S::aging, "aging"},
                                       {S::investmentGains, "investmentGains"},
                                       {S::agents, "agents"},
                                       {S::settings, "settings"}});
}

/// The screen's English title, translated where it is shown.
[[nodiscard]] std::string_view screenTitle(Screen screen) noexcept;
/// The name of the screen's sidebar symbol.
[[nodiscard]] std::string_view screenSymbol(Screen screen) noexcept;

/// One section of the sidebar: its English title (none for the first) and its screens in order.
struct ScreenSection {
    std::optional<std::string_view> title;
    std::vector<Screen> screens;
};

/// The sidebar's sections in order; `journal` and `agents` are in none.
[[nodiscard]] const std::vector<ScreenSection>& screenSections();

} // namespace kelvo
