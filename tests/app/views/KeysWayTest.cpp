// Where the keys go as a user works by keys alone, in a real window at the default and the least
// size, in a language drawn left to right and in one drawn right to left: a search field left by
// Escape, the way back from a change the activity log opened, the chat closed again, a bill's
// panel closed by Escape, a tax period's history, the rows of the activity log; the editors and
// lists Tab goes through as they are drawn, each control named apart; and the menu bar told as it
// is drawn.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/views/activity/ActivityList.h"
#include "app/views/activity/ChangePanel.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/lists/ListView.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/model/SpokenText.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/FocusNews.h"
#include "support/ScopedLanguage.h"
#include "support/SizesAndDirections.h"
#include "support/SharedTestData.h"
#include "support/UserInput.h"

namespace kelvo::keys_way_test {
namespace {

using namespace test;

// The window's sizes and the two directions every case here is tried in.
using Setting = SizeAndLanguage;
constexpr const auto& settings = sizesAndDirections;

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

// The chat opened by Ctrl+J and closed by Ctrl+J again, the keys left on the page or taken into
// the chat by Ctrl+F6: closed, it gives them back to the control of the page they were on before
// it opened, never to the sidebar or the window's start.
TEST(KeysWayTest, CtrlJClosingTheChatGivesTheKeysBackWhereTheyWereBeforeItOpened) {
    for (const Setting& setting : settings)
        for (const bool intoChat : {false, true}) {
            SCOPED_TRACE(std::string(setting.name) + (intoChat ? " in the chat" : " left on the page"));
            const ScopedLanguage language(setting.language);
            DemoWindow w(setting.size);
            show(w, Screen::transactions);
            QWidget* before = tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("transactionRows"); });
            ASSERT_TRUE(before) << "Tab does not reach the rows; the keys are on " << keysAt();
            pressKey(w.window.get(), Qt::Key_J, Qt::ControlModifier);
            ASSERT_TRUE(w.store->isChatOpen());
            auto* chat = shownNamed(w, "chatFrame");
            ASSERT_TRUE(chat);
            if (intoChat) {
                for (int press = 0; press < 3 && !keysIn(chat); ++press)
                    pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
                ASSERT_TRUE(keysIn(chat)) << "Ctrl+F6 does not reach the chat; the keys are on " << keysAt();
            }
            pressKey(w.window.get(), Qt::Key_J, Qt::ControlModifier);
            ASSERT_FALSE(w.store->isChatOpen());
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && keysIn(w.page())) << "the keys are on " << keysAt();
            EXPECT_EQ(focus->objectName(), QStringLiteral("transactionRows")) << "the keys are on " << keysAt();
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

// Whether the page shows the panel of a chosen row beside (or in place of) its list.
bool showsPanel(const DemoWindow& w) {
    for (const QWidget* panel : w.page()->findChildren<QWidget*>(QStringLiteral("detailPanel")))
        if (panel->isVisible() && panel->width() > 0) return true;
    return w.page()->findChild<ChangePanel*>() && w.page()->findChild<ChangePanel*>()->isVisible();
}

// What is wrong with the rows of `list` as a screen reader finds them: the row with the keys is
// to be told focused and, where it stands for a record, selected, and no other row selected but
// those of the same record (`spans`: a ledger's entry stands on a line of each of its accounts).
std::string chosenRowFaults(ListView* list, bool spans) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* focused = face ? face->focusChild() : nullptr;
    if (!focused || focused == face) return "no row is told focused";
    if (!list->choosable(list->currentIndex())) return {}; // a footer's link, a row leading elsewhere
    if (!focused->state().selected)
        return "the row with the keys, \"" + focused->text(QAccessible::Name).toStdString() + "\", is not told selected";
    for (int at = 0; !spans && at < face->childCount(); ++at) {
        QAccessibleInterface* row = face->child(at);
        if (row && row != focused && row->state().selected)
            return "\"" + row->text(QAccessible::Name).toStdString() + "\" is told selected beside the row with the keys";
    }
    return {};
}

