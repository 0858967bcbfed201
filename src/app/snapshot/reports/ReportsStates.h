#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/books/Workspace.h"
#include "core/records/ReportKind.h"
#include "app/store/state/ReportOptions.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The report screens in known states over the demo books: each kind once, then the profit
/// and loss under periods, layouts, comparisons, scales and ranges (the narrow run makes a few).
void renderReportsStates(const std::filesystem::path& folder);

/// `books` with one analyst note on the report of `kind` as a fresh store builds it, to go
/// into its exports; with `unknown` the note also quotes a figure that no report holds.
[[nodiscard]] Workspace withNote(const Workspace& books, ReportKind kind, bool unknown);

/// A store over a copy of `books` on the screen of `kind`, with the kind's options changed by
/// `edit` (none: the defaults).
[[nodiscard]] std::unique_ptr<AppStore> reportStore(const Workspace& books, ReportKind kind,
                                                    const std::function<void(ReportOptions&)>& edit);

} // namespace Snapshot

} // namespace kelvo
