#pragma once

#include <optional>

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// The tool families of this area, which the toolbox's table joins with the families of the
/// areas above (work, setup, investments, brands).

/// The base tools: reading tools, "export_pdf" through its hook and the base writing tools.
[[nodiscard]] ToolFamily baseToolFamily();
/// The one tool that turns a sale recorded as money in into a paid invoice.
[[nodiscard]] ToolFamily saleInvoiceToolFamily();

} // namespace kelvo
