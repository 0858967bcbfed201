/*
 * Decodes logo pictures, works on their pixels and encodes the results as PNG. Functions that read
 * or change pixels first pass the picture through `Pixels::of`, which redraws it in one
 * premultiplied format and can shrink it, so they share one byte layout. `render` runs the longest
 * path: decode, clear the white, cut, pad, scale and encode. A picture that cannot be decoded or
 * drawn comes back as an empty result, and no state is kept between calls.
 */
#include "app/views/kit/model/LogoProcessing.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/views/kit/model/ColorPanel.h"

namespace kelvo::LogoProcessing {

namespace {

// The bitmap's premultiplied RGBA bytes are the same order as the platform drawing surface
// the thresholds were chosen on.
constexpr QImage::Format logoBitmapFormat = QImage::Format_RGBA8888_Premultiplied;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3, where a cast to int would drop the
// fraction.
long roundedAway(double value) { return std::lround(value); }

} // namespace

std::optional<Pixels> Pixels::of(const QImage& image, std::optional<int> maxSide) {
    if (image.isNull() || image.width() < 1 || image.height() < 1) return std::nullopt;
    int w = image.width();
    int h = image.height();
    const int longer = std::max(w, h);
    // A limit only shrinks. With a limit of 50, a 1000 × 10 picture gets a factor of 0.05, so 50 ×
    // 0.5; the height is cut to 0 and raised to 1.
    if (maxSide && *maxSide < longer) {
        const double s = double(*maxSide) / double(longer);
        w = std::max(1, int(s * w));
        h = std::max(1, int(s * h));
    }
    QImage surface(w, h, logoBitmapFormat);
    if (surface.isNull()) return std::nullopt;
    // A new QImage holds undefined bytes, and the picture is blended over them, so they must be
    // cleared first.
    surface.fill(Qt::transparent);
    {
        // The inner block ends the painter before the surface is read.
        QPainter painter(&surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, w, h), image);
    }
    Pixels pixels;
    pixels.width = w;
    pixels.height = h;
    pixels.bytes.resize(std::size_t(w) * h * 4);
    // Rows are copied one by one into tightly packed bytes, so a pixel's place depends on the
    // width alone and not on the image's own row length.
    for (int row = 0; row < h; ++row)
        std::copy_n(surface.constScanLine(row), std::size_t(w) * 4, pixels.bytes.data() + std::size_t(row) * w * 4);
    return pixels;
}

// The reverse of `of`: `bytes` must hold width × height × 4 bytes, still premultiplied.
QImage Pixels::image() const {
    QImage picture(width, height, logoBitmapFormat);
    if (picture.isNull()) return picture;
    for (int row = 0; row < height; ++row)
        std::copy_n(bytes.data() + std::size_t(row) * width * 4, std::size_t(width) * 4, picture.scanLine(row));
    return picture;
}

