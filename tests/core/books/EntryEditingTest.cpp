/*
 * Tests recording, editing, voiding and restoring journal entries, and the locks that stand in the
 * way. An operation looks up the stored entry by id, checks its status, locks and reconciled
 * lines, and then changes the journal, with an edited or restored entry going last. Most refusals
 * are paired with a comparison against a copy of the books, since a failed operation must leave
 * them untouched. Line ids run through many of the tests, because bank reconciliations tick lines
 * by id.
 */
#include "core/books/EntryEditing.h"

#include <gtest/gtest.h>

#include "core/books/InvestmentGuard.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"
#include "support/EditingBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::EditingBooks;

// Runs f and returns the E it throws, so a test can look at both the error and its sentence. An
// exception of another type is not caught here and fails the test.
template <typename E, typename F>
E thrown(F&& f) {
    try {
        f();
    } catch (const E& error) {
        return error;
    }
    ADD_FAILURE() << "nothing thrown";
    // E may have no default value to return, so the function leaves by throwing once the failure
    // is recorded.
    throw std::logic_error("nothing thrown");
}

// Ticks the given lines on one account's statement. Without completedOn the reconciliation is
// still open; with it the reconciliation is finished and protects its lines.
Reconciliation reconciliation(const Account& account, const char* statementDate, std::set<Uuid> ticks,
                              std::optional<const char*> completedOn) {
    Reconciliation r;
    r.id = Uuid::random();
    r.accountID = account.id;
    r.currency = CurrencyCode::usd();
    r.statementDate = day(statementDate);
    r.clearedLineIDs = std::move(ticks);
    if (completedOn) r.completedOn = day(*completedOn);
    return r;
}

// The base class supplies the books, the accounts and the entry helpers as members, new for each
// test. Tests that need several independent sets create further EditingBooks themselves.
class EntryEditingTest : public ::testing::Test, protected EditingBooks {};

// MARK: Recording

TEST_F(EntryEditingTest, RecordingAStoredIdNamesTheStoredNumberAndChangesNothing) {
    JournalEntry stored = store(entry("JE-0007", "2025-03-01", bank, sales));
    JournalEntry again = entry("JE-0099", "2025-03-02", bank, sales);
    // Number and date differ, so the id alone makes this a repeat. The error names JE-0007, the
    // number found in the books, not the JE-0099 being recorded.
    again.id = stored.id;
    const Workspace before = books;
    const auto error = thrown<EntryEditError>([&] { record(books, again); });
    EXPECT_EQ(error, EntryEditError::alreadyRecorded("JE-0007"));
    EXPECT_STREQ(error.what(), "JE-0007 is already in the books. Edit it, or void it, from Transactions.");
    EXPECT_EQ(books, before);
}

TEST_F(EntryEditingTest, RecordingADraftAgainReplacesItAndMovesItLast) {
    JournalEntry draft = store(entry("JE-0001", "2025-03-01", bank, sales, "50", EntryStatus::draft));
    store(entry("JE-0002", "2025-03-02", bank, sales));
    JournalEntry posted = draft;
    posted.status = EntryStatus::posted;
    // A stored draft is the exception to the rule against repeated ids: recording it again
    // replaces it, which is how a draft becomes posted.
    record(books, posted);
    ASSERT_EQ(books.entries.size(), 2u);
    EXPECT_EQ(books.entries.back(), posted);
    EXPECT_EQ(books.entries.front().number, "JE-0002");
}

