/*
 * Prefers the profile's opening date even when the books are closed through a later day.
 */
#include "core/books/OpeningCutoff.h"

#include "core/books/WorkspaceCore.h"

namespace kelvo {

std::optional<LocalDate> openingCutoff(const Workspace& books) {
    if (books.profile.openingDate) return books.profile.openingDate;
    return books.closedThrough;
}

} // namespace kelvo
