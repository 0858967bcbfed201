/*
 * Plays out two writers who start from the same books and each hand out the same next number, then
 * checks how renumberClashes settles it. Each test edits two copies of the base, records a change
 * set on this side only, joins the copies and passes the result to renumberClashes, which alters
 * it in place and returns what it renumbered. Records already on disk keep their numbers, while
 * this side's records, the text naming them and their change set move to the new ones.
 */
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/history/HistoryDiff.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/history/Renumbering.h"
#include "support/DocumentShop.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using namespace test;

// What the window's merge makes of the two sides before numbers are looked at: the books on
// disk (`theirs`) with this side's new and changed entries, documents and change sets.
template <typename T>
void carryOver(RecordList<T>& merged, const RecordList<T>& base, const RecordList<T>& mine) {
    std::unordered_set<Uuid> inBase;
    for (const T& record : base) inBase.insert(record.id);
    for (const T& record : mine) {
        if (inBase.contains(record.id)) {
            bool same = false;
            // A record this side left as it was in the base is skipped, so that an edit the other
            // side made to it survives the join.
            for (const T& before : base) same = same || (before.id == record.id && before == record);
            if (same) continue;
        }
        bool replaced = false;
        for (std::size_t i = 0; i < merged.size() && !replaced; ++i) {
            if (merged[i].id != record.id) continue;
            merged.replace(i, record);
            replaced = true;
        }
        // Reached for a new record and also for one this side changed but the other removed.
        // Removals on this side are not carried over: the loop never visits a base record that is
        // missing from mine.
        if (!replaced) merged.append(record);
    }
}

Workspace joined(const Workspace& theirs, const Workspace& base, const Workspace& mine) {
    // Starting from their books keeps their records at the front, in their order, with this side's
    // new ones after them; the tests index into merged on that basis.
    Workspace merged = theirs;
    carryOver(merged.entries, base.entries, mine.entries);
    carryOver(merged.documents, base.documents, mine.documents);
    carryOver(merged.history, base.history, mine.history);
    return merged;
}

std::multiset<std::string> entryNumbers(const Workspace& books) {
    // A multiset keeps duplicates, so two entries sharing a number stay visible to the
    // comparisons.
    std::multiset<std::string> numbers;
    for (const JournalEntry& entry : books.entries) numbers.insert(entry.number);
    return numbers;
}

struct TwoWriters : Shop {
    Workspace base;

    TwoWriters() {
        books.entries.append(makeEntry("2026-03-02", {line(account("Bank account"), "10", "0"), line(account("Sales"), "0", "10")},
                                       nextEntryNumber(books, day("2026-03-02")), "Opening sale"));
        // Copied only after the opening entry is in, so both sides begin with JE-0001 taken and
        // each would give out JE-0002 next.
        base = books;
    }

    // A posted entry numbered as its side numbers.
    static void post(Workspace& side, const Shop& shop, const char* memo) {
        JournalEntry entry = makeEntry("2026-03-05", {line(shop.account("Bank account"), "5", "0"), line(shop.account("Sales"), "0", "5")},
                                       nextEntryNumber(side, day("2026-03-05")), memo);
        side.entries.append(std::move(entry));
    }

    // The history must not be empty, since the index is its size minus one.
    const ChangeSet& lastSet(const Workspace& books) { return books.history[books.history.size() - 1]; }
};

