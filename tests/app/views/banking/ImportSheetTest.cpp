#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/kit/ViewContext.h"
#include "support/SharedTestData.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"
#include "views/banking/BankingTestSupport.h"

namespace kelvo::import_sheet_test {
namespace {

using namespace test;
using Step = ImportStatementSheet::Step;

// Books in euros with a bank account and the categories a statement's lines go to.
struct SheetBooks {
    WorkspaceBooks b{CurrencyCode::eur()};
    Account bank;
    Account costs;
    Account income;
    SheetBooks() {
        bank = b.account("1010", "Girokonto", AccountType::asset, true);
        bank.currencies = {CurrencyCode::eur()};
        b.books.accounts.replace(0, bank);
        costs = b.account("6000", "Costs", AccountType::expense);
        income = b.account("4000", "Income", AccountType::income);
    }
};

bool waitLoaded(const ImportStatementSheet& sheet) {
    return QTest::qWaitFor([&] { return !sheet.isLoading(); }, 10000);
}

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
    // Each change redraws the footer: only its newest count is left showing.
    const auto counts = sheet.findChildren<QWidget*>(QStringLiteral("importImporting"));
    EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](const QWidget* w) { return !w->isHidden(); }), 1);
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
    const std::filesystem::path large = folder / "large.csv";
    {
        std::ofstream out(large);
        out << "Date,Description,Amount\n";
        for (int i = 0; i < 200000; ++i) out << "2026-01-" << (1 + i % 28) << ",Coffee shop number " << i << ",-4.50\n";
    }
    sheet.load(large);
    EXPECT_TRUE(sheet.isLoading());
    sheet.cancelLoad();
    EXPECT_FALSE(sheet.isLoading());
    QTest::qWait(1500);
    EXPECT_EQ(sheet.file().name, "uk-lloyds-debit-credit.csv");
    EXPECT_TRUE(sheet.fileError());
    EXPECT_TRUE(store->workspace().entries.empty());
}

TEST(ImportSheetTest, APipeInPlaceOfAFileIsRefusedWithoutBlocking) {
    TempFolder folder;
    const std::filesystem::path pipe = folder / "statement.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::optional<StatementOutcome> outcome = StatementLoad::read(pipe, false);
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
