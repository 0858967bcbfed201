// Every road to a screen shows that screen alone with the keys on it: the sidebar, the palette's
// Go to, a list's row that leads on to another screen, Back and Forward. A row that leads on
// changes the screen and what the next screen opens with at once, so the page area is asked for
// a page while it is building one; whatever the order, one page is left, shown, with the keys.

#include <QAccessible>
#include <QApplication>
#include <QListView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/state/InvestmentsState.h"
#include "app/store/state/LedgerState.h"
#include "app/views/reports/ReportTable.h"
#include "app/views/kit/lists/ListView.h"
#include "core/records/RecurringItem.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/FocusNews.h"
#include "support/SampleBooks.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::screen_roads_test {
namespace {

using namespace test;

// What is wrong with the page area of `w` now that `screen` is to be shown: another page than
// the one of the screen is shown beside it, or the keys are in a page that is not the one shown,
// or outside the page unless `keysMayStayOut` (the sidebar's keys stay on the sidebar).
std::string oneScreenShown(DemoWindow& w, Screen screen, bool keysMayStayOut = false) {
    std::string wrong;
    if (w.store->screen() != screen) wrong += "the store shows " + std::string(enumName(w.store->screen())) + "; ";
    int shown = 0;
    for (QWidget* child : w.pageArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        ++shown;
        if (child != w.page()) wrong += "a page " + child->objectName().toStdString() + " is left shown; ";
    }
    if (shown != 1) wrong += std::to_string(shown) + " pages shown; ";
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        wrong += "the keys are nowhere; ";
    else if (w.pageArea()->isAncestorOf(focus) && !w.page()->isAncestorOf(focus))
        wrong += "the keys are on " + focus->objectName().toStdString() + " of a page not shown; ";
    else if (!keysMayStayOut && !w.page()->isAncestorOf(focus))
        wrong += "the keys are on " + focus->objectName().toStdString() + " outside the page; ";
    return wrong;
}

// What a screen reader says of the row the keys are on in a list.
QString rowHeard() {
    QAccessibleInterface* face = focusedElement();
    return face ? face->text(QAccessible::Name) : QString();
}

// A row of a list that leads on to another screen: on `from`, the row the keys reach by `key`
// (End for the last, Down for the next) that says `words`, and the screen Return on it
// shows.
struct LeadOnRow {
    const char* name;
    Screen from;
    Qt::Key key;
    const char* words;
    Screen to;
};

const LeadOnRow leadOnRows[] = {
    {"the bills' note on the other repeating payments", Screen::bills, Qt::Key_End, "Repeating payments", Screen::recurring},
    {"a repeating bill", Screen::bills, Qt::Key_Down, "Studio plotter lease", Screen::recurring},
};

// The demo books with a bill that repeats each month, so the bills list shows it among the
// repeating bills of the next thirty days above the note on the other repeating payments.
Workspace booksWithARepeatingBill() {
    Workspace books = demoSample();
    for (const RecurringItem& item : books.recurring) {
        if (!item.invoice || item.isPaused) continue;
        RecurringItem lease = item;
        lease.id = Uuid::random();
        lease.name = "Studio plotter lease";
        lease.frequency = frequency::Monthly{1};
        lease.end.reset();
        lease.times.reset();
        lease.interval.reset();
        lease.invoice->kind = DocumentKind::bill;
        books.recurring.append(std::move(lease));
        break;
    }
    return books;
}

// Follows `row` by keys: on its screen, Tab to its list, the key to the row, Return.
bool follow(DemoWindow& w, const LeadOnRow& row) {
    w.store->setScreen(row.from);
    letEventsRun();
    auto* list = qobject_cast<ListView*>(
        tabInPageTo(w, [](QWidget* focus) { return qobject_cast<ListView*>(focus) != nullptr; }));
    if (!list) return false;
    for (int step = 0; step < 60 && !rowHeard().contains(QString::fromUtf8(row.words)); ++step)
        pressKey(w.window.get(), row.key);
    if (!rowHeard().contains(QString::fromUtf8(row.words))) return false;
    pressKey(w.window.get(), Qt::Key_Return);
    return true;
}

// A road from one screen to another, and back.
struct Road {
    const char* name;
    /// Takes the road, its last step through `last`; false where it is not there.
    std::function<bool(DemoWindow&, Screen, const std::function<void()>& last)> go;
    /// Whether the keys stay where the road was taken, outside the page.
    bool keysStayOut = false;
};

const Road roads[] = {
    {"a click on the sidebar",
     [](DemoWindow& w, Screen screen, const std::function<void()>& last) {
         auto* row = w.window->findChild<QWidget*>(QStringLiteral("sidebar-") + QString::fromUtf8(enumName(screen).data()));
         if (!row || !row->isVisible()) return false;
         last();
         click(row);
         return true;
     }},
    {"the sidebar by keys",
     [](DemoWindow& w, Screen screen, const std::function<void()>& last) {
         const QString row = QStringLiteral("sidebar-") + QString::fromUtf8(enumName(screen).data());
         const auto on = [] {
             QWidget* focus = QApplication::focusWidget();
             return focus ? focus->objectName() : QString();
         };
         for (int press = 0; press < 3 && !on().startsWith(QLatin1String("sidebar-")); ++press)
             pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
         for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
             for (int step = 0; step < 40 && on() != row; ++step) pressKey(w.window.get(), key);
         if (on() != row) return false;
         last();
         pressKey(w.window.get(), Qt::Key_Space);
         return true;
     },
     true},
    {"the palette's Go to",
     [](DemoWindow& w, Screen screen, const std::function<void()>& last) {
         if (!toScreenInThePalette(w, screen)) return false;
         last();
         pressKey(w.window.get(), Qt::Key_Return);
         return true;
     }},
};

// Each list's row that leads on, followed by keys, then each road on to Profit & loss and
// Back and Forward: every step shows one screen with the keys on it, at both sizes; from the
// road's last step the keys go straight there, a screen reader saying no stop on the way.
TEST(ScreenRoadsTest, EveryRoadShowsOneScreenWithTheKeysOnIt) {
    for (const WindowSize& size : windowSizes)
        for (const LeadOnRow& row : leadOnRows)
            for (const Road& road : roads) {
                SCOPED_TRACE(std::string(size.name) + ", " + row.name + ", " + road.name);
                DemoWindow w(size.size, booksWithARepeatingBill());
                ASSERT_TRUE(follow(w, row)) << "the keys did not come to the row";
                EXPECT_EQ(oneScreenShown(w, row.to), "") << "the row's screen";
                FocusNews news;
                ASSERT_TRUE(road.go(w, Screen::profitAndLoss, [&news] { news.clear(); })) << "the road is not there";
                EXPECT_EQ(oneScreenShown(w, Screen::profitAndLoss, road.keysStayOut), "") << "the road's screen";
                EXPECT_EQ(news.detour(), "") << "the road's screen";
                for (const auto& [key, screen, step] : {std::tuple{Qt::Key_Left, row.to, "back"},
                                                        std::tuple{Qt::Key_Right, Screen::profitAndLoss, "forward"}}) {
                    news.clear();
                    pressKey(w.window.get(), key, Qt::AltModifier);
                    EXPECT_EQ(oneScreenShown(w, screen, road.keysStayOut), "") << step;
                    EXPECT_EQ(news.detour(), "") << step;
                }
            }
}

// Clicks the row `id` of the report shown in `w` where it is drawn; the account it names, none
// when the report has no such row.
std::optional<Uuid> clickReportRow(DemoWindow& w, const std::string& id) {
    auto* table = w.page()->findChild<ReportTableList*>();
    if (!table) return std::nullopt;
    const std::vector<ReportRowView>& rows = table->tableModel()->rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ReportRowView& each) { return each.id == id; });
    if (row == rows.end() || !row->target.accountID) return std::nullopt;
    const Uuid account = *row->target.accountID;
    const QModelIndex index = table->tableModel()->index(static_cast<int>(row - rows.begin()), 0);
    table->scrollTo(index);
    letEventsRun();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
    letEventsRun();
    return account;
}

