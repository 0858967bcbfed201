#pragma once

#include <cstdint>
#include <string_view>

namespace kelvo {

/// The sheet every printed page of the program is laid out on, in points. Documents, reports,
/// the month-end pack and the ledger paper share it.
enum class PaperSize : std::uint8_t { a4, letter };

/// The sheet's width and height in points, portrait.
[[nodiscard]] constexpr double paperWidth(PaperSize size) noexcept { return size == PaperSize::letter ? 612 : 595; }
[[nodiscard]] constexpr double paperHeight(PaperSize size) noexcept { return size == PaperSize::letter ? 792 : 842; }

/// The paper's own name as printed and offered: "US Letter" or "A4" (an English source text).
[[nodiscard]] constexpr const char* paperName(PaperSize size) noexcept {
    return size == PaperSize::letter ? "US Letter" : "A4";
}

/// The paper of a region code ("US", "GB"): letter in the Americas' letter countries (US, CA,
/// MX, PH, CL, CO, VE, GT, PR), A4 everywhere else and for an empty code.
[[nodiscard]] PaperSize paperForRegion(std::string_view region) noexcept;

/// The paper of this computer's region, read afresh on each call.
[[nodiscard]] PaperSize regionalPaper();

} // namespace kelvo
