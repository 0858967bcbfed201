#include <array>
#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/IdIndex.h"
#include "core/base/UnicodeText.h"
#include "core/books/EntryEditing.h"
#include "core/books/InvestmentGuard.h"
#include "core/books/TradeIndex.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentLists.h"
#include "core/history/HistoryDiff.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"
#include "support/DocumentShop.h"
#include "support/FullBooks.h"

namespace kelvo {
namespace {

// Asks every index of the books a question twice, so each one is built.
void askEveryIndex(const Workspace& books) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(JournalIndex::firstPosition(books.entries, books.entries[0].id), 0u);
        EXPECT_GE(JournalIndex::highestNumber(books.entries, "JE-"), 0);
        EXPECT_TRUE(JournalIndex::accountIDs(books.accounts).contains(books.accounts[0].id));
        EXPECT_EQ(TradeIndex::position(books.trades, books.trades[0].id), 0u);
        EXPECT_EQ(DocumentIndex::firstPosition(books.documents, books.documents[0].id), 0u);
        EXPECT_GE(DocumentIndex::highestNumber(books.documents, NumberGroup::invoices, "INV-"), 0);
        (void)entryLock(books, books.entries[0]);
        for (const JournalEntry& entry : books.entries) {
            try {
                checkNotInvestmentAccounts(books, entry);
            } catch (const InvestmentError&) {
            }
        }
    }
}

// Closing books drops them whole: no index built while they were open keeps a list alive.
TEST(BooksIndexesTest, ClosedBooksAreFreedWhateverWasAskedOfThem) {
    auto books = std::make_unique<Workspace>(test::fullBooks());
    ASSERT_FALSE(books->holdings.empty());
    askEveryIndex(*books);
    const std::weak_ptr<const JournalEntry> entry = books->entries.element(0);
    const std::weak_ptr<const Account> account = books->accounts.element(0);
    const std::weak_ptr<const InvestmentTrade> trade = books->trades.element(0);
    const std::weak_ptr<const Holding> holding = books->holdings.element(0);
    const std::weak_ptr<const BusinessDocument> document = books->documents.element(0);
    const std::weak_ptr<const InvestmentRevaluation> revaluation = books->revaluations.element(0);

    books.reset();

    EXPECT_TRUE(entry.expired());
    EXPECT_TRUE(account.expired());
    EXPECT_TRUE(trade.expired());
    EXPECT_TRUE(holding.expired());
    EXPECT_TRUE(document.expired());
    EXPECT_TRUE(revaluation.expired());
}

// Indexes follow edits made on copies of the books, and the books copied from keep answering
// for themselves.
TEST(BooksIndexesTest, EditsOnCopiesAnswerForEachState) {
    const Workspace before = test::fullBooks();
    askEveryIndex(before);
    Workspace after = before;
    JournalEntry added = after.entries[0];
    added.id = Uuid::random();
    added.number = "JE-9999";
    JournalIndex::append(after.entries, added);
    EXPECT_EQ(JournalIndex::firstPosition(after.entries, added.id), after.entries.size() - 1);
    EXPECT_EQ(JournalIndex::firstPosition(before.entries, added.id), std::nullopt);
    EXPECT_EQ(JournalIndex::highestNumber(after.entries, "JE-"), 9999);
    EXPECT_LT(JournalIndex::highestNumber(before.entries, "JE-"), 9999);

    JournalEntry changed = after.entries[0];
    changed.memo = "Changed";
    JournalIndex::replace(after.entries, 0, changed);
    EXPECT_EQ(JournalIndex::firstPosition(after.entries, added.id), after.entries.size() - 1);
    JournalIndex::removeAll(after.entries, 0);
    EXPECT_EQ(JournalIndex::firstPosition(after.entries, changed.id), std::nullopt);
    EXPECT_EQ(JournalIndex::firstPosition(before.entries, changed.id), 0u);
}

