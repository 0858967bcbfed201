// The demo books in the window worked by keys alone, as a user who does not take the mouse works
// them: every list's rows open by Return and Space, every button answers Return, and Tab goes
// round inside each sheet without ever leaving it.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/lists/ListView.h"
#include "core/mcp/AgentConnections.h"
#include "core/platform/Clock.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::keys_sweep_test {
namespace {

using namespace test;

// Shows `screen` as the sidebar does.
void show(DemoWindow& w, Screen screen) {
    w.store->setScreen(screen);
    letEventsRun();
}

// Whether the page shows the panel of a chosen row beside (or in place of) its list.
bool showsPanel(const DemoWindow& w) {
    for (const QWidget* panel : w.page()->findChildren<QWidget*>(QStringLiteral("detailPanel")))
        if (panel->isVisible() && panel->width() > 0) return true;
    return false;
}

// The lists whose rows open a panel, by the screen they are on; each opens the row the keys
// stand on by Return, by Space, and by the row's action in the accessibility tree.
TEST(KeysRowsTest, EveryListsRowOpensItsPanelByReturnSpaceAndItsAction) {
    const Screen screens[] = {Screen::invoices,     Screen::bills,         Screen::taxes,
                              Screen::contacts,     Screen::transactions,  Screen::recurring,
                              Screen::generalLedger, Screen::investments, Screen::agents};
    enum class Way { returnKey, space, action };
    for (const WindowSize& size : windowSizes)
        for (const Way way : {Way::returnKey, Way::space, Way::action}) {
            DemoWindow w(size.size);
            for (const Screen screen : screens) {
                SCOPED_TRACE(std::string(size.name) + " " + std::string(enumName(screen)) + " way " +
                             std::to_string(static_cast<int>(way)));
                show(w, screen);
                // The entry the demo opens with is let go, so the panel opens by the keys alone.
                w.store->setSelectedEntryID(std::nullopt);
                letEventsRun();
                ASSERT_FALSE(showsPanel(w)) << "a panel is open before a row was chosen";
                auto* list = qobject_cast<ListView*>(
                    tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
                ASSERT_TRUE(list) << "Tab did not reach the list";
                ASSERT_TRUE(list->currentIndex().isValid()) << "the keys stand on no row";
                EXPECT_TRUE(isOnScreen(list));
                switch (way) {
                case Way::returnKey: pressKey(w.window.get(), Qt::Key_Return); break;
                case Way::space: pressKey(w.window.get(), Qt::Key_Space); break;
                case Way::action: {
                    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->focusChild();
                    ASSERT_TRUE(row && row->actionInterface()) << "the focused row is not in the tree";
                    EXPECT_EQ(row->role(), QAccessible::ListItem);
                    EXPECT_FALSE(row->text(QAccessible::Name).isEmpty());
                    ASSERT_EQ(row->actionInterface()->actionNames(),
                              QStringList{QAccessibleActionInterface::pressAction()});
                    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                    letEventsRun();
                    break;
                }
                }
                EXPECT_TRUE(showsPanel(w)) << "the row's panel did not open";
            }
        }
}

// Whether `focus` is a button called `name`.
auto buttonCalled(const QString& name) {
    return [name](QWidget* focus) {
        return qobject_cast<QAbstractButton*>(focus) && focus->accessibleName() == name;
    };
}

// Return presses the focused button as Space does: a header's buttons open what they stand for.
TEST(KeysButtonsTest, ReturnPressesTheFocusedHeaderButton) {
    const struct {
        Screen screen;
        const char* button;
        bool sheet; // opens a sheet, else a menu
    } cases[] = {
        {Screen::contacts, "New contact", true},
        {Screen::transactions, "New transaction", false},
        {Screen::generalLedger, "Export…", true},
    };
    for (const WindowSize& size : windowSizes)
        for (const auto& c : cases)
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                SCOPED_TRACE(std::string(size.name) + " " + c.button + (key == Qt::Key_Enter ? " Enter" : " Return"));
                DemoWindow w(size.size);
                show(w, c.screen);
                QWidget* button = tabInPageTo(w, buttonCalled(QString::fromUtf8(c.button)));
                ASSERT_TRUE(button) << "Tab did not reach the button";
                EXPECT_TRUE(isOnScreen(button));
                pressKey(w.window.get(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                if (c.sheet)
                    EXPECT_TRUE(w.layer().sheet()) << "Return opened no sheet";
                else
                    EXPECT_FALSE(w.layer().popovers().empty()) << "Return opened no menu";
            }
}

// In a sheet Return presses the button the keys are on (Cancel cancels), and Return in a field
// is still the sheet's default action (the contact is saved).
TEST(KeysButtonsTest, InASheetReturnPressesTheFocusedButtonAndAFieldsReturnSaves) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        const std::size_t before = w.store->workspace().contacts.size();
        w.store->setSheet(sheets::EditContact{});
        letEventsRun();
        ASSERT_TRUE(w.layer().sheet());
        typeText(w.window.get(), QStringLiteral("Kestrel Media"));
        QWidget* cancel = nullptr;
        for (int press = 0; press < 40 && !cancel; ++press) {
            if (buttonCalled(QStringLiteral("Cancel"))(QApplication::focusWidget())) cancel = QApplication::focusWidget();
            else pressKey(w.window.get(), Qt::Key_Tab);
        }
        ASSERT_TRUE(cancel) << "Tab did not reach Cancel";
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.layer().sheet()) << "Return on Cancel did not cancel";
        EXPECT_EQ(w.store->workspace().contacts.size(), before);

        w.store->setSheet(sheets::EditContact{});
        letEventsRun();
        ASSERT_TRUE(w.layer().sheet());
        typeText(w.window.get(), QStringLiteral("Kestrel Media"));
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.layer().sheet()) << "Return in the name field did not save";
        ASSERT_EQ(w.store->workspace().contacts.size(), before + 1);
    }
}

