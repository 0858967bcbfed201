#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/ChartState.h"
#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/AccountPanel.h"
#include "app/views/chart/ChartList.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/chart/GroupSheets.h"
#include "app/views/chart/NameField.h"
#include "app/views/chart/RoleSwitchSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/books/AccountRole.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/ChartOfAccounts.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/DemoWindow.h"
#include "support/SampleBooks.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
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

// The chart page over `store` on screen at `width`.
struct ShownPage {
    ViewContext context;
    std::unique_ptr<ChartOfAccountsView> page;
    ShownPage(AppStore& store, int width) {
        context.setContentWidth(width);
        page = std::make_unique<ChartOfAccountsView>(store, context);
        page->resize(width, 800);
        page->show();
        settle();
    }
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

// The role switch's confirm button moves the role and closes, and Return presses it; a refused
// switch keeps the sheet open.
TEST_F(ChartWidgets, TheRoleSwitchConfirmsByItsButtonOrReturnAndStaysWhenRefused) {
    for (const WindowSize& size : windowSizes) {
        for (const bool byReturn : {false, true}) {
            for (const bool accepted : {true, false}) {
                SCOPED_TRACE(std::string(size.name) + (byReturn ? " Return" : " click") + (accepted ? "" : " refused"));
                WorkspaceBooks b;
                const Account from = b.account("1200", "Receivable", AccountType::asset);
                const Account to = b.account("1210", "Trade debtors", AccountType::asset);
                AppStore& store = storeOver(b.books);
                int confirmed = 0;
                int closed = 0;
                RoleSwitchPreview preview{AccountRole::receivable, from, to, Decimal(), Decimal()};
                SheetInWindow shown(new RoleSwitchSheet(
                                        store, preview, [&] { return ++confirmed, accepted; }, [&] { ++closed; }),
                                    size.size);
                StyledButton* confirm = shown.button("roleSwitchConfirm");
                ASSERT_TRUE(confirm);
                EXPECT_TRUE(isOnScreen(confirm));
                EXPECT_TRUE(confirm->isEnabled());
                if (byReturn) {
                    shown.sheet->setFocus();
                    QTest::keyClick(shown.sheet, Qt::Key_Return);
                } else {
                    QTest::mouseClick(confirm, Qt::LeftButton);
                }
                letEventsRun();
                EXPECT_EQ(confirmed, 1);
                EXPECT_EQ(closed, accepted ? 1 : 0);
            }
        }
    }
}

TEST_F(ChartWidgets, PanelsOfLongNamesAndLongAmountsKeepToTheirWidth) {
    AppStore& store = storeOver(stressSample());
    const Workspace& books = store.workspace();
    const LocalDate asOf(2026, 12, 31);
    const ChartBasis basis = chartBasis(books, asOf);
    const ChartRows::Labels labels = ChartRows::labels(books, asOf);
    // A bank in a long-named group, a card whose rupiah balance "in credit" is long, a wallet
    // in three currencies and a long-named expense.
    for (const char* code : {"1010", "2200", "1020", "6100"}) {
        SCOPED_TRACE(code);
        const Account* account = nullptr;
        for (const Account& each : books.accounts)
            if (each.code == code) account = &each;
        ASSERT_TRUE(account);
        ViewContext context;
        AccountPanel panel(store, context);
        panel.resize(400, 900);
        panel.setProps({*account, asOf, basis.balances.at(account->id), {}, false, false, &labels, 1});
        panel.show();
        settle();
        QString which;
        // The body stands in 400 points less 20 on either side.
        EXPECT_LE(widestMinimum(&panel, &which), 360) << which.toStdString();
    }
}

// Books with a bank account, a receivable with a second asset to take its job, an expense
// group "Office" and the same name on an asset group, and a few posted entries.
struct SmallBooks {
    WorkspaceBooks b;
    Account bank, receivable, spare, rent, office, officeLower, shelf, sales;
    SmallBooks() {
        bank = b.account("1010", "Main bank", AccountType::asset, true, std::string("Cash and bank"));
        receivable = b.account("1200", "Accounts Receivable", AccountType::asset);
        spare = b.account("1250", "Trade Receivables", AccountType::asset);
        shelf = b.account("1500", "Shelving", AccountType::asset, false, std::string("Office"));
        sales = b.account("4000", "Sales", AccountType::income);
        rent = b.account("6200", "Rent", AccountType::expense, false, std::string("Office"));
        office = b.account("6300", "Printer", AccountType::expense, false, std::string("Office"), true);
        officeLower = b.account("6400", "Paper", AccountType::expense, false, std::string("office"));
        b.post("2026-03-01", {{bank, "100", "0"}, {sales, "0", "100"}});
        b.post("2026-03-02", {{rent, "40", "0"}, {bank, "0", "40"}});
    }
};

// The panel of the demo's stocks account lists its holdings with a way to Investments; a bank
// account's panel has no such block.
TEST_F(ChartWidgets, InvestmentAccountPanelShowsItsHoldingsAndOpensInvestments) {
    AppStore& store = storeOver(demoSample());
    const Workspace& books = store.workspace();
    const LocalDate asOf(2026, 12, 31);
    const ChartBasis basis = chartBasis(books, asOf);
    const ChartRows::Labels labels = ChartRows::labels(books, asOf);
    const auto panelOf = [&](const char* code, ViewContext& context) {
        const Account* account = nullptr;
        for (const Account& each : books.accounts)
            if (each.code == code) account = &each;
        EXPECT_TRUE(account);
        auto panel = std::make_unique<AccountPanel>(store, context);
        panel->resize(400, 900);
        panel->setProps({*account, asOf, basis.balances.at(account->id), {}, false, false, &labels, 1});
        panel->show();
        settle();
        return panel;
    };
    ViewContext context;
    EXPECT_FALSE(panelOf("1010", context)->findChild<QWidget*>(QStringLiteral("panelHoldings")));
    const std::unique_ptr<AccountPanel> stocks = panelOf("1610", context);
    auto* block = stocks->findChild<QWidget*>(QStringLiteral("panelHoldings"));
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->findChildren<QLabel*>(QStringLiteral("holdingBookValue")).isEmpty());
    auto* status = block->findChild<QLabel*>(QStringLiteral("holdingsStatus"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), QStringLiteral("Matches the account balance"));
    auto* open = block->findChild<KitButton*>(QStringLiteral("holdingsOpenInvestments"));
    ASSERT_TRUE(open);
    open->onClick();
    EXPECT_EQ(store.screen(), Screen::investments);
}

