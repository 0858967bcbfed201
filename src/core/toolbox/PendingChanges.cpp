#include "core/toolbox/PendingChanges.h"

#include "core/agent/AgentToolbox.h"
#include "core/json/JsonError.h"
#include "core/platform/Clock.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/worktools/ToolRefusal.h"

namespace kelvo {

namespace {

const PendingChange* waitingChange(const Workspace& books, const Uuid& id) {
    for (const PendingChange& change : books.pending) {
        if (change.id == id) return &change;
    }
    return nullptr;
}

/// Drops every change with the id and notes the decision, keeping the last 20 decisions.
void settle(Workspace& books, const PendingChange& change, ProposalOutcome::Result result) {
    books.pending.eraseIf([&](const PendingChange& each) { return each.id == change.id; });
    books.proposalOutcomes.append(ProposalOutcome{change.id, change.agent, change.reason, result, Clock::now()});
    while (books.proposalOutcomes.size() > keptProposalOutcomes) books.proposalOutcomes.erase(0);
}

} // namespace

PendingChange approve(Workspace& books, const Uuid& id, LocalDate today) {
    const PendingChange* found = waitingChange(books, id);
    if (found == nullptr) throw ToolRefusal(ToolRefusal::Case::noLongerWaiting, {}, "That change is no longer waiting.");
    const PendingChange change = *found;

    // A stored call that no longer reads is refused rather than run without its arguments: a
    // tool would fill every missing argument with its default (today's prices, today's date),
    // which is not what the user approved.
    JSONValue input;
    try {
        input = JSONValue::parse(change.input);
    } catch (const JsonError&) {
        throw ToolRefusal(ToolRefusal::Case::unreadableRequest, {},
                          "The stored request of this change can't be read, so it wasn't carried out. Decline it "
                          "and ask for it again.");
    }
    Workspace copy = books;
    (void)AgentToolbox::perform(change.tool, input, copy, today, change.agent, AgentPermission::allow);
    settle(copy, change, ProposalOutcome::Result::applied);
    books = std::move(copy);
    return change;
}

void decline(Workspace& books, const Uuid& id) {
    const PendingChange* found = waitingChange(books, id);
    if (found == nullptr) return;
    const PendingChange change = *found;
    settle(books, change, ProposalOutcome::Result::discarded);
}

} // namespace kelvo
