/*
 * Checks account registers: the dated rows of one account with a running balance, an opening and a
 * closing. Tests fill a LedgerBooks, take a Ledger from it and read registers through registerOf,
 * registers and registerBalances, which have to agree with each other and with the ledger's own
 * balances. Income and expense accounts restart at the fiscal-year start, so a closing cannot be
 * read off the last row. The later tests take the changes between two entry lists from
 * entryChanges and hand them to patchedRegister, whose result must equal a register built from the
 * edited ledger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ledger/LedgerRegister.h"
#include "support/LedgerBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::LedgerBooks;

// The balances after each row, as text, to compare a register in one line.
std::vector<std::string> balances(const AccountRegister& reg) {
    std::vector<std::string> result;
    for (const RegisterRow& row : reg.rows) result.push_back(row.balance().toString());
    return result;
}

TEST(LedgerRegisterTest, RunsBalancesFromTheOpeningInTheNaturalSign) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& loan = books.account("2000", "Loan", AccountType::liability);
    const Account& equity = books.account("3000", "Capital", AccountType::equity);
    // The debited account comes first, the credited one second. This transfer lies before
    // February, so it shows up as the bank's opening of 100 and not as a row; the rows then run
    // 100 - 30 = 70 and 70 + 50 = 120.
    books.transfer("2024-01-10", bank, equity, "100");
    books.transfer("2024-02-05", loan, bank, "30", "2");
    books.transfer("2024-02-20", bank, loan, "50", "3");
    const Ledger ledger = books.ledger();

    const AccountRegister bankFeb = registerOf(ledger, bank, day("2024-02-01"), day("2024-02-29"));
    EXPECT_EQ(bankFeb.opening, dec("100"));
    ASSERT_EQ(bankFeb.rows.size(), 2u);
    EXPECT_EQ(bankFeb.rows[0].debit(), dec("0"));
    EXPECT_EQ(bankFeb.rows[0].credit(), dec("30"));
    EXPECT_EQ(balances(bankFeb), (std::vector<std::string>{"70", "120"}));
    EXPECT_EQ(bankFeb.closing, dec("120"));
    EXPECT_EQ(bankFeb.rows[1].entry().number, "3");
    EXPECT_EQ(bankFeb.rows[1].line().accountID, bank.id);

    // Credited 50 and debited 30: a liability reads credit-positive.
    const AccountRegister loanFeb = registerOf(ledger, loan, day("2024-02-01"), day("2024-02-29"));
    // The loan has no lines before February and opens at 0. The 30 debited reads as -30 and the 50
    // credited brings it to 20, while credit() still gives the plain 50.
    EXPECT_EQ(loanFeb.opening, dec("0"));
    EXPECT_EQ(balances(loanFeb), (std::vector<std::string>{"-30", "20"}));
    EXPECT_EQ(loanFeb.rows[1].credit(), dec("50"));
}

TEST(LedgerRegisterTest, SortsByDateThenNumberAsTextThenStoredOrder) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& equity = books.account("3000", "Capital", AccountType::equity);
    // The amounts tell the transfers apart by stored order. The one of 2 March goes last despite
    // its number 1; on 1 March "10" sorts before "9" as text, and the two numbered 10 keep their
    // stored order.
    books.transfer("2024-03-02", bank, equity, "1", "1");
    books.transfer("2024-03-01", bank, equity, "2", "9");
    books.transfer("2024-03-01", bank, equity, "3", "10");
    books.transfer("2024-03-01", bank, equity, "4", "10");
    const AccountRegister reg = registerOf(books.ledger(), bank, day("2024-03-01"), day("2024-03-31"));
    std::vector<std::string> debits;
    for (const RegisterRow& row : reg.rows) debits.push_back(row.debit().toString());
    EXPECT_EQ(debits, (std::vector<std::string>{"3", "4", "2", "1"}));
}

TEST(LedgerRegisterTest, CountsOnlyPostedEntriesAndGivesARowPerLine) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& equity = books.account("3000", "Capital", AccountType::equity);
    books.transfer("2024-03-01", bank, equity, "10", "1", EntryStatus::draft);
    books.transfer("2024-03-02", bank, equity, "20", "2", EntryStatus::void_);
    // One entry with two lines on the bank: each line gets a row with its own running balance, 5
    // and then 5 + 7 = 12, instead of one row of 12.
    books.post("2024-03-03", {{bank, "5", "0"}, {bank, "7", "0"}, {equity, "0", "12"}}, "3");
    const AccountRegister reg = registerOf(books.ledger(), bank, day("2024-03-01"), day("2024-03-31"));
    EXPECT_EQ(balances(reg), (std::vector<std::string>{"5", "12"}));
    EXPECT_EQ(reg.closing, dec("12"));
}

// Fiscal years from January and from April: income and expense accounts restart at each
// fiscal-year start; balance-sheet accounts never do.
TEST(LedgerRegisterTest, RestartsIncomeAndExpenseAtEachFiscalYearStart) {
    // With a January start, December opens at 15 from March, the 40 brings it to 55, and the
    // restart on 1 January leaves the 25 standing alone. With an April start, the 15 of March
    // belongs to the year before, so December opens at 0 and runs through the new year to 40 and
    // 65.
    struct Case {
        const char* name;
        int fiscalStartMonth;
        const char* from;
        const char* to;
        const char* opening;
        std::vector<std::string> balances;
        const char* closing;
    };
    // Expenses: 15 on 2024-03-20, 40 on 2024-12-15, 25 on 2025-01-10, 5 on 2025-04-02.
    const Case cases[] = {
        {"across new year, January", 1, "2024-12-01", "2025-01-31", "15", {"55", "25"}, "25"},
        {"opens on the year start", 1, "2025-01-01", "2025-01-31", "0", {"25"}, "25"},
        {"mid-year opening", 1, "2024-12-16", "2024-12-31", "55", {}, "55"},
        {"across April, April", 4, "2025-03-01", "2025-04-30", "65", {"5"}, "5"},
        {"across new year, April", 4, "2024-12-01", "2025-01-31", "0", {"40", "65"}, "65"},
        {"opens on April 1st", 4, "2024-04-01", "2024-04-30", "0", {}, "0"},
        {"March in the year before", 4, "2024-03-01", "2024-03-31", "0", {"15"}, "15"},
        {"period given backwards", 1, "2025-02-01", "2024-12-31", "25", {}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LedgerBooks books(c.fiscalStartMonth);
        const Account& bank = books.account("1000", "Bank", AccountType::asset);
        const Account& rent = books.account("6000", "Rent", AccountType::expense);
        books.transfer("2024-03-20", rent, bank, "15");
        books.transfer("2024-12-15", rent, bank, "40");
        books.transfer("2025-01-10", rent, bank, "25");
        books.transfer("2025-04-02", rent, bank, "5");
        const Ledger ledger = books.ledger();
        const AccountRegister reg = registerOf(ledger, rent, day(c.from), day(c.to));
        // The backwards period has no rows, yet rent opens at 25 (its year so far before 1
        // February 2025) and closes at 0. A register without rows may therefore not simply repeat
        // its opening as its closing.
        EXPECT_EQ(reg.opening, dec(c.opening));
        EXPECT_EQ(balances(reg), c.balances);
        EXPECT_EQ(reg.closing, dec(c.closing));
        EXPECT_EQ(registers(ledger, day(c.from), day(c.to)).at(rent.id), reg);
        // The bank never restarts: its closing is its all-time balance at `to`.
        const AccountRegister bankReg = registerOf(ledger, bank, day(c.from), day(c.to));
        // Every transfer here is rent against the bank, so the bank's balance is rent's all-time
        // net debit with the sign turned. The opening stops at the day before `from`, because
        // lines dated on `from` are rows of the period.
        EXPECT_EQ(bankReg.opening, -ledger.netDebit(rent.id, std::nullopt, day(c.from).addingDays(-1)));
        // Making one side a std::string compares the dates as text, which in year-month-day form
        // is date order; two const char* would compare addresses. For the backwards period the
        // bank closes where it opened.
        EXPECT_EQ(bankReg.closing,
                  c.from <= std::string(c.to) ? -ledger.netDebit(rent.id, std::nullopt, day(c.to)) : bankReg.opening);
    }
}

TEST(LedgerRegisterTest, IncomeWithoutLinesInTheNewYearClosesAtZero) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& sales = books.account("4000", "Sales", AccountType::income);
    const Account& rent = books.account("6000", "Rent", AccountType::expense);
    books.transfer("2024-11-10", bank, sales, "80");
    books.transfer("2025-01-15", rent, bank, "10");
    const Ledger ledger = books.ledger();
    // The period runs past 1 January 2025, when sales restart. No sales line follows, so the last
    // row still says 80 while the closing is 0: a restart counts even when no row shows it.
    const AccountRegister reg = registerOf(ledger, sales, day("2024-11-01"), day("2025-02-28"));
    EXPECT_EQ(balances(reg), (std::vector<std::string>{"80"}));
    EXPECT_EQ(reg.closing, dec("0"));

    // Inside one fiscal year without lines in the period: opening and closing are the year so far.
    const AccountRegister quiet = registerOf(ledger, sales, day("2024-12-01"), day("2024-12-31"));
    EXPECT_EQ(quiet.opening, dec("80"));
    EXPECT_TRUE(quiet.rows.empty());
    EXPECT_EQ(quiet.closing, dec("80"));
}

// Runs the same books with fiscal years from January, April and July. The dates lie close around
// those year starts, such as 31 March and 1 April, so a restart placed one day off would change a
// balance.
TEST(LedgerRegisterTest, AllRegistersAtOnceEqualEachRegisterAlone) {
    for (const int fiscalStartMonth : {1, 4, 7}) {
        LedgerBooks books(fiscalStartMonth);
        const Account& bank = books.account("1000", "Bank", AccountType::asset);
        const Account& card = books.account("2100", "Card", AccountType::liability);
        const Account& capital = books.account("3000", "Capital", AccountType::equity);
        const Account& sales = books.account("4000", "Sales", AccountType::income);
        const Account& rent = books.account("6000", "Rent", AccountType::expense);
        const Account& idle = books.account("6500", "Idle", AccountType::expense);
        books.transfer("2023-06-01", bank, capital, "1000", "1");
        const char* dates[] = {"2023-09-30", "2024-01-01", "2024-03-31", "2024-04-01", "2024-06-30",
                               "2024-07-01", "2024-12-31", "2025-01-01", "2025-03-15"};
        int n = 2;
        for (const char* date : dates) {
            const std::string number = std::to_string(n++);
            books.transfer(date, bank, sales, "120.50", number.c_str());
            books.transfer(date, rent, card, "33.25", number.c_str());
            books.transfer(date, card, bank, "10", "1", EntryStatus::draft);
        }
        const Ledger ledger = books.ledger();
        // The fourth period is given backwards and the fifth ends before the first entry in 2023,
        // so registers without rows are compared too.
        const std::pair<const char*, const char*> periods[] = {
            {"2024-01-01", "2024-12-31"}, {"2023-07-01", "2025-06-30"}, {"2024-02-15", "2024-08-15"},
            {"2025-01-02", "2024-03-01"}, {"2020-01-01", "2020-12-31"},
        };
        for (const auto& [from, to] : periods) {
            SCOPED_TRACE(::testing::Message() << fiscalStartMonth << " " << from << ".." << to);
            const auto all = registers(ledger, day(from), day(to));
            const auto plain = registerBalances(ledger, day(from), day(to));
            // The idle account has no lines and still has to get a register, hence six for six
            // accounts.
            ASSERT_EQ(all.size(), 6u);
            for (const Account* account : {&bank, &card, &capital, &sales, &rent, &idle}) {
                const AccountRegister alone = registerOf(ledger, *account, day(from), day(to));
                EXPECT_EQ(all.at(account->id), alone) << account->name;
                // registerBalances has to follow the same restarts as the registers, also where
                // the last row and the closing differ.
                EXPECT_EQ(plain.at(account->id), (OpeningClosing{alone.opening, alone.closing})) << account->name;
                // A restarting account's closing is its year balance on `to`; the others' their balance.
                if (day(from) <= day(to)) {
                    EXPECT_EQ(alone.closing, ledger.yearBalance(*account, day(to))) << account->name;
                }
            }
        }
    }
}

TEST(LedgerRegisterTest, RowsKeepTheirEntryAfterTheLedgerChanges) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& equity = books.account("3000", "Capital", AccountType::equity);
    books.transfer("2024-03-01", bank, equity, "10", "1");
    Ledger ledger = books.ledger();
    const AccountRegister reg = registerOf(ledger, bank, day("2024-03-01"), day("2024-03-31"));
    // The copy keeps the entry's id, so record replaces the stored entry and puts the new one
    // last. The rows may not read through to the ledger's current list: they go on showing the
    // entry they were built from.
    JournalEntry replacement = reg.rows.at(0).entry();
    replacement.memo = "Changed";
    ledger.record(replacement);
    EXPECT_EQ(reg.rows.at(0).entry().memo, "Entry 1");
    EXPECT_EQ(ledger.entries().back().memo, "Changed");
}

TEST(LedgerRegisterTest, ARegisterPatchedByAnEditIsTheRegisterBuiltAfresh) {
    // Rent (restarting each fiscal year, from April) and the bank over three periods; the
    // entries: 2024-03-20, 2024-12-15, 2025-01-10 (two lines on rent), 2025-04-02, and one on
    // 2025-02-01 between the bank and capital alone.
    struct Edit {
        const char* name;
        // Changes a copy of the stored list. The indexes in the edits follow the order in which
        // the books below are filled: 0 is March 2024, 1 December, 2 January with two rent lines,
        // 3 April 2025, 4 bank against capital, 5 the draft. Another entry would have to be
        // recorded after these.
        std::function<void(Ledger::EntryList&, const Account& bank, const Account& rent)> apply;
        /// Whether the register is patched; else the edit is one a patch leaves to a new walk.
        bool patched = true;
    };
    // Puts a changed copy with the same id in the place of the old entry. Lists share their
    // records, so the change has to come as a new record for entryChanges to see one go and one
    // come.
    const auto edited = [](Ledger::EntryList& entries, std::size_t at,
                           const std::function<void(JournalEntry&)>& change) {
        JournalEntry entry = entries[at];
        change(entry);
        entries.replace(at, std::move(entry));
    };
    const std::vector<Edit> edits = {
        {"add",
         [](Ledger::EntryList& entries, const Account& bank, const Account& rent) {
             // Falls between two rows, so the later balances of the same fiscal year move too:
             // rent reads 40, 47.25, 67.25 and 72.25. For the April 2025 period rent still opens
             // at 0, but the bank's opening drops from 20 to 12.75.
             entries.append(test::makeEntry(
                 "2024-12-20", {test::line(rent, "7.25", "0"), test::line(bank, "0", "7.25")}, "8", "Added"));
         }},
        {"add before every period",
         [](Ledger::EntryList& entries, const Account& bank, const Account& rent) {
             // The date lies in the fiscal year from April 2023, so for the period from January
             // 2024 rent now opens at 3 and reads 18 in March. The other two periods start in
             // later years, where only the bank feels it.
             entries.append(
                 test::makeEntry("2023-05-01", {test::line(rent, "3", "0"), test::line(bank, "0", "3")}, "9", "Old"));
         }},
        {"change an old entry's amount",
         [&](Ledger::EntryList& entries, const Account& bank, const Account& rent) {
             edited(entries, 0, [&](JournalEntry& entry) {
                 entry.lines = {test::line(rent, "15.01", "0"), test::line(bank, "0", "15.01")};
             });
         }},
        {"move a date earlier",
         [&](Ledger::EntryList& entries, const Account&, const Account&) {
             // Leaves the April 2025 rows and enters the fiscal year before. For the period from 1
             // December 2024 it becomes part of the opening, so rent opens at 5 instead of 0.
             edited(entries, 3, [](JournalEntry& entry) { entry.date = day("2024-11-30"); });
         }},
        {"move a date later, into the next fiscal year",
         [&](Ledger::EntryList& entries, const Account&, const Account&) {
             // Rent loses 40 from one year and gains it in the next: January then reads 20 and 25,
             // and April 5 and 45.
             edited(entries, 1, [](JournalEntry& entry) { entry.date = day("2025-04-05"); });
         }},
        {"void",
         [&](Ledger::EntryList& entries, const Account&, const Account&) {
             edited(entries, 2, [](JournalEntry& entry) { entry.status = EntryStatus::void_; });
         }},
        {"post a draft",
         [&](Ledger::EntryList& entries, const Account&, const Account&) {
             // A row appears where there was none: rent goes from 65 to 67 on 20 January 2025, in
             // date order although the entry is stored last.
             edited(entries, 5, [](JournalEntry& entry) { entry.status = EntryStatus::posted; });
         }},
        {"delete", [](Ledger::EntryList& entries, const Account&, const Account&) { entries.erase(1); }},
        {"delete April's only entry", [](Ledger::EntryList& entries, const Account&, const Account&) { entries.erase(3); }},
        {"add two entries apart and delete one between them",
         [](Ledger::EntryList& entries, const Account& bank, const Account& rent) {
             // Over the longest period rent must read 15, then from 1 April 2024 onwards 2, 22, 27
             // and 31, then 5 after the next restart. The patch has to shift balances by a
             // different amount in each stretch between the changes.
             entries.erase(1);
             entries.append(
                 test::makeEntry("2024-04-01", {test::line(rent, "2", "0"), test::line(bank, "0", "2")}, "10", "Early"));
             entries.append(
                 test::makeEntry("2025-03-01", {test::line(rent, "4", "0"), test::line(bank, "0", "4")}, "11", "Late"));
         }},
        {"re-record an old entry at the end",
         [](Ledger::EntryList& entries, const Account&, const Account&) {
             // Copied first, because after erase(0) the index 0 means another entry. The same id
             // then goes and comes in one set of changes, at another place in the list.
             JournalEntry entry = entries[0];
             entry.memo = "Changed";
             entries.erase(0);
             entries.append(std::move(entry));
         }},
        {"tie with another entry on date and number",
         [](Ledger::EntryList& entries, const Account& bank, const Account& rent) {
             // Same date and number as the January entry under a new id, so only the stored order
             // decides which of the two comes first.
             JournalEntry twin = entries[2];
             twin.id = Uuid::random();
             for (JournalLine& line : twin.lines) line.id = Uuid::random();
             twin.lines = {test::line(rent, "1", "0"), test::line(bank, "0", "1")};
             entries.append(std::move(twin));
         },
         false},
    };
    struct Period {
        const char* from;
        const char* to;
    };
    for (const Edit& edit : edits) {
        for (const Period period : {Period{"2024-01-01", "2025-12-31"}, Period{"2024-12-01", "2025-01-31"},
                                    Period{"2025-04-01", "2025-04-30"}}) {
            LedgerBooks books(4);
            const Account& bank = books.account("1000", "Bank", AccountType::asset);
            const Account& equity = books.account("3000", "Capital", AccountType::equity);
            const Account& rent = books.account("6000", "Rent", AccountType::expense);
            books.transfer("2024-03-20", rent, bank, "15", "1");
            books.transfer("2024-12-15", rent, bank, "40", "2");
            books.post("2025-01-10", {{rent, "20", "0"}, {rent, "5", "0"}, {bank, "0", "25"}}, "3");
            books.transfer("2025-04-02", rent, bank, "5", "4");
            books.transfer("2025-02-01", bank, equity, "100", "5");
            books.transfer("2025-01-20", rent, bank, "2", "6", EntryStatus::draft);
            const Ledger before = books.ledger();
            Ledger::EntryList entries = before.entries();
            edit.apply(entries, bank, rent);
            // Uses the same accounts and April start as the books above, so the edit is the only
            // difference between the two ledgers.
            const Ledger after(before.accounts(), entries, before.reporting(), std::nullopt, 4);
            const std::optional<EntryChanges> changes = entryChanges(before.entries(), entries, 8);
            ASSERT_TRUE(changes);
            for (const Account* account : {&bank, &rent}) {
                SCOPED_TRACE(std::string(edit.name) + ", " + account->name + " from " + period.from);
                const AccountRegister was = registerOf(before, *account, day(period.from), day(period.to));
                const std::optional<AccountRegister> patched =
                    patchedRegister(was, *changes, after, *account, day(period.from), day(period.to));
                const AccountRegister afresh = registerOf(after, *account, day(period.from), day(period.to));
                // The twin lengthens the register only where its date falls in the period. For
                // April 2025 it adds no row, and a patch is still expected.
                if (!edit.patched && afresh.rows.size() > was.rows.size()) {
                    EXPECT_FALSE(patched);
                    continue;
                }
                ASSERT_TRUE(patched);
                EXPECT_EQ(*patched, afresh);
                EXPECT_EQ(balances(*patched), balances(afresh));
            }
        }
    }
}

TEST(LedgerRegisterTest, EntryChangesFollowTheRecordsThatCameAndWent) {
    LedgerBooks books;
    const Account& bank = books.account("1000", "Bank", AccountType::asset);
    const Account& equity = books.account("3000", "Capital", AccountType::equity);
    for (int i = 0; i < 600; ++i) books.transfer("2024-03-01", bank, equity, "1", "1");
    const Ledger::EntryList before = books.ledger().entries();
    Ledger::EntryList after = before;
    const auto third = after.element(3);
    // Everything behind place 3 moves up by one, so after[400] below is the record that `before`
    // holds at 401. The changes must name that one, not the record at the same index.
    after.erase(3);
    after.append(*third); // re-recorded: a new record of the same entry
    JournalEntry changed = after[400];
    changed.memo = "Changed";
    after.replace(400, changed);
    const std::optional<EntryChanges> changes = entryChanges(before, after, 4);
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->removed.size(), 2u);
    EXPECT_EQ(changes->removed[0], before.element(3));
    EXPECT_EQ(changes->removed[1], before.element(401));
    // The added records come in the order of the new list: the one replaced at place 400, then the
    // one appended at the end. With two removed, that makes four changes, just within the limit.
    ASSERT_EQ(changes->added.size(), 2u);
    EXPECT_EQ(changes->added[0]->memo, "Changed");
    EXPECT_EQ(changes->added[1]->id, third->id);
    // More changes than asked for are none.
    EXPECT_FALSE(entryChanges(before, after, 1));
    // Equal lists give a result with nothing in it, not a refusal, even with a limit of 0.
    EXPECT_TRUE(entryChanges(before, before, 0));
}

} // namespace
} // namespace kelvo
