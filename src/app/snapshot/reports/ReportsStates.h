#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The report screens in known states over the demo books: each kind once, then the profit
/// and loss under periods, layouts, comparisons, scales and ranges (the narrow run makes a few).
void renderReportsStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