// Removing a document through the index leaves look-ups that forget it: its number is free
// again and no longer the highest, the documents after it move up a place, and the books copied
// from still answer for themselves.
TEST(BooksIndexesTest, RemovedDocumentLeavesTheLookUpsOfTheStateAfter) {
    Workspace before = test::fullBooks();
    BusinessDocument last = before.documents[0];
    last.id = Uuid::random();
    last.kind = DocumentKind::invoice;
    last.quoteStatus.reset();
    last.creditFor.reset();
    last.number = "INV-9999";
    BusinessDocument after = last;
    after.id = Uuid::random();
    after.number = "INV-0005";
    DocumentIndex::append(before.documents, last);
    DocumentIndex::append(before.documents, after);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(DocumentIndex::firstPosition(before.documents, after.id), 2u);
        ASSERT_EQ(DocumentIndex::highestNumber(before.documents, NumberGroup::invoices, "INV-"), 9999);
        ASSERT_TRUE(DocumentIndex::numberTaken(before.documents, DocumentKind::invoice, "inv-9999", std::nullopt));
    }
    Workspace removed = before;
    DocumentIndex::removeAll(removed.documents, 1);
    EXPECT_EQ(DocumentIndex::firstPosition(removed.documents, after.id), 1u);
    EXPECT_EQ(DocumentIndex::firstPosition(removed.documents, last.id), std::nullopt);
    EXPECT_EQ(DocumentIndex::highestNumber(removed.documents, NumberGroup::invoices, "INV-"), 5);
    EXPECT_FALSE(DocumentIndex::numberTaken(removed.documents, DocumentKind::invoice, "INV-9999", std::nullopt));
    EXPECT_EQ(DocumentIndex::firstPosition(before.documents, last.id), 1u);
    EXPECT_EQ(DocumentIndex::highestNumber(before.documents, NumberGroup::invoices, "INV-"), 9999);
}

// A replacement that renumbers an entry carries the look-ups over: the highest number is found
// again when the old number held it and rises with the new one. Removing the first of two
// entries or documents that share an id leaves the second, now found first, and a removal of an
// id stored once keeps the id index.
TEST(BooksIndexesTest, RenumberedAndFirstRemovedRecordsLeaveLookUpsAsFresh) {
    const Uuid shared = Uuid::random();
    RecordList<JournalEntry> entries;
    RecordList<BusinessDocument> documents;
    for (int i = 1; i <= 600; ++i) {
        JournalEntry entry;
        entry.id = i == 300 || i == 450 ? shared : Uuid::random();
        entry.number = "JE-" + std::to_string(i);
        entries.append(entry);
        BusinessDocument document;
        document.id = entry.id;
        document.number = "INV-" + std::to_string(i);
        documents.append(document);
    }
    const auto expectAsFresh = [](const RecordList<JournalEntry>& list) {
        const RecordList<JournalEntry> fresh(list.toVector());
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(JournalIndex::highestNumber(list, "JE-"), JournalIndex::highestNumber(fresh, "JE-"));
            for (const JournalEntry& entry : fresh) {
                ASSERT_EQ(JournalIndex::firstPosition(list, entry.id), JournalIndex::firstPosition(fresh, entry.id));
            }
        }
    };
    expectAsFresh(entries);

    RecordList<JournalEntry> lowered = entries;
    JournalEntry last = lowered[599];
    last.number = "JE-7";
    JournalIndex::replace(lowered, 599, last);
    EXPECT_NE(lowered.attachment<IdIndex>(), nullptr);
    EXPECT_EQ(JournalIndex::highestNumber(lowered, "JE-"), 599);
    RecordList<JournalEntry> raised = lowered;
    JournalEntry early = raised[10];
    early.number = "JE-9000";
    JournalIndex::replace(raised, 10, early);
    EXPECT_EQ(JournalIndex::highestNumber(raised, "JE-"), 9000);
    EXPECT_EQ(JournalIndex::highestNumber(lowered, "JE-"), 599) << "the state before answers for itself";
    expectAsFresh(raised);

    RecordList<JournalEntry> once = raised;
    JournalIndex::removeFirst(once, 10);
    EXPECT_NE(once.attachment<IdIndex>(), nullptr);
    EXPECT_EQ(JournalIndex::highestNumber(once, "JE-"), 599);
    expectAsFresh(once);
    RecordList<JournalEntry> twice = once;
    JournalIndex::removeFirst(twice, 298);
    ASSERT_EQ(twice.size(), 598u);
    EXPECT_EQ(twice[447].number, "JE-450");
    EXPECT_EQ(JournalIndex::firstPosition(twice, shared), 447u);
    expectAsFresh(twice);

    for (int round = 0; round < 2; ++round) (void)DocumentIndex::firstPosition(documents, shared);
    DocumentIndex::removeFirst(documents, 299);
    ASSERT_EQ(documents.size(), 599u);
    EXPECT_EQ(documents[448].number, "INV-450");
    EXPECT_EQ(DocumentIndex::firstPosition(documents, shared), 448u);
    const Uuid alone = documents[5].id;
    for (int round = 0; round < 2; ++round) (void)DocumentIndex::firstPosition(documents, alone);
    DocumentIndex::removeFirst(documents, 5);
    EXPECT_NE(documents.attachment<IdIndex>(), nullptr);
    EXPECT_EQ(DocumentIndex::firstPosition(documents, alone), std::nullopt);
    EXPECT_EQ(DocumentIndex::firstPosition(documents, shared), 447u);
}

