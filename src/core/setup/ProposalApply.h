#pragma once

#include "core/records/AgentProposal.h"

namespace kelvo {

struct Workspace;

/// Applies `proposal` to `books`, all at once or not at all, in a fixed order: rates, accounts,
/// tax codes, contacts, profile, settings, opening balances; then marks the setup steps the
/// agent did. Leaves the proposal itself alone (not removed, no outcome, no change set).
/// Throws, leaving `books` exactly as before: `ProposalError`, the `EditError` of saving an
/// account, and the errors of the opening balances.
void apply(Workspace& books, const AgentProposal& proposal);

} // namespace kelvo
