#pragma once

#include <cstdint>
#include <optional>

#include "core/base/Uuid.h"

namespace kelvo {

/// What a document preview window shows: the document, and the plan term whose payment request
/// it shows first (none: the whole document). The window app keeps one window per distinct
/// request; asking again for an open one brings it to the front.
struct PreviewRequest {
    Uuid documentID;
    std::optional<std::int64_t> term;
    friend bool operator==(const PreviewRequest&, const PreviewRequest&) = default;
};

} // namespace kelvo
