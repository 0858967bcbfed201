/*
 * Works out chart read-outs from plain numbers and texts: the category under the pointer, the
 * card's corner, and the colour, capitals and row order of its contents. The functions keep no
 * state and do not call each other.
 */
#include "app/views/kit/model/ChartHover.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

namespace kelvo::ChartHover {

QPointF tooltipOrigin(const QRectF& slot, bool trailing, const QSizeF& card, const QSizeF& layer) noexcept {
    double x = trailing ? slot.right() - card.width() : slot.left();
    x = std::max(x, 8.0);
    // The upper bound is itself at least 8, so a card too wide for the layer starts at 8 and
    // overflows on the right. A card 120 wide in a layer of 300 goes no further than x 172.
    x = std::min(x, std::max(layer.width() - card.width() - 8, 8.0));
    double y = slot.top() - 6 - card.height();
    if (y < 8) y = std::min(slot.bottom() + 6, std::max(layer.height() - card.height() - 8, 8.0));
    return {x, y};
}

std::optional<int> categoryAt(double x, int count) noexcept {
    if (count <= 0 || !std::isfinite(x)) return std::nullopt;
    const double nearest = std::round(x);
    // Tested before the cast, as a double outside int's range cannot be converted. With three
    // categories 2.4 gives 2, while 2.5 rounds to 3 and is refused.
    if (nearest < 0 || nearest >= count) return std::nullopt;
    return static_cast<int>(nearest);
}

ColorRole valueColor(std::string_view value) noexcept {
    // A signed amount in a right-to-left layout starts with its isolate.
    for (bool more = true; more;) {
        // Passes repeat until one strips nothing, so nested marks go in whatever order they come.
        more = false;
        for (std::string_view isolate : {"\u2066", "\u2068"}) {
            if (value.starts_with(isolate)) {
                value.remove_prefix(isolate.size());
                more = true;
            }
        }
    }
    if (value.starts_with("+")) return ColorRole::positive;
    if (value.starts_with("\u2212") || value.starts_with("-")) return ColorRole::negative;
    return ColorRole::textPrimary;
}

std::string upperTitle(std::string_view title, std::string_view languageCode) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(title.data(), static_cast<int32_t>(title.size())));
    text.toUpper(icu::Locale(std::string(languageCode).c_str()));
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::vector<std::size_t> displayOrder(const std::vector<bool>& isTotal) {
    std::vector<std::size_t> order;
    order.reserve(isTotal.size());
    for (const bool totals : {false, true})
        for (std::size_t i = 0; i < isTotal.size(); ++i)
            if (isTotal[i] == totals) order.push_back(i);
    return order;
}

} // namespace kelvo::ChartHover
