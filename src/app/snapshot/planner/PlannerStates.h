#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The planner over the demo books on its Forecast, Scenarios and Budgets tabs: the forecast
/// with nothing and with the first two scenarios compared, the scenarios, the budgets with and
/// without the first budget over its limit opened, the same books restated in rupiah, and, in
/// a run at least 1200 wide, the two tabs over books without scenarios and budgets. A narrower
/// run writes the first seven shots under "narrow-" names. Leaves the compared list empty.
void renderPlannerStates(const std::filesystem::path& folder);

/// The demo books restated with the Indonesian rupiah as reporting currency at 16,000 rupiah to
/// the dollar: every rate divided by 16,000 (dollar amounts at 1 / 16,000), the budgets' limits
/// and the scenarios' amounts multiplied by it; amounts in their own currencies stay.
[[nodiscard]] Workspace rupiahBooks();

} // namespace kelvo::Snapshot
