#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/settings/SettingsBooksFixture.h"

class QWidget;

namespace kelvo {
class Drive;
}

namespace kelvo::Snapshot {

/// Clicks the segment `index` of the segmented control `control` (an `ASegmented`) on its own
/// button, wherever the direction and the labels' widths put it; false when there is none.
bool clickSegment(Drive& drive, QWidget* control, std::size_t index);

/// The blocks of the books-settings driven stage that `only` (the word after "--only", none
/// when absent) selects: "design" (also "text"), "business", "brands"; all three when none, no
/// block for any other word.
[[nodiscard]] std::vector<std::string> settingsBooksBlocks(const std::optional<std::string>& only);

/// The books-settings states only reachable by clicking: for every shot a fresh live window
/// over a fixture copy, clicked on the controls the shot names (the design tabs, popover lists,
/// sample kinds, states and templates, the full-size sheet; the business page's lists, bank
/// block, tax switch and logo sheets; a new brand typed into), then the window, its popover or
/// its sheet written to `folder`. Each window is closed before the next opens.
void settingsBooksDriven(const SettingsBooksFixture& fixture, const std::filesystem::path& folder);

/// The clicked states over the stress books ("base" and "rich", `labs` the long-named brand):
/// the design tabs, two sample kinds and the kind list, the paid states, two templates of the
/// long-named brand, its brand list and a brand opened from the brands list.
void settingsBooksStressDriven(const SettingsBooksFixture& fixture, const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
