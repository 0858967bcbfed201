#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "app/store/AppStore.h"
#include "app/store/state/PlannerState.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/planner/ForecastChartCard.h"
#include "app/views/planner/ForecastTab.h"
#include "app/views/planner/ForecastTable.h"
#include "app/views/planner/PlannerView.h"
#include "app/views/planner/ScenarioDetail.h"
#include "app/views/planner/BudgetEditor.h"
#include "app/views/planner/BudgetsTab.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/SuggestedBudgetsCard.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/ScenariosTab.h"
#include "app/views/planner/model/PlannerShell.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"

namespace kelvo::planner_view_test {
namespace {

using namespace test;

// The planner over the demo books, in a window of its own.
struct Page {
    explicit Page(Workspace books, double width = 1300, QString tab = QStringLiteral("Forecast"))
        : preferences(folder / "preferences.json"), store(std::move(books), std::nullopt, options()) {
        store.setToday(LocalDate(2026, 12, 31));
        context.setContentWidth(width);
        view = std::make_unique<PlannerView>(store, context, [this](const QString& q) { asked.push_back(q); }, tab);
        view->resize(static_cast<int>(width), 900);
        view->show();
        settle();
    }
    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    static void settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    TempFolder folder;
    Preferences preferences;
    AppStore store;
    ViewContext context;
    std::vector<QString> asked;
    std::unique_ptr<PlannerView> view;
};

TEST(PlannerViewTest, TakesOverATabRequestAndClearsIt) {
    Page page(SampleData::demo());
    EXPECT_EQ(page.view->tab(), QStringLiteral("Forecast"));
    page.store.editState<PlannerState>([](PlannerState& state) { state.plannerTab = "Budgets"; });
    Page::settle();
    EXPECT_EQ(page.view->tab(), QStringLiteral("Budgets"));
    EXPECT_FALSE(page.store.state<PlannerState>().plannerTab.has_value());
}

TEST(PlannerViewTest, NewScenarioIsAddedAsOneStepAndShown) {
    Page page(SampleData::demo());
    const std::size_t before = page.store.workspace().scenarios.size();
    page.view->newScenario();
    Page::settle();
    ASSERT_EQ(page.store.workspace().scenarios.size(), before + 1);
    const Scenario& added = page.store.workspace().scenarios.back();
    EXPECT_EQ(added.name, "Scenario " + std::to_string(before + 1));
    EXPECT_EQ(page.view->tab(), QStringLiteral("Scenarios"));
    EXPECT_EQ(page.view->scenarioID(), added.id);

    page.view->askAI();
    ASSERT_EQ(page.asked.size(), 1U);
    EXPECT_EQ(page.asked.front(), PlannerShell::askPrompt());
}

TEST(PlannerViewTest, CompareChoicesAreKeptInThePreferences) {
    Page page(SampleData::demo());
    const RecordList<Scenario>& scenarios = page.store.workspace().scenarios;
    ASSERT_GE(scenarios.size(), 2U);
    page.view->setCompareIDs({scenarios[1].id, scenarios[0].id});
    Page::settle();
    EXPECT_EQ(PlannerShell::storedCompare(page.preferences),
              scenarios[1].id.toString() + "," + scenarios[0].id.toString());
    ForecastChartCard* chart = page.view->forecast()->chart();
    ASSERT_EQ(chart->chart().series.size(), 2U);
    EXPECT_EQ(chart->chart().series[0].id, scenarios[1].id);
    // One scenario line per compared scenario in the table.
    const auto& shown = page.view->forecast()->table()->table().shown;
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& line) { return line.id.starts_with("s-"); }), 2);
}

TEST(PlannerViewTest, ScenarioChartChoicesLastWhileTheTabShows) {
    Page page(SampleData::demo(), 1300, QStringLiteral("Scenarios"));
    const RecordList<Scenario>& scenarios = page.store.workspace().scenarios;
    ASSERT_GE(scenarios.size(), 2U);
    ScenariosTab* tab = page.view->scenarios();
    tab->toggle(scenarios[0].id); // the shown one stays on the chart
    EXPECT_TRUE(tab->compared().empty());
    tab->toggle(scenarios[1].id);
    EXPECT_EQ(tab->compared(), std::vector<Uuid>{scenarios[1].id});
    page.view->setTab(QStringLiteral("Forecast"));
    Page::settle();
    EXPECT_TRUE(tab->compared().empty());
}

TEST(PlannerViewTest, RenamingTrimsBlanksAndIgnoresEmptyOrSameNames) {
    Page page(SampleData::demo(), 1300, QStringLiteral("Scenarios"));
    ScenarioDetail* detail = page.view->scenarios()->detail();
    const Uuid id = page.store.workspace().scenarios[0].id;
    const std::string before = page.store.workspace().scenarios[0].name;
    const struct {
        QString typed;
        std::string name;
    } cases[] = {
        {QStringLiteral("   "), before},
        {QString::fromStdString(before), before},
        {QStringLiteral("  Hire one designer\t"), "Hire one designer"},
    };
    for (const auto& row : cases) {
        detail->startRenaming();
        detail->rename(row.typed);
        Page::settle();
        EXPECT_FALSE(detail->isRenaming());
        EXPECT_EQ(page.store.workspace().scenarios[0].id, id);
        EXPECT_EQ(page.store.workspace().scenarios[0].name, row.name) << row.typed.toStdString();
    }
}

