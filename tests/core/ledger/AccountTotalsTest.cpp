#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/RecordList.h"
#include "core/ledger/AccountTotals.h"
#include "support/FollowedEdits.h"
#include "support/JournalRecords.h"

namespace kelvo::account_totals_test {
namespace {

using test::makeAccount;

const Account bank = makeAccount("1010", "Bank", AccountType::asset, true);
const Account euros = makeAccount("1020", "Euro account", AccountType::asset, true);
const Account sales = makeAccount("4000", "Sales", AccountType::income);
const Account fees = makeAccount("6100", "Fees", AccountType::expense);
const std::vector<const Account*> chart = {&bank, &euros, &sales, &fees};
const LocalDate firstDay(2026, 1, 1);

// A sale on `date`: into the bank in dollars, or every third one into the euro account in euros
// at a rate that leaves a third of a cent to round; every fifth has a fee on the bank too.
JournalEntry sale(LocalDate date, int number, EntryStatus status = EntryStatus::posted) {
    const std::string amount = std::to_string(10 + number % 89) + ".25";
    std::vector<JournalLine> lines;
    if (number % 3 == 0) {
        lines.push_back(test::line(euros, amount.c_str(), "0", CurrencyCode::eur(), "0.9"));
        lines.push_back(test::line(sales, "0", amount.c_str(), CurrencyCode::eur(), "0.9"));
    } else {
        lines = {test::line(bank, amount.c_str(), "0"), test::line(sales, "0", amount.c_str())};
    }
    if (number % 5 == 0) lines.insert(lines.end(), {test::line(fees, "1", "0"), test::line(bank, "0", "1")});
    JournalEntry entry = test::makeEntry("2026-01-01", std::move(lines), "S-" + std::to_string(number), "Sale", status);
    entry.date = date;
    return entry;
}

RecordList<JournalEntry> someBooks() {
    RecordList<JournalEntry> entries;
    for (int i = 0; i < 1200; ++i) {
        const EntryStatus status = i % 11 == 0 ? EntryStatus::draft : i % 17 == 0 ? EntryStatus::void_ : EntryStatus::posted;
        entries.append(sale(firstDay.addingDays((i * 7) % 300), i, status));
    }
    return entries;
}

// The account's figures as a walk over every entry finds them.
AccountTotals::Totals walked(const RecordList<JournalEntry>& entries, const Uuid& accountID) {
    AccountTotals::Totals totals;
    for (const JournalEntry& entry : entries) {
        bool onAccount = false;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID != accountID) continue;
            onAccount = true;
            if (entry.status != EntryStatus::posted) continue;
            AccountTotals::InCurrency& in = totals.byCurrency[line.currency];
            in.native += line.debit - line.credit;
            in.booked += line.reportingAmount(2);
            ++in.lines;
        }
        if (!onAccount) continue;
        if (entry.status != EntryStatus::void_) ++totals.liveEntries;
        if (entry.status != EntryStatus::posted) continue;
        if (!totals.latestPosted || *totals.latestPosted < entry.date) {
            totals.latestPosted = entry.date;
            totals.postedOnLatest = 0;
        }
        if (*totals.latestPosted == entry.date) ++totals.postedOnLatest;
    }
    return totals;
}

// The table of `entries` (derived from the one asked for last where it can be) holds, for every
// account, the figures of a table made afresh and of the plain walk.
void expectAsFresh(const RecordList<JournalEntry>& entries, const std::string& what) {
    const auto derived = AccountTotals::of(entries, 2);
    const AccountTotals fresh(entries, 2);
    for (const Account* account : chart) {
        const AccountTotals::Totals expected = walked(entries, account->id);
        EXPECT_EQ(derived->totals(account->id), expected) << what << " on " << account->name;
        EXPECT_EQ(fresh.totals(account->id), expected) << what << " on " << account->name;
    }
}

// After each edit of a table of edits (added, inserted, removed, the latest entry of an account
// removed or moved earlier, an old entry's date, amount, currency, account or status changed,
// several at once), then one more entry, then both undone, the table of each state equals the
// one made afresh and the plain walk.
TEST(AccountTotalsTest, AnEditedStateAddsUpAsAPlainWalk) {
    const auto changed = [](std::size_t at, std::function<void(JournalEntry&)> change) {
        return [at, change](RecordList<JournalEntry>& entries) {
            JournalEntry entry = entries[at];
            change(entry);
            entries.replace(at, std::move(entry));
        };
    };
    // The entry last in date of all: day 299 is (i * 7) % 300 for i = 257.
    const std::size_t latest = 257;
    const std::vector<test::JournalEdit> edits = {
        {"appended", [](auto& e) { e.append(sale(firstDay.addingDays(10), 9001)); }},
        {"appended after every date", [](auto& e) { e.append(sale(firstDay.addingDays(400), 9002)); }},
        {"inserted in the middle", [](auto& e) { e.insert(600, sale(firstDay.addingDays(299), 9003)); }},
        {"removed in the middle", [](auto& e) { e.erase(640); }},
        {"the latest removed", [](auto& e) { e.erase(latest); }},
        {"the latest moved earlier", changed(latest, [](JournalEntry& x) { x.date = firstDay; })},
        {"the latest put in another's place on its date",
         [](auto& e) { e.replace(latest, sale(firstDay.addingDays(299), static_cast<int>(latest))); }},
        {"an old date moved later", changed(4, [](JournalEntry& x) { x.date = firstDay.addingDays(350); })},
        {"amount changed", changed(900, [](JournalEntry& x) { x.lines[0].debit = x.lines[1].credit = Decimal(7); })},
        {"currency changed", changed(1, [](JournalEntry& x) { x.lines[0].currency = CurrencyCode::sgd(); })},
        {"moved to another account", changed(1000, [](JournalEntry& x) { x.lines[0].accountID = fees.id; })},
        {"voided", changed(2, [](JournalEntry& x) { x.status = EntryStatus::void_; })},
        {"posted from draft", changed(0, [](JournalEntry& x) { x.status = EntryStatus::posted; })},
        {"made a draft from void", changed(17, [](JournalEntry& x) { x.status = EntryStatus::draft; })},
        {"several at once",
         [&](auto& e) {
             e.erase(10);
             changed(500, [](JournalEntry& x) { x.date = firstDay.addingDays(-5); })(e);
             e.append(sale(firstDay.addingDays(20), 9004));
             e.append(sale(firstDay.addingDays(20), 9005));
         }},
    };
    test::checkAcrossEdits(
        someBooks, edits, [](auto& e) { e.append(sale(firstDay.addingDays(30), 9100)); }, expectAsFresh);
}

// A table at another scale is its own: the reporting amounts are valued at the scale asked.
TEST(AccountTotalsTest, KeepsATableForTheScaleAsked) {
    const RecordList<JournalEntry> entries = someBooks();
    const auto cents = AccountTotals::of(entries, 2);
    const auto whole = AccountTotals::of(entries, 0);
    EXPECT_EQ(cents->scale(), 2);
    EXPECT_EQ(whole->scale(), 0);
    const AccountTotals::InCurrency& euro = whole->totals(euros.id).byCurrency.at(CurrencyCode::eur());
    Decimal booked;
    for (const JournalEntry& entry : entries) {
        for (const JournalLine& line : entry.lines)
            if (entry.status == EntryStatus::posted && line.accountID == euros.id) booked += line.reportingAmount(0);
    }
    EXPECT_EQ(euro.booked, booked);
    EXPECT_NE(cents->totals(euros.id).byCurrency.at(CurrencyCode::eur()).booked, booked);
}

} // namespace
} // namespace kelvo::account_totals_test
