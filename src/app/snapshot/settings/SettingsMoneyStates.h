#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The demo books the money settings are shown over; with `rules`, two bank rules added after
/// theirs ("GOJEK" on 6300, "WEWORK MONTHLY MEMBERSHIP" on 6200, or on the first active expense
/// account when a code is missing).
[[nodiscard]] Workspace settingsMoneyBooks(bool rules = false);
/// The demo books without any stored rate of their first foreign currency in use (IDR aside);
/// says which one it stripped.
[[nodiscard]] Workspace settingsNoRateBooks();
/// Four lines of facts about `books` that the money settings show.
void printSettingsMoneyFacts(const Workspace& books);

/// The "settings-money" states: the settings screen in the window shell on the language,
/// currencies, fiscal year, numbering, bank import and backup sections over the money books
/// (the demo books with two rules more), one PNG per shot in `folder`, with a timing line each.
/// The overviews come first; narrower than 1200, three shots more named "narrow-…" end the
/// run; else the named states, the clicked states of the driven stage and "done in". With
/// "--driven-only", the facts lines and the driven stage alone. The backup books live in a
/// private folder of the run's own in the temporary directory (`BackupScratch`).
void renderSettingsMoneyStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