LogoCrop contentBounds(const QImage& image) {
    const std::optional<Pixels> pixels = Pixels::of(image, boundsSide);
    if (!pixels || pixels->height == 0) return LogoCrop::whole();
    // The edges start beyond the opposite sides, so the first pixel with content sets all four;
    // `right` still at -1 means there was none.
    int left = pixels->width, right = -1, top = pixels->height, bottom = -1;
    for (int y = 0; y < pixels->height; ++y) {
        for (int x = 0; x < pixels->width; ++x) {
            const std::uint8_t* p = pixels->pixel(x, y);
            // Nearly clear and nearly white pixels are blank. Colours are premultiplied, so a
            // half-transparent white reads about 128 and counts as content.
            const bool blank = p[3] < 16 || (p[0] > 242 && p[1] > 242 && p[2] > 242);
            if (blank) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return LogoCrop::whole();
    const double w = pixels->width;
    const double h = pixels->height;
    // Both edge pixels belong to the content, hence the + 1: columns 10 to 29 of 100 give a left
    // of 0.1 and a width of 0.2. As fractions, the bounds found on the shrunk copy also fit the
    // full picture.
    return LogoCrop{left / w, top / h, (right - left + 1) / w, (bottom - top + 1) / h, 0, false};
}

void makeWhiteTransparent(Pixels& pixels) {
    for (std::size_t at = 0; at + 3 < pixels.bytes.size(); at += 4) {
        std::uint8_t* p = pixels.bytes.data() + at;
        // The darkest channel decides, so a bright colour such as pure yellow, whose blue is 0, is
        // left alone.
        const int m = std::min({p[0], p[1], p[2]});
        if (m <= 225) continue;
        const int oldAlpha = p[3];
        // Fades from full alpha at 225 to none at 255, so edges stay soft. An opaque grey of 240
        // keeps half: alpha 127.
        const int alpha = int(oldAlpha * std::min((255.0 - m) / 30.0, 1.0));
        const double k = double(alpha) / std::max(oldAlpha, 1);
        // Premultiplied colours must shrink with their alpha, or they would exceed it: for that
        // grey, 240 × 127 / 255 gives 119.
        for (int channel = 0; channel < 3; ++channel) p[channel] = std::uint8_t(int(p[channel] * k));
        p[3] = std::uint8_t(alpha);
    }
}

bool hasTransparency(const QImage& image) {
    const std::optional<Pixels> pixels = Pixels::of(image, transparencySide);
    if (!pixels) return false;
    // Alpha is the last of a pixel's four bytes, so the walk starts at 3; one pixel under 200 is
    // enough.
    for (std::size_t at = 3; at < pixels->bytes.size(); at += 4)
        if (pixels->bytes[at] < 200) return true;
    return false;
}

std::optional<QByteArray> render(const QByteArray& original, const LogoCrop& crop, double maxSide) {
    const QImage picture = decoded(original);
    std::optional<Pixels> pixels = Pixels::of(picture);
    if (!pixels) return std::nullopt;
    const int W = pixels->width;
    const int H = pixels->height;
    // White is cleared at full size, before the cut is scaled, so the thresholds meet the
    // picture's own colours and not blended ones.
    if (crop.removeWhite) makeWhiteTransparent(*pixels);
    const long x0 = roundedAway(crop.x * W);
    const long y0 = roundedAway(crop.y * H);
    const long cw = roundedAway(crop.width * W);
    const long ch = roundedAway(crop.height * H);
    // A cut is held to the right and bottom edges and to at least one pixel, so the divisions and
    // sizes below never meet a zero.
    const long cropW = std::max(1L, std::min(W - x0, cw));
    const long cropH = std::max(1L, std::min(H - y0, ch));
    // Padding is a share of the cut's longer side and equal all round: a 200 × 100 cut with 0.1
    // gets 20, so 240 × 140 in all.
    const long pad = roundedAway(crop.padding * double(std::max(cropW, cropH)));
    const long outW = cropW + 2 * pad;
    const long outH = cropH + 2 * pad;
    // The limit covers the padding too and never enlarges: with a `maxSide` of 120, 240 × 140 is
    // halved to 120 × 70.
    const double scale = std::min(maxSide / double(std::max(outW, outH)), 1.0);
    const int resultW = std::max(1, int(scale * outW));
    const int resultH = std::max(1, int(scale * outH));

    // A cut that leaves the picture keeps only the part inside it; one wholly outside fails.
    const QRect wanted(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(cropW), static_cast<int>(cropH));
    const QRect inside = wanted.intersected(QRect(0, 0, W, H));
    if (inside.isEmpty()) return std::nullopt;
    const QImage cut = pixels->image().copy(inside);
    if (cut.isNull()) return std::nullopt;

    // The untouched picture is tested. A fully opaque logo gets white padding to match it; one
    // with transparency, or with its white removed, gets clear padding.
    const bool opaque = !crop.removeWhite && !hasTransparency(picture);
    QImage result(resultW, resultH, QImage::Format_RGBA8888);
    if (result.isNull()) return std::nullopt;
    result.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // In the example above, the cut lands at (10, 10) and measures 100 × 50.
        painter.drawImage(QRectF(scale * pad, scale * pad, scale * cropW, scale * cropH), cut);
    }
    return encoded(result);
}

std::vector<std::string> suggestedColors(const QByteArray& data) {
    const std::optional<Pixels> pixels = Pixels::of(decoded(data), colorsSide);
    if (!pixels) return {};
    struct Bin {
        int key = 0;
        long count = 0;
        long red = 0, green = 0, blue = 0;
    };
    // One bin for each mix of the top three bits of red, green and blue: 8 × 8 × 8.
    std::array<Bin, 512> bins{};
    for (int key = 0; key < 512; ++key) bins[key].key = key;
    for (std::size_t at = 0; at + 3 < pixels->bytes.size(); at += 4) {
        const std::uint8_t* p = pixels->bytes.data() + at;
        const int largest = std::max({p[0], p[1], p[2]});
        const int smallest = std::min({p[0], p[1], p[2]});
        // Passes over see-through, very dark, nearly white and greyish pixels, so the paper and
        // black lettering do not win over the logo's colours.
        if (p[3] <= 200 || largest <= 40 || smallest > 234 || largest - smallest <= 28) continue;
        // Red 200, green 30 and blue 90 shift down to 6, 0 and 2, which is bin 6 × 64 + 0 × 8 + 2
        // = 386.
        Bin& bin = bins[((p[0] >> 5) << 6) | ((p[1] >> 5) << 3) | (p[2] >> 5)];
        ++bin.count;
        bin.red += p[0];
        bin.green += p[1];
        bin.blue += p[2];
    }
    // Bins with equal counts keep their index order, so the same picture gives the same colours
    // every time.
    std::stable_sort(bins.begin(), bins.end(), [](const Bin& a, const Bin& b) { return a.count > b.count; });
    std::vector<std::string> colors;
    for (const Bin& bin : bins) {
        // Empty bins sort last, so the first one ends the list; it also keeps the averages below
        // from dividing by zero.
        if (colors.size() == 3 || bin.count == 0) break;
        colors.push_back(*ColorPanelModel::hexString(
            QColor(int(bin.red / bin.count), int(bin.green / bin.count), int(bin.blue / bin.count))));
    }
    return colors;
}

std::optional<QByteArray> squareIcon(const QImage& picture, const LogoCrop& square, const std::string& background,
                                     int side) {
    const std::optional<Pixels> pixels = Pixels::of(picture);
    if (!pixels) return std::nullopt;
    // One side, the smaller of the two in pixels, serves both directions, so rounding cannot make
    // the cut a pixel wider than high.
    const long cut = roundedAway(std::min(square.height * pixels->height, square.width * pixels->width));
    const long x0 = roundedAway(square.x * pixels->width);
    const long y0 = roundedAway(square.y * pixels->height);
    if (cut < 1) return std::nullopt;
    const QRect inside =
        QRect(int(x0), int(y0), int(cut), int(cut)).intersected(QRect(0, 0, pixels->width, pixels->height));
    if (inside.isEmpty()) return std::nullopt;
    const QImage cutImage = pixels->image().copy(inside);
    QImage icon(side, side, QImage::Format_RGBA8888);
    if (icon.isNull() || cutImage.isNull()) return std::nullopt;
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A background that is not a readable colour leaves the icon clear behind the picture.
        if (const std::optional<QColor> fill = ColorPanelModel::colorFromHex(background))
            painter.fillRect(QRectF(0, 0, side, side), *fill);
        painter.drawImage(QRectF(0, 0, side, side), cutImage);
    }
    return encoded(icon);
}