// A bank account never reconciled says so in every language, and in Arabic not with the words
// an unpaid invoice uses.
TEST_F(ChartWidgets, ANeverReconciledBankSaysNotYetInTheInterfaceLanguage) {
    SmallBooks books;
    AppStore& store = storeOver(books.b.books);
    const LocalDate asOf(2026, 12, 31);
    const ChartBasis basis = chartBasis(store.workspace(), asOf);
    const ChartRows::Labels labels = ChartRows::labels(store.workspace(), asOf);
    const struct {
        AppLanguage language;
        const char* format;
        QString lastReconciled;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("Not yet")},
        {AppLanguage::de, "de", QStringLiteral("Noch nicht")},
        {AppLanguage::ar, "ar", QStringLiteral("ليس بعد")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        ViewContext context;
        AccountPanel panel(store, context);
        panel.resize(400, 900);
        panel.setProps({books.bank, asOf, basis.balances.at(books.bank.id), {}, false, false, &labels, 1});
        panel.show();
        settle();
        QStringList shown;
        for (const PanelFact* fact : panel.findChildren<PanelFact*>())
            if (fact->isVisibleTo(&panel)) shown << fact->valueLines().join(QLatin1Char(' '));
        EXPECT_TRUE(shown.contains(c.lastReconciled)) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("لم تُدفع بعد"))) << shown.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(ChartWidgets, PageWidthsFoldTheSearchShowTheTitleCompactTheChipsAndPlaceThePanel) {
    SmallBooks books;
    struct Case {
        int width;
        bool folds, title, compact, panelAlone;
    };
    for (const Case& c : std::vector<Case>{{759, true, false, true, true},
                                           {760, false, false, true, true},
                                           {820, false, true, true, true},
                                           {900, false, true, false, true},
                                           {959, false, true, false, true},
                                           {960, false, true, false, false}}) {
        SCOPED_TRACE(c.width);
        AppStore& store = storeOver(books.b.books);
        ChartState state;
        state.selectedID = books.bank.id;
        store.setState(state);
        ShownPage shown(store, c.width);
        ChartOfAccountsView& page = *shown.page;
        EXPECT_EQ(page.searchField()->isIcon(), c.folds);
        bool titleShown = false;
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Chart of accounts") && label->isVisible()) titleShown = true;
        EXPECT_EQ(titleShown, c.title);
        auto* chip = page.findChild<FilterChip*>(QStringLiteral("hideUnused"));
        ASSERT_TRUE(chip);
        EXPECT_EQ(chip->props().compact, c.compact);
        auto* panel = page.findChild<AccountPanel*>();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible());
        // Alone, the panel takes the page's whole width; beside the list, its 400 points.
        EXPECT_EQ(panel->width() > 400, c.panelAlone) << panel->width();
        EXPECT_EQ(page.list()->isVisible(), !c.panelAlone);
    }
}

