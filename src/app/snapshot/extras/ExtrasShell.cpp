// The shell section of the extras: rupiah books with very large amounts on three screens, the
// attention popover on its two tabs, the workspace switcher and the window with folded
// sidebar sections and with the sidebar folded to a rail.

#include "app/snapshot/extras/ExtrasShots.h"

#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStore.h"
#include "app/views/attention/AttentionList.h"
#include "app/views/attention/AttentionItems.h"
#include "app/views/shell/WorkspaceSwitcher.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"

namespace kelvo::Snapshot::Extras {

namespace {

// Four October entries of "Kopi Studio" in rupiah, from six digits to twelve billion.
Workspace rupiahBooks() {
    // The look-ups below return pointers into these books, or null when the chart has no account
    // with that code.
    Workspace books = starter("Kopi Studio", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    const Account* bank = accountWithCode(books, "1010");
    const Account* income = accountWithCode(books, "4000");
    const Account* expense = accountWithCode(books, "6100");
    // Without one of the three accounts the starter books go back with no entries, and the three
    // screens are still shot.
    if (!bank || !income || !expense) return books;
    // Copies, because the pointers lead into `books`, which record() changes in each turn of the
    // loop.
    const Account bankAccount = *bank;
    const Account incomeAccount = *income;
    const Account expenseAccount = *expense;
    struct Row {
        int day;
        const char* memo;
        const char* amount;
        bool in;
    };
    for (const Row& row :
         {Row{3, "Penjualan kopi · Oktober", "184500000", true}, Row{8, "Sewa ruko", "1250000000", false},
          Row{12, "Figma", "245000", false}, Row{20, "Katering Hotel Mulia", "12750000500", true}}) {
        const LocalDate date(2026, 10, row.day);
        // The result is read without a check, so the amount of a new row must be a text that
        // parses.
        const Decimal amount = *Decimal::parse(row.amount);
        JournalEntry entry;
        entry.id = Uuid::random();
        // Asked inside the loop, after the earlier rows went into the books, so that the number
        // can take them into account.
        entry.number = nextEntryNumber(books, date);
        entry.date = date;
        entry.memo = row.memo;
        entry.status = EntryStatus::posted;
        entry.source = EntrySource::manual();
        // Money in debits the bank and credits income; money out debits the expense and credits
        // the bank. The rent of 1,250,000,000 is thus a debit of 6100 and a credit of 1010. Both
        // lines carry the same amount, which keeps the entry balanced.
        const Account& debit = row.in ? bankAccount : expenseAccount;
        const Account& credit = row.in ? incomeAccount : bankAccount;
        entry.lines = {JournalLine::makeDebit(debit, amount, CurrencyCode::idr(), Decimal(1)),
                       JournalLine::makeCredit(credit, amount, CurrencyCode::idr(), Decimal(1))};
        try {
            record(books, std::move(entry));
        } catch (const std::exception&) {
            // Left out; the window shows the others.
        }
    }
    return books;
}

void attentionShot(AppStore& store, const QString& tab, const fs::path& file) {
    std::vector<AttentionItem> items = attentionItems(store);
    // With no items waiting the tab is "Activity" whatever the caller asked for. This is decided
    // before the items move into the builder below, since a moved list no longer tells whether it
    // was empty.
    const QString shown = items.empty() ? QStringLiteral("Activity") : tab;
    aloneShot(
        [&store, items = std::move(items), shown](ViewContext& context) -> QWidget* {
            return onBackground(new AttentionList(
                                    store, context, items, [] {}, shown),
                                ColorRole::bgElevated);
        },
        file);
}

} // namespace

void shellShots(Run& run) {
    {
        const std::unique_ptr<AppStore> rupiah = store(rupiahBooks());
        for (const Screen screen : {Screen::transactions, Screen::planner, Screen::analytics}) {
            rupiah->setScreen(screen);
            windowShot(*rupiah, run.folder / (std::string(enumName(screen)) + "-idr.png"));
        }
    }
    // The reporting currency is set on Format and not on a store, so it is put to dollars by hand
    // before the live store is drawn.
    Format::setReportingCurrency(CurrencyCode::usd());

    AppStore& store = run.store;
    attentionShot(store, QStringLiteral("Needs you"), run.file("attention-popover"));
    attentionShot(store, QStringLiteral("Activity"), run.file("attention-activity"));
    aloneShot([&store](ViewContext&) -> QWidget* { return new WorkspaceSwitcher(store); }, run.file("workspace-menu"));

    // Noted before the next line replaces it. The screen is not put back here: the live store
    // leaves this function on the transactions screen.
    run.savedScreen = store.screen();
    store.setScreen(Screen::transactions);
    store.setCollapsedSections({"Accounting", "Reports"});
    windowShot(store, run.file("shell-folded"), QSizeF(1280, 740));
    // Unfolded again so that the rail shot and the later sections do not inherit the folded ones.
    store.setCollapsedSections({});
    // toggleSidebar() flips the state, so it is called only when the state is the wrong one: here
    // to fold the sidebar for the shot, and after it to open the sidebar again.
    if (!store.isSidebarCollapsed()) store.toggleSidebar(false);
    windowShot(store, run.file("shell-compact"));
    if (store.isSidebarCollapsed()) store.toggleSidebar(false);
}

} // namespace kelvo::Snapshot::Extras
