/*
 * Takes one set of books through a chain of edits to entries and documents, comparing after each
 * edit the table that of() returns with one constructed directly from the same two lists. A step
 * works on what the previous ones left, so the indexes and ids it uses depend on the order of the
 * list. Use counts written out before the first edit and after the last pin the answers
 * themselves, which the comparison alone would not. A copy of each state is kept and asked about
 * again at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ledger/DocumentControlLines.h"
#include "support/DocumentBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Invoices and a bill posted against two receivable accounts and a payable one; each step
// edits the books as they stand after the steps before.
struct Step {
    std::string what;
    std::function<void(DocumentBooks&)> edit;
};

TEST(DocumentControlLinesTest, TablesFollowingEditsAreThoseMadeAfresh) {
    DocumentBooks books;
    const Account receivable = books.account(1, "Accounts Receivable", AccountType::asset);
    const Account other = books.account(2, "Receivable B", AccountType::asset);
    const Account payable = books.account(3, "Accounts Payable", AccountType::liability);
    const Account income = books.account(4, "Sales", AccountType::income);
    // The income line comes first and the control line second, with the document number in the
    // control line's memo, so taking the first line of the entry would give the wrong account.
    const auto posting = [&](std::uint8_t n, const Account& control, const char* number) {
        return entry(n, {line(income, "0", "10.00", CurrencyCode::usd(), "1", std::string("Sales")),
                         line(control, "10.00", "0", CurrencyCode::usd(), "1", std::string(number) + " \u00B7 Acme")});
    };
    for (std::uint8_t n = 1; n <= 3; ++n) {
        const std::string number = "INV-" + std::to_string(n);
        books.entries.append(posting(n, n == 3 ? other : receivable, number.c_str()));
        // The entry has to be appended before its document, because the document is tied to its
        // posting through entries.back().id.
        books.documents.append(document(n, DocumentKind::invoice, number.c_str(), "10.00", income, CurrencyCode::usd(),
                                        books.entries.back().id));
    }
    books.entries.append(posting(4, payable, "BILL-1"));
    books.documents.append(
        document(4, DocumentKind::bill, "BILL-1", "10.00", income, CurrencyCode::usd(), books.entries.back().id));

    // Indexes count the entries as they stand at that step. They begin as ids 1, 2, 3, 4; 20 and a
    // second 3 are appended, then erase(2) drops the first 3, leaving 1, 2, 4, 20, 3. The later
    // erase(0) therefore removes INV-1's posting.
    const std::vector<Step> steps = {
        {"a posting's control line moved to another account",
         [&](DocumentBooks& b) {
             changeEntry(b.entries, 0, [&](JournalEntry& e) { e.lines[1].accountID = other.id; });
         }},
        {"an entry of no document", [&](DocumentBooks& b) { b.entries.append(entry(20, {line(income, "1.00")})); }},
        {"a posting whose lines name no document opens with its first line",
         [&](DocumentBooks& b) {
             changeEntry(b.entries, 1, [&](JournalEntry& e) {
                 for (JournalLine& l : e.lines) l.memo.reset();
             });
         }},
        {"a second entry of a posting's id, after it",
         [&](DocumentBooks& b) { b.entries.append(entry(3, {line(payable, "10.00", "0")})); }},
        {"the first entry of that id removed", [&](DocumentBooks& b) { b.entries.erase(2); }},
        {"a new document with its posting",
         [&](DocumentBooks& b) {
             b.entries.append(posting(5, other, "INV-5"));
             b.documents.append(document(5, DocumentKind::invoice, "INV-5", "10.00", income, CurrencyCode::usd(),
                                         b.entries.back().id));
         }},
        {"a document voided",
         [&](DocumentBooks& b) {
             // INV-1 is voided while its posting is still there; the posting goes in the next
             // step, so each change is compared separately.
             BusinessDocument voided = b.documents[0];
             voided.status = DocumentStatus::voided;
             b.documents.replace(0, voided);
         }},
        {"a posting removed", [&](DocumentBooks& b) { b.entries.erase(0); }},
        {"a draft document without a posting",
         [&](DocumentBooks& b) {
             // No entry id is passed, so this bill has no posting to find a control line in.
             BusinessDocument draft = document(6, DocumentKind::bill, "BILL-2", "5.00", income);
             draft.status = DocumentStatus::draft;
             b.documents.append(draft);
         }},
    };

    const auto expectAsMadeAfresh = [](const DocumentBooks& b, const std::string& what) {
        const DocumentControlLines fresh(b.documents, b.entries);
        EXPECT_EQ(*DocumentControlLines::of(b.documents, b.entries), fresh) << what;
        // The second call sees unchanged lists and must give the same answer as the first.
        EXPECT_EQ(*DocumentControlLines::of(b.documents, b.entries), fresh) << what << ", asked again";
    };
    expectAsMadeAfresh(books, "as made");
    const DocumentControlLines first(books.documents, books.entries);
    // INV-1 and INV-2 are posted to the first receivable and INV-3 to the second, hence 2 and 1.
    EXPECT_EQ(first.uses(DocumentKind::invoice), (DocumentControlLines::Uses{{{receivable.id}, 2}, {{other.id}, 1}}));
    EXPECT_EQ(first.uses(DocumentKind::bill), (DocumentControlLines::Uses{{{payable.id}, 1}}));

    std::vector<DocumentBooks> states{books};
    for (const Step& step : steps) {
        step.edit(books);
        expectAsMadeAfresh(books, step.what);
        states.push_back(books);
    }
    // The books as the edits left them: INV-1 voided (its posting gone), INV-2 opening with its
    // income line, INV-3 on the payable account by the later entry of its id, INV-5 on the
    // other receivable; BILL-1 as posted and BILL-2 without postings.
    EXPECT_EQ(DocumentControlLines::of(books.documents, books.entries)->uses(DocumentKind::invoice),
              (DocumentControlLines::Uses{{{income.id}, 1}, {{payable.id}, 1}, {{other.id}, 1}}));
    // The draft BILL-2 still counts, under an empty account, while the voided INV-1, also without
    // a posting, adds nothing to the invoice uses.
    EXPECT_EQ(DocumentControlLines::of(books.documents, books.entries)->uses(DocumentKind::bill),
              (DocumentControlLines::Uses{{{}, 1}, {{payable.id}, 1}}));
    // States left behind answer for themselves.
    for (std::size_t i = states.size(); i-- > 0;) expectAsMadeAfresh(states[i], "state " + std::to_string(i));
}

} // namespace
} // namespace kelvo