// The All tab's strip in the window at both sizes, in every language: Assets, Liabilities,
// Equity and Income − expenses are all drawn beside the badge that checks them, within the bar
// and clear of the badge and of the counts (which make way where the row is too short, and are
// still said, as is the full name of a figure shown by its short one); in German at the least
// size the amounts are the short ones.
TEST(ChartSummaryStripTest, TheBalanceCheckAlwaysStandsBesideItsFourFigures) {
    for (const EnumCase<AppLanguage>& language : enumCases(AppLanguage{})) {
        if (language.value == AppLanguage::system) continue;
        const ScopedLanguage in(language.value);
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(language.name) + " · " + size.name);
            DemoWindow w(size.size);
            w.store->setScreen(Screen::chartOfAccounts);
            letEventsRun();
            auto* bar = w.page()->findChild<ListSummaryBar*>(QStringLiteral("chartSummary"));
            ASSERT_TRUE(bar && bar->isVisible());
            const SummaryBarModel::Choice& choice = bar->choice();
            ASSERT_EQ(choice.views.size(), 4u) << bar->accessibleName().toStdString();
            const QString said = bar->accessibleName();
            // A figure under its short label is said by its full one in the description.
            const QString heard = said + u' ' + bar->accessibleDescription();
            for (const char* figure : {"Assets", "Liabilities", "Equity", "Income − expenses"})
                EXPECT_TRUE(heard.contains(kelvo::tr(figure))) << figure << " in " << heard.toStdString();
            EXPECT_TRUE(said.contains(kelvo::tr("Balanced"))) << said.toStdString();
            const QRect badge = bar->badgeRect();
            ASSERT_FALSE(badge.isEmpty());
            const bool rightToLeft = bar->layoutDirection() == Qt::RightToLeft;
            const QRect last = bar->figureRect(3);
            EXPECT_TRUE(rightToLeft ? badge.right() < last.left() : last.right() < badge.left())
                << "the fourth figure runs into the badge";
            EXPECT_TRUE(bar->rect().contains(badge)) << "the badge is cut off";
            const QRect trailing = bar->trailingRect();
            if (!trailing.isEmpty())
                EXPECT_FALSE(trailing.intersects(badge)) << "the counts run into the badge";
            else
                EXPECT_TRUE(bar->accessibleDescription().contains(kelvo::trn("%ld accounts", "1 account", 35)))
                    << "the counts that made way are not said: " << bar->accessibleDescription().toStdString();
            // German's long labels take the short amounts in the least window, not fewer figures.
            if (language.value == AppLanguage::de && size.size.width() < 1440)
                EXPECT_TRUE(choice.arrangement.shortAmounts);
        }
    }
}

TEST_F(ChartWidgets, TypingASearchKeepsThePanelAndMovesOnlyItsStepping) {
    SmallBooks books;
    AppStore& store = storeOver(books.b.books);
    ChartState state;
    state.selectedID = books.receivable.id;
    store.setState(state);
    ShownPage shown(store, 1200);
    ChartOfAccountsView& page = *shown.page;
    QWidget* status = page.findChild<QWidget*>(QStringLiteral("panelStatus"));
    ASSERT_TRUE(status);
    auto* next = page.findChild<QWidget*>(QStringLiteral("panelNext"));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isEnabled());
    // "1200" leaves the receivables account alone in the list: no next one to step to.
    store.editState<ChartState>([](ChartState& chart) { chart.query = "1200"; });
    settle();
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("panelStatus")), status) << "the panel was built again";
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(ChartWidgets, RemovingAGroupFromTheMenuUngroupsOnlyTheExactNameOfItsType) {
    SmallBooks books;
    AppStore& store = storeOver(books.b.books);
    ShownPage shown(store, 1200);
    ChartOfAccountsView& page = *shown.page;
    const QRect button = page.list()->groupMenuRect(AccountType::expense, "Office");
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(page.list(), Qt::LeftButton, Qt::NoModifier, button.center());
    settle();
    DropdownListView* menu = nullptr;
    for (DropdownListView* rows : page.window()->findChildren<DropdownListView*>())
        if (rows->isVisible()) menu = rows;
    ASSERT_TRUE(menu) << "the group's menu did not open";
    ASSERT_EQ(menu->items().size(), 4U);
    EXPECT_EQ(menu->items().back().title, QStringLiteral("Remove group…"));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->rowRect(3).center());
    settle();
    ASSERT_TRUE(store.confirmation());
    // Two expense accounts carry exactly "Office", one of them archived and hidden.
    EXPECT_EQ(store.confirmation()->message,
              QStringLiteral("Its 2 accounts stay and move out of the group. Nothing in the books changes."));
    store.confirmation()->action();
    const auto groupOf = [&](const Account& account) {
        for (const Account& each : store.workspace().accounts)
            if (each.id == account.id) return each.group;
        return std::optional<std::string>("missing");
    };
    EXPECT_EQ(groupOf(books.rent), std::nullopt);
    EXPECT_EQ(groupOf(books.office), std::nullopt);
    EXPECT_EQ(groupOf(books.officeLower), std::optional<std::string>("office"));
    EXPECT_EQ(groupOf(books.shelf), std::optional<std::string>("Office"));
}

// The editor in a window of its own (so its sheets and popovers have an overlay layer).
struct EditorWindow {
    std::unique_ptr<AccountEditor> editor;
    int closed = 0;
    EditorWindow(AppStore& store, ViewContext& context, const std::optional<Account>& account) {
        editor = std::make_unique<AccountEditor>(store, context, account, AccountType::expense, std::nullopt, false,
                                                 [this] { ++closed; });
        editor->resize(560, 700);
        editor->show();
        settle();
    }
    template <typename T>
    T* find(const char* name) const {
        T* found = nullptr;
        for (T* widget : editor->window()->findChildren<T*>(QString::fromLatin1(name)))
            if (widget->isVisible()) found = widget;
        return found;
    }
};

// The editor of `account` (none: a new expense account), counting its closes in `closed`.
AccountEditor* editorOf(AppStore& store, ViewContext& context, const std::optional<Account>& account, int& closed) {
    return new AccountEditor(store, context, account, AccountType::expense, std::nullopt, false, [&closed] { ++closed; });
}

