#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The help section's states inside the window shell: the list, at full length too, searches
/// with and without results, a topic no page has (the list shows), pages of the help library
/// at the window's height and at full length, and a page beside the open chat with the sidebar
/// folded. A narrow window gets the list, a search and one page.
void renderHelpStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
