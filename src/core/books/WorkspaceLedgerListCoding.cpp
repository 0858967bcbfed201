#include "core/books/WorkspaceListCoding.h"

// The codings of the books' lists of ledger, documents, closing and history.

namespace kelvo {

KELVO_BOOKS_LEDGER_LISTS(KELVO_BOOKS_LIST_CODING)

} // namespace kelvo
