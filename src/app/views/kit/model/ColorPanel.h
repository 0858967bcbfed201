#pragma once

#include <QColor>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the colour panel decides, apart from drawing: hex texts, hue, saturation and
/// brightness, and the recent colours kept under "recentColors".
namespace kelvo::ColorPanelModel {

/// The preferences key of the recent colours: comma-separated, newest first, at most 6.
inline constexpr std::string_view recentKey = "recentColors";

/// The colour of "#RRGGBB" (either case), exactly 7 characters; none for any other text.
[[nodiscard]] std::optional<QColor> colorFromHex(std::string_view text);
/// "#RRGGBB" in upper case of the colour in sRGB, each component × 255 rounded half away from
/// zero; none when the colour has no sRGB form.
[[nodiscard]] std::optional<std::string> hexString(const QColor& color);

/// The hue, saturation and brightness of the panel, each 0 to 1.
struct Hsb {
    double hue = 0;
    double saturation = 0.7;
    double brightness = 0.9;
    friend bool operator==(const Hsb&, const Hsb&) = default;
};

/// The hex text of `hsb`.
[[nodiscard]] std::string publish(const Hsb& hsb);
/// The hue, saturation and brightness of `text`, or `current` when it is no colour. A colour
/// without hue (a grey) has hue 0.
[[nodiscard]] Hsb load(const std::optional<std::string>& text, const Hsb& current);

/// What Return in the hex field does with the typed text: trimmed of spaces and tabs, upper
/// case, "#" put in front when missing; accepted when it is then "#" and six hex digits.
struct Commit {
    std::optional<std::string> hex; ///< the colour now (unchanged when refused)
    std::string typed;              ///< what the field shows now
    bool accepted = false;
    friend bool operator==(const Commit&, const Commit&) = default;
};
[[nodiscard]] Commit commit(std::string_view typed, const std::optional<std::string>& hex);

/// A quotient limited to 0...1; not a number (a zero-sized area) gives 0.
[[nodiscard]] double limited(double quotient) noexcept;
/// The saturation and brightness of a point in an area `width` by `height`.
[[nodiscard]] Hsb areaPick(const Hsb& hsb, double x, double y, double width, double height) noexcept;
/// The hue of a point on a strip `width` wide whose knob centre runs 8 in from either end.
[[nodiscard]] Hsb huePick(const Hsb& hsb, double x, double width) noexcept;

/// The recent colours of the stored text, empty pieces dropped, in stored order.
[[nodiscard]] std::vector<std::string> recent(std::string_view stored);
/// The stored text after the panel closed on `hex`: it first, then the others without it, at
/// most 6; the stored text itself when `hex` is none.
[[nodiscard]] std::string remember(const std::optional<std::string>& hex, std::string_view stored);

} // namespace kelvo::ColorPanelModel
