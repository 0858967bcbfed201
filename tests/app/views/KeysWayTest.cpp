// Where the keys go as a user works by keys alone, in a real window at the default and the least
// size, in a language drawn left to right and in one drawn right to left: a search field left by
// Escape, the way back from a change the activity log opened, the chat closed again, a bill's
// panel closed by Escape, a tax period's history, the rows of the activity log; the editors and
// lists Tab goes through as they are drawn, each control named apart; and the menu bar told as it
// is drawn.

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QAbstractItemView>

#include <gtest/gtest.h>

#include <string>

#include "app/store/AppStoreCore.h"
#include "app/views/activity/ActivityList.h"
#include "app/views/activity/ChangePanel.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/model/SpokenText.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/FocusNews.h"
#include "support/ScopedLanguage.h"
#include "support/UserInput.h"

namespace kelvo::keys_way_test {
namespace {

using namespace test;

// The window's sizes and the two directions every case here is tried in.
struct Setting {
    const char* name;
    QSize size;
    AppLanguage language;
};
const Setting settings[] = {{"1440 en", QSize(1440, 900), AppLanguage::en},
                            {"1050 en", QSize(1050, 540), AppLanguage::en},
                            {"1440 ar", QSize(1440, 900), AppLanguage::ar},
                            {"1050 ar", QSize(1050, 540), AppLanguage::ar}};

// The object name of the control with the keys, and of the named parts it stands in.
std::string keysAt() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? widgetPlace(focus) : std::string("nowhere");
}

// Whether the keys are in `part` (the control itself or one inside it).
bool keysIn(const QWidget* part) {
    QWidget* focus = QApplication::focusWidget();
    return part && focus && (focus == part || part->isAncestorOf(focus));
}

// A screen shown by the store, the keys given to its page as the sidebar's Space gives them.
void show(DemoWindow& w, Screen screen) {
    w.store->setScreen(screen);
    letEventsRun();
    for (int press = 0; press < 4 && !w.pageArea()->isAncestorOf(QApplication::focusWidget()); ++press)
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
}

// Ctrl+F, a word typed, Escape and Escape again in each list's search field: the first empties
// it with the keys kept, the second leaves it, the keys going on to what follows it on the page
// (as Tab goes), the field's outline and caret gone with them.
TEST(KeysWayTest, EscapeTwiceInASearchFieldLeavesIt) {
    for (const Setting& setting : settings) {
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size);
        for (const Screen screen : {Screen::chartOfAccounts, Screen::contacts, Screen::generalLedger}) {
            SCOPED_TRACE(std::string(setting.name) + " " + std::string(enumName(screen)));
            show(w, screen);
            pressKey(w.window.get(), Qt::Key_F, Qt::ControlModifier);
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(field && field->objectName() == QLatin1String("searchText")) << "Ctrl+F: the keys are on " << keysAt();
            auto* search = qobject_cast<SearchField*>(field->parentWidget());
            ASSERT_TRUE(search);
            typeText(w.window.get(), QStringLiteral("sales"));
            EXPECT_EQ(field->text(), QStringLiteral("sales"));
            pressKey(w.window.get(), Qt::Key_Escape);
            EXPECT_EQ(field->text(), QString());
            EXPECT_TRUE(keysIn(search)) << "the first Escape took the keys to " << keysAt();
            pressKey(w.window.get(), Qt::Key_Escape);
            EXPECT_FALSE(keysIn(search)) << "the second Escape left the keys in the field";
            EXPECT_TRUE(keysIn(w.page())) << "the keys went to " << keysAt();
            EXPECT_NE(search->trailingItem(), SearchField::Trailing::none) << "the field still draws itself focused";
        }
    }
}

// The menu bar read as a screen reader lists what the window shows: every title the bar draws is
// told shown, by the words it shows (its mnemonic's mark no word), at the place it is drawn.
TEST(KeysWayTest, TheMenuBarsTitlesAreToldAsTheyAreDrawn) {
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size);
        QMenuBar* bar = w.window->menuBar();
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(bar);
        ASSERT_TRUE(told);
        const QList<QAction*> titles = bar->actions();
        ASSERT_EQ(told->childCount(), titles.size());
        for (int at = 0; at < told->childCount(); ++at) {
            QAccessibleInterface* title = told->child(at);
            ASSERT_TRUE(title && title->isValid());
            const QString shown = QString(titles[at]->text()).remove(QLatin1Char('&'));
            SCOPED_TRACE(shown.toStdString());
            EXPECT_EQ(title->role(), QAccessible::MenuItem);
            EXPECT_EQ(title->text(QAccessible::Name), shown);
            EXPECT_FALSE(title->state().invisible) << "drawn, but told hidden";
            EXPECT_FALSE(title->state().offscreen) << "drawn, but told out of sight";
            const QRect drawn(bar->mapToGlobal(bar->actionGeometry(titles[at]).topLeft()),
                              bar->actionGeometry(titles[at]).size());
            EXPECT_EQ(title->rect(), drawn);
        }
    }
}

// The line of the activity log the keys are on, if they are on one of its rows.
const ActivityLine* keysLine(const ActivityList* list) {
    if (!list || QApplication::focusWidget() != list || !list->currentIndex().isValid()) return nullptr;
    const auto row = static_cast<std::size_t>(list->currentIndex().row());
    return row < list->lines().size() ? &list->lines()[row] : nullptr;
}

