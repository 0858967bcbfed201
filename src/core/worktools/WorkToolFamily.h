#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// The work tools of daily bookkeeping: activity and proposals, reports, import rules,
/// exchange rates, budgets, quotes and voiding. The toolbox's table joins this family after the
/// setup tools and before the sale-invoice tool.
[[nodiscard]] ToolFamily workToolFamily();

} // namespace kelvo
