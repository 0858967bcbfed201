/*
 * Renders the transactions and journal screens to PNG files and prints a line for each shot, over
 * fixture books, stress books or a set of daily-work states. Each shot is a Shot value that
 * transactionsScreen turns into a store, a selection, a month and an image; it opens a live Drive
 * window only when a tab or a search has to be worked by hand. Shots point at their books and view
 * their names, so both have to outlive the call that renders them. The setting for voided entries
 * is written for one shot and put back when that shot ends. Entry editor forms and the driven
 * stage are handed to functions called from here, and a narrow window ends each run early.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSizeF>

#include <chrono>
#include <cstdio>

#include "app/l10n/L10n.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/entry/EntryStates.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/ledger/LedgerStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/documents/PaymentSheet.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/ledger/model/TransactionsList.h"
#include "core/banking/CategorySuggestion.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// The same limit as for the ledger shots: 1200 is wide, anything below is narrow.
bool narrow() { return windowSize().width < 1200; }

// One shot of the transactions or journal screen.
struct Shot {
    // Becomes the file name after the prefix. It is only a view, so a name put together at run
    // time has to be kept in a string until the shot is done.
    std::string_view name;
    // Null only as a starting value: transactionsScreen dereferences it without a test, so each
    // shot has to name its books.
    const Workspace* books = nullptr;
    Screen screen = Screen::transactions;
    bool chat = false;
    bool folded = false;
    /// None: no selection.
    std::optional<std::string_view> selection;
    // The first day of the month to show. Empty hands no month over and leaves the choice to the
    // page.
    std::optional<LocalDate> month;
    // Whether voided entries are listed, through the preference that VoidedSetting changes for the
    // length of the shot.
    bool voided = false;
    // Empty takes the run's window size.
    std::optional<QSizeF> size;
    /// The search typed into the page once it shows.
    QString query;
    /// Picks the entry by the start of its memo rather than its number.
    bool byMemo = false;
    /// The tab clicked once the page shows, by its English title; empty: the page's own.
    QString tab;
};

// A shot of the transactions screen on the tab `tab` of the month the screen opens on, with no
// entry selected: a selection would move the page to the entry's month.
Shot onTab(std::string_view name, const Workspace& books, const char* tab) {
    // Only name and books are given here; the other fields keep their defaults, which means the
    // transactions screen, no chat and voided entries hidden. Setting the tab makes the shot a
    // driven one.
    Shot shot{name, &books};
    shot.tab = QString::fromUtf8(tab);
    return shot;
}

// Clicks the tab `title` of the transactions page.
void clickTab(Drive& drive, const QString& title) {
    // A missing tab bar and a missing title both end as a null button, so either one prints the
    // message and leaves the page on its own tab.
    auto* tabs = drive.host()->findChild<Tabs*>(QStringLiteral("transactionsTabs"));
    QAbstractButton* button = tabs ? tabs->tab(title) : nullptr;
    if (!button) {
        say("no transactions tab named " + title.toStdString());
        return;
    }
    // Mapped to the button's top-level window, since the click is given in window coordinates.
    const QPoint middle = button->mapTo(button->window(), button->rect().center());
    drive.click(middle.x(), middle.y(), button);
}

// Writes "showVoidedEntries" for one shot and puts back what was there.
class VoidedSetting {
public:
    // The old value is read before the new one is written; the other way round, the destructor
    // would put back the shot's own value.
    VoidedSetting(Preferences& preferences, bool on) : preferences_(preferences) {
        before_ = preferences_.value(TransactionsList::showVoidedKey);
        write(JSONValue(on));
    }
    // Runs at the end of the shot's scope, on an early exit too, so a shot with voided entries
    // shown doesn't change the preference for the next one.
    ~VoidedSetting() { write(before_); }

private:
    // Errors are caught here because the destructor calls this too, and an exception that leaves a
    // destructor ends the program.
    void write(const JSONValue& value) {
        try {
            preferences_.set(TransactionsList::showVoidedKey, value);
        } catch (const std::exception& error) {
            fail(std::string("couldn't write showVoidedEntries: ") + error.what());
        }
    }
    // Held by reference, so the store that owns the preferences has to outlive this object.
    Preferences& preferences_;
    JSONValue before_;
};

// Takes one shot. The store is set up completely, with sidebar, screen, chat, selection, month and
// voided setting, before any view is built over it. `timed` only decides whether the printed line
// carries the seconds.
void transactionsScreen(const Shot& shot, const std::filesystem::path& folder, const std::string& prefix, bool timed) {
    const Clock::time_point start = Clock::now();
    const Workspace& books = *shot.books;
    std::unique_ptr<AppStore> shotStore = store(books);
    // toggleSidebar flips the state, so it is called only when the present one differs from the
    // one wanted.
    if (shotStore->isSidebarCollapsed() != shot.folded) shotStore->toggleSidebar(false);
    shotStore->setScreen(shot.screen);
    shotStore->setChatOpen(shot.chat);
    // The selection is read as the start of a memo or as an entry number, depending on byMemo. The
    // lookup may find nothing, which the next line treats as no selection.
    const JournalEntry* entry = !shot.selection ? nullptr
                                : shot.byMemo   ? entryWithMemo(books, *shot.selection)
                                                : entryNumbered(books, *shot.selection);
    // Written in every case, so a shot without a selection clears the one a new store may start
    // with.
    shotStore->setSelectedEntryID(entry ? std::optional<Uuid>(entry->id) : std::nullopt);
    shotStore->editState<LedgerState>([&](LedgerState& state) { state.transactionsMonth = shot.month; });
    // It needs a name to last until the function ends; an unnamed temporary would restore the
    // preference before the page is drawn. Declared after the store, it is destroyed first, while
    // the preferences still exist.
    const VoidedSetting voided(shotStore->preferences(), shot.voided);
    const std::filesystem::path file = folder / (prefix + std::string(shot.name) + ".png");
    // With neither a search nor a tab the page can be drawn directly. Either one needs real clicks
    // and keys, and so a live window.
    if (shot.query.isEmpty() && shot.tab.isEmpty()) {
        render(rootView(*shotStore), shot.size.value_or(windowPoints()), file);
    } else {
        Drive drive(rootView(*shotStore), shot.size.value_or(windowPoints()));
        // The tab comes before the search, so the text is typed into the page as that tab shows
        // it.
        if (!shot.tab.isEmpty()) clickTab(drive, shot.tab);
        if (!shot.query.isEmpty()) {
            // Gives the search field the focus that typeInto looks for first.
            drive.click("transactionsSearch", true);
            typeInto(drive, "transactionsSearch", shot.query);
        }
        drive.shot(file);
        drive.close();
    }
    // The live run's files carry "live-"; its lines name the state alone ("  all").
    std::string_view label = shot.name;
    // "live-all" is printed as "all"; the file keeps the full name.
    if (label.starts_with("live-")) label.remove_prefix(5);
    say("  " + std::string(label) + (timed ? ": " + secondsSince(start) + " s" : std::string()));
}

// Names the reason an entry can't be edited, in a short form for the printed list; "-" means there
// is no lock.
std::string lockText(const Workspace& books, const JournalEntry& entry) {
    const std::optional<EntryLock> lock = entryLock(books, entry);
    if (!lock) return "-";
    switch (lock->kind()) {
    // The date and the document ID are each read only under the kind they belong to.
    case EntryLock::Kind::closed: return "closed(" + lock->closedThrough().toString() + ")";
    case EntryLock::Kind::document: return "document(" + lock->documentID().toString() + ")";
    case EntryLock::Kind::investment: return "investment";
    case EntryLock::Kind::taxFiling: return "taxFiling";
    }
    return "-";
}

// Shoots the open period menu of the transactions page. `name` comes without "live-", which is
// added to the file only: "popover-period" is written to live-popover-period.png and printed as it
// is.
void periodMenu(const Workspace& books, const std::filesystem::path& folder, std::string_view name) {
    std::unique_ptr<AppStore> shotStore = store(books);
    shotStore->setScreen(Screen::transactions);
    // No selection, so the page isn't moved to the month of an entry and the menu opens over the
    // page's own period.
    shotStore->setSelectedEntryID(std::nullopt);
    Drive drive(rootView(*shotStore), windowPoints());
    drive.click("transactionsPeriod");
    // A second try only when no popover came up, as another click on an open menu could close it.
    if (!drive.popover()) drive.click("transactionsPeriod");
    drive.shotPopover(folder / ("live-" + std::string(name) + ".png"));
    drive.close();
    say("  " + std::string(name));
}

} // namespace

void renderTransactionsStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::string prefix = narrow() ? "narrow-" : "";
    // Two versions of the same fixture. Most shots use `books`; `open` serves the entries whose
    // state shows only there, and the list at the end prints each entry's lock under both.
    const Workspace books = transactionsBooks(false);
    const Workspace open = transactionsBooks(true);
    // Checked after both workspaces are built because the editor forms take the two of them.
    if (arguments().has("--editor-only")) {
        renderTransactionsEditors(folder, books, open);
        return;
    }
    const Screen journal = Screen::journal;
    // Placed ahead of the width test, so this shot exists in both sets.
    transactionsScreen({"all", &books, Screen::transactions, false, false, "JE-0122"}, folder, prefix, false);
    if (narrow()) {
        // "voided-shown" asks for September 2026 along with its entry and turns voided entries on;
        // "nothing-matches" uses January 2020 to get an empty list.
        for (const Shot& shot : {Shot{"all-no-selection", &books},
                                 Shot{"all-selected", &books, Screen::transactions, false, false, "JE-0115"},
                                 Shot{"journal", &books, journal, false, false, "JE-0122"},
                                 Shot{"voided-shown", &books, Screen::transactions, false, false, "JE-0104", LocalDate(2026, 9, 1), true},
                                 Shot{"chat-folded", &books, Screen::transactions, true, true, "JE-0122"},
                                 Shot{"nothing-matches", &books, Screen::transactions, false, false, std::nullopt, LocalDate(2020, 1, 1)}})
            transactionsScreen(shot, folder, prefix, false);
        return;
    }
    // Kept in a variable because the shots below hold a pointer to it. A number these books don't
    // contain simply ends as no selection.
    const Workspace starter = emptyBooks();
    for (const Shot& shot : {
             Shot{"all-no-selection", &books},
             Shot{"all-selected", &books, Screen::transactions, false, false, "JE-0115"},
             onTab("money-in", books, "Money in"),
             onTab("money-out", books, "Money out"),
             Shot{"journal", &books, journal, false, false, "JE-0122"},
             Shot{"journal-selected", &books, journal, false, false, "JE-0124"},
             Shot{"month-nov", &books, Screen::transactions, false, false, std::nullopt, LocalDate(2026, 11, 1)},
             Shot{"voided-shown", &books, Screen::transactions, false, false, "JE-0104", LocalDate(2026, 9, 1), true},
             Shot{"nothing-matches", &books, Screen::transactions, false, false, std::nullopt, LocalDate(2020, 1, 1)},
             Shot{"chat", &books, Screen::transactions, true, false, "JE-0122"},
             Shot{"chat-selected", &books, Screen::transactions, true, false, "JE-0115"},
             Shot{"chat-folded", &books, Screen::transactions, true, true, "JE-0115", std::nullopt, false, QSizeF(1280, 900)},
             Shot{"empty-books", &starter, Screen::transactions, false, false, "JE-0122"},
             Shot{"empty-books-journal", &starter, journal, false, false, "JE-0122"},
         })
        transactionsScreen(shot, folder, prefix, false);
    // One entry opened in the detail panel. The number and month are required here, unlike in
    // Shot, and the books differ from row to row.
    struct Detail {
        std::string_view name;
        const Workspace* books;
        std::string_view number;
        LocalDate month;
    };
    // The month is that in which the entry is looked for, so the list beside the panel shows the
    // entry's surroundings. The last four rows take `open` instead of `books`.
    for (const Detail& detail : {Detail{"posted-attachments", &books, "JE-0118", LocalDate(2026, 12, 1)},
                                 Detail{"posted-edited-history", &books, "JE-0115", LocalDate(2026, 11, 1)},
                                 Detail{"posted-journal", &books, "JE-0124", LocalDate(2026, 12, 1)},
                                 Detail{"posted-foreign", &books, "JE-0122", LocalDate(2026, 12, 1)},
                                 Detail{"draft-agent", &books, "JE-0123", LocalDate(2026, 12, 1)},
                                 Detail{"draft-money-in", &books, "JE-0127", LocalDate(2026, 12, 1)},
                                 Detail{"locked-document", &books, "JE-0120", LocalDate(2026, 12, 1)},
                                 Detail{"locked-closed", &books, "JE-0112", LocalDate(2026, 10, 1)},
                                 Detail{"voided-closed", &books, "JE-0104", LocalDate(2026, 9, 1)},
                                 Detail{"imported", &books, "JE-0103", LocalDate(2026, 9, 1)},
                                 Detail{"reconciled", &open, "JE-0109", LocalDate(2026, 10, 1)},
                                 Detail{"locked-investment", &open, "JE-0097", LocalDate(2026, 7, 1)},
                                 Detail{"locked-tax-filing", &open, "JE-0110", LocalDate(2026, 10, 1)},
                                 Detail{"voided-restorable", &open, "JE-0104", LocalDate(2026, 9, 1)}}) {
        // The start of the name decides whether voided entries are shown: "voided-closed" gives
        // "voided" and turns them on, "imported" gives "import" and doesn't. A new row for a
        // voided entry needs a name with that beginning.
        const bool voided = detail.name.substr(0, 6) == "voided";
        // Held in a string of its own because the Shot below only views it.
        const std::string name = "detail-" + std::string(detail.name);
        transactionsScreen({name, detail.books, Screen::transactions, false, false, detail.number, detail.month, voided},
                           folder, prefix, false);
    }
    renderTransactionsEditors(folder, books, open);
    // The payment sheet the draft money in would record: the first open invoice of its customer,
    // best matched to its amount. Without the entry or an open invoice there is nothing to pay.
    if (const JournalEntry* received = entryNumbered(books, "JE-0127")) {
        // The customer and the entry's total debits, rounded to 2 places, go into the search in US
        // dollars, and the list comes back with the best match in front.
        const std::vector<BusinessDocument> invoices =
            openDocuments(books, received->contactID, true, received->totalDebits(2), CurrencyCode::usd());
        if (!invoices.empty()) {
            // Stays in scope until render has returned, since the sheet works on this store
            // through a reference.
            const std::unique_ptr<AppStore> sheets = store(books);
            // A copy, which the lambda copies again, so the sheet doesn't depend on the list it
            // was taken from.
            const BusinessDocument invoice = invoices.front();
            AppStore& shown = *sheets;
            render([&shown, invoice](ViewContext& context) -> QWidget* {
                return new PaymentSheet(shown, context, invoice, shown.today(), false, {});
            },
                   std::nullopt, folder / "form-record-payment.png");
        }
    }
    renderTransactionsDriven(folder, books, open);
    // One line per entry with status, memo and both locks, so the detail shots above can be read
    // against the reason each entry is locked.
    for (std::string_view number : {"JE-0104", "JE-0109", "JE-0110", "JE-0097", "JE-0112", "JE-0115", "JE-0118",
                                    "JE-0120", "JE-0122", "JE-0123", "JE-0124", "JE-0127"}) {
        // The status and memo come from `open`. An entry missing there is left out, while one
        // missing from `books` still gets its line, with "-" for the closed side.
        const JournalEntry* entry = entryNumbered(open, number);
        const JournalEntry* closed = entryNumbered(books, number);
        if (!entry) continue;
        say(std::string(number) + " [" + std::string(enumName(entry->status)) + "] " + entry->memo +
            " lock(open)=" + lockText(open, *entry) + " lock(closed)=" + (closed ? lockText(books, *closed) : "-"));
    }
}

void renderTransactionsLive(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Gives the first day of the month of the entry whose memo starts this way, so an entry on 14
    // November yields 1 November. With no such entry the shot hands over no month.
    const auto month = [](const Workspace& books, std::string_view memo) -> std::optional<LocalDate> {
        const JournalEntry* entry = entryWithMemo(books, memo);
        return entry ? std::optional<LocalDate>(entry->date.startOfMonth()) : std::nullopt;
    };
    if (usesStress()) {
        const Workspace books = SampleData::stress();
        // The same text serves as the selection, looked up by memo, and as the key for the month,
        // so the two can't drift apart.
        const char* split = "Pembayaran kolektif bulan November";
        if (narrow()) {
            // The values count by position: after the month come voided off, no size of its own,
            // an empty search, and true for picking by memo.
            transactionsScreen({"live-stress-narrow-split", &books, Screen::transactions, false, false, split,
                                month(books, split), false, std::nullopt, {}, true},
                               folder, "", false);
            transactionsScreen({"live-stress-narrow-chat", &books, Screen::transactions, true}, folder, "", false);
            return;
        }
        for (const Shot& shot : {
                 Shot{"live-stress-split", &books, Screen::transactions, false, false, split, month(books, split), false, std::nullopt, {}, true},
                 Shot{"live-stress-journal", &books, Screen::journal, false, false, "Reclass", month(books, "Reclass"), false, std::nullopt, {}, true},
                 Shot{"live-stress-huge", &books, Screen::transactions, false, false, "Penyertaan modal Series B",
                      month(books, "Penyertaan modal Series B"), false, std::nullopt, {}, true},
                 Shot{"live-stress-chat-split", &books, Screen::transactions, true, false, split, month(books, split), false, std::nullopt, {}, true},
                 Shot{"live-stress-voided-month", &books, Screen::transactions, false, false, std::nullopt, SampleData::stressVoidedMonth(), true},
                 Shot{"live-stress-foreign", &books, Screen::transactions, false, false, "Kōgyō printing deposit",
                      month(books, "Kōgyō printing deposit"), false, std::nullopt, {}, true},
                 Shot{"live-stress-search-none", &books, Screen::transactions, false, false, std::nullopt, std::nullopt, false, std::nullopt, QStringLiteral("zebra")},
             })
            transactionsScreen(shot, folder, "", false);
        // Written to live-stress-popover-period.png, so it doesn't replace the fixture's
        // popover-period shot.
        periodMenu(books, folder, "stress-popover-period");
        return;
    }
    const Workspace books = transactionsBooks(false);
    if (narrow()) {
        // The search shot has nothing selected and goes through the live window; the other two are
        // drawn directly.
        for (const Shot& shot : {Shot{"live-narrow-selected", &books, Screen::transactions, false, false, "JE-0122"},
                                 Shot{"live-narrow-chat-selected", &books, Screen::transactions, true, false, "JE-0122"},
                                 Shot{"live-narrow-search", &books, Screen::transactions, false, false, std::nullopt, std::nullopt, false, std::nullopt, QStringLiteral("stripe")}})
            transactionsScreen(shot, folder, "", false);
        return;
    }
    // Given to shots whose entries are viewed in December, so the month is stated and not left to
    // the page.
    const LocalDate december(2026, 12, 1);
    transactionsScreen({"live-all", &books, Screen::transactions, false, false, "JE-0122"}, folder, "", false);
    transactionsScreen({"live-search", &books, Screen::transactions, false, false, std::nullopt, std::nullopt, false, std::nullopt, QStringLiteral("stripe")}, folder, "", false);
    transactionsScreen({"live-search-none", &books, Screen::transactions, false, false, std::nullopt, std::nullopt, false, std::nullopt, QStringLiteral("zebra")}, folder, "", false);
    // No selection, month or search: the page as it opens.
    transactionsScreen({"live-resting", &books}, folder, "", false);
    periodMenu(books, folder, "popover-period");
    // Only the voided entry needs the voided setting on and its own month, September; the others
    // keep voided entries hidden.
    for (const Shot& shot : {Shot{"live-journals", &books, Screen::journal, false, false, "JE-0124"},
                             Shot{"live-chat-selected", &books, Screen::transactions, true, false, "JE-0122", december},
                             Shot{"live-detail-draft-agent", &books, Screen::transactions, false, false, "JE-0123", december},
                             Shot{"live-detail-voided", &books, Screen::transactions, false, false, "JE-0104", LocalDate(2026, 9, 1), true},
                             Shot{"live-detail-document", &books, Screen::transactions, false, false, "JE-0120", december}})
        transactionsScreen(shot, folder, "", false);
}

void renderTransactionsStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const std::string prefix = narrow() ? "narrow-" : "";
    // The run's language is set before anything is built, so the books' names, the line below
    // and every shot agree on it ("--language", else the stress runs' own).
    if (const std::optional<AppLanguage> language = Snapshot::language()) L10n::use(*language);
    // The clock started before this, so the seconds on the next line are mostly the time it takes
    // to build the books.
    const Workspace books = SampleData::stress();
    say("stress books built in " + secondsSince(start) + " s \u00B7 language " + std::string(enumName(L10n::language())));
    printStressSummary(books);
    const char* split = "Pembayaran kolektif bulan November";
    const char* foreign = "Kōgyō printing deposit";
    const char* huge = "Penyertaan modal Series B";
    // The newest posted entry: the latest date, then the number last as text.
    const JournalEntry* latest = nullptr;
    // Drafts and voided entries don't count. On equal dates the numbers are compared as text, so
    // "JE-0124" wins over "JE-0123".
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted) continue;
        if (!latest || entry.date > latest->date || (entry.date == latest->date && entry.number > latest->number))
            latest = &entry;
    }
    // A view into the entry's own number, valid as long as `books` is. With no posted entry it is
    // empty, and the shots using it select nothing.
    const std::optional<std::string_view> newest =
        latest ? std::optional<std::string_view>(latest->number) : std::nullopt;
    // Unlike pick below, this has no fallback: a memo that isn't found gives no month, and the
    // page chooses.
    const auto month = [&](const char* memo) -> std::optional<LocalDate> {
        const JournalEntry* entry = entryWithMemo(books, memo);
        return entry ? std::optional<LocalDate>(entry->date.startOfMonth()) : std::nullopt;
    };
    // Turns a memo into an entry number, so these shots can select by number and leave byMemo off.
    // A memo that isn't found falls back on the newest posted entry, so the detail panel still has
    // something to show.
    const auto pick = [&](const char* memo) -> std::optional<std::string_view> {
        const JournalEntry* entry = entryWithMemo(books, memo);
        return entry ? std::optional<std::string_view>(entry->number) : newest;
    };
    // Comes after the books and their summary, so those lines are printed in this mode as well.
    if (arguments().has("--editor-only")) {
        renderTransactionsStressEditors(folder, books);
        return;
    }
    // These are taken at both widths and print their times. The month is given only where the shot
    // is about an entry or month of its own.
    for (const Shot& shot : {Shot{"all", &books, Screen::transactions, false, false, newest},
                             Shot{"all-no-selection", &books},
                             Shot{"all-selected-split", &books, Screen::transactions, false, false, pick(split), month(split)},
                             Shot{"journal", &books, Screen::journal, false, false, newest},
                             Shot{"voided-only-month", &books, Screen::transactions, false, false, newest, SampleData::stressVoidedMonth(), true},
                             Shot{"chat", &books, Screen::transactions, true, false, newest}})
        transactionsScreen(shot, folder, prefix, true);
    // The narrow run ends after this one extra shot, before the editor forms, the searches and the
    // "done" line.
    if (narrow()) {
        transactionsScreen({"chat-folded", &books, Screen::transactions, true, true, newest}, folder, prefix, true);
        return;
    }
    // The first shot repeats the voided month from above with the setting left off, so the pair
    // shows the same month with and without its voided entries.
    for (const Shot& shot : {Shot{"voided-only-month-hidden", &books, Screen::transactions, false, false, newest, SampleData::stressVoidedMonth()},
                             Shot{"detail-foreign", &books, Screen::transactions, false, false, pick(foreign), month(foreign)},
                             Shot{"detail-huge", &books, Screen::transactions, false, false, pick(huge), month(huge)},
                             Shot{"journal-selected", &books, Screen::journal, false, false, pick("Reclass"), month("Reclass")},
                             Shot{"chat-selected", &books, Screen::transactions, true, false, pick(split), month(split)}})
        transactionsScreen(shot, folder, prefix, true);
    renderTransactionsStressEditors(folder, books);
    // One search that should find entries and one that should find none, both typed into a live
    // window. Only wide runs get here, so the empty prefix names the files the same way as
    // `prefix` would.
    for (const auto& [name, text] : {std::pair<std::string_view, QString>{"all-search-results", QStringLiteral("pembayaran")},
                                     {"all-search-none", QStringLiteral("zzzz")}})
        transactionsScreen({name, &books, Screen::transactions, false, false, newest, std::nullopt, false, std::nullopt, text},
                           folder, "", false);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
