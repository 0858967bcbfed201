#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/banking/model/ImportColumns.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/PanelFolder.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/import/StatementPosting.h"
#include "support/SharedTestData.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/StatementLayouts.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"
#include "views/banking/BankingTestSupport.h"

namespace kelvo::import_sheet_test {
namespace {

using namespace test;
using Step = ImportStatementSheet::Step;

// Books in euros (or `currency`) with a bank account and the categories a statement's lines go to.
struct SheetBooks {
    WorkspaceBooks b;
    Account bank;
    Account costs;
    Account income;
    explicit SheetBooks(const CurrencyCode& currency = CurrencyCode::eur()) : b(currency) {
        bank = b.account("1010", "Girokonto", AccountType::asset, true);
        bank.currencies = {currency};
        b.books.accounts.replace(0, bank);
        costs = b.account("6000", "Costs", AccountType::expense);
        income = b.account("4000", "Income", AccountType::income);
    }
};

// A statement long enough that reading it shows its progress and takes a while.
std::filesystem::path longStatement(const TempFolder& folder) {
    const std::filesystem::path large = folder / "large.csv";
    std::ofstream out(large);
    out << "Date,Description,Amount\n";
    for (int i = 0; i < 200000; ++i) out << "2026-01-" << (1 + i % 28) << ",Coffee shop number " << i << ",-4.50\n";
    return large;
}

bool waitLoaded(const ImportStatementSheet& sheet) {
    return QTest::qWaitFor([&] { return !sheet.isLoading(); }, 10000);
}

// A statement read into an import sheet opened over a real window of `size`: the sheet on the
// columns step once the reading is done.
struct StatementInWindow {
    SheetBooks s;
    BankingStore store{s.b.books};
    ViewContext context;
    int closed = 0;
    ImportStatementSheet* sheet;
    SheetInWindow shown;
    StatementInWindow(const std::filesystem::path& statement, QSize size,
                      const CurrencyCode& currency = CurrencyCode::eur(),
                      const std::optional<StatementMapping>& remembered = std::nullopt)
        : s(currency),
          sheet(new ImportStatementSheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, s.bank.id},
                                         store->workspace(), false, std::nullopt, [this] { ++closed; })),
          shown(sheet, size) {
        if (remembered) store->update([&](Workspace& books) { books.statementMappings[s.bank.id] = *remembered; });
        sheet->load(statement);
        EXPECT_TRUE(waitLoaded(*sheet));
        letEventsRun();
    }
};

// Gives every included line without a category the costs or the income account, by its sign.
void categorise(ImportStatementSheet& sheet, const SheetBooks& books) {
    for (std::size_t i = 0; i < sheet.candidates().size(); ++i) {
        const bool in = sheet.candidates()[i].line.amount > Decimal();
        sheet.editRow(i, [&](ImportReview::RowChoice& choice) {
            if (!choice.accountID) choice.accountID = in ? books.income.id : books.costs.id;
        });
    }
}

TEST(ImportSheetTest, ARealStatementGoesThroughEveryStepAndIsUndoneAsOneChange) {
    const auto file = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!file) GTEST_SKIP() << "no shared test data";
    SheetBooks s;
    BankingStore store(s.b.books);
    ViewContext context;
    bool closed = false;
    ImportStatementSheet sheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, s.bank.id},
                               store->workspace(), false, std::nullopt, [&] { closed = true; });
    EXPECT_EQ(sheet.step(), Step::file);
    sheet.load(*file);
    ASSERT_TRUE(waitLoaded(sheet));
    QCoreApplication::processEvents();
    ASSERT_FALSE(sheet.fileError());
    EXPECT_EQ(sheet.step(), Step::columns);
    EXPECT_EQ(sheet.file().name, "uk-lloyds-debit-credit.csv");
    EXPECT_FALSE(sheet.saved());

    sheet.startReview();
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.step(), Step::review);
    // Escape goes back a step from the review, as Back does; the review is made again after.
    EXPECT_TRUE(sheet.stepBack());
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.step(), Step::columns);
    sheet.startReview();
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.step(), Step::review);
    ASSERT_EQ(sheet.candidates().size(), 12u);
    ASSERT_NE(sheet.reviewList(), nullptr);
    sheet.show();
    QCoreApplication::processEvents();
    categorise(sheet, s);
    QCoreApplication::processEvents();
    // The footer follows each change with its one count.
    const auto footers = sheet.findChildren<SheetFooter*>();
    EXPECT_EQ(std::count_if(footers.begin(), footers.end(), [](const QWidget* w) { return !w->isHidden(); }), 1);
    EXPECT_TRUE(sheet.findChild<SheetFooter*>()->props().status.startsWith(QStringLiteral("Importing 12 of 12")));
    sheet.finish();
    ASSERT_EQ(sheet.step(), Step::result);
    ASSERT_TRUE(sheet.result());
    EXPECT_EQ(sheet.result()->added.size(), 12u);
    EXPECT_EQ(store->workspace().entries.size(), 12u);
    // The mapping is remembered for the account now that the import went through.
    EXPECT_EQ(store->workspace().statementMappings.at(s.bank.id), sheet.mapping());

    // A second press of Import (a double click) posts nothing more.
    sheet.finish();
    EXPECT_EQ(store->workspace().entries.size(), 12u);

    sheet.undoImport();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(store->workspace().entries.empty());
    // The undo takes back the remembered columns too: the account had none before.
    EXPECT_FALSE(store->workspace().statementMappings.contains(s.bank.id));
}

