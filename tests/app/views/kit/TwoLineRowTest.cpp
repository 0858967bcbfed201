#include <QApplication>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/lists/TwoLineRow.h"

namespace kelvo {
namespace {

using test::pixelIs;

TwoLineRowModel rowFor(int i, int selected) {
    TwoLineRowModel row;
    row.date = QStringLiteral("Mar %1, 2026").arg(i + 1);
    row.number = QStringLiteral("INV-%1").arg(1000 + i);
    row.title = QStringLiteral("Customer %1").arg(i);
    row.subtitle = QStringLiteral("Due in 30 days");
    row.amount = QStringLiteral("$1,250.00");
    row.icon = QStringLiteral("doc.text");
    row.voided = i == 2;
    row.selected = i == selected;
    row.badges = {{QStringLiteral("Overdue"), ColorRole::negative, ColorRole::negativeSubtle, std::nullopt}};
    row.badgesBelow = i % 2 == 1;
    return row;
}

TEST(TwoLineRowTest, LongListPaintsUniformRowsWithTheSelectedLookAndClicksActivate) {
    QStringList ids;
    for (int i = 0; i < 40; ++i) ids << QString::number(i);
    QStringListModel model(ids);
    int selected = 1;
    RecordListView list([&selected](const QModelIndex& index) { return rowFor(index.row(), selected); });
    list.setModel(&model);
    list.resize(640, 400);
    std::vector<int> activated;
    list.onActivate = [&activated](const QModelIndex& index) { activated.push_back(index.row()); };
    list.show();
    QApplication::processEvents();
    for (int i : {0, 1, 7}) EXPECT_EQ(list.visualRect(model.index(i)).height(), TwoLineRow::height) << i;
    EXPECT_EQ(list.visualRect(model.index(7)).top(), 7 * TwoLineRow::height);

    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(list.viewport(), appearance);
        const QRect chosen = list.visualRect(model.index(1));
        const QRect plain = list.visualRect(model.index(3));
        // Selected: the subtle accent behind, the accent bar at the leading edge.
        EXPECT_TRUE(
            pixelIs(image, QPoint(300, chosen.top() + 3), test::over(ColorRole::accentSubtle, ColorRole::bgApp), 12));
        EXPECT_TRUE(pixelIs(image, QPoint(0, chosen.center().y()), Theme::color(ColorRole::accentMark), 12));
        EXPECT_FALSE(
            pixelIs(image, QPoint(300, plain.top() + 3), test::over(ColorRole::accentSubtle, ColorRole::bgApp), 2));
        // The bottom hairline of every row.
        EXPECT_TRUE(
            pixelIs(image, QPoint(300, plain.bottom()), test::over(ColorRole::borderSubtle, ColorRole::bgApp), 24));
    }
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(model.index(4)).center());
    EXPECT_EQ(activated, std::vector<int>{4});
}

// A void row not selected is dimmed; once selected it is drawn in full.
TEST(TwoLineRowTest, VoidRowsAreDimmedUnlessSelected) {
    const auto darkestOf = [](const TwoLineRowModel& row) {
        QImage image(600, TwoLineRow::height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        Theme::setAppearanceSetting(AppearanceSetting::light);
        QPainter painter(&image);
        TwoLineRow::paint(painter, image.rect(), row, Qt::LeftToRight, 1);
        painter.end();
        int darkest = 255;
        for (int y = 0; y < image.height() - 1; ++y)
            for (int x = 24; x < 24 + 74; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    TwoLineRowModel row = rowFor(5, -1);
    const int plain = darkestOf(row);
    row.voided = true;
    const int dimmed = darkestOf(row);
    row.selected = true;
    EXPECT_GT(dimmed, plain + 20);
    EXPECT_LT(darkestOf(row), dimmed);
}

TEST(TwoLineRowTest, ShortListRowIsAButtonThatRunsItsAction) {
    TwoLineRowWidget widget;
    widget.resize(500, 48);
    int clicks = 0;
    widget.onClick = [&clicks] { ++clicks; };
    widget.setRow(rowFor(1, 1));
    EXPECT_TRUE(widget.isChecked());
    EXPECT_EQ(widget.accessibleName(), QStringLiteral("Customer 1"));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(300, 24)); // the gap between title and amount
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace kelvo
