#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

class AppStore;
class BudgetList;
class BudgetPanel;
class PlannerBooks;
class ScrollArea;
class SuggestedBudgetsCard;
class ViewContext;

/// The Budgets tab: the month's budgets with their limit bars and filters, the panel of the
/// selected budget beside them (or over them where the page is narrow), and the suggested
/// limits while the books have no budget.
class BudgetsTab : public QWidget {
    Q_OBJECT
public:
    BudgetsTab(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    ~BudgetsTab() override;
    void setData(std::shared_ptr<const PlannerBooks> books, LocalDate month, const std::optional<Uuid>& openBudget,
                 double contentWidth);
    [[nodiscard]] const std::optional<Uuid>& selectedID() const { return selectedID_; }
    void select(std::optional<Uuid> id);
    /// Starts again from the opening budget and no filter, as a tab shown anew does.
    void reset() {
        opened_ = false;
        filter_.reset();
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Works the month out again and lays the tab out for it.
    void show();
    void place();
    AppStore& store_;
    ViewContext& context_;
    std::shared_ptr<const PlannerBooks> books_;
    LocalDate month_;
    double contentWidth_ = 1200;
    std::optional<Uuid> selectedID_;
    bool opened_ = false;
    std::optional<std::string> filter_;
    ScrollArea* scroll_;
    QWidget* content_;
    BudgetList* list_;
    BudgetPanel* panel_;
    SuggestedBudgetsCard* suggested_;
    QWidget* suggestedBox_;
};

} // namespace kelvo
