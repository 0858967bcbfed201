#pragma once

#include <QWidget>

namespace kelvo {

class AgentChat;
class AppStore;

/// Base of the guided setup's stage views. The flow host makes one when its stage is entered
/// (so what it remembers, a chosen app or an open row, starts anew) and calls `refresh` after
/// every change of the store or the chat, and `tick` every 3 s; a view rebuilds only the parts
/// whose content changed. The store and the chat outlive the view.
class SetupStageView : public QWidget {
    Q_OBJECT
public:
    SetupStageView(AppStore& store, AgentChat& chat, QWidget* parent) : QWidget(parent), store_(store), chat_(chat) {}
    /// Shows the store and the chat as they are now.
    virtual void refresh() = 0;
    /// Shows what changes with no change of the store: the time, files on disk. Nothing by
    /// default: a view of the books alone waits for the books to change.
    virtual void tick() {}

protected:
    AppStore& store_;
    AgentChat& chat_;
};

} // namespace kelvo