const Account* accountWithCode(const Workspace& books, const std::string& code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// A new account typed key by key: each field shows what was typed and keeps the focus, the
// type picked from its list shows in the closed control and brings the money kind, and the
// saved account is what the fields showed.
TEST_F(ChartWidgets, ANewAccountTypedKeyByKeyShowsAndSavesWhatWasTyped) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SmallBooks books;
        AppStore& store = storeOver(books.b.books);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(editorOf(store, context, std::nullopt, closed), size.size);
        auto* save = shown.button("editorSave");
        ASSERT_TRUE(save);
        EXPECT_FALSE(save->isEnabled()) << "no name yet";
        EXPECT_EQ(shown.find<QWidget>("sheetStatus")->isVisible(), true);
        auto* name = shown.find<NameField>("accountName");
        auto* code = shown.find<TextField>("accountCode");
        ASSERT_TRUE(name && code);
        typeKeyByKey(name->editor(), QStringLiteral("Petty cash"));
        EXPECT_EQ(name->editor()->toPlainText(), QStringLiteral("Petty cash"));
        EXPECT_TRUE(name->editor()->hasFocus());
        EXPECT_EQ(name->editor()->textCursor().position(), 10);
        auto* type = shown.find<ASelect>("accountType");
        auto* kind = shown.find<ASegmented>("moneyKind");
        ASSERT_TRUE(type && kind);
        EXPECT_FALSE(kind->isVisible()) << "an expense has no money kind";
        ASSERT_TRUE(chooseOption(type, static_cast<int>(AccountType::asset)));
        EXPECT_EQ(type->shownText(), QStringLiteral("Asset"));
        ASSERT_TRUE(kind->isVisible());
        // A new type proposes its next free code.
        EXPECT_EQ(code->editor()->text(), QStringLiteral("1510"));
        QTest::mouseClick(kind->segment(2), Qt::LeftButton);
        letEventsRun();
        typeKeyByKey(code->editor(), QStringLiteral("1090"));
        EXPECT_EQ(code->editor()->text(), QStringLiteral("1090"));
        EXPECT_TRUE(code->editor()->hasFocus());
        EXPECT_EQ(code->editor()->cursorPosition(), 4);
        EXPECT_EQ(name->editor()->toPlainText(), QStringLiteral("Petty cash"));
        EXPECT_TRUE(save->isEnabled());
        EXPECT_TRUE(isOnScreen(save));
        QTest::mouseClick(save, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        const Account* saved = accountWithCode(store.workspace(), "1090");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->name, "Petty cash");
        EXPECT_EQ(saved->type, AccountType::asset);
        EXPECT_TRUE(saved->isBank);
    }
}

// The code field of a new account says "Next free" under the code it proposes, not under a
// code typed over it (here the main bank's), and again once another type proposes one; the
// rows below keep their places while the hint comes and goes under the typing.
TEST_F(ChartWidgets, TheCodeFieldSaysNextFreeOnlyUnderTheProposedCode) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SmallBooks books;
        AppStore& store = storeOver(books.b.books);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(editorOf(store, context, std::nullopt, closed), size.size);
        auto* code = shown.find<TextField>("accountCode");
        ASSERT_TRUE(code);
        FormRow* row = nullptr;
        for (QWidget* up = code->parentWidget(); up && !row; up = up->parentWidget()) row = qobject_cast<FormRow*>(up);
        ASSERT_TRUE(row);
        const auto hints = [row] {
            QStringList texts;
            for (const QLabel* label : row->findChildren<QLabel*>())
                if (label->isVisibleTo(row) && !label->text().isEmpty() && label->text() != QStringLiteral("Code"))
                    texts << label->text();
            return texts;
        };
        // Where the controls under the code's row stand in the window.
        const auto places = [&shown] { return placesInWindow(shown.sheet, {"accountType", "accountGroup", "addCurrency"}); };
        EXPECT_EQ(code->editor()->text(), QStringLiteral("6410"));
        EXPECT_EQ(hints(), QStringList{QStringLiteral("Next free")});
        const std::vector<QPoint> before = places();
        code->editor()->selectAll();
        typeKeyByKey(code->editor(), QStringLiteral("1010"));
        EXPECT_EQ(code->editor()->text(), QStringLiteral("1010"));
        EXPECT_TRUE(code->editor()->hasFocus());
        EXPECT_TRUE(hints().isEmpty()) << hints().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(places(), before) << "the type, group and currencies moved as the hint went";
        auto* type = shown.find<ASelect>("accountType");
        ASSERT_TRUE(type);
        ASSERT_TRUE(chooseOption(type, static_cast<int>(AccountType::asset)));
        EXPECT_EQ(code->editor()->text(), QStringLiteral("1510"));
        EXPECT_EQ(hints(), QStringList{QStringLiteral("Next free")});
    }
}

