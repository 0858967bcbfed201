#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/RecordList.h"
#include "core/ledger/AccountLines.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using test::makeAccount;
using test::makeEntry;

JournalLine lineOn(const Account& account, const char* debit, const char* credit) {
    return test::line(account, debit, credit);
}

TEST(AccountLinesTest, KeepsEveryStatusInStoredOrderAndCountsEachEntryOnce) {
    const Account bank = makeAccount("1010", "Bank", AccountType::asset);
    const Account sales = makeAccount("4000", "Sales", AccountType::income);
    RecordList<JournalEntry> entries;
    entries.append(makeEntry("2026-01-02", {lineOn(bank, "10", "0"), lineOn(sales, "0", "10")}, "1", "a"));
    entries.append(makeEntry("2026-01-01", {lineOn(sales, "0", "5"), lineOn(bank, "2", "0"), lineOn(bank, "3", "0")},
                             "2", "b", EntryStatus::draft));
    entries.append(makeEntry("2026-01-03", {lineOn(bank, "0", "1"), lineOn(sales, "1", "0")}, "3", "c", EntryStatus::void_));

    const auto index = AccountLines::of(entries);
    const auto lines = index->lines(bank.id);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].entry->number, "1");
    EXPECT_EQ(lines[1].position, 1u);
    EXPECT_EQ(lines[1].index, 1u);
    EXPECT_EQ(lines[2].line().debit.toString(), "3");
    EXPECT_EQ(lines[3].entry->status, EntryStatus::void_);
    EXPECT_EQ(index->entryCount(bank.id), 3u);
    EXPECT_TRUE(index->lines(Uuid::random()).empty());
    EXPECT_EQ(index->entryCount(Uuid::random()), 0u);
}

TEST(AccountLinesTest, IsBuiltOncePerStateOfTheListAndAnewAfterAChange) {
    const Account bank = makeAccount("1010", "Bank", AccountType::asset);
    const Account sales = makeAccount("4000", "Sales", AccountType::income);
    RecordList<JournalEntry> entries;
    entries.append(makeEntry("2026-01-02", {lineOn(bank, "10", "0"), lineOn(sales, "0", "10")}, "1", "a"));
    const auto first = AccountLines::of(entries);
    EXPECT_EQ(AccountLines::of(entries), first);
    const RecordList<JournalEntry> copy = entries;
    EXPECT_EQ(AccountLines::of(copy), first);

    entries.append(makeEntry("2026-01-03", {lineOn(bank, "4", "0"), lineOn(sales, "0", "4")}, "2", "b"));
    const auto second = AccountLines::of(entries);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->lines(bank.id).size(), 2u);
    // The earlier state still answers for itself, and so does the index a caller kept.
    EXPECT_EQ(first->lines(bank.id).size(), 1u);
    EXPECT_EQ(AccountLines::of(copy), first);
}

// The lines of each account as a walk over the list finds them: entry, line and place.
using Walked = std::vector<std::tuple<const JournalEntry*, std::uint32_t, std::size_t>>;

Walked walked(const RecordList<JournalEntry>& entries, const Uuid& accountID) {
    Walked found;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const JournalEntry& entry = entries[position];
        for (std::uint32_t i = 0; i < entry.lines.size(); ++i)
            if (entry.lines[i].accountID == accountID) found.emplace_back(&entry, i, position);
    }
    return found;
}

Walked indexed(const AccountLines& index, const Uuid& accountID) {
    Walked found;
    for (const AccountLines::Line& line : index.lines(accountID))
        found.emplace_back(line.entry.get(), line.index, line.position);
    return found;
}

