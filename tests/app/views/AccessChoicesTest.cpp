// The choices of one of many and the controls that open a popup, heard as a screen reader hears
// them and worked by keys alone, in the window of the demo books at the default and the least
// size: each choice says whether it is the one in force and what it shows beside its title, and
// each opener says that it opens a popup and whether the popup is open.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/snapshot/banking/BankingFixture.h"
#include "app/store/EditorSheet.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/goals/GoalEditor.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "core/books/WorkspaceCore.h"
#include "support/AccessibleTree.h"
#include "support/ChoiceWords.h"
#include "support/DemoWindow.h"
#include "support/FocusNews.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::access_choices_test {
namespace {

using namespace test;

// The element of `widget`, as a screen reader finds it.
QAccessibleInterface* elementOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// Whether the focused control's object name is `name`.
auto named(const char* name) {
    return [name](QWidget* focus) { return focus->objectName() == QLatin1String(name); };
}

// The shown buttons of `root` whose object name starts with `prefix`, in the order they stand.
std::vector<QAbstractButton*> shownButtons(QWidget* root, const QString& prefix) {
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->objectName().startsWith(prefix)) found.push_back(button);
    std::sort(found.begin(), found.end(), [root](const QWidget* a, const QWidget* b) {
        const QPoint at = a->mapTo(root, QPoint()), bt = b->mapTo(root, QPoint());
        return at.y() != bt.y() ? at.y() < bt.y() : at.x() < bt.x();
    });
    return found;
}

// What a control the keys reach on a screen opens: Space opens its popup, which it then says is
// open; Escape closes it, which it says too, and gives the keys back to it.
TEST(AccessChoicesTest, EveryOpenerSaysItOpensAPopupAndWhetherItIsOpen) {
    const struct {
        Screen screen;
        const char* opener;
    } cases[] = {{Screen::transactions, "newTransaction"}, {Screen::profitAndLoss, "reportView"},
                 {Screen::profitAndLoss, "reportCompare"}, {Screen::profitAndLoss, "periodTitle"}};
    for (const WindowSize& size : windowSizes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + c.opener);
            DemoWindow w(size.size);
            w.store->setScreen(c.screen);
            letEventsRun();
            QWidget* opener = tabInPageTo(w, named(c.opener));
            ASSERT_TRUE(opener) << "Tab did not reach it";
            EXPECT_TRUE(isOnScreen(opener));
            EXPECT_EQ(popupStateFault(opener, false), "");
            pressKey(w.window.get(), Qt::Key_Space);
            ASSERT_FALSE(w.layer().popovers().empty()) << "Space opened nothing";
            EXPECT_EQ(popupStateFault(opener, true), "");
            pressKey(w.window.get(), Qt::Key_Escape);
            EXPECT_TRUE(w.layer().popovers().empty());
            EXPECT_EQ(popupStateFault(opener, false), "");
            EXPECT_EQ(QApplication::focusWidget(), opener) << "the keys did not come back to it";
        }
}

