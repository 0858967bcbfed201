#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/Values.h"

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

// An amount is a figure as the program writes money and numbers, in any language's digits and
// marks, and is kept whole; a name that holds numbers (a model, a version, a code, a date) is
// not one, and is cut as any other text.
TEST(PaintingTest, AnAmountIsAFigureAndANameWithNumbersIsNone) {
    const struct {
        const char16_t* text;
        bool amount;
    } rows[] = {
        {u"12.345,67", true},
        {u"12.345,67\u00A0\u20AC", true},
        {u"1\u202F234,50\u00A0\u20AC", true},
        {u"CHF\u202F1\u2019234.50", true},
        {u"\u0661\u0662\u066C\u0663\u0664\u0665\u066B\u0666\u0667", true}, // ١٢٬٣٤٥٫٦٧
        {u"\u2068+\u0661\u0660\u0664\u066B\u0660\u0660 \u0631.\u0633.\u2069", true}, // +١٠٤٫٠٠ ر.س.
        {u"\u0661\u0662\u066B\u0665\u066A\u061C", true},                                 // ١٢٫٥٪؜
        {u"\u00A5500", true},
        {u"Rp\u00A0600", true},
        {u"Kimi K2 \u00B7 DeepSeek R1", false},
        {u"600\u00A0kr", true},
        {u"\u00A512,345", true},
        {u"\u5408\u8A081,234\u5186", true}, // 合計1,234円
        {u"\u22121,285.00", true},
        {u"(1,500.00)", true},
        {u"+4.60%", true},
        {u"12\u00A0%", true},
        {u"\u20B912,34,567.00", true},
        {u"Rp2,632,500,000 \u00B7 gain +Rp187,625,000", true},
        {u"CN\u00A51.5M", true},
        {u"+$3.6K", true},
        {u"Claude Code \u00B7 4s \u00B7 US$0.004", true},
        {u"Paid 1,200.00 on INV-0017", true},
        {u"(12.5)", true},
        {u"+3.5 pts", true},
        {u"285.00", true},
        {u"1.0845", true},
        {u"2.5M", true},
        {u"qwen2.5-7b-instruct", false},
        {u"Mistral Small 3.2 24B Instruct 2506", false},
        {u"Qwen3 Coder 30B A3B Instruct, DeepSeek R1 Distill Llama 70B, Llama 3.3 70B", false},
        {u"Qwen2.5 7B Instruct", false},
        {u"llama-3.1-8b", false},
        {u"qwen2.5-7b-instruct, llama-3.1-8b, mistral-7b-instruct-v0.3", false},
        {u"v1.2.3", false},
        {u"gpt-4.1-mini", false},
        {u"GPT4.1", false},
        {u"llama3.2:3b", false},
        {u"INV-0017", false},
        {u"JE-0104", false},
        {u"1010 \u00B7 Bank", false},
        {u"31.12.2026", false},
        {u"2026-12-31", false},
        {u"Dec 31, 2026", false},
        {u"\u0663\u0661 \u062F\u064A\u0633\u0645\u0628\u0631 \u0662\u0660\u0662\u0666", false}, // ٣١ ديسمبر ٢٠٢٦
        {u"192.168.1.10:1234", false},
        {u"localhost:11434", false},
        {u"", false},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        EXPECT_EQ(Painting::holdsAmount(text), row.amount) << text.toStdString();
    }
    // And every figure as the program writes it, in each number style and language.
    const struct {
        const char* language;
        const char* locale;
    } styles[] = {{"en", "en_US"}, {"de", "de_DE"}, {"fr", "fr_FR"}, {"de", "de_CH"},
                  {"ar", "ar_EG"}, {"ja", "ja_JP"}, {"id", "id_ID"}, {"en", "en_IN"}};
    for (const auto& style : styles) {
        const test::ScopedFormatLanguage language(style.language);
        const test::ScopedNumberLocale numbers(Locale(style.locale), true);
        for (const char* currency : {"USD", "EUR", "JPY", "IDR", "SAR"}) {
            for (const std::string& figure :
                 {Format::money(test::dec("-1285"), CurrencyCode(currency)),
                  Format::money(test::dec("12345.67"), CurrencyCode(currency), true),
                  Format::compact(test::dec("1500000"), CurrencyCode(currency))})
                EXPECT_TRUE(Painting::holdsAmount(QString::fromStdString(figure))) << style.locale << ' ' << figure;
        }
        // A small amount without marks, by its sign ("Rp600" reads as a name: left out).
        for (const char* currency : {"USD", "EUR", "JPY", "SAR"}) {
            const std::string figure = Format::money(test::dec("600"), CurrencyCode(currency));
            EXPECT_TRUE(Painting::holdsAmount(QString::fromStdString(figure))) << style.locale << ' ' << figure;
        }
        for (const std::string& figure : {Format::signedPercent(test::dec("4.6"), 2), Format::percent(test::dec("0.256")),
                                          Format::accounting(test::dec("-1500"), 2), Format::exchangeRate(test::dec("1.0845"))})
            EXPECT_TRUE(Painting::holdsAmount(QString::fromStdString(figure))) << style.locale << ' ' << figure;
    }
}

// A line of names with numbers that does not fit is cut at its end in its own font; a line with
// an amount keeps the amount whole in a smaller one.
TEST(PaintingTest, ANameWithNumbersIsCutWhereAnAmountIsSetSmaller) {
    const QFont font = Theme::system(11.5);
    const QString names = QStringLiteral("qwen2.5-7b-instruct, llama-3.1-8b");
    const Painting::FittedLine cut = Painting::keepingFigures(font, names, 120);
    EXPECT_EQ(cut.font, font);
    EXPECT_TRUE(cut.text.endsWith(QStringLiteral("…"))) << cut.text.toStdString();
    const QString amount = QStringLiteral("Balance \u22121,285.00");
    const Painting::FittedLine kept = Painting::keepingFigures(font, amount, 60);
    EXPECT_EQ(kept.text, amount);
    EXPECT_LT(kept.font.pixelSize(), font.pixelSize());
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