// A new account started from a group's menu is titled after the group while it goes there;
// another type, whose groups lack it, clears the group and the title no longer names it.
TEST_F(ChartWidgets, ANewAccountFromAGroupIsTitledAfterTheGroupOnlyWhileItGoesThere) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SmallBooks books;
        AppStore& store = storeOver(books.b.books);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(new AccountEditor(store, context, std::nullopt, AccountType::expense, std::string("Office"),
                                              false, [&closed] { ++closed; }),
                            size.size);
        auto* block = shown.find<QWidget>("sheetTitle");
        ASSERT_TRUE(block);
        const QList<TextLabel*> lines = block->findChildren<TextLabel*>();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0]->text(), QStringLiteral("New account in Office"));
        EXPECT_TRUE(lines[1]->text().startsWith(QStringLiteral("Expenses › Office"))) << lines[1]->text().toStdString();
        auto* type = shown.find<ASelect>("accountType");
        auto* group = shown.find<QWidget>("accountGroup");
        ASSERT_TRUE(type && group);
        ASSERT_TRUE(chooseOption(type, static_cast<int>(AccountType::income)));
        EXPECT_EQ(type->shownText(), QStringLiteral("Income"));
        EXPECT_EQ(lines[0]->text(), QStringLiteral("New account"));
        EXPECT_EQ(lines[1]->text(), QStringLiteral("It appears in your chart, pickers and reports."));
        EXPECT_TRUE(isOnScreen(block));
        EXPECT_EQ(closed, 0);
    }
}

// An edit applies what the user changed to the account as the books hold it when it is saved:
// a field changed meanwhile (by an agent) and left alone in the sheet keeps its new value; Save
// is off while nothing is changed; an account removed meanwhile is not made again: the sheet
// says so and closes.
TEST_F(ChartWidgets, SavingAnEditKeepsWhatChangedMeanwhileAndRefusesAnAccountRemoved) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SmallBooks books;
        AppStore& store = storeOver(books.b.books);
        ViewContext context;
        int closed = 0;
        SheetInWindow shown(editorOf(store, context, books.rent, closed), size.size);
        auto* save = shown.button("editorSave");
        EXPECT_FALSE(save->isEnabled()) << "nothing changed yet";
        auto* name = shown.find<NameField>("accountName");
        typeKeyByKey(name->editor(), QStringLiteral("Office rent"));
        EXPECT_EQ(name->editor()->toPlainText(), QStringLiteral("Office rent"));
        EXPECT_TRUE(save->isEnabled());
        Account changed = books.rent;
        changed.code = "6210";
        changed.currencies = {CurrencyCode::eur()};
        ASSERT_TRUE(store.perform(QStringLiteral("agent"), [changed](Workspace& b) { kelvo::save(b, changed); }));
        letEventsRun();
        EXPECT_EQ(name->editor()->toPlainText(), QStringLiteral("Office rent")) << "the books' change reset the typing";
        QTest::mouseClick(save, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        const Account* saved = accountWithCode(store.workspace(), "6210");
        ASSERT_TRUE(saved) << "the code changed meanwhile was written back";
        EXPECT_EQ(saved->name, "Office rent");
        EXPECT_EQ(saved->currencies, std::vector<CurrencyCode>{CurrencyCode::eur()});

        // An account no entry uses, removed while its editor is open.
        SheetInWindow again(editorOf(store, context, books.officeLower, closed), size.size);
        typeKeyByKey(again.find<NameField>("accountName")->editor(), QStringLiteral("Gone"));
        const Uuid id = books.officeLower.id;
        ASSERT_TRUE(store.perform(QStringLiteral("agent"), [id](Workspace& b) { deleteAccount(b, id); }));
        const std::size_t count = store.workspace().accounts.size();
        QTest::mouseClick(again.button("editorSave"), Qt::LeftButton);
        letEventsRun();
        ASSERT_TRUE(store.alert());
        EXPECT_EQ(store.alert()->message, QStringLiteral("That record is no longer in the books, so its editor was closed."));
        EXPECT_EQ(store.workspace().accounts.size(), count);
        EXPECT_EQ(closed, 2);
        store.setAlert(std::nullopt);
    }
}

// The editor's archived box archives the account with the rest of the form, and takes it back
// out of the archive the same way; an account that does a job keeps the box off.
TEST_F(ChartWidgets, TheArchivedBoxArchivesOnSaveAndIsOffForAnAccountWithAJob) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SmallBooks books;
        AppStore& store = storeOver(books.b.books);
        ViewContext context;
        int closed = 0;
        {
            SheetInWindow shown(editorOf(store, context, books.rent, closed), size.size);
            auto* archived = shown.find<Toggle>("accountArchived");
            ASSERT_TRUE(archived);
            EXPECT_TRUE(isOnScreen(archived) || (bringIntoView(archived), isOnScreen(archived)));
            EXPECT_TRUE(archived->isEnabled());
            EXPECT_FALSE(archived->isChecked());
            EXPECT_FALSE(shown.button("editorSave")->isEnabled());
            QTest::mouseClick(archived, Qt::LeftButton);
            letEventsRun();
            EXPECT_TRUE(archived->isChecked());
            EXPECT_FALSE(accountWithCode(store.workspace(), books.rent.code)->isArchived) << "archived before Save";
            QTest::mouseClick(shown.button("editorSave"), Qt::LeftButton);
            letEventsRun();
            EXPECT_EQ(closed, 1);
            EXPECT_TRUE(accountWithCode(store.workspace(), books.rent.code)->isArchived);
        }
        {
            // Open again on the archived account: the box ticked, and the space bar unticks it.
            SheetInWindow shown(editorOf(store, context, *accountWithCode(store.workspace(), books.rent.code), closed),
                                size.size);
            auto* archived = shown.find<Toggle>("accountArchived");
            ASSERT_TRUE(archived);
            EXPECT_TRUE(archived->isChecked());
            archived->setFocus(Qt::TabFocusReason);
            QTest::keyClick(archived, Qt::Key_Space);
            letEventsRun();
            EXPECT_FALSE(archived->isChecked());
            QTest::mouseClick(shown.button("editorSave"), Qt::LeftButton);
            letEventsRun();
            EXPECT_EQ(closed, 2);
            EXPECT_FALSE(accountWithCode(store.workspace(), books.rent.code)->isArchived);
        }
        SheetInWindow job(editorOf(store, context, books.receivable, closed), size.size);
        ASSERT_TRUE(job.find<Toggle>("accountArchived"));
        EXPECT_FALSE(job.find<Toggle>("accountArchived")->isEnabled());
    }
}

