#pragma once

#include <optional>
#include <string>

#include <QString>

#include "core/records/InvoiceStyle.h"

/// The geometry of framing a logo: the adjust sheet's crop frame (move, resize by a corner,
/// lock to a shape), the app icon's square, and the widths and letters of the small logo
/// pictures. Every crop is in fractions of the picture (0 to 1) from its top-left corner;
/// on-screen sizes are points of the displayed picture.
namespace kelvo::LogoFraming {

/// The locked shapes of the crop frame, in the order the sheet offers them.
enum class Shape { free, wide3, wide4, square };
/// The width-to-height ratio of the framed pixels; none for `free`.
[[nodiscard]] std::optional<double> ratio(Shape shape) noexcept;

/// The narrowest crop, a fraction of the picture.
inline constexpr double narrowest = 0.04;

/// `start` slid by (dx, dy) points over a picture shown `W` × `H`, stopped at its edges.
[[nodiscard]] LogoCrop moved(const LogoCrop& start, double dx, double dy, double W, double H) noexcept;
/// The crop after dragging corner `handle` (0 top-left, 1 top-right, 2 bottom-left, 3
/// bottom-right) to (lx, ly) points in a picture shown `W` × `H`, from `start`; the opposite
/// corner stays. A locked shape follows the width alone. Padding and white removal stay.
[[nodiscard]] LogoCrop resized(const LogoCrop& start, int handle, double lx, double ly, double W, double H, Shape shape,
                               double pixelAspect) noexcept;
/// `crop` fitted to `shape` about its centre; unchanged for `free`.
[[nodiscard]] LogoCrop locked(const LogoCrop& crop, Shape shape, double pixelAspect) noexcept;
/// `crop` moved onto `bounds` (the content), keeping its padding and white removal.
[[nodiscard]] LogoCrop trimmed(const LogoCrop& crop, const LogoCrop& bounds) noexcept;
/// The padding as a whole percentage, rounded half away from zero.
[[nodiscard]] long paddingPercent(double padding) noexcept;

/// The app icon's first square over content `bounds` of a picture `w` × `h` points.
[[nodiscard]] LogoCrop firstSquare(const LogoCrop& bounds, double w, double h) noexcept;
/// The square after dragging its handle to `px` points across a picture shown `W` wide, from
/// `start`; the side never under 16 picture points unless the room is smaller.
[[nodiscard]] LogoCrop squareResized(const LogoCrop& start, double px, double W, double w, double h) noexcept;

/// A logo of `w` × `h` counts as wide from a ratio of 1.6.
[[nodiscard]] bool isWide(double w, double h) noexcept;
/// The shown width of a logo `height` points high, between `height` and `cap`.
[[nodiscard]] double logoWidth(double w, double h, double height, double cap) noexcept;
/// The letter of a name's tile: its first character after blanks, upper-cased; "?" for none.
[[nodiscard]] QString initial(const QString& name);
/// True when a letter on `color` is drawn black: white on it would contrast less than 3.
[[nodiscard]] bool blackLetter(const std::optional<std::string>& color);

} // namespace kelvo::LogoFraming
