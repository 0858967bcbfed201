#pragma once

#include <QString>

#include <vector>

#include "app/views/setup/SetupStageView.h"
#include "core/records/Setup.h"

class QVBoxLayout;

namespace kelvo {

class SetupBox;
class TextLabel;

/// The stage while the agent works: its latest notes under an indeterminate bar, when it was
/// last heard from, a notice when it asked something in the chat or has gone quiet, and "Start
/// over". Everything is derived from the books, the store and the chat at each refresh.
class SetupWorkingView : public SetupStageView {
    Q_OBJECT
public:
    SetupWorkingView(AppStore& store, AgentChat& chat, QWidget* parent = nullptr);
    void refresh() override;
    /// Its notes' times and the silence follow the clock.
    void tick() override { refresh(); }

private:
    void confirmStartOver();
    QVBoxLayout* card_;
    QVBoxLayout* notes_;
    QWidget* heard_;
    QWidget* heardDot_;
    TextLabel* heardText_;
    QVBoxLayout* noticeSlot_;
    /// What the notes and the notice showed when last built.
    std::vector<std::pair<QString, QString>> shownNotes_;
    QString shownNotice_;
};

} // namespace kelvo
