/*
 * Holds the fixed facts about screens: a table of titles and symbols looked up by enum value, and
 * the grouping the sidebar shows. The table has a row for each screen, including those in no
 * sidebar section, while the sections list screens by name and so don't depend on the enum's
 * order.
 */
#include "app/store/Screen.h"

#include "core/base/TextKey.h"

namespace kelvo {
namespace {

struct ScreenFace {
    std::string_view title;
    std::string_view symbol;
};

// Indexed by the screen's case, in declaration order.
constexpr std::array<ScreenFace, 25> faces{{
    {textKey("Overview"), "square.grid.2x2"},
    {textKey("Calendar"), "calendar"},
    {textKey("Analytics"), "chart.bar.xaxis"},
    {textKey("Planner"), "calendar.badge.clock"},
    {textKey("Goals"), "target"},
    {textKey("Transactions"), "arrow.left.arrow.right"},
    {textKey("Journal entries"), "book"},
    {textKey("Invoices"), "doc.text"},
    {textKey("Bills"), "doc.plaintext"},
    {textKey("Recurring"), "repeat"},
    {textKey("Banking"), "wallet.pass"},
    {textKey("Investments"), "chart.line.uptrend.xyaxis.circle"},
    {textKey("Contacts"), "person.2"},
    {textKey("Chart of accounts"), "list.bullet.indent"},
    {textKey("General ledger"), "book.closed"},
    {textKey("Reconciliation"), "checkmark.seal"},
    {textKey("Taxes"), "building.columns"},
    {textKey("Profit & loss"), "chart.line.uptrend.xyaxis"},
    {textKey("Balance sheet"), "rectangle.split.2x1"},
    {textKey("Cash flow"), "arrow.left.arrow.right.circle"},
    {textKey("Trial balance"), "sum"},
    {textKey("Aging"), "hourglass"},
    {textKey("Investment gains"), "chart.bar.doc.horizontal"},
    {textKey("Activity"), "clock.arrow.circlepath"},
    {textKey("Settings"), "gearshape"},
}};
// Compares the number of rows with the number of listed case names, so adding a case to one alone
// fails to build. It can't see the order: two swapped rows would still compile and exchange their
// titles and symbols.
static_assert(faces.size() == enumCases(Screen{}).size());

} // namespace

// The enum's value is the row: `goals` is the fifth case, so its value is 4 and `faces[4]` gives
// "Goals". A value outside the enum would read past the table.
std::string_view screenTitle(Screen screen) noexcept { return faces[static_cast<std::size_t>(screen)].title; }
std::string_view screenSymbol(Screen screen) noexcept { return faces[static_cast<std::size_t>(screen)].symbol; }

const std::vector<ScreenSection>& screenSections() {
    using S = Screen;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<ScreenSection> sections{
        {std::nullopt, {S::overview, S::calendar}},
        {textKey("Insights"), {S::analytics, S::planner, S::goals}},
        {textKey("Books"), {S::transactions, S::invoices, S::bills, S::recurring, S::banking, S::investments, S::contacts}},
        {textKey("Accounting"), {S::chartOfAccounts, S::generalLedger, S::reconciliation, S::taxes}},
        {textKey("Reports"), {S::profitAndLoss, S::balanceSheet, S::cashFlow, S::trialBalance, S::aging, S::investmentGains}},
        {textKey("Workspace"), {S::settings}},
    };
    return sections;
}

} // namespace kelvo
