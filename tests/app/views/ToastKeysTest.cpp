// The toast at the window's foot worked by the keys alone: reached by F6 and by Tab, and left by
// either, never holding the keys on its last control.

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/lists/ListView.h"
#include "app/views/shell/ToastView.h"
#include "core/samples/SampleData.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::toast_keys_test {
namespace {

using namespace test;

// Where the keys are, as a failure says it.
std::string keysAt() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? widgetPlace(focus) : std::string("nothing");
}

bool keysOn(const char* name) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->objectName() == QLatin1String(name);
}

void tab(DemoWindow& w) { pressKey(w.window.get(), Qt::Key_Tab); }
void backTab(DemoWindow& w) { pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier); }

// The invoices' Quotes tab by the arrows, the first quote's panel by Return, and its "Turn into
// invoice" by Space: the toast offers to edit the draft made.
::testing::AssertionResult quoteTurnedIntoAnInvoice(DemoWindow& w) {
    w.store->setScreen(Screen::invoices);
    letEventsRun();
    if (!tabInPageTo(w, [](QWidget* focus) { return focus->objectName().startsWith(QLatin1String("tab:")); }))
        return ::testing::AssertionFailure() << "Tab did not reach the tabs";
    pressKey(w.window.get(), Qt::Key_Right);
    if (!keysOn("tab:Quotes")) return ::testing::AssertionFailure() << "Right went to " << keysAt();
    if (!tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }))
        return ::testing::AssertionFailure() << "Tab did not reach the quotes";
    pressKey(w.window.get(), Qt::Key_Return);
    if (!tabInPageTo(w, [](QWidget* focus) { return focus->accessibleName() == QLatin1String("Turn into invoice"); }))
        return ::testing::AssertionFailure() << "Tab did not reach Turn into invoice";
    pressKey(w.window.get(), Qt::Key_Space);
    if (!w.store->toast() || !w.store->toast()->actionTitle)
        return ::testing::AssertionFailure() << "no toast offers to edit the invoice made";
    return ::testing::AssertionSuccess();
}

// After a quote is turned into an invoice by the keys, at both sizes: Tab from the panel's last
// control comes into the toast, its Edit said with what the toast tells, and Tab past its Close
// goes on round the window to its start, Shift+Tab from there back into the toast and on back to
// the panel, the toast staying up while they are in it. F6 takes them into the toast too, and
// Tab past its Close gives them back where F6 took them from. Closed from the keyboard, the
// toast gives them back to the control Tab brought them from.
TEST(ToastKeysTest, TabGoesOnRoundTheWindowPastTheToastNeverStayingInIt) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setToday(SampleData::demoToday());
        ASSERT_TRUE(quoteTurnedIntoAnInvoice(w));
        ASSERT_TRUE(keysOn("documentMainAction")) << "the keys are at " << keysAt();
        QWidget* panelLast = QApplication::focusWidget();
        const std::vector<QWidget*> shellStops = TabOrder::shownStops(w.window->root()->shell());
        ASSERT_FALSE(shellStops.empty());
        EXPECT_EQ(shellStops.back(), panelLast) << "the panel's main action is not the window's last control";
        QWidget* windowStart = shellStops.front();
        ToastView* toast = w.window->root()->toast();

        tab(w);
        ASSERT_TRUE(keysOn("toastAction")) << "Tab from the panel's last control went to " << keysAt();
        EXPECT_TRUE(isOnScreen(QApplication::focusWidget()));
        QAccessibleInterface* face = focusedElement();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Edit");
        EXPECT_EQ(face->text(QAccessible::Description), w.store->toast()->text);
        EXPECT_FALSE(toast->lifetime().isActive()) << "the toast counts its time with the keys in it";
        tab(w);
        ASSERT_TRUE(keysOn("toastClose")) << "Tab went to " << keysAt();
        tab(w);
        EXPECT_EQ(QApplication::focusWidget(), windowStart) << "Tab past Close went to " << keysAt();
        EXPECT_TRUE(toast->isVisible());
        EXPECT_TRUE(toast->lifetime().isActive()) << "the toast's time did not start again";

        backTab(w);
        ASSERT_TRUE(keysOn("toastClose")) << "Shift+Tab from the window's start went to " << keysAt();
        backTab(w);
        ASSERT_TRUE(keysOn("toastAction")) << "Shift+Tab went to " << keysAt();
        backTab(w);
        EXPECT_EQ(QApplication::focusWidget(), panelLast) << "Shift+Tab past Edit went to " << keysAt();

        pressKey(w.window.get(), Qt::Key_F6);
        ASSERT_TRUE(keysOn("toastAction")) << "F6 went to " << keysAt();
        tab(w);
        ASSERT_TRUE(keysOn("toastClose")) << "Tab went to " << keysAt();
        tab(w);
        EXPECT_EQ(QApplication::focusWidget(), panelLast) << "Tab past Close went to " << keysAt();

        tab(w);
        tab(w);
        ASSERT_TRUE(keysOn("toastClose")) << "Tab went to " << keysAt();
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.store->toast());
        EXPECT_FALSE(toast->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), panelLast) << "the toast closed gave the keys to " << keysAt();
    }
}

} // namespace
} // namespace kelvo::toast_keys_test
