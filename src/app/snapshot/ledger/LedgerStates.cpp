/*
 * Renders the general ledger page to PNG files in a given folder and prints a line of text for
 * most steps, in three runs: named states, the same kind of states over stress books, and
 * daily-work states. A shot builds its own store over the run's books, writes the account and
 * period into LedgerState, and only then builds the root view, so the page opens already in that
 * state. Still shots go straight to render, while driven ones keep a Drive window open, click
 * controls by object name and capture the page or its popover. A store has to outlive the window
 * built over it, and the books have to outlive both. A narrow window gets a shorter list of shots
 * and, unless only the driven stage was asked for, leaves out that stage.
 */
#include "app/snapshot/ledger/LedgerStates.h"

#include <QApplication>
#include <QLineEdit>
#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/l10n/L10n.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "app/views/ledger/LedgerTable.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerRegister.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

/// Seconds since `since` with two decimals, for the stages of a stress run that take little.
std::string finerSecondsSince(Clock::time_point since) {
    // snprintf never writes past the 32 bytes and ends the text with a zero, so an absurdly long
    // duration would be cut rather than overrun. 0.037 seconds comes out as "0.04".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::chrono::duration<double>(Clock::now() - since).count());
    return text;
}

std::string plain(const Decimal& value) { return value.toString(); }

// Exactly 1200 counts as wide, 1199 as narrow. The answer picks both the file prefix and the list
// of shots, so one process renders one of the two sets.
bool narrow() { return windowSize().width < 1200; }

// Both ends are ISO dates, and callers write the last day of the period as the end: December is
// 2026-12-01 to 2026-12-31.
DateRange range(const char* from, const char* to) { return {LocalDate::fromISO(from), LocalDate::fromISO(to)}; }

// One shot of the page as another screen opens it: an account, a range or a month handed over.
struct Shot {
    // Used for the file name, after the run's prefix, and for the printed line. The shots below
    // are filled by position, so a new field belongs at the end: one put in the middle would shift
    // the values behind it.
    std::string_view name;
    // The account's code in the chart, such as "1010", not its ID; ledgerScreen looks the ID up in
    // the books being shown. Empty means no account is chosen.
    std::optional<std::string_view> account;
    // Range and month are handed over separately. A shot that sets neither leaves the period to
    // the page.
    std::optional<DateRange> range;
    std::optional<LocalDate> month;
    bool chat = false;
    // The sidebar's wanted state, collapsed when true; ledgerStore compares it with the state the
    // store starts in.
    bool folded = false;
    // Empty takes the run's window size; a value overrides it for this shot alone.
    std::optional<QSizeF> size;
};

// Puts everything that lies outside the ledger's own state in place: sidebar, screen and chat. The
// caller owns the store and adds the account and period before it builds a view.
std::unique_ptr<AppStore> ledgerStore(const Workspace& books, bool chat, bool folded) {
    std::unique_ptr<AppStore> made = store(books);
    // The sidebar can only be toggled here, not set, so the current state is compared first; an
    // unconditional toggle would turn an already folded sidebar open.
    if (made->isSidebarCollapsed() != folded) made->toggleSidebar(false);
    made->setScreen(Screen::generalLedger);
    made->setChatOpen(chat);
    return made;
}

// Takes one still shot from start to finish. The store lives only as long as this call, so nothing
// one shot changes in its state reaches the next through it.
void ledgerScreen(const Shot& shot, const Workspace& books, const std::filesystem::path& folder, const std::string& prefix) {
    // Started before the store is built, so the printed seconds cover store, view and image
    // together.
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<AppStore> shotStore = ledgerStore(books, shot.chat, shot.folded);
    const std::optional<Uuid> account = accountID(books, shot.account);
    // All three fields are written even when the shot leaves them empty, so an unset account or
    // period replaces whatever the new store began with.
    shotStore->editState<LedgerState>([&](LedgerState& state) {
        state.ledgerAccountID = account;
        state.ledgerRange = shot.range;
        state.ledgerMonth = shot.month;
    });
    // With the prefix "narrow-" and the name "chat-folded" the file is narrow-chat-folded.png; the
    // printed line below carries the name without the prefix.
    render(rootView(*shotStore), shot.size.value_or(windowPoints()), folder / (prefix + std::string(shot.name) + ".png"));
    say("  " + std::string(shot.name) + ": " + secondsSince(start) + " s");
}