// Every list whose rows open a panel, worked by keys with nothing chosen: the row the keys come
// in on by Tab is the chosen one, its panel open beside the list, and Down and Up move the choice
// with the keys, the panel following, the tree telling the row with the keys selected and no
// other after each key. Where the room is too narrow for both, so the panel would take the
// list's place and the keys with it, they stay on the rows choosing nothing, until Return opens
// the row; in the default window every list has room for both.
TEST(KeysWayTest, TheRowWithTheKeysIsTheChosenOneOnEveryListWithAPanel) {
    const Screen screens[] = {Screen::agents,   Screen::transactions, Screen::contacts,
                              Screen::invoices, Screen::bills,        Screen::taxes,
                              Screen::recurring, Screen::investments, Screen::generalLedger};
    for (const Setting& setting : settings) {
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size);
        for (const Screen screen : screens) {
            SCOPED_TRACE(std::string(setting.name) + " " + std::string(enumName(screen)));
            show(w, screen);
            // The entry the demo opens with is let go, so nothing is chosen as the keys come in.
            w.store->setSelectedEntryID(std::nullopt);
            letEventsRun();
            ASSERT_FALSE(showsPanel(w)) << "a panel is open before a row was chosen";
            // Where showing the screen gave the keys to the list itself, the user comes into it
            // by Tab from the control before it.
            if (qobject_cast<ListView*>(QApplication::focusWidget()))
                pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            auto* list = qobject_cast<ListView*>(
                tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
            ASSERT_TRUE(list) << "Tab did not reach the list";
            if (!showsPanel(w)) {
                EXPECT_NE(setting.size, sizesAndDirections[0].size) << "Tab into the rows chose nothing";
                pressKey(w.window.get(), Qt::Key_Down);
                EXPECT_FALSE(showsPanel(w)) << "Down opened a panel that took the list's place";
                EXPECT_TRUE(list->hasFocus()) << "Down took the keys to " << keysAt();
                pressKey(w.window.get(), Qt::Key_Return);
                EXPECT_TRUE(showsPanel(w)) << "Return opened no panel";
                EXPECT_FALSE(list->isVisible()) << "the panel stands beside the list, yet the keys choose nothing";
                w.escape();
                pressKey(w.window.get(), Qt::Key_Escape);
                continue;
            }
            const bool spans = screen == Screen::generalLedger;
            EXPECT_EQ(chosenRowFaults(list, spans), "") << "after Tab";
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
                const QString before = heardAtTheKeys();
                pressKey(w.window.get(), key);
                ASSERT_TRUE(list->hasFocus()) << "the keys left the list for " << keysAt();
                if (heardAtTheKeys() == before) continue; // the list's end
                EXPECT_EQ(chosenRowFaults(list, spans), "") << "after " << QKeySequence(key).toString().toStdString();
                EXPECT_TRUE(showsPanel(w)) << "the panel went as the keys moved";
            }
        }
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

// Answers the desktop's open panel, once it is up, with `file`.
void pickFile(std::filesystem::path file) {
    QTimer::singleShot(0, [file = std::move(file)] {
        auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!panel) {
            pickFile(file);
            return;
        }
        panel->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(panel)->accept();
    });
}

// In a list the keys opened, the row that starts with `typed` picked: where the list has a
// search, `typed` typed there and Return takes the first row found; else Down to the row and
// Return.
bool pickTyped(DemoWindow& w, const QString& typed) {
    (void)QTest::qWaitFor([&] {
        return std::ranges::any_of(w.layer().popovers(),
                                   [](const PopoverSurface* p) { return p->isAncestorOf(QApplication::focusWidget()); });
    }, 2000);
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        typeText(w.window.get(), typed);
        (void)QTest::qWaitFor([&] {
            auto* options = shownNamed(w, "options");
            QAccessibleInterface* face = options ? QAccessible::queryAccessibleInterface(options) : nullptr;
            return face && face->childCount() > 0 && face->child(0)->text(QAccessible::Name).startsWith(typed);
        }, 2000);
    } else {
        for (int step = 0; step < 40 && !heardAtTheKeys().startsWith(typed); ++step) pressKey(w.window.get(), Qt::Key_Down);
        if (!heardAtTheKeys().startsWith(typed)) return false;
    }
    pressKey(w.window.get(), Qt::Key_Return);
    return QTest::qWaitFor([&] { return w.layer().popovers().empty(); }, 2000);
}

