// The demo books in the window worked by keys alone, as a user who does not take the mouse works
// them: every list's rows open by Return and Space, every button answers Return, and Tab goes
// round inside each sheet without ever leaving it.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/snapshot/FormsFit.h"
#include "app/snapshot/banking/BankingFixture.h"
#include "app/store/AlertMessage.h"
#include "app/store/AppStoreCore.h"
#include "app/store/Confirmation.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/lists/ListView.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/mcp/AgentConnections.h"
#include "core/platform/Clock.h"
#include "support/AccessibleTree.h"
#include "support/ChildRun.h"
#include "support/DemoWindow.h"
#include "support/FocusNews.h"
#include "support/OnScreen.h"
#include "support/ScopedLanguage.h"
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

// The keys come into a list on the row whose panel is open, and that row shows the ring: the
// demo's chosen transaction, and on the other lists the row opened by the keys, left by
// Shift+Tab and come back to by Tab.
TEST(KeysRowsTest, TheKeysComeBackToTheOpenRowWhichShowsTheRing) {
    const Screen screens[] = {Screen::transactions, Screen::invoices, Screen::contacts, Screen::taxes};
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        for (const Screen screen : screens) {
            SCOPED_TRACE(std::string(size.name) + " " + std::string(enumName(screen)));
            show(w, screen);
            const auto isList = [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; };
            auto* list = qobject_cast<ListView*>(tabInPageTo(w, isList));
            ASSERT_TRUE(list) << "Tab did not reach the list";
            if (screen != Screen::transactions) {
                pressKey(w.window.get(), Qt::Key_Down);
                pressKey(w.window.get(), Qt::Key_Return);
                ASSERT_TRUE(showsPanel(w));
                // A narrow window shows the panel in the list's place.
                if (!list->isVisible()) continue;
                ASSERT_TRUE(list->hasFocus());
                pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
                ASSERT_FALSE(list->hasFocus());
                pressKey(w.window.get(), Qt::Key_Tab);
            }
            ASSERT_TRUE(list->hasFocus());
            QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->focusChild();
            ASSERT_TRUE(row && row != QAccessible::queryAccessibleInterface(list)) << "no row is focused";
            EXPECT_TRUE(row->state().selected) << "the keys are on " << row->text(QAccessible::Name).toStdString()
                                               << ", not on the open row";
            // The ring at the row's leading edge, in the accent.
            const QRect place = list->visualRect(list->currentIndex());
            ASSERT_TRUE(list->viewport()->rect().contains(place.center())) << "the row is out of sight";
            const QImage shot = list->viewport()->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            const int x = list->layoutDirection() == Qt::LeftToRight ? 1 : place.right() - 1;
            const QColor edge = shot.pixelColor(QPoint(qRound(x * ratio), qRound(place.center().y() * ratio)));
            const QColor accent = Theme::color(ColorRole::accent);
            EXPECT_LT(std::abs(edge.red() - accent.red()) + std::abs(edge.green() - accent.green()) +
                          std::abs(edge.blue() - accent.blue()),
                      60)
                << "no ring on the row: " << edge.name().toStdString();
        }
    }
}

// In Transactions the entry shown beside the list follows the keys: Down and Up from the open
// entry's row open the entry of the row they go to, its panel and the tree's focused row telling
// the same entry, at both sizes where the panel stands beside the list.
TEST(KeysRowsTest, InTransactionsTheOpenEntryFollowsTheKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        show(w, Screen::transactions);
        ASSERT_TRUE(w.store->selectedEntryID()) << "the demo opens with no entry shown";
        auto* list = qobject_cast<ListView*>(
            tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
        ASSERT_TRUE(list) << "Tab did not reach the list";
        if (!list->isVisible() || !showsPanel(w)) continue; // the panel in the list's place
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            const std::optional<Uuid> before = w.store->selectedEntryID();
            pressKey(w.window.get(), key);
            const std::optional<Uuid> now = w.store->selectedEntryID();
            ASSERT_TRUE(now);
            EXPECT_NE(now, before) << "the open entry stayed while the keys moved";
            const auto entry =
                std::ranges::find_if(w.store->workspace().entries, [&](const JournalEntry& e) { return e.id == *now; });
            ASSERT_NE(entry, w.store->workspace().entries.end());
            QAccessibleInterface* row = focusedElement();
            ASSERT_TRUE(row);
            EXPECT_TRUE(row->text(QAccessible::Name).contains(QString::fromStdString(entry->number)))
                << "the keys are on " << row->text(QAccessible::Name).toStdString() << ", the panel shows "
                << entry->number;
            EXPECT_TRUE(list->hasFocus()) << "the keys left the list";
            EXPECT_TRUE(showsPanel(w));
        }
    }
}

// Tab goes through a screen as it is laid out: the header from its leading end (the help
// beside the title right after the arrows, then the screen's tabs, its buttons, the bell and
// the chat), then the body (its filters, then the list).
TEST(KeysHeaderTest, TabFollowsTheHeadersLayoutBeforeTheBody) {
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        for (const Screen screen : {Screen::invoices, Screen::contacts, Screen::transactions}) {
            SCOPED_TRACE(std::string(size.name) + " " + std::string(enumName(screen)));
            show(w, screen);
            auto* header = w.page()->findChild<ScreenHeader*>();
            ASSERT_TRUE(header);
            ASSERT_TRUE(tabInPageTo(w, [header](QWidget* focus) { return header->isAncestorOf(focus); }));
            // The round of the page's stops from its first, by Tab alone.
            std::vector<QWidget*> round;
            for (int press = 0; press < 60; ++press) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus || !w.page()->isAncestorOf(focus) || (!round.empty() && focus == round.front())) break;
                if (round.empty() || focus != round.back()) round.push_back(focus);
                pressKey(w.window.get(), Qt::Key_Tab);
            }
            const auto at = [&round](const auto& is) {
                return std::find_if(round.begin(), round.end(), is) - round.begin();
            };
            const auto named = [](const char* name) {
                return [name](QWidget* focus) { return focus->objectName() == QLatin1String(name); };
            };
            const auto inHeader = [header](QWidget* focus) { return header->isAncestorOf(focus); };
            const auto aTab = [](QWidget* focus) { return focus->objectName().startsWith(QLatin1String("tab:")); };
            const auto aList = [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; };
            const auto size = static_cast<std::ptrdiff_t>(round.size());
            const std::ptrdiff_t help = at(named("help"));
            const std::ptrdiff_t firstTab = at(aTab);
            const std::ptrdiff_t chat = at(named("openChat"));
            const std::ptrdiff_t list = at(aList);
            ASSERT_LT(help, size) << "Tab never reached the help button";
            ASSERT_LT(firstTab, size) << "Tab never reached the tabs";
            ASSERT_LT(list, size) << "Tab never reached the list";
            EXPECT_EQ(round.front()->objectName(), QStringLiteral("sidebarToggle"));
            EXPECT_LT(help, firstTab) << "the help beside the title comes after the tabs";
            EXPECT_LT(firstTab, list) << "the list comes before the header's tabs";
            EXPECT_LT(at(named("attentionBell")), chat);
            // The header's stops, all of them, before the body's first.
            const std::ptrdiff_t body = at([&inHeader](QWidget* focus) { return !inHeader(focus); });
            EXPECT_EQ(body, chat + 1) << "the body starts before the header ends";
            EXPECT_TRUE(std::all_of(round.begin() + body, round.end(), [&inHeader](QWidget* f) { return !inHeader(f); }));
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
    // Where the keys are: the focused widget and, in one that paints its own controls (a review
    // list's row), the control the tree reports focused, which Tab steps through first.
    const auto keysAt = [] {
        QWidget* focus = QApplication::focusWidget();
        QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        while (face && face->focusChild() && face->focusChild() != face) face = face->focusChild();
        return std::pair(focus, face ? QAccessible::uniqueId(face) : 0U);
    };
    QWidget* start = QApplication::focusWidget();
    std::vector<QWidget*> stops{start};
    auto last = keysAt();
    const auto first = last;
    for (int count = 0; count < 120; ++count) {
        press();
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !(sheet == focus || sheet->isAncestorOf(focus))) {
            wrong = (back ? "Shift+Tab" : "Tab") + std::string(" from ") + called(stops.back()) + " left the sheet for " +
                    called(focus);
            return stops;
        }
        const auto now = keysAt();
        // The only stop of a sheet (its one enabled button) is where the round comes back at once.
        if (focus == stops.back() && focus == start && buttonsOf(sheet).size() == 1) return stops;
        if (now == last) {
            wrong = (back ? "Shift+Tab" : "Tab") + std::string(" stayed on ") + called(focus);
            return stops;
        }
        last = now;
        if (now == first || (focus == start && focus != stops.back())) return stops;
        if (focus != stops.back()) stops.push_back(focus);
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

