#pragma once

#include <filesystem>
#include <string>

#include "app/store/EditorSheet.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// Opens `sheet` over the window of `shown` (on the screen it is on), clicks the tab named
/// `tab` when one is given ("tab:" and the title), and writes the sheet alone at its own size.
void sheetShot(AppStore& shown, EditorSheet sheet, const std::string& tab, const std::filesystem::path& file);

} // namespace Snapshot
} // namespace kelvo
