#include "app/snapshot/RTLSweep.h"

#include <cstdio>
#include <iostream>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SettingsState.h"
#include "app/l10n/L10n.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

const Account* accountByCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

void showSection(AppStore& store, SettingsSection section) {
    store.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
}

// The main screens of the Arabic route, after "main-transactions", in order. Each shows its
// page as it opens, through the window shell's own routing of the store's screen.
std::vector<SweepPage> arabicPages(const Workspace& books) {
    std::optional<Uuid> expenses;
    if (const Account* account = accountByCode(books, "6100")) expenses = account->id;
    using S = Screen;
    return {
        {"main-invoices", S::invoices},
        {"main-bills", S::bills},
        {"main-recurring", S::recurring},
        {"main-banking", S::banking},
        {"main-investments", S::investments},
        {"main-contacts", S::contacts},
        {"main-chart-of-accounts", S::chartOfAccounts},
        {"main-general-ledger", S::generalLedger, false, false, std::nullopt, std::nullopt,
         [expenses](AppStore& store) {
             store.editState<LedgerState>([expenses](LedgerState& state) {
                 state.ledgerAccountID = expenses;
                 state.ledgerRange = DateRange{LocalDate(2026, 10, 1), LocalDate(2026, 10, 31)};
             });
         }},
        {"main-reconciliation", S::reconciliation},
        {"main-taxes", S::taxes},
        {"main-reports", S::profitAndLoss},
        {"main-reports-balance", S::balanceSheet},
        {"main-settings-books", S::settings, false, false, std::nullopt, std::nullopt,
         [](AppStore& store) { showSection(store, SettingsSection::business); }},
        {"main-settings-money", S::settings, false, false, std::nullopt, std::nullopt,
         [](AppStore& store) { showSection(store, SettingsSection::language); }},
        {"main-settings-app", S::settings, false, false, std::nullopt, std::nullopt,
         [](AppStore& store) { showSection(store, SettingsSection::appearance); }},
        {"main-activity", S::agents},
        {"main-overview", S::overview},
    };
}

// The settings sections of the Arabic route's end.
std::vector<SweepPage> arabicSettings() {
    using S = Screen;
    return {
        {"sheet-settings-books-invoice-design", S::settings, false, false, std::nullopt, std::nullopt,
         [](AppStore& store) { showSection(store, SettingsSection::invoiceDesign); }},
        {"sheet-settings-money-currencies", S::settings, false, false, std::nullopt, std::nullopt,
         [](AppStore& store) { showSection(store, SettingsSection::currencies); }},
        {"sheet-settings-app-agents", S::settings, false, false, std::nullopt, std::nullopt,
         [](AppStore& store) { showSection(store, SettingsSection::agents); }},
    };
}

// The window shells that end the Arabic route.
std::vector<SweepPage> arabicShells() {
    using S = Screen;
    const QSizeF narrow(1050, 700);
    return {
        {"shell-1050-chat", S::transactions, true, true, narrow},
        {"shell-1050-chat-open-sidebar", S::transactions, true, false, narrow},
        {"shell-1050", S::invoices, false, false, narrow},
        {"shell-1440-chat", S::transactions, true, false, std::nullopt, "JE-0122"},
    };
}

// The short route of every other language, after "main-transactions".
std::vector<SweepPage> shortPages() {
    using S = Screen;
    return {
        {"main-invoices", S::invoices},
        {"main-reports", S::profitAndLoss},
        {"main-settings", S::settings, false, false, std::nullopt, std::nullopt,
         [](AppStore& store) { showSection(store, SettingsSection::language); }},
    };
}

void renderPages(const std::vector<SweepPage>& pages, const Workspace& books, const std::filesystem::path& folder) {
    for (const SweepPage& page : pages) renderSweepPage(page, books, folder);
}

} // namespace

void renderSweepPage(const SweepPage& page, const Workspace& books, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shotStore = store(books);
    shotStore->setScreen(page.screen);
    if (shotStore->isSidebarCollapsed() != page.folded) shotStore->toggleSidebar(false);
    // After the sidebar, so that the room the chat makes acts on the sidebar just set.
    shotStore->setChatOpen(page.chat);
    shotStore->setSelectedEntryID(std::nullopt);
    if (page.select) {
        for (const JournalEntry& entry : books.entries)
            if (entry.number == *page.select) {
                shotStore->setSelectedEntryID(entry.id);
                break;
            }
    }
    if (page.config) page.config(*shotStore);
    const SnapshotSize window = windowSize();
    render(rootView(*shotStore), page.size.value_or(QSizeF(window.width, window.height)),
           folder / (page.name + ".png"));
}

std::string sweepLanguageLine(const AppStore& probe) {
    const AppLanguage language = enumFromName<AppLanguage>(probe.language()).value_or(AppLanguage::system);
    return "language " + std::string(enumName(language)) + " resolved " + std::string(enumName(L10n::language())) +
           " rtl " + (resolved(language) == AppLanguage::ar ? "true" : "false");
}

void renderRTLSweep(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::cout << std::unitbuf;
    const Workspace books = SampleData::demo();
    const bool arabic = language() == AppLanguage::ar;
    const std::unique_ptr<AppStore> probe = store(books);
    say(sweepLanguageLine(*probe));

    renderSweepPage({"main-transactions", Screen::transactions, false, false, std::nullopt, "JE-0122"}, books, folder);
    if (!arabic) {
        renderPages(shortPages(), books, folder);
        say("not built yet: sheet-new-invoice.png");
        renderSweepPage({"main-overview-sidebar", Screen::overview}, books, folder);
        return;
    }
    renderPages(arabicPages(books), books, folder);
    say("not built yet: the onboarding, workspace and editor sheet shots");
    renderPages(arabicSettings(), books, folder);
    say("not built yet: sheet-workspaces-new.png");
    renderPages(arabicShells(), books, folder);
}

} // namespace kelvo::Snapshot
