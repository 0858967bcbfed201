#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

struct ActivityFixture;

/// What the activity area shows only after a click, over live windows: the attention centre
/// behind the bell over the fixture, demo, few-drafts and empty books, its activity tab, the
/// bell's badge at 0, 2, the fixture's count and above 99, the log searched and filtered, after
/// marking changes reviewed, and the confirmations of undo, decline, approve and discard.
/// Writes nothing in a window narrower than 1200 points.
void renderActivityDriven(const std::filesystem::path& folder, const ActivityFixture& fixture);

} // namespace kelvo::Snapshot
