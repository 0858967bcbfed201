#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The guided setup of the default run: the seven stages as a new user meets them, then the
/// opening-workspace screen over the books of the working stage ("launch.png").
void renderSetupShots(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