QImage decoded(const QByteArray& data) {
    QImage image;
    // Empty or unreadable data gives a null image, which `Pixels::of` turns into none, so callers
    // need no check of their own.
    if (data.isEmpty() || !image.loadFromData(data)) return QImage();
    return image;
}

std::optional<QByteArray> png(const QImage& image, double maxSide) {
    const double w = image.width();
    const double h = image.height();
    const double longer = std::max(w, h);
    if (image.isNull() || longer <= 0) return std::nullopt;
    // Small pictures grow and large ones shrink to `maxSide`; the rest keep their size. With a
    // limit of 512, 64 × 32 becomes 512 × 256, 300 × 200 stays, and 1024 × 512 becomes 512 × 256.
    const double scale = longer < 128 || longer > maxSide ? maxSide / longer : 1.0;
    const int pixelW = std::max(1, int(roundedAway(w * scale)));
    const int pixelH = std::max(1, int(roundedAway(h * scale)));
    QImage bitmap(pixelW, pixelH, QImage::Format_RGBA8888);
    if (bitmap.isNull()) return std::nullopt;
    bitmap.fill(Qt::transparent);
    {
        QPainter painter(&bitmap);
        // Source mode writes the picture's pixels with their alpha as they are, in place of
        // blending them over the clear bitmap.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, pixelW, pixelH), image);
    }
    return encoded(bitmap);
}

std::optional<QByteArray> encoded(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || data.isEmpty()) return std::nullopt;
    return data;
}

QByteArray asBytes(const std::optional<BinaryData>& data) {
    if (!data) return QByteArray();
    // This constructor copies the bytes, so the result may outlive `data`.
    return QByteArray(reinterpret_cast<const char*>(data->bytes().data()), qsizetype(data->size()));
}

std::optional<BinaryData> asData(const QByteArray& bytes) {
    // The counterpart of `asBytes`, where none becomes empty bytes: here empty bytes become none.
    if (bytes.isEmpty()) return std::nullopt;
    return BinaryData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

} // namespace kelvo::LogoProcessing
