/*
 * Switches a workspace to cash timing by copying it and replacing only the copy's entries, so the
 * caller's books keep their accrual entries.
 */
#include "core/books/CashBasisBooks.h"

#include "core/books/WorkspaceBooksView.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

RecordList<JournalEntry> cashBasisEntries(const Workspace& books) { return cashBasisEntries(booksView(books)); }

Workspace cashBasis(const Workspace& books) {
    Workspace copy = books;
    copy.entries = cashBasisEntries(books);
    return copy;
}

Workspace books(const Workspace& books, ReportBasis basis) {
    return basis == ReportBasis::cash ? cashBasis(books) : books;
}

} // namespace kelvo
