#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/banking/Reconciling.h"
#include "core/books/Closing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/documents/DocumentCorrection.h"
#include "core/history/ChangeTitle.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedRecords.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "support/DocumentShop.h"
#include "support/SampleBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::Item;
using test::noonOf;
using test::Shop;

// Every list the closed period can hold something of, compared record by record whatever their
// order (an undo puts a removed record back last when no place is known).
template <typename T>
bool sameRecords(const RecordList<T>& a, const RecordList<T>& b) {
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&](const T& record) {
        return std::count(b.begin(), b.end(), record) == std::count(a.begin(), a.end(), record);
    });
}

void expectSameBooks(const Workspace& a, const Workspace& b) {
    EXPECT_TRUE(sameRecords(a.entries, b.entries));
    EXPECT_TRUE(sameRecords(a.documents, b.documents));
    EXPECT_TRUE(sameRecords(a.reconciliations, b.reconciliations));
    EXPECT_TRUE(sameRecords(a.trades, b.trades));
    EXPECT_EQ(a.closedThrough, b.closedThrough);
}

// The shop's books with an invoice of 100 + 20 tax issued on 15 January, the books then closed
// through 31 January; each edit is recorded as the user's change an hour after the last.
struct ClosedShop : Shop {
    double now = noonOf(day("2026-03-10"));
    Uuid invoice;

    ClosedShop() {
        BusinessDocument draft = this->draft({{"Design", "1", "100", std::nullopt, vat.id}}, "2026-01-15");
        invoice = draft.id;
        saveDocument(books, draft);
        issue(books, invoice);
    }

    void close() { closeBooks(books, day("2026-01-31"), day("2026-03-10")); }

    ChangeSet change(const std::function<void(Workspace&)>& edit, ChangeRecording recording = {}) {
        const Workspace before = books;
        edit(books);
        now += 3600;
        const std::optional<ChangeSet> set = recordChange(books, before, ChangeAuthor::user(), now, std::move(recording));
        EXPECT_TRUE(set);
        return set.value_or(ChangeSet{});
    }

    /// A reconciliation of the bank's January statement, not yet saved.
    [[nodiscard]] Reconciliation january() const {
        Reconciliation made;
        made.id = Uuid::random();
        made.accountID = account("Bank account").id;
        made.statementDate = day("2026-01-31");
        return made;
    }

    Payment pay(Workspace& b, const char* date, const char* amount) {
        return recordPayment(b, invoice, day(date), dec(amount), dec("1"), account("Bank account").id);
    }
};

