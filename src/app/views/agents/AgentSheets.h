#pragma once

#include <functional>
#include <variant>

#include "app/store/ScreenRegistry.h"
#include "app/views/agents/PendingChangesSheet.h"
#include "app/views/agents/ProposalReviewSheet.h"

namespace kelvo {

/// Registers the editors for what agents leave waiting: the pending changes sheet and the
/// review sheet of a setup proposal (given the proposal the host looked up in the books).
inline void registerAgentSheets(ScreenRegistry& screens) {
    screens.editor(
        EditorKind::pendingChanges,
        [](const SheetRoute&, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return new PendingChangesSheet(store, context, std::move(close));
        });
    screens.editor(
        EditorKind::proposal,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return route.proposal ? new ProposalReviewSheet(store, context, *route.proposal, std::move(close))
                                  : nullptr;
        });
}

} // namespace kelvo
