/*
 * Gathers the parts of the books that ledger operations read into one view, without copying the
 * lists.
 */
#include "core/books/WorkspaceBooksView.h"

#include "core/books/WorkspaceCore.h"

namespace kelvo {

BooksView booksView(const Workspace& books) {
    return BooksView{books.reporting, books.entries,  books.documents,
                     books.taxCodes,  books.accounts, books.controlAccounts.value_or(ControlAccounts{})};
}

} // namespace kelvo