// The merge sheet: the target picked from its list shows in the closed control and in the
// preview, Merge turns on and stands on screen, and the books merge the groups.
TEST_F(ChartWidgets, TheMergeSheetShowsThePickedGroupAndMerges) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SmallBooks books;
        const Account desk = books.b.account("6500", "Desk", AccountType::expense, false, std::string("Furniture"));
        AppStore& store = storeOver(books.b.books);
        int closed = 0;
        SheetInWindow shown(new MergeGroupSheet(store, AccountType::expense, "Furniture", [&] { ++closed; }), size.size);
        auto* merge = shown.button("sheetConfirm");
        auto* target = shown.find<ASelect>("mergeTarget");
        auto* preview = shown.find<QWidget>("mergePreview");
        ASSERT_TRUE(merge && target && preview);
        EXPECT_FALSE(merge->isEnabled());
        EXPECT_FALSE(preview->isVisible());
        ASSERT_TRUE(chooseOption(target, QStringLiteral("Office")));
        EXPECT_TRUE(target->shownText().startsWith(QStringLiteral("Office"))) << target->shownText().toStdString();
        EXPECT_TRUE(preview->isVisible());
        EXPECT_TRUE(merge->isEnabled());
        EXPECT_TRUE(isOnScreen(merge));
        // Return on the select opens its list again; Ctrl+Return merges from there.
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        const Account* moved = accountWithCode(store.workspace(), "6500");
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->group, std::optional<std::string>("Office"));
    }
}

// The rename sheet: typed key by key, the field keeps its text and focus while the note turns
// into the merge preview for another group's name and back.
TEST_F(ChartWidgets, TheRenameSheetFollowsTheTypedNameAndRenames) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SmallBooks books;
        AppStore& store = storeOver(books.b.books);
        int closed = 0;
        SheetInWindow shown(new RenameGroupSheet(store, AccountType::expense, "office", [&] { ++closed; }), size.size);
        auto* field = shown.find<TextField>("groupName");
        auto* preview = shown.find<QWidget>("mergePreview");
        auto* confirm = shown.button("sheetConfirm");
        ASSERT_TRUE(field && preview && confirm);
        EXPECT_FALSE(confirm->isEnabled()) << "the name as it is";
        typeKeyByKey(field->editor(), QStringLiteral("Office"));
        EXPECT_EQ(field->editor()->text(), QStringLiteral("Office"));
        EXPECT_TRUE(preview->isVisible()) << "Office is another group: a merge";
        EXPECT_EQ(confirm->text(), QStringLiteral("Merge"));
        typeKeyByKey(field->editor(), QStringLiteral("Paper goods"));
        EXPECT_EQ(field->editor()->text(), QStringLiteral("Paper goods"));
        EXPECT_TRUE(field->editor()->hasFocus());
        EXPECT_FALSE(preview->isVisible());
        EXPECT_EQ(confirm->text(), QStringLiteral("Rename"));
        EXPECT_TRUE(isOnScreen(confirm));
        QTest::mouseClick(confirm, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(accountWithCode(store.workspace(), "6400")->group, std::optional<std::string>("Paper goods"));
    }
}

TEST_F(ChartWidgets, TypingInTheEditorKeepsTheFieldAndTheCaretAndReturnSaves) {
    SmallBooks books;
    AppStore& store = storeOver(books.b.books);
    ViewContext context;
    EditorWindow window(store, context, std::nullopt);
    auto* code = window.find<QWidget>("accountCode");
    ASSERT_TRUE(code);
    auto* codeEditor = code->findChild<QLineEdit*>();
    codeEditor->setFocus();
    codeEditor->selectAll();
    QTest::keyClicks(codeEditor, QStringLiteral("6510"));
    settle();
    // The focus stays in the code field as it is typed into.
    EXPECT_EQ(window.editor->focusWidget(), codeEditor);
    EXPECT_EQ(window.editor->form().account.code, "6510");
    auto* name = window.find<QWidget>("accountName");
    ASSERT_TRUE(name);
    auto* text = name->findChild<QPlainTextEdit*>();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Stationery"));
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(4);
    text->setTextCursor(cursor);
    QTest::keyClicks(text, QStringLiteral("XY"));
    settle();
    EXPECT_EQ(window.editor->form().account.name, "StatXYionery");
    EXPECT_EQ(text->textCursor().position(), 6) << "the caret jumped";
    QTest::keyClick(text, Qt::Key_Return);
    settle();
    EXPECT_EQ(window.closed, 1);
    bool saved = false;
    for (const Account& account : store.workspace().accounts) saved |= account.code == "6510";
    EXPECT_TRUE(saved);
}

