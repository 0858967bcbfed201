#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"

namespace kelvo {

/// What other screens hand to the invoices and bills screens.
struct DocumentsState {
    static constexpr std::string_view area = "documents";

    /// The invoice or bill to select when its screen opens.
    std::optional<Uuid> focusDocumentID;
    /// The tab (its English key, "Unpaid", "Quotes", "Drafts", "Paid" or "All") the invoices or
    /// bills page opens on when it is next built; none: "Unpaid". The page notes the tab chosen
    /// here, so that built again on its screen (in another language) it shows the same; leaving
    /// the screen clears it.
    std::optional<std::string> openTab;

    friend bool operator==(const DocumentsState&, const DocumentsState&) = default;
};

} // namespace kelvo
