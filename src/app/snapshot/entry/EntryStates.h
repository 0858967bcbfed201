#pragma once

#include <filesystem>

#include "core/books/Workspace.h"

namespace kelvo::Snapshot {

/// The books the transactions states are drawn over: the demo books with four December 2026
/// entries added (a journal reclass, two payments to vendors, a draft payment from a customer)
/// and two attachments on the Stripe payout of December 4; with `open` the closed period is
/// taken away. A step that fails is printed and skipped.
[[nodiscard]] Workspace transactionsEditorBooks(bool open);

/// The entry editor's forms and the void sheets over `books` (and `open`, for the reconciled
/// entry), each written at its own size.
void renderTransactionsEditors(const std::filesystem::path& folder, const Workspace& books, const Workspace& open);

/// The driven stage: the transactions page's popovers and alerts, and the editor's pickers and
/// states opened by clicks, over `books`.
void renderTransactionsDriven(const std::filesystem::path& folder, const Workspace& books, const Workspace& open);

/// The entry editor's states: both books built, the forms, then (without "--editor-only") the
/// driven stage.
void renderEntryEditorStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
