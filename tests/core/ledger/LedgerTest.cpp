/*
 * Checks the Ledger itself: which entries it accepts, how it stores them and what balances it
 * derives. Books supplies one small chart, and its ledger method builds a ledger from given
 * entries, so tests can also start from stored entries that record would refuse. Recording or
 * posting puts an entry at the end and replaces any entry of the same id, and the tests follow
 * this order through lists that are shared, copied and long. The balance tests compare figures
 * worked out by hand with the several ways the ledger offers to reach the same sum.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ledger/Ledger.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// The code also serves as the name, so an account in a test is known by its code alone.
Account account(const char* code, AccountType type, bool isBank = false, bool isArchived = false) {
    return test::makeAccount(code, code, type, isBank, isArchived);
}

// The amounts are in the line's own currency and the rate divides them to reach the ledger's: 100
// EUR at 0.9 is 111.11 USD. The defaults of USD and 1 leave an amount as it is.
JournalLine ledgerLine(const Account& account, const char* debit, const char* credit, const char* rate = "1",
                       const char* currency = "USD") {
    return test::line(account, debit, credit, CurrencyCode(currency), rate);
}

JournalEntry entry(const char* date, std::vector<JournalLine> lines, EntryStatus status = EntryStatus::posted) {
    return test::makeEntry(date, std::move(lines), "1", "Test", status);
}

// Returns the LedgerError thrown by the body, or nothing if it ran through. Other exceptions pass
// on and fail the test, so a wrong kind of error is not taken for a refusal.
template <typename Body>
std::optional<LedgerError> caught(Body body) {
    try {
        body();
    } catch (const LedgerError& error) {
        return error;
    }
    return std::nullopt;
}

// A small chart in USD: bank, card, sales, rent, capital; fiscal years start in January.
struct Books {
    Account bank = account("1000", AccountType::asset, true);
    // Carries the bank flag like the account above, but as a liability, which lets the cash test
    // tell the two conditions apart.
    Account card = account("2100", AccountType::liability, true);
    Account vat = account("2200", AccountType::liability);
    Account capital = account("3000", AccountType::equity);
    Account sales = account("4000", AccountType::income);
    Account rent = account("6000", AccountType::expense);

    // Every ledger built from one Books gets copies of the same accounts with the same ids, so
    // lines made from its members fit each of them.
    Ledger ledger(std::vector<JournalEntry> entries = {}, int startMonth = 1) const {
        return Ledger(std::vector<Account>{bank, card, vat, capital, sales, rent}, std::move(entries),
                      CurrencyCode::usd(), std::nullopt, startMonth);
    }
};

TEST(LedgerTest, ClosedPeriodRefusesEveryStatus) {
    Books books;
    const struct {
        const char* day;
        EntryStatus status;
        bool refused;
    } cases[] = {
        {"2024-12-31", EntryStatus::posted, true},  {"2024-12-31", EntryStatus::draft, true},
        {"2024-12-31", EntryStatus::void_, true},   {"2024-06-30", EntryStatus::draft, true},
        {"2025-01-01", EntryStatus::posted, false}, {"2025-01-01", EntryStatus::void_, false},
    };
    for (const auto& c : cases) {
        Ledger ledger = books.ledger();
        // The closed range includes the day given: 31 December is refused and 1 January accepted.
        // Drafts and voided entries are refused as well, although they count in no balance.
        ledger.setClosedThrough(day("2024-12-31"));
        // Unbalanced, so a posted entry that got past the closed check would fail differently.
        const JournalEntry e = entry(
            c.day, {ledgerLine(books.bank, "10", "0"), ledgerLine(books.sales, "0", c.refused ? "9" : "10")}, c.status);
        const auto error = caught([&] { ledger.record(e); });
        if (c.refused) {
            ASSERT_TRUE(error) << c.day;
            EXPECT_EQ(*error, LedgerError::periodClosed(day(c.day)));
            EXPECT_TRUE(ledger.entries().empty());
        } else {
            EXPECT_FALSE(error) << c.day;
            EXPECT_EQ(ledger.entries().size(), 1u);
        }
    }
}

TEST(LedgerTest, OnlyPostedEntriesAreValidated) {
    Books books;
    Ledger ledger = books.ledger();
    // One line alone is too few for a posted entry. The same entry is stored without complaint
    // once it is a draft, so the check depends on the status and not on the shape.
    JournalEntry single = entry("2024-01-01", {ledgerLine(books.bank, "10", "0")});
    EXPECT_EQ(caught([&] { ledger.record(single); }), LedgerError::tooFewLines());
    single.status = EntryStatus::draft;
    ledger.record(single);
    EXPECT_EQ(ledger.entries().size(), 1u);

    // Archived accounts may still be posted to; accounts outside the chart may not.
    Account archived = account("1500", AccountType::asset, false, true);
    ledger.add(archived);
    ledger.record(entry("2024-01-02", {ledgerLine(archived, "5", "0"), ledgerLine(books.sales, "0", "5")}));
    const Account stranger = account("9999", AccountType::asset);
    const JournalEntry foreign =
        entry("2024-01-03", {ledgerLine(stranger, "5", "0"), ledgerLine(books.sales, "0", "5")});
    // The error names the line at fault by its id, here the first one, whose account was never
    // added.
    EXPECT_EQ(caught([&] { ledger.record(foreign); }),
              LedgerError::lineError(LedgerError::Case::unknownAccount, foreign.lines[0].id));
}

TEST(LedgerTest, RecordingAStoredIdMovesItToTheEndWithoutTouchingTheBooks) {
    Books books;
    // Three entries with a draft in the middle, so that replacing the second one shows in the
    // order: a, b, c becomes a, c, b.
    const JournalEntry a = entry("2024-01-01", {ledgerLine(books.bank, "1", "0"), ledgerLine(books.sales, "0", "1")});
    const JournalEntry b =
        entry("2024-01-02", {ledgerLine(books.bank, "2", "0"), ledgerLine(books.sales, "0", "2")}, EntryStatus::draft);
    const JournalEntry c = entry("2024-01-03", {ledgerLine(books.bank, "3", "0"), ledgerLine(books.sales, "0", "3")});
    const RecordList<JournalEntry> stored{a, b, c};
    // Takes the chart and the entries as RecordLists, whose storage can be shared instead of
    // copied. A later change in the ledger must therefore not reach `stored`.
    Ledger ledger(RecordList<Account>{books.bank, books.sales}, stored, CurrencyCode::usd(), std::nullopt, 1);
    EXPECT_TRUE(ledger.entries().sharesStorageWith(stored)) << "the view shares the books' list";

    JournalEntry edited = b;
    edited.memo = "Edited";
    ledger.record(edited);
    ASSERT_EQ(ledger.entries().size(), 3u);
    EXPECT_EQ(ledger.entries()[0].id, a.id);
    EXPECT_EQ(ledger.entries()[1].id, c.id);
    EXPECT_EQ(ledger.entries()[2], edited);
    EXPECT_EQ(ledger.entry(b.id)->memo, "Edited");
    EXPECT_EQ(stored[1].memo, "Test") << "the books' list is never changed in place";
    EXPECT_EQ(ledger.entries().element(0), stored.element(0)) << "untouched entries stay shared";

    // Appending many new ids keeps every look-up right.
    std::vector<Uuid> added;
    for (int i = 0; i < 50; ++i) {
        const JournalEntry e =
            entry("2024-02-01", {ledgerLine(books.bank, "1", "0"), ledgerLine(books.sales, "0", "1")});
        added.push_back(e.id);
        ledger.record(e);
    }
    // Records the same entry once more, now from in front of the 50 new ones. It has to move to
    // the end again without being added twice: 3 + 50 = 53.
    ledger.record(edited);
    for (const Uuid& id : added) ASSERT_NE(ledger.entry(id), nullptr);
    EXPECT_EQ(ledger.entries().back().id, b.id);
    // Compares addresses: entry() points at the element in the ledger's own list and not at a
    // copy.
    EXPECT_EQ(ledger.entry(a.id), &ledger.entries()[0]);
    EXPECT_EQ(ledger.entries().size(), 53u);
}

TEST(LedgerTest, ReRecordingThroughTheIndexKeepsTheOrderAndRemovesRepeatedIds) {
    Books books;
    std::vector<JournalEntry> stored;
    for (int i = 0; i < 12; ++i) {
        stored.push_back(entry("2024-01-01", {ledgerLine(books.bank, "1", "0"), ledgerLine(books.sales, "0", "1")},
                               EntryStatus::draft));
    }
    stored[7].id = stored[2].id; // merged books may hold an id twice
    // The repeated id comes in through the constructor. It stays in the list twice until the entry
    // is recorded again.
    Ledger ledger = books.ledger(stored);
    std::vector<Uuid> expected;
    for (const JournalEntry& e : stored) expected.push_back(e.id);

    // Post from the front, the back and the middle, past the few records that scan the ids, so
    // the index's remembered places go stale and must still find the right element.
    const std::size_t order[] = {0, 11, 1, 5, 3, 2, 9, 4, 6, 10, 8};
    for (const std::size_t i : order) {
        ledger.post(stored[i].id);
        // Mirrors what the ledger should do: std::erase removes every equal id, so posting entry 2
        // takes out both copies and adds one, and the list shrinks from 12 to 11. Entry 7 is left
        // out of the order above because it goes with it.
        std::erase(expected, stored[i].id);
        expected.push_back(stored[i].id);
        std::vector<Uuid> ids;
        for (const JournalEntry& e : ledger.entries()) ids.push_back(e.id);
        ASSERT_EQ(ids, expected) << "after posting entry " << i;
        EXPECT_EQ(ledger.entry(stored[i].id), &ledger.entries().back());
    }
    EXPECT_EQ(ledger.posted().size(), 11u) << "the two entries of one id became one";
    // Posting an entry that is already posted still moves it to the end and changes neither its
    // status nor the count.
    ledger.post(stored[0].id);
    EXPECT_EQ(ledger.entries().size(), 11u);
    EXPECT_EQ(ledger.entries().back().id, stored[0].id);
}

// The same over a journal of several storage chunks: each post moves an entry from the front
// half to the end, so the remembered places of the entries after it go stale by more and more,
// across chunk boundaries, and each is still found and moved.
TEST(LedgerTest, ReRecordingFindsStalePlacesAcrossChunks) {
    Books books;
    std::vector<JournalEntry> stored;
    for (int i = 0; i < 700; ++i) {
        stored.push_back(entry("2024-01-01", {ledgerLine(books.bank, "1", "0"), ledgerLine(books.sales, "0", "1")},
                               EntryStatus::draft));
    }
    Ledger ledger = books.ledger(stored);
    std::vector<Uuid> expected;
    for (const JournalEntry& e : stored) expected.push_back(e.id);
    // When entry i is posted, the i / 2 even entries before it have already left, so it sits at
    // place i / 2. Entry 698 is found at 349, far from where it was stored.
    for (std::size_t i = 0; i < stored.size(); i += 2) {
        ledger.post(stored[i].id);
        std::erase(expected, stored[i].id);
        expected.push_back(stored[i].id);
    }
    // The odd entries now fill the first half, with entry i at (i - 1) / 2: 699 at 349, 301 at
    // 150, 257 at 128 and 1 at 0. Going down from the back, each removal leaves the places of the
    // next ones as they are.
    for (const std::size_t i : {699u, 301u, 257u, 1u}) {
        ledger.post(stored[i].id);
        std::erase(expected, stored[i].id);
        expected.push_back(stored[i].id);
    }
    std::vector<Uuid> ids;
    for (const JournalEntry& e : ledger.entries()) ids.push_back(e.id);
    EXPECT_EQ(ids, expected);
    // 350 even entries and the four odd ones.
    EXPECT_EQ(ledger.posted().size(), 354u);
}

TEST(LedgerTest, CopiesOfALedgerAreIndependent) {
    Books books;
    Ledger first = books.ledger();
    first.record(entry("2024-01-01", {ledgerLine(books.bank, "1", "0"), ledgerLine(books.sales, "0", "1")}));
    Ledger second = first;
    // A copy of the list, not a reference: it has to keep its single entry while both ledgers go
    // on recording.
    const auto held = first.entries();
    second.record(entry("2024-01-02", {ledgerLine(books.bank, "2", "0"), ledgerLine(books.sales, "0", "2")}));
    first.record(entry("2024-01-03", {ledgerLine(books.bank, "3", "0"), ledgerLine(books.sales, "0", "3")}));
    EXPECT_EQ(held.size(), 1u);
    EXPECT_EQ(first.entries().size(), 2u);
    EXPECT_EQ(second.entries().size(), 2u);
    // Each ledger has the common 1 plus its own entry, 1 + 3 here and 1 + 2 in the copy. A shared
    // sum would give 6 for both.
    EXPECT_EQ(first.balance(books.bank, day("2024-12-31")), dec("4"));
    EXPECT_EQ(second.balance(books.bank, day("2024-12-31")), dec("3"));
}

TEST(LedgerTest, PostRecordsTheStoredDraftOrLeavesItAsItWas) {
    Books books;
    const JournalEntry unbalanced =
        entry("2024-01-01", {ledgerLine(books.bank, "10", "0"), ledgerLine(books.sales, "0", "9")}, EntryStatus::draft);
    const JournalEntry balanced = entry(
        "2024-01-02", {ledgerLine(books.bank, "10", "0"), ledgerLine(books.sales, "0", "10")}, EntryStatus::draft);
    Ledger ledger = books.ledger({unbalanced, balanced});
    // Posting runs the checks for a posted entry on the stored draft. When they fail, the draft
    // must remain in its place with its old status, so the change may only be stored after the
    // checks.
    EXPECT_EQ(caught([&] { ledger.post(unbalanced.id); }), LedgerError::unbalanced(dec("10"), dec("9")));
    EXPECT_EQ(ledger.entries()[0], unbalanced);

    ledger.post(balanced.id);
    EXPECT_EQ(ledger.entries().back().id, balanced.id);
    EXPECT_EQ(ledger.entries().back().status, EntryStatus::posted);
    EXPECT_EQ(ledger.posted().size(), 1u);

    // An id the ledger does not know is passed over: no error and no new entry.
    ledger.post(Uuid::random());
    EXPECT_EQ(ledger.entries().size(), 2u);
}

TEST(LedgerTest, BalancesHaveTheNaturalSignOfTheType) {
    Books books;
    const struct {
        Account account;
        const char* balance;
    } cases[] = {
        {books.bank, "-100"}, {books.card, "100"}, {books.capital, "100"}, {books.sales, "100"}, {books.rent, "-100"},
    };
    for (const auto& c : cases) {
        // Each account in turn is credited 100 against the VAT account. The net debit is -100 for
        // all of them; only the natural sign differs, so liabilities, equity and income read 100
        // while assets and expenses read -100.
        const Ledger ledger =
            books.ledger({entry("2024-01-01", {ledgerLine(c.account, "0", "100"), ledgerLine(books.vat, "100", "0")})});
        EXPECT_EQ(ledger.netDebit(c.account.id, std::nullopt, day("2024-01-01")), dec("-100")) << c.account.code;
        EXPECT_EQ(ledger.balance(c.account, day("2024-01-01")), dec(c.balance)) << c.account.code;
        EXPECT_EQ(ledger.balances(day("2024-01-01")).at(c.account.id), dec(c.balance)) << c.account.code;
    }
}

TEST(LedgerTest, DraftsAndVoidsCountNowhere) {
    Books books;
    // Amounts are divided by their rate, so a rate of 0 cannot be converted. It is used in a draft
    // only: the sums have to pass over an entry that is not posted before they convert its lines.
    JournalLine zeroRate = ledgerLine(books.bank, "50", "0", "0", "EUR");
    const Ledger ledger = books.ledger({
        entry("2024-01-01", {ledgerLine(books.bank, "100", "0"), ledgerLine(books.sales, "0", "100")}),
        entry("2024-01-02", {ledgerLine(books.bank, "7", "0"), ledgerLine(books.sales, "0", "7")}, EntryStatus::draft),
        entry("2024-01-03", {ledgerLine(books.bank, "9", "0"), ledgerLine(books.sales, "0", "9")}, EntryStatus::void_),
        entry("2024-01-04", {zeroRate, ledgerLine(books.sales, "0", "1")}, EntryStatus::draft),
    });
    const LocalDate end = day("2024-12-31");
    EXPECT_EQ(ledger.balance(books.bank, end), dec("100"));
    EXPECT_EQ(ledger.balance(books.sales, end), dec("100"));
    EXPECT_EQ(ledger.cash(end), dec("100"));
    EXPECT_EQ(ledger.nativeBalance(books.bank, CurrencyCode::eur(), end), Money(Decimal(), CurrencyCode::eur()));
    EXPECT_EQ(ledger.posted().size(), 1u);
    int walked = 0;
    // With both ends open the walk covers all dates, and 2 is the two lines of the one posted
    // entry.
    ledger.forEachPostedLine(std::nullopt, std::nullopt, [&](const PostedLine&) { ++walked; });
    EXPECT_EQ(walked, 2);
}

TEST(LedgerTest, NetDebitIncludesBothEndsOfTheRange) {
    Books books;
    const Ledger ledger = books.ledger({
        entry("2023-12-31", {ledgerLine(books.bank, "1", "0"), ledgerLine(books.sales, "0", "1")}),
        entry("2024-01-01", {ledgerLine(books.bank, "10", "0"), ledgerLine(books.sales, "0", "10")}),
        entry("2024-01-31", {ledgerLine(books.bank, "100", "0"), ledgerLine(books.sales, "0", "100")}),
        entry("2024-02-01", {ledgerLine(books.bank, "1000", "0"), ledgerLine(books.sales, "0", "1000")}),
    });
    // 10 on the first day and 100 on the last both count, 110 together; the days just outside do
    // not. Without a start, the 1 from December joins in and makes 111.
    EXPECT_EQ(ledger.netDebit(books.bank.id, day("2024-01-01"), day("2024-01-31")), dec("110"));
    EXPECT_EQ(ledger.netDebit(books.bank.id, std::nullopt, day("2024-01-31")), dec("111"));
    EXPECT_EQ(ledger.netDebits(day("2024-01-01"), day("2024-01-31")).at(books.sales.id), dec("-110"));
    // An account id that no line uses gives zero, not an error.
    EXPECT_EQ(ledger.netDebit(Uuid::random(), std::nullopt, day("2024-12-31")), Decimal());
}

TEST(LedgerTest, ForeignLinesAreRoundedPerLineAndKeptPerCurrency) {
    Books books;
    const Ledger ledger = books.ledger({
        entry("2024-01-01", {ledgerLine(books.bank, "100", "0", "0.9", "EUR"), ledgerLine(books.sales, "0", "111.11")}),
        entry("2024-01-02", {ledgerLine(books.bank, "50", "0"), ledgerLine(books.sales, "0", "50")}),
        entry("2024-01-03", {ledgerLine(books.bank, "0.01", "0", "0.9", "EUR"), ledgerLine(books.sales, "0", "0.01")}),
    });
    const LocalDate end = day("2024-12-31");
    // Adds 100 and 0.01 in euros without any rate. The 50 in dollars on the same account is kept
    // apart and only appears when that currency is asked for.
    EXPECT_EQ(ledger.nativeBalance(books.bank, CurrencyCode::eur(), end), Money(dec("100.01"), CurrencyCode::eur()));
    EXPECT_EQ(ledger.nativeBalance(books.bank, CurrencyCode::usd(), end), Money(dec("50"), CurrencyCode::usd()));
    // 111.11 + 50 + 0.01 (0.0111 rounded), not (100.01 / 0.9) rounded plus 50.
    EXPECT_EQ(ledger.balance(books.bank, end), dec("161.12"));
    EXPECT_EQ(ledger.nativeBalance(books.sales, CurrencyCode::usd(), end), Money(dec("161.12"), CurrencyCode::usd()));
}

TEST(LedgerTest, IncomeAndExpenseRestartAtTheFiscalYearStart) {
    Books books;
    const Ledger ledger = books.ledger(
        {
            entry("2024-03-31", {ledgerLine(books.bank, "500", "0"), ledgerLine(books.sales, "0", "500")}),
            entry("2024-04-01", {ledgerLine(books.bank, "200", "0"), ledgerLine(books.sales, "0", "200")}),
            entry("2024-03-15", {ledgerLine(books.rent, "30", "0"), ledgerLine(books.bank, "0", "30")}),
            entry("2024-04-02", {ledgerLine(books.rent, "5", "0"), ledgerLine(books.bank, "0", "5")}),
        },
        4);
    const LocalDate asOf = day("2024-04-02");
    // Only the 200 of 1 April falls in the year that starts in April; the 500 of the day before is
    // last year's. The plain balance still holds both, 700. The bank has no restart: 500 + 200 -
    // 30 - 5 = 665.
    EXPECT_EQ(ledger.yearBalance(books.sales, asOf), dec("200"));
    EXPECT_EQ(ledger.balance(books.sales, asOf), dec("700"));
    EXPECT_EQ(ledger.yearBalance(books.rent, asOf), dec("5"));
    EXPECT_EQ(ledger.yearBalance(books.bank, asOf), dec("665"));
    EXPECT_EQ(ledger.yearBalance(books.sales, day("2024-03-31")), dec("500"));
    const auto all = ledger.yearBalances(asOf);
    for (const Account& a : ledger.accounts()) EXPECT_EQ(all.at(a.id), ledger.yearBalance(a, asOf)) << a.code;
}

TEST(LedgerTest, FiscalYearStartsOnDayOneOfTheStartMonth) {
    Books books;
    // A day before the start month belongs to the year that began in the calendar year before: 15
    // March 2024 with an April start gives 1 April 2023. The first day of the start month already
    // opens the new year.
    const struct {
        int startMonth;
        const char* day;
        const char* start;
    } cases[] = {
        {4, "2024-03-15", "2023-04-01"},
        {4, "2024-04-01", "2024-04-01"},
        {1, "2024-12-31", "2024-01-01"},
        {12, "2024-11-30", "2023-12-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(books.ledger({}, c.startMonth).fiscalYearStart(day(c.day)), day(c.start)) << c.day;
    }
    EXPECT_THROW((void)books.ledger({}, 13).fiscalYearStart(day("2024-01-01")), DateError);
}

TEST(LedgerTest, CashKeepsArchivedBanksAndLeavesOutCards) {
    Books books;
    Account oldBank = account("1010", AccountType::asset, true, true);
    Ledger ledger = books.ledger({
        entry("2024-01-01", {ledgerLine(books.bank, "100", "0"), ledgerLine(books.capital, "0", "100")}),
        entry("2024-01-02", {ledgerLine(books.rent, "40", "0"), ledgerLine(books.card, "0", "40")}),
    });
    // The account has to be in the chart before a line uses it, as posted entries with unknown
    // accounts are refused.
    ledger.add(oldBank);
    ledger.record(entry("2024-01-03", {ledgerLine(oldBank, "25", "0"), ledgerLine(books.capital, "0", "25")}));
    // The archived bank still holds money and counts, 100 + 25. The 40 on the card would alter the
    // sum if the bank flag alone decided.
    EXPECT_EQ(ledger.cash(day("2024-12-31")), dec("125"));
    EXPECT_EQ(ledger.cash(day("2024-01-02")), dec("100"));
}

TEST(LedgerTest, AccountsSortByCodeAsTextAndStably) {
    Account a = account("20", AccountType::asset);
    Account b = account("100", AccountType::asset);
    Account c1 = account("3", AccountType::asset);
    Account c2 = account("3", AccountType::income);
    // The order by text is "100", "20", "3". The two accounts of code "3" keep the order in which
    // they were given, and a look-up by that code finds the first.
    Ledger ledger(std::vector<Account>{a, c1, b, c2}, {}, CurrencyCode::usd(), std::nullopt, 1);
    ASSERT_EQ(ledger.accounts().size(), 4u);
    EXPECT_EQ(ledger.accounts()[0].id, b.id);
    EXPECT_EQ(ledger.accounts()[1].id, a.id);
    EXPECT_EQ(ledger.accounts()[2].id, c1.id);
    EXPECT_EQ(ledger.accounts()[3].id, c2.id);
    EXPECT_EQ(ledger.accountWithCode("3")->id, c1.id);
    // Codes are compared as text, so "03" does not find "3".
    EXPECT_EQ(ledger.accountWithCode("03"), nullptr);
    Account first = account("0", AccountType::equity);
    // Adding keeps the chart sorted: "0" goes to the front and not to the end.
    ledger.add(first);
    EXPECT_EQ(ledger.accounts().front().id, first.id);
    EXPECT_EQ(ledger.account(first.id)->code, "0");
    EXPECT_EQ(ledger.account(Uuid::random()), nullptr);
}

TEST(LedgerTest, TaxFiguresComeFromThePayableAccountAndIncomeLines) {
    Books books;
    TaxCode vat;
    vat.id = Uuid::random();
    vat.code = "VAT";
    vat.rate = dec("0.2");
    vat.payableAccountID = books.vat.id;
    JournalLine sale = ledgerLine(books.sales, "0", "100");
    sale.taxCodeID = vat.id;
    JournalLine purchase = ledgerLine(books.rent, "50", "0");
    purchase.taxCodeID = vat.id;
    const Ledger ledger = books.ledger({
        entry("2024-01-10", {ledgerLine(books.bank, "120", "0"), sale, ledgerLine(books.vat, "0", "20")}),
        entry("2024-01-20", {purchase, ledgerLine(books.vat, "10", "0"), ledgerLine(books.bank, "0", "60")}),
        entry("2024-02-05", {ledgerLine(books.vat, "10", "0"), ledgerLine(books.bank, "0", "10")}),
    });
    const TaxSummary january = ledger.taxSummary(vat, day("2024-01-01"), day("2024-01-31"));
    // The taxable base is the 100 of the sale; the purchase has the same tax code but is an
    // expense and does not count. Collected and paid are January's credits and debits on the
    // payable account, 20 and 10.
    EXPECT_EQ(january, (TaxSummary{vat, day("2024-01-01"), day("2024-01-31"), dec("100"), dec("20"), dec("10")}));
    EXPECT_EQ(january.netOwed(), dec("10"));
    EXPECT_EQ(ledger.owed(vat, day("2024-01-31")), dec("10"));
    // The payment of 10 on 5 February clears what January left.
    EXPECT_EQ(ledger.owed(vat, day("2024-02-28")), dec("0"));

    TaxCode withoutAccount = vat;
    // Without a payable account there is nothing to read collected or paid tax from, so both are
    // zero. The base comes from the tagged income lines and stays at 100.
    withoutAccount.payableAccountID.reset();
    EXPECT_EQ(ledger.owed(withoutAccount, day("2024-01-31")), Decimal());
    const TaxSummary bare = ledger.taxSummary(withoutAccount, day("2024-01-01"), day("2024-01-31"));
    EXPECT_EQ(bare.taxableBase, dec("100"));
    EXPECT_TRUE(bare.collected.isZero() && bare.paid.isZero());
    TaxCode elsewhere = vat;
    // An account id outside the chart is treated like no account: zero, without an error.
    elsewhere.payableAccountID = Uuid::random();
    EXPECT_EQ(ledger.owed(elsewhere, day("2024-01-31")), Decimal());
}

TEST(LedgerTest, TaxOwedMatchesTheWalkOfThePayableAccount) {
    // Drafts and voided entries, lines dated after the day asked for, a foreign line that
    // rounds and lines on other accounts: where the kept sums could part from a walk.
    Books books;
    TaxCode vat;
    vat.id = Uuid::random();
    vat.payableAccountID = books.vat.id;
    const Ledger ledger = books.ledger({
        entry("2024-01-10", {ledgerLine(books.bank, "120", "0"), ledgerLine(books.sales, "0", "100"),
                             ledgerLine(books.vat, "0", "20")}),
        entry("2024-01-15", {ledgerLine(books.bank, "50", "0"), ledgerLine(books.vat, "0", "50")}, EntryStatus::draft),
        entry("2024-01-16", {ledgerLine(books.bank, "40", "0"), ledgerLine(books.vat, "0", "40")}, EntryStatus::void_),
        entry("2024-02-01", {ledgerLine(books.bank, "3.33", "0"), ledgerLine(books.vat, "0", "3", "0.9", "EUR")}),
        entry("2024-02-01", {ledgerLine(books.vat, "5", "0"), ledgerLine(books.bank, "0", "5")}),
        entry("2024-03-01", {ledgerLine(books.vat, "30", "0"), ledgerLine(books.bank, "0", "30")}),
    });
    for (const char* asOf : {"2023-12-31", "2024-01-10", "2024-01-31", "2024-02-01", "2024-02-29", "2024-12-31"}) {
        EXPECT_EQ(ledger.owed(vat, day(asOf)), ledger.balance(books.vat, day(asOf))) << asOf;
    }
    // 20 from January, 3.33 for 3 EUR at 0.9, less the 5 paid the same day. The draft of 50 and
    // the voided 40 stay out, and so does the payment dated 1 March.
    EXPECT_EQ(ledger.owed(vat, day("2024-02-01")), dec("18.33"));
    TaxCode unused = vat;
    unused.payableAccountID = books.capital.id;
    EXPECT_EQ(ledger.owed(unused, day("2024-12-31")), Decimal());
}

TEST(LedgerTest, EveryAccountsBalanceMatchesItsOwnWalk) {
    Books books;
    const Ledger ledger = books.ledger({
        entry("2024-01-01", {ledgerLine(books.bank, "1000", "0"), ledgerLine(books.capital, "0", "1000")}),
        entry("2024-02-01", {ledgerLine(books.rent, "300", "0", "0.9", "EUR"), ledgerLine(books.card, "0", "333.33")}),
        entry("2024-03-01", {ledgerLine(books.bank, "120", "0"), ledgerLine(books.sales, "0", "100"),
                             ledgerLine(books.vat, "0", "20")}),
    });
    const auto all = ledger.balances(day("2024-12-31"));
    // The map has to hold one balance for each account of the chart, so that the look-ups by id
    // below cannot fail.
    EXPECT_EQ(all.size(), ledger.accounts().size());
    for (const Account& a : ledger.accounts()) EXPECT_EQ(all.at(a.id), ledger.balance(a, day("2024-12-31"))) << a.code;
}

} // namespace
} // namespace kelvo
