#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/store/AppStore.h"
#include "app/store/state/ChartState.h"
#include "app/views/chart/AccountPanel.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/chart/ChartOfAccounts.h"
#include "core/preferences/Preferences.h"
#include "support/SampleBooks.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::chart_widgets_test {
namespace {

using namespace test;

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// A store over `books` for a widget test, with preferences of its own in a temporary folder.
class ChartWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }

    AppStore& storeOver(Workspace books) {
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        store_->setScreen(Screen::chartOfAccounts);
        return *store_;
    }

    TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
};

// The widest minimum any widget inside `root` asks for.
int widestMinimum(QWidget* root, QString* which) {
    int widest = 0;
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(root)) continue;
        const int wants = std::max(child->minimumSizeHint().width(), child->minimumWidth());
        if (wants > widest) {
            widest = wants;
            if (which) *which = QString::fromUtf8(child->metaObject()->className()) + " " + child->objectName();
        }
    }
    return widest;
}

TEST_F(ChartWidgets, PanelOfALongNamedAccountInALongNamedGroupKeepsToItsWidth) {
    AppStore& store = storeOver(stressSample());
    const Workspace& books = store.workspace();
    const Account* bank = nullptr;
    for (const Account& account : books.accounts)
        if (account.code == "1010") bank = &account;
    ASSERT_TRUE(bank);
    ViewContext context;
    const ChartBasis basis = chartBasis(books, LocalDate(2026, 12, 31));
    const ChartRows::Labels labels = ChartRows::labels(books, LocalDate(2026, 12, 31));
    AccountPanel panel(store, context);
    panel.resize(400, 900);
    panel.setProps({*bank, basis.asOf, basis.balances.at(bank->id), {}, false, false, &labels, 1});
    panel.show();
    settle();
    QString which;
    // The body stands in 400 points less 20 on either side.
    EXPECT_LE(widestMinimum(&panel, &which), 360) << which.toStdString();
}

} // namespace
} // namespace kelvo::chart_widgets_test
