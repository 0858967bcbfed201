#pragma once

#include <QWidget>

#include <map>
#include <memory>

#include "app/views/planner/model/BudgetModel.h"

namespace kelvo {

class AppStore;
class HeaderButton;
class MoneyField;
class PlannerBooks;
class StyledButton;

/// The Budgets tab of books without budgets: a limit suggested for each expense account that
/// cost something in the last three months, ticked to keep, all created in one step; up to
/// three accounts that cost nothing below them; "One at a time" opens the budget editor.
class SuggestedBudgetsCard : public QWidget {
    Q_OBJECT
public:
    SuggestedBudgetsCard(AppStore& store, QWidget* parent = nullptr);
    void setBooks(std::shared_ptr<const PlannerBooks> books);
    /// The ticked accounts with their limits.
    [[nodiscard]] std::vector<std::pair<Uuid, Decimal>> chosen() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();
    [[nodiscard]] double tableTop() const;
    AppStore& store_;
    std::shared_ptr<const PlannerBooks> books_;
    std::vector<BudgetModel::Suggestion> spent_;
    std::vector<BudgetModel::Suggestion> unspent_;
    std::map<Uuid, bool> picked_;
    /// The typed amount of each row; a row without one shows its suggested limit.
    std::map<Uuid, std::string> amounts_;
    std::vector<MoneyField*> fields_;
    StyledButton* oneAtATime_;
    HeaderButton* create_;
};

} // namespace kelvo