// Where a control stands, for a finding.
std::string called(const QWidget* widget) {
    if (!widget) return "nothing";
    return std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "' \"" +
           widget->accessibleName().toStdString() + "\"";
}

// The shown, enabled buttons of `sheet` that Tab is to reach.
std::vector<QWidget*> buttonsOf(QWidget* sheet) {
    std::vector<QWidget*> found;
    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus)) found.push_back(button);
    return found;
}

/// Tab (or Shift+Tab, `back`) pressed from the sheet's first focus until the focus comes round
/// to where it started: the stops in order, or a finding in `wrong` (the focus left the sheet,
/// stayed put, or never came round).
std::vector<QWidget*> tabRound(DemoWindow& w, QWidget* sheet, bool back, std::string& wrong) {
    const auto press = [&] {
        if (back) pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        else pressKey(w.window.get(), Qt::Key_Tab);
    };
    // A sheet of buttons alone holds the focus itself at first: the round starts at the first stop.
    if (QApplication::focusWidget() == sheet) press();
    QWidget* start = QApplication::focusWidget();
    std::vector<QWidget*> stops{start};
    for (int count = 0; count < 120; ++count) {
        press();
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !(sheet == focus || sheet->isAncestorOf(focus))) {
            wrong = (back ? "Shift+Tab" : "Tab") + std::string(" from ") + called(stops.back()) + " left the sheet for " +
                    called(focus);
            return stops;
        }
        if (focus == stops.back()) {
            wrong = (back ? "Shift+Tab" : "Tab") + std::string(" stayed on ") + called(focus);
            return stops;
        }
        if (focus == start) return stops;
        stops.push_back(focus);
    }
    wrong = "the focus never came round";
    return stops;
}

/// What is wrong with the Tab order of `sheet`, the front sheet: Tab goes round every enabled
/// button, never leaving the sheet nor stopping, and Shift+Tab goes the same round backwards.
std::string tabsRoundTheSheet(DemoWindow& w, QWidget* sheet) {
    std::string wrong;
    const std::vector<QWidget*> forth = tabRound(w, sheet, false, wrong);
    if (!wrong.empty()) return wrong;
    for (QWidget* button : buttonsOf(sheet))
        if (std::find(forth.begin(), forth.end(), button) == forth.end()) return "Tab never reached " + called(button);
    std::vector<QWidget*> back = tabRound(w, sheet, true, wrong);
    if (!wrong.empty()) return wrong;
    // The same stops the other way round, from the same start.
    std::reverse(back.begin() + 1, back.end());
    if (back != forth) return "Shift+Tab goes another way than Tab";
    return {};
}

