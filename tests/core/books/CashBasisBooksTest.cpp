/*
 * Converts a small set of books from accrual to cash basis and checks that the journal alone
 * changes. An invoice for 100, a part payment of 40 and a cash sale of 5 are posted, and the
 * invoice is linked to its entries so the conversion can find them. The books view is checked
 * first, before any conversion.
 */
#include <gtest/gtest.h>

#include "core/books/CashBasisBooks.h"
#include "core/books/WorkspaceBooksView.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;

TEST(CashBasisBooksTest, CashBooksDifferOnlyInEntries) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account receivable = b.account("1100", "Accounts Receivable", AccountType::asset);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    const JournalEntry issue = b.post("2024-03-01", {{receivable, "100", "0"}, {sales, "0", "100"}});
    const JournalEntry paid = b.post("2024-03-10", {{bank, "40", "0"}, {receivable, "0", "40"}});
    const JournalEntry manual = b.post("2024-03-11", {{bank, "5", "0"}, {sales, "0", "5"}});
    BusinessDocument invoice = b.document(DocumentKind::invoice, Uuid::random(), "100", sales);
    invoice.entryID = issue.id;
    invoice.payments.push_back(Payment{Uuid::random(), paid.date, dec("40"), dec("1"), bank.id, paid.id});
    b.replaceDocument(invoice);

    const BooksView view = booksView(b.books);
    // Comparing addresses shows that the view refers to the books' own journal, so it must not
    // outlive them.
    EXPECT_EQ(&view.entries, &b.books.entries);
    EXPECT_EQ(view.controlAccounts, ControlAccounts{});

    EXPECT_EQ(books(b.books, ReportBasis::accrual), b.books);
    const Workspace cash = books(b.books, ReportBasis::cash);
    // New lines get fresh ids on each conversion; the entries and their order are the same.
    EXPECT_EQ(cashBasis(b.books).entries.size(), cash.entries.size());
    // Three entries become two. The issue entry moved no cash and drops out, and the payment's
    // receivable line becomes a sales line for the 40 received.
    ASSERT_EQ(cash.entries.size(), 2U);
    EXPECT_EQ(cash.entries[0].id, paid.id);
    ASSERT_EQ(cash.entries[0].lines.size(), 2U);
    EXPECT_EQ(cash.entries[0].lines[1].accountID, sales.id);
    EXPECT_EQ(cash.entries[0].lines[1].credit, dec("40"));
    EXPECT_EQ(cash.entries[1], manual);
    Workspace sameButEntries = cash;
    sameButEntries.entries = b.books.entries;
    EXPECT_EQ(sameButEntries, b.books);
    // Sharing storage asks for more than equal values: the accounts are not duplicated.
    EXPECT_TRUE(cash.accounts.sharesStorageWith(b.books.accounts));
}

} // namespace
} // namespace kelvo
