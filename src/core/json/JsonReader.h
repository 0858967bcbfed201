#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonNode.h"

namespace kelvo {

/// Limits of the reader.
struct JsonReadOptions {
    /// Arrays and objects nested deeper than this are refused (`JsonErrorCase::tooDeep`).
    std::uint32_t maxDepth = 512;
};

/// Reads JSON text into a `JsonDocument`, for callers that need random access to a value of
/// unknown shape; records are decoded straight from the text instead (`decodeJson`). The text is
/// read by `JsonPullReader`, the one reader, so a document accepts and refuses exactly what the
/// record decoders do.
///
/// Any JSON value may stand at the top. Numbers keep their exact text; strings that hold no
/// escape stay views into the document's copy of the text, the others are unescaped into the
/// document's own buffer. Malformed text (empty, truncated, trailing content, bad escapes,
/// bytes that are not UTF-8, numbers JSON does not allow, nesting deeper than the limit) is
/// refused with a `JsonError` that gives the byte offset of the fault.
class JsonReader {
public:
    /// Reads `text`, which is copied into the document.
    [[nodiscard]] static JsonDocument parse(std::string_view text, const JsonReadOptions& options = {});
    /// Reads `text`, taking it over as the document's copy.
    [[nodiscard]] static JsonDocument parseOwned(std::string&& text, const JsonReadOptions& options = {});
};

} // namespace kelvo