// Every position of an id, whether the state has its id index yet or not: an id held once, by
// several entries, or by none.
TEST(BooksIndexesTest, PositionsOfAnIdAreThoseOfEveryEntryHoldingIt) {
    const Uuid once = Uuid::random();
    const Uuid thrice = Uuid::random();
    RecordList<JournalEntry> entries;
    for (const Uuid& id : {thrice, once, thrice, Uuid::random(), thrice}) {
        JournalEntry entry;
        entry.id = id;
        entries.append(entry);
    }
    const RecordList<JournalEntry> fresh(entries.toVector());
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(JournalIndex::positions(entries, thrice), (std::vector<std::size_t>{0, 2, 4})) << round;
        EXPECT_EQ(JournalIndex::positions(entries, once), std::vector<std::size_t>{1}) << round;
        EXPECT_EQ(JournalIndex::positions(entries, Uuid::random()), std::vector<std::size_t>{}) << round;
    }
    EXPECT_EQ(JournalIndex::positions(fresh, once), std::vector<std::size_t>{1}) << "without an index";
}

std::string lowerCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The answers of the journal's and the documents' look-ups on `books`, asked twice so each index
// is built, equal those on a fresh copy of the lists (no look-up carried over from an edit).
void expectSameAnswersAsFresh(const Workspace& books, const std::vector<Uuid>& entryIDs,
                              const std::vector<Uuid>& documentIDs) {
    const RecordList<JournalEntry> entries(books.entries.toVector());
    const RecordList<BusinessDocument> documents(books.documents.toVector());
    for (int round = 0; round < 2; ++round) {
        for (const Uuid& id : entryIDs) {
            ASSERT_EQ(JournalIndex::firstPosition(books.entries, id), JournalIndex::firstPosition(entries, id));
        }
        for (const Uuid& id : documentIDs) {
            ASSERT_EQ(DocumentIndex::firstPosition(books.documents, id), DocumentIndex::firstPosition(documents, id));
        }
        for (const BusinessDocument& document : documents) {
            for (const std::string& number : {document.number, lowerCased(document.number), document.number + "0"}) {
                for (const DocumentKind kind : {DocumentKind::invoice, DocumentKind::bill}) {
                    ASSERT_EQ(DocumentIndex::numberTaken(books.documents, kind, number, std::nullopt),
                              DocumentIndex::numberTaken(documents, kind, number, std::nullopt))
                        << number;
                    ASSERT_EQ(DocumentIndex::numberTaken(books.documents, kind, number, document.id),
                              DocumentIndex::numberTaken(documents, kind, number, document.id))
                        << number;
                }
            }
        }
        ASSERT_EQ(JournalIndex::highestNumber(books.entries, "JE-"), JournalIndex::highestNumber(entries, "JE-"));
        ASSERT_EQ(DocumentIndex::highestNumber(books.documents, NumberGroup::invoices, "INV-"),
                  DocumentIndex::highestNumber(documents, NumberGroup::invoices, "INV-"));
    }
}

