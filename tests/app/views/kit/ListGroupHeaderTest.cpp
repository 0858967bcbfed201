#include <QApplication>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/lists/ListGroupHeader.h"

namespace kelvo::list_group_header_test {
namespace {

using test::over;
using test::pixelIs;

TEST(GroupHeaderTest, CountShowsFromOneInPlainDigits) {
    const struct {
        int count;
        std::optional<std::string> text;
    } cases[] = {{0, std::nullopt}, {-2, std::nullopt}, {1, "1"}, {12, "12"}, {12345, "12345"}};
    for (const auto& c : cases) EXPECT_EQ(GroupHeaderModel::countText(c.count), c.text) << c.count;
}

TEST(GroupHeaderTest, TotalKeepsItsWidthAndTheNoteGivesWayBeforeTheTitle) {
    using namespace GroupHeaderModel;
    using Slot = GroupHeaderModel::Slot;
    const Widths all{100, 12, 60, 80};
    // Room for everything: title, count from the leading edge; total, note from the trailing.
    Placement wide = place(600, all);
    EXPECT_EQ(wide.icon, (Slot{24, 14}));
    EXPECT_EQ(wide.title, (Slot{46, 100}));
    EXPECT_EQ(wide.count, (Slot{154, 12}));
    EXPECT_EQ(wide.total, (Slot{496, 80}));
    EXPECT_EQ(wide.note, (Slot{428, 60}));

    // Six parts, five gaps of 8; icon, count, the least space and the total are fixed:
    // 340 - 48 - 40 - (14 + 12 + 8 + 80) = 138 for title and note.
    Placement narrow = place(340, all);
    EXPECT_EQ(narrow.title.width, 100);
    EXPECT_EQ(narrow.note->width, 38);
    EXPECT_EQ(narrow.total, (Slot{236, 80}));
    EXPECT_EQ(narrow.note->x, 236 - 8 - 38);

    // Narrower still: the note is gone, then the title shrinks; the total never does.
    Placement tight = place(280, all);
    EXPECT_EQ(tight.note->width, 0);
    EXPECT_EQ(tight.title.width, 78);
    EXPECT_EQ(tight.count->x, 46 + 78 + 8);
    EXPECT_EQ(place(100, all).title.width, 0);
    EXPECT_EQ(place(100, all).total->width, 80);

    // Without count, note and total the right end is empty.
    Placement bare = place(400, Widths{100, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(bare.title, (Slot{46, 100}));
    EXPECT_FALSE(bare.count);
    EXPECT_FALSE(bare.note);
    EXPECT_FALSE(bare.total);
}

// A header says the words it paints, in reading order: its title, the count it shows (none
// below one), the note and the total; the header widget is named by the same words.
TEST(ListGroupHeaderTest, SaysItsTitleCountNoteAndTotal) {
    const struct {
        ListGroupHeader::Props props;
        const char* spoken;
    } cases[] = {
        {{"Overdue", "clock", ColorRole::negative, 3, "$1,200.00", "2 late", ColorRole::textPrimary},
         "Overdue, 3, 2 late, $1,200.00"},
        {{"Drafts", "doc", ColorRole::textTertiary, 0, std::nullopt, std::nullopt, ColorRole::textPrimary}, "Drafts"},
        {{"Later", "calendar", ColorRole::textTertiary, 1, "$0.00", std::nullopt, ColorRole::textPrimary},
         "Later, 1, $0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListGroupHeader::spokenText(c.props), QString::fromUtf8(c.spoken));
        ListGroupHeader header;
        header.setProps(c.props);
        EXPECT_EQ(header.accessibleName(), QString::fromUtf8(c.spoken));
    }
}

TEST(ListGroupHeaderTest, LaysOutItsPartsAndReactsToNewProps) {
    ListGroupHeader header;
    header.setProps({QStringLiteral("Overdue"), QStringLiteral("exclamationmark.triangle"), ColorRole::negative, 3,
                     QStringLiteral("$1,250.00"), QStringLiteral("oldest 45 days"), ColorRole::negative});
    header.resize(600, 40);
    header.show();
    QApplication::processEvents();
    EXPECT_EQ(header.height(), 32);
    const GroupHeaderModel::Placement placed = header.placement();
    ASSERT_TRUE(placed.count);
    ASSERT_TRUE(placed.total);
    EXPECT_EQ(placed.total->x + placed.total->width, 600 - 24);
    EXPECT_EQ(placed.total->width, QFontMetrics(Theme::amount(12)).horizontalAdvance("$1,250.00") + 1);

    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&header, appearance);
        EXPECT_TRUE(pixelIs(image, QPoint(300, 4), Theme::color(ColorRole::bgSidebar)));
        EXPECT_TRUE(pixelIs(image, QPoint(300, 31), over(ColorRole::borderSubtle, ColorRole::bgSidebar), 24));
        bool icon = false;
        for (int x = 24; x < 38 && !icon; ++x)
            for (int y = 8; y < 24 && !icon; ++y)
                icon = pixelIs(image, QPoint(x, y), Theme::color(ColorRole::negative), 40);
        EXPECT_TRUE(icon);
    }

    // Narrow: the total keeps its width; no count below 1, no total: the right end is empty.
    header.resize(220, 32);
    EXPECT_EQ(header.placement().total->width, placed.total->width);
    header.setProps({QStringLiteral("Paid"), QStringLiteral("checkmark.circle"), ColorRole::positive, 0, std::nullopt,
                     std::nullopt, ColorRole::textPrimary});
    EXPECT_FALSE(header.placement().count);
    EXPECT_FALSE(header.placement().total);
    EXPECT_FALSE(header.placement().note);
    const QImage image = test::grabIn(&header, Appearance::light);
    for (int x = 120; x < 196; x += 4)
        EXPECT_TRUE(pixelIs(image, QPoint(x, 16), Theme::color(ColorRole::bgSidebar))) << x;
}

} // namespace
} // namespace kelvo::list_group_header_test