// A popup's choices of one of many, opened from its control by keys: each heard as a radio
// button, the one in force checked, the dates or figure it shows said after its title; Tab
// comes to the one in force, and Down goes on to the next, which the period's and the
// comparison's menus take by Return, closing, and the amounts take at once, the menu staying
// open with the keys on the choice.
TEST(AccessChoicesTest, APopupsChoicesSayTheOneInForceAndWhatTheyShow) {
    struct Case {
        const char* name;
        const char* opener;
        QString rows;       // the object names of the choices start with it
        bool choosesAtOnce; // Down chooses, else Return does and the menu closes
        int detailed;       // how many of the choices say what they show
    };
    const Case cases[] = {
        {"amounts", "reportView", QStringLiteral("reportAmounts-"), true, 3},
        {"comparison", "reportCompare", QStringLiteral("reportMenuRow"), false, 2},
        {"period", "periodTitle", QString(), false, 4},
    };
    for (const WindowSize& size : windowSizes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            DemoWindow w(size.size);
            w.store->setScreen(Screen::profitAndLoss);
            letEventsRun();
            QWidget* opener = tabInPageTo(w, named(c.opener));
            ASSERT_TRUE(opener) << "Tab did not reach " << c.opener;
            pressKey(w.window.get(), Qt::Key_Space);
            ASSERT_FALSE(w.layer().popovers().empty());
            QWidget* popup = w.layer().popovers().back();
            // The period's presets are its menu rows of the first page.
            std::vector<QAbstractButton*> rows;
            if (c.rows.isEmpty()) {
                for (PeriodMenuRow* row : popup->findChildren<PeriodMenuRow*>())
                    if (row->isVisible()) rows.push_back(row);
            } else {
                rows = shownButtons(popup, c.rows);
            }
            ASSERT_GE(rows.size(), 3U);
            EXPECT_EQ(oneOfManyFaults(popup), std::set<std::string>{});
            int checked = 0;
            int detailed = 0;
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* row : rows) {
                QAccessibleInterface* face = elementOf(row);
                EXPECT_EQ(face->role(), QAccessible::RadioButton) << widgetPlace(row);
                if (face->state().checked) {
                    ++checked;
                    chosen = row;
                }
                if (!face->text(QAccessible::Description).isEmpty()) ++detailed;
            }
            EXPECT_EQ(checked, 1) << "not one choice is said to be in force";
            EXPECT_GE(detailed, c.detailed) << "the choices do not say what they show";
            ASSERT_TRUE(chosen);
            // One stop, on the one in force.
            for (int press = 0; press < 12 && QApplication::focusWidget() != chosen; ++press)
                pressKey(w.window.get(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), chosen) << "Tab did not come to the choice in force";
            const QString first = elementOf(chosen)->text(QAccessible::Name);
            pressKey(w.window.get(), Qt::Key_Down);
            QWidget* next = QApplication::focusWidget();
            ASSERT_TRUE(next && next != chosen) << "Down did not move";
            const QString nextName = elementOf(next)->text(QAccessible::Name);
            EXPECT_NE(nextName, first);
            const ReportOptions before = ReportOptionsStore::options(*w.store, ReportKind::profitAndLoss);
            if (c.choosesAtOnce) {
                EXPECT_FALSE(w.layer().popovers().empty()) << "choosing closed the menu";
                EXPECT_NE(ReportOptionsStore::options(*w.store, ReportKind::profitAndLoss).amounts, ReportScale::full)
                    << "Down did not choose";
                QAccessibleInterface* now = focusedElement();
                ASSERT_TRUE(now);
                EXPECT_EQ(now->text(QAccessible::Name), nextName) << "the keys left the choice";
                EXPECT_TRUE(now->state().checked) << "the choice reached is not said to be in force";
            } else {
                EXPECT_FALSE(elementOf(next)->state().checked) << "Down chose in a menu whose Return chooses";
                pressKey(w.window.get(), Qt::Key_Return);
                EXPECT_TRUE(w.layer().popovers().empty()) << "Return left the menu open";
                EXPECT_FALSE(ReportOptionsStore::options(*w.store, ReportKind::profitAndLoss) == before)
                    << "Return did not choose " << nextName.toStdString();
            }
            w.escape();
        }
}

// A new goal's kinds are one choice: Tab comes to Target, heard as a checked radio button
// beside an unchecked Guardrail; Right chooses Guardrail, which is then the one said checked,
// the keys on it.
TEST(AccessChoicesTest, ANewGoalsKindIsOneChoiceTheArrowsChoose) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setSheet(sheets::EditGoal{});
        letEventsRun();
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet);
        auto* editor = qobject_cast<GoalEditor*>(sheet) ? qobject_cast<GoalEditor*>(sheet) : sheet->findChild<GoalEditor*>();
        ASSERT_TRUE(editor);
        QWidget* target = tabTo(w, QStringLiteral("goalKindTarget"), 20);
        ASSERT_TRUE(target) << "Tab did not reach the kinds";
        auto* guardrail = editor->findChild<QWidget*>(QStringLiteral("goalKindGuardrail"));
        ASSERT_TRUE(guardrail);
        EXPECT_EQ(elementOf(target)->role(), QAccessible::RadioButton);
        EXPECT_EQ(elementOf(guardrail)->role(), QAccessible::RadioButton);
        EXPECT_TRUE(elementOf(target)->state().checked);
        EXPECT_FALSE(elementOf(guardrail)->state().checked);
        pressKey(w.window.get(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), guardrail) << "each kind is a stop of its own";
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), target);
        pressKey(w.window.get(), Qt::Key_Right);
        EXPECT_EQ(editor->form().kind, Goal::Kind::guardrail) << "Right did not choose Guardrail";
        EXPECT_EQ(QApplication::focusWidget(), guardrail);
        EXPECT_TRUE(elementOf(guardrail)->state().checked);
        EXPECT_FALSE(elementOf(target)->state().checked);
        // Its measure is a combo box that says it opens a list, and when the list is open.
        QWidget* measure = tabTo(w, QStringLiteral("goalMeasure"), 10);
        ASSERT_TRUE(measure) << "Tab did not go on to the measure";
        EXPECT_EQ(elementOf(measure)->role(), QAccessible::ComboBox);
        EXPECT_EQ(popupStateFault(measure, false), "");
        pressKey(w.window.get(), Qt::Key_Space);
        EXPECT_EQ(popupStateFault(measure, true), "");
        pressKey(w.window.get(), Qt::Key_Escape);
        EXPECT_EQ(popupStateFault(measure, false), "");
        w.escape();
    }
}

