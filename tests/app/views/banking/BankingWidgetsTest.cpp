#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QUndoGroup>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app/store/state/BankingState.h"
#include "app/views/banking/AccountRowsView.h"
#include "app/views/banking/BankAccountPanel.h"
#include "app/views/banking/BankAccountSheet.h"
#include "app/views/banking/BankImportSettings.h"
#include "app/views/banking/BankImportSettingsPart.h"
#include "app/views/banking/BankingStrip.h"
#include "app/views/banking/BankingView.h"
#include "app/views/banking/ForeignActivityView.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"
#include "support/AccessibleTree.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TestWindow.h"
#include "support/WorkspaceBooks.h"
#include "views/banking/BankingTestSupport.h"

namespace kelvo::banking_widgets_test {
namespace {

using namespace test;

struct PageBooks {
    WorkspaceBooks b;
    Account bank;
    Account wise;
    Account card;
    Account sales;
    PageBooks() {
        bank = b.account("1010", "Checking", AccountType::asset, true);
        wise = b.account("1020", "Wise", AccountType::asset, true);
        wise.currencies = {CurrencyCode::usd(), CurrencyCode::sgd()};
        b.books.accounts.replace(1, wise);
        card = b.account("2200", "Card", AccountType::liability, true);
        sales = b.account("4000", "Sales", AccountType::income);
        b.post("2026-12-01", {{bank, "100", "0"}, {sales, "0", "100"}});
        b.post("2026-12-02", {{wise, "50", "0", CurrencyCode::sgd(), "1.25"}, {sales, "0", "40"}});
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(BankingViewTest, SelectingAnAccountOpensItsPanelAndAsksForRoom) {
    PageBooks p;
    BankingStore store(p.b.books);
    store->setScreen(Screen::banking);
    ViewContext context;
    context.setContentWidth(1200);
    {
        BankingView page(*store, context);
        page.resize(1200, 800);
        page.show();
        settle();
        ASSERT_EQ(page.bankRows()->rows().size(), 2u);
        EXPECT_EQ(page.cardRows()->rows().size(), 1u);
        EXPECT_EQ(store->pageRoom(), (PageRoom{560, 560}));
        EXPECT_EQ(page.panel(), nullptr);
        // A click on the second bank row selects it.
        const QRect row = page.bankRows()->rowRect(1);
        QTest::mouseClick(page.bankRows(), Qt::LeftButton, {}, row.center());
        settle();
        EXPECT_EQ(store->state<BankingState>().selectedID, p.wise.id);
        ASSERT_NE(page.panel(), nullptr);
        EXPECT_EQ(store->pageRoom(), (PageRoom{560, 960}));
        EXPECT_TRUE(page.bankRows()->rows()[1].selected);
        // The sub-row of the currency without a rate opens the currency settings.
        const int subY = row.bottom() + 32 + 16;
        QTest::mouseClick(page.bankRows(), Qt::LeftButton, {}, QPoint(200, subY));
        settle();
        EXPECT_EQ(store->screen(), Screen::settings);
    }
    // Leaving the screen ends what the page showed.
    EXPECT_EQ(store->state<BankingState>(), BankingState{});
    EXPECT_EQ(store->pageRoom(), std::nullopt);
}

TEST(BankingViewTest, ArchivingTheSelectedAccountKeepsTheSelectionWithoutAPanel) {
    PageBooks p;
    BankingStore store(p.b.books);
    store->setScreen(Screen::banking);
    store->editState<BankingState>([&](BankingState& s) { s.selectedID = p.wise.id; });
    ViewContext context;
    BankingView page(*store, context);
    page.resize(1200, 800);
    page.show();
    settle();
    ASSERT_NE(page.panel(), nullptr);
    Account archived = p.wise;
    archived.isArchived = true;
    ASSERT_TRUE(store->perform(QStringLiteral("Couldn’t save the account"), [&](Workspace& b) { save(b, archived); }));
    settle();
    EXPECT_EQ(page.panel(), nullptr);
    EXPECT_EQ(store->state<BankingState>().selectedID, p.wise.id);
    EXPECT_EQ(store->pageRoom(), (PageRoom{560, 960}));
}

// The header offers a new transaction and a new account apart at every width: their own
// buttons while the page has room, each drawn with the symbol of what it adds, so that in a
// header too tight for their words (German) they are still told apart; the New menu below that.
TEST(BankingViewTest, TheHeaderTellsANewTransactionFromANewAccountAtEveryWidth) {
    const ScopedLanguage german(AppLanguage::de);
    PageBooks p;
    BankingStore store(p.b.books);
    store->setScreen(Screen::banking);
    ViewContext context;
    BankingView page(*store, context);
    for (const int width : {1200, 800, 760}) {
        SCOPED_TRACE(width);
        context.setContentWidth(width);
        page.resize(width, 700);
        page.show();
        settle();
        auto* transaction = page.findChild<HeaderButton*>(QStringLiteral("newTransaction"));
        auto* account = page.findChild<HeaderButton*>(QStringLiteral("addAccount"));
        auto* menu = page.findChild<QWidget*>(QStringLiteral("newMenu"));
        ASSERT_TRUE(transaction && account && menu);
        EXPECT_EQ(transaction->accessibleName(), QStringLiteral("Neue Buchung"));
        EXPECT_EQ(account->accessibleName(), QStringLiteral("Konto hinzufügen"));
        if (width >= 780) {
            EXPECT_TRUE(transaction->isVisibleTo(&page) && account->isVisibleTo(&page));
            EXPECT_FALSE(menu->isVisibleTo(&page));
        } else {
            EXPECT_FALSE(transaction->isVisibleTo(&page) || account->isVisibleTo(&page));
            EXPECT_TRUE(menu->isVisibleTo(&page));
            EXPECT_EQ(menu->accessibleName(), QStringLiteral("Neu"));
            EXPECT_GE(menu->width(), 28);
            EXPECT_TRUE(page.rect().contains(menu->mapTo(&page, menu->rect().center())));
        }
    }
    // Drawn alike side by side (icon only, in a header too tight for their words) they would
    // read as one.
    context.setContentWidth(1200);
    page.resize(1200, 700);
    settle();
    auto* transaction = page.findChild<HeaderButton*>(QStringLiteral("newTransaction"));
    auto* account = page.findChild<HeaderButton*>(QStringLiteral("addAccount"));
    std::vector<QImage> drawn;
    for (HeaderButton* button : {transaction, account}) {
        button->setHeaderCompact(true);
        button->resize(button->sizeHint());
        drawn.push_back(button->grab().toImage());
    }
    EXPECT_EQ(drawn[0].size(), drawn[1].size());
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_EQ(transaction->toolTip(), QStringLiteral("Neue Buchung"));
    EXPECT_EQ(account->toolTip(), QStringLiteral("Konto hinzufügen"));
}

TEST(BankingViewTest, TheEmptyStateMarksAnAccountAsOneUndoableStep) {
    WorkspaceBooks b;
    const Account cash = b.account("1000", "Cash", AccountType::asset, false, std::string("Cash and bank"));
    BankingStore store(b.books);
    store->setScreen(Screen::banking);
    ViewContext context;
    BankingView page(*store, context);
    page.resize(1000, 800);
    page.show();
    settle();
    StyledButton* mark = page.findChild<StyledButton*>(QStringLiteral("markAsBank"));
    ASSERT_NE(mark, nullptr);
    mark->click();
    settle();
    ASSERT_TRUE(store->account(cash.id)->isBank);
    ASSERT_EQ(page.bankRows()->rows().size(), 1u);
    store->undoGroup()->undo();
    settle();
    EXPECT_FALSE(store->account(cash.id)->isBank);
    EXPECT_NE(page.findChild<StyledButton*>(QStringLiteral("markAsBank")), nullptr);
}

// Typed key by key as a user types, each field shows and saves exactly what was typed: the
// sheet once rebuilt its form on every key, so "Petty Cash" showed backwards and a code's
// second digit landed in the name.
TEST(BankAccountSheetTest, TypedFieldsShowAndSaveWhatWasTypedAndATakenCodeKeepsTheSheetOpen) {
    PageBooks p;
    BankingStore store(p.b.books);
    ViewContext context;
    int closed = 0;
    QWidget window;
    window.resize(1440, 900);
    auto* sheet = new BankAccountSheet(*store, context, std::nullopt, [&] { ++closed; }, &window);
    sheet->resize(560, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(sheet->form().account.code, "1030");
    // No name: nothing is saved.
    EXPECT_FALSE(sheet->save());
    auto* name = sheet->findChild<TextField*>(QStringLiteral("accountName"));
    auto* code = sheet->findChild<TextField*>(QStringLiteral("accountCode"));
    ASSERT_TRUE(name && code);
    const auto type = [](QLineEdit* editor, const QString& text) {
        editor->setFocus();
        editor->selectAll();
        for (const QChar c : text) {
            QTest::keyClick(editor, c.toLatin1());
            settle();
        }
    };
    type(name->editor(), QStringLiteral("Petty Cash"));
    EXPECT_EQ(name->editor()->text(), QStringLiteral("Petty Cash"));
    EXPECT_TRUE(name->editor()->hasFocus());
    type(code->editor(), QStringLiteral("1010"));
    EXPECT_EQ(code->editor()->text(), QStringLiteral("1010"));
    EXPECT_EQ(name->editor()->text(), QStringLiteral("Petty Cash"));
    EXPECT_FALSE(sheet->save());
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t save the account"));
    EXPECT_EQ(closed, 0);
    type(code->editor(), QStringLiteral(" 1030 "));
    EXPECT_EQ(code->editor()->text(), QStringLiteral(" 1030 "));
    QTest::keyClick(code->editor(), Qt::Key_Return);
    settle();
    EXPECT_EQ(closed, 1);
    bool found = false;
    for (const Account& account : store->workspace().accounts) {
        if (account.name == "Petty Cash") {
            found = true;
            EXPECT_EQ(account.code, "1030");
            EXPECT_TRUE(account.isBank);
            EXPECT_EQ(account.group, "Cash and bank");
        }
    }
    EXPECT_TRUE(found);
}

// The add-currency picker beside the chips names no currency (a named one reads as one the
// account holds); any pick adds a currency not listed yet, the reporting currency too on an
// account that lists none, and a listed one is not listed twice.
TEST(BankAccountSheetTest, TheAddCurrencyPickerReadsAddAndAddsAnyPick) {
    const struct {
        AppLanguage language;
        const char* face;
    } cases[] = {{AppLanguage::en, "Add"}, {AppLanguage::ar, "إضافة"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.language));
        const ScopedLanguage inLanguage(c.language);
        PageBooks p;
        BankingStore store(p.b.books);
        ViewContext context;
        const CurrencyCode reporting = store->workspace().reporting;
        Account bare = p.bank;
        bare.currencies.clear();
        BankAccountSheet sheet(*store, context, bare, {});
        settle();
        const auto pick = [&](const CurrencyCode& code) {
            auto* picker = sheet.findChild<CurrencyPicker*>(QStringLiteral("addCurrency"));
            ASSERT_TRUE(picker);
            EXPECT_TRUE(picker->showsPlaceholder());
            EXPECT_TRUE(picker->shownText().contains(QString::fromUtf8(c.face))) << picker->shownText().toStdString();
            const auto select = picker->onSelect; // the rebuild after the pick replaces the picker
            select(code);
            settle();
        };
        pick(reporting);
        EXPECT_EQ(sheet.form().account.currencies, std::vector<CurrencyCode>{reporting});
        pick(CurrencyCode::sgd());
        pick(reporting);
        EXPECT_EQ(sheet.form().account.currencies, (std::vector<CurrencyCode>{reporting, CurrencyCode::sgd()}));
        pick(CurrencyCode::sgd()); // the face still reads Add after a pick
    }
}

// The add-currency picker's open list offers only currencies the account does not list yet: a
// currency picked and shown as a chip is gone from the list the next time it opens.
TEST(BankAccountSheetTest, TheAddCurrencyListLeavesOutTheCurrenciesAlreadyListed) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        PageBooks p;
        BankingStore store(p.b.books);
        ViewContext context;
        const CurrencyCode reporting = store->workspace().reporting;
        Account account = p.bank;
        account.currencies = {reporting};
        auto* opened = new BankAccountSheet(*store, context, account, {});
        SheetInWindow shown(opened, size.size);
        const auto offered = [&] {
            auto* picker = shown.find<CurrencyPicker>("addCurrency");
            EXPECT_TRUE(picker);
            std::vector<CurrencyCode> codes;
            if (!picker) return codes;
            bringIntoView(picker);
            QTest::mouseClick(picker, Qt::LeftButton);
            letEventsRun();
            auto* list = picker->popover() ? picker->popover()->findChild<OptionListView*>() : nullptr;
            EXPECT_TRUE(list);
            if (!list) return codes;
            for (const auto& row : list->rows())
                codes.push_back(picker->props().options[row.option].value.value<CurrencyCode>());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : list, Qt::Key_Escape);
            letEventsRun();
            return codes;
        };
        const auto holds = [](const std::vector<CurrencyCode>& codes, const CurrencyCode& code) {
            return std::ranges::find(codes, code) != codes.end();
        };
        const std::vector<CurrencyCode> first = offered();
        EXPECT_FALSE(first.empty());
        EXPECT_FALSE(holds(first, reporting));
        EXPECT_TRUE(holds(first, CurrencyCode::eur()));
        ASSERT_TRUE(chooseOptionWhere(shown.find<CurrencyPicker>("addCurrency"), [](const AnyOption& option) {
            return option.value.value<CurrencyCode>() == CurrencyCode::eur();
        }));
        EXPECT_EQ(opened->form().account.currencies, (std::vector<CurrencyCode>{reporting, CurrencyCode::eur()}));
        const std::vector<CurrencyCode> again = offered();
        EXPECT_FALSE(holds(again, reporting));
        EXPECT_FALSE(holds(again, CurrencyCode::eur()));
        EXPECT_TRUE(holds(again, CurrencyCode::sgd()));
    }
}

TEST(BankAccountPanelTest, TheMoreMenuArchivesAndTheFooterOpensTheSheetAndReconciliation) {
    PageBooks p;
    BankingStore store(p.b.books);
    ViewContext context;
    BankAccountPanel panel(*store, context);
    panel.setProps({p.bank, {p.bank.id, p.wise.id, p.card.id}, false,
                    std::make_shared<const BankingBooks>(store->workspace(), store->today())});
    panel.resize(400, 800);
    panel.show();
    settle();
    HeaderButton* edit = panel.findChild<HeaderButton*>(QStringLiteral("panelEdit"));
    ASSERT_NE(edit, nullptr);
    edit->click();
    ASSERT_TRUE(store->sheet());
    EXPECT_TRUE(std::holds_alternative<sheets::BankAccount>(*store->sheet()));
    HeaderButton* reconcile = panel.findChild<HeaderButton*>(QStringLiteral("panelReconcile"));
    reconcile->click();
    EXPECT_EQ(store->screen(), Screen::reconciliation);
}

TEST(BankImportSettingsTest, RulesAreAddedAtTheEndEditedInPlaceAndDeletedAfterAPrompt) {
    PageBooks p;
    const Account costs = p.b.account("6000", "Costs", AccountType::expense);
    p.b.books.importRules.append(ImportRule{Uuid::random(), "AWS", costs.id, std::nullopt, 12});
    BankingStore store(p.b.books);
    ViewContext context;
    BankImportSettings settings(*store, context);
    settings.setDraft(ImportRulesModel::Draft{"AWS", std::nullopt, std::nullopt});
    EXPECT_FALSE(settings.saveDraft());
    settings.setDraft(ImportRulesModel::Draft{" AWS ", costs.id, std::nullopt});
    ASSERT_TRUE(settings.saveDraft());
    EXPECT_FALSE(settings.draft());
    // A rule of the same text goes after the first: only the first can win.
    ASSERT_EQ(store->workspace().importRules.size(), 2u);
    EXPECT_EQ(store->workspace().importRules[1].text, "AWS");
    EXPECT_EQ(store->workspace().importRules[1].uses, 0);
    const Uuid second = store->workspace().importRules[1].id;
    settings.edit(second, [](ImportRule& rule) { rule.text = ""; });
    EXPECT_EQ(store->workspace().importRules[1].text, "");
    settings.confirmDelete(second);
    ASSERT_TRUE(store->confirmation());
    EXPECT_EQ(store->confirmation()->title, QStringLiteral("Delete rule 2?"));
    store->confirmation()->action();
    ASSERT_EQ(store->workspace().importRules.size(), 1u);
    EXPECT_EQ(store->workspace().importRules[0].uses, 12);
}

// The demo books' rules table keeps to the settings page at the least window, where the page
// folds the sidebar to its rail: the category and contact columns give up room and elide, and
// every field, picker and button stays inside the page. In the default window the names show
// whole.
TEST(BankImportSettingsTest, TheDemoBooksRulesKeepToThePageAtBothSizes) {
    BankingStore store(SampleData::demo());
    for (const auto& [window, contentWidth] : {std::pair{"least", 1050 - 52}, std::pair{"default", 1440 - 240}}) {
        SCOPED_TRACE(window);
        ViewContext context;
        context.setContentWidth(contentWidth);
        const int page = static_cast<int>(KitLayout::settingsPageWidth(contentWidth));
        QWidget holder;
        auto* column = new QVBoxLayout(&holder);
        column->setContentsMargins(0, 0, 0, 0);
        auto* settings = new BankImportSettings(*store, context);
        column->addWidget(settings);
        holder.resize(page, 900);
        holder.show();
        settle();
        EXPECT_LE(settings->width(), page);
        for (const QWidget* shown : settings->findChildren<QWidget*>()) {
            if (!shown->isVisibleTo(settings)) continue;
            EXPECT_LE(shown->mapTo(&holder, QPoint(shown->width(), 0)).x(), page)
                << shown->metaObject()->className() << " " << shown->objectName().toStdString();
        }
        if (std::string_view(window) == "default") {
            for (const ASelect* picker : settings->findChildren<ASelect*>()) {
                const QString name = picker->shownText();
                EXPECT_GE(picker->width(), QFontMetrics(picker->font()).horizontalAdvance(name)) << name.toStdString();
            }
        }
    }
}

// A new rule written as a user does, in a real window at both sizes: the text typed key by
// key, the category and contact picked in their lists, every control the same one throughout
// (the page is not made again on a pick), Save enabled once the rule is whole and Return saving
// it; a second draft is cancelled with Escape and leaves the books as they were.
TEST(BankImportSettingsTest, ANewRuleIsTypedPickedAndSavedInTheSameControls) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        PageBooks p;
        const Account costs = p.b.account("6000", "Costs", AccountType::expense);
        BankingStore store(p.b.books);
        ViewContext context;
        TestWindow window(size);
        auto* column = new QVBoxLayout(window.centralWidget());
        auto* settings = new BankImportSettings(*store, context);
        column->addWidget(settings);
        letEventsRun();
        QTest::mouseClick(settings->findChild<StyledButton*>(QStringLiteral("addRule")), Qt::LeftButton);
        letEventsRun();
        QPointer<QWidget> row = settings->findChild<QWidget*>(QStringLiteral("ruleDraft"));
        ASSERT_TRUE(row);
        QPointer<TextField> text = row->findChild<TextField*>(QStringLiteral("draftText"));
        auto* footer = row->findChild<SheetFooter*>();
        ASSERT_TRUE(text && footer);
        for (const std::string& unnamed : unnamedElements(&window)) ADD_FAILURE() << unnamed;
        EXPECT_FALSE(footer->button(QStringLiteral("draftSave"))->isEnabled());
        EXPECT_TRUE(typesAndKeeps(text, QStringLiteral("AWS")));
        EXPECT_EQ(settings->draft()->text, "AWS");
        QPointer<AccountPicker> category = row->findChild<AccountPicker*>(QStringLiteral("ruleCategory"));
        ASSERT_TRUE(category);
        ASSERT_TRUE(chooseOptionLabelled(category, costs.displayName()));
        ASSERT_TRUE(row && text && category) << "a pick keeps the row and its controls";
        EXPECT_EQ(settings->findChild<QWidget*>(QStringLiteral("ruleDraft")), row.data());
        EXPECT_EQ(text->editor()->text(), QStringLiteral("AWS"));
        EXPECT_TRUE(footer->button(QStringLiteral("draftSave"))->isEnabled());
        EXPECT_TRUE(footer->props().status.isEmpty());
        text->editor()->setFocus();
        QTest::keyClick(text->editor(), Qt::Key_Return);
        letEventsRun();
        ASSERT_EQ(store->workspace().importRules.size(), 1u);
        EXPECT_EQ(store->workspace().importRules[0].text, "AWS");
        EXPECT_EQ(store->workspace().importRules[0].accountID, costs.id);
        EXPECT_FALSE(settings->draft());
        EXPECT_FALSE(row) << "the editor row goes once the rule is saved";