TEST_F(EntryEditingTest, AnEditRemovesEveryCopyOfAnIdStoredTwiceAndKeepsTheRestInOrder) {
    // Merged books may hold one id twice; an edit leaves one entry with it, last.
    const JournalEntry first = store(entry("JE-0001", "2025-03-01", bank, sales));
    store(entry("JE-0002", "2025-03-02", bank, sales));
    JournalEntry copy = entry("JE-0003", "2025-03-03", bank, sales);
    copy.id = first.id;
    store(copy);
    store(entry("JE-0004", "2025-03-04", bank, sales));
    // The edit must give the same result whether the position is found by scanning or through the
    // index, so both ways are run on their own copy of the books.
    for (const bool lookedUpBefore : {false, true}) {
        Workspace edited = books;
        // A second look-up of the same journal state indexes it; the first scans.
        if (lookedUpBefore) (void)JournalIndex::firstPosition(edited.entries, Uuid::random());
        JournalEntry change = first;
        change.memo = "Corrected";
        editEntry(edited, change);
        std::vector<std::string> numbers;
        for (const JournalEntry& e : edited.entries) numbers.push_back(e.number);
        // The copies at positions one and three are both removed, and the single edited entry goes
        // last under the number JE-0001.
        EXPECT_EQ(numbers, (std::vector<std::string>{"JE-0002", "JE-0004", "JE-0001"}));
        EXPECT_EQ(edited.entries.back().memo, "Corrected");
    }
    editEntry(books, books.entries[1]); // an id stored once: only its own entry moves
    std::vector<std::string> numbers;
    for (const JournalEntry& e : books.entries) numbers.push_back(e.number);
    // The loop worked on copies, so these books still hold all four entries. JE-0001 and JE-0003
    // share an id and stay put, while JE-0002 moves to the end.
    EXPECT_EQ(numbers, (std::vector<std::string>{"JE-0001", "JE-0003", "JE-0004", "JE-0002"}));
}

TEST_F(EntryEditingTest, AnIdAlreadyRecordedIsReportedBeforeTheClosedPeriod) {
    books.closedThrough = day("2025-03-31");
    JournalEntry voided = entry("JE-0003", "2025-01-10", bank, sales, "100", EntryStatus::void_);
    voided.voidNote = "";
    store(voided);
    const Workspace before = books;

    // Dated on the closing day itself, which is already part of the closed period.
    JournalEntry onClosedDay = entry("JE-0004", "2025-03-31", bank, sales);
    const auto closed = thrown<LedgerError>([&] { record(books, onClosedDay); });
    EXPECT_EQ(closed.errorCase(), LedgerError::Case::periodClosed);

    // Now both reasons to refuse apply. The repeated id is reported, and a void entry counts as
    // recorded just as a posted one does.
    onClosedDay.id = voided.id;
    EXPECT_EQ(thrown<EntryEditError>([&] { record(books, onClosedDay); }), EntryEditError::alreadyRecorded("JE-0003"));
    EXPECT_EQ(books, before);
}

TEST_F(EntryEditingTest, RecordingValidatesPostedEntriesButNotDrafts) {
    JournalEntry unbalanced = entry("JE-0001", "2025-03-01", bank, sales);
    // The changed credit no longer matches the debit. That is refused for a posted entry, but a
    // draft may be kept unfinished.
    unbalanced.lines[1].credit = dec("99");
    const Workspace before = books;
    EXPECT_EQ(thrown<LedgerError>([&] { record(books, unbalanced); }).errorCase(), LedgerError::Case::unbalanced);
    EXPECT_EQ(books, before);
    unbalanced.status = EntryStatus::draft;
    record(books, unbalanced);
    EXPECT_EQ(books.entries.size(), 1u);
}

TEST_F(EntryEditingTest, OrdinaryEntriesStayOffAccountsHoldingsBookTo) {
    Holding holding;
    holding.id = Uuid::random();
    holding.name = "Index fund";
    // From here on the brokerage account belongs to a holding, so an ordinary entry may no longer
    // post to it.
    holding.accountID = brokerage.id;
    books.holdings.append(holding);
    JournalEntry purchase = entry("JE-0001", "2025-03-01", brokerage, bank);
    const auto error = thrown<InvestmentError>([&] { record(books, purchase); });
    EXPECT_STREQ(
        error.what(),
        "1500 \u00B7 Brokerage follows your holdings. Record a trade on Investments instead of posting to it.");
    EXPECT_TRUE(books.entries.empty());

    InvestmentTrade trade;
    trade.id = Uuid::random();
    trade.holdingID = holding.id;
    // The link from the trade to the entry id is what lets the same purchase through. The trade
    // has to be in the books before its entry is recorded.
    trade.entryID = purchase.id;
    books.trades.append(trade);
    record(books, purchase); // the trade's own entry
    EXPECT_EQ(books.entries.size(), 1u);
}