// A sheet opens on its first control in reading order, a field picked from as well as one typed
// into (the invoice's customer), a choice above the fields (the trade's Buy or Sell), and
// closing it gives the keys back to the control that opened it: a header's button, or the
// button of the menu it was chosen from.
TEST(KeysSheetsTest, ASheetOpensOnItsFirstControlAndGivesTheKeysBackToItsOpener) {
    using namespace sheets;
    const struct {
        const char* name;
        EditorSheet sheet;
        const char* first;
    } firsts[] = {
        {"new invoice", Document{DocumentKind::invoice, std::nullopt}, "Customer"},
        {"record trade", NewTrade{std::nullopt, TradeKind::buy}, "Buy"},
        {"new contact", EditContact{}, "Name"},
    };
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        for (const auto& c : firsts) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            w.store->setSheet(c.sheet);
            letEventsRun();
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(w.layer().sheet() && focus && w.layer().sheet()->isAncestorOf(focus));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name), QString::fromUtf8(c.first))
                << "the sheet opens on " << called(focus);
            EXPECT_TRUE(isOnScreen(focus));
            w.store->setSheet(std::nullopt);
            letEventsRun();
        }

        const struct {
            Screen screen;
            const char* opener;
            bool menu; // the sheet is chosen from the menu the button opens
        } openers[] = {{Screen::contacts, "New contact", false}, {Screen::transactions, "New transaction", true}};
        for (const auto& c : openers) {
            SCOPED_TRACE(std::string(size.name) + " " + c.opener);
            show(w, c.screen);
            QWidget* button = tabInPageTo(w, buttonCalled(QString::fromUtf8(c.opener)));
            ASSERT_TRUE(button) << "Tab did not reach the button";
            pressKey(w.window.get(), Qt::Key_Return);
            if (c.menu) {
                pressKey(w.window.get(), Qt::Key_Down);
                pressKey(w.window.get(), Qt::Key_Return);
            }
            ASSERT_TRUE(w.layer().sheet()) << "no sheet opened";
            pressKey(w.window.get(), Qt::Key_Escape);
            ASSERT_FALSE(w.layer().sheet()) << "Escape left the sheet open";
            EXPECT_EQ(QApplication::focusWidget(), button)
                << "the keys went to " << called(QApplication::focusWidget()) << ", not back to the opener";
        }
    }
}

// A sheet is a modal dialog to a screen reader, called by its title, a question too; the tree
// says the sheet is what has the keys where it holds them itself (a sheet of buttons alone),
// and a row of the list behind is no longer focused once a sheet has the keys.
TEST(KeysSheetsTest, ASheetIsAModalDialogCalledByItsTitle) {
    using namespace sheets;
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        show(w, Screen::transactions);
        auto* list = qobject_cast<ListView*>(
            tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
        ASSERT_TRUE(list);
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->focusChild();
        ASSERT_TRUE(row && row->state().focused);
        const auto focusedInTree = [&w] {
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(w.window.get());
            while (reported && reported->focusChild() && reported->focusChild() != reported)
                reported = reported->focusChild();
            return reported;
        };
        const struct {
            const char* name;
            std::function<void()> open;
            const char* title;
        } cases[] = {
            {"new contact", [&w] { w.store->setSheet(EditContact{}); }, "New contact"},
            {"pending changes", [&w] { w.store->setSheet(Pending{}); }, nullptr},
            {"question",
             [&w] {
                 Confirmation ask;
                 ask.title = QStringLiteral("Discard your changes?");
                 ask.message = QStringLiteral("What you typed hasn’t been saved.");
                 ask.button = QStringLiteral("Discard");
                 ask.destructive = true;
                 w.store->setConfirmation(std::move(ask));
             },
             "Discard your changes?"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            c.open();
            letEventsRun();
            QWidget* sheet = w.layer().sheet();
            ASSERT_TRUE(sheet);
            QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(sheet);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->role(), QAccessible::Dialog);
            EXPECT_TRUE(dialog->state().modal);
            EXPECT_FALSE(dialog->text(QAccessible::Name).isEmpty());
            if (c.title) EXPECT_EQ(dialog->text(QAccessible::Name), QString::fromUtf8(c.title));
            QAccessibleInterface* reported = focusedInTree();
            ASSERT_TRUE(reported);
            // A row a widget paints is reported inside the widget that has the focus.
            QAccessibleInterface* holder = reported;
            while (holder && !holder->object()) holder = holder->parent();
            ASSERT_TRUE(holder);
            EXPECT_EQ(holder->object(), QApplication::focusWidget());
            EXPECT_FALSE(reported->text(QAccessible::Name).isEmpty()) << "the focused element has no name";
            EXPECT_FALSE(row->isValid() && row->state().focused) << "the list's row behind the sheet is still focused";
            pressKey(w.window.get(), Qt::Key_Escape);
            EXPECT_FALSE(w.layer().sheet()) << "Escape left it open";
            w.store->setConfirmation(std::nullopt);
            w.store->setSheet(std::nullopt);
            letEventsRun();
        }
    }
}

// Tab goes round the sheets whose buttons come late or that are of steps: New account through
// its Add account once a name is typed, the setup proposal from an agent, and the statement
// import at each of its steps, at both sizes.
TEST(KeysSheetsTest, TabGoesRoundNewAccountTheProposalAndTheImport) {
    using namespace sheets;
    for (const WindowSize& size : windowSizes) {
        std::optional<Uuid> proposal;
        DemoWindow w(size.size, Snapshot::formsFitAgentBooks(SampleData::demo(), proposal));
        ASSERT_TRUE(proposal);
        {
            SCOPED_TRACE(std::string(size.name) + " new account");
            w.store->setSheet(NewAccount{AccountType::expense, std::nullopt, false});
            letEventsRun();
            ASSERT_TRUE(w.layer().sheet());
            typeText(w.window.get(), QStringLiteral("Travel"));
            auto* add = w.layer().sheet()->findChild<QAbstractButton*>(QStringLiteral("editorSave"));
            ASSERT_TRUE(add) << "no Add account button";
            EXPECT_TRUE(add->isEnabled()) << "Add account is off with a name typed";
            EXPECT_EQ(tabsRoundTheSheet(w, w.layer().sheet()), "");
            w.store->setSheet(std::nullopt);
            letEventsRun();
        }
        {
            SCOPED_TRACE(std::string(size.name) + " setup proposal");
            w.store->setSheet(Proposal{*proposal});
            letEventsRun();
            ASSERT_TRUE(w.layer().sheet());
            EXPECT_EQ(tabsRoundTheSheet(w, w.layer().sheet()), "");
            w.store->setSheet(std::nullopt);
            letEventsRun();
        }
        const Account* bank = nullptr;
        for (const Account& account : w.store->workspace().accounts)
            if (account.isBank && !bank) bank = &account;
        ASSERT_TRUE(bank);
        const struct {
            const char* step;
            const char* statement;
            bool review;
        } steps[] = {{"file", nullptr, false}, {"columns", "standard", false}, {"review", "standard", true}};
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(size.name) + " import " + step.step);
            StatementFile file;
            file.id = Uuid::random();
            file.bankID = bank->id;
            if (step.statement) file = Snapshot::bankingStatement(step.statement, w.store->workspace(), bank->id);
            OverlayLayer& layer = w.layer();
            auto opened = std::make_shared<QPointer<QWidget>>();
            const std::function<void()> close = [&layer, opened] {
                if (*opened) layer.closeSheet(*opened);
            };
            auto* sheet = new ImportStatementSheet(*w.store, w.window->root()->context(), file, w.store->workspace(),
                                                   step.review, std::nullopt, close);
            *opened = sheet;
            layer.openSheet(sheet, close);
            letEventsRun();
            ASSERT_EQ(layer.sheet(), sheet);
            EXPECT_EQ(tabsRoundTheSheet(w, sheet), "");
            layer.closeSheet(sheet);
            letEventsRun();
        }
    }
}

