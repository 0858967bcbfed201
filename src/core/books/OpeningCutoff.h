#pragma once

#include <optional>

#include "core/dates/LocalDate.h"

namespace kelvo {

struct Workspace;

/// The day up to which the books' figures are settled before their own entries begin: the
/// business's opening date, else the closed-through date, else none.
[[nodiscard]] std::optional<LocalDate> openingCutoff(const Workspace& books);

} // namespace kelvo
