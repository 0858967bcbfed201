#pragma once

#include <filesystem>

#include "app/store/AppLaunch.h"

namespace kelvo {

class Preferences;

/// The hooks through which a store of the window app reaches the interface language, the
/// region's number style (read from `preferences`, which must outlive the store), the theme, the
/// formats and the demo books' pinned today. The program's store and every store of a snapshot
/// run take these.
[[nodiscard]] AppStoreHooks programHooks(Preferences& preferences);

/// Applies what a store applies from `preferences` at launch to a process that paints for the
/// window without one (the painter of agents' PDFs), so its pages are written as the window's:
/// the interface language, with the language of dates and times, and the number style and
/// first weekday. Main thread.
void applyInterfacePreferences(Preferences& preferences);

/// The setting the window app launches its store with: `preferences` and the data folder
/// `supportFolder`, the program's demo books, and the hooks through which the store reaches the
/// interface language, the region's number style, the theme, the formats and the demo books'
/// pinned today. `main` launches with it; tests launch with it to run what the program runs.
/// `preferences` must outlive the store.
[[nodiscard]] LaunchSetting programSetting(Preferences& preferences, std::filesystem::path supportFolder);

} // namespace kelvo