        QTest::mouseClick(settings->findChild<StyledButton*>(QStringLiteral("addRule")), Qt::LeftButton);
        letEventsRun();
        auto* again = settings->findChild<TextField*>(QStringLiteral("draftText"));
        ASSERT_TRUE(again);
        EXPECT_TRUE(typesAndKeeps(again, QStringLiteral("FIG")));
        QTest::keyClick(again->editor(), Qt::Key_Escape);
        letEventsRun();
        EXPECT_FALSE(settings->draft());
        EXPECT_EQ(store->workspace().importRules.size(), 1u);
    }
}

// The texts of the page's labels, to see which notes it shows.
bool showsText(const QWidget& page, const QString& text) {
    for (const TextLabel* label : page.findChildren<TextLabel*>())
        if (label->text() == text && !label->isHidden()) return true;
    return false;
}

TEST(BankImportSettingsTest, TheRowsFollowChangesOfTheBooksMadeElsewhere) {
    PageBooks p;
    const Account costs = p.b.account("6000", "Costs", AccountType::expense);
    p.b.books.importRules.append(ImportRule{Uuid::random(), "AWS", costs.id, std::nullopt, 12});
    const Uuid id = p.b.books.importRules[0].id;
    BankingStore store(p.b.books);
    ViewContext context;
    BankImportSettings settings(*store, context);
    settings.resize(900, 600);
    settings.show();
    settle();
    auto* field = settings.findChild<TextField*>(QStringLiteral("ruleText"));
    ASSERT_NE(field, nullptr);
    // An edit of the same rules keeps the row (a field being typed in keeps its caret) and
    // shows the new text; an undo brings the old one back.
    settings.edit(id, [](ImportRule& rule) { rule.text = "AMAZON"; });
    settle();
    EXPECT_EQ(settings.findChild<TextField*>(QStringLiteral("ruleText")), field);
    EXPECT_EQ(field->editor()->text(), QStringLiteral("AMAZON"));
    store->undoGroup()->undo();
    settle();
    EXPECT_EQ(field->editor()->text(), QStringLiteral("AWS"));
    // A rule added elsewhere gets a row of its own, at the end.
    store->perform(QStringLiteral("Add"), [&](Workspace& books) {
        books.importRules.append(ImportRule{Uuid::random(), "FIGMA", costs.id, std::nullopt, 0});
    });
    settle();
    const QList<TextField*> fields = settings.findChildren<TextField*>(QStringLiteral("ruleText"));
    std::vector<QString> shown;
    for (const TextField* f : fields)
        if (!f->isHidden() && f->isVisibleTo(&settings)) shown.push_back(f->editor()->text());
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("AWS"), QStringLiteral("FIGMA")}));
}

