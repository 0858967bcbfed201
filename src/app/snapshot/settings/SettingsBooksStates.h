#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The "settings-books" states: the settings screen in the window shell on the business page,
/// over the demo books kept in a scratch file (so the danger zone shows), over new books kept in
/// memory only, with the tax numbers left off invoices, and with a block of bank details just
/// added; one PNG per shot in `folder`, the whole page tall. Narrower than 1200: the demo shot
/// alone, named "narrow-…".
void renderSettingsBooksStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
