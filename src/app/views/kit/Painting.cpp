#include "app/views/kit/Painting.h"

#include <QPainterPath>

#include <vector>

namespace kelvo::Painting {

Qt::LayoutDirection textDirection(const QString& text, Qt::LayoutDirection fallback) {
    int isolates = 0; // isolates open around the character read
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI: ++isolates; break;
        case QChar::DirPDI:
            if (isolates > 0) --isolates;
            break;
        case QChar::DirL:
            if (isolates == 0) return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0) return Qt::RightToLeft;
            break;
        default: break;
        }
    }
    return fallback;
}

void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    drawText(painter, rect, flags, text, textDirection(text, painter.layoutDirection()));
}

void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::LayoutDirection direction) {
    const Qt::LayoutDirection layout = painter.layoutDirection();
    int resolved = flags;
    if (!(resolved & Qt::AlignAbsolute)) {
        if (!(resolved & Qt::AlignHorizontal_Mask)) resolved |= Qt::AlignLeading;
        // Leading and trailing are the left and right of a left-to-right layout.
        if (layout == Qt::RightToLeft && (resolved & (Qt::AlignLeft | Qt::AlignRight)))
            resolved ^= Qt::AlignLeft | Qt::AlignRight;
        resolved |= Qt::AlignAbsolute;
    }
    resolved |= direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    painter.drawText(rect, resolved, text);
}

namespace {

// One pass of a box blur of `radius` over the alpha values `alpha` (`width` by `height`), along
// rows (`step` 1, `lines` rows of `length`) or columns; edges read as clear.
void boxBlur(std::vector<int>& alpha, int length, int lines, int stride, int step, int radius) {
    std::vector<int> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const int base = l * stride;
        int sum = 0;
        for (int i = 0; i < radius && i < length; ++i) sum += alpha[static_cast<std::size_t>(base + i * step)];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length) sum += alpha[static_cast<std::size_t>(base + (i + radius) * step)];
            line[static_cast<std::size_t>(i)] = sum / window;
            if (i - radius >= 0) sum -= alpha[static_cast<std::size_t>(base + (i - radius) * step)];
        }
        for (int i = 0; i < length; ++i)
            alpha[static_cast<std::size_t>(base + i * step)] = line[static_cast<std::size_t>(i)];
    }
}

} // namespace

QImage floatingShadow(const QPainterPath& path, QSize size, int reach, const QColor& color) {
    constexpr int offset = 8;
    const QSize whole = size + QSize(2 * reach, 2 * reach);
    QImage mask(whole, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(reach, reach + offset);
        painter.fillPath(path, Qt::black);
    }
    // Three box blurs of radius 4 come close to the Gaussian of a radius-12 shadow.
    const int width = whole.width();
    const int height = whole.height();
    std::vector<int> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) alpha[static_cast<std::size_t>(y * width + x)] = row[x];
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, width, 1, 4);
        boxBlur(alpha, height, width, 1, width, 4);
    }
    QImage shadow(whole, QImage::Format_ARGB32_Premultiplied);
    const double opacity = color.alphaF();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = static_cast<int>(alpha[static_cast<std::size_t>(y * width + x)] * opacity + 0.5);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a));
        }
    }
    return shadow;
}

} // namespace kelvo::Painting
