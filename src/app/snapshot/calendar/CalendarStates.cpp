/*
 * Shoots the calendar page from a table of states, then a crowded day, two forms, and prints an
 * alert and a sweep of events. The page pictures get a fresh store apiece, so chat, sidebar and
 * books start from the same point whatever was shot before. One further store over the demo books
 * lives through the whole run and serves the forms and the closing sweep. Making the recurring
 * items due happens in a separate store, which keeps its effects out of that sweep.
 */
#include "app/snapshot/calendar/CalendarStates.h"

#include <QSizeF>

#include <map>
#include <set>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/EntryState.h"
#include "app/views/calendar/CalendarView.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarEvents.h"
#include "app/views/documents/PaymentSheet.h"
#include "app/views/entry/EntryEditorSheet.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Mode = CalendarPage::Mode;

// Toggling flips the sidebar, so it is done only when the sidebar is collapsed; the store then
// always starts with it open.
std::unique_ptr<AppStore> makeStore(Workspace books) {
    std::unique_ptr<AppStore> made = store(std::move(books));
    if (made->isSidebarCollapsed()) made->toggleSidebar(false);
    made->setScreen(Screen::calendar);
    return made;
}

// The defaults let a table row name just what differs from a plain page. The row "chat-folded"
// sets all three flags: chat open, sidebar folded, and the fixed size in place of the window's.
struct Shot {
    const char* name;
    int offset;
    Mode mode;
    bool chat = false;
    bool folded = false;
    bool fixedSize = false;
};

void shoot(AppStore& store, const Shot& shot, const std::filesystem::path& folder) {
    store.setChatOpen(shot.chat);
    // Compares before toggling, since a toggle on a sidebar already in the wanted state would undo
    // it.
    if (store.isSidebarCollapsed() != shot.folded) store.toggleSidebar(false);
    const SnapshotSize window = windowSize();
    const QSizeF size = shot.fixedSize ? QSizeF(1280, 900) : QSizeF(window.width, window.height);
    // Copied out so that the page maker holds plain values and does not depend on the caller's
    // shot, which for the overflow picture is a temporary.
    const int offset = shot.offset;
    const Mode mode = shot.mode;
    // An empty name gives "calendar.png", and "list" gives "calendar-list.png".
    const std::string name = std::string(shot.name).empty() ? "calendar" : "calendar-" + std::string(shot.name);
    render(rootView(store, Screen::calendar,
                    [offset, mode](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                        return new CalendarView(books, context, offset, mode);
                    }),
           size, folder / (name + ".png"));
}

// The pointer leads into the books' own accounts, so it holds only while that list is unchanged.
// Null means that no account has the code.
const Account* coded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

std::string amountText(const std::optional<Decimal>& amount) { return amount ? amount->toString() : "nil"; }

// The minus sign comes from the number itself: 3 gives "+3", 0 gives "0" and -2 gives "-2".
std::string signedNumber(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

} // namespace

Workspace calendarOverflowBooks() {
    Workspace books = SampleData::demo();
    const Account* bank = coded(books, "1010");
    const Account* prints = coded(books, "4200");
    if (!bank || !prints) {
        say("The demo books have no account 1010 or 4200: the overflow month shows them as they are.");
        return books;
    }
    // Copies, because the loop below records into the same books the two pointers lead into; the
    // lines must not depend on that list staying in place.
    const Account checking = *bank;
    const Account income = *prints;
    const char* amounts[] = {"450", "1200", "380", "2100", "640"};
    // Positions start at 1 for the memo and are shifted by one for the amount, so "Print sale #1"
    // is 450. The upper bound must match the length of the amounts.
    for (int position = 1; position <= 5; ++position) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.date = LocalDate(2026, 12, 15);
        // Asked for anew on each pass, when the sales recorded so far are already in the books.
        entry.number = nextEntryNumber(books, entry.date);
        entry.memo = "Print sale #" + std::to_string(position);
        entry.source = EntrySource::manual();
        entry.status = EntryStatus::posted;
        const Decimal amount = Decimal::parse(amounts[position - 1]).value_or(Decimal());
        // Debit and credit carry the same amount, which keeps the entry balanced: 450 into the
        // bank account against 450 of income.
        entry.lines = {JournalLine::makeDebit(checking, amount, CurrencyCode::usd(), Decimal(1)),
                       JournalLine::makeCredit(income, amount, CurrencyCode::usd(), Decimal(1))};
        try {
            record(books, std::move(entry));
        } catch (const std::exception&) {
            // A refused entry is left out; the month shows the others.
        }
    }
    return books;
}

