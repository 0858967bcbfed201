/*
 * Checks which agent changes still await review, which change last touched a record, and whether
 * that change puts an agent's mark on it. The tests append hand-made sets to a workspace's history
 * and set the undo links themselves, without running an undo. The one-off lookups and
 * LastChangeIndex are asked about the same books and have to agree. Position in the history
 * decides what is later, because setOf gives its sets the same time.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/history/AgentReview.h"

namespace kelvo {
namespace {

const ChangeAuthor kAgent = ChangeAuthor::agent("Helper", "mcp");

/// A set changing the records `ids` (as upper-case texts), flags as the test gives them.
ChangeSet setOf(const ChangeAuthor& author, std::vector<Uuid> ids, bool reviewed) {
    std::vector<RecordChange> changes;
    // Each change goes from an empty object to one with a field, and the record is named by the
    // exact text of toString, which the lookups have to match.
    for (const Uuid& id : ids) changes.push_back(RecordChange{"contacts", id.toString(), "{}", "{\"a\":1}"});
    return ChangeSet::make(Uuid::random(), 0, author, ChangeSummary{}, std::move(changes), reviewed);
}

std::vector<Uuid> idsOf(const RecordList<ChangeSet>& sets) {
    std::vector<Uuid> ids;
    for (const auto& set : sets) ids.push_back(set.id);
    return ids;
}

TEST(AgentReviewTest, EmptyHistoryHasNothingToReviewOrMark) {
    Workspace books;
    EXPECT_TRUE(awaitingReview(books).empty());
    EXPECT_FALSE(lastChange(books, Uuid::random()));
    EXPECT_FALSE(agentMark(books, Uuid::random()));
    // Marking an unknown id is no error and adds nothing to the history.
    markReviewed(books, {Uuid::random()});
    EXPECT_TRUE(books.history.empty());
}

TEST(AgentReviewTest, QueueListsUnreviewedAgentSetsNotUndoneInHistoryOrder) {
    const Uuid record = Uuid::random();
    Workspace books;
    const ChangeSet first = setOf(kAgent, {record}, false);
    ChangeSet userUnreviewed = setOf(ChangeAuthor::user(), {record}, false);
    ChangeSet reviewedAgent = setOf(kAgent, {record}, true);
    ChangeSet undoneAgent = setOf(kAgent, {record}, false);
    undoneAgent.undoneBy = Uuid::random();
    ChangeSet partlyUndone = setOf(kAgent, {record, Uuid::random()}, false);
    // One of the two records is undone and undoneBy stays empty, so the set as a whole still
    // awaits review.
    partlyUndone.undoneRecords = std::vector<std::string>{record.toString()};
    for (const auto& set : {first, userUnreviewed, reviewedAgent, undoneAgent, partlyUndone}) books.history.append(set);

    EXPECT_EQ(idsOf(awaitingReview(books)), (std::vector<Uuid>{first.id, partlyUndone.id}));
}

// An agent's change undone, redone and undone again, in books saved while the redo's undo left
// the change's own link cleared: it awaits no review and marks no record, as the activity log
// reads it undone; once its first undo is undone in turn, it is back on both.
TEST(AgentReviewTest, AChangeUndoneAgainIsOffTheQueueWhateverItsLinks) {
    const Uuid record = Uuid::random();
    Workspace books;
    const ChangeSet change = setOf(kAgent, {record}, false);
    ChangeSet undo = setOf(ChangeAuthor::user(), {record}, true);
    ChangeSet redo = setOf(ChangeAuthor::user(), {record}, true);
    ChangeSet again = setOf(ChangeAuthor::user(), {record}, true);
    // The links form a chain: undo takes back change, redo takes back undo, again takes back redo.
    // With redo cancelled, undo is in force once more, so change counts as undone although its own
    // undoneBy was never set.
    undo.undoes = change.id;
    redo.undoes = undo.id;
    redo.undoneBy = again.id;
    again.undoes = redo.id;
    for (const auto& set : {change, undo, redo, again}) books.history.append(set);
    EXPECT_TRUE(awaitingReview(books).empty());
    EXPECT_FALSE(agentMark(books, record));
    EXPECT_EQ(LastChangeIndex(books).agentMark(record), nullptr);

    // A second redo of the same undo, this one not undone itself, cancels undo and so brings
    // change back.
    ChangeSet redoAgain = setOf(ChangeAuthor::user(), {record}, true);
    redoAgain.undoes = undo.id;
    books.history.append(redoAgain);
    EXPECT_EQ(idsOf(awaitingReview(books)), std::vector<Uuid>{change.id});
    ASSERT_TRUE(agentMark(books, record));
    EXPECT_EQ(agentMark(books, record)->id, change.id);
}

TEST(AgentReviewTest, MarkReviewedSetsOnlyTheNamedFlags) {
    Workspace books;
    const ChangeSet a = setOf(kAgent, {Uuid::random()}, false);
    const ChangeSet b = setOf(kAgent, {Uuid::random()}, false);
    books.history.append(a);
    books.history.append(b);

    // The copy shares its storage with books until one of them is written to, so storage still
    // shared after the two calls shows that marking nothing, or only an unknown id, writes
    // nothing.
    const Workspace untouched = books;
    markReviewed(books, {});
    markReviewed(books, {Uuid::random()});
    EXPECT_TRUE(books.history.sharesStorageWith(untouched.history));

    // A repeated id and an unknown one in the same call must neither fail nor keep b from being
    // marked.
    markReviewed(books, {b.id, b.id, Uuid::random()});
    EXPECT_FALSE(books.history[0].reviewed);
    EXPECT_TRUE(books.history[1].reviewed);
    EXPECT_EQ(idsOf(awaitingReview(books)), (std::vector<Uuid>{a.id}));
    EXPECT_FALSE(untouched.history[1].reviewed) << "the copy taken before must keep its flags";
}

TEST(AgentReviewTest, LastChangePassesOverUndoneSetsAndUndos) {
    const Uuid record = Uuid::random();
    struct Case {
        const char* name;
        std::vector<ChangeSet> history;
        int expected; // index into history, -1 for none
        bool marked;
    };
    ChangeSet byUser = setOf(ChangeAuthor::user(), {record}, true);
    ChangeSet byAgent = setOf(kAgent, {record}, false);
    // The copy keeps the id of byAgent, so the two stand for one change in two states and no case
    // below puts both in one history.
    ChangeSet undoneAgent = byAgent;
    undoneAgent.undoneBy = Uuid::random();
    ChangeSet undoSet = setOf(ChangeAuthor::user(), {record}, true);
    undoSet.undoes = undoneAgent.id;
    ChangeSet other = setOf(kAgent, {Uuid::random()}, false);
    ChangeSet lowerCase = setOf(kAgent, {}, false);
    std::string lower = record.toString();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    lowerCase.changes.push_back(RecordChange{"contacts", lower, std::nullopt, "{}"});

    // In the third case the search from the end passes undoSet, which is an undo, then
    // undoneAgent, which is undone, and stops at byUser, index 0. That is a user's set, so there
    // is no mark.
    const Case cases[] = {
        {"agent change is marked", {byUser, byAgent}, 1, true},
        {"user edit after agent change takes the mark away", {byAgent, byUser}, 1, false},
        {"undone agent change and its undo are passed over", {byUser, undoneAgent, undoSet}, 0, false},
        {"only undone change and undo: none", {undoneAgent, undoSet}, -1, false},
        {"sets of other records do not count", {byAgent, other}, 0, true},
        {"lower-case id text names no record", {lowerCase}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace books;
        for (const auto& set : c.history) books.history.append(set);
        // Built after the last append, so that it covers the whole history of the case.
        const LastChangeIndex index(books);
        const auto found = lastChange(books, record);
        const ChangeSet* indexed = index.lastChange(record);
        // The -1 is handled before the cast below, which would turn it into a huge index.
        if (c.expected < 0) {
            EXPECT_FALSE(found);
            EXPECT_EQ(indexed, nullptr);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, c.history[static_cast<std::size_t>(c.expected)]);
            ASSERT_NE(indexed, nullptr);
            // Compares whole sets, not just ids, so both ways of looking up must give the same
            // content.
            EXPECT_EQ(*indexed, *found);
        }
        EXPECT_EQ(agentMark(books, record).has_value(), c.marked);
        EXPECT_EQ(index.agentMark(record) != nullptr, c.marked);
    }
}

} // namespace
} // namespace kelvo
