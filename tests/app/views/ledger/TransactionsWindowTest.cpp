// The transactions screen in the main window, driven as the user drives it: a click on a row,
// the footer's buttons, keys typed one by one with the event loop running between them.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellServices.h"
#include "app/views/shell/ShellView.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::transactions_window_test {
namespace {

using namespace test;

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
}

void typeKeys(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(target, c.toLatin1());
        settle();
    }
}

// The window with the ledger screens and the entry editors, over small books: a bank, rent
// and sales, two posted entries in March 2025, today 31 March.
struct TransactionsWindow {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    WorkspaceBooks b;
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account rent = b.account("6100", "Rent", AccountType::expense);
    Account sales = b.account("4000", "Sales", AccountType::income);
    JournalEntry sale = b.post("2025-03-03", {{bank, "50", "0"}, {sales, "0", "50"}});
    JournalEntry paid = b.post("2025-03-04", {{rent, "40", "0"}, {bank, "0", "40"}});
    EntryPanelParts parts = entryPanelParts();
    ShellServices services;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainWindow> window;

    explicit TransactionsWindow(QSize size) {
        registerLedgerScreens(services.pages[Screen::generalLedger], services.pages[Screen::transactions],
                              services.pages[Screen::journal], parts);
        registerEntryEditors(services.editors[EditorKind::entry], services.editors[EditorKind::voidEntry]);
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(b.books, std::nullopt, std::move(options));
        store->setToday(day("2025-03-31"));
        store->setScreen(Screen::transactions);
        window = std::make_unique<MainWindow>(*store, services);
        window->resize(size);
        window->show();
        settle();
    }
    ~TransactionsWindow() {
        window.reset();
        settle();
    }
    TransactionsView* page() const {
        return qobject_cast<TransactionsView*>(window->root()->shell()->pageArea()->page());
    }
    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void clickRow(const Uuid& entryID) const {
        TransactionListView* list = page()->list();
        const std::optional<int> row = list->rowOf(entryID);
        ASSERT_TRUE(row);
        list->reveal(entryID);
        settle();
        const QRect box = list->visualRect(list->model()->index(*row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        settle();
    }
};

// Voiding drops the entry from the list and the selection with it; the list paints its rows
// again from the books as they are after the change.
TEST(TransactionsWindowTest, VoidingTheSelectedEntryKeyByKeyKeepsTheWindowAndSavesTheVoid) {
    for (const QSize size : {QSize(1050, 540), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        TransactionsWindow w(size);
        ASSERT_NE(w.page(), nullptr);
        w.clickRow(w.paid.id);
        ASSERT_EQ(w.store->selectedEntryID(), std::optional<Uuid>(w.paid.id));
        auto* voiding = w.child<QAbstractButton>("footerVoid");
        ASSERT_NE(voiding, nullptr);
        ASSERT_TRUE(voiding->isVisible());
        QTest::mouseClick(voiding, Qt::LeftButton);
        settle();
        auto* reason = w.child<QWidget>("voidReason");
        ASSERT_NE(reason, nullptr);
        QLineEdit* field = reason->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        settle();
        typeKeys(field, QStringLiteral("Charged twice"));
        EXPECT_EQ(field->text(), QStringLiteral("Charged twice"));
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
        settle();
        // Paint what is on screen now, as the next frame does.
        w.window->repaint();
        w.page()->list()->viewport()->repaint();
        settle();

        const JournalEntry* voided = nullptr;
        for (const JournalEntry& entry : w.store->workspace().entries)
            if (entry.id == w.paid.id) voided = &entry;
        ASSERT_NE(voided, nullptr);
        EXPECT_EQ(voided->status, EntryStatus::void_);
        EXPECT_EQ(voided->voidNote, std::optional<std::string>("Charged twice"));
        EXPECT_FALSE(w.store->sheet());
        EXPECT_FALSE(w.store->selectedEntryID());
        EXPECT_FALSE(w.page()->list()->rowOf(w.paid.id));
        EXPECT_TRUE(w.page()->list()->rowOf(w.sale.id));
        EXPECT_TRUE(w.page()->list()->isVisible());
    }
}

} // namespace
} // namespace kelvo::transactions_window_test