// The review of a statement of the books' first bank, open over `w`'s page; none without a bank.
ImportStatementSheet* openImportReview(DemoWindow& w) {
    const Account* bank = nullptr;
    for (const Account& account : w.store->workspace().accounts)
        if (account.isBank && !bank) bank = &account;
    if (!bank) return nullptr;
    const StatementFile file = Snapshot::bankingStatement("standard", w.store->workspace(), bank->id);
    OverlayLayer& layer = w.layer();
    auto opened = std::make_shared<QPointer<QWidget>>();
    const std::function<void()> close = [&layer, opened] {
        if (*opened) layer.closeSheet(*opened);
    };
    auto* sheet = new ImportStatementSheet(*w.store, w.window->root()->context(), file, w.store->workspace(), true,
                                           std::nullopt, close);
    *opened = sheet;
    layer.openSheet(sheet, close);
    letEventsRun();
    return sheet;
}

// The import review's filters are one choice: heard as radio buttons, the one shown checked,
// one Tab stop whose arrows choose the next filter, which the list then shows and the tree says.
TEST(AccessChoicesTest, TheImportReviewsFiltersAreOneChoiceTheArrowsChoose) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        ImportStatementSheet* sheet = openImportReview(w);
        ASSERT_TRUE(sheet);
        OverlayLayer& layer = w.layer();
        const std::vector<QAbstractButton*> chips = shownButtons(sheet, QStringLiteral("chip:"));
        ASSERT_GE(chips.size(), 2U);
        EXPECT_EQ(oneOfManyFaults(sheet), std::set<std::string>{});
        QAbstractButton* shownChip = nullptr;
        for (QAbstractButton* chip : chips) {
            EXPECT_EQ(elementOf(chip)->role(), QAccessible::RadioButton) << widgetPlace(chip);
            if (elementOf(chip)->state().checked) shownChip = chip;
        }
        ASSERT_TRUE(shownChip) << "no filter is said to be shown";
        QWidget* stop = tabTo(w, shownChip->objectName(), 40);
        ASSERT_EQ(stop, shownChip) << "Tab did not come to the filter shown";
        pressKey(w.window.get(), Qt::Key_Right);
        auto* next = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        ASSERT_TRUE(next && next->objectName().startsWith(QLatin1String("chip:")) && next != shownChip)
            << "Right went to " << (next ? widgetPlace(next) : "nothing");
        EXPECT_TRUE(elementOf(next)->state().checked) << "Right did not choose the next filter";
        EXPECT_FALSE(elementOf(shownChip)->state().checked);
        layer.closeSheet(sheet);
        letEventsRun();
    }
}

// What a screen reader says the keys are on: the focused element's name and value.
QString heardNow() {
    QAccessibleInterface* face = focusedElement();
    return face ? face->text(QAccessible::Name) + QLatin1Char(' ') + face->text(QAccessible::Value) : QString();
}

// The open list of the picker that has the keys; none when none is open.
OptionListView* openList(const DemoWindow& w) {
    for (OptionListView* list : w.window->findChildren<OptionListView*>())
        if (list->isVisible()) return list;
    return nullptr;
}

