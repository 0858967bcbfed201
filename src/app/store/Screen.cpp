#include "app/store/Screen.h"

namespace kelvo {
namespace {

struct ScreenFace {
    std::string_view title;
    std::string_view symbol;
};

// Indexed by the screen's case, in declaration order.
constexpr std::array<ScreenFace, 25> faces{{
    {"Overview", "square.grid.2x2"},
    {"Calendar", "calendar"},
    {"Analytics", "chart.bar.xaxis"},
    {"Planner", "calendar.badge.clock"},
    {"Goals", "target"},
    {"Transactions", "arrow.left.arrow.right"},
    {"Journal entries", "book"},
    {"Invoices", "doc.text"},
    {"Bills", "doc.plaintext"},
    {"Recurring", "repeat"},
    {"Banking", "wallet.pass"},
    {"Investments", "chart.line.uptrend.xyaxis.circle"},
    {"Contacts", "person.2"},
    {"Chart of accounts", "list.bullet.indent"},
    {"General ledger", "book.closed"},
    {"Reconciliation", "checkmark.seal"},
    {"Taxes", "building.columns"},
    {"Profit & loss", "chart.line.uptrend.xyaxis"},
    {"Balance sheet", "rectangle.split.2x1"},
    {"Cash flow", "arrow.left.arrow.right.circle"},
    {"Trial balance", "sum"},
    {"Aging", "hourglass"},
    {"Investment gains", "chart.bar.doc.horizontal"},
    {"Activity", "clock.arrow.circlepath"},
    {"Settings", "gearshape"},
}};
static_assert(faces.size() == enumCases(Screen{}).size());

} // namespace

std::string_view screenTitle(Screen screen) noexcept { return faces[static_cast<std::size_t>(screen)].title; }
std::string_view screenSymbol(Screen screen) noexcept { return faces[static_cast<std::size_t>(screen)].symbol; }

const std::vector<ScreenSection>& screenSections() {
    using S = Screen;
    static const std::vector<ScreenSection> sections{
        {std::nullopt, {S::overview, S::calendar}},
        {"Insights", {S::analytics, S::planner, S::goals}},
        {"Books", {S::transactions, S::invoices, S::bills, S::recurring, S::banking, S::investments, S::contacts}},
        {"Accounting", {S::chartOfAccounts, S::generalLedger, S::reconciliation, S::taxes}},
        {"Reports", {S::profitAndLoss, S::balanceSheet, S::cashFlow, S::trialBalance, S::aging, S::investmentGains}},
        {"Workspace", {S::settings}},
    };
    return sections;
}

} // namespace kelvo
