#pragma once

#include <functional>
#include <variant>

#include "app/views/agents/PendingChangesSheet.h"
#include "app/views/agents/ProposalReviewSheet.h"

namespace kelvo {

/// Fills the window's editors for what agents leave waiting: the pending changes sheet and the
/// review sheet of a setup proposal (given the proposal the host looked up in the books).
/// `Editor` is the shell's factory type, taken as a template so this area needs nothing of the
/// shell.
template <typename Editor>
void registerAgentSheets(Editor& pendingChanges, Editor& proposal) {
    pendingChanges = [](const auto&, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return new PendingChangesSheet(store, context, std::move(close));
    };
    proposal = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return route.proposal ? new ProposalReviewSheet(store, context, *route.proposal, std::move(close)) : nullptr;
    };
}

} // namespace kelvo
