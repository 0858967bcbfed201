#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// `text` as one file-name component: slash, colon, backslash, question mark, percent sign,
/// asterisk, vertical bar, double quote, angle brackets and control characters become "-",
/// then blanks and line breaks are trimmed from both ends. May still be empty, "." or "..":
/// callers that write a file refuse those.
[[nodiscard]] std::string safeFileName(std::string_view text);

} // namespace kelvo
