// Every question before a removal that says the removal can be undone from Activity keeps its
// word: answered as the user does in the window over the demo books (closed through October
// 2026), the removal is made, and Ctrl+Z brings back every record it took, with no alert.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/documents/DocumentPanel.h"
#include "app/views/entry/EntryActions.h"
#include "app/views/investments/InvestmentActions.h"
#include "core/books/EntryEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/investments/TradeRecording.h"
#include "core/ledger/JournalIndex.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::DemoWindow;

// Drives removals through a real demo window and compares the books before and after. The first
// test prepares a record in the store, copies the books, asks for the removal, clicks the
// question's own button and presses Ctrl+Z; the copy is the yardstick for both the removal and the
// undo. The second asks for removals the store turns down and expects an alert, no question and
// untouched books. Both work on the window's own store, so events must run after each step before
// the window or store is read.
template <typename T>
bool sameRecords(const RecordList<T>& a, const RecordList<T>& b) {
    // The search goes one way only, from a into b, so the equal sizes are what catch a record that
    // b has and a lacks.
    return a.size() == b.size() &&
           std::all_of(a.begin(), a.end(), [&](const T& r) { return std::find(b.begin(), b.end(), r) != b.end(); });
}

// The records a removal can take, compared whatever their order.
::testing::AssertionResult sameBooks(const Workspace& a, const Workspace& b) {
    // The first list that differs ends the comparison, so a failure names one kind even if several
    // differ. Parts not listed here, such as the accounts or the history, may differ and the books
    // still count as the same.
    if (!sameRecords(a.entries, b.entries)) return ::testing::AssertionFailure() << "the entries differ";
    if (!sameRecords(a.documents, b.documents)) return ::testing::AssertionFailure() << "the documents differ";
    if (!sameRecords(a.reconciliations, b.reconciliations))
        return ::testing::AssertionFailure() << "the reconciliations differ";
    if (!sameRecords(a.attachments, b.attachments)) return ::testing::AssertionFailure() << "the attachments differ";
    if (!sameRecords(a.trades, b.trades)) return ::testing::AssertionFailure() << "the trades differ";
    return ::testing::AssertionSuccess();
}

// The reference points into the given books, so callers copy the document before they change the
// store.
const BusinessDocument& numbered(const Workspace& books, const char* number) {
    const auto found = std::ranges::find_if(books.documents, [&](const BusinessDocument& d) { return d.number == number; });
    EXPECT_NE(found, books.documents.end()) << number;
    return *found;
}

// Goes through the store's hand-over as a screen would, then lets events run so the window can
// build the panel before it is looked up. Gives null when the window has no panel, which callers
// assert.
DocumentPanel* documentPanel(DemoWindow& w, const BusinessDocument& document) {
    ScreenHandOver::showDocument(*w.store, document.id, document.kind);
    test::letEventsRun();
    return w.window->findChild<DocumentPanel*>();
}