// What is wrong with what a screen reader was told as the last key went to a picker's search:
// it is to hear the option Return picks now, the first the list shows, where the list shows it,
// or, when the list shows none, that nothing matches. Empty when it heard so.
std::string toldPickFault(const FocusNews& news, OptionListView* list) {
    if (!list) return "no list is open";
    const std::string gone = news.lastGone();
    if (!gone.empty()) return gone;
    const QString first =
        list->rows().empty() ? QStringLiteral("No matches") : elementOf(list)->child(0)->text(QAccessible::Name);
    if (QString::fromStdString(news.last()) != first)
        return "a screen reader was told \"" + news.last() + "\", the list shows \"" + first.toStdString() + "\" first";
    const QWidget* port = list->parentWidget(); // the scroll area's viewport
    const QRect seen(port->mapToGlobal(QPoint()), port->size());
    if (!seen.contains(news.lastPlace()))
        return "\"" + news.last() + "\" is told at y = " + std::to_string(news.lastPlace().y() - seen.y()) +
               " of a list shown from 0 to " + std::to_string(seen.height());
    return {};
}

// A searchable picker worked by typing, a short pause after each key: New transaction's category
// and the import review's, at both sizes. After every key a screen reader has been told the
// option Return picks (the first the list shows, in sight), never a row gone or left behind;
// Return picks what it was told last; a word that matches nothing is told "No matches", and
// Return then picks nothing.
TEST(AccessChoicesTest, ASearchedPickerTellsTheOptionReturnPicksAtEveryKey) {
    enum class Picker { newTransaction, importReview };
    for (const WindowSize& size : windowSizes)
        for (const Picker picker : {Picker::newTransaction, Picker::importReview}) {
            SCOPED_TRACE(std::string(size.name) +
                         (picker == Picker::newTransaction ? " new transaction" : " import review"));
            DemoWindow w(size.size);
            FocusNews news;
            QWidget* opener = nullptr;
            if (picker == Picker::newTransaction) {
                w.store->setScreen(Screen::transactions);
                letEventsRun();
                pressKey(w.window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
                opener = tabTo(w, QStringLiteral("categoryPicker"), 12);
            } else {
                ASSERT_TRUE(openImportReview(w));
                opener = tabTo(w, QStringLiteral("importReviewList"), 30);
                for (int step = 0; step < 4 && opener && !heardNow().startsWith(QStringLiteral("Category")); ++step)
                    pressKey(w.window.get(), Qt::Key_Right);
                ASSERT_TRUE(heardNow().startsWith(QStringLiteral("Category"))) << "the keys are not on a category";
            }
            ASSERT_TRUE(opener) << "Tab did not reach the picker";
            const struct {
                const char* word;
                const char* picked; // what Return picks at its end; none where nothing matches
            } words[] = {
                {"Design", "4000 · Design Services"}, {"Templates", "4100 · Templates & UI Kits"}, {"zq", nullptr}};
            for (const auto& [word, picked] : words) {
                SCOPED_TRACE(word);
                pressKey(w.window.get(), Qt::Key_Space);
                ASSERT_TRUE(QTest::qWaitFor([&] {
                    return openList(w) && qobject_cast<QLineEdit*>(QApplication::focusWidget());
                })) << "Space opened no list with its search";
                for (const QChar key : QString::fromUtf8(word)) {
                    SCOPED_TRACE(std::string(1, key.toLatin1()));
                    typeText(w.window.get(), QString(key));
                    QTest::qWait(40);
                    EXPECT_EQ(toldPickFault(news, openList(w)), "");
                }
                const std::string told = news.last();
                pressKey(w.window.get(), Qt::Key_Return);
                if (!picked) {
                    EXPECT_EQ(told, "No matches");
                    EXPECT_TRUE(openList(w)) << "Return picked something where nothing matches";
                    pressKey(w.window.get(), Qt::Key_Escape);
                    continue;
                }
                EXPECT_EQ(told, picked);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !openList(w); })) << "Return picked nothing";
                EXPECT_TRUE(QTest::qWaitFor([&] { return heardNow().contains(QString::fromUtf8(picked)); }))
                    << "the picker holds " << heardNow().toStdString() << ", not what was told";
            }
        }
}

} // namespace
} // namespace kelvo::access_choices_test
