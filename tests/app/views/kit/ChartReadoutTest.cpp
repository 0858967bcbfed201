/*
 * Tests the hover readout of charts from its plain rules up to real mouse events. The first tests
 * call ChartHover and ChartTooltip directly. The next group puts three slots in one window, where
 * they share a HoverIndex: a slot writes its column there, and the window's tooltip layer shows
 * the card for it. The last test lays an overlay on a Qt chart, where the pointer's x picks a
 * category, the marks callback supplies its card, and callbacks report hovers and clicks.
 */
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/charts/ChartHoverOverlay.h"
#include "app/views/kit/charts/ChartTooltip.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/charts/HoverTooltipLayer.h"
#include "app/views/kit/model/ChartHover.h"

namespace kelvo {
namespace {

using test::pixelIs;

TEST(ChartReadoutTest, CategoriesColoursTitlesAndOrder) {
    // A category reaches half a step to either side of its whole number: -0.4 still belongs to 0
    // and 2.49 to 2, while -0.6 and 2.6 are outside three categories. With a count of 0 there is
    // nothing to hit, even at 0.
    const struct {
        double x;
        int count;
        std::optional<int> category;
    } categories[] = {{-0.6, 3, std::nullopt}, {-0.4, 3, 0},        {1.45, 3, 1}, {2.49, 3, 2},
                      {2.6, 3, std::nullopt},  {0, 0, std::nullopt}};
    for (const auto& row : categories) EXPECT_EQ(ChartHover::categoryAt(row.x, row.count), row.category) << row.x;

    // The sign decides the colour, and both the hyphen and U+2212 count as minus. Invisible
    // direction marks such as U+2066 and U+2068 may stand before the sign, even twice, and must be
    // skipped to find it. Unsigned and empty values keep the primary text colour.
    const struct {
        const char* value;
        ColorRole color;
    } colours[] = {{"+$5.00", ColorRole::positive},
                   {"\u2212$5.00", ColorRole::negative},
                   {"-5", ColorRole::negative},
                   {"\u2066\u2066\u2212$5.00", ColorRole::negative},
                   {"\u2068+$5.00\u2069", ColorRole::positive},
                   {"$5.00", ColorRole::textPrimary},
                   {"", ColorRole::textPrimary}};
    for (const auto& row : colours) EXPECT_EQ(ChartHover::valueColor(row.value), row.color) << row.value;

    // Upper-casing follows the language: Turkish turns i into a dotted capital, English does not.
    // The title can also grow, since ß becomes SS.
    EXPECT_EQ(ChartHover::upperTitle("istanbul straße", "tr"), "\u0130STANBUL STRASSE");
    EXPECT_EQ(ChartHover::upperTitle("istanbul", "en"), "ISTANBUL");
    // Entries flagged false come first, then those flagged true, and both groups keep their given
    // order: 1, 3, then 0, 2.
    EXPECT_EQ(ChartHover::displayOrder({true, false, true, false}), (std::vector<std::size_t>{1, 3, 0, 2}));
}

TEST(ChartReadoutTest, CardKeepsItsOwnWidth) {
    ChartTooltip card{
        QStringLiteral("March 2026"), {{QStringLiteral("In"), QStringLiteral("+$5.00"), Qt::red, false}}, std::nullopt};
    // 220 is a floor, not a fixed width: the short row leaves the card there, while the label of
    // 80 letters below widens it past 400.
    EXPECT_EQ(card.size().width(), 220);
    const double short_ = card.size().height();
    card.rows.push_back({QStringLiteral("Total"), QStringLiteral("$5.00"), std::nullopt, true});
    EXPECT_GT(card.size().height(), short_ + 16); // a row and the divider
    card.rows[0].label = QString(80, QLatin1Char('W'));
    EXPECT_GT(card.size().width(), 400);
    // The spoken rows leave out the title and join label and value with a space, rows with a
    // comma.
    EXPECT_EQ(card.spokenRows(), QString(80, QLatin1Char('W')) + QStringLiteral(" +$5.00, Total $5.00"));
}

// Three columns in a row, each a slot of one chart, in a window with the tooltip layer.
class HoverSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(600, 300);
        auto* row = new QHBoxLayout(&window);
        // The top margin of 150 leaves room for a card above the columns.
        row->setContentsMargins(20, 150, 20, 20);
        for (int i = 0; i < 3; ++i) {
            auto* slot = new HoverSlot(hovered, new QWidget, &window);
            // Only the middle column gets a click action, so the tests can compare it with
            // neighbours that have none.
            slot->setProps({i,
                            3,
                            {QStringLiteral("Column %1").arg(i), {}, std::nullopt},
                            i == 1 ? std::function<void()>([this] { ++taps; }) : nullptr});
            row->addWidget(slot);
            slots.push_back(slot);
        }
        window.show();
        // Lets the layout give the slots their final places before a test reads them.
        QApplication::processEvents();
    }
    QWidget window;
    HoverIndex hovered;
    std::vector<HoverSlot*> slots;
    int taps = 0;
};

