/*
 * Checks how recordChange turns an edit of the books into history. It compares the books before
 * and after, then either appends a new change set, folds the edit into the latest set or, when a
 * fold cancels out, takes that set away. The fixture's edit runs this sequence on shared books, so
 * the steps within a test build on each other and their order matters. Time is passed in as a
 * number of seconds, which lets the tests sit exactly on the limits for folding and for dropping
 * old sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/history/HistoryRecording.h"
#include "core/history/RecordImage.h"
#include "support/HistoryRecords.h"

namespace kelvo {
namespace {

using namespace test;

// These two share a name and differ only in channel, which is enough to make them different
// authors.
const ChangeAuthor scribeChat = ChangeAuthor::agent("Scribe", "chat");
const ChangeAuthor scribeMcp = ChangeAuthor::agent("Scribe", "mcp");
constexpr double t0 = 750'000'000;
constexpr double secondsPerDay = 86400;

// Books with contacts A (1) and B (2), and helpers that edit them and record the edit.
class HistoryRecordingTest : public ::testing::Test {
protected:
    // Contact n sits at index n - 1, and rename depends on that.
    Workspace shop = books({contact(1, "A"), contact(2, "B")});

    std::optional<ChangeSet> edit(const std::function<void(Workspace&)>& change, const ChangeAuthor& author, double now,
                                  ChangeRecording recording = {}) {
        // The copy has to be taken before the edit, because it is the side the diff starts from.
        // The books keep both the edit and the recorded history for the next step. The result is
        // empty when no set is left to show for the edit.
        const Workspace before = shop;
        change(shop);
        return recordChange(shop, before, author, now, std::move(recording));
    }
    std::optional<ChangeSet> rename(unsigned which, std::string name, const ChangeAuthor& author, double now) {
        // Replaces the whole contact with a new one of the same id, so giving the original name
        // back restores the original record exactly.
        return edit([&](Workspace& w) { w.contacts.replace(which - 1, contact(which, std::move(name))); }, author, now);
    }

    // A history of `count` user sets over unrelated records, dated from `first` one second apart.
    void fillHistory(std::size_t count, double first) {
        std::vector<RecordList<ChangeSet>::Element> sets;
        sets.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The sets touch ids such as X0 and X1, which no contact in the books has, so an edit
            // of A or B can't fold into them.
            sets.push_back(std::make_shared<const ChangeSet>(
                ChangeSet::make(Uuid::random(), first + static_cast<double>(i), ChangeAuthor::user(), ChangeSummary{},
                                {RecordChange{"contacts", "X" + std::to_string(i), std::nullopt, "{}"}})));
        }
        shop.history = RecordList<ChangeSet>::fromElements(std::move(sets));
    }
};

TEST_F(HistoryRecordingTest, EditOfUntrackedPartRecordsNothingAndPrunesNothing) {
    // The sets are 200 days old, well past the age at which a new set would drop them.
    fillHistory(3, t0 - 200 * secondsPerDay);
    const RecordList<ChangeSet> history = shop.history;
    EXPECT_FALSE(edit([](Workspace& w) { w.setupNotes = {SetupNote{1, "Scribe", "note"}}; }, ChangeAuthor::user(), t0));
    // Shared storage is a stronger check than equal content: the history list was not even
    // rewritten.
    EXPECT_TRUE(shop.history.sharesStorageWith(history));
}

TEST_F(HistoryRecordingTest, NewSetHoldsTheDiffAndSummary) {
    const auto set = edit([](Workspace& w) { w.contacts.append(contact(3, "C")); }, scribeMcp, t0, {.prompt = "Add C"});
    ASSERT_TRUE(set);
    ASSERT_EQ(shop.history.size(), 1u);
    EXPECT_EQ(shop.history.back(), *set);
    EXPECT_EQ(set->date, t0);
    EXPECT_EQ(set->author, scribeMcp);
    // The summary holds the action, the name of the record, the number of records and their list.
    EXPECT_EQ(set->summary, (ChangeSummary{ChangeSummary::Action::added, "C", 1, "contacts"}));
    EXPECT_EQ(set->changes,
              (std::vector<RecordChange>{{"contacts", id(3).toString(), std::nullopt, recordImage(contact(3, "C"))}}));
    // A set by an agent starts out unreviewed, while one by the user counts as reviewed from the
    // start, as the last line of this test shows.
    EXPECT_FALSE(set->reviewed);
    EXPECT_EQ(set->prompt, "Add C");
    EXPECT_FALSE(set->undoes);
    EXPECT_TRUE(rename(1, "A2", ChangeAuthor::user(), t0 + 100)->reviewed);
}

// Two edits in a row: the first renames A, and the second comes gap seconds later and may touch B
// as well.
struct FoldRow {
    const char* name;
    ChangeAuthor firstAuthor;
    ChangeAuthor secondAuthor;
    bool secondTouchesB;
    double gap;
    bool folds;
};

TEST_F(HistoryRecordingTest, FoldsOnlySameAuthorSameRecordsWithinFiveSeconds) {
    // The window is open at its end, so 4.999 seconds folds and 5 does not. A clock that went back
    // 60 seconds still folds, as there is no lower limit. In the last row the second edit touches
    // A and B while the set holds only A, so the records don't match.
    const std::vector<FoldRow> rows = {
        {"3 s later", ChangeAuthor::user(), ChangeAuthor::user(), false, 3, true},
        {"4.999 s later", ChangeAuthor::user(), ChangeAuthor::user(), false, 4.999, true},
        {"exactly 5 s later", ChangeAuthor::user(), ChangeAuthor::user(), false, 5, false},
        {"earlier clock", ChangeAuthor::user(), ChangeAuthor::user(), false, -60, true},
        {"user then agent", ChangeAuthor::user(), scribeChat, false, 1, false},
        {"agent over another channel", scribeChat, scribeMcp, false, 1, false},
        {"same agent and channel", scribeChat, scribeChat, false, 1, true},
        {"more records", ChangeAuthor::user(), ChangeAuthor::user(), true, 1, false},
    };
    for (const FoldRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from fresh books; otherwise the set of the previous row could take the
        // fold.
        shop = books({contact(1, "A"), contact(2, "B")});
        const Workspace original = shop;
        const auto first = rename(1, "A1", row.firstAuthor, t0);
        const auto second = edit(
            [&](Workspace& w) {
                w.contacts.replace(0, contact(1, "A2"));
                if (row.secondTouchesB) w.contacts.replace(1, contact(2, "B2"));
            },
            row.secondAuthor, t0 + row.gap);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->id == second->id, row.folds);
        ASSERT_EQ(shop.history.size(), row.folds ? 1u : 2u);
        if (row.folds) {
            // The set takes the date of the newest edit, even if that is the earlier one: the row
            // with the earlier clock ends at t0 - 60.
            EXPECT_EQ(shop.history.back().date, t0 + row.gap);
            // The folded change runs from A straight to A2; the step through A1 is gone.
            EXPECT_EQ(shop.history.back().changes,
                      (std::vector<RecordChange>{{"contacts", id(1).toString(), recordImage(original.contacts[0]),
                                                  recordImage(contact(1, "A2"))}}));
        }
    }
}

TEST_F(HistoryRecordingTest, WindowRunsFromTheLatestFoldedEdit) {
    const auto first = rename(1, "A1", ChangeAuthor::user(), t0);
    rename(1, "A2", ChangeAuthor::user(), t0 + 4);
    // This comes 8 seconds after the first edit but only 4 after the second. It folds because each
    // fold moves the date of the set forward.
    const auto third = rename(1, "A3", ChangeAuthor::user(), t0 + 8);
    ASSERT_EQ(shop.history.size(), 1u);
    EXPECT_EQ(third->id, first->id);
    EXPECT_EQ(third->summary, first->summary);
}

TEST_F(HistoryRecordingTest, EditUndoneWithinTheWindowLeavesNoSet) {
    rename(1, "A1", ChangeAuthor::user(), t0);
    // The fold would run from A to A, which is no change, so the set is removed and nothing is
    // returned.
    EXPECT_FALSE(rename(1, "A", ChangeAuthor::user(), t0 + 2));
    EXPECT_TRUE(shop.history.empty());
}

TEST_F(HistoryRecordingTest, FoldKeepsOnlyRecordsStillChangedAndTheFirstSummary) {
    const Workspace original = shop;
    const auto first = edit(
        [](Workspace& w) {
            w.contacts.replace(0, contact(1, "A1"));
            w.contacts.replace(1, contact(2, "B1"));
        },
        ChangeAuthor::user(), t0);
    const auto second = edit(
        [](Workspace& w) {
            // Contact 1 goes back to its first state and drops out of the set, while contact 2 now
            // runs from B to B2.
            w.contacts.replace(0, contact(1, "A"));
            w.contacts.replace(1, contact(2, "B2"));
        },
        ChangeAuthor::user(), t0 + 1, {.prompt = "ignored", .action = ChangeSummary::Action::paid});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, first->id);
    EXPECT_EQ(second->changes,
              (std::vector<RecordChange>{
                  {"contacts", id(2).toString(), recordImage(original.contacts[1]), recordImage(contact(2, "B2"))}}));
    // The count stays at 2 although one change is left, since a fold leaves the summary as the
    // first edit wrote it. The action and prompt passed with the second edit are ignored too.
    EXPECT_EQ(second->summary.count, 2);
    EXPECT_EQ(second->summary.action, ChangeSummary::Action::changed);
    EXPECT_FALSE(second->prompt);
}

TEST_F(HistoryRecordingTest, UndoSetsNeverFold) {
    const auto edited = rename(1, "A1", ChangeAuthor::user(), t0);
    // Author, record and timing would all allow a fold here, and folding would cancel the edit out
    // and leave no trace of either step.
    const auto undo = edit([](Workspace& w) { w.contacts.replace(0, contact(1, "A")); }, ChangeAuthor::user(), t0 + 1,
                           {.action = ChangeSummary::Action::undid, .undoes = edited->id});
    ASSERT_TRUE(undo);
    EXPECT_NE(undo->id, edited->id);
    EXPECT_EQ(undo->undoes, edited->id);
    EXPECT_EQ(undo->summary.action, ChangeSummary::Action::undid);
    // The rule works the other way as well: a later edit doesn't fold into an undo.
    const auto after = rename(1, "A1", ChangeAuthor::user(), t0 + 2);
    EXPECT_NE(after->id, undo->id);
    EXPECT_EQ(shop.history.size(), 3u);

    // A set that was undone takes no fold either.
    ChangeSet last = shop.history.back();
    // Marked by hand, so that the mark is the one thing that keeps the next edit, a second later,
    // from folding.
    last.undoneBy = id(99);
    shop.history.replace(shop.history.size() - 1, last);
    EXPECT_NE(rename(1, "A2", ChangeAuthor::user(), t0 + 3)->id, last.id);
}

// A step the user confirmed on its own (a removal answered within seconds of the change that made
// the record) never folds into that change nor cancels it out: both stay, each to undo.
TEST_F(HistoryRecordingTest, AStepThatStandsAloneNeverFolds) {
    const auto added = edit([](Workspace& w) { w.contacts.append(contact(3, "C")); }, ChangeAuthor::user(), t0);
    // Index 2 is contact 3, which was just appended behind A and B.
    const auto removed = edit([](Workspace& w) { w.contacts.erase(2); }, ChangeAuthor::user(), t0 + 1, {.alone = true});
    ASSERT_TRUE(added && removed);
    EXPECT_NE(removed->id, added->id);
    EXPECT_EQ(shop.history.size(), 2u);
    EXPECT_EQ(removed->changes.front().kind(), RecordChange::Kind::removed);
}

TEST_F(HistoryRecordingTest, AgentFoldMakesAReviewedSetUnreviewedAgain) {
    const auto first = rename(1, "A1", scribeMcp, t0);
    EXPECT_FALSE(first->reviewed);
    // The user reviews the set; the agent changes the same contact again moments later.
    ChangeSet seen = shop.history.back();
    seen.reviewed = true;
    shop.history.replace(0, seen);
    // The set now holds a change the user has not seen, so the earlier review no longer covers it.
    const auto folded = rename(1, "A2", scribeMcp, t0 + 2);
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->id, first->id);
    EXPECT_FALSE(folded->reviewed);
    EXPECT_FALSE(shop.history.back().reviewed);

    // The user's own folds keep the flag.
    shop = books({contact(1, "A"), contact(2, "B")});
    rename(1, "A1", ChangeAuthor::user(), t0);
    EXPECT_TRUE(rename(1, "A2", ChangeAuthor::user(), t0 + 1)->reviewed);
}

TEST_F(HistoryRecordingTest, NewSetDropsSetsOlderThanNinetyDays) {
    // One second past the limit, so this is the one set that has to go.
    fillHistory(1, t0 - 90 * secondsPerDay - 1);
    // Exactly 90 days old is still kept, and so is a set dated in the future.
    const ChangeSet atCutoff = ChangeSet::make(id(50), t0 - 90 * secondsPerDay, ChangeAuthor::user(), {}, {});
    const ChangeSet future = ChangeSet::make(id(51), t0 + secondsPerDay, ChangeAuthor::user(), {}, {});
    shop.history.append(atCutoff);
    shop.history.append(future);
    const auto set = rename(1, "A1", ChangeAuthor::user(), t0);
    ASSERT_EQ(shop.history.size(), 3u);
    EXPECT_EQ(shop.history[0], atCutoff);
    EXPECT_EQ(shop.history[1], future);
    EXPECT_EQ(shop.history[2].id, set->id);
}

TEST_F(HistoryRecordingTest, NewSetKeepsTheLatestThreeThousand) {
    for (const std::size_t existing : {std::size_t{3000}, std::size_t{3004}}) {
        SCOPED_TRACE(existing);
        shop = books({contact(1, "A"), contact(2, "B")});
        // Ten days is too young to be dropped for age, so only the cap can remove sets here.
        fillHistory(existing, t0 - 10 * secondsPerDay);
        // Read before the edit, which shifts the indices. The new set takes one place and leaves
        // 2,999 for old ones: with 3,000 sets the first one kept is at index 1, with 3,004 at
        // index 5.
        const Uuid firstKept = shop.history[existing - 2999].id;
        const auto set = rename(1, "A" + std::to_string(existing), ChangeAuthor::user(), t0);
        ASSERT_EQ(shop.history.size(), historyCap);
        EXPECT_EQ(shop.history.front().id, firstKept);
        EXPECT_EQ(shop.history.back().id, set->id);
    }
}

TEST_F(HistoryRecordingTest, FoldNeitherPrunesNorCaps) {
    fillHistory(3000, t0 - 100 * secondsPerDay);
    ChangeSet last = shop.history.back();
    // The latest set is rewritten to hold the step from A to A0 one second ago, so that the next
    // rename of contact 1 meets the conditions for a fold.
    last.changes = {
        RecordChange{"contacts", id(1).toString(), recordImage(contact(1, "A")), recordImage(contact(1, "A0"))}};
    last.date = t0 - 1;
    shop.history.replace(2999, last);
    // Brings the books in line with that set directly, without recording anything.
    shop.contacts.replace(0, contact(1, "A0"));
    const auto folded = rename(1, "A1", ChangeAuthor::user(), t0);
    EXPECT_EQ(folded->id, last.id);
    // The other sets are about 100 days old, and a new set would have dropped them.
    EXPECT_EQ(shop.history.size(), 3000u);
}

} // namespace
} // namespace kelvo
