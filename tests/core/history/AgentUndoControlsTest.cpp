// Each kind of change an agent makes, then a later change on the same records, then every way
// back: "Undo anyway" on the agent's change, and the plain undos and redos in turn. After each
// step the books' control accounts (receivables and payables) equal their open documents, and
// every payment and issued document still has its posted entry: an undo never leaves half of a
// change behind, such as a later payment's bank entry received on no invoice.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/ControlChecks.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/ledger/JournalIndex.h"
#include "support/DocumentShop.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

constexpr const char* helper = "Month-End Helper";

struct AgentBooks : WorkShop {
    // The clock for recorded changes and undos. Each one moves it on by 3600 seconds, so no two
    // sets of a case share a time, and it starts after the March dates the cases post on.
    double now = noonOf(day("2026-03-10"));

    /// Runs the tool as the agent does over MCP and records its change as the agent's.
    ChangeSet agent(std::string_view tool, std::string_view arguments) {
        // The change is found by comparing the books before and after the tool, so this copy has
        // to be taken before the run.
        const Workspace before = books;
        (void)run(tool, args(arguments), AgentPermission::allow, helper);
        const std::optional<ChangeSet> set = recordChange(books, before, ChangeAuthor::agent(helper, "mcp"), now += 3600);
        EXPECT_TRUE(set) << tool << " changed nothing";
        // When nothing changed, an empty set is returned and the test stops at its check for empty
        // changes.
        return set.value_or(ChangeSet{});
    }

    /// An invoice of 100 to Acme, issued on 1 March, with its number.
    std::string invoice() { return issued(draft({{"Design", "1", "100"}})).number; }
    /// A bill of 80, issued on 1 March, with its number.
    std::string bill() {
        return issued(draft({{"Hosting", "1", "80"}}, "2026-03-01", DocumentKind::bill)).number;
    }
};

// `rest` has to bring its own leading comma: number 7 with ,"amount":"60" gives
// {"number":"7","amount":"60"}. Nothing is escaped, so neither text may hold a stray quote. The
// issuing cases pass a draft's id as the number.
std::string numbered(const std::string& number, std::string_view rest = "") {
    return R"({"number":")" + number + "\"" + std::string(rest) + "}";
}

/// A payment of `amount` on `date` into the bank account, on the document `number`.
std::string payment(const std::string& number, const char* amount, const char* date) {
    return numbered(number, std::string(R"(,"bank_account_code":"1010","amount":")") + amount + R"(","date":")" + date +
                                "\"");
}

// The receivables and payables against their open documents, and every posting a document
// names present and posted; a failure names what disagrees.
::testing::AssertionResult controlsAgree(const Workspace& books) {
    for (const DocumentKind kind : {DocumentKind::invoice, DocumentKind::bill}) {
        // The date lies far beyond every posting in these cases, so none is left out of the
        // balance. When there is no check for a kind, that kind counts as agreeing.
        const std::optional<ControlCheck> check = controlCheck(books, kind, LocalDate(2099, 12, 31));
        if (check && !check->difference().isZero())
            return ::testing::AssertionFailure() << check->accountNames() << " holds " << check->ledger.toString()
                                                 << ", the open documents " << check->openDocuments.toString();
    }
    // A missing entry gives null and counts as not posted, just like an entry with another status.
    const auto posted = [&](const Uuid& id) {
        const JournalEntry* entry = JournalIndex::firstWithID(books.entries, id);
        return entry && entry->status == EntryStatus::posted;
    };
    for (const BusinessDocument& document : books.documents) {
        // Drafts and voided documents are passed over: only an issued document must have its
        // postings in place.
        if (document.status != DocumentStatus::issued) continue;
        for (const Uuid& id : document.postedEntryIDs())
            if (!posted(id)) return ::testing::AssertionFailure() << document.number << " has no posted entry";
        for (const Payment& payment : document.payments)
            if (!posted(payment.entryID))
                return ::testing::AssertionFailure() << "a payment on " << document.number << " has no posted entry";
    }
    return ::testing::AssertionSuccess();
}

// Gives back the set that the undo itself recorded. Passing that set in again is the redo. The
// clock moves on even when undo throws, because the argument is evaluated before the call.
ChangeSet undone(Workspace& books, const ChangeSet& set, bool force, double& now) {
    return undo(books, set.id, ChangeAuthor::user(), force, now += 3600);
}

