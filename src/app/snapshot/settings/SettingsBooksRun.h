#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/snapshot/settings/SettingsBooksFixture.h"
#include "app/store/state/SettingsSection.h"
#include "core/records/Brand.h"

namespace kelvo::Snapshot {

/// One books-settings shot of the fixture books `key`: the settings screen in the window frame
/// on `section` (the invoice design as seen by `brand`, none for the business), with the chat
/// open and the sidebar folded when asked, at the window width by `height` (none: the window's
/// height). The invoice design is shot in a live window, settled first so its previews draw;
/// the other sections are rendered. Written to `prefix` + `name` + ".png", then a timing line
/// with the name alone.
struct BooksShot {
    std::string name;
    std::string books;
    SettingsSection section = SettingsSection::business;
    std::optional<Uuid> brand;
    bool chat = false;
    std::optional<double> height;
    /// Turns a design window waits before its capture; stress books take longer to draw.
    int designTurns = 60;
};
void settingsBooksShot(const SettingsBooksFixture& fixture, const BooksShot& shot, const std::filesystem::path& folder,
                       const std::string& prefix);

/// The first brand of `books` whose name begins with `start`; none is a programming error
/// (throws).
[[nodiscard]] const Brand& brandStarting(const Workspace& books, const std::string& start);

/// The five shots of a window narrower than 1200, each "narrow-…".
void settingsBooksNarrow(const SettingsBooksFixture& fixture, const std::filesystem::path& folder);
/// The three shots with the chat open and the sidebar folded.
void settingsBooksChat(const SettingsBooksFixture& fixture, const std::filesystem::path& folder);
/// The pages in their fixture states, the brand editor and logo sheets alone, and the business
/// page of books kept in a file.
void settingsBooksFull(const SettingsBooksFixture& fixture, const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
