#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// `text` as one file-name component: blanks and line breaks are trimmed from both ends, then
/// slash, colon, backslash, question mark, percent sign, asterisk, vertical bar, double quote,
/// angle brackets and every control character (tabs and line breaks too, DEL, the C1 controls
/// and the Unicode line and paragraph separators) become "-", so a title never makes a path or
/// a name that reads as two lines. May still be empty, "." or "..": callers that write a file
/// refuse those.
[[nodiscard]] std::string safeFileName(std::string_view text);

} // namespace kelvo
