#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The invoice design section's states among the "settings-books" states: each tab, the brand
/// selector shown and hidden, a brand designed, each sample kind and state that prints
/// differently, the Indonesian titles and the full-size sheet; one PNG per shot in `folder`,
/// named "design-…" ("narrow-design-…" below 1200 points, where the page stacks).
void renderSettingsDesignStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
