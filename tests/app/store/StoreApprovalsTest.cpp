/*
 * Checks what happens when the user approves changes an agent left waiting, or applies a setup an
 * agent proposed. Each test first prepares the fixture's books and then makes a store from them,
 * because the store works on a copy of its own. An approval becomes a history entry credited to
 * the agent and marked reviewed. The user hears of the result by toast or alert, or, for a chat
 * card, through the returned CardOutcome alone.
 */
#include <QUndoGroup>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "app/services/BooksLanguage.h"
#include "app/store/AppStoreCore.h"
#include "app/store/CardOutcome.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "support/AgentBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// The agent shop's books, with changes an agent left waiting, in a store of their own.
struct ApprovalFixture {
    test::AgentShop shop;
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};

    // Leaves the posting of `number` waiting for approval; gives the pending change's id.
    Uuid askToPost(const std::string& number, std::string_view agent = "Helper") {
        (void)shop.run("post_entry", JSONValue::makeObject({{"number", number}}), AgentPermission::ask, agent);
        // With the ask permission the call is queued instead of run, and it joins the end of the
        // list, so the last one is the change just asked for.
        return shop.books.pending.back().id;
    }

    // Call this once the books are ready. The fixture's own pending list stays as it was when the
    // store approves something, so a test can still read a change's title from it afterwards. The
    // fixture must outlive the store, which is given a pointer to its preferences.
    std::unique_ptr<AppStore> store() {
        AppStoreOptions options;
        options.preferences = &preferences;
        return std::make_unique<AppStore>(shop.books, std::nullopt, options);
    }
};

// A missing number fails the test here; void_ is then returned as a value that the callers' checks
// for draft or posted do not match.
EntryStatus approvedEntryStatus(const Workspace& books, const std::string& number) {
    for (const JournalEntry& entry : books.entries) {
        if (entry.number == number) return entry.status;
    }
    ADD_FAILURE() << "no entry " << number;
    return EntryStatus::void_;
}

TEST(StoreApprovalsTest, ApprovalsStopAtTheFirstThatFailsKeepingThoseBefore) {
    ApprovalFixture f;
    // JE-1050 is already a draft in the shop; these two give the batch a second and a third entry
    // to post.
    f.shop.books.entries.append(f.shop.entry("JE-1052", EntryStatus::draft));
    f.shop.books.entries.append(f.shop.entry("JE-1053", EntryStatus::draft));
    const Uuid first = f.askToPost("JE-1050");
    const Uuid second = f.askToPost("JE-1052");
    const Uuid third = f.askToPost("JE-1053");
    // The second stored call no longer reads.
    PendingChange damaged = f.shop.books.pending[1];
    // Cut off after the key, the text is not valid JSON, while the change keeps its id and its
    // place in the list.
    damaged.input = "{\"number\":";
    f.shop.books.pending.replace(1, damaged);
    const auto store = f.store();

    EXPECT_FALSE(store->approvePending({first, second, third}));
    const Workspace& books = store->workspace();
    EXPECT_EQ(approvedEntryStatus(books, "JE-1050"), EntryStatus::posted);
    EXPECT_EQ(approvedEntryStatus(books, "JE-1052"), EntryStatus::draft);
    EXPECT_EQ(approvedEntryStatus(books, "JE-1053"), EntryStatus::draft);
    // The change that failed and the one behind it both keep waiting; the drafts were added
    // without being recorded, so the history holds just the first approval.
    ASSERT_EQ(books.pending.size(), 2U);
    ASSERT_EQ(books.history.size(), 1U);
    const ChangeSet& set = books.history.back();
    EXPECT_EQ(set.author.kind, ChangeAuthor::Kind::agent);
    EXPECT_EQ(set.author.name, "Helper");
    EXPECT_EQ(set.author.via, "mcp");
    EXPECT_TRUE(set.reviewed);
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Couldn’t approve the change");
    EXPECT_TRUE(store->alert()->message.endsWith("The books changed since it was asked; decline it and ask again."));
    // One approval has landed, yet a batch that stops early is expected to give an alert and
    // neither a toast nor an undo step.
    EXPECT_FALSE(store->toast());
    EXPECT_FALSE(store->undoGroup()->canUndo());
}

