#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/views/kit/ScreenBase.h"
#include "app/views/planner/model/ForecastFigures.h"

class QLabel;
class QStackedWidget;

namespace kelvo {

class AppStore;
class BudgetsTab;
class ForecastTab;
class HeaderButton;
class MonthSwitcher;
class PlannerBooks;
class ScenariosTab;
class StyledButton;
class Tabs;

/// Hands a question to the agent chat and opens its panel (the window app's chat session).
using AskAgent = std::function<void(const QString& question)>;

/// The planner: its header with the tab strip and each tab's controls, over the Forecast,
/// Scenarios or Budgets tab. It remembers the shown tab, the chosen scenario and the budget
/// month while it lives; the scenarios compared on the forecast chart are kept in the
/// preferences. Another screen asks for a tab through the store's planner state, which the
/// screen takes over and clears.
class PlannerView : public ScreenBase {
    Q_OBJECT
public:
    PlannerView(AppStore& store, ViewContext& context, AskAgent ask, QString tab = QStringLiteral("Forecast"),
                std::optional<Uuid> openBudget = std::nullopt, QWidget* parent = nullptr);
    ~PlannerView() override;

    [[nodiscard]] const QString& tab() const { return tab_; }
    void setTab(QString tab);
    [[nodiscard]] const std::optional<Uuid>& scenarioID() const { return scenarioID_; }
    [[nodiscard]] ForecastTab* forecast() const { return forecast_; }
    [[nodiscard]] ScenariosTab* scenarios() const { return scenarios_; }
    [[nodiscard]] BudgetsTab* budgets() const { return budgets_; }
    /// The compared scenarios as read from the preferences.
    [[nodiscard]] std::vector<Uuid> compareIDs() const;
    void setCompareIDs(const std::vector<Uuid>& ids);

    /// Adds `scenario` to the books as one step and shows it; false when the books refused it.
    bool start(Scenario scenario);
    void newScenario();
    void duplicate(const Scenario& scenario);
    void askAI();
    /// Refreshes at once (tests and the snapshot renderer).
    void refreshNow() { refresh(); }

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void takeRequest();
    void open(const ForecastFigures::Click& click);
    const PlannerBooks& books();
    AppStore& store_;
    AskAgent ask_;
    QString tab_;
    std::optional<Uuid> scenarioID_;
    int budgetOffset_ = 0;
    std::optional<Uuid> openBudget_;
    std::shared_ptr<const PlannerBooks> books_;
    Tabs* tabs_;
    QWidget* forecastControls_;
    QWidget* scenarioControls_;
    QWidget* budgetControls_;
    QLabel* updated_;
    HeaderButton* export_;
    StyledButton* askButton_;
    HeaderButton* newScenario_;
    MonthSwitcher* month_;
    HeaderButton* newBudget_;
    QStackedWidget* body_;
    ForecastTab* forecast_;
    ScenariosTab* scenarios_;
    BudgetsTab* budgets_;
};

} // namespace kelvo
