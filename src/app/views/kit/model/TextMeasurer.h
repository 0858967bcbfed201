#pragma once

#include <string_view>

namespace kelvo {

/// Measures one line of interface text for pure layout code: the app measures with the
/// interface font, tests with fixed advances. Widths are logical pixels.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// The advance of `text` (UTF-8) on one line in the interface font at `pixels`, regular weight.
    [[nodiscard]] virtual double width(std::string_view text, double pixels) const = 0;
    /// The advance of `text` in the font of amounts at `pixels`, medium weight.
    [[nodiscard]] virtual double amountWidth(std::string_view text, double pixels) const = 0;
};

} // namespace kelvo
