#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The "settings-books" states: the business, invoice design and brands pages of the fixture
/// books in their named states, the brand editor and logo sheets alone, the business page of
/// books kept in a file, then the driven stage and "done in ". Narrower than 1200 points: five
/// page shots named "narrow-…" and nothing more, whatever the flags; otherwise "--parts-check"
/// runs the paper parts check alone, "--driven-only" the driven stage and "--chat-only" the
/// three chat states.
void renderSettingsBooksStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
