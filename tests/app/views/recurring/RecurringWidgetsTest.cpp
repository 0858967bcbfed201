#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/recurring/RecurringEditor.h"
#include "app/views/recurring/RecurringHandover.h"
#include "app/views/recurring/RecurringList.h"
#include "app/views/recurring/RecurringView.h"
#include "support/RecurringBooks.h"
#include "tests/app/views/recurring/RecurringTestBooks.h"

namespace kelvo::recurring_widgets_test {
namespace {

using namespace recurring_test;

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

class RecurringWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }
    StoreFixture fixture;
};

TEST_F(RecurringWidgets, ThePanelStandsBesideTheListFrom960AndInItsPlaceBelow) {
    Books books;
    const RecurringItem rent = books.item("Rent", books.rent, books.bank);
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    for (const auto& [width, alone] : std::vector<std::pair<int, bool>>{{959, true}, {960, false}}) {
        SCOPED_TRACE(width);
        ViewContext context;
        context.setContentWidth(width);
        RecurringView page(store, context, rent.id);
        page.resize(width, 800);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        EXPECT_EQ(page.list()->isVisibleTo(&page), !alone);
        EXPECT_EQ(store.pageRoom()->wants, 960);
        page.edit([](RecurringPageState& state) { state.selectedID.reset(); });
        settle();
        EXPECT_EQ(store.pageRoom()->wants, 560);
    }
}

TEST_F(RecurringWidgets, AKindHandedOverActsOnceAndTypingFiltersTheList) {
    Books books;
    books.item("Rent", books.rent, books.bank);
    books.item("Sales", books.bank, books.sales);
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    RecurringHandover::handKindFilter(store, "entriesOut");
    ViewContext context;
    RecurringView page(store, context, std::nullopt);
    page.resize(1200, 800);
    page.show();
    settle();
    EXPECT_EQ(page.pageState().kind, RecurringKindFilter::entriesOut);
    EXPECT_TRUE(page.pageState().fromBills);
    EXPECT_FALSE(RecurringHandover::takeKindFilter(store));
    std::size_t rows = 0;
    for (const RecurringListItem& item : page.list()->props().items) rows += item.row ? 1 : 0;
    EXPECT_EQ(rows, 1U);
}

TEST_F(RecurringWidgets, AnItemChangedByAnAgentIsSavedOnlyWhenTheUserSaysSo) {
    Books books;
    const RecurringItem rent = books.item("Rent", books.rent, books.bank);
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    ViewContext context;
    bool closed = false;
    RecurringEditor editor(store, context, rent, store.today(), [&] { closed = true; });
    editor.change([](RecurringEditorForm& form) { form.name = "Office rent"; });
    store.update([&](Workspace& b) {
        RecurringItem changed = rent;
        changed.amount = Money(dec("150"), CurrencyCode::usd());
        save(b, changed);
    });
    editor.save();
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->title, QStringLiteral("“Rent” changed while you were editing it"));
    EXPECT_FALSE(closed);
    EXPECT_EQ(test::storedItem(store.workspace(), rent.id).name, "Rent");
    store.confirmation()->action();
    EXPECT_TRUE(closed);
    EXPECT_EQ(test::storedItem(store.workspace(), rent.id).name, "Office rent");
}

TEST_F(RecurringWidgets, TheEditorSavesOneItemAndKeepsWhatWasTypedWhileItCannot) {
    Books books;
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    ViewContext context;
    bool closed = false;
    RecurringEditor editor(store, context, std::nullopt, store.today(), [&] { closed = true; });
    editor.change([](RecurringEditorForm& form) { form.name = "Rent"; });
    editor.save();
    EXPECT_FALSE(closed);
    EXPECT_EQ(editor.form().name, "Rent");
    editor.change([&](RecurringEditorForm& form) {
        form.amount = "500";
        form.debitID = books.rent.id;
        form.creditID = books.bank.id;
    });
    editor.save();
    EXPECT_TRUE(closed);
    ASSERT_EQ(store.workspace().recurring.size(), 1U);
    EXPECT_EQ(store.workspace().recurring[0].amount.amount, dec("500"));
}

} // namespace
} // namespace kelvo::recurring_widgets_test
