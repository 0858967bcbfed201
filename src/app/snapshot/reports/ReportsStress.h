#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The "reports" keyword of "--states" with "--stress": the report screens over the stress
/// books, after their build time, their counts and the report cross-checks. "--tall-only"
/// takes the trial balance and balance sheet in a 1440 by 1900 window ("tb-today-tall",
/// "bs-today-tall") and ends; "--driven-only" runs the driven stage alone. Otherwise each
/// report once, then a window below 1200 points takes three more ("narrow-") and ends; a wider
/// one takes nine more, the export sheets of four reports, the month-end pack and a noted profit
/// and loss, the driven stage and the closing "done in" line.
void renderReportsStress(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
