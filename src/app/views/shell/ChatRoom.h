#pragma once

#include <optional>

#include <QObject>
#include <QRect>

namespace kelvo {

class AppStore;
class ShellWindow;

/// Makes room in the main window for the chat panel while it is open: opening the chat widens
/// a window too narrow for the page and the chat side by side, as far as its screen allows, and
/// folds the sidebar to the rail when only that leaves the least chat beside the page; closing
/// it undoes just what opening changed, unless the user changed it meanwhile (a window moved or
/// resized by hand keeps its frame; a sidebar folded or unfolded by hand stays). The store and
/// the window outlive it; the window that implements `ShellWindow` owns it.
class ChatRoom : public QObject {
    Q_OBJECT
public:
    ChatRoom(AppStore& store, ShellWindow& window, QObject* parent = nullptr);

private:
    void makeRoom();
    void giveBack();
    void noteSidebarChange();

    /// What opening the chat changed, so closing it can undo just that.
    struct Made {
        std::optional<QRect> before;
        std::optional<QRect> after;
        bool foldedSidebar = false;
    };

    AppStore& store_;
    ShellWindow& window_;
    std::optional<Made> made_;
    /// Set while this room itself folds or unfolds the sidebar, which is then no user's choice.
    bool movesSidebar_ = false;
};

} // namespace kelvo
