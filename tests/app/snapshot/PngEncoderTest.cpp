/*
 * Encodes small in-memory pictures to PNG and reads them back with Qt's own reader, so the checks
 * rest on decoded pixels, not on exact bytes.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "app/snapshot/PngEncoder.h"

namespace kelvo {
namespace {

QImage decoded(const QByteArray& png) { return QImage::fromData(png, "PNG"); }

TEST(PngEncoderTest, AnOpaquePictureComesBackPixelForPixelWithoutAlpha) {
    QImage picture(37, 21, QImage::Format_RGB32);
    // Red peaks at 36 * 7 = 252 and green at 20 * 11 = 220, both within a byte; 36 * 20 = 720 is
    // not, hence the remainder.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    const QImage back = decoded(encodePNG(picture));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_FALSE(back.hasAlphaChannel());
    // The reader picks its own format, so convert before comparing.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(PngEncoderTest, APictureWithAlphaKeepsItsTransparency) {
    QImage picture(16, 8, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, 8, 8), QColor(200, 40, 10));
    painter.fillRect(QRect(8, 0, 8, 8), QColor(0, 0, 255, 128));
    // Painting must finish before the picture is read.
    painter.end();
    const QImage back = decoded(encodePNG(picture)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixelColor(2, 2), QColor(200, 40, 10));
    EXPECT_NEAR(back.pixelColor(12, 2).alpha(), 128, 1);
    // Premultiplied blue is stored as 255 * 128 / 255 = 128; dividing by the alpha must restore
    // 255.
    EXPECT_EQ(back.pixelColor(12, 2).blue(), 255);
}

TEST(PngEncoderTest, OtherFormatsAreReadThroughTheirColoursAndANullPictureGivesNothing) {
    QImage grey(5, 3, QImage::Format_Grayscale8);
    grey.fill(90);
    EXPECT_EQ(decoded(encodePNG(grey)).pixelColor(4, 2), QColor(90, 90, 90));
    EXPECT_TRUE(encodePNG(QImage()).isEmpty());
}

} // namespace
} // namespace kelvo
