/*
 * Turns a QImage into the bytes of a PNG file, held in memory. encodePNG picks RGB or RGBA, fills
 * the 13-byte header, then feeds the rows one at a time through a single zlib stream. deflateInto
 * gathers what that stream puts out, and appendChunk wraps the header, the pixels and the end
 * marker. When zlib reports an error at any step the result is an empty array, not a partial file.
 */
#include "app/snapshot/PngEncoder.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <vector>

namespace kelvo {

namespace {

// The array holds five chars because a literal such as "IHDR" carries its terminating zero; only
// the first four are written. An empty `data` still makes a whole chunk of 12 bytes: length, type
// and checksum.
void appendChunk(QByteArray& file, const char (&type)[5], const QByteArray& data) {
    char length[4];
    // The length counts the data alone, so the header chunk says 13 although it takes 25 bytes.
    qToBigEndian(static_cast<quint32>(data.size()), length);
    file.append(length, 4);
    // An offset rather than a pointer, since the appends below may move the array's storage. The
    // checksum covers the type and the data but not the length, so it starts here.
    const qsizetype start = file.size();
    file.append(type, 4);
    file.append(data);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(file.constData() + start),
                            static_cast<uInt>(file.size() - start));
    char check[4];
    qToBigEndian(static_cast<quint32>(crc), check);
    file.append(check, 4);
}

// Deflates `input`, appending to `output`; false when zlib fails.
bool deflateInto(z_stream& stream, const uchar* input, std::size_t size, QByteArray& output, int flush) {
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(size);
    // A full buffer means zlib may hold more, so the loop runs again until some room is left over.
    // If the output ended exactly at the buffer's end, the extra round adds nothing and zlib
    // reports Z_BUF_ERROR, which is harmless; hence only Z_STREAM_ERROR counts as failure.
    do {
        char buffer[1 << 16];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR) return false;
        output.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in > 0));
    return true;
}

} // namespace

QByteArray encodePNG(const QImage& image) {
    if (image.isNull()) return {};
    const bool alpha = image.hasAlphaChannel();
    // Opaque pictures are read in place, a row at a time; only pictures with an alpha channel
    // (popovers, a few hundred points) are converted whole.
    const QImage rows = alpha ? image.convertToFormat(QImage::Format_RGBA8888)
                              : (image.format() == QImage::Format_RGB32 ? image
                                                                        : image.convertToFormat(QImage::Format_RGB32));
    const int channels = alpha ? 4 : 3;
    // Pixel bytes only: 100 points of RGB make 300, and the row buffer below holds 301.
    const auto rowBytes = static_cast<std::size_t>(rows.width()) * channels;

    QByteArray header(13, '\0');
    qToBigEndian(static_cast<quint32>(rows.width()), header.data());
    qToBigEndian(static_cast<quint32>(rows.height()), header.data() + 4);
    header[8] = 8;                                // bits per channel
    header[9] = static_cast<char>(alpha ? 6 : 2); // RGBA or RGB
    // Compression, filter method and interlacing stay 0: deflate, the standard set, none.

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return {};
    QByteArray compressed;
    // Each row is its filter byte (0: none) and its pixels.
    std::vector<uchar> row(1 + rowBytes, 0);
    bool ok = true;
    for (int y = 0; ok && y < rows.height(); ++y) {
        if (alpha) {
            // RGBA8888 has its bytes in file order on every platform, so the row is copied as it
            // is, without any padding at the scan line's end.
            std::memcpy(row.data() + 1, rows.constScanLine(y), rowBytes);
        } else {
            // RGB32 pixels are native integers whose byte order depends on the machine, so the
            // channels are taken out by value and the unused fourth byte is dropped.
            const auto* pixels = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
            const int width = rows.width();
            uchar* out = row.data() + 1;
            for (int x = 0; x < width; ++x, out += 3) {
                out[0] = static_cast<uchar>(qRed(pixels[x]));
                out[1] = static_cast<uchar>(qGreen(pixels[x]));
                out[2] = static_cast<uchar>(qBlue(pixels[x]));
            }
        }
        ok = deflateInto(stream, row.data(), row.size(), compressed, Z_NO_FLUSH);
    }
    // With no input left, this drains what zlib still holds and writes the stream's end.
    ok = ok && deflateInto(stream, nullptr, 0, compressed, Z_FINISH);
    // Runs before the failure return, so the stream's memory is released either way.
    deflateEnd(&stream);
    if (!ok) return {};

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", compressed);
    appendChunk(file, "IEND", {});
    return file;
}

} // namespace kelvo