// A list's panel, built when a row opens it, comes next after the list for Tab, with the chat
// panel open beside the page as well: the keys go from the list into the panel; where the panel
// takes the list's place, the keys go on into it rather than out of the page.
TEST(KeysHeaderTest, TabGoesFromAListIntoThePanelItOpened) {
    for (const WindowSize& size : windowSizes) {
        DemoWindow w(size.size);
        w.store->setChatOpen(true);
        for (const Screen screen : {Screen::invoices, Screen::contacts, Screen::investments}) {
            SCOPED_TRACE(std::string(size.name) + " " + std::string(enumName(screen)));
            show(w, screen);
            auto* list = qobject_cast<ListView*>(
                tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
            ASSERT_TRUE(list);
            pressKey(w.window.get(), Qt::Key_Down);
            pressKey(w.window.get(), Qt::Key_Return);
            // A narrow room shows the panel in the list's place: the keys go on into it.
            if (!list->isVisible()) {
                QWidget* focus = QApplication::focusWidget();
                ASSERT_TRUE(focus && w.page()->isAncestorOf(focus)) << "the keys went to " << called(focus);
                EXPECT_TRUE(isOnScreen(focus));
                continue;
            }
            ASSERT_TRUE(showsPanel(w));
            ASSERT_TRUE(list->hasFocus());
            pressKey(w.window.get(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            const auto inPanel = [&w](QWidget* widget) {
                for (QWidget* panel : w.page()->findChildren<QWidget*>(QStringLiteral("detailPanel")))
                    if (panel->isVisible() && panel->isAncestorOf(widget)) return true;
                return false;
            };
            ASSERT_TRUE(focus && inPanel(focus)) << "Tab from the list went to " << called(focus);
            EXPECT_TRUE(isOnScreen(focus));
        }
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

namespace kelvo::keys_sweep_test {
namespace {

// What is wrong with where the keys are once an action is done: they are on a control of the
// page (the row or the panel of the record the action made or changed, or the control that
// opened what closed), shown whole in the window; never nowhere, nor on the window's start (the
// sidebar, the page header's Hide sidebar), from where the user Tabs back round the window.
std::string keysOnThePage(DemoWindow& w) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "the keys are nowhere";
    if (!w.page() || !w.page()->isAncestorOf(focus)) return "the keys went to " + called(focus);
    if (focus->objectName() == QLatin1String("sidebarToggle")) return "the keys went to the window's start, Hide sidebar";
    if (!(focus->focusPolicy() & Qt::TabFocus) || focus->focusProxy()) return "the keys are on " + called(focus) + ", no control";
    if (const ::testing::AssertionResult shown = isOnScreen(focus); !shown) return shown.message();
    return {};
}

// Where the keys stand, in words and by name, for a finding.
std::string keysAt() {
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* face = focusedElement();
    return called(focus) + (face ? " heard as \"" + face->text(QAccessible::Name).toStdString() + "\"" : "");
}

// The shown button of the page called `name` (by object name).
QAbstractButton* pageButton(DemoWindow& w, const char* name) {
    for (QAbstractButton* button : w.page()->findChildren<QAbstractButton*>(QLatin1String(name)))
        if (button->isVisible()) return button;
    return nullptr;
}

// Tab in the page to the row of its list that says `words`; false when Tab or Down never came.
bool toRow(DemoWindow& w, const QString& words) {
    if (!tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; })) return false;
    for (int step = 0; step < 40; ++step) {
        if (QAccessibleInterface* row = focusedElement(); row && row->text(QAccessible::Name).contains(words)) return true;
        pressKey(w.window.get(), Qt::Key_Down);
    }
    return false;
}

// One action of the user's that closes or builds anew what had the keys.
struct ActionCase {
    const char* name;
    Screen screen;
    /// Does it as the user does, from the screen shown with the keys in the sidebar, its last
    /// key by `lastKey`; false when a step could not be taken (it says which).
    std::function<::testing::AssertionResult(DemoWindow&)> act;
    /// Where the keys are to be: the control of this object name or a part of it; any control
    /// of the page where none.
    const char* lands = nullptr;
};

// What a screen reader hears while an action runs.
FocusNews*& newsHeard() {
    static FocusNews* news = nullptr;
    return news;
}

// Presses the key that ends an action: what a screen reader hears from it on is where the
// keys go from there.
void lastKey(DemoWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (FocusNews* news = newsHeard()) news->clear();
    pressKey(w.window.get(), key, modifiers);
}

::testing::AssertionResult opened(DemoWindow& w) {
    return w.layer().sheet() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no sheet opened";
}

// Clicks the page's button `name` and leaves the sheet it opens by Escape.
::testing::AssertionResult clickedAndLeft(DemoWindow& w, const char* name) {
    QAbstractButton* button = pageButton(w, name);
    if (!button) return ::testing::AssertionFailure() << "no " << name;
    click(button);
    if (!opened(w)) return opened(w);
    lastKey(w, Qt::Key_Escape);
    return ::testing::AssertionSuccess();
}

// Tab in the front sheet until the button called `words` has the keys; false when it never came.
bool tabInSheetTo(DemoWindow& w, const QString& words) {
    for (int press = 0; press < 12; ++press) {
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->accessibleName() == words) return true;
        pressKey(w.window.get(), Qt::Key_Tab);
    }
    return false;
}

// Ctrl+K, the screen's title typed, Down to its Go to row, Return (the last key).
::testing::AssertionResult goneToByThePalette(DemoWindow& w, Screen screen) {
    if (!toScreenInThePalette(w, screen)) return ::testing::AssertionFailure() << "the palette offers no Go to";
    lastKey(w, Qt::Key_Return);
    if (w.store->screen() != screen) return ::testing::AssertionFailure() << "the palette did not show the screen";
    return ::testing::AssertionSuccess();
}

// An entry's memo edited by keys from its panel's Edit (Ctrl+Return saves: the toast offers
// Undo), F6 into the toast, then `key` pressed `times`, the last by `lastKey`: out of the toast.
::testing::AssertionResult toastLeftBy(DemoWindow& w, Qt::Key key, int times) {
    if (!tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("footerEdit"); }))
        return ::testing::AssertionFailure() << "Tab did not reach the entry's Edit";
    pressKey(w.window.get(), Qt::Key_Space);
    if (!opened(w)) return opened(w);
    for (int press = 0; press < 12 && QApplication::focusWidget()->objectName() != QLatin1String("memoField") &&
                        !(QApplication::focusWidget()->parentWidget() &&
                          QApplication::focusWidget()->parentWidget()->objectName() == QLatin1String("memoField"));
         ++press)
        pressKey(w.window.get(), Qt::Key_Tab);
    typeText(w.window.get(), QStringLiteral(" (edited)"));
    pressKey(w.window.get(), Qt::Key_Return, Qt::ControlModifier);
    if (w.layer().sheet()) return ::testing::AssertionFailure() << "Ctrl+Return did not save the edit";
    if (!w.store->toast() || !w.store->toast()->actionTitle)
        return ::testing::AssertionFailure() << "the edit left no toast to undo it";
    pressKey(w.window.get(), Qt::Key_F6);
    if (QApplication::focusWidget()->objectName() != QLatin1String("toastAction"))
        return ::testing::AssertionFailure() << "F6 did not take the keys to the toast's Undo";
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    for (int press = 1; press < times; ++press) pressKey(w.window.get(), key, modifiers);
    lastKey(w, key, modifiers);
    return ::testing::AssertionSuccess();
}

std::vector<ActionCase> actionCases() {
    const auto keys = [](DemoWindow& w, std::initializer_list<Qt::Key> pressed) {
        for (const Qt::Key key : pressed) pressKey(w.window.get(), key);
    };
    const auto left = [](const char* name) { return [name](DemoWindow& w) { return clickedAndLeft(w, name); }; };
    return {
        {"a new contact opened by a click and saved", Screen::contacts,
         [](DemoWindow& w) {
             QAbstractButton* button = pageButton(w, "newContact");
             if (!button) return ::testing::AssertionFailure() << "no New contact";
             click(button);
             if (!opened(w)) return opened(w);
             typeText(w.window.get(), QStringLiteral("Harbor & Pine"));
             lastKey(w, Qt::Key_Return);
             return ::testing::AssertionSuccess();
         }},
        {"a new invoice opened by a click and left", Screen::invoices, left("newDocument"), "newDocument"},
        {"a new transaction typed in, left by Escape and Discard", Screen::transactions,
         [](DemoWindow& w) {
             if (!tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }))
                 return ::testing::AssertionFailure() << "Tab did not reach the list";
             pressKey(w.window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
             if (!opened(w)) return opened(w);
             typeText(w.window.get(), QStringLiteral("12"));
             pressKey(w.window.get(), Qt::Key_Escape);
             if (!w.store->confirmation()) return ::testing::AssertionFailure() << "Escape asked nothing";
             if (!tabInSheetTo(w, QStringLiteral("Discard"))) return ::testing::AssertionFailure() << "no Discard";
             lastKey(w, Qt::Key_Space);
             return ::testing::AssertionSuccess();
         },
         "transactionRows"},
        {"a trade opened by a click and left", Screen::investments, left("investmentsRecordTrade"),
         "investmentsRecordTrade"},
        {"the company value opened by a click on its tile and left", Screen::overview, left("overviewValueTile"),
         "overviewValueTile"},
        {"a new recurring item from the palette, left", Screen::recurring,
         [keys](DemoWindow& w) {
             if (!tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }))
                 return ::testing::AssertionFailure() << "Tab did not reach the list";
             pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
             typeText(w.window.get(), QStringLiteral("New recurring"));
             keys(w, {Qt::Key_Return});
             if (!opened(w)) return opened(w);
             lastKey(w, Qt::Key_Escape);
             return ::testing::AssertionSuccess();
         },
         "recurringRows"},
        {"a tax return's payment recorded from its panel, the offer to close declined", Screen::taxes,
         [keys](DemoWindow& w) {
             if (!toRow(w, QStringLiteral("Sales tax"))) return ::testing::AssertionFailure() << "no sales tax row";
             keys(w, {Qt::Key_Return});
             if (!tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("taxReturnMain"); }))
                 return ::testing::AssertionFailure() << "Tab did not reach the return's main action";
             keys(w, {Qt::Key_Space});
             if (!opened(w)) return opened(w);
             lastKey(w, Qt::Key_Return);
             // The books may be closed through the period paid: the offer is declined.
             if (w.store->closeOffer()) lastKey(w, Qt::Key_Escape);
             if (w.layer().sheet()) return ::testing::AssertionFailure() << "the payment sheet is still up";
             return ::testing::AssertionSuccess();
         },
         "detailPanel"},
        {"an AI agents tab chosen by keys", Screen::settings,
         [](DemoWindow& w) {
             w.store->openSettings(SettingsSection::agents);
             letEventsRun();
             if (!tabInPageTo(w, [](QWidget* focus) { return focus->objectName().startsWith(QLatin1String("tab:")); }))
                 return ::testing::AssertionFailure() << "Tab did not reach the tabs";
             pressKey(w.window.get(), Qt::Key_Right);
             lastKey(w, Qt::Key_Space);
             return ::testing::AssertionSuccess();
         },
         "agentTabs"},
        {"an AI agents permission chosen by keys", Screen::settings,
         [](DemoWindow& w) {
             w.store->preferences().set("aiAgentsTab", JSONValue(std::string("Apps & permissions")));
             w.store->openSettings(SettingsSection::agents);
             letEventsRun();
             if (!tabInPageTo(w, [](QWidget* focus) {
                     return focus->parentWidget() &&
                            focus->parentWidget()->objectName() == QLatin1String("permission-0");
                 }))
                 return ::testing::AssertionFailure() << "Tab did not reach the first permission";
             pressKey(w.window.get(), Qt::Key_Right);
             lastKey(w, Qt::Key_Space);
             return ::testing::AssertionSuccess();
         },
         "permission-0"},
        {"a draft invoice issued from its panel", Screen::invoices,
         [keys](DemoWindow& w) {
             if (!toRow(w, QStringLiteral("Draft"))) return ::testing::AssertionFailure() << "no draft's row";
             keys(w, {Qt::Key_Return});
             if (!tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("documentMainAction"); }))
                 return ::testing::AssertionFailure() << "Tab did not reach Issue";
             lastKey(w, Qt::Key_Space);
             return ::testing::AssertionSuccess();
         },
         "documentPanel"},
        {"an issued invoice's payment recorded from its panel", Screen::invoices,
         [keys](DemoWindow& w) {
             // The demo's late invoice, by its number: its row says how late in fewer words once
             // the panel the keys open stands beside the list.
             if (!toRow(w, QStringLiteral("INV-0015")))
                 return ::testing::AssertionFailure() << "no late invoice's row";
             keys(w, {Qt::Key_Return});
             if (!tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("documentMainAction"); }))
                 return ::testing::AssertionFailure() << "Tab did not reach Record payment";
             keys(w, {Qt::Key_Space});
             if (!opened(w)) return opened(w);
             lastKey(w, Qt::Key_Return);
             if (w.layer().sheet())
                 return ::testing::AssertionFailure() << "Return did not record the payment in "
                                                      << w.layer().sheet()->objectName().toStdString() << " at " << keysAt() << ": "
                                                      << (w.store->alert() ? w.store->alert()->message.toStdString() : "");
             return ::testing::AssertionSuccess();
         },
         "documentPanel"},
        {"an issued invoice's payment opened by a click on Record payment and recorded", Screen::invoices,
         [keys](DemoWindow& w) {
             // The demo's late invoice, by its number: its row says how late in fewer words once
             // the panel the keys open stands beside the list.
             if (!toRow(w, QStringLiteral("INV-0015")))
                 return ::testing::AssertionFailure() << "no late invoice's row";
             keys(w, {Qt::Key_Return});
             QAbstractButton* record = pageButton(w, "documentMainAction");
             if (!record) return ::testing::AssertionFailure() << "no Record payment";
             click(record);
             if (!opened(w)) return opened(w);
             typeText(w.window.get(), QStringLiteral("100"));
             lastKey(w, Qt::Key_Return);
             if (w.layer().sheet()) return ::testing::AssertionFailure() << "Return did not record the payment";
             return ::testing::AssertionSuccess();
         },
         "documentPanel"},
        {"Invoices shown by the palette's Go to, from the list of transactions", Screen::transactions,
         [](DemoWindow& w) {
             if (!tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }))
                 return ::testing::AssertionFailure() << "Tab did not reach the list";
             return goneToByThePalette(w, Screen::invoices);
         }},
        {"Invoices shown by the palette's Go to, from the window's start", Screen::transactions,
         [](DemoWindow& w) { return goneToByThePalette(w, Screen::invoices); }},
        {"an edit's Undo reached by F6, left by Tab past its Close", Screen::transactions,
         [](DemoWindow& w) { return toastLeftBy(w, Qt::Key_Tab, 2); }, "footerEdit"},
        {"an edit's Undo reached by F6, left by Shift+Tab", Screen::transactions,
         [](DemoWindow& w) { return toastLeftBy(w, Qt::Key_Backtab, 1); }, "footerEdit"},
        {"the offer to close the books declined by Escape", Screen::transactions,
         [](DemoWindow& w) {
             if (!tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }))
                 return ::testing::AssertionFailure() << "Tab did not reach the list";
             w.store->setCloseOffer(LocalDate(2026, 11, 30));
             letEventsRun();
             if (!opened(w)) return opened(w);
             lastKey(w, Qt::Key_Escape);
             return ::testing::AssertionSuccess();
         },
         "transactionRows"},
        {"the statement's missing line added from the reconciliation's summary", Screen::reconciliation,
         [keys](DemoWindow& w) {
             if (!tabInPageTo(w,
                              [](QWidget* focus) { return focus->objectName() == QLatin1String("suggestionAction"); }))
                 return ::testing::AssertionFailure() << "Tab did not reach Add this line…";
             keys(w, {Qt::Key_Space});
             if (!opened(w)) return opened(w);
             for (int press = 0; press < 8 && QApplication::focusWidget() &&
                                 QApplication::focusWidget()->objectName() != QLatin1String("addMissingCategory");
                  ++press)
                 keys(w, {Qt::Key_Tab});
             if (QApplication::focusWidget()->objectName() != QLatin1String("addMissingCategory"))
                 return ::testing::AssertionFailure() << "Tab did not reach the category";
             keys(w, {Qt::Key_Space});
             typeText(w.window.get(), QStringLiteral("6800"));
             letEventsRun();
             keys(w, {Qt::Key_Return});
             lastKey(w, Qt::Key_Return, Qt::ControlModifier);
             if (w.layer().sheet()) return ::testing::AssertionFailure() << "Ctrl+Return did not add the line";
             return ::testing::AssertionSuccess();
         },
         // Add this line… goes with the line: the keys go to the summary it stood in.
         "summaryBalance"},
    };
}