TEST(ImportSheetTest, ARefusedImportRemembersNoMappingAndKeepsTheReview) {
    const auto file = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!file) GTEST_SKIP() << "no shared test data";
    SheetBooks s;
    // A dollar account in euro books without a dollar rate: the posting is refused.
    Account dollars = s.bank;
    dollars.currencies = {CurrencyCode::usd()};
    s.b.books.accounts.replace(0, dollars);
    BankingStore store(s.b.books);
    ViewContext context;
    ImportStatementSheet sheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, s.bank.id},
                               store->workspace(), false, std::nullopt, {});
    sheet.load(*file);
    ASSERT_TRUE(waitLoaded(sheet));
    sheet.startReview();
    categorise(sheet, s);
    const ImportReview::Choices before = sheet.rows();
    sheet.finish();
    EXPECT_EQ(sheet.step(), Step::review);
    EXPECT_FALSE(sheet.result());
    ASSERT_TRUE(store->alert());
    EXPECT_TRUE(store->workspace().statementMappings.empty());
    EXPECT_TRUE(store->workspace().entries.empty());
    EXPECT_EQ(sheet.rows(), before);
}

TEST(ImportSheetTest, AProblemKeepsTheFileReadBeforeAndAReadingCanBeCancelled) {
    const auto file = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!file) GTEST_SKIP() << "no shared test data";
    SheetBooks s;
    BankingStore store(s.b.books);
    ViewContext context;
    TempFolder folder;
    ImportStatementSheet sheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, std::nullopt},
                               store->workspace(), false, std::nullopt, {});
    sheet.load(*file);
    ASSERT_TRUE(waitLoaded(sheet));
    // Without an account chosen the sheet stays on the file step.
    EXPECT_EQ(sheet.step(), Step::file);
    ASSERT_TRUE(sheet.file().table);
    const std::filesystem::path empty = folder / "empty.csv";
    std::ofstream(empty) << "a,b\n";
    sheet.load(empty);
    ASSERT_TRUE(waitLoaded(sheet));
    ASSERT_TRUE(sheet.fileError());
    EXPECT_EQ(sheet.fileError()->title, "This file looks empty");
    EXPECT_EQ(sheet.file().name, "uk-lloyds-debit-credit.csv");
    sheet.pickBank(s.bank.id);
    EXPECT_EQ(sheet.step(), Step::file);

    // A long file being read is dropped by Cancel: nothing of it arrives.
    const std::filesystem::path large = longStatement(folder);
    sheet.load(large);
    EXPECT_TRUE(sheet.isLoading());
    sheet.cancelLoad();
    EXPECT_FALSE(sheet.isLoading());
    QTest::qWait(1500);
    EXPECT_EQ(sheet.file().name, "uk-lloyds-debit-credit.csv");
    EXPECT_TRUE(sheet.fileError());
    EXPECT_TRUE(store->workspace().entries.empty());
}

TEST(ImportSheetTest, TheFileStepKeepsItsControlsWhileAPickAndAReadingChangeIt) {
    // The account picked by clicking shows in the same picker, and the reading's Cancel stays
    // the one control under the pointer while the share read grows: a click on it stops the
    // reading. A statement read then moves the sheet on to its columns.
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    TempFolder folder;
    const std::filesystem::path large = longStatement(folder);
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SheetBooks s;
        BankingStore store(s.b.books);
        ViewContext context;
        auto* sheet = new ImportStatementSheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, std::nullopt},
                                               store->workspace(), false, std::nullopt, {});
        SheetInWindow shown(sheet, size.size);
        QPointer<AccountPicker> picker = shown.find<AccountPicker>("importBank");
        ASSERT_TRUE(picker);
        EXPECT_TRUE(picker->showsPlaceholder());
        EXPECT_FALSE(shown.find<QWidget>("importIntoHint")->isVisible());
        ASSERT_TRUE(chooseOptionLabelled(picker, "1010 · Girokonto"));
        letEventsRun();
        ASSERT_TRUE(picker) << "the picker is not made again";
        EXPECT_EQ(shown.find<AccountPicker>("importBank"), picker.data());
        EXPECT_FALSE(picker->showsPlaceholder());
        EXPECT_TRUE(picker->shownText().contains(QStringLiteral("Girokonto")));
        EXPECT_EQ(sheet->bankID(), s.bank.id);
        EXPECT_TRUE(shown.find<QWidget>("importIntoHint")->isVisible());
        auto* next = shown.find<StyledButton>("importContinue");
        ASSERT_TRUE(next);
        EXPECT_FALSE(next->isEnabled()) << "no file yet";

        sheet->load(large);
        letEventsRun();
        ASSERT_TRUE(sheet->isLoading());
        QPointer<IconLink> cancel = shown.find<IconLink>("importCancelRead");
        ASSERT_TRUE(cancel);
        EXPECT_TRUE(isOnScreen(cancel));
        EXPECT_FALSE(shown.find<QWidget>("importChooseFile")->isVisible());
        // A few of the reading's progress reports.
        for (int i = 0; i < 5 && sheet->isLoading(); ++i) QTest::qWait(20);
        ASSERT_TRUE(cancel) << "the Cancel under the pointer stays";
        if (sheet->isLoading()) {
            QTest::mouseClick(cancel, Qt::LeftButton);
            letEventsRun();
            EXPECT_FALSE(sheet->isLoading());
            EXPECT_FALSE(cancel->isVisible());
            EXPECT_TRUE(shown.find<QWidget>("importChooseFile")->isVisible());
            EXPECT_FALSE(sheet->file().table) << "nothing of the cancelled file arrives";
        }

        sheet->load(*statement);
        ASSERT_TRUE(waitLoaded(*sheet));
        letEventsRun();
        EXPECT_EQ(sheet->step(), Step::columns);
        EXPECT_TRUE(shown.find<QWidget>("importColumnTable"));
    }
}

