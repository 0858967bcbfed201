#include "app/views/kit/model/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/views/kit/model/TextMeasurer.h"
#include "core/money/Format.h"

namespace kelvo::KitLayout {

namespace {

double clampHeight(double x, double high) { return std::max(320.0, std::min(x, high)); }

} // namespace

double dateColumnWidth(const TextMeasurer& measurer, std::string_view language) {
    // Every day of a leap year: each month's name with every day number it takes.
    double widest = 0;
    for (LocalDate day(2028, 1, 1); day.year() == 2028; day = day.addingDays(1))
        widest = std::max(widest, measurer.width(Format::formatted(day, "yMMMd", false, language), 12));
    return std::max(dateColumnMinimum, std::ceil(widest) + 1);
}

SheetHeights sheetHeights(std::optional<double> windowHeight) noexcept {
    // A sheet no window holds is as tall as its form; one that scrolls by design takes its
    // largest heights.
    const double w = windowHeight.value_or(std::numeric_limits<double>::infinity());
    return {clampHeight(w - 28, 1100), clampHeight(w - 28, 760), std::max(w - 80, 320.0)};
}

SheetBounds sheetBounds(const SheetRequest& request, bool scrollsWhole, std::optional<double> windowHeight) noexcept {
    const SheetHeights h = sheetHeights(windowHeight);
    if (request.scrolls) {
        if (request.tall) return {h.tall, h.tall};
        if (!request.height) return {300, h.normalCap};
        const double fixed = std::min(h.normalCap, *request.height);
        return {fixed, fixed};
    }
    if (scrollsWhole) return {h.wholeCap, h.wholeCap};
    if (request.tall) return {std::min(h.tall, h.wholeCap), h.wholeCap};
    if (!request.height) return {std::min(h.normalCap, 300.0), h.wholeCap};
    return {std::min(h.normalCap, *request.height), h.wholeCap};
}

bool sheetScrollsWhole(bool scrollsWhole, bool scrolls, double titleHeight, double middleHeight, double footerHeight,
                       std::optional<double> windowHeight) noexcept {
    if (scrolls) return scrollsWhole;
    if (titleHeight <= 0 || middleHeight <= 0 || footerHeight <= 0) return scrollsWhole;
    const double room = sheetHeights(windowHeight).wholeCap - titleHeight - footerHeight;
    if (!scrollsWhole && middleHeight > room + 0.5) return true;
    if (scrollsWhole && middleHeight <= room - 0.5) return false;
    return scrollsWhole;
}

double sliderValue(double x, double width, double lower, double upper) noexcept {
    const double track = std::max(width - 16, 1.0);
    double t = (x - 8) / track;
    if (std::isnan(t) || t < 0) t = 0;
    if (t > 1) t = 1;
    return lower + (upper - lower) * t;
}

double sliderKnobOffset(double value, double width, double lower, double upper) noexcept {
    const double track = std::max(width - 16, 1.0);
    return track * (value - lower) / (upper - lower);
}

int optionDetailWidth(int width, int labelNeeds, int detailNeeds, int detailLeast) noexcept {
    const int left = std::max(width - labelNeeds - 8, 0);
    return std::max(0, std::min(detailNeeds, std::max(left, std::min(detailLeast, width / 4))));
}

} // namespace kelvo::KitLayout
