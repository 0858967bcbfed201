/*
 * Renders a fixed route of window and sheet pictures to PNG files, a long one in Arabic and a
 * short one in any other language. renderRTLSweep makes the demo books once and passes them down,
 * and each shot builds an AppStore of its own, so no shot inherits another's screen or selection.
 * Window pages are SweepPage records applied by renderSweepPage; sheets shown alone go through
 * renderSheet, which renderEditor wraps for the editor sheets. The chat is the shared state:
 * ShownChat installs it for as long as it lives, so it must outlive the render call that shows it.
 */
#include "app/snapshot/RTLSweep.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>
#include <iostream>
#include <vector>

#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SettingsState.h"
#include "app/store/state/SetupState.h"
#include "app/l10n/L10n.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/WelcomeView.h"
#include "app/views/shell/WorkspaceSwitcher.h"
#include "app/views/reports/model/ExportTarget.h"
#include "core/books/StarterBooks.h"
#include "core/documents/DocumentFigures.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"

namespace kelvo::Snapshot {

namespace {

// The first account with this code, or null when there is none. The pointer leads into `books`, so
// it holds only while those books live and their accounts stay unchanged.
const Account* accountByCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// Changes the section alone and not the screen, so the pages that use it as their config also name
// S::settings as their screen.
void showSection(AppStore& store, SettingsSection section) {
    store.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
}

// The main screens of the Arabic route, after "main-transactions", in order. Each shows its
// page as it opens, through the window shell's own routing of the store's screen.
std::vector<SweepPage> arabicPages(const Workspace& books) {
    // Stays empty when the books have no account 6100; the ledger page is then still rendered,
    // with no account set.
    std::optional<Uuid> expenses;
    if (const Account* account = accountByCode(books, "6100")) expenses = account->id;
    using S = Screen;
    // The values after the screen are, in order, chat, folded, size, select and config. Pages with
    // a config must therefore spell out the four before it, even at their defaults.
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
             // The account id is captured by value because this lambda runs in renderSweepPage,
             // long after arabicPages has returned. The range is the whole of October 2026, with
             // both end days named.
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
    // Given in points, and used by the first three pages; the last one has no size and so falls
    // back to windowPoints().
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

// Renders in list order. A page cannot rely on what an earlier one set, since renderSweepPage
// starts each from a new store.
void renderPages(const std::vector<SweepPage>& pages, const Workspace& books, const std::filesystem::path& folder) {
    for (const SweepPage& page : pages) renderSweepPage(page, books, folder);
}

// A chat shown in the window's chat panel while it lives; the run's own chat again after.
class ShownChat {
public:
    // The messages are set before the chat is shown, so the panel never shows it half filled. The
    // chat stays owned here; show is handed a plain pointer.
    explicit ShownChat(std::vector<ChatMessage> messages) : chat_(ChatShots::freshChat()) {
        chat_->setMessages(std::move(messages));
        ChatShots::show(chat_.get());
    }
    // The destructor's body runs before chat_ is destroyed, so the shared pointer is cleared while
    // the chat still exists. It does not bring back an earlier ShownChat: if two were nested, the
    // end of the inner one would hide the outer one's chat too. Keep one alive at a time.
    ~ShownChat() { ChatShots::show(nullptr); }
    ShownChat(const ShownChat&) = delete;
    ShownChat& operator=(const ShownChat&) = delete;

private:
    std::unique_ptr<AgentChat> chat_;
};

// A store as every shot of the sweep starts one: the overview, the sidebar open, the chat
// panel closed and no entry selected, set in that order.
std::unique_ptr<AppStore> overviewStore(const Workspace& books) {
    std::unique_ptr<AppStore> made = store(books);
    made->setScreen(Screen::overview);
    // toggleSidebar flips the current state, so it is called only when the sidebar is collapsed;
    // an unconditional call would close an open one.
    if (made->isSidebarCollapsed()) made->toggleSidebar(false);
    made->setChatOpen(false);
    made->setSelectedEntryID(std::nullopt);
    return made;
}

// One sheet of the sweep alone, without the window around it, at its own size.
void renderSheet(const std::string& name, const Workspace& books, const std::function<SnapshotView(AppStore&)>& view,
                 const std::filesystem::path& folder) {
    // The view keeps a reference to this store, so the store has to live until render returns.
    const std::unique_ptr<AppStore> made = overviewStore(books);
    render(view(*made), std::nullopt, folder / (name + ".png"));
}

void renderEditor(const std::string& name, const Workspace& books, EditorSheet sheet,
                  const std::filesystem::path& folder) {
    // Capturing `sheet` by reference is enough, because renderSheet calls the lambda before it
    // returns and does not keep it.
    renderSheet(name, books, [&sheet](AppStore& made) { return editorView(made, sheet); }, folder);
}

// The general ledger's month calendar as its date menu shows it: October 2026 with the 15th
// picked and the books' `today` outlined, inset 8 points on the raised background.
class PaddedCalendar : public QWidget {
public:
    // `today` comes from the caller and is separate from the two fixed October dates, so the
    // outlined day follows the store while the picked day and the month shown do not. The layout
    // and the calendar are children of this widget and are deleted with it.
    explicit PaddedCalendar(LocalDate today) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(8, 8, 8, 8);
        auto* calendar = new MonthCalendar(LocalDate(2026, 10, 15), LocalDate(2026, 10, 1), today, this);
        calendar->onPick = [](LocalDate) {};
        column->addWidget(calendar);
    }

protected:
    // Fills the whole widget, so the 8-point margins that the calendar does not cover get the
    // raised colour as well.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
    }
};

// The first issued bill with an open part to pay, as the payment sheet is shown for it.
std::optional<BusinessDocument> openBill(const Workspace& books) {
    // Made once before the loop, because openInstallments is asked again for every issued bill
    // until one has something open. Drafts, invoices and bills with nothing open are passed over,
    // and the match is returned as a copy.
    const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::bill && document.status == DocumentStatus::issued &&
            !openInstallments(document, codes, false, std::nullopt).empty())
            return document;
    return std::nullopt;
}

