/*
 * Gathers the parts of a workspace into a BooksView, substituting default-constructed control
 * accounts when none are set.
 */
#include "core/WorkspaceBooksView.h"

#include "core/Workspace.h"

namespace kelvo {

BooksView booksView(const Workspace& books) {
    return BooksView{books.reporting, books.entries, books.documents, books.taxCodes, books.accounts,
                     books.controlAccounts.value_or(ControlAccounts{})};
}

} // namespace kelvo
