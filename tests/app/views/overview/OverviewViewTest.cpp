/*
 * Drives the home screen with simulated clicks over books held in memory and checks what reaches
 * the store, the preferences and the layout. Most tests build their own page, which ties a store,
 * a width context and the view together; the last one opens a whole demo window instead. A click
 * changes the store (screen, sheet, books), and the tests read the result back from there or from
 * the view. The view catches up through the event loop, so a direct edit of the store or the
 * context is followed by a round of events before the view is checked.
 */
#include <QApplication>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <variant>

#include "OverviewTestBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SetupState.h"
#include "app/views/attention/AttentionParts.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/overview/CashChartCard.h"
#include "app/views/overview/DashboardCards.h"
#include "app/views/overview/FigureTilesView.h"
#include "app/views/overview/OverviewView.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/PaintedText.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/TempFolder.h"

namespace kelvo::overview_view_test {
namespace {

using namespace test;

// The home screen over some books at a content width, in a window of its own.
struct Page {
    explicit Page(Workspace books, LocalDate today, double width = 1300)
        : preferences(folder / "preferences.json"), store(std::move(books), std::nullopt, options()) {
        store.setToday(today);
        context.setContentWidth(width);
        view = std::make_unique<OverviewView>(store, context, overviewAttentionParts());
        // The widget takes whole pixels while the context keeps the fraction: a width of 1099.5
        // gives a widget 1099 wide.
        view->resize(static_cast<int>(width), 900);
        view->show();
        settle();
    }
    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    // Handling one event can queue others, so several passes run. The count is fixed: work that
    // waits on a longer timer may not be finished afterwards.
    static void settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    // Without a point the click lands on the widget's centre. QPoint(0, 0) counts as null too, so
    // the top left corner can't be clicked this way.
    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        settle();
    }