// The driven page: a live window over the page with an account and a range.
std::unique_ptr<Drive> ledgerPage(AppStore& shotStore, const Workspace& books, std::optional<std::string_view> code,
                                  std::optional<DateRange> dates) {
    // The code is resolved against the same books the store was made from, since the ID has to
    // match an account the page can find.
    const std::optional<Uuid> account = accountID(books, code);
    // The edit comes before rootView, so the first layout of the window already has the account
    // and range. The month is left as the store has it.
    shotStore.editState<LedgerState>([&](LedgerState& state) {
        state.ledgerAccountID = account;
        state.ledgerRange = dates;
    });
    // The window refers to a view over shotStore, so the caller has to keep that store alive until
    // the Drive is gone.
    return std::make_unique<Drive>(rootView(shotStore), windowPoints());
}

// Clicks the row of the open period menu whose position among its preset rows is `index`
// (the presets as the menu lists them), or the row named `name`.
void pickPeriod(Drive& drive, int index, std::string_view name = {}) {
    // Asked for on each call because the popover exists only after the click on the period
    // control. When there is none, the miss is printed and the run goes on, so the shot that
    // follows shows the page as it stands.
    PopoverSurface* surface = drive.popover();
    if (!surface) {
        say("no popover for item " + std::to_string(index));
        return;
    }
    QWidget* row = nullptr;
    if (!name.empty()) {
        // A name wins over the index. The length is passed along because a string_view need not
        // end in a zero.
        row = surface->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    } else {
        const QList<PeriodMenuRow*> rows = surface->findChildren<PeriodMenuRow*>();
        // An index outside the list leaves row null and ends in the message below instead of
        // reading past the list. Counting starts at 0, so 4 is the fifth row.
        if (index >= 0 && index < rows.size()) row = rows[index];
    }
    if (!row) {
        say("no popover for item " + std::to_string(index));
        return;
    }
    // The click takes window coordinates, so the row's centre is mapped from the row to its own
    // top-level window, and the row is passed along with the point.
    const QPoint middle = row->mapTo(row->window(), row->rect().center());
    drive.click(middle.x(), middle.y(), row);
}

