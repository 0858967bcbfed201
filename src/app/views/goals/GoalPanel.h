#pragma once

#include <functional>

#include <QWidget>

#include "app/views/goals/GoalsServices.h"
#include "app/views/goals/GoalActions.h"
#include "app/views/goals/model/GoalPanelModel.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class GoalChart;
class SymbolButton;
class TextLabel;

/// The side panel of the selected goal: what kind of goal it is with edit, more and close;
/// its name, figure and bar; the verdict; three facts; the chart; what moves it; and the
/// buttons that fit its state. Only reads the books: changes go through the goal actions, the
/// editor sheet, the store's navigation or the chat.
class GoalPanel : public QWidget {
    Q_OBJECT
public:
    GoalPanel(AppStore& store, GoalActions actions, GoalsServices services, QWidget* parent = nullptr);
    /// Shows `view` of the goal `status` (rebuilds the content).
    void setView(const GoalStatus& status, GoalPanelView view);
    std::function<void()> onClose;
    [[nodiscard]] const GoalPanelView& view() const { return view_; }
    [[nodiscard]] GoalChart* chart() const { return chart_; }
    /// Opens the "More" menu (also for the snapshot renderer).
    void openMenu();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    AppStore& store_;
    GoalActions actions_;
    GoalsServices services_;
    GoalStatus status_;
    GoalPanelView view_;
    QVBoxLayout* layout_ = nullptr;
    TextLabel* kindLine_ = nullptr;
    SymbolButton* edit_ = nullptr;
    SymbolButton* more_ = nullptr;
    QWidget* content_ = nullptr;
    GoalChart* chart_ = nullptr;
};

} // namespace kelvo
