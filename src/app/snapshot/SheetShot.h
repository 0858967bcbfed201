#pragma once

#include <filesystem>
#include <string>

#include "app/snapshot/SnapshotFrame.h"
#include "app/store/EditorSheet.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// Opens `sheet` over the window of `shown` (on the screen it is on), clicks the tab named
/// `tab` when one is given ("tab:" and the title), and writes the sheet alone at its own size;
/// with `toEnd`, also its end shot when its part scrolls (`Drive::shotSheetEnd`).
void sheetShot(AppStore& shown, EditorSheet sheet, const std::string& tab, const std::filesystem::path& file,
               bool toEnd = false);

/// Opens what `view` makes as a sheet over a window `windowHeight` high (as wide as the run's),
/// as the app opens it there, and writes the sheet alone at the size the window gives it.
void sheetInWindow(const SnapshotView& view, double windowHeight, const std::filesystem::path& file);

} // namespace Snapshot
} // namespace kelvo