// Runs the clicks that still shots can't show: popovers, picked periods, typed filters, a row
// click and the jump to the entry. `stress` changes nothing but the text of the all-accounts
// filter, which has to match memos in the books at hand.
void renderLedgerDriven(const std::filesystem::path& folder, const Workspace& books, bool stress) {
    // With this option only the filter shots in the middle are taken; the popovers before them and
    // the row click after them are skipped.
    const bool filtersOnly = arguments().has("--filters-only");
    // Gives each act a new store and window, so an open popover or a picked period can't leak into
    // the next shot. The Drive is declared after the store and so is destroyed before it.
    const auto page = [&](std::optional<std::string_view> code, std::optional<DateRange> dates, const auto& act) {
        const std::unique_ptr<AppStore> shotStore = ledgerStore(books, false, false);
        const std::unique_ptr<Drive> drive = ledgerPage(*shotStore, books, code, dates);
        // The act runs to its end inside this call, which is why the lambdas below may capture
        // loop variables by reference.
        act(*drive, *shotStore);
        drive->close();
    };
    if (!filtersOnly) {
        page(std::nullopt, std::nullopt, [&](Drive& drive, AppStore&) {
            drive.click("ledgerAccount");
            drive.shotPopover(folder / "popover-account.png");
        });
        page("1010", std::nullopt, [&](Drive& drive, AppStore&) {
            drive.click("ledgerAccount");
            drive.shotPopover(folder / "popover-account-selected.png");
        });
        page("1010", std::nullopt, [&](Drive& drive, AppStore&) {
            drive.click("ledgerPeriod");
            drive.shotPopover(folder / "popover-period.png");
        });
        // The presets as the menu lists them: today, this week, last week, this month, last
        // month, this quarter, last quarter, this year, last year, last 12 months, all time.
        for (const auto& [name, index] : {std::pair<std::string_view, int>{"this-quarter", 5}, {"last-quarter", 6},
                                          {"year-to-date", 7}, {"last-year", 8}, {"last-month", 4}}) {
            // The index counts the preset rows from 0 in the order above, so "last-month" with 4
            // takes the fifth row. A preset added to the menu ahead of these shifts the numbers
            // while the file names stay the same.
            page("1010", std::nullopt, [&](Drive& drive, AppStore&) {
                drive.click("ledgerPeriod");
                pickPeriod(drive, index);
                drive.shot(folder / ("period-" + std::string(name) + ".png"));
            });
        }
        page("1010", std::nullopt, [&](Drive& drive, AppStore&) {
            drive.click("ledgerPeriod");
            // With a name given, the -1 selects nothing; it only shows up in the message when the
            // row isn't found.
            pickPeriod(drive, -1, "customRange");
            drive.shotPopover(folder / "period-custom.png");
        });
        // The page has no date fields of its own: a range is set in the period menu's custom
        // range, over the range the page shows, and its from and to fields open the calendars.
        for (const auto& [file, field] :
             {std::pair{"popover-date-from.png", "from"}, std::pair{"popover-date-to.png", "to"}}) {
            // The page starts on the third quarter of 2026, so the custom range has two known
            // dates to open on.
            page("1010", range("2026-07-01", "2026-09-30"), [&](Drive& drive, AppStore&) {
                // The order matters: the menu has to be open before its custom range row can be
                // found, and that row has to be clicked before the from or to field can be.
                drive.click("ledgerPeriod");
                pickPeriod(drive, -1, "customRange");
                drive.click(field);
                drive.shotPopover(folder / file);
            });
        }
    }
    // One typed search and the account it runs in; no account means the search covers the ledger
    // of all accounts.
    struct Filter {
        std::string_view name;
        QString text;
        std::optional<std::string_view> account;
    };
    for (const Filter& filter : {Filter{"memo", QStringLiteral("stripe"), "1010"},
                                 Filter{"contact", QStringLiteral("amazon"), "1010"},
                                 Filter{"number", QStringLiteral("JE-01"), "1010"},
                                 Filter{"none", QStringLiteral("zzzz"), "1010"},
                                 Filter{"all-accounts", stress ? QStringLiteral("pembayaran") : QStringLiteral("payout"),
                                        std::nullopt}}) {
        // The whole of 2026 is set, so matches don't depend on the period the page would open on
        // by itself.
        page(filter.account, range("2026-01-01", "2026-12-31"), [&](Drive& drive, AppStore&) {
            // The click comes first because typeInto looks for the focused text field and falls
            // back on the control's name only when there is none.
            drive.click("ledgerSearch", true);
            typeInto(drive, "ledgerSearch", filter.text);
            drive.shot(folder / ("filter-" + std::string(filter.name) + ".png"));
        });
    }
    if (filtersOnly) return;
    // A click on a register line selects its entry and opens the detail beside the table.
    const std::unique_ptr<AppStore> shotStore = ledgerStore(books, false, false);
    // This store and window are built by hand rather than through page, since the store is read
    // after the click and rendered once more after the window has closed.
    const std::unique_ptr<Drive> drive = ledgerPage(*shotStore, books, "1010", std::nullopt);
    // If the table isn't found nothing is clicked, but the lines below are still printed and the
    // shot still taken, so the printed selection shows whether the click landed.
    if (auto* rows = drive->host()->findChild<LedgerListView*>(QStringLiteral("ledgerRows"))) {
        for (int row = 0; row < rows->model()->rowCount(); ++row) {
            const QModelIndex index = rows->model()->index(row, 0);
            // The list also holds rows that aren't register lines. They are passed over, and the
            // loop stops after clicking the first line it meets.
            if (!rows->isLine(row)) continue;
            // visualRect is measured in the viewport, not in the list widget around it, so the
            // mapping starts from the viewport; starting from the list would miss by the height of
            // any header.
            const QPoint middle = rows->viewport()->mapTo(drive->host()->window(), rows->visualRect(index).center());
            drive->click(middle.x(), middle.y());
            break;
        }
    }
    // Turns an entry ID into its number for the printed lines. No ID and an ID that no entry in
    // the books has both read "none".
    const auto number = [&](const std::optional<Uuid>& id) -> std::string {
        if (id)
            for (const JournalEntry& candidate : books.entries)
                if (candidate.id == *id) return candidate.number;
        return "none";
    };
    // The left side of the arrow is the fixed ledger screen, the right side the store's screen
    // after the click; the two should read the same, as a row click is meant to stay on the page.
    say("row click: screen " + std::string(enumName(Screen::generalLedger)) + " → " +
        std::string(enumName(shotStore->screen())) + ", selected entry " +
        number(shotStore->state<LedgerState>().ledgerEntryID));
    drive->shot(folder / "row-click.png");
    // The ledger keeps the clicked entry beside its table; the panel's "Open in Transactions"
    // is the jump to the entry, clicked as the user clicks it.
    const Screen before = shotStore->screen();
    // The button belongs to the detail panel that the row click opened, so this click depends on
    // the one above.
    drive->click("openInTransactions");
    say("open in transactions: screen " + std::string(enumName(before)) + " → " +
        std::string(enumName(shotStore->screen())) + ", selected entry " + number(shotStore->selectedEntryID()));
    // The window is closed before the store is rendered again below, so two live views don't share
    // it.
    drive->close();
    // Written only if the store really moved to the transactions screen, so a missing
    // jump-to-entry.png means the click did not switch screens.
    if (shotStore->screen() == Screen::transactions) render(rootView(*shotStore), windowPoints(), folder / "jump-to-entry.png");
}

