/*
 * Checks at which edges a fade over a scroll area shows: for content that fits, content that goes
 * on below, and content scrolled to its end. Each case builds its own 200 by 200 area, and the
 * content's minimum height decides whether there is anything to scroll.
 */
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "app/views/kit/Theme.h"
#include "app/views/kit/layout/ScrollFade.h"

namespace kelvo {
namespace {

TEST(ScrollFadeTest, FadesTheEdgesBeyondWhichTheListGoesOn) {
    Theme::setAppearanceSetting(AppearanceSetting::dark);
    const struct {
        int contentHeight;
        bool scrolledToEnd;
        bool top;
        bool bottom;
    } cases[] = {
        {100, false, false, false}, // fits: no fade
        {600, false, false, true},  // rows below
        {600, true, true, false},   // at the end: rows above only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentHeight);
        QScrollArea area;
        area.setFrameShape(QFrame::NoFrame);
        // The content fills the viewport but never shrinks below its minimum: 100 grows to 200 and
        // leaves nothing to scroll, while 600 leaves a range of 400.
        area.setWidgetResizable(true);
        auto* content = new QWidget;
        content->setMinimumHeight(c.contentHeight);
        area.setWidget(content);
        auto* fade = new ScrollFade(&area, ColorRole::bgElevated);
        area.resize(200, 200);
        area.show();
        // The scroll range is set by the layout; before it the maximum could still be 0 and
        // scrolling to the end would do nothing.
        QApplication::processEvents();
        if (c.scrolledToEnd) area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        EXPECT_EQ(fade->fadesTop(), c.top);
        EXPECT_EQ(fade->fadesBottom(), c.bottom);
        EXPECT_EQ(fade->geometry(), area.viewport()->geometry());
        // The last pixel row of a faded edge is the ground's colour, give or take rounding.
        if (c.bottom) {
            const QImage image = fade->grab().toImage();
            const QColor edge = image.pixelColor(10, image.height() - 1);
            const QColor ground = Theme::color(ColorRole::bgElevated);
            EXPECT_LE(std::abs(edge.red() - ground.red()) + std::abs(edge.green() - ground.green()) +
                          std::abs(edge.blue() - ground.blue()),
                      3);
        }
    }
}

} // namespace
} // namespace kelvo
