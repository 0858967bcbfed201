#pragma once

#include <QString>

#include "core/records/BusinessProfile.h"

namespace kelvo {

/// The invoice template's name in the interface language ("Classic", "Bold", ...): the one
/// wording the brand list, the document editor's brand picker and the template cards share.
[[nodiscard]] QString templateName(InvoiceTemplate design);

} // namespace kelvo
