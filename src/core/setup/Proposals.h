#pragma once

#include <optional>
#include <string>

#include "core/records/AgentProposal.h"
#include "core/records/ProposalOutcome.h"

namespace kelvo {

struct Workspace;

/// Folds `later`, a later proposal of the same agent, into `earlier`: account, contact and
/// tax-code changes replace the earlier change for the same code (exact), name (ignoring case)
/// or code (ignoring case) whole, in its place, else go to the end; rates replace those of the
/// same currency and date; opening balances, profile, settings and note are the later ones when
/// given; `created` becomes the later time. `id` and `agent` stay.
void merge(AgentProposal& earlier, const AgentProposal& later);

/// Stores `proposal` in `books.proposals`, merged into the first open proposal of the same
/// agent (exact name) when there is one, else appended. Returns the proposal as stored.
AgentProposal propose(Workspace& books, const AgentProposal& proposal);

/// The most decisions the books keep; older ones are dropped when a new one is noted.
inline constexpr std::size_t keptOutcomes = 20;

/// Notes the user's decision on an agent's request: appended, then only the last 20 kept.
void noteOutcome(Workspace& books, const Uuid& id, std::string agent, std::optional<std::string> note,
                 ProposalOutcome::Result result, double now);
/// The same for a setup proposal, with its id, agent and note.
void noteOutcome(Workspace& books, const AgentProposal& proposal, ProposalOutcome::Result result, double now);

} // namespace kelvo
