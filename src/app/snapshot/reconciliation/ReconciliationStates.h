#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/snapshot/reconciliation/ReconciliationFixture.h"

namespace kelvo {

class AppStore;
struct ReconciliationState;

namespace Snapshot {

/// A store over a copy of `books` on the Reconciliation page: the sidebar folded with
/// `folded`, the general ledger's account `account` (which the page shows while it picks none
/// itself), the chat open with `chat`, and the page state `state` when given.
[[nodiscard]] std::unique_ptr<AppStore> reconciliationStore(const Workspace& books, std::optional<Uuid> account = {},
                                                            bool chat = false, bool folded = false,
                                                            const ReconciliationState* state = nullptr);

/// The Reconciliation states: the listings, the page in its named states, in a wide window the
/// entry editor opened from a session, then the driven stage.
void renderReconciliationStates(const std::filesystem::path& folder);
/// The driven stage: tabs, searches, ticks, popovers, a typed balance, a currency switch, a
/// session put aside and discarded, a reopening, and the close-the-books question.
void renderReconciliationDriven(const std::filesystem::path& folder, const ReconciliationFixture& fixture);
/// The Reconciliation states over the stress books, with a driven stage of their own.
void renderReconciliationStress(const std::filesystem::path& folder);
/// The page in the states the books' own operations leave it in, each shot timed; with
/// "--stress" a smaller set over the stress books.
void renderReconciliationLive(const std::filesystem::path& folder);

} // namespace Snapshot
} // namespace kelvo
