#pragma once

#include "core/ledger/BooksView.h"

namespace kelvo {

struct Workspace;

/// The read-only view of `books` that the converted-entry, rounding-repair, control-account
/// and cash-basis operations take. It refers to the books' lists and must not outlive `books`
/// nor be kept across an edit of them; the chosen control accounts are copied (empty when the
/// books chose none).
[[nodiscard]] BooksView booksView(const Workspace& books);

} // namespace kelvo
