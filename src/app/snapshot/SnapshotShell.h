#pragma once

#include "app/snapshot/SnapshotFrame.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The main window's whole content over `store`: the window shell showing the store's screen,
/// with its sidebar, sheets and chat panel as the store has them. The store must outlive the
/// view.
[[nodiscard]] SnapshotView rootView(AppStore& store);

} // namespace Snapshot

} // namespace kelvo
