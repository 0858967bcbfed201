#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "app/views/banking/ImportReviewList.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::import_review_list_test {
namespace {

using namespace test;

// A long statement's review: the list shows its first rows at once and keeps the window
// answering while it measures the rest a batch at a time (it once measured every row before
// the first event, half a minute for half a million lines), and keeps each row's height until
// the row changes.
TEST(ImportReviewListTest, ALongStatementShowsAtOnceAndIsMeasuredInBatches) {
    WorkspaceBooks b{CurrencyCode::eur()};
    const Account bank = b.account("1010", "Girokonto", AccountType::asset, true);
    const Account costs = b.account("6000", "Costs", AccountType::expense);
    constexpr std::size_t count = 20'000;
    std::vector<ImportCandidate> candidates(count);
    for (std::size_t i = 0; i < count; ++i) {
        candidates[i].line = BankLine{.row = static_cast<int>(i) + 2,
                                      .date = LocalDate(2026, 3, 1).addingDays(static_cast<int>(i % 300)),
                                      .text = "Card payment " + std::to_string(i) + " at a shop with a long name",
                                      .amount = -*Decimal::parse("12." + std::to_string(10 + i % 90))};
    }
    ImportReview::Choices rows = ImportReview::choices(candidates);
    const ImportReview::RepeatedNumbers repeated;
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});

    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        QWidget window;
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        auto* list = new ImportReviewList(&window);
        layout->addWidget(list);
        list->setProps({&candidates, &rows, &b.books, CurrencyCode::eur(), bank.id, &repeated});
        list->setShown(all);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return list->visualRect(list->rows().index(0)).intersects(list->viewport()->rect()); }, 10000));
        // The first rows are on screen before the list has measured them all.
        EXPECT_LT(list->measuredRows(), count) << size.width();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->measuredRows() == count; }, 300000)) << list->measuredRows();
        list->scrollToBottom();
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->visualRect(list->rows().index(static_cast<int>(count) - 1))
                        .intersects(list->viewport()->rect()));

        // A category chosen by the user adds its note and rule line: that row grows, and no other
        // row is measured again.
        const int width = list->viewport()->width();
        const int before = list->rowHeight(5, width);
        rows.at(candidates[5].line.row).accountID = costs.id;
        list->touch(5);
        EXPECT_GT(list->rowHeight(5, width), before);
        EXPECT_EQ(list->measuredRows(), count);
        list->scrollTo(list->rows().index(5));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return list->visualRect(list->rows().index(5)).height() == list->rowHeight(5, width); }, 300000));
        rows.at(candidates[5].line.row).accountID.reset();
    }
}

} // namespace
} // namespace kelvo::import_review_list_test