// Answers the open-file panel the sheet shows next: picks `file` in it, or cancels it when
// there is none, once it is up; `startedIn` is the folder the panel opened in.
void answerPanel(std::optional<std::filesystem::path> file, QString* startedIn) {
    QTimer::singleShot(0, [file = std::move(file), startedIn] {
        auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!panel) {
            answerPanel(file, startedIn);
            return;
        }
        *startedIn = panel->directory().absolutePath();
        if (!file) {
            panel->reject();
            return;
        }
        panel->selectFile(QString::fromStdString(file->string()));
        static_cast<QDialog*>(panel)->accept();
    });
}

// The open-file panel starts where the program's other panels start, and once it closes the
// step's first control has the keyboard: cancelled, the "Into" picker of the file step; a
// file chosen, the first control of the columns step it moves on to. No key is lost to a sheet
// that has no focus.
TEST(ImportSheetTest, TheFilePanelStartsInThePanelsFolderAndGivesTheKeyboardBackToTheStep) {
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        SheetBooks s;
        BankingStore store(s.b.books);
        ViewContext context;
        auto* sheet =
            new ImportStatementSheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, s.bank.id},
                                     store->workspace(), false, std::nullopt, {});
        SheetInWindow shown(sheet, size.size);
        auto* choose = shown.find<StyledButton>("importChooseFile");
        ASSERT_TRUE(choose);
        QString startedIn;
        answerPanel(std::nullopt, &startedIn);
        QTest::mouseClick(choose, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(startedIn, QDir(PanelFolder::start()).absolutePath()) << "not the program's working folder";
        EXPECT_EQ(QApplication::focusWidget(), shown.find<AccountPicker>("importBank"))
            << "the file step's first control has the keyboard after a cancelled panel";

        answerPanel(*statement, &startedIn);
        QTest::mouseClick(shown.find<StyledButton>("importChooseFile"), Qt::LeftButton);
        ASSERT_TRUE(waitLoaded(*sheet));
        letEventsRun();
        ASSERT_EQ(sheet->step(), Step::columns);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_TRUE(sheet->isAncestorOf(focused)) << "the columns step has the keyboard";
        EXPECT_EQ(focused, shown.find<QWidget>("importRole:0"))
            << "on its first control, not " << focused->objectName().toStdString() << " "
            << focused->metaObject()->className();
        EXPECT_EQ(QDir(PanelFolder::start()).absolutePath(),
                  QDir(QString::fromStdString(statement->parent_path().string())).absolutePath())
            << "the next panel starts in the statement's folder";
    }
}

// With three money accounts the "Into" list has no search field: a select has one only from
// 11 choices on.
TEST(ImportSheetTest, TheIntoListOfAFewAccountsHasNoSearch) {
    SheetBooks s;
    for (const char* code : {"1020", "1030"}) {
        Account more = s.b.account(code, code, AccountType::asset, true);
        more.currencies = {CurrencyCode::eur()};
        s.b.books.accounts.replace(s.b.books.accounts.size() - 1, more);
    }
    BankingStore store(s.b.books);
    ViewContext context;
    auto* sheet =
        new ImportStatementSheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, std::nullopt},
                                 store->workspace(), false, std::nullopt, {});
    SheetInWindow shown(sheet, windowSizes[0].size);
    auto* picker = shown.find<AccountPicker>("importBank");
    ASSERT_TRUE(picker);
    QTest::mouseClick(picker, Qt::LeftButton);
    letEventsRun();
    ASSERT_TRUE(picker->isOpen());
    auto* list = picker->popover()->findChild<OptionListView*>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rows().size(), 3u);
    auto* search = picker->popover()->findChild<QLineEdit*>(QStringLiteral("search"));
    EXPECT_FALSE(search && search->isVisible()) << "three accounts are listed with a search field";
}

