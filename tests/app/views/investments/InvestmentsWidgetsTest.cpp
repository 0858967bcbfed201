#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/investments/HoldingPanel.h"
#include "app/views/investments/HoldingsTable.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_widgets_test {
namespace {

using namespace investments_test;

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

class InvestmentsWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }
    StoreFixture fixture;
};

TEST_F(InvestmentsWidgets, ThePanelStandsBesideTheTableFrom960AndInItsPlaceBelow) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "1", "10");
    AppStore& store = fixture.over(b.books, b.today);
    for (const auto& [width, alone] : std::vector<std::pair<int, bool>>{{959, true}, {960, false}}) {
        SCOPED_TRACE(width);
        ViewContext context;
        context.setContentWidth(width);
        InvestmentsPageState state;
        state.selectedID = stock.id;
        InvestmentsView page(store, context, state);
        page.resize(width, 800);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        EXPECT_EQ(page.table()->isVisibleTo(&page), !alone);
        EXPECT_EQ(store.pageRoom()->wants, 960);
        page.edit([](InvestmentsPageState& s) { s.selectedID.reset(); });
        settle();
        EXPECT_FALSE(page.panel());
        EXPECT_EQ(store.pageRoom()->wants, 560);
    }
}

TEST_F(InvestmentsWidgets, SavingATradeRecordsItAndClosesTheEditor) {
    Books b;
    const Holding stock = b.holding("Stock");
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    bool closed = false;
    TradeEditor editor(store, context, std::nullopt, stock.id, TradeKind::buy, b.today, [&closed] { closed = true; });
    editor.edit([](TradeEditorForm& form) {
        form.quantity = "4";
        form.price = "25";
    });
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(closed);
    ASSERT_EQ(store.workspace().trades.size(), 1U);
    EXPECT_EQ(store.workspace().trades[0].quantity, dec("4"));

    bool refusedClosed = false;
    TradeEditor refused(store, context, std::nullopt, stock.id, TradeKind::buy, b.today,
                        [&refusedClosed] { refusedClosed = true; });
    EXPECT_FALSE(refused.save()) << "a buy without quantity and price is refused by the books";
    EXPECT_FALSE(refusedClosed);
    EXPECT_TRUE(store.alert().has_value());
    EXPECT_EQ(store.workspace().trades.size(), 1U);
}

// The other cost method's sentence stands under a sale's preview while it differs, and goes when
// the sale asks for more than was held.
TEST_F(InvestmentsWidgets, ASaleShowsTheOtherCostMethodUnderItsPreviewUnlessOversold) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    b.put(TradeKind::buy, stock, "2026-02-10", "10", "20");
    b.books.investmentSettings.costMethod = CostMethod::fifo;
    AppStore& store = fixture.over(b.books, b.today);
    ViewContext context;
    TradeEditor editor(store, context, std::nullopt, stock.id, TradeKind::sell, b.today, [] {});
    editor.show();
    auto* row = editor.findChild<QWidget*>(QStringLiteral("tradeOtherMethod"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isVisibleTo(&editor)) << "no figures typed yet";
    editor.edit([](TradeEditorForm& form) {
        form.quantity = "10";
        form.price = "25";
    });
    EXPECT_TRUE(row->isVisibleTo(&editor));
    bool said = false;
    for (QLabel* label : row->findChildren<QLabel*>())
        said = said || label->text().startsWith(QStringLiteral("Cost method: Oldest first"));
    EXPECT_TRUE(said);
    editor.edit([](TradeEditorForm& form) { form.quantity = "25"; });
    EXPECT_FALSE(row->isVisibleTo(&editor));
}

} // namespace
} // namespace kelvo::investments_widgets_test
