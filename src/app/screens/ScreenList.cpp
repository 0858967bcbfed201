/*
 * Builds the parts that screen areas lend each other and registers the screens into one set of
 * shell services. The constructor first makes the entry, paper and settings parts, completes them
 * with what the run supplies, and then hands them to the registrations, which write into
 * `services_` through a `ScreenRegistry`. What the run does not offer becomes a default part, a
 * null function or a function left unset, so the screens are registered either way. `withPage`
 * uses the same kind of registry on a copy to exchange a single page.
 */
#include "app/screens/ScreenList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/ai/AIProviderStore.h"
#include "app/screens/PaperParts.h"
#include "app/screens/SettingsScreenParts.h"
#include "app/store/AppStoreCore.h"
#include "app/store/MailProgram.h"
#include "app/views/activity/ActivityScreens.h"
#include "app/views/agents/AgentSheets.h"
#include "app/views/analytics/AnalyticsScreens.h"
#include "app/views/attention/AttentionBell.h"
#include "app/views/attention/AttentionParts.h"
#include "app/views/banking/BankingScreens.h"
#include "app/views/calendar/CalendarScreens.h"
#include "app/views/chart/ChartScreens.h"
#include "app/views/chat/ChatScreens.h"
#include "app/views/contacts/ContactsScreens.h"
#include "app/views/documents/DocumentScreens.h"
#include "app/views/documents/model/DocumentActions.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/goals/GoalsScreens.h"
#include "app/views/investments/InvestmentsScreens.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/ledger/model/LedgerExport.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/overview/OverviewScreens.h"
#include "app/views/paper/DocumentPreview.h"
#include "app/views/paper/PDFPassword.h"
#include "app/views/planner/PlannerScreens.h"
#include "app/views/providers/ProviderScreens.h"
#include "app/views/reconciliation/ReconciliationScreens.h"
#include "app/views/recurring/RecurringScreens.h"
#include "app/views/reports/ReportScreens.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/settings/SettingsScreens.h"
#include "app/views/setup/SetupScreens.h"
#include "app/views/taxes/TaxReturnPaper.h"
#include "app/views/taxes/TaxesScreens.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/documents/DocumentIndex.h"

namespace kelvo {

namespace {

// The export sheet's printed parts: its files locked with the paper area's PDF protection, the
// ledger's lines and the tax return's papers.
ExportParts writingExportParts() {
    ExportParts parts;
    parts.protect = [](const std::filesystem::path& path, const std::string& password) {
        PDFPassword::protect(path, password);
    };
    parts.ledgerLines = [](const Workspace& books, const std::optional<Uuid>& account, LocalDate from, LocalDate to,
                           const std::string& query, LocalDate today) {
        // Made first, because both the model and the exported rows read the names.
        const LedgerNames names(books);
        std::optional<Account> shown;
        // `shown` stays empty both when no account is asked for and when the id is not in the
        // books.
        for (const Account& candidate : books.accounts)
            if (account && candidate.id == *account) shown = candidate;
        const LedgerModel model(books, names, LedgerModel::Inputs{shown, from, to, query, today});
        return LedgerExport::rows(books, names, model, from, to);
    };
    parts.taxReturnPaper = taxReturnPaperParts();
    parts.taxReturnTitles = [](const TaxReturn& taxReturn) {
        return std::pair{TaxTexts::returnTitle(taxReturn), TaxTexts::periodTitle(taxReturn.period)};
    };
    return parts;
}

// Opens the reminder messages of the overdue invoices `documentIDs` of `store`'s books in the
// mail program, together, so that those it cannot open are told of in one notice.
void openReminderMails(AppStore& store, const std::vector<Uuid>& documentIDs) {
    const Workspace& books = store.workspace();
    std::vector<MailMessage> messages;
    for (const Uuid& id : documentIDs) {
        // An id that is not in the books is skipped, and so is a document that yields no reminder:
        // of three ids, one unknown and one without a reminder, a single message is left to open.
        const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, id);
        if (!at) continue;
        if (std::optional<MailMessage> reminder = DocumentActions::reminderMessage(books, books.documents[*at], store.today()))
            messages.push_back(std::move(*reminder));
    }
    MailProgram::open(store, messages);
}

} // namespace