// A payment's sheet opens on its amount; Tab goes on from it as the sheet is drawn: to the
// "Pay all" drawn in the amount's head, then the date beside it, on down the sheet, the footer's
// buttons last, never back up to the head after them. An invoice's payment and a tax return's,
// each opened from its record's panel by keys, at both sizes.
TEST(KeysSheetsTest, TabGoesFromAPaymentsAmountToItsPayAllAndOnDownTheSheet) {
    const struct {
        const char* name;
        Screen screen;
        const char* row;    // words of the record's row
        const char* opener; // its panel's button that opens the payment
        const char* payAll;
    } payments[] = {{"an invoice's payment", Screen::invoices, "INV-0015", "documentMainAction", "paymentPayAll"},
                    {"a tax return's payment", Screen::taxes, "Sales tax", "taxReturnMain", "taxPaymentAll"}};
    for (const WindowSize& size : windowSizes)
        for (const auto& payment : payments) {
            SCOPED_TRACE(std::string(size.name) + " " + payment.name);
            DemoWindow w(size.size);
            w.store->setToday(SampleData::demoToday());
            show(w, payment.screen);
            ASSERT_TRUE(toRow(w, QString::fromUtf8(payment.row))) << "no such row";
            pressKey(w.window.get(), Qt::Key_Return);
            ASSERT_TRUE(tabInPageTo(w, [&](QWidget* focus) { return focus->objectName() == QLatin1String(payment.opener); }))
                << "Tab did not reach " << payment.opener;
            pressKey(w.window.get(), Qt::Key_Space);
            QWidget* sheet = w.layer().sheet();
            ASSERT_TRUE(sheet) << "no sheet opened";
            std::string wrong;
            const std::vector<QWidget*> stops = tabRound(w, sheet, false, wrong);
            ASSERT_EQ(wrong, "");
            ASSERT_GE(stops.size(), 3U);
            EXPECT_TRUE(qobject_cast<QLineEdit*>(stops[0])) << "the sheet opens on " << called(stops[0]);
            EXPECT_EQ(stops[1]->objectName().toStdString(), payment.payAll) << "Tab from the amount went to " << called(stops[1]);
            const auto payAll = std::ranges::find_if(stops, [&](QWidget* stop) { return stop->objectName() == QLatin1String(payment.payAll); });
            const auto footer = std::ranges::find_if(stops, [](QWidget* stop) { return qobject_cast<StyledButton*>(stop); });
            EXPECT_TRUE(payAll < footer) << "Pay all is reached after the footer's " << (footer != stops.end() ? called(*footer) : "");
            EXPECT_TRUE(std::all_of(footer, stops.end(), [](QWidget* stop) { return qobject_cast<StyledButton*>(stop); }))
                << "Tab goes on from the footer into the sheet";
        }
}