// Random runs of appends, replacements and removals, each on a copy of the books before (kept
// alive, as the window app keeps the state it edits from), leave look-ups that answer as ones
// built afresh on every state: the carried-over id index, positions and highest numbers never
// go stale, and the change history reads the same changes through them.
TEST(BooksIndexesTest, LookUpsCarriedAcrossRandomEditsAnswerAsFreshOnes) {
    std::mt19937 random(29);
    std::vector<Workspace> states{test::fullBooks()};
    std::vector<Uuid> entryIDs;
    std::vector<Uuid> documentIDs;
    for (const JournalEntry& entry : states.back().entries) entryIDs.push_back(entry.id);
    for (const BusinessDocument& document : states.back().documents) documentIDs.push_back(document.id);
    expectSameAnswersAsFresh(states.back(), entryIDs, documentIDs);
    for (int step = 0; step < 400; ++step) {
        Workspace books = states.back();
        const int pick = std::uniform_int_distribution<int>(0, 6)(random);
        const std::size_t entryAt = random() % books.entries.size();
        if (pick == 0) {
            JournalEntry added = books.entries[entryAt];
            added.id = Uuid::random();
            added.number = "JE-" + std::to_string(100 + random() % 5000);
            entryIDs.push_back(added.id);
            JournalIndex::append(books.entries, std::move(added));
        } else if (pick == 1) {
            JournalEntry changed = books.entries[entryAt];
            changed.memo = "Step " + std::to_string(step);
            JournalIndex::replace(books.entries, entryAt, std::move(changed));
        } else if (pick == 2 && books.entries.size() > 2) {
            JournalIndex::removeAll(books.entries, entryAt);
        } else if (pick == 3) {
            BusinessDocument added = books.documents[random() % books.documents.size()];
            added.id = Uuid::random();
            added.number = "INV-" + std::to_string(random() % 9000);
            documentIDs.push_back(added.id);
            DocumentIndex::append(books.documents, std::move(added));
        } else if (pick == 4) {
            const std::size_t at = random() % books.documents.size();
            BusinessDocument changed = books.documents[at];
            if (random() % 2 == 0) {
                changed.number = (random() % 3 == 0 ? "inv-" : "INV-") + std::to_string(random() % 9000);
            }
            if (random() % 5 == 0) {
                changed.kind = changed.kind == DocumentKind::invoice ? DocumentKind::bill : DocumentKind::invoice;
            }
            changed.memo = "Step " + std::to_string(step);
            DocumentIndex::replace(books.documents, at, std::move(changed));
        } else if (pick == 6 && books.documents.size() > 2) {
            DocumentIndex::removeAll(books.documents, random() % books.documents.size());
        } else {
            // Questions on the state as it stands build its look-ups before the next edit.
            (void)DocumentIndex::numberTaken(books.documents, DocumentKind::invoice, "INV-1", std::nullopt);
            (void)JournalIndex::firstPosition(books.entries, entryIDs[random() % entryIDs.size()]);
            (void)JournalIndex::firstPosition(books.entries, entryIDs[random() % entryIDs.size()]);
        }
        const Workspace& before = states.back();
        const Workspace freshBefore = [&] {
            Workspace copy = before;
            copy.entries = RecordList<JournalEntry>(before.entries.toVector());
            copy.documents = RecordList<BusinessDocument>(before.documents.toVector());
            return copy;
        }();
        ASSERT_EQ(changes(before, books), changes(freshBefore, books)) << "step " << step;
        states.push_back(std::move(books));
        if (step % 10 == 0) {
            expectSameAnswersAsFresh(states.back(), entryIDs, documentIDs);
            expectSameAnswersAsFresh(states[random() % states.size()], entryIDs, documentIDs);
        }
    }
    expectSameAnswersAsFresh(states.back(), entryIDs, documentIDs);
}

