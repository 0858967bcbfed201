#pragma once

#include <filesystem>
#include <string>

#include "core/books/Workspace.h"

namespace kelvo::Snapshot {

/// The profit and loss with its analysis pane in each of the pane's states over `books`:
/// the first run, a failure, the analyst at work, a note, and a note quoting a figure that the
/// report does not hold; written to `folder` with `prefix` before each name.
void renderAnalysisStates(const Workspace& books, const std::filesystem::path& folder, const std::string& prefix);

} // namespace kelvo::Snapshot