// The bell's list on its Activity tab by keys: Tab and Shift+Tab go through its rows and its
// controls and round them, the list staying open, each row heard by its words; Escape gives the
// keys back to the bell.
TEST(KeysPopoversTest, TabGoesThroughTheActivityRowsWithoutClosingThem) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        auto* bell = w.window->findChild<QWidget*>(QStringLiteral("attentionBell"));
        ASSERT_TRUE(bell);
        click(bell);
        ASSERT_EQ(w.layer().popovers().size(), 1U) << "the bell opened no list";
        // Shift+Tab from the list's first control back round to its tabs, Right to Activity.
        for (int press = 0; press < 4 && QApplication::focusWidget()->objectName() != QLatin1String("tab:Needs you");
             ++press)
            pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        pressKey(w.window.get(), Qt::Key_Right);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("tab:Activity"));
        std::set<QString> heard;
        for (int press = 0; press < 12; ++press) {
            pressKey(w.window.get(), Qt::Key_Tab);
            ASSERT_EQ(w.layer().popovers().size(), 1U) << "Tab closed the list after " << press << " presses";
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && w.layer().popovers().front()->isAncestorOf(focus)) << "Tab left the list";
            heard.insert(focusedElement()->text(QAccessible::Name));
        }
        EXPECT_GE(heard.size(), 4U) << "Tab did not go through the rows";
        pressKey(w.window.get(), Qt::Key_Escape);
        EXPECT_TRUE(w.layer().popovers().empty());
        EXPECT_EQ(QApplication::focusWidget(), bell) << "the keys did not come back to the bell";
    }
}

// After an action that closes or builds anew what had the keys (a sheet saved or left, an
// invoice issued, a payment recorded, an offer declined, a line added), opened by a click as by
// the keys, the keys are on the record it made or changed or on the control that opened it, at
// both sizes: never nowhere or on the window's start, and they go there straight, a screen
// reader saying no stop on the way.
TEST(KeysBackTest, AfterAnActionTheKeysAreOnTheRecordOrTheControlThatOpenedIt) {
    for (const WindowSize& size : windowSizes)
        for (const ActionCase& c : actionCases()) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            DemoWindow w(size.size);
            w.store->setToday(SampleData::demoToday());
            show(w, c.screen);
            FocusNews news;
            newsHeard() = &news;
            const ::testing::AssertionResult done = c.act(w);
            letEventsRun();
            newsHeard() = nullptr;
            ASSERT_TRUE(done);
            EXPECT_FALSE(w.layer().sheet()) << "a sheet is still up";
            EXPECT_EQ(keysOnThePage(w), "") << "at " << keysAt();
            EXPECT_EQ(news.detour(), "");
            if (c.lands) {
                bool within = false;
                for (QWidget* up = QApplication::focusWidget(); up && !within; up = up->parentWidget())
                    within = up->objectName() == QLatin1String(c.lands);
                EXPECT_TRUE(within) << "the keys are at " << keysAt() << ", not in " << c.lands;
            }
        }
}

} // namespace
} // namespace kelvo::keys_sweep_test

