#include <gtest/gtest.h>

#include <unordered_set>

#include "core/ledger/JournalIndex.h"
#include "core/toolbox/PendingChanges.h"
#include "support/EveryToolCalls.h"

namespace kelvo {
namespace {

using namespace test;

// The entries a call added: those whose ids `before` did not hold.
std::vector<JournalEntry> added(const Workspace& before, const Workspace& after) {
    std::unordered_set<Uuid> held;
    for (const JournalEntry& entry : before.entries) held.insert(entry.id);
    std::vector<JournalEntry> made;
    for (const JournalEntry& entry : after.entries)
        if (!held.contains(entry.id)) made.push_back(entry);
    return made;
}

// Whether the entry is marked as the agent's, or as the statement it was imported from.
bool isTheAgents(const JournalEntry& entry) {
    return entry.source == EntrySource::agent("Claude Code") || entry.source.kind() == EntrySource::Kind::imported;
}

// Every tool of the table, run as allowed and approved after waiting: each entry it adds (an
// invoice's, a payment's, a tax payment's, a trade's) carries the agent's name as its source (an
// imported line its statement), so the window never says an agent's entry was entered by hand;
// the entries it only edits keep theirs.
TEST(AgentEntrySourceTest, EveryEntryAnAgentsCallAddsIsMarkedAsTheAgents) {
    int made = 0;
    for (const auto& [tool, unused] : EveryToolBooks().calls()) {
        SCOPED_TRACE(tool);
        {
            EveryToolBooks shop;
            const Workspace before = shop.books;
            (void)shop.call(tool, shop.calls().at(tool), AgentPermission::allow);
            for (const JournalEntry& entry : added(before, shop.books)) {
                EXPECT_TRUE(isTheAgents(entry)) << entry.number << " " << entry.memo;
                ++made;
            }
            for (const JournalEntry& entry : before.entries) {
                if (const JournalEntry* now = JournalIndex::firstWithID(shop.books.entries, entry.id))
                    EXPECT_EQ(now->source, entry.source) << entry.number;
            }
        }
        if (!AgentToolbox::isQueueable(tool)) continue;
        EveryToolBooks shop;
        (void)shop.call(tool, shop.calls().at(tool), AgentPermission::ask);
        if (shop.books.pending.empty()) continue;
        const Workspace before = shop.books;
        const AgentToolbox::BooksURLBinding binding(shop.booksFile);
        (void)approve(shop.books, shop.books.pending[0].id, shop.today);
        for (const JournalEntry& entry : added(before, shop.books))
            EXPECT_TRUE(isTheAgents(entry)) << "approved: " << entry.number << " " << entry.memo;
    }
    EXPECT_GT(made, 10);
}

} // namespace
} // namespace kelvo