// Prints the register's row count and its opening and closing balances for each code, figures to
// hold against the shots. The label also picks the form: "Dec" adds the account's name and the
// count of foreign rows, any other label leaves both out.
void registerLines(const Workspace& books, const std::vector<std::string_view>& codes, DateRange dates, const char* label) {
    for (std::string_view code : codes) {
        const Account* account = nullptr;
        for (const Account& candidate : books.accounts)
            if (candidate.code == code) account = &candidate;
        // A code the books don't have prints no line at all, so the list may name accounts that
        // only some books hold.
        if (!account) continue;
        const AccountRegister reg = registerOf(ledgerOf(books), *account, dates.from, dates.to);
        int foreign = 0;
        // The comparison adds 1 for a line whose currency differs from the reporting currency and
        // 0 otherwise: three rows of which one is foreign give 1.
        for (const RegisterRow& row : reg.rows) foreign += row.line().currency != books.reporting;
        std::ostringstream line;
        line << "  " << code;
        // Wrapped in a string_view to compare the characters; comparing the bare pointer with the
        // literal would compare addresses.
        if (std::string_view(label) == "Dec") line << " " << account->name;
        line << ": " << label << " rows " << reg.rows.size();
        if (std::string_view(label) == "Dec") line << " (foreign " << foreign << ")";
        line << " opening " << plain(reg.opening) << " closing " << plain(reg.closing);
        say(line.str());
    }
}

} // namespace

