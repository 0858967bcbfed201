#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/BinaryData.h"
#include "core/records/InvoiceStyle.h"

/// The pixel work behind every logo the business or a brand prints: the non-blank part of a
/// picture, the cut and padded logo, a white background made transparent, whether a picture
/// has transparency, and accent colours taken from it. Stateless and display-free: every
/// operation takes a picture or its data and gives a value, an empty one when it cannot.
/// Colour texts are read and written by `ColorPanelModel::colorFromHex` and `hexString`.
namespace kelvo::LogoProcessing {

/// An RGBA bitmap of a picture: rows from the top, 4 bytes a pixel (red, green, blue, alpha),
/// colours premultiplied by alpha. Every threshold compares these stored bytes.
struct Pixels {
    int width = 1;
    int height = 1;
    std::vector<std::uint8_t> bytes;

    /// `image` drawn into a bitmap of its own size, or shrunk so that its longer side is
    /// `maxSide` (never enlarged; each side truncated, at least 1). None for an empty picture.
    [[nodiscard]] static std::optional<Pixels> of(const QImage& image, std::optional<int> maxSide = std::nullopt);
    /// A picture over a copy of the bytes.
    [[nodiscard]] QImage image() const;
    [[nodiscard]] std::uint8_t* pixel(int x, int y) { return bytes.data() + (std::size_t(y) * width + x) * 4; }
    [[nodiscard]] const std::uint8_t* pixel(int x, int y) const {
        return bytes.data() + (std::size_t(y) * width + x) * 4;
    }
};

/// The sampling sides of the scans.
inline constexpr int boundsSide = 600;
inline constexpr int transparencySide = 64;
inline constexpr int colorsSide = 96;

/// The crop around the picture's non-blank content (padding 0, white kept), sampled at 600 on
/// the longer side; the whole picture when nothing is drawn on it.
[[nodiscard]] LogoCrop contentBounds(const QImage& image);
/// Fades white and near-white pixels out over the 30 levels below white, in place.
void makeWhiteTransparent(Pixels& pixels);
/// True when some pixel of the picture sampled at 64 is noticeably transparent (alpha < 200).
[[nodiscard]] bool hasTransparency(const QImage& image);
/// The PNG of `original` cut by `crop`, padded, whitened when asked, and at most `maxSide` on
/// its longer side; on opaque white when the original has no transparency and white is kept.
[[nodiscard]] std::optional<QByteArray> render(const QByteArray& original, const LogoCrop& crop, double maxSide);
/// Up to three "#RRGGBB" colours of the picture's coloured pixels, the most frequent first.
[[nodiscard]] std::vector<std::string> suggestedColors(const QByteArray& data);

/// The PNG of an app icon `side` × `side` pixels: the square `square` (fractions of the
/// picture) cut from the full-size picture and scaled over a fill of `background` ("#RRGGBB";
/// no fill when it does not read). None when the square rounds to under a pixel.
[[nodiscard]] std::optional<QByteArray> squareIcon(const QImage& picture, const LogoCrop& square,
                                                   const std::string& background, int side);

/// The picture of PNG (or other image) data; a null image when it does not decode.
[[nodiscard]] QImage decoded(const QByteArray& data);
/// PNG data of `image` drawn at its own size, or scaled so that its longer side is `maxSide`
/// when that side is under 128 or over `maxSide` (small pictures are enlarged). None for an
/// empty picture or a failed encoding.
[[nodiscard]] std::optional<QByteArray> png(const QImage& image, double maxSide);
/// PNG data of a picture.
[[nodiscard]] std::optional<QByteArray> encoded(const QImage& image);

/// The bytes of stored picture data (empty for none), and back (none for empty bytes).
[[nodiscard]] QByteArray asBytes(const std::optional<BinaryData>& data);
[[nodiscard]] std::optional<BinaryData> asData(const QByteArray& bytes);

} // namespace kelvo::LogoProcessing
