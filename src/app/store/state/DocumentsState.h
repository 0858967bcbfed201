#pragma once

#include <optional>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What other screens hand to the invoices and bills screens.
struct DocumentsState {
    static constexpr std::string_view area = "documents";

    /// The invoice or bill to select when its screen opens.
    std::optional<Uuid> focusDocumentID;

    friend bool operator==(const DocumentsState&, const DocumentsState&) = default;
};

} // namespace kelvo
