#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// The two tools of the guided setup: "get_setup" reads the checklist, "update_setup" ticks a
/// step, sets the starting point or posts a progress line. Both sit in the read area; only
/// "update_setup" writes, and only the setup progress and notes, never accounts or entries.
[[nodiscard]] ToolFamily setupFlowToolFamily();

/// The checklist answer of "get_setup" for `books`.
[[nodiscard]] JSONValue setupState(const Workspace& books);

} // namespace kelvo
