#pragma once

#include <filesystem>

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The "workspaces" area: the screens that deal with books files rather than with what is in
/// them. Writes real books files (with backups) into a scratch folder of its own, points the
/// recent list and the agent settings at them for the length of the run, and shoots the shell,
/// the switcher popover, the palette, the first screen of new books, the window's other states
/// (rail, folded sections, chat beside and floating, editor placeholder, toast, alerts, welcome,
/// launch and lock screen), the new-workspace sheet, and wider than 1050 points also the
/// palette's searches, the switcher in its saved, unsaved, save-failed and missing-file states,
/// the trash sheets and the two agent sheets. The scratch folder is removed and the settings
/// are put back however the area ends. On a failure it prints "Workspaces snapshot failed: "
/// and the reason, and throws, which ends the run with status 1.
void renderWorkspacesStates(const std::filesystem::path& folder);

/// The new-workspace sheet's driven shots over `store`: as it opens, scrolled to its end, its
/// pickers open, with a name and a tax rate typed, a template chosen and the icon choice open;
/// only the first two when `narrow`.
void captureNewWorkspace(AppStore& store, bool narrow, const std::filesystem::path& folder);

} // namespace Snapshot

} // namespace kelvo
