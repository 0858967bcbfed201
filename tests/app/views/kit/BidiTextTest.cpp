#include <gtest/gtest.h>

#include <QTextBoundaryFinder>

#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"
#include "support/BidiMarks.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

using test::fsi;
using test::lri;
using test::pdi;

TEST(BidiTextTest, IsolatesOnlyInARightToLeftInterface) {
    const struct {
        const char* language;
        QString text;
        QString firstStrong;
        QString leftToRight;
    } cases[] = {
        {"en", QStringLiteral("Acme Co."), QStringLiteral("Acme Co."), QStringLiteral("Acme Co.")},
        {"de", QStringLiteral("+62 812"), QStringLiteral("+62 812"), QStringLiteral("+62 812")},
        {"ar", QStringLiteral("Acme Co."), fsi + "Acme Co." + pdi, lri + "Acme Co." + pdi},
        {"ar", QStringLiteral("16,350 Rp = $1"), fsi + "16,350 Rp = $1" + pdi, lri + "16,350 Rp = $1" + pdi},
        {"ar", QString::fromUtf8("شركة"), fsi + QString::fromUtf8("شركة") + pdi, lri + QString::fromUtf8("شركة") + pdi},
        {"ar", QString(), QString(), QString()}, // nothing to isolate
    };
    for (const auto& c : cases) {
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        EXPECT_EQ(BidiText::firstStrong(c.text), c.firstStrong) << c.language << " " << c.text.toStdString();
        EXPECT_EQ(BidiText::leftToRight(c.text), c.leftToRight) << c.language << " " << c.text.toStdString();
    }
}

TEST(BidiTextTest, IsolatedWrapsInEveryInterfaceAndInBothEncodings) {
    EXPECT_EQ(BidiText::isolated(QStringLiteral("Acme")), fsi + "Acme" + pdi);
    EXPECT_EQ(BidiText::isolated(QStringLiteral("/home/a"), BidiText::Isolate::leftToRight), lri + "/home/a" + pdi);
    EXPECT_EQ(BidiText::isolated(std::string("Acme")), "\u2068Acme\u2069");
    EXPECT_EQ(BidiText::isolated(std::string(".kelvo"), BidiText::Isolate::leftToRight), "\u2066.kelvo\u2069");
    EXPECT_TRUE(BidiText::isolated(QString()).isEmpty());
    EXPECT_TRUE(BidiText::isolated(std::string()).empty());
}

TEST(BidiTextTest, UnwrappedTakesOffOnlyAnIsolateAroundTheWholeText) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {fsi + "+$3.50" + pdi, QStringLiteral("+$3.50")},
        {lri + fsi + "-$3.50" + pdi + pdi, QStringLiteral("-$3.50")},
        {fsi + "a" + pdi + " · " + fsi + "b" + pdi, fsi + "a" + pdi + " · " + fsi + "b" + pdi}, // two isolates side by side
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {pdi, pdi},
        {QString(), QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(BidiText::unwrapped(c.text), c.expected) << c.text.toStdString();
}

