#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/base/RecordList.h"
#include "core/ledger/EntriesByDate.h"
#include "support/FollowedEdits.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using test::makeAccount;

const Account bank = makeAccount("1010", "Bank", AccountType::asset, true);
const Account sales = makeAccount("4000", "Sales", AccountType::income);
const LocalDate firstDay(2026, 1, 1);

JournalEntry entryOn(LocalDate date, int number, EntryStatus status = EntryStatus::posted) {
    const std::string amount = std::to_string(1 + number % 97);
    JournalEntry entry = test::makeEntry("2026-01-01",
                                         {test::line(bank, amount.c_str(), "0"), test::line(sales, "0", amount.c_str())},
                                         "JE-" + std::to_string(number), "Sale", status);
    entry.date = date;
    return entry;
}

// Four entries a day over 400 days, in an order of days shuffled a little so that stored order
// is not date order: several runs, and several entries on each day.
RecordList<JournalEntry> someBooks() {
    std::vector<int> days(400 * 4);
    for (std::size_t i = 0; i < days.size(); ++i) days[i] = static_cast<int>(i / 4);
    std::mt19937 random(5);
    for (std::size_t i = 0; i + 8 < days.size(); i += 8) std::shuffle(days.begin() + i, days.begin() + i + 8, random);
    RecordList<JournalEntry> entries;
    for (std::size_t i = 0; i < days.size(); ++i)
        entries.append(entryOn(firstDay.addingDays(days[i]), static_cast<int>(i), i % 9 == 0 ? EntryStatus::draft
                                                                                             : EntryStatus::posted));
    return entries;
}

// The entries dated from `from` through `through` as the plain walk finds them: by date, in
// stored order within a day.
std::vector<const JournalEntry*> walked(const RecordList<JournalEntry>& entries, LocalDate from, LocalDate through) {
    std::vector<const JournalEntry*> found;
    for (const JournalEntry& entry : entries)
        if (!(entry.date < from) && !(through < entry.date)) found.push_back(&entry);
    std::stable_sort(found.begin(), found.end(),
                     [](const JournalEntry* a, const JournalEntry* b) { return a->date < b->date; });
    return found;
}

// The table of `entries` (derived from the one asked for last when it can be) answers as one
// made afresh and as the plain walk, over the whole span and a few ranges.
void expectAsFresh(const RecordList<JournalEntry>& entries, const std::string& what) {
    const auto derived = EntriesByDate::of(entries);
    const EntriesByDate fresh(entries);
    ASSERT_EQ(derived->size(), entries.size()) << what;
    const LocalDate last = firstDay.addingDays(420);
    const std::vector<std::pair<LocalDate, LocalDate>> ranges = {
        {LocalDate(1900, 1, 1), LocalDate(2100, 1, 1)}, {firstDay, firstDay},          {firstDay.addingDays(199), firstDay.addingDays(230)},
        {last.addingDays(-40), last},                   {firstDay.addingDays(7), firstDay.addingDays(6)}};
    for (const auto& [from, through] : ranges) {
        const std::vector<const JournalEntry*> expected = walked(entries, from, through);
        EXPECT_EQ(derived->between(from, through), expected) << what << " from " << from.toString();
        EXPECT_EQ(fresh.between(from, through), expected) << what << " from " << from.toString();
    }
}