// The onboarding and workspace screens of the Arabic route.
void renderOnboarding(const Workspace& books, const std::filesystem::path& folder) {
    {
        const std::unique_ptr<AppStore> made = overviewStore(books);
        AppStore& shown = *made;
        // The lambda gives back a new widget that refers to `shown`; the store is declared outside
        // the call and so outlives the picture.
        render([&shown](ViewContext&) -> QWidget* { return new WelcomeView(shown); }, windowPoints(),
               folder / "main-onboarding-welcome.png");
    }
    {
        // New rupiah books of a dental practice: the guided setup's first stage, the choice of
        // agent program open, beside a chat with nothing said yet.
        Workspace dental =
            starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0));
        // Set before the store is made from these books, so that the setup screen starts from this
        // date.
        dental.profile.openingDate = LocalDate(2026, 10, 31);
        const std::unique_ptr<AppStore> made = overviewStore(dental);
        made->editState<SetupState>([](SetupState& state) { state.setupChoosingAgent = true; });
        // An empty list still installs a fresh chat, which keeps the run's own chat out of the
        // picture. It has to be declared before the render and stay in scope through it.
        const ShownChat empty({});
        render(rootView(*made), windowPoints(), folder / "main-onboarding-setup.png");
    }
    {
        // The command palette over the overview, searching for "pay".
        const ShownChat chat(sweepChat(true));
        const std::unique_ptr<AppStore> made = overviewStore(books);
        // A Drive instead of a single render, because the palette has to be opened and given its
        // text in a window that already exists.
        Drive drive(rootView(*made), windowPoints());
        made->setCommandMenuOpen(true);
        drive.settle(8);
        // The palette is looked up only after the menu was opened and the window settled. If the
        // host is not a RootView or has no palette, the query is skipped and the shot is still
        // taken.
        if (auto* root = qobject_cast<RootView*>(drive.host()); root && root->palette())
            root->palette()->setQuery(QStringLiteral("pay"));
        drive.shot(folder / "main-workspaces-palette.png");
        // The menu is closed while the driven window still exists, and the window is closed before
        // the store it refers to goes out of scope.
        made->setCommandMenuOpen(false);
        drive.close();
    }
    {
        // renderSheet installs no chat itself, so this one covers its whole call.
        const ShownChat empty({});
        renderSheet("sheet-workspaces-switcher", books, [](AppStore& made) -> SnapshotView {
            return [&made](ViewContext&) -> QWidget* { return new WorkspaceSwitcher(made); };
        }, folder);
    }
}

