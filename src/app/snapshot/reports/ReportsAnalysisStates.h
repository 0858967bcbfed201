#pragma once

#include <filesystem>
#include <string>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The profit and loss with its analysis pane in the states the report list leaves out: the
/// analyst at work on the report (reading it, with Stop), drawn over `books` to `folder` with
/// `prefix` before each name, one timing line per shot.
void renderAnalysisStates(const Workspace& books, const std::filesystem::path& folder, const std::string& prefix);

} // namespace kelvo::Snapshot
