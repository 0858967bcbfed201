#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The demo books with two more targets: "$50K net income a month" first (behind its pace)
/// and "Cash above $100K" last (reached), started from the cash at the end of 2025.
[[nodiscard]] Workspace goalsBooks();

/// "--states goals": the Goals page at rest, with a goal of each kind selected, every target
/// reached, no goals and archived goals, then the goal editor on a new goal, a guardrail, a
/// follow-up target and a suggested goal; three page shots only below 1200 points of width.
void renderGoalsStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