// Looking up ids may rely on an index kept between calls, so this test mixes long runs, copied
// books and direct changes to catch an index that no longer fits the journal.
TEST_F(EntryEditingTest, ARunOfRecordsKeepsFindingEveryIdAcrossCopiesOfTheBooks) {
    std::vector<JournalEntry> recorded;
    for (int i = 0; i < 12; ++i) {
        recorded.push_back(entry(("JE-" + std::to_string(i)).c_str(), "2025-04-01", bank, sales));
        record(books, recorded.back());
    }
    for (const JournalEntry& e : recorded) {
        EXPECT_EQ(thrown<EntryEditError>([&] { record(books, e); }), EntryEditError::alreadyRecorded(e.number));
    }
    // A copy shares the journal; recording into one copy leaves the other as it was.
    Workspace other = books;
    JournalEntry extra = entry("JE-X", "2025-04-02", bank, sales);
    // Both copies record the same id. The second call succeeds only if the first did not leak into
    // the books it was copied from.
    record(other, extra);
    record(books, extra);
    EXPECT_EQ(thrown<EntryEditError>([&] { record(other, extra); }).number(), "JE-X");
    EXPECT_EQ(books.entries.size(), 13u);
    EXPECT_EQ(other.entries.size(), 13u);
    // A change made outside the editing operations is seen too.
    books.entries.erase(books.entries.size() - 1);
    record(books, extra);
    EXPECT_EQ(books.entries.size(), 13u);
}

// MARK: Locks