// The books of the demo with no period closed, for the shared statements of earlier years.
Workspace openBooks() {
    Workspace books = demoSample();
    books.closedThrough.reset();
    return books;
}

// A statement taken by keys into the review of an import already open on its first step: the
// account picked when the sheet asks for one, "Choose file…", the desktop's panel answered with
// `file`, the columns as read, Ctrl+Return. The sheet, none when a step failed.
ImportStatementSheet* reviewByKeys(DemoWindow& w, const std::filesystem::path& file) {
    auto* sheet = qobject_cast<ImportStatementSheet*>(w.layer().sheet());
    if (!sheet) return nullptr;
    if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String("importBank")) {
        pressKey(w.window.get(), Qt::Key_Space);
        if (!pickTyped(w, QStringLiteral("1010"))) return nullptr;
    }
    if (!tabTo(w, QStringLiteral("importChooseFile"), 6)) return nullptr;
    pickFile(file);
    pressKey(w.window.get(), Qt::Key_Space);
    if (!QTest::qWaitFor([&] {
            const auto* review = sheet->findChild<QWidget*>(QStringLiteral("importReview"));
            return sheet->step() == ImportStatementSheet::Step::columns && review && review->isEnabled() &&
                   QApplication::activeWindow() == w.window.get();
        }))
        return nullptr;
    pressKey(w.window.get(), Qt::Key_Return, Qt::ControlModifier);
    return sheet->step() == ImportStatementSheet::Step::review ? sheet : nullptr;
}

// Recurring → New recurring item → Invoice, a second line added: Tab reaches the lines where
// they are drawn, after the fields above them and before "Add line" and the sheet's buttons, in
// either direction; each line's controls are called by the line's number, as the bill's and the
// journal's editors call theirs.
TEST(KeysWayTest, TheRecurringEditorsLinesAreReachedWhereTheyAreDrawnAndNamedByNumber) {
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size);
        w.store->setSheet(EditorSheet{sheets::Recurring{}});
        letEventsRun();
        QWidget* invoice = shownNamed(w, "recurringKindInvoice");
        ASSERT_TRUE(invoice);
        invoice->setFocus(Qt::TabFocusReason);
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_TRUE(tabTo(w, QStringLiteral("recurringAddLine"), 40)) << "Tab does not reach Add line";
        pressKey(w.window.get(), Qt::Key_Space);
        invoice->setFocus(Qt::TabFocusReason);
        letEventsRun();
        // The way Tab goes from the kind to the sheet's Cancel.
        std::vector<QWidget*> way;
        for (int press = 0; press < 60; ++press) {
            pressKey(w.window.get(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->objectName() == QLatin1String("sheetCancel")) break;
            way.push_back(focus);
        }
        const auto lineOf = [](const QWidget* control) -> const QWidget* {
            for (const QWidget* up = control; up; up = up->parentWidget())
                if (up->objectName() == QLatin1String("recurringLine")) return up;
            return nullptr;
        };
        const auto add = std::ranges::find_if(way, [](QWidget* w) { return w->objectName() == QLatin1String("recurringAddLine"); });
        ASSERT_NE(add, way.end());
        const std::size_t lineStops = static_cast<std::size_t>(std::ranges::count_if(way, lineOf));
        EXPECT_GE(lineStops, 10u) << "Tab reaches too few of the two lines' controls";
        EXPECT_TRUE(std::all_of(add - static_cast<std::ptrdiff_t>(lineStops), add, lineOf))
            << "the lines' controls are not reached right before Add line";
        // Each control of each line called by its number.
        std::set<QString> names;
        std::size_t controls = 0;
        for (QWidget* stop : way)
            if (const QWidget* line = lineOf(stop)) {
                ++controls;
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(stop);
                ASSERT_TRUE(face);
                const QString name = face->text(QAccessible::Name);
                EXPECT_TRUE(name.endsWith(QStringLiteral(" · 1")) || name.endsWith(QStringLiteral(" · 2")))
                    << name.toStdString() << " names no line";
                names.insert(name);
                (void)line;
            }
        EXPECT_EQ(names.size(), controls) << "two controls of the lines have one name";
        QWidget* removeTwo = nullptr;
        for (QWidget* remove : w.layer().sheet()->findChildren<QWidget*>(QStringLiteral("recurringLineRemove")))
            if (remove->accessibleName() == rowName(kelvo::tr("Remove line"), QStringLiteral("2"))) removeTwo = remove;
        EXPECT_TRUE(removeTwo) << "the second line's Remove line is not called by its number";
    }
}

