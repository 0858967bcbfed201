#include "app/views/kit/model/ColorContrast.h"

#include <array>
#include <cmath>

#include "app/views/kit/model/ColorPanel.h"

namespace kelvo::ColorContrast {

namespace {

// One channel byte in linear light; the threshold is the older 0.03928 of the contrast rules.
double linearChannel(double byte) {
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double rgbLuminance(const std::array<double, 3>& rgb) {
    return 0.2126 * linearChannel(rgb[0]) + 0.7152 * linearChannel(rgb[1]) + 0.0722 * linearChannel(rgb[2]);
}

std::array<double, 3> roundedRgb(const std::array<double, 3>& rgb) {
    return {static_cast<double>(std::lround(rgb[0])), static_cast<double>(std::lround(rgb[1])),
            static_cast<double>(std::lround(rgb[2]))};
}

} // namespace

std::optional<double> luminance(std::string_view hex) {
    const std::optional<QColor> read = ColorPanelModel::colorFromHex(hex);
    if (!read) return std::nullopt;
    return rgbLuminance({double(read->red()), double(read->green()), double(read->blue())});
}

double whiteContrast(double l) noexcept { return 1.05 / (l + 0.05); }

std::optional<std::string> darkened(std::string_view hex, double contrast) {
    const std::optional<QColor> read = ColorPanelModel::colorFromHex(hex);
    if (!read) return std::nullopt;
    // The values stay unrounded between steps; each step is judged on the text it would write.
    std::array<double, 3> value{double(read->red()), double(read->green()), double(read->blue())};
    for (int step = 0; step < 40 && whiteContrast(rgbLuminance(roundedRgb(value))) < contrast; ++step)
        for (double& c : value) c *= 0.94;
    const std::array<double, 3> shown = roundedRgb(value);
    return ColorPanelModel::hexString(QColor(int(shown[0]), int(shown[1]), int(shown[2])));
}

} // namespace kelvo::ColorContrast
