#pragma once

#include <filesystem>

#include "app/snapshot/settings/SettingsBooksFixture.h"

namespace kelvo::Snapshot {

/// The stress books as built ("base") and a copy with the wide business logo and three brands
/// of very long Indonesian texts ("rich"); `labs` holds the id of the long-named "Batik…" brand.
[[nodiscard]] SettingsBooksFixture settingsBooksStressBooks();

/// The "settings-books" stress run: the business, invoice design and brands pages and the
/// brand editor over the stress books, one PNG each with its timing line, then "done in ".
/// Narrower than 1200: three "narrow-…" pages only.
void renderSettingsBooksStress(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