// The columns step and the review sit where the overlay layer puts every sheet, inside its
// margins, at both window sizes: their table and list scroll rather than push the sheet over
// the menu bar.
TEST(ImportSheetTest, EveryStepKeepsInsideTheLayersMargins) {
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        StatementInWindow opened(*statement, size.size);
        ASSERT_EQ(opened.sheet->step(), Step::columns);
        const auto inside = [&](const char* step) {
            const QRect placed = opened.sheet->geometry();
            EXPECT_EQ(placed.top(), OverlayLayer::sheetMargin) << step; // it hangs from the top margin
            EXPECT_LE(placed.bottom() + 1, size.size.height() - OverlayLayer::sheetMargin) << step;
            EXPECT_TRUE(
                isOnScreen(opened.shown.button(step == std::string("review") ? "importFinish" : "importReview")))
                << step << ": its footer is in view";
        };
        inside("columns");
        if (size.size.height() < 600)
            EXPECT_EQ(opened.sheet->geometry().top(), OverlayLayer::sheetMargin) << "the columns fill the least window";
        opened.sheet->startReview();
        letEventsRun();
        ASSERT_EQ(opened.sheet->step(), Step::review);
        inside("review");
    }
}

// A statement with a header, a balance column and nine lines, as a bank's export writes it.
std::filesystem::path headedStatement(const TempFolder& folder) {
    const std::filesystem::path file = folder / "statement.csv";
    std::ofstream out(file);
    out << "Date,Description,Amount,Balance\n";
    for (int i = 1; i <= 9; ++i)
        out << "2026-11-0" << i << ",CARD PAYMENT SHOP NUMBER " << i << "," << (i % 2 ? "-" : "") << i * 11 << ".50,"
            << 1000 + i << ".00\n";
    return file;
}

// The account a statement goes into is called by the word for where the lines go, never by the
// word for the group another group is merged into (統合先): in Japanese 取込先, in Chinese 导入到.
TEST(ImportSheetTest, TheAccountAStatementGoesIntoIsCalledByItsOwnWord) {
    const struct {
        AppLanguage language;
        const char* called;
    } cases[] = {{AppLanguage::en, "Into"}, {AppLanguage::ja, "取込先"}, {AppLanguage::zh, "导入到"}, {AppLanguage::de, "In"}};
    for (const auto& c : cases) {
        const ScopedLanguage scoped(c.language);
        SCOPED_TRACE(enumName(c.language));
        SheetBooks s;
        BankingStore store(s.b.books);
        ViewContext context;
        auto* sheet = new ImportStatementSheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, std::nullopt},
                                               store->workspace(), false, std::nullopt, {});
        SheetInWindow shown(sheet, windowSizes[0].size);
        auto* picker = shown.find<AccountPicker>("importBank");
        ASSERT_TRUE(picker);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(picker)->text(QAccessible::Name), QString::fromUtf8(c.called));
    }
}

TEST(ImportSheetTest, TheColumnsOptionsStayAboveTheFooterWhenTheHeaderRowBecomesALine) {
    // Unticking the header row adds a line to every column and the skipped-row warning: the
    // step's options then still come into view above the footer, in a left-to-right and a
    // right-to-left language, in the default and the least window.
    const TempFolder folder;
    const auto statement = headedStatement(folder);
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        const ScopedLanguage scoped(language);
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " " + size.name);
            StatementInWindow opened(statement, size.size);
            ASSERT_EQ(opened.sheet->step(), Step::columns);
            auto* header = opened.shown.find<QWidget>("importHasHeader");
            ASSERT_TRUE(header);
            auto* scroll = opened.shown.find<QScrollArea>("importColumnsScroll");
            ASSERT_TRUE(scroll);
            scroll->ensureWidgetVisible(header);
            letEventsRun();
            QTest::mouseClick(header, Qt::LeftButton);
            letEventsRun();
            ASSERT_FALSE(opened.sheet->mapping().hasHeader);
            for (const char* name : {"importDateOrder", "importSigns", "importHasHeader", "importSkipped"}) {
                auto* control = opened.shown.find<QWidget>(name);
                ASSERT_TRUE(control) << name;
                // The default window has the room for the whole step: the sheet grows to it.
                if (size.size.height() >= 900) EXPECT_TRUE(isOnScreen(control)) << name << " without scrolling";
                scroll->ensureWidgetVisible(control, 0, 0);
                letEventsRun();
                EXPECT_TRUE(isOnScreen(control)) << name;
                const QWidget* footer = opened.shown.find<QWidget>("importFooter");
                ASSERT_TRUE(footer);
                EXPECT_LE(control->mapTo(opened.sheet, QPoint(0, control->height())).y(),
                          footer->mapTo(opened.sheet, QPoint(0, 0)).y())
                    << name << " stands above the footer";
            }
        }
    }
}

