#pragma once

#include <QStringList>

#include "app/views/setup/SetupStageView.h"

class QVBoxLayout;

namespace kelvo {

/// The stage when an agent's proposal waits: its last notes, then one card per open proposal
/// with who sent it, its note, chips of what it changes and "Review and apply…", which opens the
/// proposal's review sheet. Applying and discarding belong to that sheet.
class SetupReviewView : public SetupStageView {
    Q_OBJECT
public:
    SetupReviewView(AppStore& store, AgentChat& chat, QWidget* parent = nullptr);
    void refresh() override;

private:
    QVBoxLayout* stack_;
    /// The texts of what was built last; a refresh with the same texts builds nothing.
    QStringList shown_;
};

} // namespace kelvo
