/*
 * Calculates crop frames for a logo as it is moved, resized, locked to a shape or squared, and the
 * width and letter of its small pictures. Each crop function takes the crop it starts from and
 * returns a new one, so a drag can be worked out from its starting frame. Sizes in points are
 * divided by the picture's size to become fractions, and results are held inside the picture.
 */
#include "app/views/kit/model/LogoFraming.h"

#include <algorithm>
#include <cmath>

#include "app/views/kit/model/ColorContrast.h"

namespace kelvo::LogoFraming {

std::optional<double> ratio(Shape shape) noexcept {
    switch (shape) {
    case Shape::free: return std::nullopt;
    case Shape::wide3: return 3.0;
    case Shape::wide4: return 4.0;
    case Shape::square: return 1.0;
    }
    return std::nullopt;
}

LogoCrop moved(const LogoCrop& start, double dx, double dy, double W, double H) noexcept {
    LogoCrop crop = start;
    // The size stays and only the corner moves: a crop 0.4 wide at 0.5, dragged 100 points over a
    // picture shown 400 wide, would reach 0.75 and stops at 0.6. A shown size under 1 counts as 1,
    // so nothing divides by zero.
    crop.x = std::min(1 - start.width, std::max(0.0, start.x + dx / std::max(W, 1.0)));
    crop.y = std::min(1 - start.height, std::max(0.0, start.y + dy / std::max(H, 1.0)));
    return crop;
}

LogoCrop resized(const LogoCrop& start, int handle, double lx, double ly, double W, double H, Shape shape,
                 double pixelAspect) noexcept {
    const bool right = handle == 1 || handle == 3;
    const bool top = handle == 0 || handle == 1;
    // The corner opposite the handle is the anchor that the new width and height are measured
    // from.
    const double fixedX = right ? start.x : start.x + start.width;
    const double fixedY = top ? start.y + start.height : start.y;
    const double px = std::clamp(lx / std::max(W, 1.0), 0.0, 1.0);
    const double py = std::clamp(ly / std::max(H, 1.0), 0.0, 1.0);
    double w = std::max(std::abs(px - fixedX), narrowest);
    double h = 0;
    if (const std::optional<double> r = ratio(shape)) {
        // `w` and `h` are fractions of different lengths, so the picture's width over its height
        // (`pixelAspect`) converts between them. For a square in a picture of aspect 2, a width of
        // 0.4 gives a height of 0.8; a width of 0.6 would give 1.2, so the height becomes 1 and
        // the width 0.5.
        h = w * pixelAspect / *r;
        if (h > 1) {
            w = *r / pixelAspect;
            h = 1;
        }
    } else {
        h = std::max(std::abs(py - fixedY), narrowest);
    }
    LogoCrop crop = start;
    // A left handle places the frame back from the fixed right edge, and a top handle back from
    // the fixed bottom edge.
    crop.x = right ? start.x : std::max(0.0, start.x + start.width - w);
    crop.y = top ? std::max(0.0, start.y + start.height - h) : start.y;
    crop.width = std::min(1 - crop.x, w);
    crop.height = std::min(1 - crop.y, h);
    return crop;
}

LogoCrop locked(const LogoCrop& crop, Shape shape, double pixelAspect) noexcept {
    const std::optional<double> r = ratio(shape);
    if (!r) return crop;
    double w = crop.width;
    // The width leads and the height follows, unless the height would pass the whole picture; then
    // the height is 1 and the width follows.
    double h = w * pixelAspect / *r;
    if (h > 1) {
        h = 1;
        w = *r / pixelAspect;
    }
    LogoCrop fitted = crop;
    fitted.width = std::min(w, 1.0);
    fitted.height = std::min(h, 1.0);
    // Centres the new frame on the old one, then slides it inside: a frame whose centre is at 0.05
    // and whose width becomes 0.2 starts at 0, not at -0.05.
    fitted.x = std::min(1 - fitted.width, std::max(0.0, crop.x + crop.width / 2 - fitted.width / 2));
    fitted.y = std::min(1 - fitted.height, std::max(0.0, crop.y + crop.height / 2 - fitted.height / 2));
    return fitted;
}

LogoCrop trimmed(const LogoCrop& crop, const LogoCrop& bounds) noexcept {
    LogoCrop fitted = crop;
    fitted.x = bounds.x;
    fitted.y = bounds.y;
    fitted.width = bounds.width;
    fitted.height = bounds.height;
    return fitted;
}

long paddingPercent(double padding) noexcept { return std::lround(padding * 100); }

LogoCrop firstSquare(const LogoCrop& bounds, double w, double h) noexcept {
    if (w <= 0 || h <= 0) return LogoCrop::whole();
    // The side is in points, so the two fractions differ unless the picture is square: whole
    // bounds of a 200 × 100 picture give a side of 100, which is 0.5 wide and 1 high.
    const double side = std::min(bounds.width * w, bounds.height * h);
    return LogoCrop{bounds.x, bounds.y, side / w, side / h, 0, false};
}

LogoCrop squareResized(const LogoCrop& start, double px, double W, double w, double h) noexcept {
    const double proposed = std::max(w * (px / std::max(W, 1.0) - start.x), 16.0);
    const double room = std::min(h * (1 - start.y), w * (1 - start.x));
    // The room is applied after the least side of 16, so the square never grows past the right or
    // bottom edge to reach 16. In a 200 × 100 picture from its corner, a pointer at three quarters
    // proposes 150 and gets 100.
    const double side = std::min(room, proposed);
    LogoCrop square = start;
    square.width = side / std::max(w, 1.0);
    square.height = side / std::max(h, 1.0);
    return square;
}

bool isWide(double w, double h) noexcept { return h > 0 && w / h >= 1.6; }

double logoWidth(double w, double h, double height, double cap) noexcept {
    if (h <= 0) return height;
    // The cap comes last and wins over the least width: a 300 × 100 logo at height 20 would be 60
    // wide, and a cap of 50 makes it 50.
    return std::min(std::max(w / h * height, height), cap);
}

QString initial(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("?");
    // A character outside the basic plane, such as an emoji, takes two UTF-16 units; taking one
    // would cut it in half.
    const int length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(length).toUpper();
}

bool blackLetter(const std::optional<std::string>& color) {
    // A missing colour, or one without a luminance, gives false, so the letter is not black.
    const std::optional<double> l = color ? ColorContrast::luminance(*color) : std::nullopt;
    return l && ColorContrast::whiteContrast(*l) < 3;
}

} // namespace kelvo::LogoFraming
