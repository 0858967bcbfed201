/*
 * Measures text by building the theme's font at the asked pixel size on each call and adding up
 * its fractional advances; callers share one instance that holds no state.
 */
#include "app/views/kit/FontMeasurer.h"

#include <QFontMetricsF>

#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

class FontMeasurer final : public TextMeasurer {
public:
    [[nodiscard]] double width(std::string_view text, double pixels) const override {
        // A string_view need not end in a null, so the length goes along, counted in bytes of
        // UTF-8.
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return QFontMetricsF(Theme::system(pixels)).horizontalAdvance(string);
    }
    [[nodiscard]] double amountWidth(std::string_view text, double pixels) const override {
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return QFontMetricsF(Theme::amount(pixels, QFont::Medium)).horizontalAdvance(string);
    }
};

} // namespace

const TextMeasurer& interfaceMeasurer() {
    static const FontMeasurer measurer;
    return measurer;
}

} // namespace kelvo