// The rows of a report that lead away from it: an investment account's row to the investments
// screen filtered to it, a line of an account's ledger panel to that entry in the general ledger,
// and the panel's button to the account's general ledger. The report's page, which the click came
// from, goes as the new screen shows.
TEST(ScreenRoadsTest, AReportsRowsAndLedgerPanelLeadToTheirScreens) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setScreen(Screen::balanceSheet);
        letEventsRun();
        const std::optional<Uuid> stocks = clickReportRow(w, "assets.1610");
        ASSERT_TRUE(stocks);
        EXPECT_EQ(oneScreenShown(w, Screen::investments), "") << "an investment account's row";
        EXPECT_EQ(w.store->state<InvestmentsState>().investmentsAccountID, stocks);

        for (const bool byLine : {true, false}) {
            SCOPED_TRACE(byLine ? "a line of the ledger panel" : "the ledger panel's button");
            w.store->setScreen(Screen::profitAndLoss);
            letEventsRun();
            const std::optional<Uuid> sales = clickReportRow(w, "income.4100");
            ASSERT_TRUE(sales);
            auto* panel = w.page()->findChild<QWidget*>(QStringLiteral("reportLedgerPanel"));
            ASSERT_TRUE(panel && panel->isVisible());
            if (byLine) {
                auto* lines = panel->findChild<QListView*>(QStringLiteral("reportLedgerLines"));
                ASSERT_TRUE(lines && lines->model()->rowCount() > 0);
                const QModelIndex first = lines->model()->index(0, 0);
                QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, lines->visualRect(first).center());
            } else {
                auto* open = panel->findChild<QWidget*>(QStringLiteral("reportLedgerOpen"));
                ASSERT_TRUE(open);
                click(open);
            }
            letEventsRun();
            EXPECT_EQ(oneScreenShown(w, Screen::generalLedger, true), "");
            EXPECT_EQ(w.store->state<LedgerState>().ledgerAccountID, sales);
        }
    }
}
} // namespace
} // namespace kelvo::screen_roads_test