std::vector<std::string> calendarSweep(const AppStore& sweep, int from, int through) {
    std::vector<std::string> lines;
    // Lives across the months, so a kind is reported once, at the earliest offset where it occurs.
    // It stores views, not copies, and so relies on the kind names outlasting the loop.
    std::set<std::string_view> seen;
    const std::shared_ptr<const CalendarBooks> books = CalendarBooks::of(sweep.books(), sweep.today());
    for (int offset = from; offset <= through; ++offset) {
        // Going to the first of the month before adding months avoids dates such as the 31st,
        // which the target month may lack.
        const LocalDate start = sweep.today().startOfMonth().addingMonths(offset);
        // Both ends count, which makes 42 days, so neighbouring windows overlap. The one from 1
        // March runs to 11 April, and a crowded 5 April is listed under March and again under
        // April.
        const std::vector<CalendarEvent> events = calendarEvents(*books, start, start.addingDays(41));
        std::map<LocalDate, int> perDay;
        for (const CalendarEvent& event : events) {
            // Counted before the check on the kind, because that check skips the rest of the pass
            // for kinds already seen.
            ++perDay[event.date];
            const std::string_view kind = enumName(event.kind);
            if (!seen.insert(kind).second) continue;
            lines.push_back("first " + std::string(kind) + " event, offset " + signedNumber(offset) + ": " +
                            event.date.toString() + " \u201c" + event.title.toStdString() + "\u201d [" +
                            event.subtitle.toStdString() + "] " + amountText(event.amount) + " \u2192 " +
                            (event.action ? event.action->label.toStdString() : std::string("-")));
        }
        for (const auto& [day, count] : perDay) {
            // Three events stay silent and four give a line. The map is sorted, so the lines of a
            // month come in date order.
            if (count >= 4)
                lines.push_back("overflow: offset " + signedNumber(offset) + ", " + day.toString() + " has " +
                                std::to_string(count) + " events");
        }
    }
    return lines;
}

void renderCalendarStates(const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> sweep = makeStore(SampleData::demo());
    const Shot shots[] = {
        {"", 0, Mode::month},
        {"list", 0, Mode::list},
        {"next-month", 1, Mode::month},
        {"next-month-list", 1, Mode::list},
        {"previous-month", -1, Mode::month},
        {"investments-month", 4, Mode::month},
        {"investments-month-list", 4, Mode::list},
        {"empty-month", -40, Mode::month},
        {"empty-month-list", -40, Mode::list},
        {"chat", 0, Mode::month, true},
        {"list-chat", 0, Mode::list, true},
        {"chat-folded", 0, Mode::month, true, true, true},
    };
    for (const Shot& shot : shots) {
        const std::unique_ptr<AppStore> shotStore = makeStore(SampleData::demo());
        shoot(*shotStore, shot, folder);
    }
    {
        const std::unique_ptr<AppStore> overflow = makeStore(calendarOverflowBooks());
        shoot(*overflow, {"overflow", 0, Mode::month}, folder);
    }

    // The new transaction and a bill's payment, each at its own size.
    AppStore& books = *sweep;
    const EntryState& entry = books.state<EntryState>();
    // Opens on today's date with the kind and bank account last kept in the entry state.
    const EntryEditorSheet::Opening opening{std::nullopt, books.today(), entry.lastTransactionKind,
                                            entry.lastBankAccountID};
    render([&books, opening](ViewContext& context) -> QWidget* {
        return new EntryEditorSheet(books, context, opening, {});
    },
           std::nullopt, folder / "form-new-transaction.png");
    const std::vector<TaxCode> codes(books.workspace().taxCodes.begin(), books.workspace().taxCodes.end());
    for (const BusinessDocument& document : books.workspace().documents) {
        if (document.status != DocumentStatus::issued || document.kind != DocumentKind::bill) continue;
        // Skips issued bills with nothing left to pay. The first bill that passes is shot and ends
        // the loop; if none does, no payment picture is written.
        if (openInstallments(document, codes, false, std::nullopt).empty()) continue;
        const BusinessDocument bill = document;
        render([&books, bill](ViewContext& context) -> QWidget* {
            return new PaymentSheet(books, context, bill, books.today(), false, {});
        },
               std::nullopt, folder / "form-record-payment.png");
        break;
    }

    // What making the recurring items due says when it refuses.
    {
        const std::unique_ptr<AppStore> due = makeStore(SampleData::demo());
        due->createDueRecurring();
        if (const std::optional<AlertMessage>& alert = due->alert())
            say("alert (create due drafts): " + alert->title.toStdString() + " \u2014 " + alert->message.toStdString());
    }

    // Both ends are included, so the sweep covers 49 months with the current one in the middle.
    for (const std::string& line : calendarSweep(books, -24, 24)) say(line);
}

} // namespace kelvo::Snapshot
