/*
 * Decides from the books and plain numbers what the page shows, keeping no state: a `seen`
 * snapshot taken before a change is what `holdsReadyView` later compares the changed books with.
 */
#include "app/views/overview/model/OverviewLayout.h"

#include <algorithm>

#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::OverviewLayout {

bool showsDashboard(const Workspace& books, bool setupReadyPending) {
    return (isSetupComplete(books) || books.setup.isSkipped) && !setupReadyPending;
}

bool showsSetupCard(const Workspace& books) { return !isSetupComplete(books); }

SetupSeen seen(const Workspace& books) { return SetupSeen{books.id, isSetupComplete(books)}; }

bool holdsReadyView(const SetupSeen& before, const Workspace& after) {
    return before.books == after.id && !before.complete && isSetupComplete(after) && !after.setup.readyShown &&
           !after.setup.isSkipped;
}

bool isWide(double contentWidth) noexcept { return contentWidth >= 1100; }

// 7 items give a count of 7, 5 rows and `opensAll`; 5 items show all without it; 0 leaves the
// count empty.
Attention attention(std::size_t total) {
    Attention result;
    if (total > 0) result.count = static_cast<int>(total);
    result.shown = std::min<std::size_t>(total, 5);
    result.opensAll = total > result.shown;
    return result;
}

} // namespace kelvo::OverviewLayout
