/*
 * Checks that an EntryFactsTable carried over from an earlier state of the books answers like one
 * built from nothing. FactBooks generates repeatable books with several kinds of entries; a case
 * edits a copy, opens AnalyticsBooks on both states and puts the same questions to the derived and
 * the fresh table. Shared fact addresses show whether a table was really derived. The
 * AnalyticsBooks of the earlier state must be alive when the next one is made, or there is nothing
 * to derive from. Two further tests cover a very crowded day and a table that outlives its books.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/ledger/EntryChanges.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;

// Books of `count` entries over two years in books order unlike date order: sales, rents and
// capital through the bank, runs of two recurring items, entries of investment trades and of
// documents a recurring item made, and one in seven a draft.
struct FactBooks {
    test::PlanningBooks b;
    // Both items are kept as members because `made` links entries to their ids and expectSameFacts
    // asks for their runs.
    RecurringItem rent;
    RecurringItem retainer;

    explicit FactBooks(int count) {
        rent = b.item("Rent", "900", "2024-01-05", "Rent", "Bank");
        retainer = b.item("Retainer", "400", "2024-01-10");
        b.books.recurring.append(rent);
        b.books.recurring.append(retainer);
        // The seed is fixed so that positions, dates and amounts are the same on every run; the
        // cases below count on what certain positions hold.
        std::mt19937 random(11);
        for (int i = 0; i < count; ++i) {
            const LocalDate date = LocalDate(2024, 1, 1).addingDays(static_cast<int>(random() % 730));
            // The part after the point has no leading zero, so a draw of 5 gives "12.5", which is
            // 12.50 and not 12.05.
            const std::string amount = std::to_string(1 + random() % 5000) + "." + std::to_string(random() % 100);
            b.books.entries.append(made(i, date, amount));
        }
    }

    // The `i`th entry of the books, on `date` for `amount`; its kind follows `i`.
    JournalEntry made(int i, LocalDate date, const std::string& amount) {
        // Kinds 4 and 5 also add a trade or a document to these books as a side effect, while the
        // entry itself is only returned. The caller has to store it, or the trade or document
        // points to an entry the books do not hold.
        const std::string on = date.toString();
        const std::string back = test::PlanningBooks::negated(amount.c_str());
        JournalEntry entry;
        switch (i % 6) {
        case 0: entry = b.entry(on.c_str(), {{"Bank", amount.c_str()}, {"Sales", back.c_str()}}); break;
        case 1: entry = b.entry(on.c_str(), {{"Rent", amount.c_str()}, {"Bank", back.c_str()}}); break;
        case 2: entry = b.entry(on.c_str(), {{"Bank", amount.c_str()}, {"Equity", back.c_str()}}); break;
        case 3:
            entry = b.entry(on.c_str(), {{"Bank", amount.c_str()}, {"Services", back.c_str()}});
            // Within kind 3 the items take turns: i = 3 belongs to the rent, i = 9 to the
            // retainer, i = 15 to the rent again.
            entry.source = EntrySource::recurring(i % 12 == 3 ? rent.id : retainer.id);
            break;
        case 4: {
            entry = b.entry(on.c_str(), {{"Savings", amount.c_str()}, {"Bank", back.c_str()}});
            InvestmentTrade trade;
            trade.id = Uuid::random();
            trade.date = date;
            trade.entryID = entry.id;
            b.books.trades.append(trade);
            break;
        }
        default: {
            entry = b.entry(on.c_str(), {{"Accounts Receivable", amount.c_str()}, {"Sales", back.c_str()}});
            BusinessDocument document = b.document(DocumentKind::invoice, amount.c_str(), on.c_str(), on.c_str());
            // The entry itself names no item here; the link runs from the entry through the
            // document to the retainer.
            document.repeatID = retainer.id;
            document.entryID = entry.id;
            b.books.documents.append(document);
        }
        }
        // Seven and six share no factor, so over 42 entries every kind has a draft.
        if (i % 7 == 6) entry.status = EntryStatus::draft;
        return entry;
    }
};

// Takes the entry at `at` out and records `change(entry)` last, as recording an edit does.
void rerecord(Workspace& books, std::size_t at, const std::function<void(JournalEntry&)>& change) {
    // A copy, because erasing below would leave a reference to the stored entry dangling.
    JournalEntry entry = books.entries[at];
    change(entry);
    books.entries.erase(at);
    books.entries.append(std::move(entry));
}

// The facts of `range` but their orders, which a derived table numbers otherwise.
std::vector<EntryFacts> withoutOrder(const EntryFactsTable::Range& range) {
    std::vector<EntryFacts> facts(range.begin(), range.end());
    for (EntryFacts& f : facts) f.order = 0;
    return facts;
}

// The entries of `range` as their orders sort them.
std::vector<std::shared_ptr<const JournalEntry>> byOrder(const EntryFactsTable::Range& range) {
    std::vector<EntryFacts> facts(range.begin(), range.end());
    std::ranges::sort(facts, {}, &EntryFacts::order);
    // The result holds pointers, and comparing two such lists compares addresses. Equal lists
    // therefore mean the same entry objects in the same order, whatever the order numbers are.
    std::vector<std::shared_ptr<const JournalEntry>> entries;
    for (const EntryFacts& f : facts) entries.push_back(f.entry);
    return entries;
}

// The totals of `range`, fact by fact.
EntryFactsTable::Totals walked(const EntryFactsTable::Range& range) {
    // Adding up fact by fact uses no stored sums, which makes this the reference for the totals
    // the table answers itself.
    EntryFactsTable::Totals totals;
    for (const EntryFacts& f : range) totals.add(f);
    return totals;
}

// Compares figure by figure so that a failure names the one that differs.
void expectTotals(const EntryFactsTable::Totals& totals, const EntryFactsTable::Totals& expected) {
    EXPECT_EQ(totals.revenue, expected.revenue);
    EXPECT_EQ(totals.costs, expected.costs);
    EXPECT_EQ(totals.recurringRevenue, expected.recurringRevenue);
    EXPECT_EQ(totals.cashIn, expected.cashIn);
    EXPECT_EQ(totals.cashOut, expected.cashOut);
    EXPECT_EQ(totals.cash, expected.cash);
    EXPECT_EQ(totals.worth, expected.worth);
}

// Every question the index answers about the entries, asked of the derived and of the fresh
// table alike; the totals of a stretch, within a run or over several, against the fresh
// table's facts one by one.
void expectSameFacts(const EntryFactsTable& derived, const EntryFactsTable& fresh, const FactBooks& books) {
    // A fatal assertion leaves only this function; the calling test goes on with its next step.
    ASSERT_EQ(withoutOrder(derived.all()), withoutOrder(fresh.all()));
    ASSERT_EQ(byOrder(derived.all()), byOrder(fresh.all()));
    ASSERT_EQ(derived.size(), fresh.size());
    ASSERT_EQ(derived.earliest(), fresh.earliest());
    // Generated dates run from 2024-01-01 to 2025-12-30, while edits reach from 2023-11-15 to
    // 2026-02-01. The months asked about cover both, including some with few entries or none.
    for (LocalDate month(2023, 11, 1); month < LocalDate(2026, 3, 1); month = month.addingMonths(1)) {
        const LocalDate end = month.endOfMonth();
        ASSERT_EQ(derived.cashThrough(end), fresh.cashThrough(end)) << end.toString();
        ASSERT_EQ(derived.worthThrough(end), fresh.worthThrough(end)) << end.toString();
        const EntryFactsTable::Range within = derived.posted(month, end);
        const EntryFactsTable::Range expected = fresh.posted(month, end);
        ASSERT_EQ(within.size(), expected.size()) << month.toString();
        ASSERT_EQ(withoutOrder(within), withoutOrder(expected)) << month.toString();
        expectTotals(derived.totals(month, end), walked(expected));
    }
    // The stretches are one around everything, one cutting through months at both ends, a single
    // day, and one whose end lies before its start.
    for (const auto& [from, to] : {std::pair{day("2023-01-01"), day("2027-01-01")},
                                   {day("2024-02-10"), day("2025-09-20")},
                                   {day("2024-05-05"), day("2024-05-05")},
                                   {day("2025-01-02"), day("2024-01-02")}}) {
        SCOPED_TRACE(from.toString() + " to " + to.toString());
        expectTotals(derived.totals(from, to), walked(fresh.posted(from, to)));
    }
    for (const RecurringItem& item : {books.rent, books.retainer}) {
        ASSERT_EQ(derived.made(item.id), fresh.made(item.id)) << item.name;
    }
}

// Whether two tables share facts: the later was derived from the earlier, not made afresh.
bool shareFacts(const EntryFactsTable& one, const EntryFactsTable& other) {
    // Facts are told apart by address, not by value, since a fresh table holds equal facts
    // elsewhere. Both tables must be alive during the call, or an address could have been used
    // again.
    std::set<const EntryFacts*> kept;
    for (const EntryFacts& f : one.all()) kept.insert(&f);
    return std::ranges::any_of(other.all(), [&](const EntryFacts& f) { return kept.contains(&f); });
}

TEST(EntryFactsTableTest, TheFactsDerivedAcrossAnEditAreTheFactsMadeAfresh) {
    struct Case {
        const char* edit;
        std::function<void(FactBooks&)> apply;
        // False only drops the demand for shared facts; the answers still have to agree.
        bool follows = true; // derived from the table before, sharing what the edit left alone
    };
    const auto record = [](FactBooks& books, int i, const char* date, const char* amount) {
        books.b.books.entries.append(books.made(i, day(date), amount));
    };
    const std::vector<Case> cases{
        {"add before every date", [&](FactBooks& f) { record(f, 0, "2023-12-01", "10.00"); }},
        {"add in the middle", [&](FactBooks& f) { record(f, 1, "2025-01-01", "20.00"); }},
        {"add after every date", [&](FactBooks& f) { record(f, 2, "2026-02-01", "30.00"); }},
        {"add a run of an item", [&](FactBooks& f) { record(f, 3, "2024-07-07", "400.00"); }},
        {"remove the first stored", [](FactBooks& f) { f.b.books.entries.erase(0); }},
        {"remove from the middle", [](FactBooks& f) { f.b.books.entries.erase(700); }},
        {"remove the last stored", [](FactBooks& f) { f.b.books.entries.erase(f.b.books.entries.size() - 1); }},
        {"remove a run of an item", [](FactBooks& f) { f.b.books.entries.erase(3); }},
        {"change the date to the start",
         [](FactBooks& f) { rerecord(f.b.books, 100, [](JournalEntry& e) { e.date = day("2023-11-15"); }); }},
        {"change the date to the end",
         [](FactBooks& f) { rerecord(f.b.books, 101, [](JournalEntry& e) { e.date = day("2026-01-31"); }); }},
        {"change the amount",
         [](FactBooks& f) {
             rerecord(f.b.books, 500, [](JournalEntry& e) {
                 e.lines[0].debit = test::dec("12345.67");
                 e.lines[1].credit = test::dec("12345.67");
             });
         }},
        {"post a draft",
         [](FactBooks& f) { rerecord(f.b.books, 6, [](JournalEntry& e) { e.status = EntryStatus::posted; }); }},
        {"make a draft of a posted entry",
         [](FactBooks& f) { rerecord(f.b.books, 7, [](JournalEntry& e) { e.status = EntryStatus::draft; }); }},
        {"several at once",
         [&](FactBooks& f) {
             // This erase shifts the positions after 900 only, so 15 still means the same entry in
             // the next step.
             f.b.books.entries.erase(900);
             rerecord(f.b.books, 15, [](JournalEntry& e) { e.date = day("2024-02-29"); });
             record(f, 9, "2025-06-30", "99.99");
             record(f, 12, "2024-01-01", "1.00");
         }},
        {"more entries than are followed",
         [&](FactBooks& f) {
             // Counting up to and including the limit makes one change more than is followed.
             for (std::size_t i = 0; i <= mostFollowedChanges; ++i) record(f, 2, "2025-03-03", "5");
         },
         false},
        {"void in place",
         [](FactBooks& f) {
             // Unlike rerecord, replacing keeps the entry at its position, so only its content
             // differs between the two states.
             JournalEntry e = f.b.books.entries[43];
             e.status = EntryStatus::void_;
             f.b.books.entries.replace(43, std::move(e));
         }},
        {"a change in place",
         [](FactBooks& f) {
             JournalEntry e = f.b.books.entries[40];
             e.date = day("2025-05-05");
             f.b.books.entries.replace(40, std::move(e));
         }},
        {"insert between stored entries",
         [&](FactBooks& f) {
             // The first insert pushes the old entry 300 to 301, so the second at 302 leaves
             // exactly one stored entry between the two new ones. Both have the same date, which
             // leaves their stored order to tell them apart.
             f.b.books.entries.insert(300, f.made(0, day("2024-03-03"), "3.00"));
             f.b.books.entries.insert(302, f.made(3, day("2024-03-03"), "4.00"));
             f.b.books.entries.insert(1200, f.made(1, day("2025-09-09"), "5.00"));
         }},
        {"change two neighbours in place",
         [&](FactBooks& f) {
             // Neighbours get the same new date, so a table that mixes up their order would fail
             // the comparison by order.
             f.b.books.entries.replace(500, f.made(3, day("2024-08-08"), "7.00"));
             f.b.books.entries.replace(501, f.made(0, day("2024-08-08"), "8.00"));
         }},
        {"insert before every stored entry",
         [&](FactBooks& f) { f.b.books.entries.insert(0, f.made(0, day("2024-06-06"), "6.00")); }},
    };
    // Entry i of these books sits at position i. Position 3 is thus a run of the rent, 6 is a
    // draft and 7 is posted, as the cases need.
    const FactBooks base(2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        FactBooks edited = base;
        c.apply(edited);
        // Made before the edited books are opened, and held by pointer so that it can be dropped
        // later while `after` lives on.
        auto before = std::make_unique<const AnalyticsBooks>(base.b.books);
        const AnalyticsBooks after(edited.b.books);
        // The constructor builds the reference from nothing. It gets the inputs of the derived
        // table, so both work from the same entries and inputs.
        expectSameFacts(after.entryFacts(), EntryFactsTable(edited.b.books.entries, after.entryFacts().inputs()),
                        edited);
        if (c.follows) EXPECT_TRUE(shareFacts(before->entryFacts(), after.entryFacts())) << "made afresh";
        // Undone: the books go back to the state before, whose table no reader holds any more.
        before.reset();
        // Only the table of the edited books is left to follow from, so undoing is tested as a
        // change in its own right.
        const AnalyticsBooks undone(base.b.books);
        expectSameFacts(undone.entryFacts(), EntryFactsTable(base.b.books.entries, undone.entryFacts().inputs()), base);
        if (c.follows) EXPECT_TRUE(shareFacts(after.entryFacts(), undone.entryFacts())) << "undo made afresh";
        // The index of the books a further edit on follows from the derived one.
        FactBooks further = edited;
        // Takes out one entry more, so this table comes from one that was itself derived, and
        // errors that add up over several steps would show.
        further.b.books.entries.erase(further.b.books.entries.size() / 2);
        const AnalyticsBooks next(further.b.books);
        expectSameFacts(next.entryFacts(), EntryFactsTable(further.b.books.entries, next.entryFacts().inputs()),
                        further);
    }
}

TEST(EntryFactsTableTest, ADayOutgrowingItsRunIsSplitAndStillAnswersAlike) {
    FactBooks books(1200);
    // Each pass adds as many entries as can be followed, so the table can grow step by step. All
    // land on one day until it has at least three times runSize.
    for (std::size_t added = 0; added < 3 * EntryFactsTable::runSize; added += mostFollowedChanges) {
        // Unused by name, but it keeps the table of the smaller books alive for `after` to follow.
        const AnalyticsBooks before(books.b.books);
        for (std::size_t i = 0; i < mostFollowedChanges; ++i) {
            // Kind 0 is a plain sale and no draft, and the running number gives each added entry
            // its own amount.
            books.b.books.entries.append(books.made(0, day("2025-03-03"), std::to_string(added + i) + ".00"));
        }
        const AnalyticsBooks after(books.b.books);
        SCOPED_TRACE(added);
        expectSameFacts(after.entryFacts(), EntryFactsTable(books.b.books.entries, after.entryFacts().inputs()), books);
    }
}

TEST(EntryFactsTableTest, FactsOutliveTheBooksTheyWereMadeFrom) {
    std::shared_ptr<const EntryFactsTable> table;
    Decimal cash;
    {
        FactBooks books(300);
        const AnalyticsBooks index(books.b.books);
        // The shared pointer is declared outside the block, so from the closing brace on it holds
        // the table while the books and the index are gone.
        table = EntryFactsTable::of(books.b.books.entries, index.entryFacts().inputs());
        cash = index.cashOn(day("2025-12-31"));
    }
    EXPECT_EQ(table->cashThrough(day("2025-12-31")), cash);
    // The last generated date is 2025-12-30, so the cash through 2025-12-31 must equal the sum
    // over all facts. Walking them also reads each fact after its books are gone.
    Decimal walked;
    for (const EntryFacts& f : table->all()) walked += f.cash;
    EXPECT_EQ(walked, cash);
}

} // namespace
} // namespace kelvo
