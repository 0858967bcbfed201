#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The books the proposal shots receive the coffee company's proposal into: new books of a
/// services business in rupiah, whose chart holds every account the proposal's opening lines
/// name that it does not add itself.
[[nodiscard]] Workspace kopiBooks();

/// Books with many proposed accounts and opening lines, for the worst case of the review: the
/// kopi books with a proposal of `accounts` new accounts and `lines` opening lines on them.
[[nodiscard]] Workspace largeProposalBooks(int accounts, int lines);

/// The "agents" area: the sheets of what agents leave waiting. The pending changes sheet empty,
/// with one change, with many from three agents, and in the window with the alert of a change
/// the books outgrew; the review of the coffee company's proposal on each of its tabs, with a
/// problem of the proposal and with a failure that is none, with its discard question, and with
/// accounts only. "--stress" shoots the review of 200 accounts and 1,000 opening lines and a
/// long list of waiting changes instead.
void renderAgentsStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