// Shared with the transactions shots. It expects a click on the control to have come first, and
// types nothing if no text field turns up either way.
void typeInto(Drive& drive, std::string_view name, const QString& text) {
    // The cast gives null both when nothing has the focus and when the focused widget isn't a text
    // field, and either case leads to the search by name.
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field)
        if (QWidget* control = drive.host()->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))))
            field = control->findChild<QLineEdit*>();
    // insert writes at the cursor and replaces only a selection, so text already in the field
    // stays.
    if (field) field->insert(text);
    // Lets the page take in the new text before the caller captures it; without these turns a shot
    // could show the list from before the filter.
    drive.settle(8);
}

void renderGeneralLedgerStates(const std::filesystem::path& folder) {
    // Without a buffer, text written to stdout shows up at once, even if a later shot ends the
    // process. It stands ahead of the first line printed here, as setvbuf is meant to come before
    // output.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const std::string prefix = narrow() ? "narrow-" : "";
    const bool drivenOnly = arguments().has("--driven-only");
    const Workspace books = ledgerBooks();
    say("general ledger: " + std::to_string(books.entries.size()) + " entries, " + std::to_string(books.accounts.size()) +
        " accounts, closed through " +
        (books.closedThrough ? "Optional(" + books.closedThrough->toString() + ")" : std::string("nil")));
    // These figures come from the books alone, before any view exists, so they are printed in
    // every mode, including "--driven-only".
    registerLines(books, {"1010", "1020", "1200", "2000", "4000", "6100", "1500"}, range("2026-12-01", "2026-12-31"), "Dec");
    std::string archived = "[";
    std::optional<std::string> firstArchived;
    for (const Account& account : books.accounts) {
        if (!account.isArchived) continue;
        // The text starts as "[", so a length above 1 means a code is already there and a comma is
        // due. Two codes give ["A", "B"], none gives [].
        archived += (archived.size() > 1 ? ", \"" : "\"") + account.code + "\"";
        // Kept as a string of its own, since the shot taken from it further down holds only a view
        // of the text.
        if (!firstArchived) firstArchived = account.code;
    }
    say("  archived accounts: " + archived + "]");
    if (drivenOnly) {
        renderLedgerDriven(folder, books, false);
        say("done in " + secondsSince(start) + " s");
        return;
    }
    const DateRange year = range("2026-01-01", "2026-12-31");
    // Taken at either width; the prefix keeps the narrow files apart from the wide ones in the
    // same folder.
    for (const Shot& shot : {Shot{"all-month"}, Shot{"account-bank", "1010"}, Shot{"account-foreign", "1020", year}})
        ledgerScreen(shot, books, folder, prefix);
    // A narrow run ends here, without the long list, the driven stage or the closing "done" line.
    if (narrow()) {
        for (const Shot& shot : {Shot{"account-ytd", "1010", year}, Shot{"account-closed-straddle", "1010", range("2026-10-15", "2026-11-15")},
                                 Shot{"chat-folded", "1010", std::nullopt, std::nullopt, true, true}})
            ledgerScreen(shot, books, folder, "narrow-");
        return;
    }
    // A shot with a code and nothing more, such as "account-income", shows the period the page
    // picks itself; its "-ytd" partner shows all of 2026. "from-chart-month" is the one that hands
    // over a month instead of a range.
    const std::vector<Shot> shots = {
        {"all-ytd", std::nullopt, year},
        {"account-split", "5000", range("2026-12-01", "2026-12-31")},
        {"account-receivable", "1200", year},
        {"account-liability", "2000", year},
        {"account-income", "4000"},
        {"account-income-ytd", "4000", year},
        {"account-expense", "6100", range("2026-12-01", "2026-12-31")},
        {"account-ytd", "1010", year},
        {"account-closed", "1010", range("2026-10-01", "2026-10-31")},
        {"account-closed-straddle", "1010", range("2026-10-15", "2026-11-15")},
        {"all-closed", std::nullopt, range("2026-10-01", "2026-10-31")},
        {"from-chart-month", "4000", std::nullopt, LocalDate(2026, 10, 1)},
        {"from-report-line", "6100", range("2026-07-01", "2026-09-30")},
        {"empty-period", std::nullopt, range("2019-01-01", "2019-12-31")},
        {"empty-account", "1500", range("2026-12-01", "2026-12-31")},
        {"empty-account-future", "1010", range("2027-01-01", "2027-01-31")},
    };
    for (const Shot& shot : shots) ledgerScreen(shot, books, folder, prefix);
    // Only taken when the books hold an archived account. The view of firstArchived stays valid
    // because that string lives to the end of this function.
    if (firstArchived) ledgerScreen({"account-archived", *firstArchived, year}, books, folder, prefix);
    // The temporary books live until the whole call has returned, which covers the store and view
    // built over them.
    ledgerScreen({"empty-books"}, emptyBooks(), folder, prefix);
    for (const Shot& shot : {Shot{"chat", "1010", std::nullopt, std::nullopt, true},
                             Shot{"chat-all", std::nullopt, std::nullopt, std::nullopt, true},
                             Shot{"chat-folded", "1010", std::nullopt, std::nullopt, true, true, QSizeF(1280, 900)}})
        ledgerScreen(shot, books, folder, prefix);
    renderLedgerDriven(folder, books, false);
    say("done in " + secondsSince(start) + " s");
}

void renderGeneralLedgerStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const std::string prefix = narrow() ? "narrow-" : "";
    const bool drivenOnly = arguments().has("--driven-only");
    // The run's language is set before anything is built, so the books' names, the line below
    // and every shot agree on it ("--language", else the stress runs' own).
    if (const std::optional<AppLanguage> language = Snapshot::language()) L10n::use(*language);
    // Built after the clock starts, so the seconds printed next are the cost of building the
    // books.
    const Workspace books = SampleData::stress();
    say("stress books built in " + secondsSince(start) + " s \u00B7 language " + std::string(enumName(L10n::language())));
    printStressSummary(books);
    // The three lookups point into books.entries, or are null when no memo fits; the line below
    // then prints "?" and 0 lines instead of failing.
    const JournalEntry* split = entryWithMemo(books, "Pembayaran kolektif bulan November");
    const JournalEntry* foreign = entryWithMemo(books, "Kōgyō printing deposit");
    const JournalEntry* huge = entryWithMemo(books, "Penyertaan modal Series B");
    say("  split " + (split ? split->date.toString() : std::string("?")) + " (" +
        std::to_string(split ? split->lines.size() : 0) + " lines), foreign " +
        (foreign ? foreign->date.toString() : std::string("?")) + ", huge " + (huge ? huge->date.toString() : std::string("?")));
    // The label "YTD" gives the short form of these lines, without account names or foreign
    // counts.
    registerLines(books, {"1010", "1020", "1200", "3000", "4000"}, range("2026-01-01", "2026-12-31"), "YTD");
    // "--driven-only" also skips the narrow return inside this block, so with that option the
    // driven stage runs at either width.
    if (!drivenOnly) {
        const DateRange year = range("2026-01-01", "2026-12-31");
        const DateRange november = range("2026-11-01", "2026-11-30");
        const DateRange march = range("2026-03-01", "2026-03-31");
        const std::vector<Shot> always = {{"all-month"},
                                          {"account-bank", "1010"},
                                          {"account-split", "1010", november},
                                          {"account-foreign", "1020", range("2026-10-01", "2026-10-31")},
                                          {"account-huge", "1010", range("2026-02-01", "2026-02-28")}};
        for (const Shot& shot : always) ledgerScreen(shot, books, folder, prefix);
        if (narrow()) {
            ledgerScreen({"chat-folded", "1010", std::nullopt, std::nullopt, true, true}, books, folder, prefix);
            return;
        }
        // The shots that only a wide window gets. The two over March show a month where the
        // interest is in its voided entries, once for all accounts and once for 1010.
        const std::vector<Shot> wide = {{"account-bank-ytd", "1010", year},
                                        {"account-equity", "3000", range("2026-01-01", "2026-03-31")},
                                        {"account-expense-split", "6710", november},
                                        {"account-income", "4000"},
                                        {"account-receivable", "1200", range("2026-12-01", "2026-12-31")},
                                        {"all-nov", std::nullopt, november},
                                        {"voided-only-month", std::nullopt, march},
                                        {"account-voided-month", "1010", march},
                                        {"chat", "1010", std::nullopt, std::nullopt, true},
                                        {"chat-split", "1010", november, std::nullopt, true},
                                        {"all-ytd", std::nullopt, year}};
        for (const Shot& shot : wide) ledgerScreen(shot, books, folder, prefix);
    }
    // true makes the all-accounts filter type "pembayaran" in place of "payout".
    renderLedgerDriven(folder, books, true);
    say("done in " + secondsSince(start) + " s");
}