// Every sheet keeps Tab and Shift+Tab inside it, round its controls through every enabled
// button, at both sizes.
TEST(KeysSheetsTest, TabGoesRoundInsideEverySheet) {
    using namespace sheets;
    const std::vector<std::pair<std::string, EditorSheet>> editors = {
        {"money out", NewEntry{TransactionKind::moneyOut, std::nullopt}},
        {"transfer", NewEntry{TransactionKind::transfer, std::nullopt}},
        {"journal", NewEntry{TransactionKind::journal, std::nullopt}},
        {"new contact", EditContact{}},
        {"new invoice", Document{DocumentKind::invoice, std::nullopt}},
        {"new account", NewAccount{AccountType::expense, std::nullopt, false}},
        {"new bank account", BankAccount{}},
    };
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        std::vector<std::pair<std::string, EditorSheet>> sheets = editors;
        sheets.emplace_back("account edit", EditAccount{w.store->workspace().accounts.front()});
        for (const auto& [name, sheet] : sheets) {
            SCOPED_TRACE(std::string(size.name) + " " + name);
            w.store->setSheet(sheet);
            letEventsRun();
            QWidget* front = w.layer().sheet();
            ASSERT_TRUE(front) << "the sheet did not open";
            EXPECT_EQ(tabsRoundTheSheet(w, front), "");
            w.store->setSheet(std::nullopt);
            letEventsRun();
            ASSERT_FALSE(w.layer().sheet());
        }
        // An outside agent's requests, each its own sheet.
        const AgentConnection asking{"Sweep Agent", "sweep-agent", "/usr/bin/sweep-agent", std::nullopt, true,
                                     Clock::now()};
        w.store->setConnectionRequest(asking);
        letEventsRun();
        QWidget* front = w.layer().sheet();
        ASSERT_TRUE(front) << "the connection request did not open";
        EXPECT_EQ(tabsRoundTheSheet(w, front), "") << "connection request";
        w.store->setConnectionRequest(std::nullopt);
        letEventsRun();
    }
}

// While a sheet is up the window behind it takes no shortcut and no focus: Ctrl+, (Settings),
// Ctrl+K (the palette), Ctrl+F6 (the next region) and Ctrl+Alt+S (the sidebar) do nothing, the
// focus stays in the sheet, and the element the accessibility tree reports focused is the
// control the keys are on. Once it is gone, Ctrl+, works again.
TEST(KeysSheetsTest, NothingBehindASheetTakesAShortcutOrTheFocus) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        show(w, Screen::banking);
        const bool collapsed = w.store->isSidebarCollapsed();
        w.store->setSheet(sheets::EditContact{});
        letEventsRun();
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet);
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(field && sheet->isAncestorOf(field));
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } shortcuts[] = {{"Ctrl+,", Qt::Key_Comma, Qt::ControlModifier},
                         {"Ctrl+K", Qt::Key_K, Qt::ControlModifier},
                         {"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier},
                         {"Ctrl+Alt+S", Qt::Key_S, Qt::ControlModifier | Qt::AltModifier}};
        for (const auto& shortcut : shortcuts) {
            pressKey(w.window.get(), shortcut.key, shortcut.modifiers);
            EXPECT_EQ(w.store->screen(), Screen::banking) << shortcut.name << " changed the screen behind";
            EXPECT_FALSE(w.store->isCommandMenuOpen()) << shortcut.name << " opened the palette";
            EXPECT_EQ(w.store->isSidebarCollapsed(), collapsed) << shortcut.name << " folded the sidebar";
            EXPECT_EQ(w.layer().sheet(), sheet) << shortcut.name << " closed the sheet";
            EXPECT_EQ(QApplication::focusWidget(), field) << shortcut.name << " moved the focus";
        }
        // Round the sheet by Tab, the tree saying at each stop what has the ring.
        for (int press = 0; press < 12; ++press) {
            pressKey(w.window.get(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && sheet->isAncestorOf(focus)) << "the focus left the sheet for " << called(focus);
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(w.window.get());
            while (reported && reported->focusChild() && reported->focusChild() != reported)
                reported = reported->focusChild();
            ASSERT_TRUE(reported);
            EXPECT_EQ(reported->object(), focus) << "the tree reports " << reported->text(QAccessible::Name).toStdString()
                                                 << " focused, the keys are on " << called(focus);
        }
        w.store->setSheet(std::nullopt);
        letEventsRun();
        pressKey(w.window.get(), Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_EQ(w.store->screen(), Screen::settings) << "Ctrl+, does nothing once the sheet is gone";
    }
}

} // namespace
} // namespace kelvo::keys_sweep_test