// A leaving slot may clear the shared index only while the index is still its own. Otherwise slot
// 0's late leave would wipe out the 1 that slot 1 has just set, and the card would vanish between
// neighbours. Events are sent directly to fix this order.
TEST_F(HoverSlotTest, NeighbourStaysHoveredWhateverTheEventOrder) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(slots[0], &enter);
    QApplication::sendEvent(slots[1], &enter);
    QApplication::sendEvent(slots[0], &leave); // the leave arrives after the neighbour's enter
    EXPECT_EQ(hovered.value(), 1);
    QApplication::sendEvent(slots[1], &leave);
    EXPECT_EQ(hovered.value(), std::nullopt);
    EXPECT_EQ(slots[1]->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(slots[0]->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(slots[0], Qt::LeftButton);
    QTest::mouseClick(slots[1], Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(slots[1]->accessibleName(), QStringLiteral("Column 1"));
}

TEST_F(HoverSlotTest, LayerPlacesTheCardAndTakesNoMouse) {
    // Setting the shared index is enough to bring up the card; no mouse event is involved.
    hovered.set(2);
    HoverTooltipLayer* layer = HoverTooltipLayer::of(&window);
    // The layer lies over the columns, so if it took the mouse it would cut them off from their
    // own enter and leave events.
    EXPECT_TRUE(layer->testAttribute(Qt::WA_TransparentForMouseEvents));
    const std::optional<QRectF> card = layer->cardRect();
    ASSERT_TRUE(card);
    // QRect::right() is one less than the true edge, hence the + 1 below. With a right margin of
    // 20 in a window 600 wide, the edge is 580, which is inside the limit of 592.
    const QRect slot(slots[2]->mapTo(&window, QPoint(0, 0)), slots[2]->size());
    // The right-hand column's card: trailing edges flush (kept 8 inside), 6 above the column.
    EXPECT_DOUBLE_EQ(card->right(), std::min<double>(slot.right() + 1, window.width() - 8));
    EXPECT_DOUBLE_EQ(card->bottom(), slot.top() - 6);
    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&window, appearance);
        EXPECT_TRUE(pixelIs(image, (card->topLeft() + QPointF(20, card->height() - 4)).toPoint(),
                            Theme::color(ColorRole::bgElevated)));
    }
    hovered.set(std::nullopt);
    EXPECT_FALSE(layer->cardRect());
}

QChartView* monthChart(QWidget* parent) {
    auto* chart = new QChart;
    auto* set = new QBarSet(QStringLiteral("Cash"));
    *set << 5 << 8 << 3 << 6;
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append({QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr")});
    // An axis has to belong to the chart before a series can attach to it, so addAxis comes before
    // attachAxis for both axes.
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, 10);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    auto* view = new QChartView(chart, parent);
    view->resize(640, 360);
    return view;
}

TEST(ChartHoverOverlayTest, PointerMapsToCategoryAndCardStaysInPlot) {
    QWidget window;
    window.resize(700, 400);
    QChartView* view = monthChart(&window);
    // The names repeat the chart's axis labels in the same order, because the overlay finds a
    // category by its position.
    ChartHoverOverlay hover(
        view, {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr")});
    std::vector<std::optional<QString>> seen;
    std::vector<QString> tapped;
    hover.onHover = [&](const std::optional<QString>& category) { seen.push_back(category); };
    hover.marks = [](const QString& category) -> std::optional<HoverMarks> {
        HoverMarks marks;
        marks.kind = HoverMarks::Kind::line;
        // Only the last category asks for its card on the leading side, where there is still plot
        // to hold it.
        marks.flip = category == QStringLiteral("Apr");
        marks.tooltip = {category, {{QStringLiteral("Cash"), QStringLiteral("$6.00"), Qt::blue, false}}, std::nullopt};
        return marks;
    };
    window.show();
    QApplication::processEvents();
    QWidget* viewport = view->viewport();
    const auto moveTo = [&](double x, int y) { test::hover(viewport, QPoint(qRound(x), y)); };
    moveTo(hover.categoryX(2), 20); // above the plot: only x counts
    EXPECT_EQ(hover.hovered(), QStringLiteral("Mar"));
    // Four categories share a plot less than 640 wide, so 3 pixels from the centre is still March,
    // and onHover speaks only when the category changes.
    moveTo(hover.categoryX(2) + 3, 300); // the same category: not told again
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor); // no click action: the cursor stays

    const QRectF plot = view->chart()->plotArea();
    // The first and last categories are where a card would most easily run out of the plot; one
    // pixel is allowed for rounding.
    for (int index : {0, 3}) {
        moveTo(hover.categoryX(index), 100);
        const std::optional<QRectF> card = hover.cardRect();
        ASSERT_TRUE(card);
        EXPECT_GE(card->left(), plot.left() - 1);
        EXPECT_LE(card->right(), plot.right() + 1);
        if (index == 3) {
            EXPECT_LT(card->right(), hover.categoryX(3)); // flipped to the leading side
        }
    }
    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&window, appearance);
        const QRectF card = *hover.cardRect();
        // This card is in the viewport's coordinates, unlike the tooltip layer's, so the point is
        // mapped to the window before the image is read. April's card is still up from the loop
        // above.
        const QPoint inside =
            viewport->mapTo(&window, (card.topLeft() + QPointF(card.width() / 2, card.height() - 4)).toPoint());
        EXPECT_TRUE(pixelIs(image, inside, Theme::color(ColorRole::bgElevated)));
    }

    hover.onTap = [&](const QString& category) { tapped.push_back(category); };
    // The cursor is checked after a fresh move, now that a click action is set.
    moveTo(hover.categoryX(1), 100);
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(qRound(hover.categoryX(1)), 100));
    EXPECT_EQ(tapped, std::vector<QString>{QStringLiteral("Feb")});
    QEvent leave(QEvent::Leave);
    // The leave goes to the viewport, which is the widget that receives the mouse in a chart view.
    // It ends the hover and is reported as an empty category.
    QApplication::sendEvent(viewport, &leave);
    EXPECT_EQ(hover.hovered(), std::nullopt);
    EXPECT_EQ(seen.back(), std::nullopt);
}

} // namespace
} // namespace kelvo