// After each edit of a table of edits (added at the end, in the middle and first, removed at
// the end and in the middle, changed in place in amount, date, status or account, taken out and
// appended again, several at once), the index of the edited state (derived from the one before
// where the edit allows) holds what a walk over the list finds, and the index of the state
// before still answers for it; so does the index of the edited state once later entries are
// undone.
TEST(AccountLinesTest, AnEditedStateHoldsTheLinesAWalkFinds) {
    const Account bank = makeAccount("1010", "Bank", AccountType::asset);
    const Account till = makeAccount("1020", "Till", AccountType::asset);
    const Account sales = makeAccount("4000", "Sales", AccountType::income);
    const Account fees = makeAccount("6100", "Fees", AccountType::expense);
    const std::vector<const Account*> chart = {&bank, &till, &sales, &fees};
    // 1,500 entries: the bank's lines fill several runs; every fifth entry has two lines on it.
    const auto someBooks = [&] {
        RecordList<JournalEntry> entries;
        for (int i = 0; i < 1500; ++i) {
            std::vector<JournalLine> lines = {lineOn(i % 7 == 0 ? till : bank, "10", "0"), lineOn(sales, "0", "10")};
            if (i % 5 == 0) lines = {lineOn(bank, "6", "0"), lineOn(sales, "0", "10"), lineOn(bank, "4", "0")};
            entries.append(makeEntry("2026-01-02", std::move(lines), std::to_string(i), "sale",
                                     i % 11 == 0 ? EntryStatus::draft : EntryStatus::posted));
        }
        return entries;
    };
    const auto fresh = [&](int number) {
        return makeEntry("2026-02-01", {lineOn(bank, "3", "0"), lineOn(fees, "0", "3")}, "N" + std::to_string(number),
                         "new");
    };
    const auto changed = [](std::size_t at, std::function<void(JournalEntry&)> change) {
        return [at, change](RecordList<JournalEntry>& entries) {
            JournalEntry entry = entries[at];
            change(entry);
            entries.replace(at, std::move(entry));
        };
    };
    using Edit = std::function<void(RecordList<JournalEntry>&)>;
    const std::vector<std::pair<std::string, Edit>> edits = {
        {"added at the end", [&](auto& e) { e.append(fresh(1)); }},
        {"added in the middle", [&](auto& e) { e.insert(700, fresh(2)); }},
        {"added first", [&](auto& e) { e.insert(0, fresh(3)); }},
        {"removed at the end", [](auto& e) { e.erase(e.size() - 1); }},
        {"removed in the middle", [](auto& e) { e.erase(640); }},
        {"amount changed", changed(900, [](JournalEntry& x) { x.lines[0].debit = Decimal(7); })},
        {"date changed", changed(3, [](JournalEntry& x) { x.date = LocalDate(2030, 1, 1); })},
        {"voided", changed(1499, [](JournalEntry& x) { x.status = EntryStatus::void_; })},
        {"posted from draft", changed(0, [](JournalEntry& x) { x.status = EntryStatus::posted; })},
        {"moved to another account", changed(1000, [&](JournalEntry& x) { x.lines[0].accountID = fees.id; })},
        {"taken out and appended again",
         [](auto& e) {
             JournalEntry kept = e[20];
             kept.status = EntryStatus::posted;
             e.erase(20);
             e.append(std::move(kept));
         }},
        {"several at once",
         [&](auto& e) {
             JournalEntry voided = e[10];
             voided.status = EntryStatus::void_;
             e.replace(10, std::move(voided));
             e.erase(e.size() - 1);
             e.append(fresh(4));
             e.append(fresh(5));
         }},
    };
    for (const auto& [what, edit] : edits) {
        RecordList<JournalEntry> entries = someBooks();
        const auto before = AccountLines::of(entries);
        const RecordList<JournalEntry> kept = entries;
        edit(entries);
        const RecordList<JournalEntry> edited = entries;
        for (int round = 0; round < 2; ++round) {
            const auto after = AccountLines::of(entries);
            for (const Account* account : chart) {
                EXPECT_EQ(indexed(*after, account->id), walked(entries, account->id)) << what << " on " << account->name;
                const Walked lines = walked(entries, account->id);
                std::size_t entryCount = 0;
                for (std::size_t i = 0; i < lines.size(); ++i)
                    entryCount += i == 0 || std::get<0>(lines[i]) != std::get<0>(lines[i - 1]) ? 1 : 0;
                EXPECT_EQ(after->entryCount(account->id), entryCount) << what << " on " << account->name;
                EXPECT_EQ(indexed(*before, account->id), walked(kept, account->id)) << what << ", the state before";
            }
            // And one more entry on top of the edit.
            entries.append(fresh(100 + round));
        }
        // The entries on top undone: the index of the edited state, which no reader holds any
        // more, is derived back from the last one.
        entries = edited;
        const auto undone = AccountLines::of(entries);
        for (const Account* account : chart)
            EXPECT_EQ(indexed(*undone, account->id), walked(entries, account->id)) << what << ", undone";
    }
}

} // namespace
} // namespace kelvo