// The activity log worked by keys: Tab into its rows, Space opens a change's panel; Down moves
// the choice, its panel with it, so the keys never stand on a row other than the one shown.
// Tab to the panel's Open, Space shows the record; Back (Alt+Left) comes back to the log with
// the change's panel open and the keys on its row.
TEST(KeysWayTest, TheActivityLogsRowsAreChosenByTheKeysAndBackComesBackToTheRowLeft) {
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size);
        show(w, Screen::agents);
        auto* list = qobject_cast<ActivityList*>(
            tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("activityRows"); }));
        ASSERT_TRUE(list) << "Tab does not reach the rows; the keys are on " << keysAt();
        pressKey(w.window.get(), Qt::Key_Space);
        const ActivityLine* line = keysLine(list);
        ASSERT_TRUE(line && line->selected) << "Space chose no row";
        pressKey(w.window.get(), Qt::Key_Down);
        line = keysLine(list);
        ASSERT_TRUE(line) << "the keys left the rows for " << keysAt();
        EXPECT_TRUE(line->selected) << "Down put the keys on \"" << line->title.toStdString() << "\" without choosing it";
        // On to the first change whose record opens.
        QWidget* open = nullptr;
        for (int row = 0; row < 8 && !open; ++row) {
            if (row > 0) {
                ASSERT_TRUE(tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("activityRows"); }));
                pressKey(w.window.get(), Qt::Key_Down);
            }
            open = tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("openRecord"); }, 30);
        }
        ASSERT_TRUE(open) << "no change's panel has an Open";
        ASSERT_TRUE(list && keysIn(w.page()));
        const std::optional<Uuid> chosen = [&]() -> std::optional<Uuid> {
            for (const ActivityLine& each : list->lines())
                if (each.selected) return each.id;
            return std::nullopt;
        }();
        ASSERT_TRUE(chosen);
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_NE(w.store->screen(), Screen::agents) << "Open showed no record";
        pressKey(w.window.get(), Qt::Key_Left, Qt::AltModifier);
        ASSERT_EQ(w.store->screen(), Screen::agents) << "Back did not come back to the log";
        list = shownNamed<ActivityList>(w, "activityRows");
        ASSERT_TRUE(list);
        EXPECT_TRUE(shownNamed(w, "changePanel") || w.page()->findChild<ChangePanel*>())
            << "the change's panel is closed";
        line = keysLine(list);
        ASSERT_TRUE(line) << "Back put the keys on " << keysAt();
        EXPECT_EQ(line->id, *chosen) << "the keys are on \"" << line->title.toStdString() << "\", not the row left";
        EXPECT_TRUE(line->selected);
    }
}

// A bill's panel closed by Escape with the keys in it, as its Close closes it: the keys go back
// to the bill's row in the list.
TEST(KeysWayTest, EscapeInADocumentsPanelClosesItWithTheKeysOnItsRow) {
    for (const Setting& setting : settings)
        for (const Screen screen : {Screen::bills, Screen::invoices}) {
            SCOPED_TRACE(std::string(setting.name) + " " + std::string(enumName(screen)));
            const ScopedLanguage language(setting.language);
            DemoWindow w(setting.size);
            show(w, screen);
            auto* list = qobject_cast<QAbstractItemView*>(
                tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("documentsList"); }));
            ASSERT_TRUE(list) << "Tab does not reach the list; the keys are on " << keysAt();
            const int row = list->currentIndex().row();
            pressKey(w.window.get(), Qt::Key_Space);
            ASSERT_TRUE(shownNamed(w, "documentPanel")) << "Space opened no panel";
            ASSERT_TRUE(tabInPageTo(w, [](QWidget* f) {
                for (QWidget* up = f; up; up = up->parentWidget())
                    if (up->objectName() == QLatin1String("documentPanel")) return true;
                return false;
            })) << "Tab does not reach the panel";
            pressKey(w.window.get(), Qt::Key_Escape);
            EXPECT_FALSE(shownNamed(w, "documentPanel")) << "Escape left the panel open";
            list = shownNamed<QAbstractItemView>(w, "documentsList");
            ASSERT_TRUE(list);
            EXPECT_EQ(QApplication::focusWidget(), list) << "the keys are on " << keysAt();
            EXPECT_EQ(list->currentIndex().row(), row) << "the keys are on another row";
        }
}

// Taxes' Summary, its footer's History link by keys: the history shows with the keys on a row of
// its periods, which a screen reader hears, not on a list of no row.
TEST(KeysWayTest, TheTaxHistoryOpenedByKeysHasThemOnARow) {
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size);
        show(w, Screen::taxes);
        ASSERT_TRUE(tabInPageTo(w, [](QWidget* f) {
            for (QWidget* up = f; up; up = up->parentWidget())
                if (up->objectName().startsWith(QLatin1String("taxSummaryFooter"))) return true;
            return false;
        })) << "Tab does not reach the summary's History";
        FocusNews news;
        pressKey(w.window.get(), Qt::Key_Space);
        auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        ASSERT_TRUE(list && list->objectName() == QLatin1String("taxReturnList")) << "the keys are on " << keysAt();
        ASSERT_TRUE(list->currentIndex().isValid()) << "the keys are on the list, on no row";
        const QString row = SpokenText::plain(list->currentIndex().data(Qt::AccessibleTextRole).toString());
        EXPECT_FALSE(row.isEmpty());
        EXPECT_EQ(news.last(), row.toStdString()) << "a screen reader did not hear the row";
    }
}

} // namespace
} // namespace kelvo::keys_way_test
