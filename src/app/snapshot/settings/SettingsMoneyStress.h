#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The stress books with three more import rules (one of extreme length and use count on the
/// longest expense account and contact, "GOJEK", and one with no text), long invoice and bill
/// prefixes and yearly numbering; prints one line on what it added.
[[nodiscard]] Workspace settingsMoneyStressBooks();

/// The "settings-money" stress run: one shot of each money section over those books, the
/// backups page over a scratch books file, then "done in " (narrower than 1200: "narrow-…"
/// shots and no closing line).
void renderSettingsMoneyStress(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
