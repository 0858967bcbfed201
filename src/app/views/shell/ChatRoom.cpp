#include "app/views/shell/ChatRoom.h"

#include <algorithm>

#include "app/store/AppStoreCore.h"
#include "app/store/ShellLayout.h"
#include "app/views/shell/ShellWindow.h"

namespace kelvo {

ChatRoom::ChatRoom(AppStore& store, ShellWindow& window, QObject* parent)
    : QObject(parent), store_(store), window_(window) {
    connect(&store, &AppStore::isChatOpenChanged, this, [this] {
        if (store_.isChatOpen()) {
            makeRoom();
        } else {
            giveBack();
        }
    });
    connect(&store, &AppStore::isSidebarCollapsedChanged, this, &ChatRoom::noteSidebarChange);
}

void ChatRoom::makeRoom() {
    if (made_) return;
    Made made;
    QRect frame = window_.frame();
    if (!window_.isFullScreen()) {
        const double sidebar = store_.isSidebarCollapsed() ? shell::rail : shell::fullSidebar;
        const double chat = store_.chatPanelWidth();
        const std::optional<QRect> area = window_.screenArea();
        if (frame.width() - sidebar - shell::pageBesideChat < chat && area) {
            const double lacking = sidebar + shell::pageBesideChat + chat - frame.width();
            const int grow = static_cast<int>(std::min<double>(area->width() - frame.width(), lacking));
            if (grow > 0) {
                QRect wider = frame;
                wider.setWidth(frame.width() + grow);
                if (window_.placesWindow() && wider.right() > area->right()) {
                    wider.moveLeft(std::max(area->left(), area->right() + 1 - wider.width()));
                }
                window_.setFrame(wider);
                made.before = frame;
                made.after = wider;
                frame = wider;
            }
        }
    }
    // Fold the sidebar when only the rail leaves room for the least chat beside the page.
    const double width = frame.width();
    if (!store_.isSidebarCollapsed() && width - shell::fullSidebar - shell::pageBesideChat < shell::leastChat &&
        width - shell::rail - shell::pageBesideChat >= shell::leastChat) {
        movesSidebar_ = true;
        store_.setSidebarCollapsed(true);
        movesSidebar_ = false;
        made.foldedSidebar = true;
    }
    made_ = made;
}

void ChatRoom::giveBack() {
    if (!made_) return;
    const Made made = *made_;
    made_.reset();
    if (made.foldedSidebar) {
        // It folded an open sidebar that the user has not folded or unfolded since.
        movesSidebar_ = true;
        store_.setSidebarCollapsed(false);
        movesSidebar_ = false;
    }
    if (made.before && made.after) {
        // A window the user moved or resized meanwhile keeps its frame. Where the program
        // cannot place windows only the size can tell.
        const QRect now = window_.frame();
        const bool untouched = window_.placesWindow() ? now == *made.after : now.size() == made.after->size();
        if (untouched) window_.setFrame(*made.before);
    }
}

void ChatRoom::noteSidebarChange() {
    // The user's own choice now stands; closing the chat must not undo it.
    if (made_ && !movesSidebar_) made_->foldedSidebar = false;
}

} // namespace kelvo

#include "moc_ChatRoom.cpp"