// A Japanese bank's statement saved in Shift_JIS, as those banks export it, shows its own
// headers and memos on the columns step, at both sizes of the window: the file says what it is
// written in, so in yen books and in euro ones alike.
TEST(ImportSheetTest, AJapaneseBanksShiftJISStatementShowsItsOwnWordsInAnyBooks) {
    const TempFolder folder;
    const std::string text = "取引日,摘要,お預り金額,お支払金額,残高\n"
                             "2026/12/01,振込　ｶ)ﾔﾏﾀﾞｼｮｳｼﾞ,182838,,1310401\n"
                             "2026/12/05,ＡＴＭ　セブン銀行,,20000,1290401\n";
    std::string bytes(text.size() * 2, '\0');
    UErrorCode status = U_ZERO_ERROR;
    bytes.resize(static_cast<std::size_t>(ucnv_convert("windows-31j", "UTF-8", bytes.data(),
                                                       static_cast<std::int32_t>(bytes.size()), text.data(),
                                                       static_cast<std::int32_t>(text.size()), &status)));
    ASSERT_TRUE(U_SUCCESS(status));
    const std::filesystem::path statement = folder / "meisai.csv";
    std::ofstream(statement, std::ios::binary) << bytes;
    for (const auto& [size, currency] : {std::pair{windowSizes[0], "JPY"}, std::pair{windowSizes[1], "JPY"},
                                         std::pair{windowSizes[0], "EUR"}, std::pair{windowSizes[1], "USD"}}) {
        SCOPED_TRACE(std::string(size.name) + " " + currency);
        StatementInWindow opened(statement, size.size, CurrencyCode(currency));
        ASSERT_EQ(opened.sheet->step(), Step::columns);
        for (const auto& [column, called] : {std::pair{"importRole:0", "取引日 · "}, std::pair{"importRole:1", "摘要 · "},
                                             std::pair{"importRole:2", "お預り金額 · "}}) {
            auto* select = opened.shown.find<QWidget>(column);
            ASSERT_TRUE(select) << column;
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(select)->text(QAccessible::Name).startsWith(
                QString::fromUtf8(called)))
                << column;
        }
        const auto samples = opened.sheet->findChildren<TextLabel*>();
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](const TextLabel* label) {
            return label->isVisible() && label->text().contains(QString::fromUtf8("振込　ｶ)ﾔﾏﾀﾞｼｮｳｼﾞ"));
        })) << "the payer's name is not shown as written";
    }
}

TEST(ImportSheetTest, APickOnTheColumnsStepKeepsThePickerAndTheScrollAndTheImportPostsIt) {
    // Scrolled down to the balance column, a pick shows in the same picker, which stays where it
    // was; the header box and Review are clicked as a user does, and Import posts the lines.
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        StatementInWindow opened(*statement, size.size);
        const SheetBooks& s = opened.s;
        BankingStore& store = opened.store;
        ImportStatementSheet* sheet = opened.sheet;
        SheetInWindow& shown = opened.shown;
        ASSERT_EQ(sheet->step(), Step::columns);

        QPointer<ASelect> balance = shown.find<ASelect>("importRole:7");
        ASSERT_TRUE(balance);
        EXPECT_EQ(balance->props().selection, QVariant(static_cast<int>(ColumnRole::balance)));
        auto* scroll = shown.find<QScrollArea>("importColumnsScroll");
        ASSERT_TRUE(scroll);
        scroll->ensureWidgetVisible(balance);
        letEventsRun();
        // The table stays where the user scrolled it (in the default window it may need no
        // scrolling at all).
        const int scrolled = scroll->verticalScrollBar()->value();
        ASSERT_TRUE(chooseOption(balance, QVariant(static_cast<int>(ColumnRole::ignore))));
        ASSERT_TRUE(balance) << "the picker is not made again";
        EXPECT_EQ(shown.find<ASelect>("importRole:7"), balance.data());
        EXPECT_EQ(balance->shownText(), ImportColumns::roleLabel(ColumnRole::ignore));
        EXPECT_EQ(kelvo::role(sheet->mapping(), 7), ColumnRole::ignore);
        EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled) << "the table is not scrolled back to its top";
        EXPECT_TRUE(isOnScreen(balance)) << "the picker just used stays in view";

        auto* review = shown.find<StyledButton>("importReview");
        ASSERT_TRUE(review);
        EXPECT_TRUE(review->isEnabled());
        EXPECT_TRUE(isOnScreen(review));
        QTest::mouseClick(review, Qt::LeftButton);
        letEventsRun();
        ASSERT_EQ(sheet->step(), Step::review);
        ASSERT_EQ(sheet->candidates().size(), 12u);
        QPointer<StyledButton> import = shown.find<StyledButton>("importFinish");
        ASSERT_TRUE(import);
        categorise(*sheet, s);
        letEventsRun();
        ASSERT_TRUE(import) << "the lines' changes keep the Import button under the pointer";
        EXPECT_TRUE(import->isEnabled());
        QTest::mouseClick(import, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(sheet->step(), Step::result);
        EXPECT_EQ(store->workspace().entries.size(), 12u);
        EXPECT_EQ(kelvo::role(store->workspace().statementMappings.at(s.bank.id), 7), ColumnRole::ignore)
            << "the columns as picked are remembered";
    }
}