// An entry found by its number through the journal's number index, carried across random
// appends, postings moved to the end, replacements (renumbering ones too) and removals on
// copies of the books, is the entry a walk comparing numbers ignoring case finds, in plain
// ASCII, in other scripts and in numbers several entries share, on every state kept.
TEST(BooksIndexesTest, EntriesFoundByNumberAcrossRandomEditsAreThoseAWalkFinds) {
    std::mt19937 random(53);
    const std::vector<std::string> prefixes{"JE-", "je-", "Ä-", "ä-", "\u212A-", "k-"};
    const auto number = [&] { return prefixes[random() % prefixes.size()] + std::to_string(random() % 400); };
    RecordList<JournalEntry> first;
    for (int i = 0; i < 300; ++i) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = number();
        first.append(entry);
    }
    const auto walked = [](const RecordList<JournalEntry>& entries, const std::string& wanted) {
        for (std::size_t at = 0; at < entries.size(); ++at) {
            if (UnicodeText::equalIgnoringCase(entries[at].number, wanted)) return std::optional(at);
        }
        return std::optional<std::size_t>();
    };
    const auto expectAsWalked = [&](const RecordList<JournalEntry>& entries, int step) {
        for (int round = 0; round < 2; ++round) {
            for (const JournalEntry& entry : entries) {
                for (const std::string& wanted : {entry.number, UnicodeText::uppercased(entry.number), entry.number + "0"}) {
                    ASSERT_EQ(JournalIndex::firstNumbered(entries, wanted), walked(entries, wanted))
                        << wanted << " at step " << step;
                }
            }
        }
    };
    std::vector<RecordList<JournalEntry>> states{first};
    for (int step = 0; step < 300; ++step) {
        RecordList<JournalEntry> entries = states.back();
        const std::size_t at = random() % entries.size();
        switch (random() % 6) {
        case 0: {
            JournalEntry added;
            added.id = Uuid::random();
            added.number = number();
            JournalIndex::append(entries, std::move(added));
            break;
        }
        case 1: {
            JournalEntry moved = entries[at];
            if (random() % 3 == 0) moved.number = number();
            JournalIndex::moveToEnd(entries, at, std::move(moved));
            break;
        }
        case 2: {
            JournalEntry changed = entries[at];
            if (random() % 2 == 0) changed.number = number();
            JournalIndex::replace(entries, at, std::move(changed));
            break;
        }
        case 3:
            if (entries.size() > 2) JournalIndex::removeAll(entries, at);
            break;
        default:
            // Questions on the state as it stands build its index before the next edit.
            (void)JournalIndex::firstNumbered(entries, entries[at].number);
            (void)JournalIndex::firstNumbered(entries, number());
            break;
        }
        states.push_back(std::move(entries));
        if (step % 20 == 0) {
            expectAsWalked(states.back(), step);
            expectAsWalked(states[random() % states.size()], step);
        }
    }
    expectAsWalked(states.back(), 300);
}

