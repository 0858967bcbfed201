#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The activity log in its states: all changes, each kind of change selected, the review and
/// undone tabs, nothing left to review, books without history, and with the chat open and the
/// sidebar folded, the sheets, then what only clicks reach (`renderActivityDriven`); with
/// "--driven-only" in a wide window that stage alone; in a narrow window its five narrow shots.
void renderActivityStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
