// The user's decision on what agents left waiting: pending changes and setup proposals. Each
// approval runs on a copy of the books and is recorded as the agent's change, reviewed at once
// (the user has just looked at it), then published, saved and given an undo step.

#include <QPointer>
#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/services/BooksLanguage.h"
#include "app/store/AppStoreCore.h"
#include "app/store/CardOutcome.h"
#include "app/store/ToolFailureText.h"
#include "app/views/kit/model/AgentName.h"
#include "core/agent/AgentTool.h"
#include "core/books/EditError.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/AgentReview.h"
#include "core/history/HistoryRecording.h"
#include "core/import/ImportError.h"
#include "core/records/ChangeSet.h"
#include "core/records/LedgerError.h"
#include "core/records/PendingChange.h"
#include "core/setup/ProposalApply.h"
#include "core/setup/Proposals.h"
#include "core/toolbox/PendingChanges.h"

namespace kelvo {

namespace {

// A tool's refusal in the interface language; any other error's sentence as `text` gives it.
ToolFailureText failureText(const std::exception& error, const QString& text) {
    if (const auto* refusal = dynamic_cast<const ToolError*>(&error)) return ToolFailureText::of(*refusal);
    return {text, std::nullopt};
}

// The Edit menu's name for the step that undoes an approval: the approval, in the words the
// change was asked in, not what the agent's change did to the books.
// The record it names is read in the books the Edit menu is shown over.
QString approvalTitle(const PendingChange& approved, const Workspace& books) {
    return kelvo::tr("Approval of “%@”", pendingTitle(approved, books));
}

} // namespace

QString AppStore::errorText(const std::exception& error) const {
    // A tool's sentences are written for agents, in English: the window words them itself.
    if (const auto* refusal = dynamic_cast<const ToolError*>(&error)) return ToolFailureText::of(*refusal).joined();
    return describe(error);
}

std::optional<ChangeSet> AppStore::recordAgentChange(Workspace& books, const Workspace& before,
                                                     const std::string& agent, const char* via) {
    std::optional<ChangeSet> set = recordChange(books, before, ChangeAuthor::agent(agent, via), now());
    if (set) {
        kelvo::markReviewed(books, {set->id});
        set->reviewed = true;
    }
    return set;
}

bool AppStore::approvePending(const std::vector<Uuid>& ids) {
    if (refusedAsOnlyReadable()) return false;
    Workspace running = workspace_;
    std::vector<ChangeSet> recorded;
    std::vector<PendingChange> approvals;
    for (const Uuid& id : ids) {
        const Workspace before = running;
        try {
            const PendingChange approved = approve(running, id, today_);
            if (std::optional<ChangeSet> set = recordAgentChange(running, before, approved.agent, "mcp")) {
                recorded.push_back(std::move(*set));
                approvals.push_back(approved);
            }
        } catch (const std::exception& error) {
            // The approvals before this one stay applied and recorded; they get no undo step.
            setWorkspace(std::move(running));
            scheduleSave();
            setAlert(AlertMessage{
                Uuid::random(), kelvo::tr("Couldn’t approve the change"),
                failureText(error, errorText(error))
                    .joined(kelvo::tr("The books changed since it was asked; decline it and ask again."))});
            return false;
        }
    }
    setWorkspace(std::move(running));
    scheduleSave();
    for (std::size_t at = 0; at < recorded.size(); ++at)
        registerUndo(recorded[at], [approved = approvals[at]](const AppStore& store) { return approvalTitle(approved, store.workspace()); });
    if (!recorded.empty()) {
        const Uuid last = recorded.back().id;
        const QString text = recorded.size() == 1
                                 ? changeTitle(recorded.front())
                                 : kelvo::trn("Approved %ld changes", "Approved 1 change", recorded.size());
        setToast(Toast{Uuid::random(), QStringLiteral("checkmark.circle"), text, kelvo::tr("Undo"),
                       [self = QPointer<AppStore>(this), last] {
                           if (self) self->undoChange(last, false);
                       }});
    }
    return true;
}

CardOutcome AppStore::approveFromChat(const Uuid& id) {
    if (refusedAsOnlyReadable()) return CardOutcome{std::nullopt, readOnlyNotice()};
    const Workspace before = workspace_;
    Workspace working = workspace_;
    std::optional<ChangeSet> set;
    std::optional<PendingChange> approved;
    try {
        approved = approve(working, id, today_);
        set = recordAgentChange(working, before, approved->agent, "chat");
    } catch (const std::exception& error) {
        ToolFailureText text = failureText(error, errorText(error));
        return CardOutcome{std::nullopt, std::move(text.sentence), std::move(text.detail)};
    }
    setWorkspace(std::move(working));
    scheduleSave();
    if (set) registerUndo(*set, [approved = *approved](const AppStore& store) { return approvalTitle(approved, store.workspace()); });
    return CardOutcome{std::move(set), std::nullopt};
}

bool AppStore::applyProposal(const Uuid& id) {
    if (refusedAsOnlyReadable()) return false;
    const AgentProposal* found = nullptr;
    for (const AgentProposal& proposal : workspace_.proposals) {
        if (proposal.id == id) {
            found = &proposal;
            break;
        }
    }
    if (found == nullptr) return false;
    const AgentProposal proposal = *found;
    const Workspace before = workspace_;
    Workspace working = workspace_;
    try {
        apply(working, proposal);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t apply the setup"), errorText(error)});
        return false;
    }
    working.proposals.eraseIf([&id](const AgentProposal& other) { return other.id == id; });
    noteOutcome(working, proposal, ProposalOutcome::Result::applied, now());
    const std::optional<ChangeSet> set = recordAgentChange(working, before, proposal.agent, "mcp");
    setWorkspace(std::move(working));
    scheduleSave();
    if (set) {
        registerUndo(*set);
        setToast(Toast{Uuid::random(), QStringLiteral("checkmark.circle"),
                       kelvo::tr("Setup from %@ applied", agentName(proposal.agent)), kelvo::tr("Undo"),
                       [self = QPointer<AppStore>(this), setID = set->id] {
                           if (self) self->undoChange(setID, false);
                       }});
    }
    return true;
}

void AppStore::discardProposal(const Uuid& id) {
    if (refusedAsOnlyReadable()) return;
    // Taking a request out without carrying it out is no change of the books' content: it is
    // noted, saved, and neither recorded nor undoable.
    const auto found = std::find_if(workspace_.proposals.begin(), workspace_.proposals.end(),
                                    [&id](const AgentProposal& proposal) { return proposal.id == id; });
    if (found != workspace_.proposals.end()) {
        const AgentProposal proposal = *found;
        Workspace copy = workspace_;
        copy.proposals.eraseIf([&id](const AgentProposal& other) { return other.id == id; });
        noteOutcome(copy, proposal, ProposalOutcome::Result::discarded, now());
        setWorkspace(std::move(copy));
    }
    scheduleSave();
}

} // namespace kelvo