    // The order of these members matters. The preferences file lives in the folder and the store
    // is given a pointer to the preferences, so each must exist before the next; on the way out
    // the view goes first and the folder last.
    TempFolder folder;
    Preferences preferences;
    AppStore store;
    ViewContext context;
    std::unique_ptr<OverviewView> view;
};

TEST(OverviewViewTest, NewBooksShowTheGuidedSetupAndAskForRoom) {
    OverviewTestBooks b;
    // The test books come with the setup skipped, which would show the dashboard.
    b.books.setup.isSkipped = false;
    Page page(b.books, b.today);
    EXPECT_TRUE(page.view->showsSetup());
    EXPECT_EQ(page.store.pageRoom(), PageRoom(656, 656));
    // "New transaction" opens the entry editor whatever the body.
    page.click(page.view->findChild<QWidget*>(QStringLiteral("overviewNewTransaction")));
    ASSERT_TRUE(page.store.sheet());
    EXPECT_TRUE(std::holds_alternative<sheets::Entry>(*page.store.sheet()));

    page.store.perform(QStringLiteral("Skip"), [](Workspace& books) { books.setup.isSkipped = true; });
    Page::settle();
    EXPECT_FALSE(page.view->showsSetup());
    // The request for room must go away with the guided setup, or the dashboard would keep it.
    EXPECT_EQ(page.store.pageRoom(), std::nullopt);
}

TEST(OverviewViewTest, ContinueSetupBringsTheGuidedSetupBackAndUndoesToTheDashboard) {
    OverviewTestBooks b;
    Page page(b.books, b.today);
    ASSERT_FALSE(page.view->showsSetup());
    SetupCard* card = page.view->dashboard()->setupCard();
    ASSERT_TRUE(card->isVisible());
    page.click(page.view->findChild<QWidget*>(QStringLiteral("overviewContinueSetup")));
    EXPECT_FALSE(page.store.workspace().setup.isSkipped);
    EXPECT_TRUE(page.view->showsSetup());
    // Continuing the setup is an ordinary undoable step on the books, so a single undo restores
    // the skipped flag and with it the dashboard.
    page.store.undoGroup()->undo();
    Page::settle();
    EXPECT_TRUE(page.store.workspace().setup.isSkipped);
    EXPECT_FALSE(page.view->showsSetup());
}

TEST(OverviewViewTest, CompletingTheSetupOnScreenKeepsItForTheReadyView) {
    OverviewTestBooks b;
    b.books.setup.isSkipped = false;
    Page page(b.books, b.today);
    ASSERT_TRUE(page.view->showsSetup());
    page.store.perform(QStringLiteral("Done"), [](Workspace& books) {
        books.setup.markedDone = {SetupStep::profile, SetupStep::bankAccounts, SetupStep::openingBalances,
                                  SetupStep::recurring, SetupStep::taxCodes};
    });
    Page::settle();
    // Finishing the last step while the setup is on screen raises this flag, and the flag alone
    // keeps the setup showing. Without it the page would jump to the dashboard at once.
    EXPECT_TRUE(page.store.state<SetupState>().setupReadyPending);
    EXPECT_TRUE(page.view->showsSetup());
    page.store.editState<SetupState>([](SetupState& state) { state.setupReadyPending = false; });
    Page::settle();
    EXPECT_FALSE(page.view->showsSetup());
    EXPECT_FALSE(page.view->dashboard()->setupCard()->isVisible());
}

TEST(OverviewViewTest, TilesChartAndCardsLeadToTheirScreens) {
    const Workspace demo = SampleData::demo();
    Page page(demo, SampleData::demoToday());
    OverviewDashboard* dashboard = page.view->dashboard();
    ASSERT_TRUE(dashboard->isWide());
    page.click(dashboard->tiles()->card(0));
    EXPECT_EQ(page.store.screen(), Screen::banking);
    // Nothing here swaps the view when the store's screen changes, so the same dashboard can be
    // clicked again and again.
    page.click(dashboard->tiles()->card(3));
    ASSERT_TRUE(page.store.sheet());
    EXPECT_TRUE(std::holds_alternative<sheets::CompanyValue>(*page.store.sheet()));
    page.click(dashboard->profit());
    EXPECT_EQ(page.store.screen(), Screen::analytics);
    page.click(dashboard->targets()->header()->link());
    EXPECT_EQ(page.store.screen(), Screen::goals);
    // The screen is goals by now, so the banking check below can't pass on what the first tile
    // left behind.
    page.click(dashboard->accounts()->findChild<QWidget*>(QStringLiteral("overviewAccount")));
    EXPECT_EQ(page.store.screen(), Screen::banking);

    // More than five items: five rows and "Open all", which opens the attention centre.
    QWidget* openAll = dashboard->attention()->findChild<QWidget*>(QStringLiteral("overviewAttentionAll"));
    ASSERT_NE(openAll, nullptr);
    EXPECT_EQ(dashboard->attention()->findChildren<AttentionRow*>().size(), 5);
    page.click(openAll);
    EXPECT_TRUE(page.store.isAttentionOpen());

    // A click on a month of the chart opens its transactions.
    CashChartCard* chart = dashboard->chart();
    // Measured from the right and bottom edges to hit the latest month: in a chart 800 wide, x is
    // 740.
    const QPoint bars(chart->width() - 60, chart->height() - 80);
    // The hover comes first and is asserted, so a point that misses the bars fails here and not at
    // the click.
    QTest::mouseMove(chart, bars);
    Page::settle();
    ASSERT_TRUE(chart->hovered());
    page.click(chart, bars);
    EXPECT_EQ(page.store.screen(), Screen::transactions);
    // The month is kept as its first day: a today of 15 June gives 1 June.
    EXPECT_EQ(page.store.state<LedgerState>().transactionsMonth, page.store.today().startOfMonth());
}

TEST(OverviewViewTest, PickingAFigureIsRememberedAndTheSpanToo) {
    const Workspace demo = SampleData::demo();
    Page page(demo, SampleData::demoToday());
    FigureMenu* menu = page.view->dashboard()->tiles()->menu();
    page.click(menu);
    ASSERT_TRUE(menu->isOpen());
    // Searched from the window, so the option is found wherever in it the open list is parented.
    QWidget* growth = page.view->window()->findChild<QWidget*>(QStringLiteral("overviewFigure-growth"));
    ASSERT_NE(growth, nullptr);
    page.click(growth);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(page.view->figure(), OverviewFigure::growth);
    EXPECT_EQ(page.preferences.value(overviewFigureKey).string(), "growth");

    // A second click on the button closes the list again.
    page.click(menu);
    ASSERT_TRUE(menu->isOpen());
    // Guards against the press closing the list and the release opening it again.
    page.click(menu);
    EXPECT_FALSE(menu->isOpen());

    page.click(page.view->findChild<QWidget*>(QStringLiteral("overviewChart12")));
    EXPECT_EQ(page.preferences.value("overviewChartMonths").integer(), 12);
}

TEST(OverviewViewTest, NarrowPagesStackTheCards) {
    const Workspace demo = SampleData::demo();
    // Just under the switch to the wide layout, which the default width of 1300 already gets.
    Page page(demo, SampleData::demoToday(), 1099.5);
    OverviewDashboard* dashboard = page.view->dashboard();
    EXPECT_FALSE(dashboard->isWide());
    EXPECT_EQ(dashboard->attention()->width(), dashboard->chart()->width());
    EXPECT_GT(dashboard->accounts()->y(), dashboard->profit()->y());

    // Only the context changes and the widget isn't resized here, so the layout has to follow the
    // context's width.
    page.context.setContentWidth(1400);
    Page::settle();
    EXPECT_TRUE(dashboard->isWide());
    EXPECT_EQ(dashboard->attention()->width(), 420);
    // An equal top edge means the two cards now sit side by side.
    EXPECT_EQ(dashboard->attention()->y(), dashboard->chart()->y());
}

// New books have no costs yet: the Runway tile's line under its dash is a whole sentence ("Cash ÷
// average monthly costs, if all income stopped"), longer than a tile is wide in a window of
// 1440 points. Every tile paints its texts whole, the sentence on the lines it needs, in English
// and in German at both window sizes.
TEST(OverviewViewTest, TheTilesPaintTheLineUnderTheirFigureWhole) {
    Workspace fresh;
    fresh.reporting = CurrencyCode::usd();
    fresh.setup.isSkipped = true;
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de})
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " " + size.name);
            // Set before the window is built, so its texts are made in this language, and
            // destroyed after it.
            const ScopedLanguage scoped(language);
            DemoWindow w(size.size, fresh);
            w.store->setScreen(Screen::overview);
            letEventsRun();
            auto* runway = w.window->findChild<StatCard*>(QStringLiteral("overviewRunwayTile"));
            ASSERT_TRUE(runway && runway->isVisible());
            const QString sentence = kelvo::tr("Cash ÷ average monthly costs, if all income stopped");
            QStringList painted;
            // A wrapped sentence is painted as several runs, one per line. Joining them with
            // spaces makes it whole again for the comparison, while the failure message puts a bar
            // at each break.
            for (const QString& run : textsPaintedBy(runway)) painted << run;
            EXPECT_TRUE(painted.join(QLatin1Char(' ')).contains(sentence)) << painted.join(u'|').toStdString();
            for (const char* name : {"overviewCashTile", "overviewRunwayTile", "overviewFigureTile", "overviewValueTile"}) {
                auto* tile = w.window->findChild<StatCard*>(QString::fromLatin1(name));
                ASSERT_TRUE(tile);
                // U+2026 is the ellipsis that Qt puts where it cuts a text short, so finding none
                // means nothing was elided.
                for (const QString& run : textsPaintedBy(tile))
                    EXPECT_FALSE(run.contains(QChar(0x2026))) << name << ": " << run.toStdString();
            }
        }
}

} // namespace
} // namespace kelvo::overview_view_test