TEST_F(EntryEditingTest, EachLockRefusesVoidingWithItsSentence) {
    // A case sets up one reason for a lock on an otherwise ordinary posted entry. It names the
    // kind of lock and the full sentence the user gets.
    struct Case {
        const char* name;
        std::function<void(Workspace&, const JournalEntry&)> lockIt;
        EntryLock::Kind kind;
        const char* sentence;
    };
    const Uuid invoiceID = Uuid::random();
    const std::vector<Case> cases = {
        {"closed period", [](Workspace& b, const JournalEntry&) { b.closedThrough = LocalDate::fromISO("2025-03-31"); },
         EntryLock::Kind::closed,
         "The books are closed through 2025-03-31. Reopen the period to change JE-0001, or record a correction after it."},
        {"issued invoice",
         [&](Workspace& b, const JournalEntry& e) {
             BusinessDocument invoice;
             invoice.id = invoiceID;
             invoice.number = "INV-0004";
             invoice.status = DocumentStatus::issued;
             invoice.entryID = e.id;
             b.documents.append(invoice);
         },
         EntryLock::Kind::document, "JE-0001 belongs to INV-0004. Change it there."},
        {"invoice payment",
         [&](Workspace& b, const JournalEntry& e) {
             // The invoice has no entry of its own here, so the owner has to be found through its
             // payments.
             BusinessDocument invoice;
             invoice.id = invoiceID;
             invoice.number = "INV-0005";
             Payment payment;
             payment.id = Uuid::random();
             payment.entryID = e.id;
             invoice.payments.push_back(payment);
             b.documents.append(invoice);
         },
         EntryLock::Kind::document, "JE-0001 belongs to INV-0005. Change it there."},
        {"investment trade",
         [](Workspace& b, const JournalEntry& e) {
             InvestmentTrade trade;
             trade.id = Uuid::random();
             trade.entryID = e.id;
             b.trades.append(trade);
         },
         EntryLock::Kind::investment, "JE-0001 was made by a trade on Investments. Change the trade there."},
        {"revaluation",
         [](Workspace& b, const JournalEntry& e) {
             InvestmentRevaluation revaluation;
             revaluation.id = Uuid::random();
             revaluation.entryID = e.id;
             b.revaluations.append(revaluation);
         },
         EntryLock::Kind::investment, "JE-0001 was made by a trade on Investments. Change the trade there."},
        {"filed tax return",
         [](Workspace& b, const JournalEntry& e) {
             // The first payment has no entry and the second holds the one in question, so the
             // search has to go on past an empty link.
             TaxFiling filing;
             filing.id = Uuid::random();
             filing.laterPayments =
                 std::vector<TaxPayment>{TaxPayment{std::nullopt, {}, {}, {}}, TaxPayment{e.id, {}, {}, {}}};
             b.taxFilings.append(filing);
         },
         EntryLock::Kind::taxFiling, "JE-0001 is the payment of a filed tax return. Change it on Tax."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets separate books. The entry is built from this set's accounts, because the
        // accounts of the fixture belong to other books.
        EditingBooks fresh;
        JournalEntry e = fresh.store(entry("JE-0001", "2025-03-15", fresh.bank, fresh.sales));
        c.lockIt(fresh.books, e);
        ASSERT_TRUE(entryLock(fresh.books, e).has_value());
        EXPECT_EQ(entryLock(fresh.books, e)->kind(), c.kind);
        const Workspace before = fresh.books;
        const auto error = thrown<EntryEditError>([&] { voidEntry(fresh.books, e.id, "typo"); });
        EXPECT_EQ(error.errorCase(), EntryEditError::Case::locked);
        EXPECT_STREQ(error.what(), c.sentence);
        JournalEntry edited = e;
        edited.memo = "changed";
        // Editing must be refused with exactly the error that voiding gave, so a user reads the
        // same sentence either way.
        EXPECT_EQ(thrown<EntryEditError>([&] { editEntry(fresh.books, edited); }), error);
        EXPECT_EQ(fresh.books, before);
    }
}

TEST_F(EntryEditingTest, AClosedPeriodLockWinsOverTheOwningDocument) {
    JournalEntry e = store(entry("JE-0001", "2025-02-01", receivable, sales));
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.number = "INV-0001";
    invoice.entryID = e.id;
    books.documents.append(invoice);
    books.closedThrough = day("2025-03-31");
    // Both locks apply at once and the closed period is reported. When it is lifted the document
    // lock shows.
    EXPECT_EQ(entryLock(books, e), EntryLock::closed(day("2025-03-31")));
    books.closedThrough.reset();
    EXPECT_EQ(entryLock(books, e), EntryLock::document(invoice.id));
}

// MARK: Voiding

TEST_F(EntryEditingTest, VoidingKeepsLinesAndPlaceAndStoresTheTrimmedNote) {
    // A missing note and a blank one are both stored as an empty text, not as no note. The
    // difference matters later: an entry voided with no note at all counts as voided by its
    // document and can't be restored.
    const std::pair<std::optional<std::string>, std::string> notes[] = {
        {std::nullopt, ""}, {" \n\t ", ""}, {"  Duplicate of JE-0002\n", "Duplicate of JE-0002"}};
    for (const auto& [note, stored] : notes) {
        EditingBooks fresh;
        JournalEntry e = fresh.store(entry("JE-0001", "2025-03-01", fresh.bank, fresh.sales));
        fresh.store(entry("JE-0002", "2025-03-02", fresh.bank, fresh.sales));
        voidEntry(fresh.books, e.id, note);
        // Voiding leaves the entry in first place, while restoring moves it to the end. This is
        // why the checks after the restore look at the back.
        const JournalEntry& voided = fresh.books.entries.front();
        EXPECT_EQ(voided.status, EntryStatus::void_);
        EXPECT_EQ(voided.voidNote, stored);
        EXPECT_EQ(voided.lines, e.lines);
        restoreEntry(fresh.books, e.id);
        EXPECT_EQ(fresh.books.entries.back().status, EntryStatus::posted);
        EXPECT_FALSE(fresh.books.entries.back().voidNote.has_value());
    }
}

TEST_F(EntryEditingTest, OnlyPostedEntriesCanBeVoidedOrEdited) {
    JournalEntry draft = store(entry("JE-0001", "2025-03-01", bank, sales, "10", EntryStatus::draft));
    JournalEntry voided = entry("JE-0002", "2025-03-01", bank, sales, "10", EntryStatus::void_);
    voided.voidNote = "x";
    store(voided);
    const Workspace before = books;
    // A draft and a void entry are refused alike for both operations, and the error names the
    // entry's own number.
    for (const JournalEntry& e : {draft, voided}) {
        const auto error = thrown<EntryEditError>([&] { voidEntry(books, e.id); });
        EXPECT_EQ(error, EntryEditError::notPosted(e.number));
        EXPECT_EQ(std::string(error.what()),
                  e.number + " isn\u2019t recorded in the books. Edit or post it as a draft.");
        EXPECT_EQ(thrown<EntryEditError>([&] { editEntry(books, e); }), EntryEditError::notPosted(e.number));
    }
    // An id that isn't in the books is passed over without an error by all three operations, and
    // the books stay equal.
    const Uuid unknown = Uuid::random();
    voidEntry(books, unknown);
    restoreEntry(books, unknown);
    JournalEntry stranger = entry("JE-9", "2025-03-01", bank, sales);
    editEntry(books, stranger);
    EXPECT_EQ(books, before);
}

TEST_F(EntryEditingTest, VoidingUnticksOpenReconciliationsAndRefusesFinishedOnes) {
    JournalEntry e = store(entry("JE-0001", "2025-03-01", bank, sales));
    // Still open, so voiding may take the tick away.
    books.reconciliations.append(reconciliation(bank, "2025-03-31", {e.lines[0].id}, std::nullopt));
    voidEntry(books, e.id);
    EXPECT_TRUE(books.reconciliations[0].clearedLineIDs.empty());
    restoreEntry(books, e.id);
    EXPECT_TRUE(books.reconciliations[0].clearedLineIDs.empty()); // ticks do not come back

    // Three finished statements tick the same line, stored in the order March, April, February.
    // The error names April, so the latest statement date is chosen, not the first or last one
    // stored.
    books.reconciliations.append(reconciliation(bank, "2025-03-31", {e.lines[0].id}, "2025-04-02"));
    books.reconciliations.append(reconciliation(bank, "2025-04-30", {e.lines[0].id}, "2025-05-02"));
    books.reconciliations.append(reconciliation(bank, "2025-02-28", {e.lines[0].id}, "2025-03-02"));
    const Workspace before = books;
    // The entry has been voided and restored by now and the refusal still finds its line, so line
    // ids survive both steps.
    const auto error = thrown<EntryEditError>([&] { voidEntry(books, e.id); });
    EXPECT_EQ(error, EntryEditError::reconciledVoid("JE-0001", day("2025-04-30")));
    EXPECT_STREQ(
        error.what(),
        "JE-0001 is matched to the bank statement of 2025-04-30. Reopen that reconciliation before voiding it.");
    EXPECT_EQ(books, before);
}

// MARK: Editing

TEST_F(EntryEditingTest, EditingTheMemoOfAReconciledEntryKeepsLineIdsNumberAndSource) {
    JournalEntry e = entry("JE-0001", "2025-03-01", bank, sales);
    e.source = EntrySource::agent("Helper");
    store(e);
    store(entry("JE-0002", "2025-03-02", bank, sales));
    books.reconciliations.append(reconciliation(bank, "2025-03-31", {e.lines[0].id}, "2025-04-01"));
    // Number, source and void note are changed on purpose: the save must keep the stored number
    // and source and drop the stray note. The memos are free to change even on a reconciled entry.
    JournalEntry edited = e;
    edited.memo = "Better memo";
    edited.number = "JE-9999";
    edited.source = EntrySource::manual();
    edited.voidNote = "stray";
    std::swap(edited.lines[0], edited.lines[1]); // reordering keeps ids
    edited.lines[0].memo = "line memo";
    editEntry(books, edited);
    const JournalEntry& saved = books.entries.back();
    EXPECT_EQ(saved.memo, "Better memo");
    EXPECT_EQ(saved.number, "JE-0001");
    EXPECT_EQ(saved.source, EntrySource::agent("Helper"));
    EXPECT_FALSE(saved.voidNote.has_value());
    // The lines were swapped, so the first saved line is the former second one. Ids follow the
    // line, not its position.
    EXPECT_EQ(saved.lines[0].id, e.lines[1].id);
    EXPECT_EQ(saved.lines[1].id, e.lines[0].id);
}

TEST_F(EntryEditingTest, EditsThatMoveAReconciledLineOrTheDateAreRefused) {
    JournalEntry e = entry("JE-0001", "2025-03-01", bank, sales);
    JournalLine fee = e.lines[1];
    fee.id = Uuid::random();
    fee.accountID = fx.id;
    fee.credit = dec("10");
    // The bank line of 100 is now matched by credits of 90 and 10. The entry is stored before the
    // fee line is added, and the replace below puts the balanced version in its place.
    e.lines[1].credit = dec("90");
    store(e);
    books.reconciliations.append(reconciliation(bank, "2025-03-31", {e.lines[0].id}, "2025-04-01"));
    e.lines.push_back(fee);
    // Overwrites the stored entry directly, so the setup does not go through the editing rules
    // under test.
    books.entries.replace(0, e);

    // In the amount case both sides move by one, 101 against 91 and 10, so the entry still
    // balances. The refusal can then only come from the reconciled line.
    const std::pair<const char*, std::function<void(JournalEntry&)>> refused[] = {
        {"amount",
         [](JournalEntry& x) {
             x.lines[0].debit = dec("101");
             x.lines[1].credit = dec("91");
         }},
        {"account", [&](JournalEntry& x) { x.lines[0].accountID = receivable.id; }},
        {"date", [](JournalEntry& x) { x.date = LocalDate::fromISO("2025-03-02"); }},
    };
    for (const auto& [name, change] : refused) {
        SCOPED_TRACE(name);
        JournalEntry edited = e;
        change(edited);
        const Workspace before = books;
        const auto error = thrown<EntryEditError>([&] { editEntry(books, edited); });
        EXPECT_EQ(error, EntryEditError::reconciled("JE-0001", day("2025-03-31")));
        EXPECT_STREQ(error.what(), "JE-0001 is matched to the bank statement of 2025-03-31. Its amount, date and bank "
                                   "account can\u2019t change unless that reconciliation is reopened.");
        EXPECT_EQ(books, before);
    }
    JournalEntry edited = e; // the unreconciled lines may change
    // The credits become 95 and 5, which still add up to 100, and the ticked bank line is not
    // touched. It keeps its id, while a changed line gets a new one.
    edited.lines[1].credit = dec("95");
    edited.lines[2].credit = dec("5");
    editEntry(books, edited);
    EXPECT_EQ(books.entries.back().lines[0].id, e.lines[0].id);
    EXPECT_NE(books.entries.back().lines[1].id, e.lines[1].id);
}

TEST_F(EntryEditingTest, AChangedLineThatKeptItsIdGetsAFreshOneAndLosesItsOpenTick) {
    JournalEntry e = store(entry("JE-0001", "2025-03-01", bank, sales));
    books.reconciliations.append(reconciliation(bank, "2025-03-31", {e.lines[0].id}, std::nullopt));
    JournalEntry edited = e;
    // Both sides go to 120 and the lines keep their ids in the edited copy. Since the money moved,
    // the save gives new ids, and a tick for the old 100 can't pass to the new amount.
    edited.lines[0].debit = dec("120");
    edited.lines[1].credit = dec("120");
    editEntry(books, edited);
    const JournalEntry& saved = books.entries.back();
    EXPECT_NE(saved.lines[0].id, e.lines[0].id);
    EXPECT_NE(saved.lines[1].id, e.lines[1].id);
    EXPECT_TRUE(books.reconciliations[0].clearedLineIDs.empty());
}

// When an edit arrives with new ids but the same money, the stored ids are put back, so
// reconciliations keep pointing at the right lines.
TEST_F(EntryEditingTest, LinesIdenticalInMoneyTakeTheStoredIdsInOrder) {
    JournalEntry e = entry("JE-0001", "2025-03-01", bank, sales, "100");
    JournalLine second = e.lines[0];
    second.id = Uuid::random();
    e.lines[1].credit = dec("200");
    // Two equal bank lines of 100 now stand before one credit of 200. Matching by account and
    // amount alone can't tell them apart, so their order decides.
    e.lines.insert(e.lines.begin() + 1, second);
    store(e);
    JournalEntry edited = e;
    edited.lines[0].id = Uuid::random();
    edited.lines[1].id = Uuid::random();
    editEntry(books, edited);
    EXPECT_EQ(books.entries.back().lines[0].id, e.lines[0].id);
    EXPECT_EQ(books.entries.back().lines[1].id, e.lines[1].id);
}

// Guards the rule that line ids are unique within an entry, even when the edited lines arrive with
// repeats.
TEST_F(EntryEditingTest, ACopiedNewLineDoesNotShareTheIdOfTheLineItCopies) {
    JournalEntry e = store(entry("JE-0001", "2025-03-01", bank, sales, "100"));
    JournalEntry edited = e;
    JournalLine extra = edited.lines[1];
    extra.id = Uuid::random();
    extra.credit = dec("40");
    edited.lines[1].credit = dec("60");
    edited.lines.push_back(extra);
    edited.lines.push_back(extra); // pasted twice: same id, same money
    // The credits are 60, 40 and 40, so the debit has to be 140. Without this the edit would fail
    // for its balance before ids came into play.
    edited.lines[0].debit = dec("140");
    editEntry(books, edited);
    const JournalEntry& saved = books.entries.back();
    std::set<Uuid> ids;
    for (const JournalLine& line : saved.lines) ids.insert(line.id);
    // The set holds each id once, so equal sizes mean that no two saved lines share one.
    EXPECT_EQ(ids.size(), saved.lines.size());
}

TEST_F(EntryEditingTest, MovingAnEntryIntoTheClosedPeriodNamesTheNewDate) {
    JournalEntry e = store(entry("JE-0001", "2025-05-01", bank, sales));
    books.closedThrough = day("2025-03-31");
    JournalEntry edited = e;
    edited.date = day("2025-03-15");
    const Workspace before = books;
    // The stored date is open, so there is no lock on the entry and the refusal comes as a
    // LedgerError. It carries the requested 15 March, not the closing date of 31 March.
    EXPECT_EQ(thrown<LedgerError>([&] { editEntry(books, edited); }), LedgerError::periodClosed(day("2025-03-15")));
    EXPECT_EQ(books, before);
}

// MARK: Restoring

TEST_F(EntryEditingTest, OnlyUserVoidedEntriesOutsideClosedPeriodsComeBack) {
    // Has no void note at all, which marks it as voided together with something else and not by
    // the user.
    JournalEntry byDocument = entry("JE-0001", "2025-03-01", receivable, sales, "100", EntryStatus::void_);
    store(byDocument);
    JournalEntry ofInvoice = entry("JE-0002", "2025-03-01", receivable, sales, "100", EntryStatus::void_);
    // The note is present but empty, as after a void by the user. The invoice still owns the
    // entry, so it is refused all the same.
    ofInvoice.voidNote = "";
    store(ofInvoice);
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.number = "INV-0001";
    invoice.entryID = ofInvoice.id;
    books.documents.append(invoice);
    JournalEntry early = entry("JE-0003", "2025-01-05", bank, sales, "100", EntryStatus::void_);
    // A proper user void, so the closed period is the one thing that keeps it from coming back.
    early.voidNote = "mistake";
    store(early);
    books.closedThrough = day("2025-01-31");
    const Workspace before = books;

    const auto notRestorable = [](const char* number) {
        return std::string(number) + " was voided with its invoice, payment or trade, so it comes back from there.";
    };
    EXPECT_EQ(thrown<EntryEditError>([&] { restoreEntry(books, byDocument.id); }).what(), notRestorable("JE-0001"));
    EXPECT_EQ(thrown<EntryEditError>([&] { restoreEntry(books, ofInvoice.id); }).what(), notRestorable("JE-0002"));
    EXPECT_EQ(thrown<EntryEditError>([&] { restoreEntry(books, early.id); }),
              EntryEditError::locked("JE-0003", EntryLock::closed(day("2025-01-31")), ""));
    // An entry that is not void can't be restored either, and it gets the same error case as those
    // voided with a document.
    JournalEntry posted = store(entry("JE-0004", "2025-03-01", bank, sales));
    EXPECT_EQ(thrown<EntryEditError>([&] { restoreEntry(books, posted.id); }),
              EntryEditError::notRestorable("JE-0004"));
    // Removes the posted entry added after the copy was taken, so the comparison covers just what
    // the failed restores might have changed.
    books.entries.erase(books.entries.size() - 1);
    EXPECT_EQ(books, before);
}

} // namespace
} // namespace kelvo
