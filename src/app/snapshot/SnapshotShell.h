#pragma once

#include "app/snapshot/SnapshotFrame.h"
#include "app/store/EditorSheet.h"
#include "app/store/ScreenRegistry.h"

namespace kelvo {

class AppStore;
class ScreenList;

namespace Snapshot {

/// The program's list of screens as shots show them (no chat is asked, no mail opened, no file
/// written); made on first use, kept for the process.
[[nodiscard]] const ScreenList& programScreens();
/// Its services: the pages and editors of every screen area.
[[nodiscard]] const ShellServices& programServices();

/// The main window's whole content over `store`: the window shell showing the store's screen,
/// with its sidebar, sheets and chat panel as the store has them. The store must outlive the
/// view.
[[nodiscard]] SnapshotView rootView(AppStore& store);
/// The same with `page` building the page of `screen` (a screen preset in a state of its own).
[[nodiscard]] SnapshotView rootView(AppStore& store, Screen screen, PageFactory page);

/// The editor `sheet` opens, alone, as the window's sheet host builds it over `store`; none
/// (an empty shot) while no area registers that editor. The store must outlive the view.
[[nodiscard]] SnapshotView editorView(AppStore& store, EditorSheet sheet);

} // namespace Snapshot

} // namespace kelvo
