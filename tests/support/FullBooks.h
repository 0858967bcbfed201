#pragma once

#include "core/books/WorkspaceCore.h"

namespace kelvo::test {

/// Books in which every part is set and every kind of record appears at least once with every
/// optional field filled (ids, dates and amounts fixed, so two calls give equal books). The
/// books-file tests round-trip it; a part or field the coding forgets shows up as a difference.
[[nodiscard]] Workspace fullBooks();

} // namespace kelvo::test
