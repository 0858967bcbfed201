#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvo {

/// The separator set between the parts of a joined line: " · ", and the one a typed value
/// breaks at.
inline constexpr const char* partSeparator = " \u00B7 ";

/// `parts` joined with `separator` into lines that each fit `width` as `measure` tells: a
/// line breaks only between two parts and the separator is dropped there, so no line starts or
/// ends with one; blank parts are left out, so separators never double. A part wider than
/// `width` stands on a line of its own (its layout wraps it). No parts, no lines.
[[nodiscard]] std::vector<std::string> joinedLines(const std::vector<std::string>& parts, double width,
                                                   const std::function<double(const std::string&)>& measure,
                                                   const std::string& separator = partSeparator);

} // namespace kelvo
