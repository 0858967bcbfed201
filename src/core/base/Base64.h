#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Base64Error.h"
#include "core/base/Error.h"

namespace kelvo {

/// The standard Base64 text (RFC 4648 alphabet with "+" and "/", padded with "=", no line
/// breaks) of `bytes`. The empty input gives the empty text.
[[nodiscard]] std::string base64Encoded(std::span<const std::uint8_t> bytes);

/// The bytes of standard, padded Base64 `text`. Strict: white space, line breaks, the URL
/// alphabet ("-", "_"), missing padding and padding inside the text are refused with a
/// `Base64Error`. Bits left over in the last character are ignored, as most writers leave
/// them zero anyway. The empty text gives no bytes.
[[nodiscard]] std::vector<std::uint8_t> base64Decoded(std::string_view text);

} // namespace kelvo