TEST(AgentUndoControlsTest, EveryUndoOfAnAgentsChangeKeepsTheControlAccountsEqualToTheirDocuments) {
    struct Case {
        const char* name;
        // Makes the agent's change and the later one on the same records; gives both.
        std::function<std::pair<ChangeSet, ChangeSet>(AgentBooks&)> changes;
        // Whether "Undo anyway" on the agent's change goes on; else it names the later change.
        bool forcedUndoes;
    };
    const Case cases[] = {
        {"a payment, then a later payment on the same invoice",
         [](AgentBooks& b) {
             // The two payments of 50 settle the invoice of 100 exactly. Forcing back only the
             // first would split the second from the state it was made on, so it is refused.
             const std::string number = b.invoice();
             ChangeSet first = b.agent("record_payment", payment(number, "50", "2026-03-02"));
             ChangeSet second = b.agent("record_payment", payment(number, "50", "2026-03-03"));
             return std::pair{first, second};
         },
         false},
        {"a bill paid, then paid again",
         [](AgentBooks& b) {
             // The same on the payables side: 30 and 50 settle the bill of 80.
             const std::string number = b.bill();
             ChangeSet first = b.agent("record_payment", payment(number, "30", "2026-03-02"));
             ChangeSet second = b.agent("record_payment", payment(number, "50", "2026-03-03"));
             return std::pair{first, second};
         },
         false},
        {"a draft issued, then paid",
         [](AgentBooks& b) {
             BusinessDocument draft = b.draft({{"Design", "1", "100"}});
             // Saved straight into the books rather than by the agent, so that issuing it is the
             // agent's first recorded change.
             saveDocument(b.books, draft);
             ChangeSet first = b.agent("issue_document", numbered(draft.id.toString()));
             // Read back from the books, because the local draft is a copy from before the issue
             // and does not have the number given then.
             const std::string number = b.document(draft.id).number;
             ChangeSet second = b.agent("record_payment", payment(number, "100", "2026-03-04"));
             return std::pair{first, second};
         },
         false},
        {"an invoice drafted, then issued",
         [](AgentBooks& b) {
             ChangeSet first = b.agent("draft_document", R"({"kind":"invoice","contact_name":"Acme","lines":[)"
                                                         R"({"description":"Design","unit_price":"100",)"
                                                         R"("account_code":"4000"}]})");
             // The agent's new draft is the last document in the books and is named by its id, as
             // it has not been issued yet.
             ChangeSet second = b.agent("issue_document", numbered(b.books.documents.back().id.toString()));
             return std::pair{first, second};
         },
         false},
        {"an invoice issued, then voided",
         [](AgentBooks& b) {
             BusinessDocument draft = b.draft({{"Design", "1", "100"}});
             saveDocument(b.books, draft);
             ChangeSet first = b.agent("issue_document", numbered(draft.id.toString()));
             // Here the later change voids the very document that was issued, and the forced undo
             // is expected to go on.
             ChangeSet second = b.agent("void_document", numbered(b.document(draft.id).number));
             return std::pair{first, second};
         },
         true},
        {"a payment, then removed",
         [](AgentBooks& b) {
             const std::string number = b.invoice();
             ChangeSet first = b.agent("record_payment", payment(number, "60", "2026-03-02"));
             // The payment to remove is picked out by its amount, 60. With it gone, no later
             // payment depends on the first change.
             ChangeSet second = b.agent("remove_payment", numbered(number, R"(,"amount":"60")"));
             return std::pair{first, second};
         },
         true},
        {"a payment, then a credit note on the same invoice",
         [](AgentBooks& b) {
             const std::string number = b.invoice();
             ChangeSet first = b.agent("record_payment", payment(number, "50", "2026-03-02"));
             // The credit of 20 and the payment of 50 together stay below the invoice's 100, so
             // both fit on it.
             ChangeSet second = b.agent("credit_document",
                                        numbered(number, R"(,"issue":true,"lines":[{"description":"Discount",)"
                                                         R"("unit_price":"20","account_code":"4000"}])"));
             return std::pair{first, second};
         },
         false},
        {"a credit note, then a refund of it",
         [](AgentBooks& b) {
             const std::string number = b.invoice();
             (void)b.paid(b.books.documents.back().id, "2026-03-02", "100");
             // The invoice was paid in full just before, outside the agent's changes, so the
             // credit of 40 finds nothing open to reduce and can be refunded in the next step.
             ChangeSet first = b.agent("credit_document",
                                       numbered(number, R"(,"issue":true,"lines":[{"description":"Discount",)"
                                                        R"("unit_price":"40","account_code":"4000"}])"));
             ChangeSet second = b.agent("record_refund", numbered(number, R"(,"bank_account_code":"1010")"));
             return std::pair{first, second};
         },
         false},
        {"an entry posted, then moved to another account",
         [](AgentBooks& b) {
             ChangeSet first = b.agent("draft_journal_entry",
                                       R"({"date":"2026-03-05","memo":"Paper","post":true,"lines":[)"
                                       R"({"account_code":"6100","debit":"30"},{"account_code":"1010","credit":"30"}]})");
             // The arguments are built before the tool runs, so the last entry is still the one
             // just posted. Its 30 moves from account 6100 to 6000.
             ChangeSet second = b.agent("recategorize_entry", R"({"number":")" + b.books.entries.back().number +
                                                                  R"(","from_account_code":"6100","to_account_code":"6000"})");
             return std::pair{first, second};
         },
         true},
        {"statement lines recorded, then one voided",
         [](AgentBooks& b) {
             ChangeSet first = b.agent("record_transactions",
                                       R"({"post":true,"transactions":[)"
                                       R"({"date":"2026-03-06","amount":"-40","bank_account_code":"1010","account_code":"6100"},)"
                                       R"({"date":"2026-03-07","amount":"-25","bank_account_code":"1010","account_code":"6100"}]})");
             // Voids only the last of the two recorded entries, so the later change overlaps just
             // a part of the agent's.
             ChangeSet second = b.agent("void_entry", R"({"number":")" + b.books.entries.back().number + R"("})");
             return std::pair{first, second};
         },
         true},
        {"a contact saved, then changed",
         [](AgentBooks& b) {
             ChangeSet first = b.agent("save_contact", R"({"name":"Birch Studio"})");
             // The same name finds the saved contact, so this changes its phone instead of adding
             // a contact. No account is involved.
             ChangeSet second = b.agent("save_contact", R"({"name":"Birch Studio","phone":"555-0100"})");
             return std::pair{first, second};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh shop for each case, so neither the books nor the clock carry over from the one
        // before.
        AgentBooks shop;
        const auto [change, later] = c.changes(shop);
        // An empty set here means a tool did nothing, and the undo steps would then prove nothing,
        // so the test stops.
        ASSERT_FALSE(change.changes.empty());
        ASSERT_FALSE(later.changes.empty());
        ASSERT_TRUE(controlsAgree(shop.books));

        // "Undo anyway" on the agent's change, as Activity offers it for records changed since.
        {
            // Worked on a copy: the plain way back below needs the books as they were after both
            // changes, and the catch block compares against them.
            Workspace books = shop.books;
            // Asked before the undo, on the same books, because the answer has to foretell the
            // outcome: no problem when the undo goes on, and the very error that is thrown when it
            // is refused.
            const std::optional<HistoryError> asked = UndoChecks(books).forcedProblem(change);
            try {
                const ChangeSet made = undone(books, change, true, shop.now);
                // Reached only when the undo did not throw, so a case that expects a refusal fails
                // here.
                EXPECT_TRUE(c.forcedUndoes) << "undone anyway, splitting the later change";
                EXPECT_FALSE(asked) << asked->what();
                EXPECT_TRUE(controlsAgree(books)) << "after Undo anyway";
                (void)undone(books, made, false, shop.now);
                EXPECT_TRUE(controlsAgree(books)) << "after its redo";
            } catch (const HistoryError& error) {
                // A throw from the redo above ends up here too, and fails the case, as
                // forcedUndoes is true by then.
                EXPECT_FALSE(c.forcedUndoes) << error.what();
                EXPECT_EQ(error.errorCase(), HistoryError::Case::splitsLater) << error.what();
                EXPECT_EQ(asked, error);
                // A refused undo must leave the books exactly as they were, with nothing half
                // applied.
                EXPECT_EQ(books, shop.books);
            }
        }

        // The plain way back: the later change first, then the agent's, then both again.
        Workspace books = shop.books;
        // Without force, the agent's change cannot be undone while the later change on its records
        // stands.
        EXPECT_THROW((void)undone(books, change, false, shop.now), HistoryError);
        // From here each step works on the books the step before left, and the returned sets are
        // kept because they are what the redos undo.
        const ChangeSet laterUndone = undone(books, later, false, shop.now);
        EXPECT_TRUE(controlsAgree(books)) << "after undoing the later change";
        const ChangeSet changeUndone = undone(books, change, false, shop.now);
        EXPECT_TRUE(controlsAgree(books)) << "after undoing the agent's change";
        // Redos have to run in the order the changes were made: the later change builds on the
        // agent's, which is still undone at this point. The refused call must leave the books fit
        // for the two redos that follow.
        EXPECT_THROW((void)undone(books, laterUndone, false, shop.now), HistoryError) << "redone out of order";
        (void)undone(books, changeUndone, false, shop.now);
        EXPECT_TRUE(controlsAgree(books)) << "after redoing the agent's change";
        (void)undone(books, laterUndone, false, shop.now);
        EXPECT_TRUE(controlsAgree(books)) << "after redoing the later change";
    }
}

} // namespace
} // namespace kelvo
