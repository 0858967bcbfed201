#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/snapshot/SnapshotFrame.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// A store over `books` on the activity page, with the chat panel closed and the sidebar open
/// (as every snapshot store opens it): where the clicking and stress runs of the activity log
/// start. The caller owns it.
[[nodiscard]] std::unique_ptr<AppStore> activityStore(const Workspace& books);

/// The main window over `shown` with the activity page on the tab `tab` and the row `selected`
/// chosen (none: no row). `shown` must outlive the view.
[[nodiscard]] SnapshotView activityPage(AppStore& shown, const std::string& tab, std::optional<Uuid> selected);

} // namespace Snapshot
} // namespace kelvo
