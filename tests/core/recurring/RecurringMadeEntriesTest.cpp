#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/recurring/RecurringMadeEntries.h"
#include "support/FollowedEdits.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;

// Books of 700 entries over a year, one in three made by one of four recurring items (of any
// status), the others by hand; the first item made one entry only, the first of the books.
struct MadeBooks {
    test::PlanningBooks b;
    std::vector<Uuid> items{Uuid::random(), Uuid::random(), Uuid::random(), Uuid::random()};

    MadeBooks() {
        b.books.entries.append(madeBy(items[0], day("2024-01-05")));
        std::mt19937 random(11);
        for (int i = 0; i < 700; ++i) {
            const LocalDate date = LocalDate(2024, 1, 1).addingDays(random() % 365);
            JournalEntry entry = i % 3 == 0 ? madeBy(items[1 + random() % 3], date) : byHand(date);
            if (i % 7 == 3) entry.status = EntryStatus::draft;
            if (i % 11 == 5) entry.status = EntryStatus::void_;
            b.books.entries.append(entry);
        }
    }

    JournalEntry byHand(LocalDate date) const {
        return b.entry(date.toString().c_str(), {{"Bank", "10"}, {"Sales", "-10"}});
    }
    JournalEntry madeBy(const Uuid& item, LocalDate date) const {
        JournalEntry entry = byHand(date);
        entry.source = EntrySource::recurring(item);
        return entry;
    }
};

// The position in `entries` of the `n`th entry (from 0) the item made.
std::size_t nthOf(const RecordList<JournalEntry>& entries, const Uuid& item, std::size_t n) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EntrySource& source = entries[i].source;
        if (source.kind() == EntrySource::Kind::recurring && source.itemID() == item && n-- == 0) return i;
    }
    return entries.size();
}

// Changes the entry at `at` of `entries` by `change`, in place.
void replaced(RecordList<JournalEntry>& entries, std::size_t at, const std::function<void(JournalEntry&)>& change) {
    JournalEntry entry = entries[at];
    change(entry);
    entries.replace(at, std::move(entry));
}

TEST(RecurringMadeEntriesTest, TheEntriesDerivedAcrossAnEditAreTheEntriesListedAfresh) {
    const MadeBooks m;
    const std::vector<Uuid>& items = m.items;
    const std::vector<test::JournalEdit> edits{
        {"an entry an item made appended",
         [&](RecordList<JournalEntry>& e) { e.append(m.madeBy(items[2], day("2025-02-02"))); }},
        {"an entry by hand appended", [&](RecordList<JournalEntry>& e) { e.append(m.byHand(day("2025-02-02"))); }},
        {"an entry an item made put between others",
         [&](RecordList<JournalEntry>& e) { e.insert(nthOf(e, items[1], 4), m.madeBy(items[3], day("2024-03-03"))); }},
        {"an entry an item made removed", [&](RecordList<JournalEntry>& e) { e.erase(nthOf(e, items[3], 5)); }},
        {"the only entry of an item removed", [](RecordList<JournalEntry>& e) { e.erase(0); }},
        {"an entry by hand removed", [&](RecordList<JournalEntry>& e) { e.erase(nthOf(e, items[1], 9) + 1); }},
        {"an entry an item made changed in place",
         [&](RecordList<JournalEntry>& e) {
             replaced(e, nthOf(e, items[2], 3), [](JournalEntry& entry) { entry.status = EntryStatus::draft; });
         }},
        {"an entry made by another item",
         [&](RecordList<JournalEntry>& e) {
             replaced(e, nthOf(e, items[1], 2),
                      [&](JournalEntry& entry) { entry.source = EntrySource::recurring(items[3]); });
         }},
        {"an entry by hand made by an item",
         [&](RecordList<JournalEntry>& e) {
             replaced(e, nthOf(e, items[1], 6) + 1,
                      [&](JournalEntry& entry) { entry.source = EntrySource::recurring(items[0]); });
         }},
        {"an entry an item made re-recorded at the end",
         [&](RecordList<JournalEntry>& e) {
             const std::size_t at = nthOf(e, items[2], 1);
             JournalEntry entry = e[at];
             e.erase(at);
             entry.memo = "again";
             e.append(std::move(entry));
         }},
    };
    test::checkAcrossEdits(
        [&] { return m.b.books.entries; }, edits,
        [&](RecordList<JournalEntry>& e) { e.insert(nthOf(e, items[3], 2), m.madeBy(items[1], day("2024-07-07"))); },
        [&](const RecordList<JournalEntry>& entries, const std::string& what) {
            SCOPED_TRACE(what);
            const std::shared_ptr<const RecurringMadeEntries> followed = RecurringMadeEntries::of(entries);
            const RecurringMadeEntries fresh(entries);
            for (const Uuid& id : items) {
                const auto a = followed->entries(id);
                const auto b = fresh.entries(id);
                EXPECT_EQ(std::vector(a.begin(), a.end()), std::vector(b.begin(), b.end()));
            }
            EXPECT_TRUE(followed->entries(Uuid::random()).empty());
        });
}

} // namespace
} // namespace kelvo
