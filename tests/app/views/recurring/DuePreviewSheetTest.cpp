#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/recurring/RecurringDuePreview.h"
#include "support/TestWindow.h"
#include "tests/app/views/recurring/RecurringTestBooks.h"

namespace kelvo::recurring_test {
namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(0);
    }
}

// The due sheet over books with two items due, in a real window of each size: unticking both
// by clicking their ticks keeps each tick where it was, leaves no gap
// and turns Create off without leaving the sheet taller; ticking one again makes only its runs.
TEST(DuePreviewSheetTest, TicksKeepTheirPlaceAndNothingTickedLeavesNoGap) {
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        SCOPED_TRACE(size.width());
        Books books;
        const RecurringItem rent = books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01",
                                              "2026-04-30");
        books.item("Software", books.software, books.card, "20", frequency::Monthly{1}, "2026-01-01", "2026-04-30");
        StoreFixture fixture;
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        QWidget window;
        window.resize(size);
        std::vector<RecurringRun> made;
        bool closed = false;
        auto* sheet = new RecurringDuePreview(
            store, [&](const RecurringRun& run) { made.push_back(run); }, [&] { closed = true; }, &window);
        sheet->setGeometry(QRect(QPoint(0, 0), QSize(660, size.height())));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
        const QList<Toggle*> ticks = sheet->findChildren<Toggle*>(QStringLiteral("recurringDueTick"));
        ASSERT_EQ(ticks.size(), 2);
        auto* create = sheet->findChild<StyledButton*>(QStringLiteral("sheetConfirm"));
        ASSERT_NE(create, nullptr);
        EXPECT_TRUE(create->isEnabled());
        EXPECT_EQ(create->text(), QStringLiteral("Create 4"));
        const int partsBefore = static_cast<int>(sheet->findChildren<QWidget*>().size());
        const int heightBefore = sheet->sizeHint().height();
        for (Toggle* tick : ticks) {
            const QPointer<Toggle> clicked(tick);
            QTest::mouseClick(tick, Qt::LeftButton);
            settle();
            ASSERT_TRUE(clicked) << "a tick is kept while the sheet follows it";
            EXPECT_FALSE(clicked->isChecked());
        }
        EXPECT_FALSE(create->isEnabled());
        EXPECT_EQ(create->text(), QStringLiteral("Create 0"));
        // Nothing ticked, the sheet holds its rows and what it says, and grows no taller: it
        // once made its body again on each tick and stood taller than its parts.
        EXPECT_LT(static_cast<int>(sheet->findChildren<QWidget*>().size()), partsBefore) << "the summary lost its sums";
        EXPECT_LE(sheet->sizeHint().height(), heightBefore);

        QTest::mouseClick(ticks.front(), Qt::LeftButton);
        settle();
        EXPECT_EQ(create->text(), QStringLiteral("Create 2"));
        QTest::mouseClick(create, Qt::LeftButton);
        settle();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made.front().entries.size(), 2u);
        EXPECT_TRUE(closed);
        (void)rent;
    }
}

// Opened over the window as the screen opens it, with its one item unticked the sheet closes up
// under its summary: no band is left above the footer where the note of what posts now stood.
TEST(DuePreviewSheetTest, NothingTickedLeavesNoBandAboveTheFooter) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        // Rent posts at once, so the sheet opens with its note of what posts now.
        RecurringItem rent =
            books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-04-30");
        rent.dueAction = DueAction::record;
        save(books.b.books, rent);
        StoreFixture fixture;
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        test::TestWindow window(size);
        auto* sheet = new RecurringDuePreview(store, {}, {}, nullptr);
        OverlayLayer::of(&window)->openSheet(sheet);
        settle();
        const auto* why = sheet->findChild<QWidget*>(QStringLiteral("recurringDueWhy"));
        ASSERT_TRUE(why && why->isVisible()) << "the sheet opened without its note of what posts now";
        for (Toggle* tick : sheet->findChildren<Toggle*>(QStringLiteral("recurringDueTick"))) {
            QTest::mouseClick(tick, Qt::LeftButton);
            settle();
        }
        const auto* summary = sheet->findChild<QWidget*>(QStringLiteral("recurringDueSummary"));
        const auto* footer = sheet->findChild<QWidget*>(QStringLiteral("sheetFooter"));
        ASSERT_TRUE(summary && footer);
        ASSERT_TRUE(summary->isVisible());
        const int summaryBottom = summary->mapTo(sheet, QPoint(0, summary->height())).y();
        const int footerTop = footer->mapTo(sheet, QPoint(0, 0)).y();
        // The sheet shrinks to its form again, down to the least height every sheet keeps.
        EXPECT_TRUE(footerTop - summaryBottom <= 32 || sheet->height() == KitLayout::sheetLeastHeight)
            << "a band stands between the summary and the footer: " << footerTop - summaryBottom << " in a sheet "
            << sheet->height() << " high";
        EXPECT_GE(footerTop, summaryBottom);
        EXPECT_FALSE(why->isVisible());
    }
}

} // namespace
} // namespace kelvo::recurring_test
