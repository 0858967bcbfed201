#include <QSizeF>

#include <array>
#include <string>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatStates.h"
#include "app/snapshot/extras/ExtrasShots.h"
#include "app/snapshot/setup/SetupStates.h"
#include "app/store/AppStoreCore.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/ledger/Ledger.h"
#include "core/samples/SampleData.h"
#include "core/samples/SecondCompany.h"

namespace kelvo::Snapshot {

namespace {

// One shot or series of the default run after the screens, given the run's store (the demo
// books' with "--sample", else the second company's) and the output folder. A step that is
// not built yet has no function: the run names it and goes on.
using SeriesStep = void (*)(AppStore& store, const std::filesystem::path& folder);
struct Series {
    std::string_view name;
    SeriesStep render = nullptr;
};

void renderTransactionWidths(AppStore&, const std::filesystem::path& folder);
void renderSampleTaxFiling(AppStore&, const std::filesystem::path& folder) { renderTaxFiling(folder); }
void renderSampleCommandMenu(AppStore&, const std::filesystem::path& folder);
void renderEntryEditor(AppStore& store, const std::filesystem::path& folder);
void renderRecurringEditor(AppStore& store, const std::filesystem::path& folder);
void renderInvoicePapers(AppStore& store, const std::filesystem::path& folder);
void renderPlanShots(AppStore&, const std::filesystem::path& folder) { renderPlans(folder); }
void renderInvestmentShots(AppStore&, const std::filesystem::path& folder) { renderInvestments(folder); }
void renderGuidedSetupShots(AppStore&, const std::filesystem::path& folder) { renderSetupShots(folder); }

// With "--sample", after the screens.
constexpr std::array<Series, 3> sampleSeries{{
    {"the tax filing shots", &renderSampleTaxFiling},
    {"command-menu.png", &renderSampleCommandMenu},
    {"the transactions widths", &renderTransactionWidths},
}};

// Without "--sample", after the screens, in this order, on one store over the second
// company's books (what the extras change in them the invoice papers see).
constexpr std::array<Series, 8> companySeries{{
    {"entry-editor.png", &renderEntryEditor},
    {"recurring-editor.png", &renderRecurringEditor},
    {"the chat shots", &renderDefaultChatShots},
    {"the extra shots", &renderExtras},
    {"the invoice papers", &renderInvoicePapers},
    {"the plans shots", &renderPlanShots},
    {"the investments shots", &renderInvestmentShots},
    {"the guided-setup shots", &renderGuidedSetupShots},
}};

Workspace secondCompany() {
    SampleLog log("Second company sample: ");
    return SecondCompany::books(log);
}

// The memos of the hosting supplier's monthly usage bills begin with its name.
constexpr std::string_view hostingSupplier = "AWS";

// A reconciliation of the account "1010" through 2026-10-31 with every line ticked but the
// hosting supplier's usage bills, stored in `books`; nothing when there is no such account or
// the books refuse it.
void prepareReconciliation(Workspace& books) {
    const Account* account = nullptr;
    for (const Account& candidate : books.accounts)
        if (candidate.code == "1010") {
            account = &candidate;
            break;
        }
    if (!account) return;
    const LocalDate statementDate(2026, 10, 31);
    Reconciliation reconciliation;
    reconciliation.id = Uuid::random();
    reconciliation.accountID = account->id;
    reconciliation.currency = CurrencyCode::usd();
    reconciliation.statementDate = statementDate;
    reconciliation.statementBalance = ledgerOf(books).balance(*account, statementDate);
    for (const ReconciliationStatus::Item& item : reconciliationStatus(books, reconciliation).items)
        if (!item.entry.memo.starts_with(hostingSupplier)) reconciliation.clearedLineIDs.insert(item.line.id);
    try {
        saveReconciliation(books, std::move(reconciliation));
    } catch (const std::exception&) {
        // The screen then shows no prepared reconciliation; the shot is still taken.
    }
}

std::string shotName(Screen screen) { return std::string(enumName(screen)) + ".png"; }

void renderScreens(const std::filesystem::path& folder) {
    const SnapshotSize size = windowSize();
    for (const Screen screen : screens()) {
        Workspace books = usesSample() ? SampleData::demo() : secondCompany();
        if (!usesSample() && screen == Screen::reconciliation) prepareReconciliation(books);
        const std::unique_ptr<AppStore> shotStore = store(std::move(books));
        shotStore->setScreen(screen);
        render(rootView(*shotStore), QSizeF(size.width, size.height), folder / shotName(screen));
    }
}

// The transactions page at four window widths, with and without the chat panel.
void renderTransactionWidths(AppStore&, const std::filesystem::path& folder) {
    struct Width {
        int width;
        bool chat;
    };
    for (const Width row : {Width{1440, false}, Width{1440, true}, Width{1280, true}, Width{1100, false}}) {
        const std::unique_ptr<AppStore> shotStore = store(SampleData::demo());
        if (shotStore->isSidebarCollapsed() != row.chat) shotStore->toggleSidebar(false);
        shotStore->setScreen(Screen::transactions);
        std::optional<Uuid> payout;
        for (const JournalEntry& entry : shotStore->workspace().entries)
            if (entry.memo == "Stripe payout" && entry.date == LocalDate(2026, 11, 5)) {
                payout = entry.id;
                break;
            }
        shotStore->setSelectedEntryID(payout);
        shotStore->setChatOpen(row.chat);
        const std::string name = "transactions-" + std::to_string(row.width) + (row.chat ? "-chat" : "") + ".png";
        render(rootView(*shotStore), QSizeF(row.width, 900), folder / name);
    }
}

// The command palette open on "pay" over the transactions page of fresh demo books.
void renderSampleCommandMenu(AppStore&, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shotStore = store(SampleData::demo());
    shotStore->setScreen(Screen::transactions);
    Extras::commandMenuShot(*shotStore, QStringLiteral("pay"), folder / "command-menu.png");
}

// The entry editor on the Jakarta payroll at its own size: its journal table with rate columns
// is wider than a fixed frame would be, and a frame narrower than the sheet cuts its right side.
void renderEntryEditor(AppStore& store, const std::filesystem::path& folder) {
    const JournalEntry* payroll = Extras::entryWithMemo(store.workspace(), "Payroll · Jakarta team");
    render(editorView(store, sheets::Entry{payroll ? std::optional<JournalEntry>(*payroll) : std::nullopt}),
           std::nullopt, folder / "entry-editor.png");
}

// The recurring editor on the books' first recurring item at its own size: its schedule
// column sits beside the fields, wider than a fixed frame would be.
void renderRecurringEditor(AppStore& store, const std::filesystem::path& folder) {
    const RecordList<RecurringItem>& items = store.workspace().recurring;
    render(editorView(store,
                      sheets::Recurring{items.empty() ? std::nullopt : std::optional<RecurringItem>(items.front())}),
           std::nullopt, folder / "recurring-editor.png");
}

// Seven pages of six invoices of the live books on letter paper, in their own template and in two others.
void renderInvoicePapers(AppStore& store, const std::filesystem::path& folder) {
    struct Paper {
        const char* number;
        const char* name;
        std::optional<InvoiceTemplate> design;
    };
    for (const Paper& paper :
         {Paper{"INV-0211", "invoice-paper", std::nullopt}, Paper{"INV-0213", "invoice-paper-paid", std::nullopt},
          Paper{"INV-0219", "invoice-paper-id", std::nullopt},
          Paper{"INV-0216", "invoice-paper-bold", InvoiceTemplate::bold},
          Paper{"INV-0211", "invoice-paper-bold-overdue", InvoiceTemplate::bold},
          Paper{"INV-0213", "invoice-paper-minimal", InvoiceTemplate::minimal},
          Paper{"INV-0219", "invoice-paper-minimal-id", InvoiceTemplate::minimal}}) {
        const BusinessDocument* document = Extras::documentNumbered(store.workspace(), paper.number);
        if (!document) continue;
        Extras::documentPageShot(store.workspace(), *document, paper.design, true, std::nullopt, store.today(),
                                 folder / (std::string(paper.name) + ".png"));
    }
}

template <std::size_t N>
void renderSeries(const std::array<Series, N>& series, AppStore& store, const std::filesystem::path& folder) {
    for (const Series& step : series) {
        if (step.render)
            step.render(store, folder);
        else
            say("not built yet: " + std::string(step.name));
    }
}

} // namespace

void renderDefaultRun(const std::filesystem::path& folder) {
    renderScreens(folder);
    if (usesSample()) {
        const std::unique_ptr<AppStore> runStore = store(SampleData::demo());
        renderSeries(sampleSeries, *runStore, folder);
    } else {
        const std::unique_ptr<AppStore> runStore = store(secondCompany());
        renderSeries(companySeries, *runStore, folder);
    }
}

} // namespace kelvo::Snapshot
