#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "app/views/goals/model/GoalsPage.h"

namespace kelvo {

class AppStore;
class GoalLinkList;

/// The Goals page without any active or achieved goal: what targets and guardrails are, the
/// two buttons that open the editor on a blank goal, and starter goals drawn from the books.
class EmptyGoals : public QWidget {
    Q_OBJECT
public:
    explicit EmptyGoals(AppStore& store, QWidget* parent = nullptr);
    void setSuggestions(std::vector<GoalsPage::SuggestionView> suggestions);
    [[nodiscard]] GoalLinkList* list() const { return list_; }

private:
    AppStore& store_;
    std::vector<GoalsPage::SuggestionView> suggestions_;
    QWidget* divider_ = nullptr;
    QWidget* heading_ = nullptr;
    GoalLinkList* list_ = nullptr;
};

/// The content of the targets card once every target is met: the met targets named, and
/// "Set the next target".
class AllReached : public QWidget {
    Q_OBJECT
public:
    AllReached(const GoalsPage::AllReachedView& view, QWidget* parent = nullptr);
    std::function<void()> onNext;
};

} // namespace kelvo