TEST(RenumberingTest, AnEntryNotYetOnDiskTakesTheNextFreeNumberAndItsChangeSetFollows) {
    TwoWriters shop;
    Workspace theirs = shop.base;
    TwoWriters::post(theirs, shop, "Agent 1");
    TwoWriters::post(theirs, shop, "Agent 2");
    Workspace mine = shop.base;
    TwoWriters::post(mine, shop, "Mine");
    // Recorded after the post and before the join, so the change set holds the entry as JE-0002
    // and travels into merged with it.
    ASSERT_TRUE(recordChange(mine, shop.base, ChangeAuthor::user(), 100));
    const Uuid myEntry = mine.entries[1].id;
    ASSERT_EQ(mine.entries[1].number, "JE-0002");

    Workspace merged = joined(theirs, shop.base, mine);
    const std::vector<RecordChange> ours = changes(shop.base, mine);
    const std::vector<Renumbering> done = renumberClashes(merged, shop.base, mine, ours);
    // Their two posts hold JE-0002 and JE-0003, so this side's JE-0002 moves past both to JE-0004.
    EXPECT_EQ(done, (std::vector<Renumbering>{{Renumbering::Kind::entry, myEntry, "JE-0002", "JE-0004"}}));
    EXPECT_EQ(entryNumbers(merged), (std::multiset<std::string>{"JE-0001", "JE-0002", "JE-0003", "JE-0004"}));
    EXPECT_EQ(merged.entries[1].memo, "Agent 1") << "the entry on disk keeps its number";
    EXPECT_EQ(merged.entries[1].number, "JE-0002");

    // The set recorded before the merge shows and undoes the entry as it now is.
    const ChangeSet& set = shop.lastSet(merged);
    ASSERT_EQ(set.changes.size(), 1U);
    // The stored image must follow the new number as well, because undo is checked against the
    // entry as it now stands in the books.
    EXPECT_EQ(readRecordImage<JournalEntry>(*set.changes[0].after)->number, "JE-0004");
    EXPECT_EQ(set.summary.target.find("JE-0002"), std::string::npos) << set.summary.target;
    EXPECT_EQ(undoProblem(merged, set), std::nullopt);

    // Without a clash nothing changes.
    Workspace alone = joined(shop.base, shop.base, mine);
    // renumberClashes works on the workspace it is given, so a copy is needed to show that nothing
    // moved.
    const Workspace before = alone;
    EXPECT_TRUE(renumberClashes(alone, shop.base, mine, ours).empty());
    EXPECT_EQ(alone, before);
}

TEST(RenumberingTest, ADocumentIssuedOnBothSidesTakesTheNextNumberAndItsEntryTheNewText) {
    TwoWriters shop;
    Workspace theirs = shop.base;
    const BusinessDocument agents = shop.draft({{"Design", "1", "100", std::nullopt, shop.vat.id}});
    theirs.documents.append(agents);
    issue(theirs, agents.id);
    Workspace mine = shop.base;
    const BusinessDocument users = shop.draft({{"Print", "2", "30", std::nullopt, shop.vat.id}});
    mine.documents.append(users);
    issue(mine, users.id);
    ASSERT_TRUE(recordChange(mine, shop.base, ChangeAuthor::user(), 100));
    ASSERT_EQ(mine.documents[0].number, "INV-0001");
    const JournalEntry& posted = mine.entries[mine.entries.size() - 1];
    ASSERT_NE(posted.memo.find("INV-0001"), std::string::npos) << posted.memo;

    Workspace merged = joined(theirs, shop.base, mine);
    const std::vector<Renumbering> done = renumberClashes(merged, shop.base, mine, changes(shop.base, mine));
    ASSERT_EQ(done.size(), 2U);
    EXPECT_EQ(done[0].kind, Renumbering::Kind::entry) << "the entry the issue posted clashed too";
    EXPECT_EQ(done[1], (Renumbering{Renumbering::Kind::document, users.id, "INV-0001", "INV-0002"}));
    EXPECT_EQ(merged.documents[0].number, "INV-0001");
    EXPECT_EQ(merged.documents[1].number, "INV-0002");
    const JournalEntry& mineNow = merged.entries[merged.entries.size() - 1];
    EXPECT_EQ(mineNow.id, posted.id);
    EXPECT_EQ(mineNow.memo.find("INV-0001"), std::string::npos) << mineNow.memo;
    EXPECT_NE(mineNow.memo.find("INV-0002"), std::string::npos) << mineNow.memo;
    for (const JournalLine& line : mineNow.lines) {
        // A line without a memo counts as empty text and passes. The memo is dereferenced only
        // when the check fails, and then it must have a value.
        EXPECT_EQ(line.memo.value_or("").find("INV-0001"), std::string::npos) << *line.memo;
    }
    // The other program's entry keeps its text.
    EXPECT_NE(merged.entries[1].memo.find("INV-0001"), std::string::npos);
    const std::multiset<std::string> numbers = entryNumbers(merged);
    // The set drops repeats, so equal sizes mean no two entries share a number.
    EXPECT_EQ(numbers.size(), std::set<std::string>(numbers.begin(), numbers.end()).size());
    EXPECT_EQ(undoProblem(merged, shop.lastSet(merged)), std::nullopt);
}

} // namespace
} // namespace kelvo
