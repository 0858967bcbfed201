#include "core/books/WorkspaceListCoding.h"

// The codings of the books' lists of planning, agents, files and investments.

namespace kelvo {

KELVO_BOOKS_OTHER_LISTS(KELVO_BOOKS_LIST_CODING)

} // namespace kelvo