namespace kelvo::keys_sweep_test {
namespace {

// Whether the keys are on the control called `name` or on a part of it (a field's editor).
bool keysWithin(const char* name) {
    for (QWidget* widget = QApplication::focusWidget(); widget && !widget->isWindow(); widget = widget->parentWidget())
        if (widget->objectName() == QLatin1String(name)) return true;
    return false;
}

// Tab (Shift+Tab where `back`) until the keys are on the control called `name`, at most `most` times.
bool tabWithin(DemoWindow& w, const char* name, int most, bool back = false) {
    for (int press = 0; press < most && !keysWithin(name); ++press)
        pressKey(w.window.get(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return keysWithin(name);
}

// In the list of choices Space opened on a picker: `typed` typed (into its search where it has
// one, else to the list, which goes to the choice it starts) and, once the choice the keys are
// on is `first` (or a search shows it first), Return picks it.
::testing::AssertionResult picked(DemoWindow& w, const QString& typed, const QString& first) {
    pressKey(w.window.get(), Qt::Key_Space);
    // The list that opened gives itself or its search the keys a turn later, later still on a
    // busy machine.
    const auto inList = [&w] {
        const std::vector<PopoverSurface*> open = w.layer().popovers();
        return std::ranges::any_of(open, [](const PopoverSurface* p) { return p->isAncestorOf(QApplication::focusWidget()); });
    };
    if (!QTest::qWaitFor(inList, 2000)) return ::testing::AssertionFailure() << "Space opened no list at " << keysAt();
    typeText(w.window.get(), typed);
    const bool shown = QTest::qWaitFor([&] {
        if (QAccessibleInterface* face = focusedElement(); face && face->text(QAccessible::Name).startsWith(first))
            return true;
        for (OptionListView* list : w.window->findChildren<OptionListView*>(QStringLiteral("options"))) {
            QAccessibleInterface* face = list->isVisible() ? QAccessible::queryAccessibleInterface(list) : nullptr;
            if (face && face->childCount() > 0 && face->child(0)->text(QAccessible::Name).startsWith(first)) return true;
        }
        return false;
    }, 2000);
    if (!shown) return ::testing::AssertionFailure() << "\"" << typed.toStdString() << "\" does not find " << first.toStdString();
    pressKey(w.window.get(), Qt::Key_Return);
    return ::testing::AssertionSuccess();
}

// The invoice or bill editor up with the keys in it, filled by keys: Shift+Tab back to the
// contact, picked; one line's description, price and account; Ctrl+Return saves it.
::testing::AssertionResult filledAndSaved(DemoWindow& w, const QString& contact, const QString& account) {
    if (!tabWithin(w, "editorContact", 10, true)) return ::testing::AssertionFailure() << "no contact, at " << keysAt();
    if (auto done = picked(w, contact.left(4), contact); !done) return done;
    if (!tabWithin(w, "lineDescription", 20)) return ::testing::AssertionFailure() << "no line, at " << keysAt();
    typeText(w.window.get(), QStringLiteral("Studio day"));
    if (!tabWithin(w, "linePrice", 3)) return ::testing::AssertionFailure() << "no price, at " << keysAt();
    typeText(w.window.get(), QStringLiteral("480"));
    if (!tabWithin(w, "lineAccount", 1)) return ::testing::AssertionFailure() << "no account, at " << keysAt();
    if (auto done = picked(w, account.left(4), account); !done) return done;
    lastKey(w, Qt::Key_Return, Qt::ControlModifier);
    if (w.layer().sheet()) return ::testing::AssertionFailure() << "Ctrl+Return did not save, at " << keysAt();
    return ::testing::AssertionSuccess();
}

// A new invoice or bill saved from the editor the palette opened, from the list of another
// screen or from the window's start, or the one the screen's own button opened: the record
// made is the screen's choice and the keys go straight to it (its row, or its panel where the
// panel stands in the list's place), never to the screen's first control; at both sizes.
TEST(KeysBackTest, ANewInvoiceOrBillSavedHasTheKeysHoweverItsEditorWasOpened) {
    enum class From { paletteFromAList, paletteFromTheStart, pagesButton };
    const struct {
        const char* name;
        DocumentKind kind;
        const char* command;
        const char* contact;
        const char* account;
    } documents[] = {{"an invoice", DocumentKind::invoice, "New invoice", "Kestrel Media", "4000 · Design Services"},
                     {"a bill", DocumentKind::bill, "New bill", "Amazon Web Services", "6000 · Payroll"}};
    for (const WindowSize& size : windowSizes)
        for (const auto& document : documents)
            for (const From from : {From::paletteFromAList, From::paletteFromTheStart, From::pagesButton}) {
                SCOPED_TRACE(std::string(size.name) + " " + document.name + " from " +
                             std::to_string(static_cast<int>(from)));
                DemoWindow w(size.size);
                w.store->setToday(SampleData::demoToday());
                const Screen own = document.kind == DocumentKind::bill ? Screen::bills : Screen::invoices;
                show(w, from == From::pagesButton ? own : Screen::transactions);
                if (from == From::paletteFromAList)
                    ASSERT_TRUE(tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
                if (from == From::pagesButton) {
                    ASSERT_TRUE(tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("newDocument"); }));
                    pressKey(w.window.get(), Qt::Key_Space);
                } else {
                    pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
                    typeText(w.window.get(), QString::fromUtf8(document.command));
                    pressKey(w.window.get(), Qt::Key_Return);
                }
                ASSERT_TRUE(w.layer().sheet()) << "no editor opened";
                const std::size_t before = w.store->workspace().documents.size();
                FocusNews news;
                newsHeard() = &news;
                const ::testing::AssertionResult saved =
                    filledAndSaved(w, QString::fromUtf8(document.contact), QString::fromUtf8(document.account));
                letEventsRun();
                newsHeard() = nullptr;
                ASSERT_TRUE(saved);
                ASSERT_EQ(w.store->workspace().documents.size(), before + 1);
                const BusinessDocument& made = w.store->workspace().documents.back();
                ASSERT_FALSE(made.number.empty());
                EXPECT_EQ(w.store->screen(), own);
                EXPECT_EQ(keysOnThePage(w), "") << "at " << keysAt();
                EXPECT_EQ(news.detour(), "");
                // On its row, or in its panel shown in the list's place.
                QAccessibleInterface* face = focusedElement();
                const bool onRow = keysWithin("documentsList") && face &&
                                   face->text(QAccessible::Name).contains(QString::fromStdString(made.number));
                const bool inPanel = keysWithin("documentPanel") && !shownNamed(w, "documentsList");
                EXPECT_TRUE(onRow || inPanel) << "the keys are at " << keysAt() << ", not on " << made.number;
            }
}

// Whether the keys' ring shows over `control`, as the kit draws it on the control with the keys.
bool showsRing(const QWidget* control) {
    const auto* ring = control ? control->findChild<QWidget*>(QStringLiteral("keysRing")) : nullptr;
    return ring && ring->isVisible() && ring->geometry() == control->rect();
}

// At the window's start, before the pointer was pressed, the control the keys start on (the
// workspace switcher) shows the keys' ring, as the tree says it is focused; a click takes the
// ring away, Tab round the window brings it back. Each size in a process of its own, where
// nothing worked the pointer before.
TEST(KeysStartTest, TheControlTheKeysStartOnShowsTheRing) {
    const QByteArray child = qgetenv("KELVO_KEYS_START_SIZE");
    if (child.isEmpty()) {
        for (std::size_t at = 0; at < std::size(windowSizes); ++at) {
            SCOPED_TRACE(windowSizes[at].name);
            expectChildPasses(QStringLiteral("KeysStartTest.TheControlTheKeysStartOnShowsTheRing"),
                              {{QStringLiteral("KELVO_KEYS_START_SIZE"), QString::number(at)}});
        }
        return;
    }
    const WindowSize& size = windowSizes[child.toUInt()];
    DemoWindow w(size.size);
    QWidget* start = QApplication::focusWidget();
    ASSERT_TRUE(start) << "no control has the keys at the start";
    EXPECT_EQ(start->objectName(), QStringLiteral("workspaceButton"));
    EXPECT_TRUE(showsRing(start)) << "no ring on " << called(start) << " at the start";
    QAccessibleInterface* face = focusedElement();
    EXPECT_TRUE(face && face->object() == start && face->state().focused);
    click(w.page());
    EXPECT_FALSE(showsRing(start)) << "the ring stays after a click";
    start->setFocus(Qt::OtherFocusReason);
    letEventsRun();
    EXPECT_FALSE(showsRing(start)) << "a ring shows while the pointer is at work";
    for (int press = 0; press < 80 && QApplication::focusWidget() == start; ++press) pressKey(w.window.get(), Qt::Key_Tab);
    for (int press = 0; press < 80 && QApplication::focusWidget() != start; ++press) pressKey(w.window.get(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), start) << "Tab never came round to the switcher";
    EXPECT_TRUE(showsRing(start)) << "no ring once Tab came round";
    sayChildOutcome();
}

// A question or an alert over the window is gone round by Tab and Shift+Tab through its buttons
// alone, never stopping on the card that holds them: "Discard your changes?" (a new transaction
// typed in, left by Escape) goes Cancel, Discard, Cancel; a question of three answers through
// the three; an alert through its one OK, which keeps the keys. At both sizes.
TEST(KeysSheetsTest, AQuestionIsGoneRoundByItsButtonsAlone) {
    const struct {
        const char* name;
        std::function<bool(DemoWindow&)> ask;
        std::vector<QString> buttons; // in the order Tab reaches them from the first
    } questions[] = {
        {"Discard your changes?",
         [](DemoWindow& w) {
             show(w, Screen::transactions);
             if (!tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; })) return false;
             pressKey(w.window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
             typeText(w.window.get(), QStringLiteral("12"));
             pressKey(w.window.get(), Qt::Key_Escape);
             return w.store->confirmation().has_value();
         },
         {QStringLiteral("Cancel"), QStringLiteral("Discard")}},
        {"a question of three answers",
         [](DemoWindow& w) {
             Confirmation ask;
             ask.title = QStringLiteral("Save the draft first?");
             ask.button = QStringLiteral("Save");
             ask.secondary = Confirmation::Secondary{QStringLiteral("Don’t save"), {}};
             w.store->setConfirmation(std::move(ask));
             letEventsRun();
             return true;
         },
         {}},
        {"an alert",
         [](DemoWindow& w) {
             w.store->setAlert(AlertMessage{Uuid::random(), QStringLiteral("Couldn’t save"), QStringLiteral("The disk is full.")});
             letEventsRun();
             return true;
         },
         {QStringLiteral("OK")}},
    };
    for (const WindowSize& size : windowSizes)
        for (const auto& question : questions) {
            SCOPED_TRACE(std::string(size.name) + " " + question.name);
            DemoWindow w(size.size);
            ASSERT_TRUE(question.ask(w)) << "nothing was asked";
            QWidget* card = w.layer().sheet();
            ASSERT_TRUE(card) << "no question over the window";
            const std::vector<QWidget*> buttons = buttonsOf(card);
            ASSERT_FALSE(buttons.empty());
            for (const bool back : {false, true}) {
                std::vector<QString> round;
                for (int press = 0; press <= static_cast<int>(buttons.size()); ++press) {
                    QWidget* focus = QApplication::focusWidget();
                    ASSERT_TRUE(focus && (focus == card || card->isAncestorOf(focus))) << "the keys left it for " << called(focus);
                    EXPECT_NE(focus, card) << "the card itself has the keys after " << press << " presses";
                    EXPECT_TRUE(std::ranges::find(buttons, focus) != buttons.end()) << "a stop that is no button: " << called(focus);
                    QAccessibleInterface* face = focusedElement();
                    ASSERT_TRUE(face);
                    EXPECT_EQ(face->role(), QAccessible::Button) << "the tree says " << face->text(QAccessible::Name).toStdString();
                    round.push_back(face->text(QAccessible::Name));
                    if (back) pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
                    else pressKey(w.window.get(), Qt::Key_Tab);
                }
                // Round every button once, and back to where the round began.
                EXPECT_EQ(round.front(), round.back());
                EXPECT_EQ(std::set<QString>(round.begin(), round.end()).size(), buttons.size());
                if (!back && !question.buttons.empty()) {
                    round.pop_back();
                    EXPECT_EQ(round, question.buttons);
                }
            }
            w.escape();
        }
}

// Banking's foreign-currency section draws its "Show all" in its heading, above its rows: Tab
// reaches it before the rows and goes from it to the first row drawn below it, Shift+Tab back;
// each told where it is drawn. At both sizes.
TEST(KeysRowsTest, AHeadingsShowAllIsReachedBeforeTheRowsBelowIt) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        show(w, Screen::banking);
        const auto isSection = [](QWidget* focus) {
            return focus->objectName() == QLatin1String("foreignToggle") ||
                   focus->objectName() == QLatin1String("foreignActivity");
        };
        QWidget* first = tabInPageTo(w, isSection);
        ASSERT_TRUE(first) << "Tab did not reach the foreign-currency activity";
        EXPECT_EQ(first->objectName(), QStringLiteral("foreignToggle")) << "the rows come before their heading's Show all";
        ASSERT_TRUE(focusedElement());
        EXPECT_TRUE(focusedElement()->text(QAccessible::Name).startsWith(QStringLiteral("Show all")));
        pressKey(w.window.get(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("foreignActivity"));
        QAccessibleInterface* row = focusedElement();
        ASSERT_TRUE(row);
        // Where Show all is drawn now, the page scrolled to the row.
        const QRect toggle(first->mapToGlobal(QPoint(0, 0)), first->size());
        EXPECT_GE(row->rect().top(), toggle.bottom()) << "Tab went to " << row->text(QAccessible::Name).toStdString()
                                                      << ", not to the first row below Show all";
        pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), first) << "Shift+Tab from the rows went to " << keysAt();
    }
}