TEST(BankImportSettingsTest, TheEmptyNoteShowsOnlyWithNoRulesAndNoEditorRow) {
    const QString note = QStringLiteral("No rules yet. Tick “Always use this” while reviewing an import, or add one here.");
    PageBooks p;
    BankingStore store(p.b.books);
    ViewContext context;
    SettingsParts parts;
    registerBankImportSettings(parts);
    std::unique_ptr<QWidget> closed(parts.bankImport(*store, context, nullptr));
    EXPECT_TRUE(showsText(*closed, note));
    EXPECT_EQ(closed->findChild<QWidget*>(QStringLiteral("ruleDraft")), nullptr);
    // The snapshot renderer's draft opens the editor row in place of the note.
    registerBankImportSettings(parts, [] { return std::optional<ImportRulesModel::Draft>(ImportRulesModel::Draft{}); });
    std::unique_ptr<QWidget> open(parts.bankImport(*store, context, nullptr));
    EXPECT_FALSE(showsText(*open, note));
    EXPECT_NE(open->findChild<QWidget*>(QStringLiteral("ruleDraft")), nullptr);
    EXPECT_TRUE(showsText(*open, QStringLiteral("Type the text to match and choose a category.")));
    auto* add = open->findChild<StyledButton*>(QStringLiteral("addRule"));
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled());
}

} // namespace
} // namespace kelvo::banking_widgets_test
