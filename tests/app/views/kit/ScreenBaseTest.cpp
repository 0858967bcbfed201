#include <QApplication>

#include <gtest/gtest.h>

#include "app/views/kit/ScreenBase.h"
#include "app/views/kit/ScreenHeader.h"

namespace kelvo {
namespace {

class CountingScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;
    int refreshes = 0;
    int appears = 0;
    int leaves = 0;

protected:
    void refresh() override { ++refreshes; }
    void onAppear() override { ++appears; }
    void onLeave() override { ++leaves; }
};

TEST(ScreenBaseTest, ManyChangesInOneTurnRefreshOnce) {
    ViewContext context;
    CountingScreen screen(context);
    screen.requestRefresh();
    screen.requestRefresh();
    context.setContentWidth(900); // the context's changes ask too
    context.setSidebarRail(true);
    EXPECT_EQ(screen.refreshes, 0);
    QApplication::processEvents();
    EXPECT_EQ(screen.refreshes, 1);
    screen.requestRefresh();
    QApplication::processEvents();
    EXPECT_EQ(screen.refreshes, 2);
}

TEST(ScreenBaseTest, AppearAndLeaveFollowVisibilityAndTheHeaderComesFirst) {
    ViewContext context;
    CountingScreen screen(context);
    screen.show();
    EXPECT_EQ(screen.appears, 1);
    screen.hide();
    EXPECT_EQ(screen.leaves, 1);
    ASSERT_NE(screen.header(), nullptr);
    EXPECT_EQ(screen.layout()->itemAt(0)->widget(), screen.header());
}

} // namespace
} // namespace kelvo
