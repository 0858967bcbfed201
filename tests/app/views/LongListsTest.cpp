// The long lists of the kit's list view worked by keys, as the program shows them (every row,
// scrolled), on books whose rows are of many heights (the stress sample: lines of one and two
// lines, an account's heading, a year's turn, a closing balance), in a real window at the
// default and the least size, in a language drawn left to right and one drawn right to left:
// End reaches the last row wherever the rows' heights put it, and a new search starts at its
// first match. The same on books of 100,000 entries is timed in bench/LedgerViewsBench.cpp.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/lists/ListView.h"
#include "core/dates/PeriodChoice.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/SizesAndDirections.h"
#include "support/UserInput.h"

namespace kelvo::long_lists_test {
namespace {

using namespace test;

// The stress books in a window showing its lists as the program does, on `screen` over all
// dates, the keys in its list (come in by Tab).
struct LongList {
    explicit LongList(const SizeAndLanguage& setting, Screen screen) : language(setting.language), w(setting.size, stressSample()) {
        w.showLive();
        w.store->editState<LedgerState>([](LedgerState& state) {
            state.ledgerPeriod = PeriodChoice::ofPreset(DatePreset::allTime);
            state.ledgerAccountID.reset();
        });
        w.store->setScreen(screen);
        letEventsRun();
        list = qobject_cast<ListView*>(tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(w.window.get(), key, modifiers); }
    [[nodiscard]] int rows() const { return list->model()->rowCount(list->rootIndex()); }
    [[nodiscard]] QModelIndex row(int at) const { return list->model()->index(at, list->modelColumn(), list->rootIndex()); }
    // Whether row `at` lies wholly in the list's window.
    [[nodiscard]] bool wholly(int at) const { return list->viewport()->rect().contains(list->visualRect(row(at))); }
    // The rows after the one the keys are on that the keys can stop on; none at the list's end.
    [[nodiscard]] int stopsAfterTheKeys() const {
        int stops = 0;
        for (int at = list->currentIndex().row() + 1; at < rows(); ++at) stops += list->choosable(row(at)) ? 1 : 0;
        return stops;
    }

    const ScopedLanguage language;
    DemoWindow w;
    ListView* list = nullptr;
};

// The general ledger of every account over all dates, some six thousand rows of many heights:
// Ctrl+End puts the keys on its last line and its last row (the closing balance) wholly in sight,
// the line told where it is drawn, and so again at once (the end where the last row lies, not
// where the rows' heights were estimated); End as well; Ctrl+Home back at its first row.
TEST(LongListsTest, EndReachesTheLastRowWhateverTheRowsHeights) {
    for (const SizeAndLanguage& setting : sizesAndDirections) {
        SCOPED_TRACE(setting.name);
        LongList ledger(setting, Screen::generalLedger);
        ASSERT_TRUE(ledger.list) << "Tab did not reach the ledger's rows";
        ASSERT_GT(ledger.rows(), 2000) << "the ledger does not list every row";
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_End, Qt::ControlModifier}, std::pair{Qt::Key_End, Qt::ControlModifier},
                                             std::pair{Qt::Key_End, Qt::NoModifier}}) {
            ledger.press(key, modifiers);
            ASSERT_TRUE(ledger.list->hasFocus());
            EXPECT_EQ(ledger.stopsAfterTheKeys(), 0) << "the keys stopped at row " << ledger.list->currentIndex().row()
                                                     << " of " << ledger.rows();
            EXPECT_TRUE(ledger.wholly(ledger.rows() - 1)) << "the last row lies out of sight";
            EXPECT_TRUE(ledger.wholly(ledger.list->currentIndex().row())) << "the keys' row lies out of sight";
            EXPECT_EQ(ledger.list->verticalScrollBar()->value(), ledger.list->verticalScrollBar()->maximum());
            QAccessibleInterface* told = focusedElement();
            ASSERT_TRUE(told);
            EXPECT_EQ(told->rect(), QRect(ledger.list->viewport()->mapToGlobal(ledger.list->visualRect(ledger.list->currentIndex()).topLeft()),
                                          ledger.list->visualRect(ledger.list->currentIndex()).size()))
                << "the keys' row is told elsewhere than it is drawn";
        }
        ledger.press(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(ledger.wholly(0)) << "the first row lies out of sight";
        EXPECT_EQ(ledger.list->verticalScrollBar()->value(), 0);
    }
}

// Each long list with a search, scrolled to its end by Ctrl+End, then searched by Ctrl+F and a
// word typed: the list shows the search's first match at its top, not the rows where the list
// was scrolled, and the keys come back into it on that match.
TEST(LongListsTest, ANewSearchStartsAtItsFirstMatch) {
    const struct {
        Screen screen;
        const char* word;
        bool pauses; // its search of many rows is applied once the typing pauses
    } lists[] = {{Screen::generalLedger, "biaya", true},
                 {Screen::transactions, "biaya", true},
                 {Screen::invoices, "a", false},
                 {Screen::contacts, "a", false}};
    for (const SizeAndLanguage& setting : sizesAndDirections)
        for (const auto& [screen, word, pauses] : lists) {
            SCOPED_TRACE(std::string(setting.name) + " " + std::string(enumName(screen)));
            LongList shown(setting, screen);
            ASSERT_TRUE(shown.list) << "Tab did not reach the list";
            shown.press(Qt::Key_End, Qt::ControlModifier);
            shown.press(Qt::Key_F, Qt::ControlModifier);
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(field) << "Ctrl+F gave the keys to no search";
            const int before = shown.rows();
            typeText(shown.w.window.get(), QString::fromLatin1(word));
            if (pauses) EXPECT_TRUE(QTest::qWaitFor([&] { return shown.rows() != before; }, 5000)) << "the search was never applied";
            letEventsRun();
            ASSERT_GT(shown.rows(), 0) << "the search found nothing";
            EXPECT_EQ(shown.list->verticalScrollBar()->value(), 0) << "the search's rows start where the list was scrolled";
            const QModelIndex top = shown.list->indexAt(QPoint(1, 1));
            EXPECT_EQ(top.row(), 0) << "the list shows the search's rows from its row " << top.row();
            // Back into the rows by Tab: on the first match, or on the record whose panel is open.
            for (int press = 0; press < 30 && QApplication::focusWidget() != shown.list; ++press) shown.press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), shown.list) << "Tab did not come back to the list";
            int firstStop = 0;
            while (firstStop < shown.rows() && !shown.list->choosable(shown.row(firstStop))) ++firstStop;
            QAccessibleInterface* told = focusedElement();
            ASSERT_TRUE(told);
            EXPECT_TRUE(shown.list->currentIndex().row() <= firstStop || told->state().selected)
                << "the keys came back on a row past the first match: " << told->text(QAccessible::Name).toStdString();
        }
}

} // namespace
} // namespace kelvo::long_lists_test