TEST(BidiTextTest, JoinedSkipsEmptyPartsAndIsolatesEachPartOnceWhenRightToLeft) {
    const QString arabic = QString::fromUtf8("٣ تغييرات");
    const QString enGap = QStringLiteral(" · ");
    const QString arGap = QString::fromUtf8("\u2002·\u2002");
    const QString arComma = QString::fromUtf8("\u060C ");
    const struct {
        const char* language;
        QStringList parts;
        QString expected;
    } cases[] = {
        // A left-to-right interface gets no marks at all, also around a Latin or Arabic part.
        {"en", {QStringLiteral("Claude Code"), QString(), arabic, QStringLiteral("12:40")},
         "Claude Code" + enGap + arabic + enGap + "12:40"},
        {"de", {QStringLiteral("USD"), QStringLiteral("IDR")}, "USD" + enGap + "IDR"},
        // A part the caller isolated stays as the caller made it.
        {"en", {fsi + "Acme" + pdi, QStringLiteral("3 bills")}, fsi + "Acme" + pdi + enGap + "3 bills"},
        {"ar", {QStringLiteral("Claude Code"), QString(), arabic, QStringLiteral("12:40")},
         fsi + "Claude Code" + pdi + arGap + fsi + arabic + pdi + arGap + fsi + "12:40" + pdi},
        // Between two Arabic-Indic numbers the dot would read as their zero: an Arabic comma
        // stands there instead. Beside words, or between Latin digits, the wide dot stays.
        {"ar", {QString::fromUtf8("٣"), QString::fromUtf8("١٢")},
         fsi + QString::fromUtf8("٣") + pdi + arComma + fsi + QString::fromUtf8("١٢") + pdi},
        {"ar", {QString::fromUtf8("مستحق ٣"), lri + QString::fromUtf8("١٢") + pdi, QString::fromUtf8("غدًا")},
         fsi + QString::fromUtf8("مستحق ٣") + pdi + arComma + lri + QString::fromUtf8("١٢") + pdi + arGap + fsi +
             QString::fromUtf8("غدًا") + pdi},
        {"ar", {lri + "3" + pdi, QStringLiteral("12")}, lri + "3" + pdi + arGap + fsi + "12" + pdi},
        {"en", {QStringLiteral("3"), QStringLiteral("12")}, "3" + enGap + "12"},
        {"fr", {QStringLiteral("3"), QStringLiteral("12")}, "3" + enGap + "12"},
        // Already isolated whole (either kind): not wrapped a second time.
        {"ar", {lri + "$3.50" + pdi, fsi + "Acme" + pdi, arabic},
         lri + "$3.50" + pdi + arGap + fsi + "Acme" + pdi + arGap + fsi + arabic + pdi},
        // Isolates inside a part, not around all of it: the part still needs its own.
        {"ar", {fsi + "a" + pdi + " " + fsi + "b" + pdi}, fsi + fsi + "a" + pdi + " " + fsi + "b" + pdi + pdi},
        {"ar", {QStringLiteral("only")}, fsi + "only" + pdi},
        {"ar", {QString(), QString()}, QString()},
        {"en", {}, QString()},
    };
    for (const auto& c : cases) {
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        EXPECT_EQ(BidiText::joined(c.parts), c.expected) << c.language << " " << c.parts.join('|').toStdString();
    }
}

// A stored line of parts (an entry's memo: the program's English "Sold 40 …" beside an Arabic
// name, or the user's own) shows each part in its isolate right to left, so "40" does not run
// into the name; left to right, a line of one part, and a line in one script, it stays as stored.
TEST(BidiTextTest, ALineOfPartsKeepsItsPartsInReadingOrderRightToLeft) {
    const QString sold = QString::fromUtf8("Sold 40 سهم");
    const QString name = QString::fromUtf8("أرامكو السعودية");
    const QString stored = sold + QStringLiteral(" · ") + name;
    const QString arGap = QString::fromUtf8("\u2002·\u2002");
    const struct {
        const char* language;
        QString line;
        QString expected;
    } cases[] = {
        {"ar", stored, fsi + sold + pdi + arGap + fsi + name + pdi},
        {"ar", QStringLiteral("Office rent"), QStringLiteral("Office rent")},
        // A line all in English reads as the English it is, as the screens that draw it whole do.
        {"ar", QStringLiteral("Payroll · Nov 2026"), QStringLiteral("Payroll · Nov 2026")},
        {"ar", QStringLiteral("Invoice LAB-0001 · term 2 of 3"), QStringLiteral("Invoice LAB-0001 · term 2 of 3")},
        {"en", stored, stored},
        {"de", QStringLiteral("Sold 40 shares · Siemens AG"), QStringLiteral("Sold 40 shares · Siemens AG")},
    };
    for (const auto& c : cases) {
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        EXPECT_EQ(BidiText::lineOfParts(c.line), c.expected) << c.language << " " << c.line.toStdString();
    }
}