TEST(PlannerViewTest, BudgetsOpenOnTheRequestedBudgetUntilTheTabIsLeft) {
    Workspace books = SampleData::demo();
    ASSERT_FALSE(books.budgets.empty());
    const Uuid first = books.budgets[0].id;
    TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    AppStore store(std::move(books), std::nullopt, options);
    store.setToday(LocalDate(2026, 12, 31));
    ViewContext context;
    context.setContentWidth(1300);
    PlannerView view(store, context, {}, QStringLiteral("Budgets"), first);
    view.resize(1300, 900);
    view.show();
    Page::settle();
    EXPECT_EQ(view.budgets()->selectedID(), first);
    view.budgets()->select(std::nullopt);
    view.setTab(QStringLiteral("Forecast"));
    Page::settle();
    view.setTab(QStringLiteral("Budgets"));
    Page::settle();
    EXPECT_EQ(view.budgets()->selectedID(), first);
}

TEST(PlannerViewTest, RemovalWaitsForTheAnswerAndThenRunsOnce) {
    Page page(SampleData::demo());
    const std::size_t before = page.store.workspace().budgets.size();
    ASSERT_GT(before, 0U);
    const Uuid id = page.store.workspace().budgets[0].id;
    int closed = 0;
    askToRemove(page.store, {QStringLiteral("Remove this budget?"), QStringLiteral("m"), QStringLiteral("Remove"),
                             [id](Workspace& books) { books.budgets.eraseIf([&id](const Budget& b) { return b.id == id; }); },
                             [&closed] { ++closed; }});
    ASSERT_TRUE(page.store.confirmation().has_value());
    EXPECT_TRUE(page.store.confirmation()->destructive);
    EXPECT_EQ(page.store.workspace().budgets.size(), before);
    page.store.confirmation()->action();
    EXPECT_EQ(page.store.workspace().budgets.size(), before - 1);
    EXPECT_EQ(closed, 1);
}

TEST(PlannerViewTest, SuggestedLimitsTakeTypedAmountsAndCreateInOneStep) {
    Workspace books = SampleData::demo();
    books.budgets = {};
    Page page(std::move(books), 1300, QStringLiteral("Budgets"));
    auto* card = page.view->findChild<SuggestedBudgetsCard*>();
    ASSERT_NE(card, nullptr);
    std::vector<std::pair<Uuid, Decimal>> chosen = card->chosen();
    ASSERT_FALSE(chosen.empty());
    auto* field = card->findChild<MoneyField*>(QStringLiteral("plannerSuggestedAmount0"));
    ASSERT_NE(field, nullptr);
    field->onChange("not a number");
    EXPECT_EQ(card->chosen(), chosen);
    field->onChange("99");
    EXPECT_EQ(card->chosen().front().second, Decimal(99));
    auto* create = card->findChild<QAbstractButton*>(QStringLiteral("plannerCreateBudgets"));
    ASSERT_NE(create, nullptr);
    QTest::mouseClick(create, Qt::LeftButton);
    Page::settle();
    ASSERT_EQ(page.store.workspace().budgets.size(), chosen.size());
    EXPECT_EQ(page.store.workspace().budgets[0].monthly, Decimal(99));
}

TEST(PlannerViewTest, AZeroLimitIsSaidUnderTheFieldWhileSaveWaits) {
    Page page(SampleData::demo(), 1300, QStringLiteral("Budgets"));
    ASSERT_FALSE(page.store.workspace().budgets.empty());
    BudgetEditor editor(page.store, page.context, page.store.workspace().budgets[0], [] {});
    editor.resize(460, 600);
    editor.show();
    Page::settle();
    auto* field = editor.findChild<MoneyField*>(QStringLiteral("budgetAmount"));
    auto* save = editor.findChild<QAbstractButton*>(QStringLiteral("budgetSave"));
    ASSERT_TRUE(field && save);
    auto* row = qobject_cast<FormRow*>(field->parentWidget());
    ASSERT_NE(row, nullptr);
    // The row's line under the field, as the user sees it.
    const auto hint = [row, field]() -> QString {
        for (const QLabel* label : row->findChildren<QLabel*>())
            if (label->isVisible() && label->geometry().top() > field->geometry().bottom()) return label->text();
        return {};
    };
    const QString standing = QStringLiteral("Spending in other currencies counts at that day’s rate.");
    EXPECT_EQ(hint(), standing);
    const auto type = [field](int key) {
        QTest::keyClick(field->editor(), static_cast<Qt::Key>(key));
        Page::settle();
    };
    field->editor()->setFocus();
    field->editor()->selectAll();
    type(Qt::Key_Backspace);
    type(Qt::Key_0);
    EXPECT_EQ(field->editor()->text(), QStringLiteral("0"));
    EXPECT_EQ(hint(), QStringLiteral("Enter a limit above zero."));
    EXPECT_FALSE(save->isEnabled());
    type(Qt::Key_Backspace);
    for (const int key : {Qt::Key_2, Qt::Key_5, Qt::Key_0}) type(key);
    EXPECT_EQ(hint(), standing);
    EXPECT_TRUE(save->isEnabled());
}

TEST(PlannerViewTest, NarrowPagesPageTheTable) {
    Page page(SampleData::demo(), 1099);
    ForecastTable* table = page.view->forecast()->table();
    EXPECT_EQ(table->table().months.size(), 6U);
    table->setPage(1);
    EXPECT_EQ(table->table().months.front(), 6U);
    Page wide(SampleData::demo(), 1100);
    EXPECT_EQ(wide.view->forecast()->table()->table().months.size(), 12U);
}

} // namespace
} // namespace kelvo::planner_view_test