// The name the window told a screen reader for the control the keys went to last, and the name
// it has now; they are to be the same and to say what the control shows.
struct Told {
    QString heard;
    QString now;
};
Told toldAt(const FocusNews& news) {
    QAccessibleInterface* face = focusedElement();
    return {news.heard().isEmpty() ? QString() : news.heard().back(), face ? face->text(QAccessible::Name) : QString()};
}

// A quote's road by keys, heard as a screen reader hears it, in English and in German at both
// sizes: the Quotes tab chosen by the arrows, "New quote" reached by Tab and heard so, a quote
// filled and saved, the keys back on "New quote", heard so again; the quote's row opened and
// turned into an invoice, its button then "Open" with the word for the draft it opens, never
// "Open " with nothing; Space on it opens the draft, whose Edit says what it edits.
TEST(KeysNamesTest, AQuotesRoadIsHeardByTheNamesItsButtonsShow) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de})
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(size.name) + " " + std::string(enumName(language)));
            const ScopedLanguage speaking(language);
            DemoWindow w(size.size);
            w.store->setToday(SampleData::demoToday());
            show(w, Screen::invoices);
            ASSERT_TRUE(tabInPageTo(w, [](QWidget* focus) { return focus->objectName().startsWith(QLatin1String("tab:")); }));
            for (int press = 0; press < 6 && QApplication::focusWidget()->objectName() != QLatin1String("tab:Quotes"); ++press)
                pressKey(w.window.get(), Qt::Key_Right);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("tab:Quotes"));
            const QString newQuote = kelvo::tr("New quote");
            FocusNews news;
            ASSERT_TRUE(tabWithin(w, "newDocument", 12)) << "Tab did not reach New quote";
            Told told = toldAt(news);
            EXPECT_EQ(told.heard, newQuote);
            EXPECT_EQ(told.now, newQuote);
            pressKey(w.window.get(), Qt::Key_Space);
            ASSERT_TRUE(w.layer().sheet()) << "Space on New quote opened nothing";
            news.clear();
            ASSERT_TRUE(filledAndSaved(w, QStringLiteral("Kestrel Media"), QStringLiteral("4000 · Design Services")));
            letEventsRun();
            ASSERT_TRUE(keysWithin("newDocument")) << "the keys are at " << keysAt() << ", not back on New quote";
            told = toldAt(news);
            EXPECT_EQ(told.heard, newQuote) << "the keys came back heard otherwise";
            EXPECT_EQ(told.now, newQuote);

            // The quote made, turned into an invoice from its panel.
            ASSERT_TRUE(toRow(w, QStringLiteral("Kestrel Media"))) << "no row of the quote";
            pressKey(w.window.get(), Qt::Key_Return);
            ASSERT_TRUE(tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("documentMainAction"); }));
            ASSERT_EQ(focusedElement()->text(QAccessible::Name), kelvo::tr("Turn into invoice"));
            news.clear();
            pressKey(w.window.get(), Qt::Key_Space);
            ASSERT_TRUE(keysWithin("documentMainAction")) << "the keys are at " << keysAt();
            const QString openDraft = kelvo::tr("Open %@", kelvo::tr("Draft"));
            told = toldAt(news);
            EXPECT_EQ(told.heard, openDraft);
            EXPECT_EQ(told.now, openDraft);
            EXPECT_EQ(told.now, told.now.trimmed()) << "the button names no invoice";
            pressKey(w.window.get(), Qt::Key_Space);
            // The keys on the draft's Issue, the Edit before it.
            ASSERT_TRUE(keysWithin("documentMainAction")) << "the keys are at " << keysAt();
            ASSERT_TRUE(tabWithin(w, "documentEdit", 2, true)) << "no Edit before Issue, at " << keysAt();
            const QString editDraft = kelvo::tr("Edit %@", kelvo::tr("Draft"));
            EXPECT_EQ(focusedElement()->text(QAccessible::Name), editDraft);
            EXPECT_EQ(static_cast<QAbstractButton*>(QApplication::focusWidget())->text(), kelvo::tr("Edit"))
                << "the button no longer shows Edit";
        }
}

