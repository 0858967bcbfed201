/*
 * Maps each "--states" keyword to the functions that draw its shots. The rows live in one constant
 * table: `area` looks a keyword up in it, `areas` shows it whole, and `renderArea` picks between a
 * row's two renderers and runs one. The table's length is written out, so it must change along
 * with the rows: a row too many does not compile, while a row too few leaves a blank one at the
 * end, which an empty keyword would match.
 */
#include <algorithm>
#include <array>
#include <string>

#include "app/snapshot/FormsFit.h"
#include "app/snapshot/SharedDates.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotArea.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/activity/ActivityStates.h"
#include "app/snapshot/activity/ActivityStress.h"
#include "app/snapshot/agents/AgentsStates.h"
#include "app/snapshot/analytics/AnalyticsStates.h"
#include "app/snapshot/banking/BankingStates.h"
#include "app/snapshot/bills/BillsStates.h"
#include "app/snapshot/calendar/CalendarStates.h"
#include "app/snapshot/chart/ChartStates.h"
#include "app/snapshot/chat/ChatStates.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/snapshot/invoices/InvoicesStates.h"
#include "app/snapshot/help/HelpStates.h"
#include "app/snapshot/ledger/LedgerStates.h"
#include "app/snapshot/overview/OverviewStates.h"
#include "app/snapshot/planner/PlannerStates.h"
#include "app/snapshot/paper/PaperStates.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsAppStates.h"
#include "app/snapshot/settings/SettingsAppStress.h"
#include "app/snapshot/settings/SettingsBooksStates.h"
#include "app/snapshot/settings/SettingsBooksStress.h"
#include "app/snapshot/settings/SettingsMoneyStates.h"
#include "app/snapshot/settings/SettingsMoneyStress.h"
#include "app/snapshot/reports/ReportsLive.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/snapshot/reports/ReportsStress.h"
#include "app/snapshot/goals/GoalsStates.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/snapshot/reconciliation/ReconciliationStates.h"
#include "app/snapshot/setup/OnboardingStress.h"
#include "app/snapshot/setup/OnboardingStates.h"
#include "app/snapshot/recurring/RecurringFixture.h"
#include "app/snapshot/workspaces/WorkspacesStates.h"

namespace kelvo::Snapshot {

namespace {

// The areas of "--states". A screen's issue adds its renderers here as it lands: the keyword
// stays, the renderers of its row fill in.
constexpr std::array<SnapshotArea, 39> table{{
    {"calendar", &renderCalendarStates},
    {"analytics", &renderAnalyticsStates},
    {"planner", &renderPlannerStates},
    {"goals", &renderGoalsStates},
    {"transactions", &renderTransactionsStates, &renderTransactionsStress},
    {"invoices", &renderInvoicesStates, &renderInvoicesStress},
    {"bills", &renderBillsStates, &renderBillsStress},
    {"recurring", &renderRecurringStates, &renderRecurringStress},
    {"banking", &renderBankingStates, &renderBankingStress},
    {"investments", &renderInvestmentsStates, &renderInvestmentsStress},
    {"contacts", &renderContactsStates, &renderContactsStress},
    {"general-ledger", &renderGeneralLedgerStates, &renderGeneralLedgerStress},
    {"chart-of-accounts", &renderChartStates, &renderChartStress},
    {"reconciliation", &renderReconciliationStates, &renderReconciliationStress},
    {"reports", &renderReportsStates, &renderReportsStress},
    {"taxes", &renderTaxesStates, &renderTaxesStress},
    {"settings-books", &renderSettingsBooksStates, &renderSettingsBooksStress},
    {"settings-money", &renderSettingsMoneyStates, &renderSettingsMoneyStress},
    {"settings-app", &renderSettingsAppStates, &renderSettingsAppStress},
    {"workspaces", &renderWorkspacesStates},
    {"activity", &renderActivityStates, &renderActivityStress},
    {"onboarding", &renderOnboardingStates, &renderOnboardingStress},
    {"ai-chat", &renderAIChatStates, &renderAIChatStress},
    {"transactions-live", &renderTransactionsLive, &renderTransactionsLive},
    {"document-editor", &renderDocumentEditorStates},
    {"overview-chart", &renderOverviewChartHover},
    {"recurring-live", &renderRecurringLive, &renderRecurringLive},
    {"banking-live", &renderBankingLive},
    {"investments-live", &renderInvestmentsLive, &renderInvestmentsLive},
    {"forms-fit", &renderFormsFit},
    {"chart-of-accounts-live", &renderChartLive, &renderChartLive},
    {"general-ledger-live", &renderGeneralLedgerLive, &renderGeneralLedgerLive},
    {"reconciliation-live", &renderReconciliationLive, &renderReconciliationLive},
    {"taxes-live", &renderTaxesLive, &renderTaxesLive},
    {"reports-live", &renderReportsLive, &renderReportsLiveStress},
    {"shared-dates", &renderSharedDates},
    {"invoice-paper", &renderInvoicePaperStates},
    {"agents", &renderAgentsStates},
    {"help", &renderHelpStates},
}};

} // namespace

// The span refers to the table itself, which lasts as long as the program, so callers may keep it.
std::span<const SnapshotArea> areas() { return table; }

const SnapshotArea* area(std::string_view keyword) {
    // Rows are tried from the top and the first match wins, so a keyword entered twice would hide
    // its later row. The whole text must match: "reports" does not find "reports-live", nor the
    // other way round.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [keyword](const SnapshotArea& row) { return row.keyword == keyword; });
    // The pointer leads into the constant table, so it stays valid and the caller must not delete
    // it. Null stands for an unknown keyword, and `renderArea` takes a reference, so test for null
    // before calling it.
    return found == table.end() ? nullptr : &*found;
}

void renderArea(const SnapshotArea& area, const std::filesystem::path& folder) {
    // Both conditions must hold for the stress series. Under "--stress", "bills" runs
    // `renderBillsStress`, while "calendar", which has none, runs `renderCalendarStates`. A row
    // that names the same function twice acts as if it named it once. A states renderer may still
    // ask for the option itself: `renderSharedDates` runs either way and picks its books by it.
    const AreaRenderer renderer = usesStress() && area.stress ? area.stress : area.states;
    if (!renderer) {
        // Goes through `say`, so a keyword without renderers does not mark the run failed.
        say("The “" + std::string(area.keyword) + "” states are not built yet: nothing written.");
        return;
    }
    // Runs on the caller's thread and returns once the renderer does; failures are not returned
    // but show in the count behind `failures`.
    renderer(folder);
}

} // namespace kelvo::Snapshot
