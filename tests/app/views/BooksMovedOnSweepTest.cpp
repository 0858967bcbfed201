// Every screen of the sidebar, and the panel of a record on each screen that opens one, painted
// after the books moved on and before the screen took the new books in: a screen refreshes a
// turn of the event loop after a change, and a paint that comes first (a busy machine, an
// expose, a screen reader's question) draws what the screen held. The books move on twice: the
// screen takes in the first state, and the second lets it go at once, so what the screen paints
// then must come from books it holds itself. Each screen is swept with every record made anew,
// as a read of the file makes them; the main tasks (a contact saved, an entry posted, an
// invoice issued, a trade saved) are swept with the task and then its undo. Under
// AddressSanitizer a read of a record the store let go fails the program.

#include <QAbstractItemView>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QUndoGroup>

#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/Screen.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/RecurringScreenState.h"
#include "app/views/documents/DocumentPanel.h"
#include "app/views/investments/TradeEditor.h"
#include "core/base/EnumCases.h"
#include "core/books/Workspace.h"
#include "core/books/WorkspaceEditing.h"
#include "support/DemoWindow.h"
#include "support/UserInput.h"

namespace kelvo::books_moved_on_sweep_test {
namespace {

using namespace test;

// The books as they stand, every record made anew, as reading the file again makes them.
void everyRecordAnew(DemoWindow& w) {
    w.store->update([](Workspace& books) { books = Workspace::decode(books.encoded()); });
}

// What a screen reader asks of every shown list: each row's text, read from the list's model.
void readEveryRow(QWidget* root) {
    for (QAbstractItemView* list : root->findChildren<QAbstractItemView*>()) {
        if (!list->isVisible() || !list->model()) continue;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            (void)list->model()->data(list->model()->index(row, 0), Qt::AccessibleTextRole);
    }
}

// A screen shown as the sidebar shows it, or opened on one of its records as another screen
// or the palette opens it (`choose`, with `panel` the object name of the panel that then shows
// the record); its books moved on by `change`, then by `after` (none: every record anew both
// times).
struct Swept {
    std::string name;
    Screen screen = Screen::overview;
    const char* panel = nullptr;
    std::function<void(AppStore&, const Workspace&)> choose;
    std::function<void(DemoWindow&)> change;
};

void PrintTo(const Swept& swept, std::ostream* out) { *out << swept.name; }

// The first record of `list` that `holds`.
template <typename T, typename Holds>
const T* first(const RecordList<T>& list, Holds holds) {
    for (const T& record : list)
        if (holds(record)) return &record;
    return nullptr;
}

// The first draft invoice of the books, chosen for the invoices' screen on its drafts.
void chooseDraftInvoice(AppStore& store, const Workspace& books) {
    const BusinessDocument* draft = first(books.documents, [](const BusinessDocument& document) {
        return document.kind == DocumentKind::invoice && document.status == DocumentStatus::draft &&
               !document.isQuote();
    });
    ASSERT_TRUE(draft) << "the books hold no draft invoice";
    const Uuid id = draft->id;
    store.editState<DocumentsState>([&](DocumentsState& state) {
        state.focusDocumentID = id;
        state.openTab = "Drafts";
    });
}

std::vector<Swept> sweptCases() {
    std::vector<Swept> cases;
    for (const ScreenSection& section : screenSections())
        for (const Screen screen : section.screens) cases.push_back({std::string(enumName(screen)), screen});
    const auto focus = [](auto list) {
        return [list](AppStore& store, const Workspace& books) { store.setFocusRecordID((books.*list).front().id); };
    };
    const auto document = [](DocumentKind kind) {
        return [kind](AppStore& store, const Workspace& books) {
            const Uuid id = first(books.documents, [&](const BusinessDocument& d) { return d.kind == kind; })->id;
            store.editState<DocumentsState>([&](DocumentsState& state) { state.focusDocumentID = id; });
        };
    };
    cases.push_back({"aContact", Screen::contacts, "contactPanel", focus(&Workspace::contacts)});
    cases.push_back({"anAccount", Screen::chartOfAccounts, "accountPanel", focus(&Workspace::accounts)});
    cases.push_back({"aHolding", Screen::investments, "holdingPanel", focus(&Workspace::holdings)});
    cases.push_back({"aGoal", Screen::goals, "goalPanel", focus(&Workspace::goals)});
    cases.push_back({"anInvoice", Screen::invoices, "documentPanel", document(DocumentKind::invoice)});
    cases.push_back({"aBill", Screen::bills, "documentPanel", document(DocumentKind::bill)});
    cases.push_back({"aRecurringItem", Screen::recurring, "recurringPanel", [](AppStore& store, const Workspace& books) {
                         const Uuid id = books.recurring.front().id;
                         store.editState<RecurringScreenState>(
                             [&](RecurringScreenState& state) { state.focusRecurringID = id; });
                     }});
    cases.push_back({"aTransaction", Screen::transactions, "entryDetail", [](AppStore& store, const Workspace& books) {
                         store.setSelectedEntryID(books.entries.back().id);
                     }});
    // The latest posted entry up to today, which the ledger's month lists.
    cases.push_back({"anEntryInTheLedger", Screen::generalLedger, "entryDetail",
                     [](AppStore& store, const Workspace& books) {
                         const JournalEntry* latest = nullptr;
                         for (const JournalEntry& entry : books.entries)
                             if (entry.status == EntryStatus::posted && entry.date <= store.today() &&
                                 (!latest || entry.date > latest->date))
                                 latest = &entry;
                         const Uuid id = latest->id;
                         store.editState<LedgerState>([&](LedgerState& state) { state.ledgerEntryID = id; });
                     }});

    // The main tasks, each undone before the screen shows the undo.
    cases.push_back({"aContactSaved", Screen::contacts, "contactPanel", focus(&Workspace::contacts), [](DemoWindow& w) {
                         Contact renamed = w.store->workspace().contacts.front();
                         renamed.name += " & Co";
                         w.store->perform(QStringLiteral("Couldn’t save"),
                                          [&](Workspace& books) { save(books, renamed); });
                     }});
    cases.push_back({"anEntryPosted", Screen::transactions, "entryDetail",
                     [](AppStore& store, const Workspace& books) {
                         const JournalEntry* draft =
                             first(books.entries, [](const JournalEntry& e) { return e.status == EntryStatus::draft; });
                         ASSERT_TRUE(draft) << "the books hold no draft entry";
                         store.setSelectedEntryID(draft->id);
                     },
                     [](DemoWindow& w) { w.store->post(*w.store->selectedEntryID()); }});
    cases.push_back({"anInvoiceIssued", Screen::invoices, "documentPanel", chooseDraftInvoice, [](DemoWindow& w) {
                         auto* panel = shownNamed<DocumentPanel>(w, "documentPanel");
                         const BusinessDocument* shown = first(w.store->workspace().documents, [&](const BusinessDocument& d) {
                             return d.id == panel->documentID();
                         });
                         ASSERT_TRUE(shown && shown->status == DocumentStatus::draft) << "the panel shows no draft";
                         panel->run(PanelAction::issue);
                     }});
    // A buy of a holding recorded through its trade editor, on the holding's panel.
    cases.push_back({"aTradeSaved", Screen::investments, "holdingPanel",
                     [](AppStore& store, const Workspace& books) { store.setFocusRecordID(books.holdings.front().id); },
                     [](DemoWindow& w) {
                         const Uuid holding = w.store->workspace().holdings.front().id;
                         w.store->setSheet(EditorSheet{sheets::NewTrade{holding, TradeKind::buy}});
                         letEventsRun();
                         auto* editor = shownNamed<TradeEditor>(w, "tradeEditor");
                         ASSERT_TRUE(editor) << "no trade editor opened";
                         // The day after the books' closing, a day the books take a trade on.
                         const Workspace& books = w.store->workspace();
                         const LocalDate day = books.closedThrough ? books.closedThrough->addingDays(1) : w.store->today();
                         editor->edit([&](TradeEditorForm& form) {
                             form.chooseDate(books, day, Locale("en_US"));
                             form.quantity = "3";
                             form.price = "41.50";
                         });
                         ASSERT_TRUE(editor->save()) << "the trade was not recorded";
                     }});
    return cases;
}

class BooksMovedOnSweepTest : public ::testing::TestWithParam<Swept> {};

TEST_P(BooksMovedOnSweepTest, PaintsOnlyTheBooksItHolds) {
    const Swept& swept = GetParam();
    DemoWindow w(QSize(1440, 900));
    if (swept.choose) {
        swept.choose(*w.store, w.store->workspace());
        if (HasFatalFailure()) return;
    }
    w.store->setScreen(swept.screen);
    letEventsRun();
    if (swept.panel) ASSERT_TRUE(shownNamed(w, swept.panel)) << "no panel shows the record";
    const std::size_t history = w.store->workspace().history.size();
    if (swept.change) {
        swept.change(w);
        ASSERT_GT(w.store->workspace().history.size(), history)
            << "the task changed nothing: "
            << (w.store->alert() ? w.store->alert()->message.toStdString() : std::string("no alert"));
    } else {
        everyRecordAnew(w);
    }
    letEventsRun();
    // The screen shows the first state; the second lets it go, and the window paints, and a
    // screen reader reads its lists, before the screen hears of it.
    if (swept.change) w.store->undoGroup()->undo();
    else everyRecordAnew(w);
    (void)w.window->grab();
    readEveryRow(w.window.get());
    letEventsRun();
    (void)w.window->grab();
    if (swept.change)
        EXPECT_GT(w.store->workspace().history.size(), history + 1)
            << "the undo changed nothing: "
            << (w.store->alert() ? w.store->alert()->message.toStdString() : std::string("no alert"));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BooksMovedOnSweepTest, ::testing::ValuesIn(sweptCases()),
                         [](const ::testing::TestParamInfo<Swept>& info) { return info.param.name; });

} // namespace
} // namespace kelvo::books_moved_on_sweep_test