// What a screen reader hears of the sheet's header: its name and description, then each step
// it lists with its state, marked when it is the selected one.
std::vector<std::string> headerHeard(QWidget* sheet) {
    // The sheet as a screen reader comes into it: a dialog called by its title.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(sheet);
    std::vector<std::string> heard{(dialog->role() == QAccessible::Dialog ? "dialog " : "") +
                                   dialog->text(QAccessible::Name).toStdString()};
    for (QWidget* header : sheet->findChildren<QWidget*>(QStringLiteral("importHeader"))) {
        if (!header->isVisible()) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(header);
        heard.push_back(face->text(QAccessible::Name).toStdString() + " | " +
                        face->text(QAccessible::Description).toStdString());
        for (int step = 0; step < face->childCount(); ++step) {
            QAccessibleInterface* child = face->child(step);
            heard.push_back((child->role() == QAccessible::Heading ? "heading " : "") +
                            child->text(QAccessible::Name).toStdString() + ", " +
                            child->text(QAccessible::Description).toStdString() +
                            (child->state().selected ? " (selected)" : ""));
        }
    }
    return heard;
}

// Ctrl+Return moves the sheet on from anywhere in it, as each step's forward button does: from
// a column's picker to the review, from the review to the posted result, and Done closes it.
// The sheet is a dialog called by its title, never by the first words a step shows, and its
// header is read as it stands at each step: the title and the file, the title as a heading, then
// the three steps by their number, label and state, the one the sheet is on selected; on the
// result none is and all are done.
TEST(ImportSheetTest, ControlReturnMovesOnAsEachStepsForwardButton) {
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        StatementInWindow opened(*statement, size.size);
        ImportStatementSheet* sheet = opened.sheet;
        SheetInWindow& shown = opened.shown;
        ASSERT_EQ(sheet->step(), Step::columns);
        EXPECT_EQ(headerHeard(sheet),
                  (std::vector<std::string>{"dialog Import statement", "Import statement | uk-lloyds-debit-credit.csv",
                                            "heading Import statement, ", "1 File, done",
                                            "2 Columns, current step (selected)", "3 Review, to come"}));
        const auto controlReturn = [](QWidget* where) {
            where->setFocus(Qt::MouseFocusReason);
            letEventsRun();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : where, Qt::Key_Return,
                            Qt::ControlModifier);
            letEventsRun();
        };
        auto* role = shown.find<ASelect>("importRole:0");
        ASSERT_TRUE(role);
        controlReturn(role);
        ASSERT_EQ(sheet->step(), Step::review);
        EXPECT_EQ(headerHeard(sheet),
                  (std::vector<std::string>{"dialog Import statement", "Import statement | uk-lloyds-debit-credit.csv",
                                            "heading Import statement, ", "1 File, done", "2 Columns, done",
                                            "3 Review, current step (selected)"}));
        categorise(*sheet, opened.s);
        letEventsRun();
        controlReturn(sheet);
        ASSERT_EQ(sheet->step(), Step::result);
        EXPECT_EQ(opened.store->workspace().entries.size(), 12u);
        EXPECT_EQ(headerHeard(sheet), (std::vector<std::string>{"dialog Statement imported", "Statement imported | ",
                                                                "heading Statement imported, ", "1 File, done",
                                                                "2 Columns, done", "3 Review, done"}));
        controlReturn(sheet);
        EXPECT_EQ(opened.closed, 1);
    }
}