// Every editor sheet of the Arabic route, each alone at its own size.
void renderEditorSheets(const Workspace& books, LocalDate today, const std::filesystem::path& folder) {
    renderEditor("sheet-transactions", books, sheets::NewEntry{TransactionKind::moneyOut, std::nullopt}, folder);
    renderEditor("sheet-invoices", books, sheets::Document{DocumentKind::invoice, std::nullopt}, folder);
    // Without an open bill the payment sheet is left out, and no sheet-bills.png is written.
    if (const std::optional<BusinessDocument> bill = openBill(books))
        renderEditor("sheet-bills", books, sheets::Payment{bill->id}, folder);
    // Books without recurring items still get this shot: the sheet is then opened with no item.
    std::optional<RecurringItem> item;
    if (!books.recurring.empty()) item = books.recurring.front();
    renderEditor("sheet-recurring", books, sheets::Recurring{item}, folder);
    // A new account opens on the editor's first type, assets, filed under no group.
    const EditorSheet newAccount = sheets::NewAccount{AccountType::asset, std::nullopt, false};
    const Account* bank = accountByCode(books, "1010");
    // Unlike the bill, this shot is made in either case: the account with code 1010 is edited if
    // the books have it, else the new-account sheet stands in. The account is copied into the
    // sheet, so the pointer is not needed later.
    renderEditor("sheet-banking", books, bank ? EditorSheet(sheets::EditAccount{*bank}) : newAccount, folder);
    renderEditor("sheet-investments", books, sheets::NewHolding{}, folder);
    renderEditor("sheet-contacts", books, sheets::EditContact{}, folder);
    renderEditor("sheet-chart-of-accounts", books, newAccount, folder);
    renderSheet("sheet-general-ledger-calendar", books, [](AppStore& made) -> SnapshotView {
        // The date is read from the store now and captured by value, so the inner lambda keeps no
        // reference to the store.
        return [today = made.today()](ViewContext&) -> QWidget* { return new PaddedCalendar(today); };
    }, folder);
    // The first return names both the account and the period start of the payment sheet. With no
    // returns, reading front() would be undefined, so the shot is skipped.
    const std::vector<TaxReturn> returns = taxReturns(books, today);
    if (!returns.empty())
        renderEditor("sheet-taxes", books, sheets::TaxPayment{returns.front().account.id, returns.front().period.start},
                     folder);
    // The export sheet takes a report's id rather than the report, so a target is filled in just
    // to derive that id.
    ExportTarget report;
    report.report = ReportKind::profitAndLoss;
    renderEditor("sheet-reports", books, sheets::Export{report.id(), {}}, folder);
}

} // namespace

// The amounts are fixed text and not computed from the books, so a change to the demo books does
// not reach them. Only the answer's role is set; the question keeps the default role of
// ChatMessage.
std::vector<ChatMessage> sweepChat(bool arabic) {
    ChatMessage question;
    ChatMessage answer;
    answer.role = ChatMessage::Role::assistant;
    if (arabic) {
        question.text = "كيف كان أداؤنا هذا الشهر؟";
        answer.text = "كان أكتوبر قويًا: **الإيرادات $57,814.67** وصافي الدخل **$35,766.27**. ارتفع النقد بمقدار "
                      "$13,126.55 إلى $187,761.21.\n\nهناك ثلاث فواتير متأخرة (10,500$)، وأكبرها Juniper Foods "
                      "بمبلغ SGD 8,072.40.";
        answer.tools = {"get_overview", "get_profit_and_loss"};
    } else {
        question.text = "今月の業績はどうでしたか?";
        answer.text = "10月は好調でした: **売上 $57,814.67**、**純利益 $35,766.27**。現金は $13,126.55 増えて "
                      "$187,761.21 になりました。";
        answer.tools = {"get_overview"};
    }
    return {question, answer};
}

