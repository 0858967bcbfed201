/*
 * Translates between colour texts and the hue, saturation and brightness a colour panel edits, and
 * keeps the list of recent colours. A text is loaded into the three components, the picks replace
 * some of them, and publishing writes them back as upper-case text. Parsing goes through one
 * strict reader, which typed entries must also pass. No state is held here: each function takes
 * the current values and returns new ones.
 */
#include "app/views/kit/model/ColorPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvo::ColorPanelModel {

namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects a character that passed `isHexDigit`; anything else would be counted as a capital
// letter.
int digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

} // namespace

std::optional<QColor> colorFromHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), isHexDigit))
        return std::nullopt;
    const auto byte = [&](std::size_t at) { return digit(text[at]) * 16 + digit(text[at + 1]); };
    return QColor(byte(1), byte(3), byte(5));
}

std::optional<std::string> hexString(const QColor& color) {
    const QColor rgb = color.toRgb();
    if (!rgb.isValid()) return std::nullopt;
    // Rounded, since a product landing just under a whole byte would lose one if truncated.
    const auto component = [](float value) { return static_cast<int>(std::round(static_cast<double>(value) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", component(rgb.redF()), component(rgb.greenF()),
                  component(rgb.blueF()));
    return std::string(text);
}

std::string publish(const Hsb& hsb) {
    // The components must lie in 0 to 1: out of range, Qt gives an invalid colour and there is no
    // text to dereference. `limited` keeps the picks inside.
    return *hexString(QColor::fromHsvF(static_cast<float>(hsb.hue), static_cast<float>(hsb.saturation),
                                       static_cast<float>(hsb.brightness)));
}

Hsb load(const std::optional<std::string>& text, const Hsb& current) {
    if (!text) return current;
    const std::optional<QColor> color = colorFromHex(*text);
    if (!color) return current;
    float hue = 0;
    float saturation = 0;
    float value = 0;
    color->getHsvF(&hue, &saturation, &value);
    // Qt reports −1 as the hue of a grey; the panel's hue strip reads it as red.
    return {hue < 0 ? 0.0 : static_cast<double>(hue), static_cast<double>(saturation), static_cast<double>(value)};
}

// Typing " 2bb3b1 " commits "#2BB3B1". An entry that is no colour, an empty one included, hands
// back the colour held before.
Commit commit(std::string_view typed, const std::optional<std::string>& hex) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
    std::string text(typed);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (text.empty() || text.front() != '#') text.insert(text.begin(), '#');
    if (colorFromHex(text)) return {text, text, true};
    return {hex, hex.value_or(""), false};
}

double limited(double quotient) noexcept {
    // Zero divided by zero, as in an area without width, is not a number, and clamp would pass it
    // through.
    if (std::isnan(quotient)) return 0;
    return std::clamp(quotient, 0.0, 1.0);
}

Hsb areaPick(const Hsb& hsb, double x, double y, double width, double height) noexcept {
    // Brightness falls as y grows: in an area of 200 by 100 the point (50, 25) gives saturation
    // 0.25 and brightness 0.75.
    return {hsb.hue, limited(x / width), 1 - limited(y / height)};
}

Hsb huePick(const Hsb& hsb, double x, double width) noexcept {
    // The strip's range starts 8 in from either end, so at width 216 an x of 108 gives (108 - 8) /
    // 200 = 0.5.
    return {limited((x - 8) / (width - 16)), hsb.saturation, hsb.brightness};
}

std::vector<std::string> recent(std::string_view stored) {
    std::vector<std::string> entries;
    while (!stored.empty()) {
        const std::size_t comma = stored.find(',');
        const std::string_view piece = stored.substr(0, comma);
        if (!piece.empty()) entries.emplace_back(piece);
        // The last piece has no comma after it. Without this stop, npos + 1 would wrap to 0 and
        // the loop would never end.
        if (comma == std::string_view::npos) break;
        stored.remove_prefix(comma + 1);
    }
    return entries;
}

std::string remember(const std::optional<std::string>& hex, std::string_view stored) {
    if (!hex) return std::string(stored);
    // The new colour goes first and its older copy is dropped, so remembering "#2BB3B1" over
    // "#E8684A,#2BB3B1" gives "#2BB3B1,#E8684A". Six entries at most remain, the oldest falling
    // off; the comparison is exact, letter case included.
    std::vector<std::string> entries{*hex};
    for (std::string& entry : recent(stored))
        if (entry != *hex && entries.size() < 6) entries.push_back(std::move(entry));
    std::string joined;
    for (const std::string& entry : entries) joined += (joined.empty() ? "" : ",") + entry;
    return joined;
}

} // namespace kelvo::ColorPanelModel
