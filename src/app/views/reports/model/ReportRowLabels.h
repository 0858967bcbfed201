#pragma once

#include <span>

namespace kelvo {

/// The English texts the report builders give their rows, columns and checks, which the report
/// screens, printed reports and exports translate when they show them. Listed here so each has
/// its entry in the translation tables.
[[nodiscard]] std::span<const char* const> reportRowLabels() noexcept;

} // namespace kelvo
