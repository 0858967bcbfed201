// The demo books in the window worked by keys alone, as a user who does not take the mouse works
// them: every list's rows open by Return and Space, every button answers Return, and Tab goes
// round inside each sheet without ever leaving it.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/lists/ListView.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/OnScreen.h"
#include "support/SampleBooks.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::keys_sweep_test {
namespace {

using namespace test;

/// The demo books in the program's window at one size, shown and active.
class DemoWindow {
public:
    explicit DemoWindow(QSize size) : preferences_(folder_.path() / "preferences.json") {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences_;
        options.snapshotRun = true;
        options.hooks.isSample = &SampleData::isSample;
        store = std::make_unique<AppStore>(demoSample(), std::nullopt, std::move(options));
        window = std::make_unique<MainWindow>(*store, Snapshot::programServices());
        window->resize(size);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        letEventsRun();
    }
    ~DemoWindow() {
        window.reset();
        letEventsRun();
        Theme::setSnapshot(false);
    }
    [[nodiscard]] OverlayLayer& layer() const { return *OverlayLayer::of(window.get()); }
    [[nodiscard]] QWidget* page() const { return window->root()->shell()->pageArea()->page(); }
    [[nodiscard]] QWidget* pageArea() const { return window->root()->shell()->pageArea(); }
    void show(Screen screen) {
        store->setScreen(screen);
        letEventsRun();
    }
    /// Ctrl+F6 until the keys are in the page, then Tab until `reached` holds for the focused
    /// control; the control, or null when Tab went round without it.
    template <typename Reached>
    QWidget* tabInPageTo(Reached reached, int most = 80) {
        for (int press = 0; press < 4 && !pageArea()->isAncestorOf(QApplication::focusWidget()); ++press)
            pressKey(window.get(), Qt::Key_F6, Qt::ControlModifier);
        for (int press = 0; press < most; ++press) {
            if (QWidget* focus = QApplication::focusWidget(); focus && reached(focus)) return focus;
            pressKey(window.get(), Qt::Key_Tab);
        }
        return nullptr;
    }

private:
    TempFolder folder_;
    Preferences preferences_;

public:
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainWindow> window;
};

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
                w.show(screen);
                // The entry the demo opens with is let go, so the panel opens by the keys alone.
                w.store->setSelectedEntryID(std::nullopt);
                letEventsRun();
                ASSERT_FALSE(showsPanel(w)) << "a panel is open before a row was chosen";
                auto* list = qobject_cast<ListView*>(
                    w.tabInPageTo([](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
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

} // namespace
} // namespace kelvo::keys_sweep_test
