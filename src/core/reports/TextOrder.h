#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// `text` in Unicode canonical composition (NFC). Two texts compared byte by byte in this form
/// compare by code point of the normalised text: the order of codes, numbers and names in
/// reports, never numeric and never by locale collation. Invalid UTF-8 is kept as it is.
[[nodiscard]] std::string normalizedText(std::string_view text);

/// Whether `a` sorts before `b` by code point of their normalised texts ("1499" before "15",
/// "INV-10" before "INV-9").
[[nodiscard]] bool textBefore(std::string_view a, std::string_view b);

} // namespace kelvo