// `agentsPageChat` is dereferenced in the initialiser list, before the body runs, so it must not
// be null.
ScreenList::ScreenList(ScreenListInputs inputs)
    : entryParts_(entryPanelParts()),
      paperParts_(documentPaperParts()),
      settingsParts_(settingsScreenParts(*inputs.agentsPageChat, AIProviderStore::shared())) {
    // Invoices and bills take the entry panel's attachments section.
    paperParts_.attachments = [make = entryParts_.attachments](AppStore& store, ViewContext& context,
                                                               const Uuid& recordID, QWidget* parent) -> QWidget* {
        // The entry panel makes a part, while the document screens want a plain widget; where no
        // part is made, no widget is returned.
        EntryPanelPart* part = make(store, context, recordID, parent);
        return part ? part->widget() : nullptr;
    };
    // These two must be in place before `registerSettingsScreen` receives the parts further down.
    settingsParts_.rescheduleReminders = std::move(inputs.rescheduleReminders);
    settingsParts_.diskEncryption = std::move(inputs.diskEncryption);
    // The registry works on `services_` itself, so the registrations below fill what `services()`
    // returns.
    ScreenRegistry screens(services_, ScreenListKey{});

    // The screens over the books' records.
    registerActivityScreens(screens);
    registerAgentSheets(screens);
    registerBankingScreens(screens);
    registerCalendarScreens(screens);
    registerChartScreens(screens);
    registerContactsScreens(screens, paperParts_);
    registerDocumentScreens(screens, paperParts_);
    registerEntryEditors(screens);
    registerInvestmentsScreens(screens);
    registerLedgerScreens(screens, entryParts_);
    registerReconciliationScreens(screens);
    registerRecurringScreens(screens);
    // When the run writes no files, the report screens get default parts, without the password,
    // ledger and tax paper functions.
    registerReportScreens(screens, inputs.writesFiles ? writingExportParts() : ExportParts{});
    registerTaxesScreens(screens);
    screens.previewWindow([](AppStore& books, const PreviewRequest& request) -> QWidget* {
        return new DocumentPreviewWindow(books, DocumentPreviewRequest{request.documentID, request.term});
    });

    // The screens that speak to the chat and to the run's services.
    OverviewParts overviewParts = overviewAttentionParts();
    // The chat function is copied here, as the chat panel needs it again below.
    overviewParts.setupFlow = setupFlowPart(inputs.chat);
    registerOverviewScreens(screens, std::move(overviewParts));
    // A null function tells the goals screens that no mail can be opened.
    registerGoalsScreens(screens, GoalsServices{inputs.askAgent, inputs.opensMail ? &openReminderMails : nullptr});
    AnalyticsParts analyticsParts;
    analyticsParts.reportOptions = &ReportOptionsStore::options;
    analyticsParts.setReportOptions = &ReportOptionsStore::setOptions;
    // Left unset when there is no agent to ask: wrapping an empty function in the lambda would
    // make `ask` look available.
    if (inputs.askAgent)
        analyticsParts.ask = [ask = inputs.askAgent](AppStore&, const QString& question) { ask(question); };
    registerAnalyticsScreens(screens, std::move(analyticsParts));
    registerPlannerScreens(screens, inputs.askAgent);
    registerProviderScreens(screens, AIProviderStore::shared());
    registerSettingsScreen(screens, settingsParts_);
    // The chat exports PDFs through the same function as the invoice and bill screens.
    registerChatPanel(screens, inputs.chat, AIProviderStore::shared(),
                      inputs.writesFiles ? ChatServices{paperParts_.exportPDF, {}, {}} : ChatServices{});
    // Moved only now, after the goals, analytics and planner screens have taken their copies; an
    // earlier move would leave them a function with unspecified content.
    screens.askAgent(std::move(inputs.askAgent));
    // The bell in every screen's corner, which tells the launcher its count.
    screens.attentionBell(
        [count = std::move(inputs.attentionCount)](AppStore& books, ViewContext& context) -> QWidget* {
            // Each bell is handed the function this factory holds, so a bell made later reports
            // its count to the same place.
            return new AttentionBell(books, context, count);
        });
}

// The registry here works on the copy, so `services_` and the windows built over it keep the page
// they had.
ShellServices ScreenList::withPage(Screen screen, PageFactory page) const {
    ShellServices preset = services_;
    ScreenRegistry(preset, ScreenListKey{}).presetPage(screen, std::move(page));
    return preset;
}

} // namespace kelvo
