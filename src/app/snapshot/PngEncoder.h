#pragma once

#include <QByteArray>

class QImage;

namespace kelvo {

/// The PNG file of `image`: 8-bit RGB when its format has no alpha channel, else RGBA (not
/// premultiplied); rows unfiltered and deflated at the fastest level, which for screens (large
/// flat areas, a little text) is about as small as an adaptively filtered file and several
/// times faster to make. Empty for a null image.
[[nodiscard]] QByteArray encodePNG(const QImage& image);

} // namespace kelvo
