#pragma once

#include <QString>

#include "app/views/setup/SetupStageView.h"

class QVBoxLayout;

namespace kelvo {

/// The closing stage: the check mark, "Your books are ready", who did the setup, every step
/// with its outcome, three first tasks, and "Go to Overview", which dismisses the stage for good.
class SetupReadyView : public SetupStageView {
    Q_OBJECT
public:
    SetupReadyView(AppStore& store, AgentChat& chat, QWidget* parent = nullptr);
    void refresh() override;

private:
    QVBoxLayout* stack_;
    QString shown_;
};

} // namespace kelvo
