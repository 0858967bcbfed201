/*
 * Renders a notice card in a plain window and checks its colours by sampled pixels and its layout
 * by measured geometry. The colour test puts one card through each tone in both appearances,
 * grabbing the window after each change. The layout test walks a single card through a sequence of
 * widths, props and directions, so its later checks compare against heights read earlier and
 * depend on that order.
 */
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/layout/NoticeCard.h"

namespace kelvo::notice_card_test {
namespace {

using test::over;
using test::pixelIs;

const QString longText = QStringLiteral(
    "Payments recorded here are matched against the bank statement when you reconcile the account, so a payment "
    "that does not appear on the statement stays unmatched until it clears.");

// Whether some pixel inside `area` is within reach of `expected`.
bool anyPixel(const QImage& image, const QRect& area, const QColor& expected, int tolerance) {
    // QRect's bottom and right are inclusive, so <= covers the whole area: 16 rows from y 20 end
    // at 35.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixelIs(image, QPoint(x, y), expected, tolerance)) return true;
    return false;
}

TEST(NoticeCardTest, TintsByToneInBothAppearances) {
    QWidget window;
    window.resize(400, 200);
    auto* card = new NoticeCard(&window);
    // Placed by hand with no layout, so the window coordinates sampled below stay fixed.
    card->setGeometry(10, 10, 360, 60);
    window.show();
    const struct {
        NoticeTone tone;
        // When set, it recolours the icon only: the last case expects a negative icon on the info
        // fill.
        std::optional<ColorRole> color;
        ColorRole icon;
    } cases[] = {
        {NoticeTone::neutral, std::nullopt, ColorRole::textSecondary},
        {NoticeTone::info, std::nullopt, ColorRole::info},
        {NoticeTone::warning, std::nullopt, ColorRole::warning},
        {NoticeTone::info, ColorRole::negative, ColorRole::negative},
    };
    for (Appearance appearance : test::appearances)
        for (const auto& c : cases) {
            card->setProps({QStringLiteral("exclamationmark.triangle"), QStringLiteral("Check the rate."), c.tone,
                            c.color, std::nullopt});
            const QImage image = test::grabIn(&window, appearance);
            // Taken from the tone and not from the colour override, since the fill follows the
            // tone alone.
            const bool info = c.tone == NoticeTone::info;
            // The card's fill over the window background, well inside the card.
            const QColor fill = info ? over(Painting::tinted(ColorRole::info, 0.1), ColorRole::bgApp)
                                     : over(ColorRole::bgHover, ColorRole::bgApp);
            EXPECT_TRUE(pixelIs(image, QPoint(300, 60), fill, 8)) << static_cast<int>(c.tone);
            // Some pixel of the icon (left of the text, on the first line) takes its colour.
            EXPECT_TRUE(anyPixel(image, QRect(10 + 12, 10 + 10, 16, 16), Theme::color(c.icon), 40))
                << static_cast<int>(c.tone);
        }
}

TEST(NoticeCardTest, LongTextWrapsAndTheCardGrowsWithALinkUnderIt) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* card = new NoticeCard;
    layout->addWidget(card);
    // Takes the spare height, so the checks below measure the card and not the 400 pixel window.
    layout->addStretch(1);
    int clicks = 0;
    card->setProps({QStringLiteral("info.circle"), longText, NoticeTone::info, std::nullopt,
                    NoticeCard::Link{QStringLiteral("Open the account"), [&clicks] { ++clicks; }}});
    window.resize(320, 400);
    window.show();
    QApplication::processEvents();

    // Heights are counted in lines of the card's font, so the expectations hold whatever font
    // metrics the platform gives.
    const int oneLine = QFontMetrics(Theme::uiSmall()).lineSpacing();
    ASSERT_GT(card->lines().size(), 2);
    for (const QString& line : card->lines()) EXPECT_FALSE(line.endsWith(QChar(0x2026))); // never cut
    EXPECT_EQ(card->width(), 320);
    // Padding, the text lines, a gap of 4 and the link's line, less 2 of slack. With 3 lines of 16
    // the least height is 20 + 48 + 4 + 16 - 2 = 86.
    EXPECT_GE(card->height(), 20 + oneLine * card->lines().size() + 4 + oneLine - 2);
    EXPECT_EQ(card->height(), card->heightForWidth(320));

    // The link stands under the last line, at the text's leading edge, and runs its action.
    ASSERT_NE(card->link(), nullptr);
    // Inset, icon width and the gap after the icon: 38.
    EXPECT_EQ(card->link()->x(), 12 + 16 + 10);
    EXPECT_GT(card->link()->y(), 10 + oneLine * (card->lines().size() - 1));
    EXPECT_EQ(card->link()->accessibleName(), QStringLiteral("Open the account"));
    QTest::mouseClick(card->link(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    // Wider, fewer lines and a lower card; without the link the card is lower still.
    const int narrowHeight = card->height();
    window.resize(640, 400);
    QApplication::processEvents();
    EXPECT_LT(card->height(), narrowHeight);
    const int withLink = card->height();
    card->setProps({QStringLiteral("info.circle"), longText, NoticeTone::info, std::nullopt, std::nullopt});
    // Layout requests are posted events, so the queue must run before the new height is read.
    QApplication::processEvents();
    EXPECT_EQ(card->link(), nullptr);
    EXPECT_LT(card->height(), withLink);

    // In right-to-left the icon column is at the right.
    card->setProps({QStringLiteral("info.circle"), longText, NoticeTone::info, std::nullopt,
                    NoticeCard::Link{QStringLiteral("Open"), [] {}}});
    window.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    // QRect::right() is x + width - 1, hence the extra 1: in a card 640 wide the link ends at 601,
    // leaving 38 pixels for the icon column.
    EXPECT_EQ(card->link()->geometry().right(), card->width() - 1 - (12 + 16 + 10));
}

} // namespace
} // namespace kelvo::notice_card_test
