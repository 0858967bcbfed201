/*
 * Prepares a store on the activity page and, as a separate step, builds a window over it, so that
 * one store can serve several views in turn.
 */
#include "app/snapshot/activity/ActivityPage.h"

#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/views/activity/ActivityView.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

std::unique_ptr<AppStore> activityStore(const Workspace& books) {
    std::unique_ptr<AppStore> made = store(books);
    made->setScreen(Screen::agents);
    made->setChatOpen(false);
    return made;
}

SnapshotView activityPage(AppStore& shown, const std::string& tab, std::optional<Uuid> selected) {
    // `tab` and `selected` are captured by value, so the lambda stays valid after this call has
    // returned.
    return rootView(shown, Screen::agents,
                    [tab, selected](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                        return new ActivityView(books, context, tab, selected);
                    });
}

} // namespace kelvo::Snapshot
