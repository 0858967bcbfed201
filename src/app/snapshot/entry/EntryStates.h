#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The entry editor's forms and the void sheets over `books` (and `open`, for the reconciled
/// entry), each written at its own size.
void renderTransactionsEditors(const std::filesystem::path& folder, const Workspace& books, const Workspace& open);

/// The editor shots of the transactions stress run over the stress books `books`: the entry
/// editor on the fourteen-line split, the yen deposit and the reclassification journal, a new
/// money-out entry, and the void sheet of the split, each at its own size; a shot whose entry the
/// books lack is left out.
void renderTransactionsStressEditors(const std::filesystem::path& folder, const Workspace& books);

/// The driven stage: the transactions page's popovers and alerts, and the editor's pickers and
/// states opened by clicks, over `books`.
void renderTransactionsDriven(const std::filesystem::path& folder, const Workspace& books, const Workspace& open);

} // namespace kelvo::Snapshot