// A change the books take after their closing is undone, and redone, whatever other dates the
// records it touches carry: the undo changes only what the change changed. A payment of March
// taken off an invoice of January comes back with its entry, though the invoice's own date lies
// in the closed period; what the closed period holds (the invoice as issued, a finished
// reconciliation of January, a trade of January) is refused, with the date it holds.
TEST(UndoClosedPeriodTest, AnUndoIsRefusedOnlyForWhatItChangesInTheClosedPeriod) {
    struct Case {
        const char* name;
        // Makes the change to undo, on books closed through January (it closes them itself).
        std::function<ChangeSet(ClosedShop&)> change;
        std::optional<LocalDate> refused;
    };
    const Case cases[] = {
        {"a payment of March on an invoice of January",
         [](ClosedShop& s) {
             s.close();
             return s.change([&](Workspace& b) { (void)s.pay(b, "2026-03-02", "50"); });
         },
         std::nullopt},
        {"the removal of that payment",
         [](ClosedShop& s) {
             s.close();
             Payment paid;
             s.change([&](Workspace& b) { paid = s.pay(b, "2026-03-02", "50"); });
             return s.change([&](Workspace& b) { removePayment(b, paid.id, s.invoice); });
         },
         std::nullopt},
        {"a refund of March",
         [](ClosedShop& s) {
             s.close();
             s.change([&](Workspace& b) { (void)s.pay(b, "2026-03-02", "120"); });
             BusinessDocument note = newCreditNote(s.books, s.invoice, day("2026-03-03"));
             note.lines.front().unitPrice = dec("10");
             s.change([&](Workspace& b) {
                 saveDocument(b, note);
                 issue(b, note.id);
             });
             return s.change([&](Workspace& b) {
                 (void)recordRefund(b, s.invoice, day("2026-03-04"), dec("12"), dec("1"), s.account("Bank account").id);
             });
         },
         std::nullopt},
        {"a credit note of March on an invoice of January",
         [](ClosedShop& s) {
             s.close();
             BusinessDocument note = newCreditNote(s.books, s.invoice, day("2026-03-03"));
             return s.change([&](Workspace& b) {
                 saveDocument(b, note);
                 issue(b, note.id);
             });
         },
         std::nullopt},
        {"the deletion of a draft dated in the closed period",
         [](ClosedShop& s) {
             const BusinessDocument draft = s.draft({{"Draft work", "1", "40"}}, "2026-01-20");
             saveDocument(s.books, draft);
             s.close();
             return s.change([&](Workspace& b) { deleteDraftDocument(b, draft.id); });
         },
         std::nullopt},
        {"an unfinished reconciliation of January",
         [](ClosedShop& s) {
             Reconciliation started = s.january();
             saveReconciliation(s.books, started);
             s.close();
             started.statementBalance = dec("10");
             return s.change([&](Workspace& b) { saveReconciliation(b, started); });
         },
         std::nullopt},
        {"the invoice's own details, issued in January",
         [](ClosedShop& s) {
             s.close();
             BusinessDocument edited = s.document(s.invoice);
             edited.memo = "Thank you";
             return s.change([&](Workspace& b) { editDetails(b, edited); });
         },
         day("2026-01-15")},
        {"a payment of January, the books closed after it",
         [](ClosedShop& s) {
             const ChangeSet paid = s.change([&](Workspace& b) { (void)s.pay(b, "2026-01-20", "50"); });
             s.close();
             return paid;
         },
         day("2026-01-20")},
        {"a finished reconciliation of January",
         [](ClosedShop& s) {
             Reconciliation done = s.january();
             (void)s.change([&](Workspace& b) { saveReconciliation(b, done); });
             done.completedOn = day("2026-02-01");
             const ChangeSet finished = s.change([&](Workspace& b) { saveReconciliation(b, done); });
             s.close();
             return finished;
         },
         day("2026-01-31")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosedShop shop;
        const ChangeSet set = c.change(shop);
        ASSERT_FALSE(set.changes.empty());
        const std::optional<HistoryError> problem = undoProblem(shop.books, set);
        if (c.refused) {
            EXPECT_EQ(problem, HistoryError::closedPeriod(*c.refused)) << (problem ? problem->what() : "none");
            continue;
        }
        EXPECT_EQ(problem, std::nullopt) << problem->what();
        for (const RecordChange& record : set.changes)
            if (const auto alone = undoProblem(shop.books, set, record.id))
                EXPECT_NE(alone->errorCase(), HistoryError::Case::closedPeriod) << record.collection;
        // The undo puts back every record as the change found it, and its redo as it left it.
        const Workspace changed = shop.books;
        const ChangeSet undone = undo(shop.books, set.id, ChangeAuthor::user(), false, shop.now += 3600);
        {
            TrackedRecords records(static_cast<const Workspace&>(shop.books));
            for (const RecordChange& record : set.changes) EXPECT_EQ(records.current(record), record.before);
        }
        EXPECT_EQ(undoProblem(shop.books, undone), std::nullopt);
        (void)undo(shop.books, undone.id, ChangeAuthor::user(), false, shop.now += 3600);
        expectSameBooks(shop.books, changed);
    }
}

// The issue's own books: the sample closed through 31 October 2026, a payment of 500 dated
// 31 December on INV-0015 (issued 18 September), then its removal. The removal's question
// promises an undo from Activity: the undo brings the payment and its posted entry back.
TEST(UndoClosedPeriodTest, ThePaymentRemovedFromAnInvoiceOfTheClosedPeriodComesBackWithItsEntry) {
    Workspace books = test::demoSample();
    ASSERT_EQ(books.closedThrough, day("2026-10-31"));
    const auto invoice = std::find_if(books.documents.begin(), books.documents.end(),
                                      [](const BusinessDocument& d) { return d.number == "INV-0015"; });
    ASSERT_NE(invoice, books.documents.end());
    ASSERT_EQ(invoice->issueDate, day("2026-09-18"));
    const Uuid invoiceID = invoice->id;
    const Uuid bank = std::find_if(books.accounts.begin(), books.accounts.end(), [](const Account& a) {
                          return a.isBank;
                      })->id;
    double now = noonOf(day("2026-12-31"));
    const auto record = [&](const std::function<void(Workspace&)>& edit) {
        const Workspace before = books;
        edit(books);
        return *recordChange(books, before, ChangeAuthor::user(), now += 3600);
    };
    Payment paid;
    record([&](Workspace& b) { paid = recordPayment(b, invoiceID, day("2026-12-31"), dec("500"), dec("1"), bank); });
    const Workspace withPayment = books;
    const ChangeSet removal = record([&](Workspace& b) { removePayment(b, paid.id, invoiceID); });
    EXPECT_EQ(undoProblem(books, removal), std::nullopt);
    (void)undo(books, removal.id, ChangeAuthor::user(), false, now += 3600);
    expectSameBooks(books, withPayment);
    const auto entry = std::find_if(books.entries.begin(), books.entries.end(),
                                    [&](const JournalEntry& e) { return e.id == paid.entryID; });
    ASSERT_NE(entry, books.entries.end());
    EXPECT_EQ(entry->status, EntryStatus::posted);
}

// An opening trade on the opening day stays open while the books are closed through that very
// day (the units held when the books start are entered afterwards): deleting it, and recording
// it, are undone with its entry. A purchase of that day is held by the closed period.
TEST(UndoClosedPeriodTest, AnOpeningTradeOnTheOpeningDayIsUndoneWithItsEntry) {
    Shop shop;
    shop.books.profile.openingDate = day("2026-01-01");
    shop.books.closedThrough = day("2026-01-01");
    Holding stock;
    stock.id = Uuid::random();
    stock.name = "Index fund";
    stock.currency = shop.books.reporting;
    save(shop.books, stock);
    InvestmentTrade opening;
    opening.id = Uuid::random();
    opening.holdingID = stock.id;
    opening.kind = TradeKind::opening;
    opening.date = day("2026-01-01");
    opening.quantity = dec("10");
    opening.price = dec("2");
    double now = noonOf(day("2026-03-10"));
    const auto record = [&](const std::function<void(Workspace&)>& edit) {
        const Workspace before = shop.books;
        edit(shop.books);
        return *recordChange(shop.books, before, ChangeAuthor::user(), now += 3600);
    };
    const ChangeSet recorded = record([&](Workspace& b) { (void)kelvo::record(b, opening, EntrySource::manual()); });
    ASSERT_EQ(shop.books.entries.size(), 1U);
    EXPECT_EQ(undoProblem(shop.books, recorded), std::nullopt);
    const Workspace held = shop.books;
    const ChangeSet deleted = record([&](Workspace& b) { deleteTrade(b, opening.id); });
    ASSERT_TRUE(shop.books.entries.empty());
    EXPECT_EQ(undoProblem(shop.books, deleted), std::nullopt);
    (void)undo(shop.books, deleted.id, ChangeAuthor::user(), false, now += 3600);
    expectSameBooks(shop.books, held);

    // The same trade as a purchase would be refused by the books, and its undo by the history.
    ChangeSet bought = recorded;
    for (RecordChange& change : bought.changes)
        if (change.collection == "trades" && change.after)
            if (auto trade = readRecordSide<InvestmentTrade>(change.after)) {
                trade->kind = TradeKind::buy;
                change.after = recordImage(*trade);
            }
    EXPECT_EQ(undoProblem(shop.books, bought), HistoryError::closedPeriod(day("2026-01-01")));
}

// A restored backup put the whole books back, the closed period included; its undo puts back the
// books it replaced, and its redo the backup again, whatever both hold in the closed period.
TEST(UndoClosedPeriodTest, ARestoredBackupIsUndoneAndRedoneWhateverTheClosedPeriodHolds) {
    ClosedShop shop;
    shop.close();
    const Workspace backup = shop.books;
    // Reopened, changed in January, closed again: the books now differ from the backup there.
    reopenBooks(shop.books);
    (void)shop.pay(shop.books, "2026-01-20", "50");
    shop.close();
    const Workspace current = shop.books;
    ChangeRecording recording;
    recording.action = ChangeSummary::Action::restored;
    recording.collection = std::string(backupCollection);
    recording.target = "2026-01-31";
    const ChangeSet restored = shop.change(
        [&](Workspace& b) {
            RecordList<ChangeSet> history = b.history;
            b = backup;
            b.history = std::move(history);
        },
        recording);
    EXPECT_EQ(undoProblem(shop.books, restored), std::nullopt);
    const ChangeSet undone = undo(shop.books, restored.id, ChangeAuthor::user(), false, shop.now += 3600);
    expectSameBooks(shop.books, current);
    EXPECT_EQ(undoProblem(shop.books, undone), std::nullopt);
    (void)undo(shop.books, undone.id, ChangeAuthor::user(), false, shop.now += 3600);
    expectSameBooks(shop.books, backup);
}

} // namespace
} // namespace kelvo
