#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

#include "core/records/Scenario.h"

namespace kelvo {

class AppStore;
class PlannerBooks;
class StarterCard;

/// The Scenarios tab while the books hold no scenario: an invitation, three starter cards that
/// each add a ready-made scenario (a hire, a client leaving, a price rise), "Start blank" and
/// a field whose "Ask AI" sends a request for a scenario to the agent chat.
class ScenarioStarters : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioStarters(AppStore& store, QWidget* parent = nullptr);
    void setBooks(std::shared_ptr<const PlannerBooks> books);
    /// Sends the typed question (or the open request when it is blank).
    void send();
    [[nodiscard]] QLineEdit* question() const { return question_; }

    std::function<void(Scenario)> onStart;
    std::function<void()> onBlank;
    std::function<void(const QString&)> onAsk;

private:
    std::shared_ptr<const PlannerBooks> books_;
    StarterCard* hire_;
    StarterCard* client_;
    StarterCard* raise_;
    QLineEdit* question_;
};

} // namespace kelvo
