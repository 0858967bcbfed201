#pragma once

#include <filesystem>

#include "core/books/Workspace.h"

namespace kelvo::Snapshot {

/// The demo books the money settings are shown over; with `rules`, two bank rules added after
/// theirs ("GOJEK" on 6300, "WEWORK MONTHLY MEMBERSHIP" on 6200, or on the first active expense
/// account when a code is missing).
[[nodiscard]] Workspace settingsMoneyBooks(bool rules = false);
/// The demo books with five import rules, some naming a contact, their uses from none to
/// thousands.
[[nodiscard]] Workspace settingsRuleBooks();
/// The demo books without any stored rate of their first foreign currency in use (IDR aside);
/// says which one it stripped.
[[nodiscard]] Workspace settingsNoRateBooks();
/// Four lines of facts about `books` that the money settings show.
void printSettingsMoneyFacts(const Workspace& books);

/// The "settings-money" states: the settings screen in the window shell on the language,
/// currencies, fiscal year, numbering, backup and bank import sections over fixture books, one PNG per shot in `folder`, with a
/// timing line each. Narrower than 1200: the overviews and the narrow shots, named "narrow-…".
void renderSettingsMoneyStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