// The open documents carried across random edits on copies of the books (payments that settle,
// part-pay and overpay, status changes, plans' open terms, appends, removals, a tax rate
// changed) are those a walk over every document finds, and the whole books' unpaid lists read
// from them exactly as the lists of all the documents do, rows and order alike.
TEST(BooksIndexesTest, OpenDocumentsCarriedAcrossRandomEditsAreThoseAWalkFinds) {
    std::mt19937 random(41);
    const LocalDate today(2026, 3, 10);
    // Invoices and bills with and without tax, a plan billed term by term, a credit note and a
    // quote, issued or drafts.
    test::Shop shop;
    for (int i = 0; i < 24; ++i) {
        BusinessDocument document = shop.draft({{"Work", "2", "50", std::nullopt, i % 2 ? std::optional(shop.vat.id) : std::nullopt}},
                                               "2026-02-01", i % 3 ? DocumentKind::invoice : DocumentKind::bill);
        document.number = "INV-" + std::to_string(100 + i);
        document.dueDate = today.addingDays(i - 12);
        document.status = i % 5 ? DocumentStatus::issued : DocumentStatus::draft;
        if (i == 7) document.creditFor = Uuid::random();
        if (i == 8) document.quoteStatus = QuoteStatus::declined;
        if (i == 9 || i == 10) {
            PaymentTerm billed{Uuid::random(), today.addingDays(-5), test::dec("40"), std::nullopt, today, Uuid::random()};
            PaymentTerm later{Uuid::random(), today.addingDays(25), test::dec("60"), std::nullopt, std::nullopt,
                              std::nullopt};
            document.plan = PaymentPlan{i == 9 ? PlanBilling::eachTerm : PlanBilling::upFront, {billed, later}};
        }
        shop.books.documents.append(std::move(document));
    }
    std::vector<Workspace> states{shop.books};
    const auto expectAsWalked = [&](const Workspace& books, int step) {
        const std::vector<TaxCode> codes = taxCodesOf(books);
        std::vector<std::size_t> walked;
        for (std::size_t at = 0; at < books.documents.size(); ++at)
            if (listedAsUnpaid(books.documents[at], codes)) walked.push_back(at);
        EXPECT_EQ(DocumentIndex::openPositions(books.documents, codes), walked) << "step " << step;
        EXPECT_EQ(unpaidDocuments(books, today, 7), unpaidDocuments(books, books.documents.toVector(), today, 7))
            << "step " << step;
        // The shared lists show the same rows, each naming its document's place.
        const SharedUnpaidDocuments shared = sharedUnpaidDocuments(books, today, 7);
        const UnpaidDocuments copied = unpaidDocuments(books, books.documents.toVector(), today, 7);
        const auto rowsOf = [&](std::span<const SharedListRow> rows) {
            std::vector<DocumentListRow> made;
            for (const SharedListRow& kept : rows) {
                made.push_back(*kept.row);
                EXPECT_EQ(books.documents[kept.position].id, kept.row->document.id) << "step " << step;
            }
            return made;
        };
        EXPECT_EQ((UnpaidDocuments{rowsOf(shared.refundDue), rowsOf(shared.overdue), rowsOf(shared.dueSoon),
                                   rowsOf(shared.later), rowsOf(shared.drafts)}),
                  copied)
            << "step " << step;
    };
    expectAsWalked(states.back(), -1);
    int opened = 0;
    int closed = 0;
    for (int step = 0; step < 300; ++step) {
        Workspace books = states.back();
        const std::vector<TaxCode> codes = taxCodesOf(books);
        const std::size_t at = random() % books.documents.size();
        BusinessDocument changed = books.documents[at];
        const bool wasOpen = listedAsUnpaid(changed, codes);
        const int pick = std::uniform_int_distribution<int>(0, 9)(random);
        if (pick <= 2) {
            // A payment of the balance, of part of it or of more than it; or none at all.
            const Decimal balance = changed.balanceDue(codes);
            Payment payment;
            payment.id = Uuid::random();
            payment.date = today.addingDays(-static_cast<int>(random() % 60));
            payment.rate = Decimal(1);
            const int share = static_cast<int>(random() % 4);
            payment.amount = share == 0 ? balance : share == 1 ? Decimal(1) : balance + Decimal(5);
            if (share == 3) {
                changed.payments.clear();
            } else {
                changed.payments.push_back(payment);
            }
        } else if (pick == 3) {
            changed.status = std::array{DocumentStatus::draft, DocumentStatus::issued,
                                        DocumentStatus::voided}[random() % 3];
        } else if (pick == 4) {
            changed.memo = "Step " + std::to_string(step);
        } else if (pick == 5) {
            changed.dueDate = today.addingDays(static_cast<int>(random() % 40) - 20);
        }
        if (pick <= 5) {
            DocumentIndex::replace(books.documents, at, changed);
            if (listedAsUnpaid(changed, codes) != wasOpen) ++(wasOpen ? closed : opened);
        } else if (pick <= 7) {
            // A second append finds the state after the first held by these books alone.
            for (int i = 0, count = 1 + static_cast<int>(random() % 2); i < count; ++i) {
                changed.id = Uuid::random();
                changed.number = "INV-" + std::to_string(9000 + 2 * step + i);
                DocumentIndex::append(books.documents, changed);
            }
        } else if (pick == 8 && books.documents.size() > 2) {
            // Removed through the index, or straight from the list (which then starts afresh).
            if (random() % 3 != 0) {
                DocumentIndex::removeAll(books.documents, at);
            } else {
                const Uuid gone = books.documents[at].id;
                books.documents.eraseIf([&](const BusinessDocument& document) { return document.id == gone; });
            }
        } else if (!books.taxCodes.empty()) {
            TaxCode code = books.taxCodes[0];
            code.rate = code.rate + Decimal(1) / Decimal(100);
            books.taxCodes.replace(0, code);
        }
        // Asking on some states only: the next edit then carries over what was asked or nothing.
        if (random() % 3 != 0) expectAsWalked(books, step);
        states.push_back(std::move(books));
        if (step % 25 == 0) expectAsWalked(states[random() % states.size()], step);
    }
    expectAsWalked(states.back(), 300);
    // The run moved documents both ways: settled ones left the set and others came back.
    EXPECT_GE(opened, 5) << closed;
    EXPECT_GE(closed, 5) << opened;
}

} // namespace
} // namespace kelvo
