/*
 * Drives a real toolbar in a shown window: opens the Compare menu, clicks a row, and checks the
 * options handed to the callback and the menu's closing. It then sets compact props and checks
 * that the rebuilt button moves its texts into the tooltip.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "app/views/kit/ViewContext.h"
#include "app/views/reports/ReportToolbar.h"
#include "app/views/reports/ToolbarMenuButton.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/samples/SampleData.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_toolbar_test {
namespace {

using test::day;

TEST(ReportToolbarTest, PickingAComparisonStoresOnlyItAndClosesTheMenu) {
    ViewContext context;
    report_test::StoreFixture fixture;
    AppStore& store = fixture.over(SampleData::demo(), day("2026-12-15"), true);
    QWidget window;
    window.resize(1200, 600);
    // The window is the parent and deletes the toolbar, so the raw pointer needs no delete.
    auto* toolbar = new ReportToolbar(store, &window);
    toolbar->setGeometry(0, 0, 1200, 48);
    std::optional<ReportOptions> stored;
    toolbar->onOptions = [&](const ReportOptions& options) { stored = options; };
    ReportToolbar::Props props;
    props.options = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
    // Basis and amounts are set before the pick so the comparison below shows they come through it
    // unchanged.
    props.options.basis = ReportBasis::cash;
    props.options.amounts = ReportScale::thousands;
    props.ready = true;
    toolbar->setProps(props, ReportOptionsStore::report(store, ReportKind::profitAndLoss));
    window.show();

    auto* compare = toolbar->findChild<ToolbarMenuButton*>(QStringLiteral("reportCompare"));
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->toolTip(), QString()); // its texts are on the button
    compare->click();
    ASSERT_TRUE(compare->isOpen());
    // Searched from the window rather than the toolbar, and only after the click has opened the
    // menu.
    const QList<ReportMenuRowView*> rows = window.findChildren<ReportMenuRowView*>();
    ASSERT_EQ(rows.size(), 3);
    // The third row is the same period last year.
    rows[2]->click();
    ASSERT_TRUE(stored);
    ReportOptions expected = props.options;
    expected.comparison = ReportComparison::previousYear;
    EXPECT_EQ(*stored, expected);
    EXPECT_FALSE(compare->isOpen());

    // A compact toolbar: the symbol alone, the texts in the tooltip.
    props.compact = true;
    toolbar->setProps(props, ReportOptionsStore::report(store, ReportKind::profitAndLoss));
    // Controls released with deleteLater stay children until this event is delivered, so without
    // it findChild could return the old button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old controls
    compare = toolbar->findChild<ToolbarMenuButton*>(QStringLiteral("reportCompare"));
    ASSERT_TRUE(compare);
    // Still None after the earlier pick: the callback only filled the local variable, and the
    // toolbar shows the props it is given.
    EXPECT_EQ(compare->toolTip(), QStringLiteral("Compare: None"));
}

} // namespace
} // namespace kelvo::report_toolbar_test