void renderSweepPage(const SweepPage& page, const Workspace& books, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shotStore = store(books);
    shotStore->setScreen(page.screen);
    // Flips the sidebar only when it differs from what the page wants. With `folded` true and the
    // sidebar open the two differ and it is toggled once; when they already agree it is left
    // alone.
    if (shotStore->isSidebarCollapsed() != page.folded) shotStore->toggleSidebar(false);
    // After the sidebar, so that the room the chat makes acts on the sidebar just set.
    shotStore->setChatOpen(page.chat);
    // Cleared first, so a `select` that matches no entry leaves nothing selected. When several
    // entries share the number, the first one wins.
    shotStore->setSelectedEntryID(std::nullopt);
    if (page.select) {
        for (const JournalEntry& entry : books.entries)
            if (entry.number == *page.select) {
                shotStore->setSelectedEntryID(entry.id);
                break;
            }
    }
    // Runs last, so a page's config can override anything set above.
    if (page.config) page.config(*shotStore);
    // Arabic gets the Arabic chat and every other language, English included, the Japanese one.
    // The object stays in scope until the picture is written.
    const ShownChat chat(sweepChat(language() == AppLanguage::ar));
    // Pages without a size of their own take the run's window size.
    render(rootView(*shotStore), page.size.value_or(windowPoints()), folder / (page.name + ".png"));
}

std::string sweepLanguageLine(const AppStore& probe) {
    // A language name that the enum does not know counts as `system`, so the line then begins
    // "language system". The variable hides the function of the same name in this body, which is
    // why the call below is written L10n::language().
    const AppLanguage language = enumFromName<AppLanguage>(probe.language()).value_or(AppLanguage::system);
    // The "resolved" part reads the interface's language, while "rtl" is worked out from the
    // store's setting; the two come from separate sources, so the line shows when they disagree.
    return "language " + std::string(enumName(language)) + " resolved " + std::string(enumName(L10n::language())) +
           " rtl " + (resolved(language) == AppLanguage::ar ? "true" : "false");
}

void renderRTLSweep(const std::filesystem::path& folder) {
    // Has to come before anything is written to stdout, as setvbuf may only be used on a stream
    // not yet written to. unitbuf does the like for std::cout, which flushes after each output.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::cout << std::unitbuf;
    const Workspace books = SampleData::demo();
    // Read once and used to choose the whole route.
    const bool arabic = language() == AppLanguage::ar;
    const std::unique_ptr<AppStore> probe = store(books);
    say(sweepLanguageLine(*probe));
    const std::unique_ptr<AppStore> base = overviewStore(books);
    // Taken from a store rather than from the system clock, so the tax returns are worked out for
    // the same day the sheets' stores use.
    const LocalDate today = base->today();

    // The one page both routes share; it opens with entry JE-0122 selected.
    renderSweepPage({"main-transactions", Screen::transactions, false, false, std::nullopt, "JE-0122"}, books, folder);
    if (!arabic) {
        renderPages(shortPages(), books, folder);
        renderEditor("sheet-new-invoice", books, sheets::Document{DocumentKind::invoice, std::nullopt}, folder);
        renderSweepPage({"main-overview-sidebar", Screen::overview}, books, folder);
        // The short route ends here; everything below is rendered for Arabic alone.
        return;
    }
    renderPages(arabicPages(books), books, folder);
    renderOnboarding(books, folder);
    renderEditorSheets(books, today, folder);
    renderPages(arabicSettings(), books, folder);
    // Not an editor sheet, so it is built directly through renderSheet. Like the rest of this
    // route, its place in the sequence only decides when its file is written, since each shot has
    // its own store.
    renderSheet("sheet-workspaces-new", books, [](AppStore& made) -> SnapshotView {
        return [&made](ViewContext&) -> QWidget* { return new NewWorkspaceSheet(made); };
    }, folder);
    renderPages(arabicShells(), books, folder);
}

} // namespace kelvo::Snapshot
