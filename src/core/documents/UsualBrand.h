#pragma once

#include <optional>

#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// The brand of the customer `contactID`'s latest invoice (greatest issue date, then greatest
/// number as text, then first stored; quotes and credit notes left out, drafts and void ones
/// counted), when that brand still exists; none for the business itself.
[[nodiscard]] std::optional<Uuid> usualBrand(const Workspace& books, const std::optional<Uuid>& contactID);

} // namespace kelvo
