// Who ticked each line of a reconciliation, read from the change history the program records.

#include <gtest/gtest.h>

#include <functional>

#include "core/banking/Reconciling.h"
#include "core/books/EntryEditing.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/TickAuthors.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;

TEST(TickAuthorsTest, EachTickIsCreditedToWhoMadeItThroughUndoAndRedo) {
    Workspace books = servicesBooks();
    const Account bank = withCode(books, "1010");
    const Account sales = withCode(books, "4000");
    const JournalEntry first = transfer(books, "2026-11-03", bank, sales, "100");
    const JournalEntry second = transfer(books, "2026-11-10", bank, sales, "40");
    const JournalEntry third = transfer(books, "2026-11-12", bank, sales, "7");
    double now = 1000;
    const auto change = [&](const ChangeAuthor& author, const std::function<void(Workspace&)>& edit) {
        const Workspace before = books;
        edit(books);
        return *recordChange(books, before, author, now += 60, ChangeRecording{});
    };
    const ChangeAuthor agent = ChangeAuthor::agent("Claude Code", "mcp");

    // The agent prepares the statement with two ticks; the user ticks the third by hand.
    Reconciliation rec;
    rec.id = Uuid::random();
    rec.accountID = bank.id;
    rec.currency = books.reporting;
    rec.statementDate = day("2026-11-30");
    rec.statementBalance = dec("147");
    rec.clearedLineIDs = {first.lines[0].id, second.lines[0].id};
    rec.preparedBy = agent.name;
    change(agent, [&](Workspace& w) { saveReconciliation(w, rec); });
    change(ChangeAuthor::user(), [&](Workspace& w) { tickEntry(w, third, rec.id); });
    const auto authorsNow = [&] { return tickAuthors(books, books.reconciliations.back()); };
    std::unordered_map<Uuid, ChangeAuthor> authors = authorsNow();
    ASSERT_EQ(authors.size(), 3u);
    EXPECT_EQ(authors.at(first.lines[0].id), agent);
    EXPECT_EQ(authors.at(second.lines[0].id), agent);
    EXPECT_EQ(authors.at(third.lines[0].id), ChangeAuthor::user());

    // The user unticks the agent's first tick, then undoes that: the tick is the agent's again.
    const ChangeSet untick = change(ChangeAuthor::user(), [&](Workspace& w) {
        Reconciliation edited = w.reconciliations.back();
        edited.clearedLineIDs.erase(first.lines[0].id);
        saveReconciliation(w, edited);
    });
    EXPECT_FALSE(authorsNow().contains(first.lines[0].id));
    (void)undo(books, untick.id, ChangeAuthor::user(), false, now += 60);
    EXPECT_EQ(authorsNow().at(first.lines[0].id), agent);

    // Unticked and ticked again by hand, it is the user's.
    change(ChangeAuthor::user(), [&](Workspace& w) {
        Reconciliation edited = w.reconciliations.back();
        edited.clearedLineIDs.erase(first.lines[0].id);
        saveReconciliation(w, edited);
    });
    change(ChangeAuthor::user(), [&](Workspace& w) { tickEntry(w, first, rec.id); });
    EXPECT_EQ(authorsNow().at(first.lines[0].id), ChangeAuthor::user());

    // Without the history the hand is unknown.
    books.history = {};
    EXPECT_TRUE(authorsNow().empty());
}

// Ticks the history does not tell the hand of (made before it begins, as the agent's ticks of a
// prepared statement can be) stay untold after the user voids their entry, which unticks it, and
// undoes the void, which ticks it again: the undo gives the tick back, it does not make it the
// user's. A tick the history does name keeps its name through the same void and undo.
TEST(TickAuthorsTest, AVoidAndItsUndoKeepWhoTickedTheLine) {
    Workspace books = servicesBooks();
    const Account bank = withCode(books, "1010");
    const Account sales = withCode(books, "4000");
    const JournalEntry early = transfer(books, "2026-11-03", bank, sales, "100");
    const JournalEntry later = transfer(books, "2026-11-10", bank, sales, "40");
    const ChangeAuthor agent = ChangeAuthor::agent("Claude Code", "mcp");
    Reconciliation rec;
    rec.id = Uuid::random();
    rec.accountID = bank.id;
    rec.currency = books.reporting;
    rec.statementDate = day("2026-11-30");
    rec.statementBalance = dec("140");
    rec.clearedLineIDs = {early.lines[0].id};
    rec.preparedBy = agent.name;
    saveReconciliation(books, rec);
    double now = 1000;
    const auto change = [&](const ChangeAuthor& author, const std::function<void(Workspace&)>& edit) {
        const Workspace before = books;
        edit(books);
        return *recordChange(books, before, author, now += 60, ChangeRecording{});
    };
    change(agent, [&](Workspace& w) { tickEntry(w, later, rec.id); });
    const auto authorsNow = [&] { return tickAuthors(books, books.reconciliations.back()); };
    ASSERT_EQ(authorsNow().size(), 1u);

    for (const JournalEntry& entry : {early, later}) {
        SCOPED_TRACE(entry.date.toString());
        const std::unordered_map<Uuid, ChangeAuthor> before = authorsNow();
        const ChangeSet voided = change(ChangeAuthor::user(), [&](Workspace& w) { voidEntry(w, entry.id); });
        ASSERT_FALSE(books.reconciliations.back().clearedLineIDs.contains(entry.lines[0].id));
        (void)undo(books, voided.id, ChangeAuthor::user(), false, now += 60);
        ASSERT_TRUE(books.reconciliations.back().clearedLineIDs.contains(entry.lines[0].id));
        EXPECT_EQ(authorsNow(), before);
    }
}

} // namespace
} // namespace kelvo
