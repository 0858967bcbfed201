#include <gtest/gtest.h>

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

} // namespace
} // namespace kelvo
