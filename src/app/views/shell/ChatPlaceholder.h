#pragma once

#include <QWidget>

namespace kelvo {

class AppStore;

/// The chat panel's place while the agent chat is not built: its header with a close button,
/// and a plain note.
class ChatPlaceholder : public QWidget {
    Q_OBJECT
public:
    ChatPlaceholder(AppStore& store, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo
