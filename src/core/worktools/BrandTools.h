#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// The brand tools: "list_brands" reads the business (the main brand) and every other brand;
/// "save_brand" adds or changes a brand, or only the look of the business's own invoices;
/// "delete_brand" deletes a brand nothing uses. The two changing ones run only under `allow`.
[[nodiscard]] ToolFamily brandToolFamily();

/// The answer of "list_brands": the main brand first, then the stored brands in order.
[[nodiscard]] JSONValue brandList(const Workspace& books, LocalDate today);

/// The invoice options of a style as the tools show them; an absent style reads as the default.
[[nodiscard]] JSONValue styleJSON(const std::optional<InvoiceStyle>& style);

} // namespace kelvo