TEST(BidiTextTest, PathStepsRunInTheReadingDirectionWithAChevronPointingAlong) {
    const QString settings = QString::fromUtf8("الإعدادات");
    const struct {
        const char* language;
        QStringList steps;
        QString expected;
    } cases[] = {
        {"en", {QStringLiteral("Settings"), QString(), QStringLiteral("Fiscal year & closing")},
         QStringLiteral("Settings › Fiscal year & closing")},
        {"fr", {QStringLiteral("Actifs"), QStringLiteral("Trésorerie")}, QStringLiteral("Actifs › Trésorerie")},
        // A leftwards arrow, which no font turns, where "›" would point back between Arabic words.
        {"ar", {settings, QStringLiteral("Cash and bank")},
         fsi + settings + pdi + QStringLiteral(" \u2190 ") + fsi + "Cash and bank" + pdi},
        {"ar", {fsi + "Acme" + pdi}, fsi + "Acme" + pdi},
    };
    for (const auto& c : cases) {
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        EXPECT_EQ(BidiText::path(c.steps), c.expected) << c.language << " " << c.steps.join('|').toStdString();
    }
}

// The characters after which a wrapping label may end a line inside `text` (its end aside),
// marks of no width skipped back to the character they follow.
QString charactersBeforeBreaks(const QString& text) {
    QString before;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        qsizetype back = at - 1;
        while (back > 0 && (text[back] == QChar(0x200B) || text[back] == QChar(0x2060))) --back;
        before += text[back];
    }
    return before;
}

TEST(BidiTextTest, APathShownRightToLeftBreaksOnlyAfterItsSlashes) {
    const struct {
        QString path;
        BidiText::Isolate kind;
        QString breaksAfter; // one slash for each place a line may end
    } cases[] = {
        {QStringLiteral("/home/you/Books/Dental Care Setup files"), BidiText::Isolate::leftToRight, "////"},
        {QStringLiteral("/tmp/kelvo-onboarding-8471F14D-5802/Documents/") + QString::fromUtf8("ملفات إعداد Dental Care"),
         BidiText::Isolate::leftToRight, "////"},
        {QStringLiteral("Chart of accounts (2025) - final.csv"), BidiText::Isolate::firstStrong, ""},
        {QStringLiteral("/"), BidiText::Isolate::leftToRight, ""},
    };
    for (const auto& c : cases) {
        {
            const test::ScopedFormatLanguage formatsInArabic("ar");
            const QString shown = BidiText::filePath(c.path, c.kind);
            EXPECT_EQ(charactersBeforeBreaks(shown), c.breaksAfter) << c.path.toStdString();
            EXPECT_EQ(shown.front(), c.kind == BidiText::Isolate::leftToRight ? lri.front() : fsi.front());
            // Read without its marks, the shown path is the path.
            QString read = BidiText::unwrapped(shown);
            read.remove(QChar(0x200B)).remove(QChar(0x2060)).replace(QChar(0x00A0), u' ');
            EXPECT_EQ(read, c.path);
        }
        const test::ScopedFormatLanguage formatsInEnglish("en");
        EXPECT_EQ(BidiText::filePath(c.path, c.kind), c.path);
    }
}

TEST(BidiTextTest, SpanArrowPointsFromTheFirstEndToTheSecondAlongTheReading) {
    // The span of two ends and the arrow alone, in one interface language.
    const auto spanIn = [](const char* code, const QString& from, const QString& to) {
        const test::ScopedFormatLanguage formatsInLanguage(code);
        return std::pair(BidiText::span(from, to), BidiText::arrow());
    };
    const QString february = QString::fromUtf8("فبراير ٢٠٢٧");
    const QString march = QString::fromUtf8("مارس ٢٠٢٧");
    const QString rightwards = QStringLiteral(" \u2192 ");
    const QString leftwards = QStringLiteral(" \u2190 ");
    EXPECT_EQ(spanIn("en", QStringLiteral("Feb 2027"), QStringLiteral("Mar 2027")),
              std::pair(QStringLiteral("Feb 2027") + rightwards + QStringLiteral("Mar 2027"), rightwards));
    EXPECT_EQ(spanIn("de", QStringLiteral("Feb. 2027"), QString()), std::pair(QStringLiteral("Feb. 2027"), rightwards));
    // Right to left the first end stands at the right, so the arrow points left, at the second.
    EXPECT_EQ(spanIn("ar", february, march), std::pair(fsi + february + pdi + leftwards + fsi + march + pdi, leftwards));
    EXPECT_EQ(spanIn("ar", february, fsi + "Q3" + pdi).first, fsi + february + pdi + leftwards + fsi + "Q3" + pdi);
}

} // namespace
} // namespace kelvo