// The review and the result as a user works them, in both window sizes: a chip clicked stays the
// chip it was and shows it is chosen, the list shows its lines; as the lines get categories the
// chips' counts follow on the same chips, the one for lines without a category goes, and the
// footer says what will be imported; Import, then Done on the result, are on screen and clicked.
TEST(ImportSheetTest, TheReviewsChipsAndFooterStayUnderThePointerAndTheResultCloses) {
    const auto statement = sharedTestFile("statements", "uk-lloyds-debit-credit.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        StatementInWindow opened(*statement, size.size);
        const SheetBooks& s = opened.s;
        BankingStore& store = opened.store;
        ImportStatementSheet* sheet = opened.sheet;
        SheetInWindow& shown = opened.shown;
        auto* review = shown.find<StyledButton>("importReview");
        ASSERT_TRUE(review);
        click(review);
        ASSERT_EQ(sheet->step(), Step::review);
        ASSERT_EQ(sheet->candidates().size(), 12u);

        const QPointer<QAbstractButton> all = shown.find<QAbstractButton>("chip:all");
        const QPointer<QAbstractButton> missing = shown.find<QAbstractButton>("chip:missing");
        ASSERT_TRUE(all && missing);
        EXPECT_TRUE(all->isChecked());
        click(missing);
        ASSERT_TRUE(missing) << "the chip clicked is not made again";
        ASSERT_TRUE(all);
        EXPECT_TRUE(missing->isChecked());
        EXPECT_FALSE(all->isChecked());
        EXPECT_EQ(sheet->reviewList()->rows().rowCount(), 12);
        click(all);
        EXPECT_TRUE(all->isChecked());

        categorise(*sheet, s);
        letEventsRun();
        ASSERT_TRUE(all) << "a change of the lines keeps the chips that stay";
        EXPECT_EQ(all->text(), QStringLiteral("All 12"));
        EXPECT_FALSE(missing) << "no line needs a category now";
        EXPECT_EQ(shown.find<QAbstractButton>("chip:ready")->text(), QStringLiteral("12 ready"));
        auto* footer = sheet->findChild<SheetFooter*>();
        ASSERT_TRUE(footer);
        EXPECT_TRUE(footer->props().status.startsWith(QStringLiteral("Importing 12 of 12"))) << footer->props().status.toStdString();
        StyledButton* import = shown.button("importFinish");
        ASSERT_TRUE(import);
        EXPECT_TRUE(import->isEnabled());
        EXPECT_TRUE(isOnScreen(import));
        click(import);
        ASSERT_EQ(sheet->step(), Step::result);
        EXPECT_EQ(store->workspace().entries.size(), 12u);
        auto* headline = shown.find<QWidget>("importHeadline");
        ASSERT_TRUE(headline);
        EXPECT_TRUE(isOnScreen(headline));
        StyledButton* done = shown.button("importDone");
        ASSERT_TRUE(done);
        EXPECT_TRUE(isOnScreen(done));
        EXPECT_TRUE(isOnScreen(shown.button("importUndo")));
        click(done);
        EXPECT_EQ(opened.closed, 1);
    }
}

// A statement without a header whose descriptions hold references ("INV12345", a plain number)
// beside its amounts: the columns step takes the amounts, and Review goes on to its lines. Read
// again after an import saved its lines as drafts (an agent's under "Ask first"), every line is
// a repeat of its draft, said so on its row and left out, so posting the drafts counts them once.
TEST(ImportSheetTest, AHeaderlessStatementOfReferencesReadsAndItsDraftsAreRepeats) {
    const TempFolder folder;
    for (const char* references : {"INV12345,INV12346,INV12399", "12345,12346,880012"}) {
        const QStringList texts = QString::fromUtf8(references).split(QLatin1Char(','));
        const std::filesystem::path statement = folder / "noheader.csv";
        std::ofstream(statement) << "05/01/2024," << texts[0].toStdString() << ",-3.50\n"
                                 << "06/01/2024," << texts[1].toStdString() << ",1200.00\n"
                                 << "25/01/2024," << texts[2].toStdString() << ",-12.00\n";
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(references) + " " + size.name);
            StatementInWindow opened(statement, size.size);
            ImportStatementSheet* sheet = opened.sheet;
            ASSERT_EQ(sheet->step(), Step::columns);
            EXPECT_EQ(sheet->mapping().roles, (std::vector{ColumnRole::date, ColumnRole::description, ColumnRole::amount}));
            auto* review = opened.shown.find<StyledButton>("importReview");
            ASSERT_TRUE(review);
            EXPECT_TRUE(review->isEnabled());
            click(review);
            ASSERT_EQ(sheet->step(), Step::review);
            ASSERT_EQ(sheet->candidates().size(), 3u);
            EXPECT_EQ(sheet->candidates()[0].line.amount, Decimal::parse("-3.5"));
            EXPECT_EQ(sheet->candidates()[0].line.text, texts[0].toStdString());
        }
    }

    // The same lines saved as drafts meanwhile, as an agent's import under "Ask first" saves them.
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        StatementInWindow again(folder / "noheader.csv", size.size);
        ImportStatementSheet* sheet = again.sheet;
        auto* review = again.shown.find<StyledButton>("importReview");
        ASSERT_TRUE(review);
        click(review);
        ASSERT_EQ(sheet->step(), Step::review);
        categorise(*sheet, again.s);
        const ImportReview::Picked picked =
            ImportReview::picked(sheet->candidates(), sheet->rows(), again.store->workspace());
        ASSERT_EQ(picked.choices.size(), 3u);
        std::vector<JournalEntry> drafts;
        again.store->update([&](Workspace& books) {
            drafts = importStatement(books, picked.choices, again.s.bank.id, "noheader.csv", {}, sheet->mapping(),
                                     EntryStatus::draft);
        });
        ASSERT_EQ(drafts.size(), 3u);
        ASSERT_TRUE(sheet->stepBack());
        letEventsRun();
        review = again.shown.find<StyledButton>("importReview");
        ASSERT_TRUE(review);
        click(review);
        ASSERT_EQ(sheet->step(), Step::review);
        ASSERT_EQ(sheet->candidates().size(), 3u);
        const ImportReviewList* list = sheet->reviewList();
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < 3; ++row) {
            const QString heard = list->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
            EXPECT_TRUE(heard.contains(QStringLiteral("Already in your books as a draft · %1")
                                           .arg(QString::fromStdString(drafts[static_cast<std::size_t>(row)].number))))
                << heard.toStdString();
            EXPECT_TRUE(heard.endsWith(QStringLiteral("Not imported"))) << heard.toStdString();
        }
        auto* footer = sheet->findChild<SheetFooter*>();
        ASSERT_TRUE(footer);
        EXPECT_TRUE(footer->props().status.startsWith(QStringLiteral("Importing 0 of 3")))
            << footer->props().status.toStdString();
    }
}

