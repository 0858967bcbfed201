#pragma once

#include <QWidget>

#include <functional>

#include "app/store/RecentWorkspace.h"

namespace kelvo {

class AppStore;
class TextField;
class StyledButton;

/// The confirmation before a workspace's books file (and, if wanted, its backups) goes to the
/// Trash: the user types the workspace's name before "Move to Trash" works; the button has no
/// key, so Return never trashes anything. It moves nothing itself: the store does.
class TrashWorkspaceSheet : public QWidget {
    Q_OBJECT
public:
    TrashWorkspaceSheet(AppStore& store, RecentWorkspace workspace, QWidget* parent = nullptr);
    /// Runs when the sheet is done: the presenter takes it away.
    std::function<void()> onClose;
    /// Types into the confirmation field as the user would (tests, snapshot states).
    void type(const QString& text);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    AppStore& store_;
    RecentWorkspace workspace_;
    QString typed_;
    bool backups_ = false;
    class Toggle* checkbox_;
    TextField* field_;
    StyledButton* move_;
};

} // namespace kelvo
