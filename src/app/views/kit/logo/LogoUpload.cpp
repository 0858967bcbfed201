/*
 * Reads a logo from a file or from bytes, then turns it into stored PNG data. `readFile` passes
 * its bytes to `readBytes`, which sends an SVG to its own renderer and everything else to Qt's
 * image reader; failures come back as a translated sentence with a null image. `make` takes a
 * decoded picture and builds the original, crop and rendered logo, whereas `fieldLogo` goes from
 * path to a single smaller PNG.
 */
#include "app/views/kit/logo/LogoUpload.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/kit/PanelFolder.h"

namespace kelvo::LogoUpload {

namespace {

QString notALogoPicture() {
    return kelvo::tr("This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.");
}

QString logoTooLarge() {
    return kelvo::tr("This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.");
}

QString logoCutShort() {
    return kelvo::tr("This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.");
}

// The name is tried first because a compressed .svgz does not begin with readable markup.
// Otherwise the first 512 bytes decide, and after an XML declaration the `<svg` tag has to appear
// within them.
bool looksLikeSVG(const QByteArray& bytes, const QString& name) {
    if (name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ||
        name.endsWith(QStringLiteral(".svgz"), Qt::CaseInsensitive))
        return true;
    const QByteArray head = bytes.left(512).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && head.contains("<svg"));
}

// Whether a JPEG's data runs to its end: the end-of-image marker after the last scan. The
// decoder draws a cut-off file's missing rows grey and calls that a success, so a file cut
// short is refused here. In a scan's data a 0xFF byte is always followed by 0x00 or a restart
// marker, so 0xFF 0xD9 after the last start-of-scan is the end of the image itself.
bool jpegIsWhole(const QByteArray& bytes) {
    const qsizetype scan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    // An end marker before the last scan, such as that of an embedded thumbnail, does not count.
    // Data without any scan is not whole.
    return scan >= 0 && bytes.indexOf(QByteArrayView("\xFF\xD9", 2), scan + 2) >= 0;
}

// An SVG is drawn at the size of a kept original: a vector logo has no pixels of its own.
Read readSVG(const QByteArray& bytes) {
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) return {QImage(), notALogoPicture()};
    QSizeF size = renderer.defaultSize();
    // A file without a usable default size is measured by its view box; with neither there is no
    // aspect to draw it in.
    if (size.isEmpty()) size = renderer.viewBoxF().size();
    if (size.isEmpty()) return {QImage(), notALogoPicture()};
    // The longer side becomes 2048: 200 × 50 scales by 10.24 to 2048 × 512. A very thin drawing
    // could round to 0 on its short side, so each side is at least 1.
    const double scale = originalSide / std::max(size.width(), size.height());
    const QSize pixels(std::max(1, int(std::lround(size.width() * scale))),
                       std::max(1, int(std::lround(size.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {QImage(), logoTooLarge()};
    // A new QImage holds undefined pixels, so it is cleared before the drawing is laid over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return {image, QString()};
}

} // namespace

std::optional<Result> make(const QImage& image) {
    const std::optional<QByteArray> source = LogoProcessing::png(image, originalSide);
    if (!source) return std::nullopt;
    // The crop is measured on the picture decoded from the stored PNG, not on `image`, because
    // `render` applies it to that same PNG and the two may differ in size.
    const QImage kept = LogoProcessing::decoded(*source);
    if (kept.isNull()) return std::nullopt;
    LogoCrop crop = LogoProcessing::contentBounds(kept);
    crop.padding = uploadPadding;
    crop.removeWhite = false;
    const std::optional<QByteArray> png = LogoProcessing::render(*source, crop, renderedSide);
    if (!png) return std::nullopt;
    return Result{*source, crop, *png};
}

Read readBytes(const QByteArray& bytes, const QString& name) {
    if (bytes.isEmpty()) return {QImage(), notALogoPicture()};
    if (bytes.size() > largestFile) return {QImage(), logoTooLarge()};
    if (looksLikeSVG(bytes, name)) return readSVG(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file. The size checked below is the one before
    // turning, which does not matter as both sides have the same limit.
    reader.setAutoTransform(true);
    if (!reader.canRead()) return {QImage(), notALogoPicture()};
    if (reader.format() == "jpeg" && !jpegIsWhole(bytes)) return {QImage(), logoCutShort()};
    // The size is asked for before the pixels are decoded, so an oversized picture is refused
    // without allocating it. A format that cannot tell its size beforehand goes on to `read`.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > largestPictureSide || size.height() > largestPictureSide))
        return {QImage(), logoTooLarge()};
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.width() < 1 || image.height() < 1)
        return {QImage(), notALogoPicture()};
    return {image, QString()};
}

Read readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QImage(), kelvo::tr("This file couldn’t be opened.")};
    if (file.size() > largestFile) return {QImage(), logoTooLarge()};
    // Reading stops one byte past the limit: if more arrives than `size()` reported, `readBytes`
    // still sees too many bytes and refuses them. The path serves as the name that can reveal an
    // SVG.
    return readBytes(file.read(largestFile + 1), path);
}

FieldLogo fieldLogo(const QString& path) {
    const Read read = readFile(path);
    if (read.image.isNull()) return {QByteArray(), read.error};
    const std::optional<QByteArray> png = LogoProcessing::png(read.image, fieldSide);
    if (!png) return {QByteArray(), notALogoPicture()};
    return {*png, QString()};
}

QString choosePath(QWidget* parent) {
    const QString filter =
        kelvo::tr("Images") +
        QStringLiteral(" (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.svg *.svgz *.webp *.gif *.bmp)");
    // Only the word before the patterns is translated. A cancelled dialog's empty path passes
    // through `remember` as well.
    return PanelFolder::remember(QFileDialog::getOpenFileName(parent, kelvo::tr("Choose a logo"), PanelFolder::start(), filter));
}

} // namespace kelvo::LogoUpload
