#include <QApplication>
#include <QScrollBar>
#include <QStringListModel>

#include <gtest/gtest.h>

#include "app/views/kit/ViewContext.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {
namespace {

// A screen's list as the areas make one: the kit's base, following the window's context.
class ContextList : public ListView {
public:
    explicit ContextList(ViewContext& context) { followSnapshot(context); }
};

// A long list shows its scroll bar in the window, none while the window renders a snapshot
// (which shows the start of the list), and shows it again when the snapshot ends; a list made
// during a snapshot starts without one.
TEST(ListViewTest, ScrollBarFollowsTheWindowIntoAndOutOfASnapshot) {
    QStringList rows;
    for (int i = 0; i < 200; ++i) rows << QStringLiteral("Row %1").arg(i);
    QStringListModel model(rows);
    ViewContext context;
    const auto shown = [&model](ContextList& list) {
        list.setModel(&model);
        list.resize(640, 400);
        list.show();
        QApplication::processEvents();
    };
    ContextList list(context);
    shown(list);
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

    context.setSnapshot(true);
    QApplication::processEvents();
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
    ContextList madeInSnapshot(context);
    shown(madeInSnapshot);
    EXPECT_FALSE(madeInSnapshot.verticalScrollBar()->isVisible());

    context.setSnapshot(false);
    QApplication::processEvents();
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_TRUE(madeInSnapshot.verticalScrollBar()->isVisible());
}

} // namespace
} // namespace kelvo