// The Edit menu's Undo names the change it undoes in plain words, in Arabic as in English, at
// both sizes: an entry's memo edited by keys from its panel's Edit, the Edit menu opened by its
// mnemonic and gone down by Down, each command heard and listed in the tree by the words it
// shows, without the marks that keep the entry's number apart where it is drawn.
TEST(KeysNamesTest, TheEditMenusUndoNamesTheChangeInPlainWords) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar})
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(size.name) + " " + std::string(enumName(language)));
            const ScopedLanguage speaking(language);
            DemoWindow w(size.size);
            show(w, Screen::transactions);
            ASSERT_TRUE(tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("footerEdit"); }))
                << "Tab did not reach the entry's Edit";
            pressKey(w.window.get(), Qt::Key_Space);
            ASSERT_TRUE(w.layer().sheet());
            ASSERT_TRUE(tabWithin(w, "memoField", 12)) << "no memo, at " << keysAt();
            typeText(w.window.get(), QStringLiteral(" (edited)"));
            pressKey(w.window.get(), Qt::Key_Return, Qt::ControlModifier);
            ASSERT_FALSE(w.layer().sheet()) << "Ctrl+Return did not save the edit";
            QMenu* edit = w.window->menuBar()->findChild<QMenu*>(QStringLiteral("edit"));
            ASSERT_TRUE(edit);
            auto* undo = edit->findChild<QAction*>(QStringLiteral("undo"));
            ASSERT_TRUE(undo && undo->isEnabled());
            const QString shown = undo->text();
            ASSERT_NE(shown, kelvo::tr("Undo")) << "Undo does not name the change";
            FocusNews news;
            const QKeySequence mnemonic = QKeySequence::mnemonic(edit->menuAction()->text());
            ASSERT_FALSE(mnemonic.isEmpty());
            // Alt and the title's marked letter, which in Arabic is no key of Latin letters.
            userInput::sendKey(w.window.get(), static_cast<Qt::Key>(mnemonic[0].key()), QString(),
                               mnemonic[0].keyboardModifiers());
            ASSERT_EQ(QApplication::activePopupWidget(), edit) << "the mnemonic did not open the Edit menu";
            if (edit->activeAction() != undo) QTest::keyClick(edit, Qt::Key_Down);
            letEventsRun();
            ASSERT_EQ(edit->activeAction(), undo);
            const QString plain = SpokenText::plain(shown);
            EXPECT_EQ(news.last(), plain.toStdString()) << "Undo is heard otherwise than it shows";
            EXPECT_EQ(directionMarkedElements(edit), std::set<std::string>{});
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(edit);
            ASSERT_TRUE(menu);
            QAccessibleInterface* item = menu->child(static_cast<int>(edit->actions().indexOf(undo)));
            ASSERT_TRUE(item);
            EXPECT_EQ(item->role(), QAccessible::MenuItem);
            EXPECT_EQ(item->text(QAccessible::Name), plain);
            EXPECT_TRUE(item->state().focused);
            EXPECT_FALSE(item->text(QAccessible::Accelerator).isEmpty()) << "Undo's keys are not said";
            EXPECT_TRUE(edit->geometry().contains(item->rect().center())) << "Undo is told away from where it is drawn";
            for (int press = 0; press < 3 && QApplication::activePopupWidget(); ++press)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            letEventsRun();
        }
}

// A repeating bill's row on Bills names what its run will do ("Create draft"); its own actions
// are reached as every list's are, by keys from its row: Return opens the item it leads to, in
// Recurring, with the keys on the item and its panel shown; Tab reaches the panel's More, whose
// "Create now" makes the draft bill. At both sizes, the last step read back from the books.
TEST(KeysRowsTest, ARepeatingBillsRowLeadsByKeysToItsCreateNow) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setToday(SampleData::demoToday());
        show(w, Screen::bills);
        ASSERT_TRUE(toRow(w, kelvo::tr("Repeating"))) << "no repeating bill's row";
        const QString row = focusedElement()->text(QAccessible::Name);
        const auto item = std::ranges::find_if(w.store->workspace().recurring, [&](const RecurringItem& each) {
            return row.contains(QString::fromStdString(each.name));
        });
        ASSERT_NE(item, w.store->workspace().recurring.end()) << "the row names no recurring item: " << row.toStdString();
        const Uuid itemID = item->id;
        const std::string name = item->name;
        ASSERT_TRUE(row.contains(kelvo::tr("Create draft"))) << "the row does not say what its run will do";
        FocusNews news;
        pressKey(w.window.get(), Qt::Key_Return);
        ASSERT_EQ(w.store->screen(), Screen::recurring) << "Return did not lead to Recurring";
        EXPECT_EQ(news.detour(), "");
        QAccessibleInterface* at = focusedElement();
        ASSERT_TRUE(at);
        EXPECT_TRUE(at->text(QAccessible::Name).contains(QString::fromStdString(name)) || keysWithin("recurringPanel"))
            << "the keys are at " << keysAt() << ", not on " << name;
        ASSERT_TRUE(tabWithin(w, "recurringPanelMore", 20)) << "Tab did not reach the item's More, at " << keysAt();
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_FALSE(w.layer().popovers().empty()) << "Space did not open More";
        const QString createNow = kelvo::tr("Create now");
        for (int press = 0; press < 10 && !(focusedElement() && focusedElement()->text(QAccessible::Name).startsWith(createNow)); ++press)
            pressKey(w.window.get(), Qt::Key_Down);
        ASSERT_TRUE(focusedElement() && focusedElement()->text(QAccessible::Name).startsWith(createNow))
            << "More has no Create now, at " << keysAt();
        const std::size_t before = w.store->workspace().documents.size();
        pressKey(w.window.get(), Qt::Key_Return);
        if (w.layer().sheet()) pressKey(w.window.get(), Qt::Key_Return); // a question first, where one is asked
        letEventsRun();
        ASSERT_EQ(w.store->workspace().documents.size(), before + 1) << "Create now made nothing";
        const BusinessDocument& made = w.store->workspace().documents.back();
        EXPECT_EQ(made.kind, DocumentKind::bill);
        EXPECT_EQ(made.status, DocumentStatus::draft);
        EXPECT_EQ(made.repeatID, std::optional<Uuid>(itemID));
    }
}

} // namespace
} // namespace kelvo::keys_sweep_test
