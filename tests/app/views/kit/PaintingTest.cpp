#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

TEST(PaintingTest, ATextReadsInTheDirectionOfItsFirstStrongCharacter) {
    const struct {
        const char16_t* text;
        Qt::LayoutDirection direction;
    } rows[] = {
        {u"Save failed.", Qt::LeftToRight},
        {u"\u0641\u0634\u0644 \u0627\u0644\u062D\u0641\u0638.", Qt::RightToLeft}, // فشل الحفظ.
        {u"12 \u0641\u0634\u0644", Qt::RightToLeft},
        {u"\u200FSave", Qt::RightToLeft},                            // a right-to-left mark decides
        {u"\u2068+$3.6K\u2069 \u0641\u0634\u0644", Qt::RightToLeft}, // an isolated amount is skipped
        {u"\u2068\u0641\u2069 left", Qt::LeftToRight},
        {u"+$3,645.38", Qt::RightToLeft}, // no strong character: the layout's
        {u"", Qt::RightToLeft},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        EXPECT_EQ(Painting::textDirection(text, Qt::RightToLeft), row.direction) << text.toStdString();
    }
    EXPECT_EQ(Painting::textDirection(QStringLiteral("42"), Qt::LeftToRight), Qt::LeftToRight);
}

// Whether `image` has ink in columns `left` to `right` between rows `top` and `bottom` (excluded).
bool inkIn(const QImage& image, int left, int right, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// In a right-to-left window an English sentence sits at the right, as a leading text does, and
// still ends in its full stop: the last glyphs at the right are the stop's, on the baseline,
// where a right-to-left layout would put the tall "d" of "failed".
TEST(PaintingTest, AnEnglishSentenceInARightToLeftWindowEndsInItsFullStop) {
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(16);
    {
        QPainter painter(&image);
        painter.setLayoutDirection(Qt::RightToLeft);
        painter.setFont(font);
        painter.setPen(Qt::black);
        Painting::drawText(painter, QRectF(image.rect()), Qt::AlignLeading | Qt::AlignVCenter,
                           QStringLiteral("Save failed."));
    }
    int right = -1;
    for (int x = image.width() - 1; x >= 0 && right < 0; --x)
        if (inkIn(image, x, x, 0, image.height())) right = x;
    ASSERT_GT(right, image.width() - 6); // aligned to the right
    const QFontMetrics metrics(font);
    const int baseline = (image.height() - metrics.height()) / 2 + metrics.ascent();
    EXPECT_FALSE(inkIn(image, right - 2, right, 0, baseline - 4)) << "a tall glyph ends the line";
}

TEST(TextTest, KitTextsComeFromTheTablesWithTheirDirection) {
    {
        const test::ScopedLanguage inGerman(AppLanguage::de, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(trKit("Search"), QStringLiteral("Suchen"));
        EXPECT_EQ(trKit("No such key in any table"), QStringLiteral("No such key in any table"));
    }
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
        EXPECT_TRUE(trKit("Search").startsWith(QChar(0x200F)) || trKit("Search").front().direction() == QChar::DirAL);
        EXPECT_EQ(trKit("No such key in any table"), QStringLiteral("No such key in any table"));
    }
    EXPECT_EQ(trKit("Search"), QStringLiteral("Search"));
}

} // namespace
} // namespace kelvo
