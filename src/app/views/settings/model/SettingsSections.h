#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/store/ShellLayout.h"
#include "app/views/kit/model/Layout.h"
#include "app/store/state/SettingsSection.h"

namespace kelvo {

struct Workspace;

// What the settings screen shows around its pages: the sections in their groups, the page's
// width and room, when a page is made anew, the review dot and the version line. Plain values.
namespace SettingsSections {

/// The width of the section column.
inline constexpr double columnWidth = KitLayout::settingsColumnWidth;

/// One group of the section column: its heading (an English key) and its sections in order.
struct Group {
    const char* heading;
    std::vector<SettingsSection> sections;
};

/// The three groups: "Workspace" (8 sections), "Data & AI" (3) and "App" (4).
[[nodiscard]] const std::vector<Group>& groups();
/// The app's own sections, those that keep this computer's preferences and no books' settings,
/// in one group "App": Language & region, Privacy & security, Notifications, Appearance, Help
/// and About. They are what the settings show while no books are open.
[[nodiscard]] const std::vector<Group>& appsOwnGroups();
/// Whether `section` is one of the app's own (`appsOwnGroups`).
[[nodiscard]] bool isTheAppsOwn(SettingsSection section);
/// The section's title, an English key ("Business", "Invoice design", ...).
[[nodiscard]] const char* title(SettingsSection section) noexcept;
/// The section's symbol name.
[[nodiscard]] const char* symbol(SettingsSection section) noexcept;

/// The room the screen asks of the window for `section`: 810 wide at least, and 1124 wanted for
/// the invoice design, 960 for the bank import's rules table, else 810.
[[nodiscard]] PageRoom room(SettingsSection section) noexcept;
/// The identity of the page shown: the section's raw value. A new identity makes the page
/// anew; the help section follows its topic itself, so its search lasts while it shows.
[[nodiscard]] std::string pageIdentity(SettingsSection section);
/// Whether the row of `section` shows the review dot: only the AI agents row, and only while an
/// agent's change awaits the user's review. Stops at the first such change.
[[nodiscard]] bool showsReviewDot(SettingsSection section, const Workspace& books);

/// The short version and the build of the running program ("1.0.0" and "dev" when the build
/// names none).
[[nodiscard]] std::pair<std::string, std::string> version();
/// The column's version line, the same in every language: "Kelvo 1.2 (45)".
[[nodiscard]] std::string versionLine(std::string_view shortVersion, std::string_view build);

} // namespace SettingsSections

} // namespace kelvo
