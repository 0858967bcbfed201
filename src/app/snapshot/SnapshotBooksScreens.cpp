/*
 * Wires the screens over the books into the window's services. Each call hands one area the page
 * and editor slots it has to fill, and nothing comes back, so a slot that is not passed on here
 * stays as it was. The slots are told apart by their position in the call: two pages swapped would
 * still compile and show the wrong screen.
 */
#include "app/snapshot/SnapshotBooksScreens.h"

#include "app/store/DocumentPaperParts.h"
#include "app/store/EntryPanelParts.h"
#include "app/views/agents/AgentSheets.h"
#include "app/views/banking/BankingScreens.h"
#include "app/views/chart/ChartScreens.h"
#include "app/views/contacts/ContactsScreens.h"
#include "app/views/documents/DocumentScreens.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/investments/InvestmentsScreens.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/reconciliation/ReconciliationScreens.h"
#include "app/views/recurring/RecurringScreens.h"
#include "app/views/reports/ReportScreens.h"
#include "app/views/shell/ShellServices.h"
#include "app/views/taxes/TaxesScreens.h"

namespace kelvo::Snapshot {

void registerBooksScreens(ShellServices& services, const EntryPanelParts& entryParts,
                          const DocumentPaperParts& paperParts) {
    registerChartScreens(services.pages[Screen::chartOfAccounts], services.editors[EditorKind::account],
                         services.editors[EditorKind::renameGroup]);
    // These sheets have editor slots only and no page of their own.
    registerAgentSheets(services.editors[EditorKind::pendingChanges], services.editors[EditorKind::proposal]);
    registerDocumentScreens(services.pages[Screen::invoices], services.pages[Screen::bills],
                            services.editors[EditorKind::document], services.editors[EditorKind::payment],
                            paperParts);
    // The entry editors are registered apart from the ledger pages, which get `entryParts` in the
    // next call.
    registerEntryEditors(services.editors[EditorKind::entry], services.editors[EditorKind::voidEntry]);
    // One call covers three pages, in the order general ledger, transactions, journal.
    registerLedgerScreens(services.pages[Screen::generalLedger], services.pages[Screen::transactions],
                          services.pages[Screen::journal], entryParts);
    // The tax code editor and the customer statement are filled here as well, not with taxes or
    // documents. `paperParts` is the same object the document screens were given.
    registerContactsScreens(services.pages[Screen::contacts], services.editors[EditorKind::contact],
                            services.editors[EditorKind::taxCode], services.editors[EditorKind::customerStatement],
                            paperParts);
    registerRecurringScreens(services.pages[Screen::recurring], services.editors[EditorKind::recurring]);
    // Takes the whole set of pages, so which ones it fills is decided inside the call.
    registerReportScreens(services.pages);
    // The export sheet without the printed parts the program adds: shots show the sheet,
    // they never write an export.
    registerExportSheet(services.editors[EditorKind::exportSheet], ExportParts{});
    // One page and seven editors, the longest list here, so the order of the slots needs the most
    // care when one is added.
    registerInvestmentsScreens(services.pages[Screen::investments], services.editors[EditorKind::trade],
                               services.editors[EditorKind::holding], services.editors[EditorKind::prices],
                               services.editors[EditorKind::investmentSettings],
                               services.editors[EditorKind::renameHoldingName],
                               services.editors[EditorKind::companyValue],
                               services.editors[EditorKind::importTrades]);
    registerTaxesScreens(services.pages[Screen::taxes], services.editors[EditorKind::taxPayment],
                         services.editors[EditorKind::taxFiling]);
    registerBankingScreens(services.pages[Screen::banking], services.editors[EditorKind::bankAccount],
                           services.editors[EditorKind::importStatement]);
    // Fills a page only; no editor slot is handed over.
    registerReconciliationScreens(services.pages[Screen::reconciliation]);
}

} // namespace kelvo::Snapshot
