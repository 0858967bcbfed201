/*
 * Assembles the settings parts that come from other screen areas, and holds the two process-wide
 * openings a snapshot can set. `settingsScreenParts` lets the closing, help, bank import and
 * invoice design areas add their own parts, then adds the agent views and the sample pages, which
 * go through `printedPages` like the invoices do.
 */
#include "app/screens/SettingsScreenParts.h"

#include "app/screens/PaperParts.h"
#include "app/views/banking/BankImportSettingsPart.h"
#include "app/views/contacts/ContactsScreens.h"
#include "app/views/help/HelpScreens.h"
#include "app/views/paper/design/InvoiceDesignSettingsPart.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

// The reference leads to one static object, so a draft assigned through it stays until it is
// cleared.
std::optional<ImportRulesModel::Draft>& Snapshot::bankRuleDraft() {
    static std::optional<ImportRulesModel::Draft> draft;
    return draft;
}

std::optional<DesignOpening>& Snapshot::designOpening() {
    static std::optional<DesignOpening> opening;
    return opening;
}

SettingsParts settingsScreenParts(AgentChat& chat, AIProviderStore& providers) {
    SettingsParts parts;
    parts.chat = &chat;
    registerClosingControl(parts);
    registerHelpSettings(parts);
    // Passed as a function, so the draft is read when that function is called and one set after
    // this registration still counts.
    registerBankImportSettings(parts, [] { return Snapshot::bankRuleDraft(); });
    registerInvoiceDesignSettings(parts, [] { return Snapshot::designOpening(); });
    // The chat and the providers are captured by reference and used whenever a view is made.
    parts.chatModels = [&chat, &providers](AppStore& store, ViewContext&, QWidget* parent) -> QWidget* {
        return new ChatModelsView(store, chat, providers, parent);
    };
    parts.usageSummary = [&chat, &providers](AppStore& store, ViewContext&, QWidget* parent) -> QWidget* {
        return new UsageSummaryView(store, chat, providers, parent);
    };
    parts.samplePages = [](const Workspace& books, const SamplePaper& sample, LocalDate today, bool split) {
        PaperRequest request;
        request.document = sample.document;
        request.forPrint = true;
        request.templateDesign = sample.templateDesign;
        request.accentHex = sample.accentHex;
        request.previewBrand = sample.previewBrand;
        request.sampleCustomer = sample.sampleCustomer;
        request.request = sample.request;
        request.paper = sample.a4 ? PaperSize::a4 : regionalPaper();
        request.fillsPage = true;
        return printedPages(books, request, today, split);
    };
    return parts;
}

} // namespace kelvo
