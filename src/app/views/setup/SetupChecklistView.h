#pragma once

#include <optional>

#include <QString>

#include "app/views/setup/SetupStageView.h"
#include "core/records/Setup.h"

class QVBoxLayout;

namespace kelvo {

class TextLabel;

/// The checklist stage: the progress line, one row per setup step with its mark, facts and
/// chip, the open row of the step being worked on with the buttons that do it (or the starting
/// point chooser), and the line that hands the rest to the agent. The view keeps only the row
/// the user opened and the starting point clicked, both forgotten when the stage is left.
class SetupChecklistView : public SetupStageView {
    Q_OBJECT
public:
    SetupChecklistView(AppStore& store, AgentChat& chat, QWidget* parent = nullptr);
    void refresh() override;

    [[nodiscard]] std::optional<SetupStep> expanded() const { return expanded_; }
    [[nodiscard]] std::optional<StartingPoint> point() const { return point_; }
    /// Opens the row of a step still to do, as a click on it does; nothing for other steps.
    void open(SetupStep step);
    /// Clicks a starting point card.
    void pick(StartingPoint point);

private:
    void rebuild();
    QWidget* row(SetupStep step);
    QWidget* actions(SetupStep step);
    QWidget* startingPoint();
    void settle(SetupStep step, bool done);
    void ask(const QString& request);
    std::optional<SetupStep> expanded_;
    std::optional<StartingPoint> point_;
    QWidget* bar_;
    TextLabel* count_;
    QVBoxLayout* rows_;
    QWidget* help_;
    /// Everything the rows showed when last built; a refresh that would show the same builds
    /// nothing.
    QString shown_;
};

} // namespace kelvo
