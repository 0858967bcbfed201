/*
 * Checks how a logo gets from file to app icon: pictures are read, measured, cropped, padded and
 * re-encoded by plain functions, and sheets, a slot and a card drive those functions through
 * callbacks. The first tests feed small painted pictures to the functions and compare crops, sizes
 * and pixels with figures that can be worked out by hand. The later ones open the widgets, click
 * them and look at what the callbacks received or what the store's profile then holds. Crops are
 * fractions of the picture's width and height, with padding as a fraction of the longer side, so
 * the same crop figures serve pixels and screen points alike.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QUndoGroup>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/logo/BrandLogoThumb.h"
#include "app/views/kit/logo/LogoUpload.h"
#include "app/views/kit/model/ColorPanel.h"
#include "app/views/kit/model/LogoFraming.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/AdjustLogoSheet.h"
#include "app/views/settings/AppIconCard.h"
#include "app/views/settings/AppIconSheet.h"
#include "app/views/settings/BusinessSettings.h"
#include "app/views/settings/LogoCanvas.h"
#include "app/views/settings/LogoSlot.h"
#include "app/views/settings/model/AppIconMode.h"
#include "core/base/EnumCases.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/WorkspaceBooks.h"
#include "views/settings/SettingsPagesFixture.h"

namespace kelvo::logo_tools_test {

using namespace LogoProcessing;
using LogoFraming::Shape;

// ARGB32 gives even an opaque fill an alpha channel, so transparency has to be judged from the
// pixels and not from the format.
QImage filled(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A failed encoding becomes empty bytes, so the test that uses them fails on its own expectation
// instead of reading an empty optional.
QByteArray pngOf(const QImage& image) { return encoded(image).value_or(QByteArray()); }

// JPEG has no alpha and is lossy, so pictures made here stand for opaque uploads, and their pixels
// are best compared only where the renderer itself painted.
QByteArray jpegOf(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return data;
}

// Converts to one format so pixel colours and alpha compare alike whatever format the decoder
// chose.
QImage decodedPNG(const QByteArray& data) { return decoded(data).convertToFormat(QImage::Format_ARGB32); }

// Positions and sizes may differ by a ten-thousandth of the picture, which absorbs rounding.
// Padding and the white switch are carried along rather than computed, so they must match
// practically exactly.
void expectCrop(const LogoCrop& got, const LogoCrop& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.width, want.width, 1e-4);
    EXPECT_NEAR(got.height, want.height, 1e-4);
    EXPECT_NEAR(got.padding, want.padding, 1e-9);
    EXPECT_EQ(got.removeWhite, want.removeWhite);
}

// With no content there is nothing to frame, and the answer is the whole picture rather than an
// empty crop. That holds for clear, white and nearly white pictures and for a null one.
TEST(LogoProcessing, BlankPicturesKeepTheWholeCrop) {
    EXPECT_EQ(contentBounds(filled(40, 20, Qt::transparent)), LogoCrop::whole());
    EXPECT_EQ(contentBounds(filled(40, 20, Qt::white)), LogoCrop::whole());
    EXPECT_EQ(contentBounds(filled(40, 20, QColor(243, 250, 255))), LogoCrop::whole());
    EXPECT_EQ(contentBounds(QImage()), LogoCrop::whole());
}

TEST(LogoProcessing, ContentIsWhatIsNeitherNearlyTransparentNorNearlyWhite) {
    QImage picture = filled(100, 100, Qt::white);
    picture.setPixelColor(50, 50, Qt::black);
    // One black pixel at column 50, row 50 of 100 gives an origin of 0.5 and a size of 1/100: the
    // bounds include the pixel's full width and do not stop at its left edge.
    expectCrop(contentBounds(picture), LogoCrop{0.5, 0.5, 0.01, 0.01, 0, false});

    struct Case {
        QColor pixel;
        bool content;
    };
    // Both limits are tried from either side. Alpha 16 counts as content and 15 does not. One
    // channel at 242 is enough to count even with the others at 255, while 243 in all three is
    // still white.
    for (const Case& c : {Case{QColor(0, 0, 0, 16), true}, Case{QColor(0, 0, 0, 15), false},
                          Case{QColor(242, 255, 255, 255), true}, Case{QColor(243, 243, 243, 255), false}}) {
        QImage clear = filled(10, 10, Qt::transparent);
        clear.setPixelColor(3, 4, c.pixel);
        const LogoCrop bounds = contentBounds(clear);
        EXPECT_EQ(bounds != LogoCrop::whole(), c.content) << c.pixel.name(QColor::HexArgb).toStdString();
        // Pixel (3, 4) of a 10 × 10 picture is the crop 0.3, 0.4 with sides of 0.1.
        if (c.content) expectCrop(bounds, LogoCrop{0.3, 0.4, 0.1, 0.1, 0, false});
    }
}

// The fade goes by distance from 255 over 30 levels. For 240 it is 15/30, so alpha is 127, and the
// colour is stored multiplied by it: 240 × 127 / 255 gives 119. For 226 it is 29/30, giving alpha
// 246 and colour 218. At 225 the pixel is left as it was.
TEST(LogoProcessing, WhiteFadesOutOverThirtyLevels) {
    struct Case {
        std::array<int, 4> before;
        std::array<int, 4> after;
    };
    for (const Case& c :
         {Case{{255, 255, 255, 255}, {0, 0, 0, 0}}, Case{{240, 240, 240, 255}, {119, 119, 119, 127}},
          Case{{226, 226, 226, 255}, {218, 218, 218, 246}}, Case{{225, 225, 225, 255}, {225, 225, 225, 255}}}) {
        // The four bytes are one pixel, the three colours and then alpha. They are changed in
        // place.
        Pixels pixels;
        pixels.bytes.assign(c.before.begin(), c.before.end());
        makeWhiteTransparent(pixels);
        EXPECT_EQ(std::vector<int>(pixels.bytes.begin(), pixels.bytes.end()),
                  std::vector<int>(c.after.begin(), c.after.end()))
            << c.before[0];
    }
}

TEST(LogoProcessing, RenderPadsThenShrinksToTheLargestSide) {
    const QByteArray original = pngOf(filled(1000, 500, QColor(20, 90, 200)));
    LogoCrop crop = LogoCrop::whole();
    // Padding is a share of the longer side and goes on all four sides: 100 pixels here, so 1000 ×
    // 500 becomes 1200 × 700. Shrinking that to 1024 across gives 700 × 1024 / 1200, about 597
    // high.
    crop.padding = 0.1;
    const QImage rendered = decodedPNG(render(original, crop, 1024).value_or(QByteArray()));
    EXPECT_EQ(rendered.size(), QSize(1024, 597));
    // Never enlarged; a cut wholly outside the picture gives nothing.
    EXPECT_EQ(decodedPNG(*render(original, LogoCrop::whole(), 4000)).size(), QSize(1000, 500));
    // The crop starts at 1.5 picture widths, past the right edge, so no pixel is left to draw.
    // Like bytes that cannot be decoded, it gives an empty optional and not a blank picture.
    EXPECT_FALSE(render(original, LogoCrop{1.5, 0, 0.5, 1, 0, false}, 1024));
    EXPECT_FALSE(render(QByteArray("not a picture"), LogoCrop::whole(), 1024));
}

TEST(LogoProcessing, TheBackgroundIsWhiteOnlyForOpaqueLogosThatKeepWhite) {
    QImage opaque = filled(200, 100, Qt::white);
    // The painter is a temporary that ends with this statement, so the picture is free to be
    // encoded or painted again on the next line.
    QPainter(&opaque).fillRect(80, 30, 40, 40, Qt::darkGreen);
    LogoCrop padded = LogoCrop::whole();
    padded.padding = 0.2;
    const QImage onWhite = decodedPNG(*render(jpegOf(opaque), padded, 1024));
    // Padding of 0.2 puts 40 pixels round the 200 × 100 picture, so (2, 2) lies in the border. Its
    // colour is the renderer's choice and owes nothing to the JPEG's own pixels.
    EXPECT_EQ(onWhite.pixelColor(2, 2), QColor(Qt::white));
    padded.removeWhite = true;
    const QImage whitened = decodedPNG(*render(jpegOf(opaque), padded, 1024));
    // Once white is removed the border has to be clear as well, or the logo would sit inside a
    // white frame.
    EXPECT_EQ(whitened.pixelColor(2, 2).alpha(), 0);

    QImage clear = filled(200, 100, Qt::transparent);
    QPainter(&clear).fillRect(80, 30, 40, 40, Qt::darkGreen);
    EXPECT_TRUE(hasTransparency(clear));
    EXPECT_FALSE(hasTransparency(opaque));
    padded.removeWhite = false;
    // White is kept here, yet the border stays clear, because the source has transparent pixels of
    // its own.
    EXPECT_EQ(decodedPNG(*render(pngOf(clear), padded, 1024)).pixelColor(2, 2).alpha(), 0);
}

TEST(LogoProcessing, SuggestedColoursAreTheLargestColouredAreas) {
    QImage grey = filled(90, 30, QColor(120, 120, 120));
    // Grey has no hue to offer, so a picture made only of it suggests nothing, and callers must
    // cope with an empty list.
    EXPECT_TRUE(suggestedColors(pngOf(grey)).empty());

    QImage two = filled(80, 40, Qt::white);
    QPainter(&two).fillRect(0, 0, 40, 40, QColor(220, 30, 30));
    QPainter(&two).fillRect(40, 0, 40, 40, QColor(30, 30, 220));
    std::vector<std::string> found = suggestedColors(pngOf(two));
    // Both areas are 40 × 40, so neither ranks first. Sorting keeps the check free of an order
    // that is not promised.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"#1E1EDC", "#DC1E1E"}));

    QImage four = filled(90, 10, Qt::white);
    QPainter painter(&four);
    painter.fillRect(0, 0, 40, 10, QColor(220, 30, 30));
    painter.fillRect(40, 0, 25, 10, QColor(30, 30, 220));
    painter.fillRect(65, 0, 15, 10, QColor(30, 200, 30));
    painter.fillRect(80, 0, 10, 10, QColor(230, 200, 30));
    // This painter has a name and would live to the end of the test, so it is ended by hand before
    // the picture is read.
    painter.end();
    // The areas are 400, 250, 150 and 100 pixels. They come back largest first and the list stops
    // at three, so the yellow strip is dropped.
    EXPECT_EQ(suggestedColors(pngOf(four)), (std::vector<std::string>{"#DC1E1E", "#1E1EDC", "#1EC81E"}));
}

TEST(LogoProcessing, ColourTextsReadAndWriteBack) {
    // Either letter case is read. The texts below are refused for a missing #, too few digits, a
    // digit that is not hexadecimal, and an added alpha pair.
    EXPECT_EQ(ColorPanelModel::colorFromHex("#2bb3b1"), ColorPanelModel::colorFromHex("#2BB3B1"));
    for (const char* text : {"2BB3B1", "#2BB3B", "#2BB3G1", "#2BB3B1FF"})
        EXPECT_FALSE(ColorPanelModel::colorFromHex(text)) << text;
    EXPECT_EQ(ColorPanelModel::hexString(*ColorPanelModel::colorFromHex("#E8684A")), std::string("#E8684A"));
}

TEST(LogoUpload, OriginalsAreCappedAt2048AndLogosAt1024) {
    const std::optional<LogoUpload::Result> wide = LogoUpload::make(filled(4000, 1000, QColor(200, 40, 40)));
    ASSERT_TRUE(wide);
    EXPECT_EQ(decoded(wide->source).size(), QSize(2048, 512));
    // A new upload starts with the whole picture as its crop, 3 % padding and white kept. The red
    // fill has no white to remove.
    expectCrop(wide->crop, LogoCrop{0, 0, 1, 1, 0.03, false});
    // 61 pixels of space (3 % of 2048) on every side, then halved or so to 1024 across.
    EXPECT_EQ(decoded(wide->png).size(), QSize(1024, 299));

    const std::optional<LogoUpload::Result> small = LogoUpload::make(filled(64, 64, QColor(200, 40, 40)));
    ASSERT_TRUE(small);
    EXPECT_EQ(decoded(small->source).size(), QSize(2048, 2048));
    EXPECT_FALSE(LogoUpload::make(QImage()));
}

TEST(LogoUpload, BrokenAndForeignFilesGiveASentence) {
    const LogoUpload::Read text = LogoUpload::readBytes("just some words", "notes.txt");
    EXPECT_TRUE(text.image.isNull());
    EXPECT_FALSE(text.error.isEmpty());
    // Forty bytes hold the PNG signature and the header chunk, 33 bytes together, and barely begin
    // the next chunk. The size could be read, but there are no pixels, and that must count as
    // broken.
    QByteArray truncated = pngOf(filled(50, 50, Qt::red)).left(40);
    EXPECT_TRUE(LogoUpload::readBytes(truncated, "cut.png").image.isNull());
    EXPECT_FALSE(LogoUpload::readFile("/nonexistent/logo.png").error.isEmpty());

    QByteArray tiff;
    QBuffer tiffBuffer(&tiff);
    tiffBuffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(filled(30, 20, Qt::red).save(&tiffBuffer, "TIFF"));
    // TIFF is read like the other formats, at its own size.
    EXPECT_EQ(LogoUpload::readBytes(tiff, "scan.tif").image.size(), QSize(30, 20));

    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"10\">"
                           "<rect width=\"40\" height=\"10\" fill=\"#E8684A\"/></svg>";
    const LogoUpload::Read vector = LogoUpload::readBytes(svg, "mark.svg");
    EXPECT_TRUE(vector.error.isEmpty());
    // A vector drawing has no pixels of its own, so it is drawn with its longer side at 2048: 40 ×
    // 10 becomes 2048 × 512.
    EXPECT_EQ(vector.image.size(), QSize(2048, 512));
}

// The JPEG decoder paints the rows a cut-off file lacks grey and reports success: such a file
// is refused with its own sentence, however much of it is there, and a whole one is read.
TEST(LogoUpload, AJPEGCutShortIsRefusedWhereAWholeOneReads) {
    QImage picture = filled(120, 80, QColor(30, 90, 200));
    QPainter(&picture).fillRect(20, 10, 60, 50, QColor(240, 180, 20));
    const QByteArray whole = jpegOf(picture);
    // The cuts below take off up to 40 bytes or half the file. A picture that compressed to almost
    // nothing would make them meaningless.
    ASSERT_GT(whole.size(), 400);
    const LogoUpload::Read read = LogoUpload::readBytes(whole, "logo.jpg");
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.image.size(), QSize(120, 80));
    // Taking off just two bytes removes only the end-of-image marker. All picture data is still
    // there, and the file must be refused all the same.
    for (const qsizetype kept : {whole.size() / 2, whole.size() - 2, whole.size() - 40}) {
        SCOPED_TRACE(kept);
        const LogoUpload::Read cut = LogoUpload::readBytes(whole.left(kept), "logo.jpg");
        EXPECT_TRUE(cut.image.isNull());
        EXPECT_TRUE(cut.error.contains(QStringLiteral("incomplete"))) << cut.error.toStdString();
    }
    // Bytes after the end of the image (a camera's trailer) do not make it incomplete.
    EXPECT_FALSE(LogoUpload::readBytes(whole + QByteArray(64, '\0'), "logo.jpg").image.isNull());
}

TEST(LogoFraming, LockingFitsTheShapeAboutTheCentre) {
    // A 2000 × 1000 picture: pixelAspect 2.
    expectCrop(LogoFraming::locked(LogoCrop{0.1, 0.1, 0.5, 0.5, 0.03, true}, Shape::wide3, 2),
               LogoCrop{0.1, 0.35 - 1.0 / 6, 0.5, 1.0 / 3, 0.03, true});
    // The whole 2000 × 1000 picture holds at most a 1000 × 1000 square. That is half the width and
    // all the height, and centring puts x at 0.25.
    expectCrop(LogoFraming::locked(LogoCrop::whole(), Shape::square, 2), LogoCrop{0.25, 0, 0.5, 1, 0, false});
    EXPECT_EQ(LogoFraming::locked(LogoCrop{0.1, 0.2, 0.3, 0.4, 0, false}, Shape::free, 2),
              (LogoCrop{0.1, 0.2, 0.3, 0.4, 0, false}));
}

TEST(LogoFraming, HandlesStopAtTheEdgesAndNeverFlip) {
    // As points of the 600 × 300 picture this frame runs from (120, 60) to (420, 210). Handle 0 is
    // its top-left corner and handle 3 its bottom-right, and the corner opposite the dragged one
    // stays put.
    const LogoCrop start{0.2, 0.2, 0.5, 0.5, 0.1, false};
    // A 600 × 300 point picture. Squeezed to nothing: 4 % both ways.
    const LogoCrop squeezed = LogoFraming::resized(start, 3, 0.2 * 600, 0.2 * 300, 600, 300, Shape::free, 2);
    // The pointer sits exactly on the fixed corner, which would leave no frame at all. The least
    // side of 0.04 keeps it visible and still possible to grab.
    EXPECT_NEAR(squeezed.width, 0.04, 1e-9);
    EXPECT_NEAR(squeezed.height, 0.04, 1e-9);
    // Top-left dragged past the corner stops at the corner.
    const LogoCrop corner = LogoFraming::resized(start, 0, -80, -80, 600, 300, Shape::free, 2);
    // The pointer is held to the picture's corner at 0, 0 while the fixed corner stays at 0.7,
    // 0.7, so both sides come to 0.7.
    expectCrop(corner, LogoCrop{0, 0, 0.7, 0.7, 0.1, false});
    // The right-hand handle dragged left of the left edge grows to the right of it.
    const LogoCrop crossed = LogoFraming::resized(start, 3, 0.05 * 600, 0.7 * 300, 600, 300, Shape::free, 2);
    // The pointer is at 0.05, which is 0.15 left of the fixed edge at 0.2. The distance becomes
    // the width and x does not move.
    EXPECT_NEAR(crossed.x, 0.2, 1e-9);
    EXPECT_NEAR(crossed.width, 0.15, 1e-9);
    // With 3 : 1 the pointer's height is ignored.
    const LogoCrop a = LogoFraming::resized(start, 3, 0.5 * 600, 0.3 * 300, 600, 300, Shape::wide3, 2);
    const LogoCrop b = LogoFraming::resized(start, 3, 0.5 * 600, 0.95 * 300, 600, 300, Shape::wide3, 2);
    EXPECT_EQ(a, b);
    // The ratio holds in pixels, not in fractions. In a picture twice as wide as high, 3 : 1 means
    // height = width × 2 / 3, here 0.3 across and 0.2 down.
    EXPECT_NEAR(a.height, a.width * 2 / 3, 1e-9);
    // Moved far out, the frame touches the edge at its size.
    const LogoCrop moved = LogoFraming::moved(start, 5000, -5000, 600, 300);
    // The frame is 0.5 wide, so x can reach 1 - 0.5 = 0.5 at most, and y stops at 0. The size does
    // not give way.
    expectCrop(moved, LogoCrop{0.5, 0, 0.5, 0.5, 0.1, false});
}

TEST(LogoFraming, TrimKeepsPaddingAndResetClearsIt) {
    const LogoCrop trimmed =
        LogoFraming::trimmed(LogoCrop{0, 0, 1, 1, 0.2, true}, LogoCrop{0.1, 0.2, 0.3, 0.4, 0, false});
    // Only the frame comes from the measured bounds. Padding and the white switch are the user's
    // choices and survive the trim.
    expectCrop(trimmed, LogoCrop{0.1, 0.2, 0.3, 0.4, 0.2, true});
    EXPECT_EQ(LogoFraming::paddingPercent(0.03), 3);
    EXPECT_EQ(LogoFraming::paddingPercent(0.3), 30);
    // 12.5 rounds up to 13. The value 0.125 is exact in binary, so this is a true tie and not a
    // rounding accident.
    EXPECT_EQ(LogoFraming::paddingPercent(0.125), 13);
}

// Squares here are measured in picture points, since equal fractions of a 600 × 200 picture are
// not equal lengths. The first square keeps the top-left corner and takes the shorter side: 300 ×
// 100 points become 100 × 100, or 1/6 by 0.5.
TEST(LogoFraming, TheAppIconSquare) {
    expectCrop(LogoFraming::firstSquare(LogoCrop{0.1, 0.2, 0.5, 0.5, 0, false}, 600, 200),
               LogoCrop{0.1, 0.2, 1.0 / 6, 0.5, 0, false});
    // The handle left of the square: the least side, 16 picture points.
    const LogoCrop start{0.5, 0.1, 0.1, 0.3, 0, false};
    const LogoCrop least = LogoFraming::squareResized(start, 10, 340, 600, 200);
    EXPECT_NEAR(least.width * 600, 16, 1e-9);
    EXPECT_NEAR(least.height * 200, 16, 1e-9);
    // Dragged far right, the room to the bottom edge decides.
    const LogoCrop roomy = LogoFraming::squareResized(start, 10000, 340, 600, 200);
    // The square starts 20 points down in a height of 200, so 180 points are left below it and 300
    // to its right. The smaller room wins: 180 / 200 is 0.9.
    EXPECT_NEAR(roomy.height, 0.9, 1e-9);
    EXPECT_NEAR(roomy.width * 600, 180, 1e-9);
}

TEST(LogoFraming, ThumbnailWidthsAndLetters) {
    // The third argument of logoWidth is both the height shown and the least width, the fourth the
    // greatest width. At 24 high, 400 × 100 would be 96 wide and is capped at 76, 30 × 100 would
    // be 7.2 and is raised to 24, and 200 × 100 is simply 48.
    struct Width {
        double w, h, shown;
    };
    for (const Width& c : {Width{400, 100, 76}, Width{30, 100, 24}, Width{200, 100, 48}})
        EXPECT_DOUBLE_EQ(LogoFraming::logoWidth(c.w, c.h, 24, 76), c.shown) << c.w;
    // The slot's drop zone: a 10 : 1 logo is capped at 300, a tall one stays 68 wide.
    EXPECT_DOUBLE_EQ(LogoFraming::logoWidth(1000, 100, 68, 300), 300);
    EXPECT_DOUBLE_EQ(LogoFraming::logoWidth(100, 300, 68, 300), 68);
    // Wide starts at a ratio of 1.6 inclusive, so 1600 × 1000 is wide and one pixel less is not.
    EXPECT_TRUE(LogoFraming::isWide(1600, 1000));
    EXPECT_FALSE(LogoFraming::isWide(1599, 1000));

    EXPECT_EQ(LogoFraming::initial(QStringLiteral("  acme")), QStringLiteral("A"));
    // A blank name has no letter to show and gets a question mark, so the thumb is not left empty.
    EXPECT_EQ(LogoFraming::initial(QStringLiteral("  ")), QStringLiteral("?"));
    EXPECT_TRUE(LogoFraming::blackLetter(std::string("#FFFFFF")));
    EXPECT_FALSE(LogoFraming::blackLetter(std::string("#1A1A1E")));
    // Black is used only on a light colour that can be read. With no colour, or one that cannot be
    // parsed, the letter is not black.
    EXPECT_FALSE(LogoFraming::blackLetter(std::nullopt));
    EXPECT_FALSE(LogoFraming::blackLetter(std::string("#GG0000")));
}

TEST(AppIconMode, TheChoiceFollowsTheLogoAndTheStoredIcon) {
    const auto withLogo = [](int w, int h) {
        BusinessProfile profile;
        profile.logoPNG = asData(pngOf(filled(w, h, Qt::red)));
        return profile;
    };
    // This is the same limit as for a wide logo, seen from the other side: 160 × 100 is exactly
    // 1.6 and no longer square, while 159 × 100 is.
    EXPECT_FALSE(AppIconMode::of(withLogo(160, 100), std::nullopt).squareLogo);
    const AppIconMode square = AppIconMode::of(withLogo(159, 100), std::nullopt);
    EXPECT_TRUE(square.squareLogo && square.fromLogo);
    EXPECT_FALSE(square.offersWholeLogo);

    // A wide logo does not become the icon by itself, but the choice is open. Passing true as the
    // second argument turns it on.
    const AppIconMode wide = AppIconMode::of(withLogo(300, 100), std::nullopt);
    EXPECT_FALSE(wide.fromLogo);
    EXPECT_TRUE(wide.choiceEnabled);
    EXPECT_TRUE(AppIconMode::of(withLogo(300, 100), true).fromLogo);

    const AppIconMode nothing = AppIconMode::of(BusinessProfile{}, std::nullopt);
    EXPECT_FALSE(nothing.fromLogo || nothing.choiceEnabled);

    BusinessProfile iconOnly;
    iconOnly.appIconPNG = asData(pngOf(filled(256, 256, Qt::blue)));
    const AppIconMode stored = AppIconMode::of(iconOnly, std::nullopt);
    // A stored icon counts as coming from the logo even when the profile has no logo. With no
    // picture to cut from, though, a new square cannot be chosen.
    EXPECT_TRUE(stored.fromLogo && stored.choiceEnabled);
    EXPECT_FALSE(stored.canChooseSquare);

    BusinessProfile both = withLogo(100, 100);
    both.appIconPNG = iconOnly.appIconPNG;
    // The whole logo is offered only when there is something to go back from: this profile has a
    // square logo and a separately stored icon, unlike the square logo alone above.
    EXPECT_TRUE(AppIconMode::of(both, std::nullopt).offersWholeLogo);
}

TEST(AppIconSheetRender, TheIconIsTheSquareOverTheBackground) {
    QImage clear = filled(600, 200, Qt::transparent);
    QPainter(&clear).fillRect(60, 40, 100, 100, QColor(200, 30, 30));
    AppIconSheet sheet(pngOf(clear), std::nullopt, {}, {});
    // The block's left edge is 60 of 600 and its top 40 of 200, and its sides are 100 / 600 and
    // 100 / 200. The sheet opens with its square on the content.
    expectCrop(sheet.square(), LogoCrop{0.1, 0.2, 1.0 / 6, 0.5, 0, false});
    EXPECT_EQ(sheet.backgrounds(), (std::vector<std::string>{"#FFFFFF", "#E8684A", "#1A1A1E"}));
    const QImage icon = decodedPNG(sheet.icon(256).value_or(QByteArray()));
    EXPECT_EQ(icon.size(), QSize(256, 256));
    EXPECT_EQ(icon.pixelColor(128, 128), QColor(200, 30, 30));
    sheet.setSquare(LogoCrop{0, 0, 0.1, 0.3, 0, false});
    // This square covers the first 60 × 60 pixels, and the block starts at column 60. The picture
    // is clear there, so the first background, white, shows through.
    EXPECT_EQ(decodedPNG(*sheet.icon(256)).pixelColor(5, 5), QColor(Qt::white));
    sheet.setBackground("not a colour");
    // A background that cannot be read as a colour leaves the icon clear. It does not make the
    // icon fail.
    EXPECT_EQ(decodedPNG(*sheet.icon(256)).pixelColor(5, 5).alpha(), 0);
    sheet.setSquare(LogoCrop{0, 0, 0.0001, 0.0001, 0, false});
    // At 0.0001 the square is 0.06 pixels wide, less than one pixel, so there is no icon to give.
    EXPECT_FALSE(sheet.icon(256));
}

TEST(AppIconSheetUse, UseAsAppIconIsOffWithNoIconToShowAndSavesNothing) {
    // An unreadable logo shows no icon: its button is off, and neither a click nor Ctrl+Return
    // closes the sheet or saves; a readable one saves a 256-pixel icon and closes.
    QImage red = filled(200, 200, Qt::transparent);
    QPainter(&red).fillRect(50, 50, 100, 100, QColor(200, 30, 30));
    const struct {
        const char* name;
        QByteArray logo;
        bool saves;
    } cases[] = {{"readable", pngOf(red), true}, {"unreadable", QByteArray("not a picture"), false}};
    for (const test::WindowSize& size : test::windowSizes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            // The callbacks hold references to these two locals. They are declared before the
            // window holder and so outlive it, which matters if anything still fires while the
            // window goes away.
            std::vector<QByteArray> saved;
            bool closed = false;
            auto* sheet = new AppIconSheet(
                c.logo, std::nullopt, [&saved](const QByteArray& png) { saved.push_back(png); },
                [&closed] { closed = true; });
            test::SheetInWindow shown(sheet, size.size);
            StyledButton* use = shown.button("appIconAction");
            ASSERT_TRUE(use);
            EXPECT_TRUE(test::isOnScreen(use));
            EXPECT_EQ(use->isEnabled(), c.saves);
            EXPECT_EQ(sheet->preview().isEmpty(), !c.saves);
            if (!c.saves) {
                sheet->setFocus();
                // The shortcut is tried before the click, and one pair of checks below covers
                // both: if either got through, closed or saved would show it.
                QTest::keyClick(sheet, Qt::Key_Return, Qt::ControlModifier);
                test::letEventsRun();
            }
            QTest::mouseClick(use, Qt::LeftButton);
            test::letEventsRun();
            EXPECT_EQ(closed, c.saves);
            ASSERT_EQ(saved.size(), c.saves ? 1u : 0u);
            if (c.saves) EXPECT_EQ(decodedPNG(saved.front()).size(), QSize(256, 256));
        }
    }
}

// The shape ratios are figures like the sheet's others: in Arabic they show in Arabic-Indic
// digits beside the padding's percentage, not in Latin ones; in English as they read.
TEST(AdjustLogoSheetUse, TheShapeRatiosShowInTheNumberStylesDigits) {
    struct Case {
        AppLanguage language;
        QString wide3;
        QString wide4;
    };
    for (const Case& c : {Case{AppLanguage::en, QStringLiteral("3 : 1"), QStringLiteral("4 : 1")},
                          Case{AppLanguage::ar, QStringLiteral("3 : 1"), QStringLiteral("4 : 1")}}) {
        SCOPED_TRACE(std::string(enumName(c.language)));
        // The language must be set before the sheet is built and stay set while its labels are
        // read, so it lives for the whole pass of the loop.
        const test::ScopedLanguage language(c.language);
        auto* sheet = new AdjustLogoSheet(pngOf(filled(400, 200, Qt::white)), LogoCrop{0, 0, 1, 1, 0.03, true},
                                          std::nullopt, [](const LogoCrop&) {}, [] {});
        test::SheetInWindow shown(sheet, test::windowSizes[1].size);
        auto* shapes = shown.find<ASegmented>("logoShape");
        ASSERT_TRUE(shapes);
        ASSERT_EQ(shapes->props().labels.size(), 4u);
        EXPECT_EQ(shapes->props().labels[1], c.wide3);
        EXPECT_EQ(shapes->props().labels[2], c.wide4);
    }
}

// Clicked as a user clicks, in a real window: each choice shows on its control at once and the
// crop saved is the one shown.
TEST(AdjustLogoSheetUse, ClickedChoicesShowAndSaveTheCropShown) {
    QImage picture = filled(2000, 1000, Qt::white);
    QPainter(&picture).fillRect(400, 200, 600, 300, QColor(30, 60, 200));
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        std::vector<LogoCrop> saved;
        bool closed = false;
        auto* sheet = new AdjustLogoSheet(
            pngOf(picture), LogoCrop{0.1, 0.1, 0.5, 0.5, 0.03, true}, std::nullopt,
            [&saved](const LogoCrop& crop) { saved.push_back(crop); }, [&closed] { closed = true; });
        test::SheetInWindow shown(sheet, size.size);
        auto* shapes = shown.find<ASegmented>("logoShape");
        auto* background = shown.find<ASegmented>("logoBackground");
        ASSERT_TRUE(shapes && background);
        // Segment 1 stands for removing white, which the crop passed in asks for. Segment 0 keeps
        // it.
        EXPECT_EQ(background->props().selected, std::optional<std::size_t>(1));

        QTest::mouseClick(shapes->segment(1), Qt::LeftButton);
        test::letEventsRun();
        EXPECT_EQ(shapes->props().selected, std::optional<std::size_t>(1)) << "3 : 1 shows chosen";
        // The centre stays at 0.35 down and the width at 0.5. In this 2 : 1 picture 3 : 1 then
        // needs a height of 1/3, so the top is at 0.35 - 1/6.
        expectCrop(sheet->crop(), LogoCrop{0.1, 0.35 - 1.0 / 6, 0.5, 1.0 / 3, 0.03, true});
        QTest::mouseClick(background->segment(0), Qt::LeftButton);
        test::letEventsRun();
        EXPECT_EQ(background->props().selected, std::optional<std::size_t>(0)) << "Keep shows chosen";

        auto* trim = shown.find<QWidget>("trimLogo");
        ASSERT_TRUE(trim);
        test::click(trim);
        test::letEventsRun();
        // A trimmed frame follows the content and is seldom exactly 3 : 1, so leaving that shape
        // selected would show a ratio the crop does not have.
        EXPECT_EQ(shapes->props().selected, std::optional<std::size_t>(0)) << "a trim frees the shape";
        // The blue block spans 400 to 1000 of 2000 and 200 to 500 of 1000, hence 0.2 and 0.3 both
        // ways. White is now kept because of the click on segment 0.
        const LogoCrop trimmed{0.2, 0.2, 0.3, 0.3, 0.03, false};
        expectCrop(sheet->crop(), trimmed);
        EXPECT_FALSE(sheet->preview().isEmpty());

        StyledButton* save = shown.button("adjustAction");
        ASSERT_TRUE(save);
        EXPECT_TRUE(test::isOnScreen(save));
        QTest::mouseClick(save, Qt::LeftButton);
        test::letEventsRun();
        EXPECT_TRUE(closed);
        ASSERT_EQ(saved.size(), 1u);
        expectCrop(saved.front(), trimmed);
    }
}

// A tile background clicked shows as chosen, and the icon used is on it.
TEST(AppIconSheetUse, AClickedTileBackgroundShowsChosenAndIsTheIconsBackground) {
    // A round mark: the square on it leaves its corners to the tile's background.
    QImage red = filled(200, 200, Qt::transparent);
    {
        QPainter painter(&red);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 30));
        painter.drawEllipse(50, 50, 100, 100);
    }
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        std::vector<QByteArray> saved;
        auto* sheet = new AppIconSheet(
            pngOf(red), std::string("#3366CC"), [&saved](const QByteArray& png) { saved.push_back(png); }, [] {});
        test::SheetInWindow shown(sheet, size.size);
        const QList<ColorDot*> swatches = sheet->findChildren<ColorDot*>(QStringLiteral("tileBackground"));
        ASSERT_EQ(swatches.size(), 3);
        // White comes first and is chosen at the start even when a brand colour is given. The
        // brand colour takes the second place, which is the swatch clicked next.
        EXPECT_TRUE(swatches[0]->chosen());
        QTest::mouseClick(swatches[1], Qt::LeftButton);
        test::letEventsRun();
        EXPECT_FALSE(swatches[0]->chosen());
        EXPECT_TRUE(swatches[1]->chosen());
        StyledButton* use = shown.button("appIconAction");
        ASSERT_TRUE(use);
        EXPECT_TRUE(test::isOnScreen(use));
        QTest::mouseClick(use, Qt::LeftButton);
        test::letEventsRun();
        ASSERT_EQ(saved.size(), 1u);
        // The mark touches the middle of the square's sides but not its corners, so (1, 1) is pure
        // background and must be the swatch's colour.
        EXPECT_EQ(decodedPNG(saved.front()).pixelColor(1, 1), QColor(0x33, 0x66, 0xCC));
    }
}

class LogoWidgets : public test::SettingsPages {
protected:
    ViewContext context_;
};

TEST_F(LogoWidgets, TheThumbShowsLogoIconOrLetter) {
    BrandLogoThumb thumb;
    // A 4 : 1 logo would be 96 wide at the thumb's height and is held to 76.
    thumb.setProps({pngOf(filled(400, 100, Qt::red)), std::string("heart"), std::string("#E8684A"), "Fit"});
    EXPECT_EQ(thumb.shows(), BrandLogoThumb::Shows::logo);
    EXPECT_DOUBLE_EQ(thumb.logoFrameWidth(), 76);
    EXPECT_GE(thumb.sizeHint().width(), 86);
    thumb.setProps({QByteArray("broken"), std::string("heart"), std::nullopt, "Fit"});
    // Bytes that cannot be decoded count as no logo, so the thumb falls back to the icon, and
    // below, without one, to the name's letter.
    EXPECT_EQ(thumb.shows(), BrandLogoThumb::Shows::icon);
    thumb.setProps({QByteArray("broken"), std::nullopt, std::nullopt, "Fit"});
    EXPECT_EQ(thumb.shows(), BrandLogoThumb::Shows::letter);
}

TEST_F(LogoWidgets, TheSlotCaptionsTheLogoAndReplacesALegacyIcon) {
    LogoSlot slot;
    std::vector<LogoSlot::Logo> changes;
    slot.onChange = [&](const LogoSlot::Logo& logo) { changes.push_back(logo); };
    slot.setProps({{pngOf(filled(1600, 1000, Qt::red)), {}, std::nullopt, std::nullopt}, std::nullopt, "Acme"});
    EXPECT_TRUE(slot.caption().startsWith(QStringLiteral("Wide")));
    EXPECT_TRUE(slot.caption().contains(QStringLiteral("1600 × 1000 px")));
    slot.setProps({{pngOf(filled(1599, 1000, Qt::red)), {}, std::nullopt, std::nullopt}, std::nullopt, "Acme"});
    EXPECT_TRUE(slot.caption().startsWith(QStringLiteral("Square")));

    // An image always wins over a legacy icon; alone, the icon is offered for replacing.
    slot.setProps({{pngOf(filled(10, 10, Qt::red)), {}, std::nullopt, std::string("heart")}, std::nullopt, "Acme"});
    EXPECT_FALSE(slot.legacySymbol());
    slot.setProps({{{}, {}, std::nullopt, std::string("heart")}, std::string("#E8684A"), "Acme"});
    EXPECT_EQ(slot.legacySymbol(), std::string("heart"));
    EXPECT_TRUE(slot.caption().contains(QStringLiteral("earlier version")));
    slot.remove();
    // Removing reports one wholly empty logo, so the old icon goes as well and does not reappear
    // once the picture is gone.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.back(), LogoSlot::Logo{});

    slot.setProps({{}, std::nullopt, "Acme"});
    EXPECT_TRUE(slot.caption().contains(QStringLiteral("“Acme”")));
}

TEST_F(LogoWidgets, ABrokenFileChangesNothingAndSaysWhy) {
    test::TempFolder folder;
    const std::filesystem::path text = folder.path() / "notes.txt";
    QFile file(QString::fromStdString(text.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();
    LogoSlot slot;
    int changes = 0;
    slot.onChange = [&](const LogoSlot::Logo&) { ++changes; };
    EXPECT_FALSE(slot.useFile(QString::fromStdString(text.string())));
    // A refused file must not reach the callback at all. An empty logo reported here would wipe
    // the one already stored.
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(slot.error().isEmpty());
}

// An upload shows at once while its adjust sheet is open; Cancel there puts the logo of before
// back, Save keeps the upload.
TEST_F(LogoWidgets, CancellingTheAdjustSheetOfAnUploadPutsTheLogoOfBeforeBack) {
    LogoSlot slot;
    std::vector<LogoSlot::Logo> changes;
    slot.onChange = [&](const LogoSlot::Logo& logo) {
        changes.push_back(logo);
        // The slot reports a change, and its owner hands the logo back as new props, as done here.
        // Without this the slot would go on working from the logo it was first given.
        slot.setProps({logo, std::nullopt, "Acme"});
    };
    const LogoSlot::Logo before{pngOf(filled(400, 200, QColor(10, 120, 60))), {}, std::nullopt, std::nullopt};
    slot.setProps({before, std::nullopt, "Acme"});
    slot.resize(900, 700);
    slot.show();
    test::settle();
    // The order matters: Cancel puts the first logo back, so the second pass starts from the same
    // state and its upload again differs from it.
    for (const char* button : {"adjustCancel", "adjustAction"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(slot.useImage(filled(300, 100, QColor(200, 40, 40))));
        ASSERT_NE(slot.adjustSheet(), nullptr);
        ASSERT_FALSE(changes.empty());
        EXPECT_NE(changes.back(), before);
        // A copy, because further changes are pushed onto the vector and a reference into it could
        // be left dangling.
        const LogoSlot::Logo uploaded = changes.back();
        auto* press = slot.adjustSheet()->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(press, nullptr);
        QTest::mouseClick(press, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(slot.adjustSheet(), nullptr);
        if (std::string_view(button) == "adjustCancel") {
            EXPECT_EQ(changes.back(), before);
        } else {
            // Only the source is compared, so the check holds even if saving renders the shown
            // picture anew.
            EXPECT_EQ(changes.back().source, uploaded.source);
        }
    }
}

TEST_F(LogoWidgets, ASavedCropOfAnOldLogoKeepsItAsTheOriginal) {
    LogoSlot slot;
    std::optional<LogoSlot::Logo> stored;
    slot.onChange = [&](const LogoSlot::Logo& logo) { stored = logo; };
    const QByteArray old = pngOf(filled(400, 200, QColor(10, 120, 60)));
    slot.setProps({{old, {}, std::nullopt, std::nullopt}, std::nullopt, "Acme"});
    // The logo has no separate original, so the picture itself must become the source before it is
    // cut. Otherwise the cropped-off half could never be brought back. Half of 400 × 200 leaves
    // 200 × 200.
    slot.saveCrop(LogoCrop{0, 0, 0.5, 1, 0, false});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->source, old);
    EXPECT_EQ(decoded(stored->png).size(), QSize(200, 200));
}

TEST_F(LogoWidgets, AnUploadInTheBusinessPageIsOneStep) {
    test::WorkspaceBooks b;
    AppStore& store = over(b.books);
    BusinessSettings page(store, context_);
    test::settle();
    ASSERT_TRUE(page.logoSlot()->useImage(filled(300, 100, QColor(200, 40, 40))));
    const BusinessProfile& profile = store.workspace().profile;
    EXPECT_TRUE(profile.logoPNG && profile.logoSource && profile.logoCrop);
    // A single undo has to clear the picture, its original and its crop together. Written as
    // separate steps, the first undo would leave a profile with only some of them.
    store.undoGroup()->undo();
    EXPECT_FALSE(store.workspace().profile.logoPNG || store.workspace().profile.logoSource ||
                 store.workspace().profile.logoCrop);
}

TEST_F(LogoWidgets, TheAdjustSheetFramesAndSavesOnce) {
    QImage picture = filled(2000, 1000, Qt::white);
    QPainter(&picture).fillRect(400, 200, 600, 300, QColor(30, 60, 200));
    std::vector<LogoCrop> saved;
    int closed = 0;
    // The brand colour passed here cannot be parsed. The sheet must still open and draw its
    // preview.
    AdjustLogoSheet sheet(
        pngOf(picture), LogoCrop{0.1, 0.1, 0.5, 0.5, 0.03, true}, std::string("#GG0000"),
        [&](const LogoCrop& crop) { saved.push_back(crop); }, [&] { ++closed; });
    EXPECT_DOUBLE_EQ(sheet.pixelAspect(), 2);
    EXPECT_FALSE(sheet.preview().isEmpty()) << "the first preview is there when the sheet shows";
    sheet.pickShape(Shape::wide3);
    expectCrop(sheet.crop(), LogoCrop{0.1, 0.35 - 1.0 / 6, 0.5, 1.0 / 3, 0.03, true});
    sheet.trim();
    EXPECT_EQ(sheet.shape(), Shape::free);
    // White is still being removed here, since a trim changes the frame and the shape but no other
    // choice.
    expectCrop(sheet.crop(), LogoCrop{0.2, 0.2, 0.3, 0.3, 0.03, true});

    // A drag of the frame: the canvas shows the picture 520 × 260, so 52 points are 10 %.
    sheet.resize(640, 700);
    sheet.show();
    test::settle();
    LogoCanvas* canvas = sheet.canvas();
    const QPoint inside = canvas->cropRect().center().toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, {}, inside);
    // The move is built by hand so that it carries the left button as held, which marks it as part
    // of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(inside + QPoint(26, 0)), canvas->mapToGlobal(QPointF(inside)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QMouseEvent further(QEvent::MouseMove, QPointF(inside + QPoint(52, 0)), canvas->mapToGlobal(QPointF(inside)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &further);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, inside + QPoint(52, 0));
    // The two moves lie 26 and 52 points from the press, and the frame goes from 0.2 to 0.3.
    // Distance therefore counts from the press: adding each move to the last position would make
    // 78 points and end at 0.35.
    EXPECT_NEAR(sheet.crop().x, 0.3, 1e-6);
    EXPECT_NEAR(sheet.crop().width, 0.3, 1e-6);

    sheet.reset();
    // Reset clears the padding and the white switch along with the frame.
    EXPECT_EQ(sheet.crop(), LogoCrop::whole());
    sheet.saveAndClose();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], LogoCrop::whole());
    EXPECT_EQ(closed, 1);
}

TEST_F(LogoWidgets, TheAppIconCardWritesTheProfile) {
    test::WorkspaceBooks b;
    AppStore& store = over(b.books);
    AppIconCard card(store);
    EXPECT_FALSE(card.mode().choiceEnabled);
    card.setSymbol("leaf");
    EXPECT_EQ(store.workspace().profile.logoSymbol, std::string("leaf"));
    // The first symbol on an empty profile brings a colour with it. Once a colour has been set, a
    // further symbol leaves it alone, as the star shows below.
    EXPECT_EQ(store.workspace().profile.logoColor, std::string("#2BB3B1"));
    card.setColor(std::string("#E8684A"));
    card.setSymbol("star");
    EXPECT_EQ(store.workspace().profile.logoColor, std::string("#E8684A"));

    card.setIcon(pngOf(filled(256, 256, Qt::red)));
    EXPECT_TRUE(store.workspace().profile.appIconPNG);
    EXPECT_TRUE(card.mode().fromLogo);
    // Turning the choice off deletes the stored icon from the profile. Turning it on again would
    // not bring that icon back by itself.
    card.choose(false);
    EXPECT_FALSE(store.workspace().profile.appIconPNG);
    EXPECT_FALSE(card.mode().fromLogo);
}

} // namespace kelvo::logo_tools_test
