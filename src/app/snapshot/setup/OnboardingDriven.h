#pragma once

#include <filesystem>

#include "core/books/WorkspaceFile.h"

namespace kelvo::Snapshot {

/// What the guided setup shows only after a click, in live windows over starter books: the
/// welcome window's language list, the connect stage on each agent app (one window, the clicks
/// one after another), each checklist row opened, each starting point chosen, and the
/// confirmation of discarding a proposal.
void renderOnboardingDriven(const std::filesystem::path& folder);
/// "Start over" on the working stage of `books` in `file`: the confirmation, then the stage the
/// setup is back at once it is confirmed. Prints a warning and writes no restarted shot when
/// the click did not take.
void renderOnboardingRestart(const Workspace& books, const WorkspaceFile& file, const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