// The account's remembered mapping opens a file of its own layout, and gives way to the columns
// detected on a file as wide in another layout (no header, dates in another order, the columns
// moved), which once lost its first line as titles or read no date: Review lists every line.
TEST(ImportSheetTest, ARememberedMappingOfAnotherLayoutGivesWayAndReviewListsEveryLine) {
    const TempFolder folder;
    for (const test::StatementLayout& layout : test::statementLayouts()) {
        const std::filesystem::path statement = folder / "statement.csv";
        std::ofstream(statement, std::ios::binary | std::ios::trunc) << layout.text;
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(layout.name) + " " + size.name);
            StatementInWindow opened(statement, size.size, CurrencyCode::eur(), test::rememberedFourColumns());
            ImportStatementSheet* sheet = opened.sheet;
            ASSERT_EQ(sheet->step(), Step::columns);
            EXPECT_EQ(sheet->saved(), layout.remembered);
            auto* review = opened.shown.find<StyledButton>("importReview");
            ASSERT_TRUE(review);
            ASSERT_TRUE(review->isEnabled());
            click(review);
            ASSERT_EQ(sheet->step(), Step::review);
            ASSERT_EQ(sheet->candidates().size(), 3u) << "no line taken for titles";
            for (std::size_t at = 0; at < 3; ++at) {
                EXPECT_EQ(sheet->candidates()[at].line.amount.toString(), test::layoutAmounts()[at]);
                EXPECT_EQ(sheet->candidates()[at].line.date.toString(), test::layoutDates()[at]);
            }
        }
    }
}

TEST(ImportSheetTest, APipeInPlaceOfAFileIsRefusedWithoutBlocking) {
    TempFolder folder;
    const std::filesystem::path pipe = folder / "statement.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::optional<StatementOutcome> outcome = StatementLoad::read(pipe, false, StatementEncoding::none);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(std::holds_alternative<StatementProblem>(*outcome));
    EXPECT_EQ(std::get<StatementProblem>(*outcome).title, "Couldn’t read the file");
}

// Every real statement of the shared test data either imports with its lines through the sheet,
// or is refused with a sentence that says what to do.
TEST(ImportSheetTest, EveryRealStatementImportsOrIsRefusedWithASentence) {
    const auto folder = sharedStatements();
    if (!folder) GTEST_SKIP() << "no shared test data";
    int files = 0;
    for (const auto& item : std::filesystem::directory_iterator(*folder)) {
        const std::filesystem::path path = item.path();
        if (path.extension() != ".csv" && path.extension() != ".xlsx") continue;
        ++files;
        SCOPED_TRACE(path.filename().string());
        SheetBooks s;
        BankingStore store(s.b.books);
        ViewContext context;
        ImportStatementSheet sheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, s.bank.id},
                                   store->workspace(), false, std::nullopt, {});
        sheet.load(path);
        ASSERT_TRUE(waitLoaded(sheet));
        if (sheet.fileError()) {
            EXPECT_FALSE(sheet.fileError()->title.empty());
            EXPECT_FALSE(sheet.fileError()->message.empty());
            continue;
        }
        ASSERT_EQ(sheet.step(), Step::columns);
        if (!isComplete(sheet.mapping())) {
            // What is left for the user is named on the columns step; Review waits for it.
            EXPECT_FALSE(missingColumns(sheet.mapping(), *sheet.file().table).empty());
            continue;
        }
        const std::size_t expected = lines(sheet.mapping(), *sheet.file().table).lines.size();
        ASSERT_GT(expected, 0u);
        sheet.startReview();
        categorise(sheet, s);
        sheet.finish();
        if (!sheet.result()) {
            ASSERT_TRUE(store->alert());
            EXPECT_FALSE(store->alert()->message.isEmpty());
            continue;
        }
        EXPECT_EQ(sheet.result()->added.size(), expected);
        EXPECT_EQ(store->workspace().entries.size(), expected);
    }
    EXPECT_GE(files, 20);
}

} // namespace
} // namespace kelvo::import_sheet_test
