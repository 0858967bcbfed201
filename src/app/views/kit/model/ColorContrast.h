#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How legible text is on a colour of the books ("#RRGGBB", either case): its relative
/// luminance, the contrast of white text on it, and an accent darkened until white text on it
/// reads. Every screen and printed page that decides between white and dark text asks here.
namespace kelvo::ColorContrast {

/// The relative luminance of "#RRGGBB" (0 black, 1 white); none for any other text.
[[nodiscard]] std::optional<double> luminance(std::string_view hex);
/// The contrast of white text on a colour of luminance `l`: 1.05 / (l + 0.05).
[[nodiscard]] double whiteContrast(double l) noexcept;
/// The colour scaled by 0.94 a step, at most 40 steps, until white text on it reaches
/// `contrast`, as upper-case "#RRGGBB" (also when no step was needed); none when it is no colour.
[[nodiscard]] std::optional<std::string> darkened(std::string_view hex, double contrast);

} // namespace kelvo::ColorContrast
