#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The home screen over the demo books, for review: the wide dashboard, the narrow one, the
/// dashboard with the setup card (setup skipped), the guided setup of new books, blank books
/// with the setup skipped, the chosen-figure tile on the revenue of twelve months and on the
/// investments, and the figure menu open. No "--states" keyword names it: the overview's test
/// program renders it (into KELVO_OVERVIEW_SHOTS when set), and the default run and the
/// right-to-left sweep show the overview among the main screens.
void renderOverviewStates(const std::filesystem::path& folder);

/// The cash chart on its own over the demo books, 720 wide, with the tooltip of the second and
/// the second-to-last month of the 6- and of the 12-month range: "chart-6m-early.png",
/// "chart-6m-late.png", "chart-12m-early.png", "chart-12m-late.png". Leaves no
/// "overviewChartMonths" preference behind.
void renderOverviewChartHover(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