// Unlike the two runs above, this one sets the period as a PeriodChoice and writes the search and
// the open entry straight into the state, so most shots need no clicks.
void renderGeneralLedgerLive(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    struct Live {
        // Has to start with "live-" and end with ".png", because the printed label is cut out by
        // those lengths.
        std::string_view file;
        std::optional<std::string_view> account;
        PeriodChoice period;
        // Goes into the state as it is, not through the keyboard, so the page opens already
        // filtered.
        std::string query;
        // An entry number such as "JE-0120"; a number the books don't have leaves the detail
        // closed.
        std::optional<std::string_view> entry;
        bool chat = false;
        std::optional<std::string_view> click; ///< a popover to open
    };
    const PeriodChoice ytd = PeriodChoice::ofPreset(DatePreset::yearToDate);
    const PeriodChoice month = PeriodChoice::ofPreset(DatePreset::thisMonth);
    const auto shoot = [&](const Workspace& books, const Live& live) {
        const Clock::time_point shotStart = Clock::now();
        const std::unique_ptr<AppStore> shotStore = ledgerStore(books, live.chat, false);
        // Clears the store's general selection; the entry this page opens is the separate
        // ledgerEntryID set below.
        shotStore->setSelectedEntryID(std::nullopt);
        const std::optional<Uuid> account = accountID(books, live.account);
        const JournalEntry* entry = live.entry ? entryNumbered(books, *live.entry) : nullptr;
        shotStore->editState<LedgerState>([&](LedgerState& state) {
            state.ledgerAccountID = account;
            state.ledgerPeriod = live.period;
            state.ledgerQuery = live.query;
            state.ledgerEntryID = entry ? std::optional<Uuid>(entry->id) : std::nullopt;
        });
        // Drops the 5 characters of "live-" in front and the 4 of ".png" behind. "live-chat.png"
        // has 13, so 13 - 9 = 4 characters from position 5 give "chat".
        const std::string label = std::string(live.file).substr(5, live.file.size() - 9);
        if (live.click) {
            Drive drive(rootView(*shotStore), windowPoints());
            drive.click(*live.click);
            // The second click happens only if the first opened nothing; clicking again with the
            // popover open could close it.
            if (!drive.popover()) drive.click(*live.click);
            drive.shotPopover(folder / std::string(live.file));
            drive.close();
            say("  " + label);
            return;
        }
        render(rootView(*shotStore), windowPoints(), folder / std::string(live.file));
        say("  " + label + ": " + finerSecondsSince(shotStart) + " s");
    };
    // Tested before the stress and narrow branches, so with "--perf" those have no say in what is
    // shot. Both sets of books are measured in one run.
    if (arguments().has("--perf")) {
        const Workspace stress = SampleData::stress();
        shoot(stress, {"live-perf-stress-all-ytd.png", std::nullopt, ytd});
        shoot(stress, {"live-perf-stress-1010-ytd.png", "1010", ytd});
        const Workspace demo = SampleData::demo();
        shoot(demo, {"live-perf-demo-all-ytd.png", std::nullopt, ytd});
        say("done in " + secondsSince(start) + " s");
        return;
    }
    // Everything for the stress books happens in this block, which returns at both widths, so the
    // fixture below is never built in a stress run.
    if (usesStress()) {
        const Workspace books = SampleData::stress();
        const PeriodChoice november = PeriodChoice::ofMonth(LocalDate(2026, 11, 1));
        if (narrow()) {
            shoot(books, {"live-stress-narrow-1010.png", "1010", november});
            // The empty braces and nullopt stand for the query and the entry, so that the last
            // value reaches the chat flag.
            shoot(books, {"live-stress-narrow-chat.png", "1010", november, {}, std::nullopt, true});
            return;
        }
        for (const Live& live : {Live{"live-stress-1010-ytd.png", "1010", ytd},
                                 Live{"live-stress-huge.png", "1010", PeriodChoice::ofMonth(LocalDate(2026, 2, 1))},
                                 Live{"live-stress-split.png", "1010", november},
                                 Live{"live-stress-foreign.png", "1020", PeriodChoice::ofMonth(LocalDate(2026, 10, 1))},
                                 Live{"live-stress-voided.png", "1010", PeriodChoice::ofMonth(SampleData::stressVoidedMonth())},
                                 Live{"live-stress-filter-none.png", "1010", ytd, "zzzz"},
                                 Live{"live-stress-retained.png", "3100", ytd},
                                 Live{"live-stress-chat.png", "1010", november, {}, std::nullopt, true},
                                 Live{"live-stress-all-ytd.png", std::nullopt, ytd},
                                 Live{"live-stress-popover-period.png", "1010", november, {}, std::nullopt, false, "ledgerPeriod"},
                                 Live{"live-stress-popover-account.png", "1010", november, {}, std::nullopt, false, "ledgerAccount"}})
            shoot(books, live);
        say("done in " + secondsSince(start) + " s");
        return;
    }
    const Workspace books = ledgerBooks();
    const PeriodChoice half = PeriodChoice::custom(LocalDate(2026, 7, 1), LocalDate(2026, 12, 31));
    // Runs over New Year, from mid-November 2025 to mid-February 2026, so the income and retained
    // earnings shots using it show how a register crosses a year's end.
    const PeriodChoice across = PeriodChoice::custom(LocalDate(2025, 11, 15), LocalDate(2026, 2, 14));
    if (narrow()) {
        for (const Live& live : {Live{"live-narrow-wise.png", "1020", half}, Live{"live-narrow-chat.png", "1020", half, {}, std::nullopt, true},
                                 Live{"live-narrow-all.png", std::nullopt, month},
                                 Live{"live-narrow-entry-open.png", "1010", month, {}, "JE-0120"}})
            shoot(books, live);
        return;
    }
    // A final name such as "ledgerPeriod" turns a shot into a popover shot through the click
    // branch of shoot; the others are rendered without a live window.
    for (const Live& live : {Live{"live-wise.png", "1020", half},
                             Live{"live-all-december.png", std::nullopt, month},
                             Live{"live-entry-open.png", "1010", month, {}, "JE-0120"},
                             Live{"live-income-ytd.png", "4000", ytd},
                             Live{"live-filter.png", "1020", ytd, "top up"},
                             Live{"live-filter-none.png", "1020", ytd, "6,500"},
                             Live{"live-filter-all.png", std::nullopt, month, "payroll"},
                             Live{"live-closed-period.png", "1020", PeriodChoice::ofPreset(DatePreset::lastQuarter)},
                             Live{"live-chat.png", "1020", half, {}, std::nullopt, true},
                             Live{"live-retained-ytd.png", "3100", ytd},
                             Live{"live-income-across-year.png", "4000", across},
                             Live{"live-retained-across-year.png", "3100", across},
                             Live{"live-empty-account.png", "1500", month},
                             Live{"live-not-started.png", "1010", PeriodChoice::ofMonth(LocalDate(2027, 1, 1))},
                             Live{"live-popover-period.png", "1010", month, {}, std::nullopt, false, "ledgerPeriod"},
                             Live{"live-popover-account.png", "1010", month, {}, std::nullopt, false, "ledgerAccount"}})
        shoot(books, live);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
