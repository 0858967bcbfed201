/*
 * Drives the planner's tabs, editors, table and chips through real widgets and checks both what
 * the screen says and what ends up in the books. Tests start from demo or hand-made books, put
 * them in an AppStore shown by a Page or a DemoWindow, act by clicks, keys or direct calls, let
 * the event queue run, and then read the store's workspace again. The store is the state that the
 * view, the sheets and a simulated agent share, so a record needed for comparison is copied before
 * anything changes it. Waiting between an action and its check matters, because widgets may catch
 * up with the store through queued events.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/state/PlannerState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/planner/AdjustmentEditor.h"
#include "app/views/planner/BudgetEditor.h"
#include "app/views/planner/BudgetList.h"
#include "app/views/planner/BudgetsTab.h"
#include "app/views/planner/BuiltFrom.h"
#include "app/views/planner/ForecastChartCard.h"
#include "app/views/planner/ForecastTab.h"
#include "app/views/planner/ForecastTable.h"
#include "app/views/planner/PlannerView.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/ScenarioDetail.h"
#include "app/views/planner/ScenariosTab.h"
#include "app/views/planner/SuggestedBudgetsCard.h"
#include "app/views/planner/model/AdjustmentForm.h"
#include "app/views/planner/model/BudgetModel.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerShell.h"
#include "app/views/planner/model/ScenarioModel.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ExportSheetModel.h"
#include "app/views/reports/model/ExportTarget.h"
#include "core/money/Format.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/PlanningBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"

namespace kelvo::planner_view_test {
namespace {

using namespace test;

// The planner over the demo books, in a window of its own.
struct Page {
    explicit Page(Workspace books, double width = 1300, QString tab = QStringLiteral("Forecast"))
        : preferences(folder / "preferences.json"), store(std::move(books), std::nullopt, options()) {
        // A fixed day keeps the forecast months and the current budget month the same on whatever
        // date the tests run.
        store.setToday(LocalDate(2026, 12, 31));
        // The width goes into the context before the view is built from it, so the first layout
        // already knows whether the page is wide or narrow. The resize below gives the widget the
        // same width.
        context.setContentWidth(width);
        view = std::make_unique<PlannerView>(store, context, [this](const QString& q) { asked.push_back(q); }, tab);
        view->resize(static_cast<int>(width), 900);
        view->show();
        settle();
    }
    // Called from the constructor's initializer list while the store is being made. It hands out
    // the address of preferences, which is sound because that member is declared, and so built,
    // earlier.
    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    // Handling one event can post another, such as a layout or repaint after a store change, so a
    // single pass may stop halfway. Four passes let such short chains finish without a timed wait.
    static void settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    TempFolder folder;
    Preferences preferences;
    AppStore store;
    ViewContext context;
    // Prompts that the view sends to its ask callback, in the order they came, so a test can count
    // and read them.
    std::vector<QString> asked;
    std::unique_ptr<PlannerView> view;
};

// The budget editor in a real window saves the typed limit into the budget as it is now (the
// alerts an agent turned off meanwhile stay off) and refuses a budget removed meanwhile.
TEST(PlannerViewTest, TheBudgetEditorSavesIntoTheBudgetAsItIsNowAndNeverBringsOneBack) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        // A fresh Page for each case keeps the removal in the second run from touching the budget
        // that the first run edits.
        for (const bool removed : {false, true}) {
            Page page(SampleData::demo());
            AppStore& store = page.store;
            ASSERT_FALSE(store.workspace().budgets.empty());
            // A copy, not a reference: the agent's step below replaces or erases this record, and
            // the checks need its id and its alerts flag as they were when the editor opened.
            const Budget stored = store.workspace().budgets[0];
            int closed = 0;
            SheetInWindow shown(new BudgetEditor(store, page.context, stored, [&] { ++closed; }), size.size);
            // This runs after the editor was opened with the stored copy, so the editor now holds
            // an outdated budget. That gap between opening and saving is what the test is about.
            ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) {
                if (removed) {
                    books.budgets.eraseIf([&](const Budget& b) { return b.id == stored.id; });
                } else {
                    Budget quiet = books.budgets[0];
                    // Flipping the flag, rather than setting a fixed value, makes sure it differs
                    // from the stored one whatever the demo books say.
                    quiet.alerts = !stored.alerts;
                    books.budgets.replace(0, quiet);
                }
            }));
            letEventsRun();
            auto* amount = shown.find<MoneyField>("budgetAmount");
            ASSERT_TRUE(amount);
            typeKeyByKey(amount->editor(), QStringLiteral("777"));
            auto* save = shown.find<QAbstractButton>("budgetSave");
            ASSERT_TRUE(save && save->isEnabled());
            // Counted after the agent's step. In the removed case the count is already one lower,
            // so an unchanged count after the click proves that saving did not add the budget
            // again.
            const std::size_t count = store.workspace().budgets.size();
            QTest::mouseClick(save, Qt::LeftButton);
            letEventsRun();
            EXPECT_EQ(store.workspace().budgets.size(), count);
            // A refused save leaves the editor open, with closed still 0, and tells the reason
            // through the store's alert. A save that went through calls the close callback once.
            if (removed) {
                EXPECT_EQ(closed, 0);
                ASSERT_TRUE(store.alert());
                EXPECT_EQ(store.alert()->message,
                          QStringLiteral("It was deleted while this editor was open, so nothing was saved."));
            } else {
                EXPECT_EQ(closed, 1);
                EXPECT_EQ(store.workspace().budgets[0].monthly, Decimal(777));
                // The limit comes from the editor and the alerts flag from the agent. Writing the
                // whole outdated copy back would pass the check on the limit but fail this one.
                EXPECT_NE(store.workspace().budgets[0].alerts, stored.alerts) << "the agent's change was written over";
            }
        }
    }
}

// More › Export of a scenario writes the forecast with that scenario applied, month by month
// the ending cash its tab charts, under the scenario's title; the plain forecast's export
// stays the base forecast.
TEST(PlannerViewTest, AScenarioExportsTheForecastItsTabShows) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Page page(SampleData::demo(), size.size.width() - 200, QStringLiteral("Scenarios"));
        AppStore& store = page.store;
        const Scenario scenario = store.workspace().scenarios[0];
        auto* more = page.view->findChild<QAbstractButton*>(QStringLiteral("plannerScenarioMore"));
        ASSERT_TRUE(more);
        more->click();
        Page::settle();
        PopoverRow* exportRow = nullptr;
        // The menu row is looked for among all widgets of the application, since the popover need
        // not be a child of the planner view. The cast and the accessible name together pick out
        // the Export row.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* row = qobject_cast<PopoverRow*>(widget); row && row->accessibleName() == QStringLiteral("Export"))
                exportRow = row;
        ASSERT_TRUE(exportRow);
        exportRow->click();
        Page::settle();
        ASSERT_TRUE(store.sheet());
        // The store holds the requested sheet as one of several kinds. get_if gives null for
        // another kind, so the next assertion also proves that the menu asked for an export and
        // not for some other sheet.
        const auto* asked = std::get_if<sheets::Export>(&*store.sheet());
        ASSERT_TRUE(asked);
        // The target travels as text and is parsed back here, so the test covers the same round
        // trip that the menu's request has to survive.
        const std::optional<ExportTarget> target = ExportTarget::parse(asked->targetID);
        ASSERT_TRUE(target);
        EXPECT_EQ(ExportSheetModel::title(store, *target, {}), QStringLiteral("Export Scenario"));
        EXPECT_TRUE(ExportSheetModel::subtitle(store, *target, {}).contains(QString::fromStdString(scenario.name)));

        // Runs one CSV export without a dialog and returns the file's lines. It uses EXPECT rather
        // than ASSERT because a fatal assertion returns without a value, which a function that
        // returns lines cannot do. A failed export therefore shows up as a wrong line count in the
        // caller.
        const auto exported = [&](const ExportTarget& what, const char* name) {
            auto* sheet = new ExportSheet(store, what, {}, {});
            SheetInWindow shown(sheet, size.size);
            ExportChoices csv = sheet->choices();
            csv.pdf = false;
            sheet->setChoices(csv);
            const std::filesystem::path file = page.folder / name;
            // Stands in for the save dialog and answers with a path in the temporary folder. It
            // holds the path by reference, which works because exportNow runs before this
            // function's locals go away.
            sheet->savePanel = [&file](QWidget*, const QString&, bool) { return std::optional(file); };
            EXPECT_TRUE(sheet->exportNow());
            std::ifstream in(file);
            std::vector<std::string> lines;
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            return lines;
        };
        const std::vector<std::string> lines = exported(*target, "scenario.csv");
        const PlannerBooks planner(store.workspace(), store.today());
        const ScenarioModel::Tab tab = ScenarioModel::tab(planner, scenario, {});
        // The tab's chart can hold several series, so the scenario's own is found by id and not by
        // position.
        const auto charted = std::find_if(tab.series.begin(), tab.series.end(),
                                          [&](const ScenarioModel::Series& s) { return s.id == scenario.id; });
        ASSERT_NE(charted, tab.series.end());
        // The export holds the next twelve months; the tab charts them and some more.
        ASSERT_EQ(lines.size(), 13U);
        ASSERT_GE(charted->months.size(), 12U);
        for (std::size_t i = 0; i < 12; ++i) {
            // The leading comma pins the whole last column. Without it an expected 250.00 would
            // also match a line that ends in 1250.00.
            const std::string ending = "," + Format::csv(charted->months[i].endingCash, 2);
            EXPECT_TRUE(lines[i + 1].ends_with(ending)) << lines[i + 1] << " against " << ending;
        }
        const std::vector<std::string> base = exported(*ExportTarget::parse(PlannerShell::exportTarget(std::nullopt)), "forecast.csv");
        // Gives the comparison above its weight: if the scenario changed nothing, exporting the
        // plain forecast by mistake would pass the month checks as well.
        EXPECT_NE(base, lines) << "the scenario changes nothing in the demo books";
        store.setSheet(std::nullopt);
    }
}

TEST(PlannerViewTest, TakesOverATabRequestAndClearsIt) {
    Page page(SampleData::demo());
    EXPECT_EQ(page.view->tab(), QStringLiteral("Forecast"));
    // The request goes in through shared state, as another screen would make it, and not through
    // setTab. The view has to notice the change, switch, and empty the request, so that one
    // request counts for one switch.
    page.store.editState<PlannerState>([](PlannerState& state) { state.plannerTab = "Budgets"; });
    Page::settle();
    EXPECT_EQ(page.view->tab(), QStringLiteral("Budgets"));
    EXPECT_FALSE(page.store.state<PlannerState>().plannerTab.has_value());
}

TEST(PlannerViewTest, NewScenarioIsAddedAsOneStepAndShown) {
    Page page(SampleData::demo());
    // The new scenario's number comes from this count: with 2 scenarios in the books, the added
    // one must be called "Scenario 3".
    const std::size_t before = page.store.workspace().scenarios.size();
    page.view->newScenario();
    Page::settle();
    ASSERT_EQ(page.store.workspace().scenarios.size(), before + 1);
    const Scenario& added = page.store.workspace().scenarios.back();
    EXPECT_EQ(added.name, "Scenario " + std::to_string(before + 1));
    EXPECT_EQ(page.view->tab(), QStringLiteral("Scenarios"));
    // Switching the tab is not enough. The detail must show the scenario just added, not the one
    // that was selected earlier.
    EXPECT_EQ(page.view->scenarioID(), added.id);

    // Asking goes out through the callback given to the view, which Page records, so exactly one
    // prompt must have arrived.
    page.view->askAI();
    ASSERT_EQ(page.asked.size(), 1U);
    EXPECT_EQ(page.asked.front(), PlannerShell::askPrompt());
}

TEST(PlannerViewTest, CompareChoicesAreKeptInThePreferences) {
    Page page(SampleData::demo());
    const RecordList<Scenario>& scenarios = page.store.workspace().scenarios;
    ASSERT_GE(scenarios.size(), 2U);
    // The ids are given against the order of the books, second before first. The checks below can
    // then tell a kept order from a list that was quietly sorted back.
    page.view->setCompareIDs({scenarios[1].id, scenarios[0].id});
    Page::settle();
    EXPECT_EQ(PlannerShell::storedCompare(page.preferences),
              scenarios[1].id.toString() + "," + scenarios[0].id.toString());
    ForecastChartCard* chart = page.view->forecast()->chart();
    ASSERT_EQ(chart->chart().series.size(), 2U);
    EXPECT_EQ(chart->chart().series[0].id, scenarios[1].id);
    // One scenario line per compared scenario in the table.
    const auto& shown = page.view->forecast()->table()->table().shown;
    // Scenario lines are told from the table's other lines by the "s-" at the start of their id,
    // so the count leaves the plain forecast lines out.
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& line) { return line.id.starts_with("s-"); }), 2);
}

TEST(PlannerViewTest, ScenarioChartChoicesLastWhileTheTabShows) {
    Page page(SampleData::demo(), 1300, QStringLiteral("Scenarios"));
    const RecordList<Scenario>& scenarios = page.store.workspace().scenarios;
    ASSERT_GE(scenarios.size(), 2U);
    // The same tab object is read again after the switch to Forecast, so the test also relies on
    // the view keeping its tabs instead of rebuilding them.
    ScenariosTab* tab = page.view->scenarios();
    tab->toggle(scenarios[0].id); // the shown one stays on the chart
    EXPECT_TRUE(tab->compared().empty());
    tab->toggle(scenarios[1].id);
    EXPECT_EQ(tab->compared(), std::vector<Uuid>{scenarios[1].id});
    // Unlike the comparison of the forecast tab, which goes into the preferences, this choice is
    // dropped on leaving the tab.
    page.view->setTab(QStringLiteral("Forecast"));
    Page::settle();
    EXPECT_TRUE(tab->compared().empty());
}

TEST(PlannerViewTest, RenamingTrimsBlanksAndIgnoresEmptyOrSameNames) {
    Page page(SampleData::demo(), 1300, QStringLiteral("Scenarios"));
    ScenarioDetail* detail = page.view->scenarios()->detail();
    const Uuid id = page.store.workspace().scenarios[0].id;
    const std::string before = page.store.workspace().scenarios[0].name;
    // The rows run one after another on the same page, so their order counts. The first two expect
    // the old name and must come before the row that really renames.
    const struct {
        QString typed;
        std::string name;
    } cases[] = {
        {QStringLiteral("   "), before},
        {QString::fromStdString(before), before},
        {QStringLiteral("  Hire one designer\t"), "Hire one designer"},
    };
    for (const auto& row : cases) {
        // Each round enters renaming again, because committing a name ends it, even when the name
        // is refused. The check after the commit holds for all three rows.
        detail->startRenaming();
        detail->rename(row.typed);
        Page::settle();
        EXPECT_FALSE(detail->isRenaming());
        // The same id at the same position shows that the scenario was changed in place and not
        // removed and added again.
        EXPECT_EQ(page.store.workspace().scenarios[0].id, id);
        EXPECT_EQ(page.store.workspace().scenarios[0].name, row.name) << row.typed.toStdString();
    }
}

// The budgets' table beside the sidebar of the default and the least window: every account's
// name fits its column whole ("6500 · Legal & Professional" was cut to "Legal & Professi…" in the
// least window, while the spent and limit columns kept room for amounts far wider than theirs).
TEST(PlannerViewTest, TheBudgetsTableShowsEveryAccountNameWhole) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        // The page stands beside the sidebar.
        Page page(SampleData::demo(), size.size.width() - 240.0, QStringLiteral("Budgets"));
        auto* list = page.view->findChild<BudgetList*>(QStringLiteral("plannerBudgetList"));
        // The list has to be visible for its column widths to mean anything, as a hidden widget
        // may not have been laid out yet.
        ASSERT_TRUE(list && list->isVisible());
        const PlannerBooks books(page.store.workspace(), page.store.today());
        // The statuses are asked for the month that holds the fixed day: December 31, 2026 becomes
        // December 1, 2026.
        const std::vector<BudgetStatus> statuses = budgetStatus(books.analytics(), page.store.today().startOfMonth());
        ASSERT_FALSE(statuses.empty());
        for (const BudgetStatus& status : statuses) {
            const QString account = BudgetModel::row(status, books.reporting()).account;
            // The text is measured in the font Theme::uiMedium, so the check holds as long as the
            // list draws account names in that font. A change of font in the list needs the same
            // change here.
            EXPECT_GE(list->accountWidth(), RowPaint::width(Theme::uiMedium(), account)) << account.toStdString();
        }
    }
}

TEST(PlannerViewTest, BudgetsOpenOnTheRequestedBudgetUntilTheTabIsLeft) {
    // Page has no way to pass a requested budget, so its parts are built by hand here, in the same
    // order and for the same lifetime reasons.
    Workspace books = SampleData::demo();
    ASSERT_FALSE(books.budgets.empty());
    // Read before the books are moved into the store, after which the local workspace must not be
    // relied on.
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
    // Clearing the selection first makes the last check meaningful: the budget selected on return
    // must have been chosen anew, not left over from before.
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
    // The removal and the follow-up are handed over as two functions, and nothing runs yet. The
    // first takes the id by value, so it does not depend on this scope when the store calls it
    // later.
    askToRemove(page.store, {QStringLiteral("Remove this budget?"), QStringLiteral("m"), QStringLiteral("Remove"),
                             [id](Workspace& books) { books.budgets.eraseIf([&id](const Budget& b) { return b.id == id; }); },
                             [&closed] { ++closed; }});
    ASSERT_TRUE(page.store.confirmation().has_value());
    EXPECT_TRUE(page.store.confirmation()->destructive);
    EXPECT_EQ(page.store.workspace().budgets.size(), before);
    // Calls what the confirming button would run. One call must both remove exactly one budget and
    // run the follow-up once.
    page.store.confirmation()->action();
    EXPECT_EQ(page.store.workspace().budgets.size(), before - 1);
    EXPECT_EQ(closed, 1);
}

TEST(PlannerViewTest, SuggestedLimitsTakeTypedAmountsAndCreateInOneStep) {
    Workspace books = SampleData::demo();
    // With the budgets emptied before the page is built, accounts that already had a limit no
    // longer hold back suggestions, and the count after creating equals the number created.
    books.budgets = {};
    Page page(std::move(books), 1300, QStringLiteral("Budgets"));
    auto* card = page.view->findChild<SuggestedBudgetsCard*>();
    ASSERT_NE(card, nullptr);
    std::vector<std::pair<Uuid, Decimal>> chosen = card->chosen();
    ASSERT_FALSE(chosen.empty());
    // The trailing 0 is the row's index. This row is also the front of the chosen list, which the
    // check for 99 below depends on.
    auto* field = card->findChild<MoneyField*>(QStringLiteral("plannerSuggestedAmount0"));
    ASSERT_NE(field, nullptr);
    // A text that holds no amount makes no budget: never the suggestion in its place, unseen.
    field->onChange("1.234,56 not a number");
    EXPECT_EQ(card->chosen().size(), chosen.size() - 1);
    // Emptied, the field stands for the suggestion again.
    field->onChange("");
    // The whole list is compared, not just its size, so the amount and the place of the first row
    // must both be back as they were.
    EXPECT_EQ(card->chosen(), chosen);
    field->onChange("99");
    EXPECT_EQ(card->chosen().front().second, Decimal(99));
    auto* create = card->findChild<QAbstractButton*>(QStringLiteral("plannerCreateBudgets"));
    ASSERT_NE(create, nullptr);
    QTest::mouseClick(create, Qt::LeftButton);
    Page::settle();
    // One budget comes from each chosen row, in the same order, so the typed 99 must be in the
    // first budget.
    ASSERT_EQ(page.store.workspace().budgets.size(), chosen.size());
    EXPECT_EQ(page.store.workspace().budgets[0].monthly, Decimal(99));
}

// A new limit made as a user makes it, at both window sizes: the account picked from its list,
// the limit typed key by key. A limit of zero is said under the field while Save waits; the
// field shows what was typed and keeps the focus; the saved budget is what was typed.
TEST(PlannerViewTest, ANewLimitTypedKeyByKeyShowsAndSavesWhatWasTyped) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Page page(SampleData::demo(), 1300, QStringLiteral("Budgets"));
        AppStore& store = page.store;
        const std::size_t count = store.workspace().budgets.size();
        int closed = 0;
        SheetInWindow shown(new BudgetEditor(store, page.context, std::nullopt, [&] { ++closed; }), size.size);
        StyledButton* save = shown.button("budgetSave");
        ASSERT_TRUE(save);
        EXPECT_TRUE(isOnScreen(save));
        // With neither an account nor a limit there is nothing to save yet, so the button must
        // start out off.
        EXPECT_FALSE(save->isEnabled());
        auto* account = shown.find<AccountPicker>("budgetAccount");
        ASSERT_TRUE(account);
        // An expense account with no limit yet, picked by the name the list shows.
        const auto free = std::ranges::find_if(store.workspace().accounts, [&](const Account& a) {
            // Archived accounts are left out, and so are accounts that already carry a budget, so
            // the pick is a valid one for a new limit.
            return a.type == AccountType::expense && !a.isArchived &&
                   std::ranges::none_of(store.workspace().budgets, [&](const Budget& b) { return b.accountID == a.id; });
        });
        ASSERT_NE(free, store.workspace().accounts.end());
        // The id is copied because the save below changes the books, and an iterator into them
        // should not be needed after that.
        const Uuid picked = free->id;
        // Found as in every account picker: its code typed into the list's search, Return picks.
        bringIntoView(account);
        QTest::mouseClick(account, Qt::LeftButton);
        letEventsRun();
        ASSERT_TRUE(account->isOpen());
        auto* search = account->popover()->findChild<QLineEdit*>(QStringLiteral("search"));
        ASSERT_TRUE(search && search->isVisible()) << "the budget's account list has no search";
        EXPECT_TRUE(search->hasFocus());
        // Events run after each letter, so the list filters step by step as it does for a person,
        // and a lost focus or swallowed key shows up in the search text below.
        for (const char c : free->code) {
            QTest::keyClick(search, c);
            letEventsRun();
        }
        EXPECT_EQ(search->text().toStdString(), free->code);
        auto* list = account->popover()->findChild<OptionListView*>();
        ASSERT_TRUE(list);
        // The full code must leave a single row, or Return could pick a different account from the
        // one meant.
        EXPECT_EQ(list->rows().size(), 1U);
        QTest::keyClick(search, Qt::Key_Return);
        letEventsRun();
        EXPECT_FALSE(account->isOpen());
        EXPECT_TRUE(account->shownText().contains(QString::fromStdString(free->name))) << account->shownText().toStdString();
        auto* field = shown.find<MoneyField>("budgetAmount");
        ASSERT_TRUE(field);
        auto* row = qobject_cast<FormRow*>(field->parentWidget());
        ASSERT_NE(row, nullptr);
        // The row's line under the field, as the user sees it.
        const auto hint = [row, field]() -> QString {
            for (const QLabel* label : row->findChildren<QLabel*>())
                if (label->isVisible() && label->geometry().top() > field->geometry().bottom()) return label->text();
            return {};
        };
        typeKeyByKey(field->editor(), QStringLiteral("0"));
        EXPECT_EQ(field->editor()->text(), QStringLiteral("0"));
        EXPECT_EQ(hint(), QStringLiteral("Enter a limit above zero."));
        EXPECT_FALSE(save->isEnabled());
        // Typing replaces what stood in the field, so the earlier 0 must give 450 and not 0450.
        typeKeyByKey(field->editor(), QStringLiteral("450"));
        EXPECT_EQ(field->editor()->text(), QStringLiteral("450"));
        // The line under the field has just changed from the error to the plain hint. That change
        // must not take the focus away while someone is typing.
        EXPECT_TRUE(field->editor()->hasFocus());
        EXPECT_EQ(hint(), QStringLiteral("Spending in other currencies counts at that day’s rate."));
        EXPECT_TRUE(isOnScreen(shown.find<QWidget>("budgetPreview")));
        // Tab goes on where the sheet draws: the quick fills the pick brought, then the switch
        // below them (the chips used to come after Cancel, made later than the form).
        for (const char* next : {"budgetQuickFill-0", "budgetQuickFill-1", "budgetAlerts"}) {
            // The key goes to whatever has the focus now, so each step starts where the last one
            // ended. The walk begins in the limit field, whose focus was checked above.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            letEventsRun();
            EXPECT_EQ(QApplication::focusWidget(), shown.find<QWidget>(next)) << next;
        }
        ASSERT_TRUE(save->isEnabled());
        click(save);
        EXPECT_EQ(closed, 1);
        ASSERT_EQ(store.workspace().budgets.size(), count + 1);
        EXPECT_EQ(store.workspace().budgets.back().accountID, picked);
        EXPECT_EQ(store.workspace().budgets.back().monthly, Decimal(450));
    }
}

// A stored limit opens as plain digits to change ("1500.00", not "1,500.00") with Save on, as
// it stays while there is an account and a limit above zero: saved untouched it closes and the
// budget stays as it was. An emptied or zero limit turns Save off, and a limit typed again on.
TEST(PlannerViewTest, AStoredLimitOpensAsPlainDigitsReadyToSave) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Page page(SampleData::demo(), 1300, QStringLiteral("Budgets"));
        AppStore& store = page.store;
        ASSERT_FALSE(store.workspace().budgets.empty());
        // Sets a limit with thousands, since a small amount would look the same with and without a
        // separator.
        ASSERT_TRUE(store.perform(QStringLiteral("limit"), [](Workspace& books) {
            Budget budget = books.budgets[0];
            budget.monthly = Decimal(1500);
            books.budgets.replace(0, budget);
        }));
        const Budget stored = store.workspace().budgets[0];
        // The run that types comes first and ends without saving, so the budget is still the
        // stored one when the second run opens it untouched.
        for (const bool untouched : {false, true}) {
            int closed = 0;
            SheetInWindow shown(new BudgetEditor(store, page.context, stored, [&] { ++closed; }), size.size);
            auto* field = shown.find<MoneyField>("budgetAmount");
            StyledButton* save = shown.button("budgetSave");
            ASSERT_TRUE(field && save);
            EXPECT_EQ(field->editor()->text().toStdString(), "1500.00");
            EXPECT_TRUE(isOnScreen(save));
            EXPECT_TRUE(save->isEnabled());
            if (!untouched) {
                // The text goes from 1500.00 to empty, to 0, to empty again and to 1500. Save must
                // be off for the first empty field and for the zero, and on at the end.
                field->editor()->setFocus();
                field->editor()->selectAll();
                QTest::keyClick(field->editor(), Qt::Key_Backspace);
                letEventsRun();
                EXPECT_EQ(field->editor()->text(), QString());
                EXPECT_FALSE(save->isEnabled());
                typeKeyByKey(field->editor(), QStringLiteral("0"));
                EXPECT_FALSE(save->isEnabled());
                QTest::keyClick(field->editor(), Qt::Key_Backspace);
                typeKeyByKey(field->editor(), QStringLiteral("1500"));
                EXPECT_TRUE(save->isEnabled());
                continue;
            }
            // A save without a change must close the editor but add no step to the history, or
            // undoing would seem to do nothing. So the count is taken just before the click.
            const std::size_t changes = store.workspace().history.size();
            click(save);
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(store.workspace().budgets[0], stored);
            EXPECT_EQ(store.workspace().history.size(), changes);
        }
    }
}

// A change to a scenario typed as a user types it, at both window sizes, saved into the
// scenario as it is now: an agent's rename of the change made meanwhile stays; a change, or a
// scenario, removed meanwhile is refused with a sentence and not made again.
// The month a scenario's change starts from is called by the word for a start, never by the
// word for where money is sent from (送金元): in Japanese 開始月, in German Ab.
TEST(PlannerViewTest, TheMonthAChangeStartsFromIsCalledByTheWordForAStart) {
    const struct {
        AppLanguage language;
        const char* called;
    } cases[] = {{AppLanguage::en, "From"}, {AppLanguage::ja, "開始月"}, {AppLanguage::zh, "起始月"}, {AppLanguage::de, "Ab"}};
    for (const auto& c : cases) {
        // Declared before the page and the sheet, so their texts are made in this language, and
        // destroyed after them, so it stays in force until both are gone.
        const ScopedLanguage scoped(c.language);
        SCOPED_TRACE(enumName(c.language));
        Page page(SampleData::demo(), 1300, QStringLiteral("Scenarios"));
        ASSERT_FALSE(page.store.workspace().scenarios.empty());
        SheetInWindow shown(new AdjustmentEditor(page.store, page.context,
                                                 AdjustmentForm::open(page.store.workspace().scenarios[0].id,
                                                                      ScenarioModel::newChange(page.store.today()), true, 2),
                                                 [] {}),
                            windowSizes[0].size);
        QWidget* start = nullptr;
        // Several widgets of the sheet can carry this name, so the visible one is taken instead of
        // the first one found.
        for (auto* select : shown.sheet->findChildren<QWidget*>(QStringLiteral("adjustmentStart")))
            if (select->isVisible()) start = select;
        ASSERT_TRUE(start) << "the monthly change shows no start";
        // The name is read through the accessibility interface, so this checks the word a screen
        // reader gets. The expected words are UTF-8 literals and are converted as such.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name), QString::fromUtf8(c.called));
    }
}

// The kinds of change show their titles whole in every language at both sizes, and the field
// of a change by a percentage is called by the noun for a change (Veränderung), never by the verb
// of a link that changes something (Ändern).
TEST(PlannerViewTest, TheKindsOfChangeShowTheirTitlesWholeAndThePercentIsCalledAChange) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::fr, AppLanguage::es, AppLanguage::pt,
                                       AppLanguage::id, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar}) {
        const ScopedLanguage scoped(language);
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " " + size.name);
            Page page(SampleData::demo(), 1300, QStringLiteral("Scenarios"));
            ASSERT_FALSE(page.store.workspace().scenarios.empty());
            Adjustment change = ScenarioModel::newChange(page.store.today());
            // The kind is set before the form opens. The German check further down finds the
            // percent field visible without a click on any card, so it rests on this starting
            // kind.
            change.kind = Adjustment::Kind::changeExpenses;
            SheetInWindow shown(new AdjustmentEditor(page.store, page.context,
                                                     AdjustmentForm::open(page.store.workspace().scenarios[0].id, change, true, 2),
                                                     [] {}),
                                size.size);
            for (const char* name : {"adjustmentModeMonthly", "adjustmentModePercent", "adjustmentModeStop", "adjustmentModeOnce"}) {
                auto* card = shown.find<QWidget>(name);
                ASSERT_TRUE(card) << name;
                const QString title = card->accessibleName();
                // The title may use the card's width less 20 pixels: a card 160 wide holds a title
                // of up to 140. A longer one counts as cut.
                EXPECT_LE(QFontMetricsF(Theme::uiMedium()).horizontalAdvance(title), card->width() - 20)
                    << name << " is cut: " << title.toStdString();
            }
            if (language == AppLanguage::de) {
                auto* percent = shown.find<NumberField>("adjustmentPercent");
                ASSERT_TRUE(percent && percent->isVisible());
                EXPECT_EQ(QAccessible::queryAccessibleInterface(percent->editor())->text(QAccessible::Name).toStdString(),
                          "Veränderung");
            }
        }
    }
}

// Each case opens the editor, changes the books behind it, types, and saves. The save has to find
// the scenario and the change by id in the books as they are by then, and lay just the edited
// parts over them.
TEST(PlannerViewTest, AScenarioChangeTypedKeyByKeySavesIntoTheScenarioAsItIsNow) {
    enum class Meanwhile { nothing, renamed, changeRemoved, scenarioRemoved };
    for (const WindowSize& size : windowSizes)
        for (const Meanwhile meanwhile : {Meanwhile::nothing, Meanwhile::renamed, Meanwhile::changeRemoved, Meanwhile::scenarioRemoved}) {
            // The case shows as a number in the trace: 0 is nothing, 1 renamed, 2 changeRemoved
            // and 3 scenarioRemoved.
            SCOPED_TRACE(std::string(size.name) + " " + std::to_string(static_cast<int>(meanwhile)));
            Page page(SampleData::demo(), 1300, QStringLiteral("Scenarios"));
            AppStore& store = page.store;
            ASSERT_FALSE(store.workspace().scenarios.empty());
            const Scenario scenario = store.workspace().scenarios[0];
            // A new change while nothing happens meanwhile; else one of the scenario's own.
            const bool isNew = meanwhile == Meanwhile::nothing;
            Adjustment opened = ScenarioModel::newChange(store.today());
            if (!isNew) {
                ASSERT_FALSE(scenario.adjustments.empty());
                opened = scenario.adjustments[0];
            }
            int closed = 0;
            SheetInWindow shown(new AdjustmentEditor(store, page.context,
                                                     AdjustmentForm::open(scenario.id, opened, isNew, 2), [&] { ++closed; }),
                                size.size);
            // The step runs in all four cases. When nothing is meant to happen meanwhile, it puts
            // back an identical copy, which must not disturb the open editor.
            ASSERT_TRUE(store.perform(QStringLiteral("agent"), [&](Workspace& books) {
                Scenario changed = books.scenarios[0];
                if (meanwhile == Meanwhile::renamed) changed.adjustments[0].title = "Agent's name";
                if (meanwhile == Meanwhile::changeRemoved) changed.adjustments.erase(changed.adjustments.begin());
                if (meanwhile == Meanwhile::scenarioRemoved) {
                    books.scenarios.eraseIf([&](const Scenario& s) { return s.id == scenario.id; });
                    // Returns before the replace below. After the erase, position 0 holds the next
                    // scenario, if there is one, and the replace would overwrite it with a copy of
                    // the removed one.
                    return;
                }
                books.scenarios.replace(0, changed);
            }));
            letEventsRun();
            StyledButton* save = shown.button("adjustmentSave");
            ASSERT_TRUE(save);
            EXPECT_TRUE(isOnScreen(save));
            // A stored change opened and left as it is has nothing to save.
            if (!isNew && meanwhile != Meanwhile::changeRemoved) EXPECT_FALSE(save->isEnabled());
            // The amount field of the change's own kind.
            auto* amount = shown.find<MoneyField>("adjustmentMonthlyAmount");
            if (!amount->isVisible()) amount = shown.find<MoneyField>("adjustmentOnceAmount");
            auto* percent = shown.find<NumberField>("adjustmentPercent");
            // A stored change may be of any kind, so the typing goes to whichever of the three
            // fields is showing. If none is, nothing is typed here.
            QLineEdit* typedIn = amount && amount->isVisible() ? amount->editor()
                                 : percent && percent->isVisible() ? percent->editor()
                                                                   : nullptr;
            if (typedIn) {
                typeKeyByKey(typedIn, QStringLiteral("1200"));
                EXPECT_TRUE(typedIn->hasFocus());
                // Commas are taken out before comparing, so a field that groups digits as 1,200
                // passes just like one that shows 1200.
                EXPECT_EQ(typedIn->text().remove(QLatin1Char(',')), QStringLiteral("1200"));
            }
            if (isNew) {
                auto* name = shown.find<TextField>("adjustmentName");
                ASSERT_TRUE(name);
                typeKeyByKey(name->editor(), QStringLiteral("New hire"));
                EXPECT_EQ(name->editor()->text(), QStringLiteral("New hire"));
                EXPECT_TRUE(name->editor()->hasFocus());
            }
            ASSERT_TRUE(save->isEnabled());
            click(save);
            // Refers to the store's list after the click. The scenario copied at the start would
            // still show the state from before the save.
            const RecordList<Scenario>& now = store.workspace().scenarios;
            if (meanwhile == Meanwhile::changeRemoved || meanwhile == Meanwhile::scenarioRemoved) {
                EXPECT_EQ(closed, 0);
                ASSERT_TRUE(store.alert());
                EXPECT_EQ(store.alert()->message,
                          QStringLiteral("It was deleted while this editor was open, so nothing was saved."));
                if (meanwhile == Meanwhile::changeRemoved)
                    EXPECT_TRUE(std::ranges::none_of(now[0].adjustments, [&](const Adjustment& a) { return a.id == opened.id; }));
                else
                    EXPECT_TRUE(std::ranges::none_of(now, [&](const Scenario& s) { return s.id == scenario.id; }));
                continue;
            }
            EXPECT_EQ(closed, 1);
            // Looked up by id because the position of a change says nothing about which one it is.
            // For a new change this also proves that it was saved under the id it was opened with.
            const auto saved = std::ranges::find_if(now[0].adjustments, [&](const Adjustment& a) { return a.id == opened.id; });
            ASSERT_NE(saved, now[0].adjustments.end());
            if (isNew) {
                EXPECT_EQ(saved->title, "New hire");
                EXPECT_EQ(saved->value, Decimal(1200));
            } else {
                // The editor was opened with the old title and its name field was not touched, so
                // the title must come from the books and not from the form.
                EXPECT_EQ(saved->title, "Agent's name");
            }
        }
}

TEST(PlannerViewTest, NarrowPagesPageTheTable) {
    // 1099 is the last width that still splits the year into two pages of six months, and 1100 the
    // first that shows all twelve. Testing both sides pins the limit exactly.
    Page page(SampleData::demo(), 1099);
    ForecastTable* table = page.view->forecast()->table();
    EXPECT_EQ(table->table().months.size(), 6U);
    table->setPage(1);
    // Months count from 0 over the whole forecast, so page 0 holds 0 to 5 and page 1 begins with
    // 6.
    EXPECT_EQ(table->table().months.front(), 6U);
    Page wide(SampleData::demo(), 1100);
    EXPECT_EQ(wide.view->forecast()->table()->table().months.size(), 12U);
}

// The forecast table in the tree: its header line says the months the page shows, each line its
// label and every shown month's figure after the month's heading, the total after its heading;
// turning the page turns what the tree says. A source line is a button whose press opens the
// screen that manages it, as a click does.
TEST(PlannerViewTest, TheForecastTableSaysEachMonthsFigureAfterItsHeading) {
    Page page(SampleData::demo(), 1099);
    ForecastTable* table = page.view->forecast()->table();
    Screen opened = Screen::overview;
    // Replaces the handler, so a press is recorded here instead of changing the screen. The
    // starting value set above is overwritten by the first press.
    table->onOpen = [&](Screen screen) { opened = screen; };
    for (const int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        table->setPage(shown);
        const ForecastTableModel::Table& t = table->table();
        // Asked for again after each change of page, so the texts read below belong to the page
        // now shown.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
        ASSERT_TRUE(face);
        // Child 0 is the header and line n of the table is child n + 1, so there must be at least
        // one child more than there are lines.
        ASSERT_GE(face->childCount(), static_cast<int>(t.shown.size()) + 1);
        const QString header = face->child(0)->text(QAccessible::Name);
        EXPECT_TRUE(header.startsWith(t.unitTitle + ", " + t.monthLabels.front() + ", ")) << header.toStdString();
        EXPECT_TRUE(header.endsWith(t.monthLabels.back() + ", " + t.totalsHeading)) << header.toStdString();
        const ForecastTableModel::Line& line = t.shown.front();
        const QString first = face->child(1)->text(QAccessible::Name);
        // A line's values run over the whole forecast, not over the page. The first column
        // therefore reads value 0 on the first page and value 6 on the second.
        const ForecastTableModel::Cell cell =
            ForecastTableModel::cell(line, line.values[t.months.front()], t.unit, CurrencyCode::usd());
        EXPECT_TRUE(first.startsWith(line.label)) << first.toStdString();
        // The commas on both sides bound the month and its figure, so a longer number that merely
        // begins the same way does not match.
        EXPECT_TRUE(first.contains(", " + t.monthLabels.front() + " " + cell.text + ", ")) << first.toStdString();
    }
    for (int child = 1; child <= static_cast<int>(table->table().shown.size()); ++child) {
        const ForecastTableModel::Line& line = table->table().shown[static_cast<std::size_t>(child - 1)];
        // Lines with no screen to open, such as sums, are passed over. The first line that has one
        // is pressed and ends the test, and reaching the end of the loop is a failure.
        if (!line.open) continue;
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(table)->child(child);
        EXPECT_EQ(row->role(), QAccessible::Button);
        ASSERT_TRUE(row->actionInterface());
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opened, *line.open);
        return;
    }
    ADD_FAILURE() << "no line opens a screen";
}

// Books whose cash stands at `amount` from long before the months the forecast averages, so
// every forecast month ends with it: the card of the cash in six months and the table's ending
// cash of that month say the same whole figure, a half rounded away from zero in both.
TEST(PlannerViewTest, TheCashCardAndTheTableRoundTheSameMonthAlike) {
    // The amounts tell ways of rounding apart. Rounding half to even would make 42.50 into 42 and
    // 0.50 into 0, and rounding half upwards would make -42.50 into -42. Away from zero gives 43,
    // 1 and -43. Negative results are written with the minus sign U+2212, not a hyphen.
    const struct {
        const char* amount;
        const char* card;
        const char* table;
    } cases[] = {
        {"-42.50", "\u2212$43", "\u221243"}, {"-43.50", "\u2212$44", "\u221244"},
        {"42.50", "$43", "43"},               {"0.50", "$1", "1"},
    };
    for (const WindowSize& size : windowSizes)
        for (const auto& row : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + row.amount);
            PlanningBooks made;
            // The entry balances by posting the negated amount against Equity. The pointer from
            // c_str belongs to a temporary string that lives until the call to post has returned,
            // so it must not be kept.
            made.post("2020-01-15", {{"Bank", row.amount}, {"Equity", PlanningBooks::negated(row.amount).c_str()}});
            DemoWindow w(size.size, made.books);
            w.store->setScreen(Screen::planner);
            letEventsRun();
            auto* card = w.window->findChild<QWidget*>(QStringLiteral("plannerFigure1"));
            auto* table = w.window->findChild<ForecastTable*>(QStringLiteral("plannerForecastTable"));
            ASSERT_TRUE(card && table);
            const QString cardName = card->accessibleName();
            // The space before and the comma after bound the figure, so $43 does not match inside
            // a negative amount, where a minus sign comes before the dollar sign.
            EXPECT_TRUE(cardName.contains(QLatin1Char(' ') + QString::fromUtf8(row.card) + QStringLiteral(", ")))
                << cardName.toStdString();
            const ForecastTableModel::Table& t = table->table();
            // Months count from 0, so 5 is the sixth. Its column is looked up because on a paged
            // table the column and the month number can differ.
            const auto at = std::ranges::find(t.months, std::size_t{5});
            ASSERT_NE(at, t.months.end());
            const QString month = t.monthLabels[static_cast<std::size_t>(at - t.months.begin())];
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
            QString ending;
            // Starts at 1 to pass over the header. The line is found by how its text begins, and
            // if there is none the text stays empty and the check below fails.
            for (int child = 1; child < face->childCount(); ++child)
                if (face->child(child)->text(QAccessible::Name).startsWith(QStringLiteral("Ending cash")))
                    ending = face->child(child)->text(QAccessible::Name);
            // Splitting at the separators compares whole pieces, so a month that ends with 430
            // would not pass for 43.
            EXPECT_TRUE(ending.split(QStringLiteral(", ")).contains(month + " " + QString::fromUtf8(row.table)))
                << ending.toStdString();
        }
}

// The chips under the forecast chart: a click on another chip while one's popover is open opens
// the other's in its place, where the click that closes a popover otherwise does nothing else;
// a click on the open one's own chip closes it.
TEST(PlannerViewTest, AClickOnAnotherSourceChipSwitchesToItsPopover) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size, SampleData::demo());
        w.store->setScreen(Screen::planner);
        letEventsRun();
        auto* sources = w.window->findChild<BuiltFrom*>(QStringLiteral("plannerBuiltFrom"));
        auto* recurring = w.window->findChild<QWidget*>(QStringLiteral("plannerSource-recurring"));
        auto* average = w.window->findChild<QWidget*>(QStringLiteral("plannerSource-average"));
        ASSERT_TRUE(sources && recurring && average);
        OverlayLayer* layer = OverlayLayer::of(w.window.get());
        click(recurring);
        EXPECT_EQ(sources->openKey(), "recurring");
        click(average);
        EXPECT_EQ(sources->openKey(), "average");
        // One popover, not two: opening the second must have closed the first. The key alone would
        // not show a popover left behind.
        EXPECT_EQ(layer->popovers().size(), 1U);
        click(average);
        // An empty key means that no chip is open. The layer is checked as well, so that the
        // chips' own record and what is really on screen agree.
        EXPECT_EQ(sources->openKey(), "");
        EXPECT_TRUE(layer->popovers().empty());
    }
}

} // namespace
} // namespace kelvo::planner_view_test
