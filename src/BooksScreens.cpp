/*
 * Fills the pages and editors tables of the shell's services with the screens for the books, one
 * registration call per area. Each call is handed the slots it serves, picked by Screen or
 * EditorKind, except the reports, which get the whole pages table. The export sheet also needs
 * work from the ledger, paper and tax areas, so callbacks for it are gathered in one ExportParts
 * and handed over when complete. The last step sets the function that opens a document preview.
 */
#include "BooksScreens.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/store/DocumentPaperParts.h"
#include "app/store/EntryPanelParts.h"
#include "app/views/activity/ActivityScreens.h"
#include "app/views/agents/AgentSheets.h"
#include "app/views/banking/BankingScreens.h"
#include "app/views/calendar/CalendarScreens.h"
#include "app/views/chart/ChartScreens.h"
#include "app/views/contacts/ContactsScreens.h"
#include "app/views/documents/DocumentScreens.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/investments/InvestmentsScreens.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/ledger/model/LedgerExport.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/paper/DocumentPreview.h"
#include "app/views/paper/PDFPassword.h"
#include "app/views/reconciliation/ReconciliationScreens.h"
#include "app/views/recurring/RecurringScreens.h"
#include "app/views/reports/ReportScreens.h"
#include "app/views/shell/ShellServices.h"
#include "app/views/taxes/TaxReturnPaper.h"
#include "app/views/taxes/TaxesScreens.h"
#include "app/views/taxes/model/TaxTexts.h"

namespace kelvo {

// The entry parts go on to the ledger screens only, the paper parts to the document and contacts
// screens. The lambdas made in here capture nothing, so none of them holds on to these arguments
// after the return.
void registerBooksScreens(ShellServices& services, const EntryPanelParts& entryParts,
                          const DocumentPaperParts& paperParts) {
    registerActivityScreens(services.pages[Screen::agents]);
    registerCalendarScreens(services.pages[Screen::calendar]);
    registerChartScreens(services.pages[Screen::chartOfAccounts], services.editors[EditorKind::account],
                         services.editors[EditorKind::renameGroup]);
    registerBankingScreens(services.pages[Screen::banking], services.editors[EditorKind::bankAccount],
                           services.editors[EditorKind::importStatement]);
    registerReconciliationScreens(services.pages[Screen::reconciliation]);
    registerAgentSheets(services.editors[EditorKind::pendingChanges], services.editors[EditorKind::proposal]);
    registerEntryEditors(services.editors[EditorKind::entry], services.editors[EditorKind::voidEntry]);
    // Slots are matched by position and those of one table share a type: swapping invoices and
    // bills would still compile and put each page under the other's key.
    registerDocumentScreens(services.pages[Screen::invoices], services.pages[Screen::bills],
                            services.editors[EditorKind::document], services.editors[EditorKind::payment],
                            paperParts);
    registerLedgerScreens(services.pages[Screen::generalLedger], services.pages[Screen::transactions],
                          services.pages[Screen::journal], entryParts);
    registerRecurringScreens(services.pages[Screen::recurring], services.editors[EditorKind::recurring]);
    // Which pages are filled is decided inside this call, so a Screen key used there must not also
    // be given to another call here, or the order of the two would matter.
    registerReportScreens(services.pages);
    // The export sheet of reports, the ledger, taxes and the pack; its files are locked with
    // the paper area's PDF protection.
    ExportParts exportParts;
    exportParts.protect = [](const std::filesystem::path& path, const std::string& password) {
        PDFPassword::protect(path, password);
    };
    // Names and model are built anew on each call from the books passed in, so the rows follow
    // those books. With no account, or an id that no account has, shown stays empty and the model
    // gets no account.
    exportParts.ledgerLines = [](const Workspace& books, const std::optional<Uuid>& account, LocalDate from,
                                 LocalDate to, const std::string& query, LocalDate today) {
        const LedgerNames names(books);
        std::optional<Account> shown;
        for (const Account& candidate : books.accounts)
            if (account && candidate.id == *account) shown = candidate;
        // The range's two ends and today are all LocalDate, so a wrong order here could go
        // unnoticed by the compiler.
        const LedgerModel model(books, names, LedgerModel::Inputs{shown, from, to, query, today});
        return LedgerExport::rows(books, names, model, from, to);
    };
    // Called once, during registration, while the lambdas around it run only when the sheet calls
    // them.
    exportParts.taxReturnPaper = taxReturnPaperParts();
    // The order of the pair matters: the return's title first, its period's title second.
    exportParts.taxReturnTitles = [](const TaxReturn& taxReturn) {
        return std::pair{TaxTexts::returnTitle(taxReturn), TaxTexts::periodTitle(taxReturn.period)};
    };
    // The parts are moved away here, so every callback has to be set above this line.
    registerExportSheet(services.editors[EditorKind::exportSheet], std::move(exportParts));
    // The investments page with its holding panel.
    registerInvestmentsScreens(services.pages[Screen::investments], services.editors[EditorKind::trade],
                               services.editors[EditorKind::holding], services.editors[EditorKind::prices],
                               services.editors[EditorKind::investmentSettings],
                               services.editors[EditorKind::renameHoldingName],
                               services.editors[EditorKind::companyValue],
                               services.editors[EditorKind::importTrades]);
    registerTaxesScreens(services.pages[Screen::taxes], services.editors[EditorKind::taxPayment],
                         services.editors[EditorKind::taxFiling]);
    registerContactsScreens(services.pages[Screen::contacts], services.editors[EditorKind::contact],
                            services.editors[EditorKind::taxCode], services.editors[EditorKind::customerStatement],
                            paperParts);
    // Each call makes a new window and keeps no pointer to it; no parent is passed here, so the
    // caller takes over the raw pointer.
    services.previewWindow = [](AppStore& books, const PreviewRequest& request) -> QWidget* {
        return new DocumentPreviewWindow(books, DocumentPreviewRequest{request.documentID, request.term});
    };
}

} // namespace kelvo