// After each edit of a table of edits (an entry added, inserted, removed, moved to another day,
// changed in amount, to and from draft, several at once; at the start, middle and end of the
// dates and of the stored order), then one more on top and both undone, the table that follows
// the edits equals the one made afresh.
TEST(EntriesByDateTest, AnEditedStateReadsAsOneMadeAfresh) {
    const auto replaced = [](std::size_t at, const std::function<void(JournalEntry&)>& change) {
        return [at, change](RecordList<JournalEntry>& entries) {
            JournalEntry entry = entries[std::min(at, entries.size() - 1)];
            change(entry);
            entries.replace(std::min(at, entries.size() - 1), std::move(entry));
        };
    };
    const std::vector<test::JournalEdit> edits = {
        {"appended on the last day", [](auto& e) { e.append(entryOn(firstDay.addingDays(399), 9001)); }},
        {"appended after the last day", [](auto& e) { e.append(entryOn(firstDay.addingDays(420), 9002)); }},
        {"appended on the first day", [](auto& e) { e.append(entryOn(firstDay, 9003)); }},
        {"appended before every day", [](auto& e) { e.append(entryOn(LocalDate(2020, 5, 5), 9004)); }},
        {"inserted first", [](auto& e) { e.insert(0, entryOn(firstDay.addingDays(10), 9005)); }},
        {"inserted in the middle", [](auto& e) { e.insert(800, entryOn(firstDay.addingDays(200), 9006)); }},
        {"inserted on a crowded day", [](auto& e) { e.insert(801, entryOn(e[800].date, 9007)); }},
        {"removed first", [](auto& e) { e.erase(0); }},
        {"removed in the middle", [](auto& e) { e.erase(777); }},
        {"removed last", [](auto& e) { e.erase(e.size() - 1); }},
        {"date moved earlier", replaced(900, [](JournalEntry& x) { x.date = firstDay.addingDays(3); })},
        {"date moved later", replaced(5, [](JournalEntry& x) { x.date = firstDay.addingDays(390); })},
        {"amount changed", replaced(1000, [](JournalEntry& x) { x.lines[0].debit = Decimal(12345); })},
        {"made a draft", replaced(1201, [](JournalEntry& x) { x.status = EntryStatus::draft; })},
        {"posted from draft", replaced(9, [](JournalEntry& x) { x.status = EntryStatus::posted; })},
        {"voided at the end", replaced(100000, [](JournalEntry& x) { x.status = EntryStatus::void_; })},
        {"several at once",
         [](auto& e) {
             e.erase(3);
             e.insert(500, entryOn(firstDay.addingDays(123), 9008));
             e.append(entryOn(firstDay.addingDays(123), 9009));
             JournalEntry moved = e[1500];
             moved.date = firstDay.addingDays(1);
             e.replace(1500, std::move(moved));
         }},
        {"taken out and appended again",
         [](auto& e) {
             const JournalEntry kept = e[640];
             e.erase(640);
             e.append(kept);
         }},
    };
    test::checkAcrossEdits(
        someBooks, edits, [](auto& e) { e.append(entryOn(firstDay.addingDays(250), 9100)); }, expectAsFresh);
}

// A run of edits that each follow the one before, many of them into one place of the stored
// order on one day (so that the day's rows outgrow their run and the numbers between two
// neighbours run out), and states left behind that still answer for themselves.
TEST(EntriesByDateTest, FollowsARunOfEditsAndKeepsEarlierStates) {
    RecordList<JournalEntry> entries = someBooks();
    const RecordList<JournalEntry> start = entries;
    const std::vector<const JournalEntry*> startWalked = walked(start, LocalDate(1900, 1, 1), LocalDate(2100, 1, 1));
    const auto held = EntriesByDate::of(start);
    std::mt19937 random(11);
    for (int step = 0; step < 200; ++step) {
        const LocalDate day = step % 2 == 0 ? firstDay.addingDays(42) : firstDay.addingDays(static_cast<int>(random() % 400));
        if (step % 7 == 6) {
            entries.erase(random() % entries.size());
        } else {
            entries.insert(step % 2 == 0 ? 100 : random() % entries.size(), entryOn(day, 10000 + step));
        }
        expectAsFresh(entries, "step " + std::to_string(step));
    }
    EXPECT_EQ(held->between(LocalDate(1900, 1, 1), LocalDate(2100, 1, 1)), startWalked);
    expectAsFresh(start, "the first state again");
}

} // namespace
} // namespace kelvo