// The name field stands as tall as the one-line controls beside it in every script while its
// name takes one line, its line whole inside the editor, and grows a line at a time beyond.
TEST_F(ChartWidgets, TheNameFieldIsAsTallAsTheOtherControlsInEveryScript) {
    struct Case {
        const char* language;
        const char* shortName;
        const char* longName;
    };
    const Case cases[] = {
        {"en", "Postage", "Software subscriptions and hosting for the shop and the website in every country"},
        {"ar", "الإيجار", "اشتراكات البرامج والاستضافة للمتجر والموقع في كل بلد نبيع فيه منتجاتنا وخدماتنا"},
        {"ja", "郵便料金", "店舗とウェブサイトのためのソフトウェアの購読料とホスティング費用、すべての国での販売にかかるもの"},
    };
    for (const Case& test : cases) {
        const kelvo::test::ScopedFormatLanguage formatsInLanguage(test.language);
        QWidget row;
        auto* layout = new QVBoxLayout(&row);
        auto* field = new NameField;
        field->setText(QString::fromUtf8(test.shortName), QString());
        layout->addWidget(field);
        layout->addStretch(1);
        row.resize(300, 200);
        row.show();
        settle();
        EXPECT_EQ(field->height(), 30) << test.language;
        const QRect editor = field->editor()->geometry();
        const int line = static_cast<int>(std::ceil(QFontMetricsF(field->editor()->font()).lineSpacing()));
        EXPECT_GE(editor.top(), 0) << test.language;
        EXPECT_LE(editor.bottom(), field->height() - 1) << test.language;
        EXPECT_GE(editor.height(), line) << test.language << ": the line is cut";

        field->setText(QString::fromUtf8(test.longName), QString());
        settle();
        EXPECT_GT(field->shownLines(), 1) << test.language;
        EXPECT_GE(field->editor()->height(), field->shownLines() * line) << test.language << ": a line is cut";
        EXPECT_GT(field->height(), 30) << test.language;
    }
}

// The name field's prompt leaves room for the caret where a right-to-left name starts, as the
// kit's fields do, and follows a change of direction.
TEST_F(ChartWidgets, TheNameFieldsPromptLeavesTheCaretRoomInRightToLeft) {
    const QString thin(QChar(0x2009));
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* field = new NameField(&window);
    field->setText(QString(), QStringLiteral("Account name"));
    const QString prompt = field->editor()->placeholderText();
    EXPECT_TRUE(prompt.startsWith(thin)) << prompt.toStdString();
    field->setText(QString(), QStringLiteral("Account name"));
    EXPECT_EQ(field->editor()->placeholderText(), prompt) << "set again, the prompt is the same";
    window.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(field->editor()->placeholderText(), prompt.mid(1));
}

TEST_F(ChartWidgets, DeletingAnAccountOnlyVoidEntriesUseIsRefusedWithTheInUseSentence) {
    SmallBooks books;
    const Account used = books.b.account("6500", "Postage", AccountType::expense);
    books.b.post("2026-04-01", {{used, "5", "0"}, {books.bank, "0", "5"}}, EntryStatus::void_);
    AppStore& store = storeOver(books.b.books);
    ViewContext context;
    EditorWindow window(store, context, used);
    auto* remove = window.find<QWidget>("editorDelete");
    ASSERT_TRUE(remove);
    EXPECT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    settle();
    ASSERT_TRUE(store.confirmation());
    store.confirmation()->action();
    settle();
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->message, QStringLiteral("Postage has entries, so it can be archived but not deleted."));
    EXPECT_EQ(window.closed, 0);
}

