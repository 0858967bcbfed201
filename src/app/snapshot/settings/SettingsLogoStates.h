#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The logo tools of the "settings-books" states: the business page with a wide logo, with a
/// square logo and a cut app icon, the adjust logo sheet and the app icon sheet open over it,
/// the brands list with a logo, an icon and a letter thumbnail, the brand editor with a logo
/// and its colours, and the invoice design page offering the colours of the business logo. One PNG per shot in `folder`; narrower than 1200, the business and adjust shots only,
/// named "narrow-…".
void renderSettingsLogoStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
