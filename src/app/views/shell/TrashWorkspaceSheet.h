#pragma once

#include <QWidget>

#include "app/views/kit/form/FormHost.h"

#include <functional>

#include "app/store/RecentWorkspace.h"

namespace kelvo {

class AppStore;
class SheetFooter;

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// What the user typed and chose.
    struct Form {
        QString typed;
        bool backups = false;
    };
    [[nodiscard]] SheetFooter* buildFooter();
    AppStore& store_;
    RecentWorkspace workspace_;
    FormHost<Form>* host_;
    /// The backups beside the file, counted afresh at each refresh (the folder may change while
    /// the sheet is up); bound first, the controls read it.
    std::size_t backupCount_ = 0;
};

} // namespace kelvo