TEST(UndoPromiseTest, EveryRemovalThatPromisesAnUndoIsUndoneByCtrlZ) {
    struct Case {
        const char* name;
        // Changes the demo books to hold what is removed; gives the question's asking.
        std::function<std::function<void(DemoWindow&)>(AppStore&)> prepare;
    };
    // Each asking runs after its prepare has returned, so it captures ids and records by value; a
    // reference to a local would dangle. Inside prepare the checks are EXPECT, since ASSERT needs
    // a function that returns void.
    const Case cases[] = {
        {"a payment of December taken off an invoice of September",
         [](AppStore& store) -> std::function<void(DemoWindow&)> {
             const BusinessDocument invoice = numbered(store.workspace(), "INV-0015");
             const auto bank =
                 std::ranges::find_if(store.workspace().accounts, [](const Account& a) { return a.isBank; })->id;
             // Filled inside the change, because the asking needs the id of the payment as it was
             // recorded.
             Payment paid;
             EXPECT_TRUE(store.perform(QStringLiteral("Couldn’t record"), [&](Workspace& b) {
                 paid = recordPayment(b, invoice.id, LocalDate(2026, 12, 31), Decimal(500), Decimal(1), bank);
             }));
             return [invoice, paid](DemoWindow& w) {
                 DocumentPanel* panel = documentPanel(w, invoice);
                 ASSERT_TRUE(panel);
                 panel->askRemovePayment(paid.id);
             };
         }},
        {"a draft invoice dated in the closed period deleted",
         [](AppStore& store) -> std::function<void(DemoWindow&)> {
             // Starts from an issued invoice to get a full document, then drops its id, number,
             // payments and entry, so that deleting the draft concerns no record of the original.
             BusinessDocument draft = numbered(store.workspace(), "INV-0015");
             draft.id = Uuid::random();
             draft.number.clear();
             draft.status = DocumentStatus::draft;
             draft.payments.clear();
             draft.entryID.reset();
             // 20 September lies before the closing date of 31 October, so this draft is saved and
             // deleted inside the closed period.
             draft.issueDate = LocalDate(2026, 9, 20);
             draft.dueDate = LocalDate(2026, 10, 20);
             EXPECT_TRUE(store.perform(QStringLiteral("Couldn’t save"), [&](Workspace& b) { saveDocument(b, draft); }));
             return [draft](DemoWindow& w) {
                 DocumentPanel* panel = documentPanel(w, draft);
                 ASSERT_TRUE(panel);
                 panel->run(PanelAction::deleteDraft);
             };
         }},
        {"a draft entry of November deleted",
         [](AppStore& store) -> std::function<void(DemoWindow&)> {
             JournalEntry draft = store.workspace().entries.back();
             draft.id = Uuid::random();
             // The lines get new ids as well, or the copy would share them with the entry it was
             // made from.
             for (JournalLine& line : draft.lines) line.id = Uuid::random();
             draft.date = LocalDate(2026, 11, 5);
             draft.status = EntryStatus::draft;
             // Must follow the date, which the number is worked out from.
             draft.number = nextEntryNumber(store.workspace(), draft.date);
             store.update([&](Workspace& b) { b.entries.append(draft); });
             return [id = draft.id](DemoWindow& w) { w.store->confirmDeleteDraft(id); };
         }},
        {"a file kept with an entry of September removed",
         [](AppStore& store) -> std::function<void(DemoWindow&)> {
             const auto september = std::ranges::find_if(store.workspace().entries, [](const JournalEntry& e) {
                 return e.status == EntryStatus::posted && e.date.month() == 9 && e.date.year() == 2026;
             });
             EXPECT_NE(september, store.workspace().entries.end());
             Attachment file;
             file.id = Uuid::random();
             file.recordID = september->id;
             file.name = "receipt.pdf";
             file.file = file.id.toString() + ".pdf";
             store.update([&](Workspace& b) { b.attachments.append(file); });
             return [file](DemoWindow& w) { EntryActions::confirmRemove(*w.store, file); };
         }},
        {"a trade of November deleted",
         [](AppStore& store) -> std::function<void(DemoWindow&)> {
             const auto held = std::ranges::find_if(store.workspace().trades, [](const InvestmentTrade& t) {
                 return t.kind == TradeKind::buy;
             });
             EXPECT_NE(held, store.workspace().trades.end());
             InvestmentTrade bought = *held;
             bought.id = Uuid::random();
             // The copied trade must not point at the entry of the trade it was copied from.
             bought.entryID.reset();
             bought.date = LocalDate(2026, 11, 20);
             EXPECT_TRUE(store.perform(QStringLiteral("Couldn’t record"), [&](Workspace& b) {
                 (void)record(b, bought, EntrySource::manual());
             }));
             return [bought](DemoWindow& w) { InvestmentActions::confirmDeleteTrade(*w.store, bought); };
         }},
    };
    // Each pairing of size and case gets a window and books of its own, so nothing one case
    // removes or undoes reaches the next.
    for (const test::WindowSize& size : test::windowSizes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            DemoWindow w(size.size);
            AppStore& store = *w.store;
            // Takes today from the sample books, so the outcome doesn't hang on the day the test
            // runs.
            store.setToday(*SampleData::pinnedToday(store.workspace()));
            // The dates in the cases are chosen around this closing date: November and December
            // are open, September is closed.
            ASSERT_EQ(store.workspace().closedThrough, LocalDate(2026, 10, 31));
            const std::function<void(DemoWindow&)> ask = c.prepare(store);
            test::letEventsRun();
            // Copied after the preparation and before the question: the undo must return to books
            // that still hold the prepared record, not to the demo books as they came.
            const Workspace before = store.workspace();
            ask(w);
            test::letEventsRun();
            ASSERT_FALSE(store.alert()) << store.alert()->message.toStdString();
            ASSERT_TRUE(store.confirmation());
            // A copy, so the message and the button's label stay at hand whatever becomes of the
            // store's question.
            const Confirmation asked = *store.confirmation();
            EXPECT_TRUE(asked.message.contains(QStringLiteral("undo"), Qt::CaseInsensitive))
                << asked.message.toStdString();
            // Answered by its own button, as the user answers it.
            QWidget* card = nullptr;
            // The card may appear some time after the store holds the question, so this polls for
            // up to two seconds, and the condition itself sets the pointer.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return (card = w.window->findChild<QWidget*>(QStringLiteral("confirmation"))) != nullptr; }, 2000));
            ASSERT_TRUE(card);
            QWidget* yes = nullptr;
            // The label tells the confirming button from the others on the card, whose object
            // names may share the prefix.
            for (QWidget* button : card->findChildren<QWidget*>())
                if (button->objectName().startsWith(QStringLiteral("alertButton")) && button->accessibleName() == asked.button)
                    yes = button;
            ASSERT_TRUE(yes) << asked.button.toStdString();
            ASSERT_TRUE(test::isOnScreen(yes));
            test::click(yes);
            test::letEventsRun();
            ASSERT_FALSE(store.alert()) << store.alert()->message.toStdString();
            // Without this check, a click and a key press that both did nothing would pass the
            // comparison below.
            EXPECT_FALSE(sameBooks(store.workspace(), before)) << "nothing was removed";

            test::pressKey(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_FALSE(store.alert()) << store.alert()->message.toStdString();
            EXPECT_TRUE(sameBooks(store.workspace(), before));
        }
}

// A removal the books refuse, a trade or a payment of the closed period, is refused before any
// question: its sentence comes in place of a question that would promise an undo.
TEST(UndoPromiseTest, ARemovalTheBooksRefuseIsToldBeforeAnyQuestion) {
    DemoWindow w(test::windowSizes[0].size);
    AppStore& store = *w.store;
    const LocalDate closed = *store.workspace().closedThrough;
    const auto trade = std::ranges::find_if(store.workspace().trades, [&](const InvestmentTrade& t) {
        // The date alone isn't enough: the books must also count the trade as in the closed
        // period.
        return t.date <= closed && inClosedPeriod(store.workspace(), t);
    });
    ASSERT_NE(trade, store.workspace().trades.end());
    const auto paid = std::ranges::find_if(store.workspace().documents, [&](const BusinessDocument& d) {
        // Looks at the first payment because that is the one the asking below tries to remove.
        return !d.payments.empty() && d.payments.front().date <= closed;
    });
    ASSERT_NE(paid, store.workspace().documents.end());
    const InvestmentTrade closedTrade = *trade;
    const BusinessDocument closedPaid = *paid;
    const std::function<void()> asks[] = {
        [&] { InvestmentActions::confirmDeleteTrade(store, closedTrade); },
        [&] {
            DocumentPanel* panel = documentPanel(w, closedPaid);
            ASSERT_TRUE(panel);
            panel->askRemovePayment(closedPaid.payments.front().id);
        },
    };
    // An ASSERT that fails inside an asking leaves only that lambda; the loop goes on and the
    // checks below still run.
    for (const auto& ask : asks) {
        const Workspace before = store.workspace();
        ask();
        test::letEventsRun();
        EXPECT_FALSE(store.confirmation());
        ASSERT_TRUE(store.alert());
        EXPECT_TRUE(store.alert()->message.contains(QStringLiteral("closed"))) << store.alert()->message.toStdString();
        // Compares the whole workspace, stricter than sameBooks: a refused removal may not change
        // even the order of records.
        EXPECT_EQ(store.workspace(), before);
        // Cleared so that the second asking has to raise an alert of its own instead of passing on
        // the first one's.
        store.setAlert(std::nullopt);
        test::letEventsRun();
    }
}

} // namespace
} // namespace kelvo