TEST_F(ChartWidgets, RefusedChartChangesReadInTheInterfaceLanguage) {
    // The core words its refusals in English; the alert reads in the interface language, with
    // the code or name the user wrote kept in one piece inside a right-to-left sentence.
    SmallBooks books;
    AppStore& store = storeOver(books.b.books);
    Account clash = books.spare;
    clash.code = "1200";
    const QString isolated = QChar(0x2068) + QStringLiteral("1200") + QChar(0x2069);
    const struct {
        AppLanguage language;
        const char* format;
        QString expected;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("Account code 1200 is already used.")},
        {AppLanguage::de, "de", QStringLiteral("Die Kontonummer 1200 ist bereits vergeben.")},
        {AppLanguage::ar, "ar", QStringLiteral("رمز الحساب ") + isolated + QStringLiteral(" مستخدم بالفعل.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        store.setAlert(std::nullopt);
        EXPECT_FALSE(store.perform(QStringLiteral("Couldn’t save the account"),
                                   [clash](Workspace& b) { kelvo::save(b, clash); }));
        ASSERT_TRUE(store.alert());
        EXPECT_EQ(store.alert()->message, c.expected);
    }
    EXPECT_EQ(store.workspace().accounts.size(), books.b.books.accounts.size());
}

TEST_F(ChartWidgets, HandingTheReceivablesJobOverMovesTheRoleAndKeepsTheEditorOpen) {
    SmallBooks books;
    AppStore& store = storeOver(books.b.books);
    ASSERT_EQ(accountRole(store.workspace(), books.receivable.id), AccountRole::receivable);
    ViewContext context;
    EditorWindow window(store, context, books.receivable);
    auto* select = window.find<ASelect>("roleReplacement");
    ASSERT_TRUE(select);
    select->onPick(QVariant(QString::fromStdString(books.spare.id.toString())));
    settle();
    auto* switchButton = window.find<QWidget>("roleSwitch");
    ASSERT_TRUE(switchButton);
    ASSERT_TRUE(switchButton->isEnabled());
    QTest::mouseClick(switchButton, Qt::LeftButton);
    settle();
    auto* confirm = window.find<QWidget>("roleSwitchConfirm");
    ASSERT_TRUE(confirm) << "no role switch sheet";
    QTest::mouseClick(confirm, Qt::LeftButton);
    settle();
    EXPECT_EQ(accountRole(store.workspace(), books.spare.id), AccountRole::receivable);
    EXPECT_FALSE(accountRole(store.workspace(), books.receivable.id));
    EXPECT_EQ(window.closed, 0);
    EXPECT_FALSE(window.find<QWidget>("roleReplacement")) << "the role card stayed";
    EXPECT_FALSE(window.find<QWidget>("roleSwitchSheet"));
}

TEST_F(ChartWidgets, ControlCheckListsFiveOfSevenUnlinkedEntries) {
    SmallBooks books;
    for (int i = 0; i < 7; ++i) books.b.post("2026-05-01", {{books.receivable, "10", "0"}, {books.sales, "0", "10"}});
    AppStore& store = storeOver(books.b.books);
    const LocalDate asOf(2026, 12, 31);
    const ChartBasis basis = chartBasis(store.workspace(), asOf);
    const ChartRows::Labels labels = ChartRows::labels(store.workspace(), asOf);
    ViewContext context;
    AccountPanel panel(store, context);
    panel.resize(400, 1400);
    panel.setProps({books.receivable, asOf, basis.balances.at(books.receivable.id), {}, false, false, &labels, 1});
    panel.show();
    settle();
    ASSERT_TRUE(panel.findChild<QWidget*>(QStringLiteral("panelControlCheck")));
    int rows = 0;
    for (QWidget* row : panel.findChildren<QWidget*>(QStringLiteral("unlinkedEntry"))) rows += row->isVisible();
    EXPECT_EQ(rows, 5);
}

// An account whose record lists no currency posts in the books' own: the add picker beside the
// note names no currency (a named one reads as listed), a pick of the books' currency lists it,
// and a save of the untouched form keeps the record's empty list.
TEST_F(ChartWidgets, TheAddCurrencyPickerNamesNoCurrencyAndKeepsAnEmptyListAsStored) {
    const struct {
        AppLanguage language;
        const char* face;
    } cases[] = {{AppLanguage::en, "Add"}, {AppLanguage::ar, "إضافة"}};
    for (const auto& c : cases) {
        const ScopedLanguage inLanguage(c.language);
        SmallBooks books;
        ASSERT_TRUE(books.rent.currencies.empty());
        AppStore& store = storeOver(books.b.books);
        ViewContext context;
        EditorWindow window(store, context, books.rent);
        auto* picker = window.find<CurrencyPicker>("addCurrency");
        ASSERT_TRUE(picker);
        EXPECT_TRUE(picker->showsPlaceholder());
        EXPECT_TRUE(picker->shownText().contains(QString::fromUtf8(c.face))) << picker->shownText().toStdString();
        // Nothing changed: Save is off and nothing is written.
        EXPECT_FALSE(window.editor->save());
        for (const Account& account : store.workspace().accounts)
            if (account.id == books.rent.id) {
                EXPECT_TRUE(account.currencies.empty());
            }

        EditorWindow again(store, context, books.rent);
        auto* adding = again.find<CurrencyPicker>("addCurrency");
        ASSERT_TRUE(adding);
        adding->onSelect(store.workspace().reporting);
        settle();
        EXPECT_EQ(again.editor->form().account.currencies, std::vector<CurrencyCode>{store.workspace().reporting});
    }
}

TEST_F(ChartWidgets, TheEditorAsksForTheHeightOfItsWholeForm) {
    SmallBooks books;
    AppStore& store = storeOver(books.b.books);
    ViewContext context;
    AccountEditor editor(store, context, books.bank, AccountType::expense, std::nullopt, false, {});
    const auto height = [&](const char* name) {
        return editor.findChild<QWidget*>(QString::fromLatin1(name))->sizeHint().height();
    };
    // Title, form and footer, as a sheet host or a snapshot sizes it (the window is tall enough).
    EXPECT_GE(editor.sizeHint().height(), height("sheetTitle") + height("sheetMiddle") + height("sheetFooter"));
}

} // namespace
} // namespace kelvo::chart_widgets_test