// An import's review of a statement with two lines of one day and one description (two payments
// to one shop): every control of every line has a name of its own, its line's amount in it.
TEST(KeysWayTest, TheImportReviewsLinesAreNamedApart) {
    const auto statement = sharedTestFile("statements", "sg-dbs-preamble-textdates.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size, openBooks());
        show(w, Screen::banking);
        ASSERT_TRUE(tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("importStatement"); }));
        pressKey(w.window.get(), Qt::Key_Space);
        ImportStatementSheet* sheet = reviewByKeys(w, *statement);
        ASSERT_TRUE(sheet) << "the statement did not reach its review";
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(sheet->findChild<ImportReviewList*>());
        ASSERT_TRUE(lines && lines->childCount() > 2);
        std::set<QString> names;
        int controls = 0;
        for (int row = 0; row < lines->childCount(); ++row)
            for (int part = 0; part < lines->child(row)->childCount(); ++part) {
                ++controls;
                const QString name = lines->child(row)->child(part)->text(QAccessible::Name);
                EXPECT_TRUE(names.insert(name).second) << "two controls are called " << name.toStdString();
            }
        EXPECT_GT(controls, 6);
    }
}

// An import opened from the palette (which is gone once the sheet shows) and ended by keys: a
// line's category picked, Ctrl+Return imports, Return on Done; the keys are on the page, never
// on the window's start.
TEST(KeysWayTest, AnImportsDoneLeavesTheKeysOnThePage) {
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size, openBooks());
        show(w, Screen::transactions);
        pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
        typeText(w.window.get(), kelvo::tr("Import bank statement…").chopped(1));
        pressKey(w.window.get(), Qt::Key_Return);
        ASSERT_TRUE(qobject_cast<ImportStatementSheet*>(w.layer().sheet())) << "the palette opened no import";
        ImportStatementSheet* sheet = reviewByKeys(w, *statement);
        ASSERT_TRUE(sheet) << "the statement did not reach its review";
        const Qt::Key onward = setting.language == AppLanguage::ar ? Qt::Key_Left : Qt::Key_Right;
        for (int step = 0; step < 4 && !heardAtTheKeys().startsWith(kelvo::tr("Category")); ++step)
            pressKey(w.window.get(), onward);
        ASSERT_TRUE(heardAtTheKeys().startsWith(kelvo::tr("Category"))) << "the keys are on " << heardAtTheKeys().toStdString();
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_TRUE(pickTyped(w, QStringLiteral("6100")));
        pressKey(w.window.get(), Qt::Key_Return, Qt::ControlModifier);
        ASSERT_EQ(sheet->step(), ImportStatementSheet::Step::result) << "Ctrl+Return did not import";
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.layer().sheet()) << "Return did not end the import";
        EXPECT_TRUE(keysIn(w.page())) << "the keys are on " << keysAt();
    }
}
} // namespace
} // namespace kelvo::keys_way_test
