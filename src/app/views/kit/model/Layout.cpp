/*
 * Computes column widths, sheet frames, slider positions and option row widths from the sizes
 * passed in, and keeps nothing between calls. A sheet's place is built on its room, and the two
 * slider functions share one track, inset by 8 at either end. The date column is the only one that
 * needs a measurer.
 */
#include "app/views/kit/model/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/views/kit/model/TextMeasurer.h"
#include "core/money/Format.h"

namespace kelvo::KitLayout {

double dateColumnWidth(const TextMeasurer& measurer) {
    // Every day of a leap year: each month's name with every day number it takes.
    double widest = 0;
    for (LocalDate day(2028, 1, 1); day.year() == 2028; day = day.addingDays(1))
        widest = std::max(widest, measurer.width(Format::date(day, "yMMMd"), 12));
    return std::max(dateColumnMinimum, std::ceil(widest) + 1);
}

int sheetRoom(int windowHeight) noexcept {
    // A window 700 high gives 620, one 380 high gives 320, and one 300 high gives its whole 300.
    return std::min(windowHeight, std::max(windowHeight - 2 * sheetMargin, 320));
}

SheetPlace sheetPlace(int windowHeight, int wanted) noexcept {
    const int room = sheetRoom(windowHeight);
    // The top is half of what the room leaves over: 40 in a window 700 high, 30 at 380, 0 at 300.
    return {(windowHeight - room) / 2, std::max(0, std::min(wanted, room))};
}

bool sheetScrollsWhole(bool scrollsWhole, bool scrolls, double titleHeight, double middleHeight, double footerHeight,
                       std::optional<double> sheetHeight) noexcept {
    if (scrolls) return scrollsWhole;
    if (!sheetHeight) return false;
    if (titleHeight <= 0 || middleHeight <= 0 || footerHeight <= 0) return scrollsWhole;
    const double room = *sheetHeight - titleHeight - footerHeight;
    // With a room of 400, scrolling starts above 400.5 and stops at 399.5 or less; in between the
    // last answer holds.
    if (!scrollsWhole && middleHeight > room + 0.5) return true;
    if (scrollsWhole && middleHeight <= room - 0.5) return false;
    return scrollsWhole;
}

double sliderValue(double x, double width, double lower, double upper) noexcept {
    const double track = std::max(width - 16, 1.0);
    double t = (x - 8) / track;
    // NaN fails both comparisons, so without its own test it would pass through into the value.
    if (std::isnan(t) || t < 0) t = 0;
    if (t > 1) t = 1;
    return lower + (upper - lower) * t;
}

double sliderKnobOffset(double value, double width, double lower, double upper) noexcept {
    const double track = std::max(width - 16, 1.0);
    // The offset is along the track, without the inset of 8; `upper` must differ from `lower`, as
    // their span divides.
    return track * (value - lower) / (upper - lower);
}

int optionDetailWidth(int width, int labelNeeds, int detailNeeds, int detailLeast) noexcept {
    const int left = std::max(width - labelNeeds - 8, 0);
    // In a row 200 wide, a label needing 150 leaves 42; a `detailLeast` of 60 is cut to a quarter,
    // 50, so the detail gets 50, or less if it needs less.
    return std::max(0, std::min(detailNeeds, std::max(left, std::min(detailLeast, width / 4))));
}

} // namespace kelvo::KitLayout
