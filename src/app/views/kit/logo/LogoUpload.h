#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include "core/records/InvoiceStyle.h"

class QWidget;

namespace kelvo {

/// Turns a picture the user picks or drops into the three values a logo is stored as: the
/// kept original, its framing and the rendered logo that documents print.
namespace LogoUpload {

/// The largest side of a kept original and of a rendered logo, in pixels.
inline constexpr double originalSide = 2048;
inline constexpr double renderedSide = 1024;
/// The space an upload leaves around the content, a fraction of its longer side.
inline constexpr double uploadPadding = 0.03;
/// The largest logo file read, and the largest side of a picture decoded from it.
inline constexpr qint64 largestFile = 25 * 1024 * 1024;
inline constexpr int largestPictureSide = 12000;

/// One upload: the original (PNG, at most 2048 on its longer side), the crop around its
/// content padded by 3 %, and the rendered logo (PNG, at most 1024).
struct Result {
    QByteArray source;
    LogoCrop crop;
    QByteArray png;
};

/// The three values of `image`; none when it cannot be redrawn or rendered.
[[nodiscard]] std::optional<Result> make(const QImage& image);

/// A picture read from a file, or the sentence that says why it could not be.
struct Read {
    QImage image;
    QString error; ///< translated; empty when `image` was read
};
/// Reads a PNG, JPEG, TIFF, HEIC (where the platform decodes it) or SVG file at `path`. A
/// missing, huge, broken or non-picture file gives a sentence and no picture.
[[nodiscard]] Read readFile(const QString& path);
/// The same for bytes already read; `name` helps to recognise an SVG.
[[nodiscard]] Read readBytes(const QByteArray& bytes, const QString& name);

/// The longer side a logo chosen or dropped in a logo field is scaled to, when it is under 128
/// or above it (`LogoProcessing::png`).
inline constexpr double fieldSide = 512;
/// A logo field's PNG of the picture file at `path`, or the sentence that says why there is
/// none (the file is missing, huge, broken, no picture, or cannot be redrawn).
struct FieldLogo {
    QByteArray png;
    QString error; ///< translated; empty when `png` was made
};
[[nodiscard]] FieldLogo fieldLogo(const QString& path);

/// Runs the open dialog titled "Choose a logo"; the chosen path, empty when cancelled.
[[nodiscard]] QString choosePath(QWidget* parent);

} // namespace LogoUpload

} // namespace kelvo
