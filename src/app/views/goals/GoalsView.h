#pragma once

#include <optional>
#include <string>

#include <QPointer>

#include "app/views/goals/GoalsServices.h"
#include "app/views/goals/GoalActions.h"
#include "app/views/goals/model/GoalBooksIndex.h"
#include "app/views/kit/ScreenBase.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class AnalyticsBooks;
class AppStore;
class EmptyGoals;
class GoalPanel;
class GoalRowList;
class HeaderButton;
class Tabs;
class TextLabel;

/// The Goals page: the tabs with their counts, "New goal", the cards of goal rows for the
/// chosen tab (or the empty state), and beside them the panel of the selected goal. Every
/// figure is measured against the open books when the page is built; the page keeps only its
/// tab and selection.
class GoalsView : public ScreenBase {
    Q_OBJECT
public:
    GoalsView(AppStore& store, ViewContext& context, GoalsServices services, std::optional<Uuid> selectedID,
              std::string tab = "Active", QWidget* parent = nullptr);
    ~GoalsView() override;

    [[nodiscard]] const std::string& tab() const { return tab_; }
    [[nodiscard]] const std::optional<Uuid>& selectedID() const { return selectedID_; }
    void setTab(std::string tab);
    void setSelectedID(std::optional<Uuid> id);
    [[nodiscard]] GoalPanel* panel() const;
    [[nodiscard]] const GoalActions& actions() const { return actions_; }

protected:
    void refresh() override;

private:
    void buildHeader();
    void openRowMenu(GoalRowList* list, const Uuid& id, QRect anchor);
    AppStore& store_;
    GoalsServices services_;
    GoalActions actions_;
    std::string tab_;
    std::optional<Uuid> selectedID_;
    GoalBooksIndex index_;
    Tabs* tabs_ = nullptr;
    TextLabel* checked_ = nullptr;
    HeaderButton* newGoal_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* contentLayout_ = nullptr;
    QWidget* emptyHost_ = nullptr;
    EmptyGoals* empty_ = nullptr;
    QWidget* main_ = nullptr;
    QHBoxLayout* mainLayout_ = nullptr;
    QWidget* cards_ = nullptr;
    QPointer<GoalPanel> panel_;
    std::optional<Uuid> panelGoal_;
};

} // namespace kelvo