TEST(StoreApprovalsTest, EachApprovalIsOneUndoableChangeAndTheToastUndoesTheLast) {
    struct Row {
        const char* name;
        int count;
        const char* toast; // none: the change set's own title
    };
    for (const Row row : {Row{"one", 1, nullptr}, Row{"two", 2, "Approved 2 changes"}}) {
        SCOPED_TRACE(row.name);
        ApprovalFixture f;
        f.shop.books.entries.append(f.shop.entry("JE-1052", EntryStatus::draft));
        std::vector<Uuid> ids{f.askToPost("JE-1050")};
        if (row.count == 2) ids.push_back(f.askToPost("JE-1052", "Other agent"));
        const auto store = f.store();

        EXPECT_TRUE(store->approvePending(ids));
        EXPECT_TRUE(store->workspace().pending.empty());
        ASSERT_EQ(store->workspace().history.size(), static_cast<std::size_t>(row.count));
        // Two approvals make two undo steps, not one for the batch, so the toast's Undo takes back
        // only the last.
        EXPECT_EQ(store->undoGroup()->activeStack()->count(), row.count);
        // The Edit menu undoes the approval, and says so, not what the agent's change did.
        EXPECT_EQ(store->undoGroup()->undoText(),
                  QStringLiteral("Approval of “%1”").arg(pendingTitle(f.shop.books.pending.back(), store->workspace())));
        const ChangeSet last = store->workspace().history.back();
        ASSERT_TRUE(store->toast());
        EXPECT_EQ(store->toast()->text, row.toast ? QString(row.toast) : store->changeTitle(last));
        EXPECT_EQ(store->toast()->actionTitle, "Undo");
        const QString approval = store->undoGroup()->undoText();
        store->toast()->action();
        // Undone from the toast, the step moves to Redo under the same name.
        EXPECT_EQ(store->undoGroup()->redoText(), approval);
        // QUndoStack counts undone steps as well, since they can still be redone, so the undo
        // leaves the count unchanged.
        EXPECT_EQ(store->undoGroup()->activeStack()->count(), row.count);
        EXPECT_TRUE(store->workspace().history[static_cast<std::size_t>(row.count) - 1].isUndone());
        // With one approval the undone posting is that of JE-1050; with two it is that of JE-1052,
        // and JE-1050 stays posted.
        EXPECT_EQ(approvedEntryStatus(store->workspace(), "JE-1050"), row.count == 1 ? EntryStatus::draft : EntryStatus::posted);
    }
}

TEST(StoreApprovalsTest, AnEmptyListApprovesNothingAndSucceeds) {
    ApprovalFixture f;
    const auto store = f.store();
    // Nothing to approve counts as success, and since nothing happened there is no message either.
    EXPECT_TRUE(store->approvePending({}));
    EXPECT_FALSE(store->toast());
    EXPECT_FALSE(store->alert());
}

TEST(StoreApprovalsTest, AChatCardApprovesThroughTheChatAndShowsNothingItself) {
    ApprovalFixture f;
    const Uuid id = f.askToPost("JE-1050");
    const auto store = f.store();
    const CardOutcome outcome = store->approveFromChat(id);
    ASSERT_TRUE(outcome.change);
    EXPECT_FALSE(outcome.problem);
    // The change carries chat as its route, where approvePending and applyProposal leave mcp.
    EXPECT_EQ(outcome.change->author.via, "chat");
    EXPECT_TRUE(outcome.change->reviewed);
    EXPECT_EQ(approvedEntryStatus(store->workspace(), "JE-1050"), EntryStatus::posted);
    EXPECT_TRUE(store->undoGroup()->canUndo());
    // The card reports the outcome from the return value, so a toast would say it twice; the undo
    // step is still there.
    EXPECT_FALSE(store->toast());

    // Asked again, the change is no longer waiting: only the card's problem, nothing else.
    const Workspace before = store->workspace();
    const CardOutcome again = store->approveFromChat(id);
    EXPECT_FALSE(again.change);
    EXPECT_EQ(again.problem, "That change is no longer waiting.");
    EXPECT_EQ(store->workspace(), before);
    EXPECT_FALSE(store->alert());
}

TEST(StoreApprovalsTest, AnAppliedProposalLeavesTheProposalsAndIsTheAgentsChange) {
    ApprovalFixture f;
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Helper";
    proposal.contacts = {AgentProposal::ContactChange{"Beta Ltd"}};
    f.shop.books.proposals.append(proposal);
    const auto store = f.store();

    // An unknown id is turned down and leaves the waiting proposal in place for the next call.
    EXPECT_FALSE(store->applyProposal(Uuid::random()));
    EXPECT_TRUE(store->applyProposal(proposal.id));
    const Workspace& books = store->workspace();
    EXPECT_TRUE(books.proposals.empty());
    // The proposal moves from the waiting list to the outcomes, which keep how it ended.
    ASSERT_FALSE(books.proposalOutcomes.empty());
    EXPECT_EQ(books.proposalOutcomes.back().result, ProposalOutcome::Result::applied);
    ASSERT_EQ(books.history.size(), 1U);
    EXPECT_EQ(books.history.back().author.name, "Helper");
    EXPECT_EQ(books.history.back().author.via, "mcp");
    EXPECT_TRUE(books.history.back().reviewed);
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, "Setup from Helper applied");
    EXPECT_TRUE(store->undoGroup()->canUndo());
}

TEST(StoreApprovalsTest, AProposalThatCannotApplyStaysAndSaysWhy) {
    ApprovalFixture f;
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Helper";
    AgentProposal::OpeningBalances opening;
    opening.date = test::day("2026-01-01");
    // The setup consists of this one opening line, so its refusal is the refusal of the whole
    // proposal.
    opening.lines = {AgentProposal::OpeningLine{"9999", test::dec("100")}};
    proposal.openingBalances = opening;
    f.shop.books.proposals.append(proposal);
    const auto store = f.store();
    const Workspace before = store->workspace();

    EXPECT_FALSE(store->applyProposal(proposal.id));
    // Comparing whole workspaces shows that nothing is half done: the proposal still waits, and
    // there is no outcome and no history entry.
    EXPECT_EQ(store->workspace(), before);
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Couldn’t apply the setup");
    EXPECT_FALSE(store->alert()->message.isEmpty());
}

} // namespace
} // namespace kelvo
