#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The analytics page over the demo books at each range, a month back, with the chat open and
/// over blank books, then the month menus of its switcher; below 1200 wide only two narrow
/// page shots. Leaves the stored range at 12.
void renderAnalyticsStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
