#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "support/CutFigures.h"
#include "support/PaintedText.h"

namespace kelvo {
namespace {

// The darkest (on a light window) pixel of a grab: the colour the text is painted in.
QColor inkOf(const QImage& image) {
    QColor ink = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < ink.lightness()) ink = image.pixelColor(x, y);
    return ink;
}

TEST(TextLabelTest, AWrappingLabelTakesALaterFontColourAndText) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    // Laid out in a plain window, and in a scroll area's content, where the application's style
    // sheet reaches the label.
    for (const bool scrolled : {false, true})
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps ? "wrapping" : "one line");
        SCOPED_TRACE(scrolled ? "scrolled" : "plain");
        QWidget window;
        auto* outer = new QVBoxLayout(&window);
        auto* scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        auto* content = new QWidget;
        if (scrolled) {
            scroll->setWidget(content);
            outer->addWidget(scroll);
        } else {
            outer->addWidget(content);
            delete scroll;
        }
        auto* column = new QVBoxLayout(content);
        auto* label = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), content, wraps);
        column->addWidget(label);
        column->addStretch(1);
        window.resize(240, 300);
        window.show();
        QApplication::processEvents();
        label->setText(QStringLiteral("Bought 400 at 9,450 then 150 at 9,900; sold 275 of them"));
        QApplication::processEvents();
        const int smallHeight = label->height();
        const QColor quiet = inkOf(label->grab().toImage());

        label->setFont(Theme::system(20, QFont::DemiBold));
        label->setRole(ColorRole::textPrimary);
        QApplication::processEvents();
        EXPECT_GT(label->height(), smallHeight);
        EXPECT_EQ(label->font().pointSizeF(), Theme::system(20, QFont::DemiBold).pointSizeF());
        const QColor strong = inkOf(label->grab().toImage());
        EXPECT_LT(strong.lightness(), quiet.lightness() - 40) << strong.name().toStdString() << " vs "
                                                              << quiet.name().toStdString();
        // A change of appearance styles every widget again; the label keeps what it was given.
        Theme::setAppearanceSetting(AppearanceSetting::dark);
        Theme::setAppearanceSetting(AppearanceSetting::light);
        QApplication::processEvents();
        EXPECT_EQ(label->font().pointSizeF(), Theme::system(20, QFont::DemiBold).pointSizeF());
        EXPECT_EQ(inkOf(label->grab().toImage()), strong);
        if (wraps) {
            const int bigHeight = label->height();
            label->setText(QStringLiteral("Short"));
            QApplication::processEvents();
            EXPECT_LT(label->height(), bigHeight);
        }
    }
}

// A label styled once, restyled by its owner and then moved into a window (the style styles it
// again there, putting back what it had at first) keeps the later font and colour.
TEST(TextLabelTest, ALabelMovedIntoAWindowKeepsItsLaterFontAndColour) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps ? "wrapping" : "one line");
        auto* view = new QWidget;
        auto* column = new QVBoxLayout(view);
        auto* label = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QStringLiteral("Oldest first"), view, wraps);
        column->addWidget(label);
        view->ensurePolished();
        label->ensurePolished();
        label->setFont(Theme::uiSmall());
        label->setRole(ColorRole::textTertiary);
        QWidget window;
        view->setParent(&window);
        window.resize(300, 80);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(label->font(), Theme::uiSmall());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), Theme::color(ColorRole::textTertiary));
    }
}

// The number of dark pixels of a grab on a light window: more for a heavier weight.
int inkCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) ++count;
    return count;
}

TEST(TextLabelTest, ALaterWeightPaintsHeavier) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps ? "wrapping" : "one line");
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* label = TextLabel::made(Theme::amount(12), ColorRole::textPrimary, QString(), &window, wraps);
        column->addWidget(label);
        window.resize(400, 100);
        window.show();
        label->setText(QStringLiteral("Rp2,632,500,000 · gain +Rp187,625,000"));
        QApplication::processEvents();
        const int regular = inkCount(label->grab().toImage());
        label->setFont(Theme::amount(12, QFont::DemiBold));
        QApplication::processEvents();
        EXPECT_GT(inkCount(label->grab().toImage()), regular + 20);
    }
}

// Lines step at the face's own spacing up to 1.6 em: Latin and CJK keep theirs, the Arabic
// face (which reports about 2.1 em) steps at 1.6 em, and a block of lines keeps its first line
// and its last one whole.
TEST(TextLabelTest, LinesStepAtTheFacesSpacingUpToOnePointSixEm) {
    const struct {
        const char* family;
        int pixels;
        bool capped;
    } cases[] = {{"Inter", 13, false}, {"Inter", 18, false}, {"Noto Sans CJK JP", 13, false},
                 {"Noto Sans Arabic", 13, true}, {"Noto Sans Arabic", 11, true}};
    for (const auto& c : cases) {
        QFont font{QString::fromLatin1(c.family)};
        font.setPixelSize(c.pixels);
        const double spacing = QFontMetricsF(font).lineSpacing();
        const double step = TextBlock::lineStep(font, spacing);
        EXPECT_DOUBLE_EQ(step, c.capped ? 1.6 * c.pixels : spacing) << c.family << ' ' << c.pixels;
        EXPECT_EQ(TextBlock::height(font, 1), static_cast<int>(std::ceil(spacing))) << c.family;
        EXPECT_EQ(TextBlock::height(font, 3), static_cast<int>(std::ceil(spacing + 2 * step))) << c.family;
        EXPECT_EQ(TextBlock::height(font, 0), 0);
    }
}

// A wrapping Arabic label with marks above and below its letters: three lines a line step
// apart, and no mark cut at its top or bottom edge.
TEST(TextLabelTest, AWrappingArabicLabelStepsItsLinesCloserAndCutsNoMark) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPixelSize(13);
    const QString vowelled = QString::fromUtf8("إِنَّ ٱلْحَمْدَ لِلَّهِ");
    const QString text = QStringList{vowelled, vowelled, vowelled}.join(QChar::LineSeparator);
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* label = TextLabel::made(font, ColorRole::textPrimary, text, &window, true);
    column->addWidget(label);
    column->addStretch(1);
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    const double spacing = QFontMetricsF(font).lineSpacing();
    ASSERT_GT(spacing, 2 * 13.0);
    EXPECT_EQ(label->heightForWidth(400), static_cast<int>(std::ceil(spacing + 2 * 1.6 * 13)));
    EXPECT_TRUE(test::inkClearOfTopAndBottom(label->grab().toImage(), 200));
}

TEST(TextLabelTest, AWrappingLabelBreaksInsideAWordWiderThanItselfOnly) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    const QFont font = Theme::system(18, QFont::DemiBold);
    // A sentence breaks at its words, as plain wrapped text breaks.
    const QString sentence = QStringLiteral("Record a payment against the open invoice of this customer");
    for (const int width : {120, 200, 320}) {
        TextLabel label(font, ColorRole::textPrimary);
        label.setWraps(true);
        label.setText(sentence);
        const int words = QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, sentence).height();
        EXPECT_EQ(label.heightForWidth(width), words) << width;
    }
    // A name of one word wider than its window: the label stays in the window and the word
    // runs on over lines, its ink inside the label.
    const QString name = QStringLiteral("Kopistudioteknologinusantaraindonesiaraya").repeated(2);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        auto* column = new QVBoxLayout(&window);
        auto* label = TextLabel::made(font, ColorRole::textPrimary, name, &window, true);
        column->addWidget(label);
        column->addStretch(1);
        window.resize(200, 400);
        window.show();
        QApplication::processEvents();
        ASSERT_GT(QFontMetrics(font).horizontalAdvance(name), 2 * 200);
        EXPECT_LE(label->width(), 200);
        EXPECT_GE(label->height(), 3 * QFontMetrics(font).height());
        const QImage image = label->grab().toImage();
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 128) right = std::max(right, x);
        EXPECT_GT(right, image.width() / 2);
        EXPECT_LT(right, image.width());
    }
}

// A figure inside a text that wraps stays whole on one line, on a wrapping label and in the
// painted lines of a row alike: the text breaks at the spaces outside its figures, and one
// figure wider than the line (twenty-three digits in a narrow panel) sets the text smaller
// rather than run on over two lines ("…938,260,49" over "0.48").
TEST(TextLabelTest, AFigureInAWrappedTextStaysWholeOnOneLine) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    const struct {
        const char* text;
        std::vector<const char*> figures;
        int width;
    } cases[] = {
        {"SALES 8.625% on 12,345,678,901,234,938,260,490.48", {"8.625%", "12,345,678,901,234,938,260,490.48"}, 180},
        {"Der Kontoauszug liegt 12.345.678.901.234.567.890.123,45\u00A0€ unter dem, was Sie abgehakt haben.",
         {"12.345.678.901.234.567.890.123,45\u00A0€"},
         220},
        {"Received $1,234,567.89 of $9,876,543.21 on Dec 3", {"$1,234,567.89", "$9,876,543.21"}, 150},
    };
    const QFont font = Theme::system(13);
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        // The wrapping label, in a window as narrow as its column.
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* label = TextLabel::made(font, ColorRole::textPrimary, text, &window, true);
        column->addWidget(label);
        column->addStretch(1);
        window.resize(c.width, 400);
        window.show();
        QApplication::processEvents();
        const std::vector<QString> runs = test::textsPaintedBy(label);
        QString lines;
        for (const QString& run : runs) lines += run + u'|';
        for (const char* figure : c.figures)
            EXPECT_TRUE(
                std::ranges::any_of(runs, [&](const QString& run) { return run.contains(QString::fromUtf8(figure)); }))
                << figure << " is broken in the label's lines " << lines.toStdString();
        EXPECT_TRUE(test::cutFiguresIn(label).empty());
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        // The lines a row paints itself.
        const QStringList broken = TextBlock::lines(font, text, c.width);
        for (const char* figure : c.figures)
            EXPECT_TRUE(std::ranges::any_of(
                broken, [&](const QString& line) { return line.contains(QString::fromUtf8(figure)); }))
                << figure << " is broken in the lines " << broken.join(u'|').toStdString();
    }
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// The heights and lines measured once are taken again only for the same text, font and width:
// a later text, a later font, a spacing, a width or a cap on the lines measures anew.
TEST(TextLabelTest, AMeasureIsReusedOnlyForTheSameTextFontAndWidth) {
    const QFont font = Theme::system(13);
    const QString sentence = QStringLiteral("Record a payment against the open invoice of this customer");
    TextLabel label(font, ColorRole::textPrimary);
    label.setWraps(true);
    label.setText(sentence);
    const int oneLine = label.heightForWidth(2000);
    const int narrow = label.heightForWidth(120);
    EXPECT_GT(narrow, oneLine);
    EXPECT_EQ(label.heightForWidth(2000), oneLine);
    label.setText(sentence + QStringLiteral(", and another sentence after it that runs on"));
    EXPECT_GT(label.heightForWidth(120), narrow);
    label.setText(sentence);
    label.setFont(Theme::system(26));
    EXPECT_GT(label.heightForWidth(120), narrow);

    const QStringList lines = TextBlock::lines(font, sentence, 160);
    EXPECT_EQ(TextBlock::lines(font, sentence, 160), lines);
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    EXPECT_GT(TextBlock::lines(spaced, sentence, 160).size(), lines.size());
    EXPECT_GT(TextBlock::lines(font, sentence, 100).size(), lines.size());
    const QStringList capped = TextBlock::lines(font, sentence, 160, 1);
    ASSERT_EQ(capped.size(), 1);
    EXPECT_TRUE(capped.front().endsWith(QChar(0x2026))) << capped.front().toStdString();
    EXPECT_EQ(TextBlock::lines(font, sentence, 160), lines);
}

TEST(TextLabelTest, TheReadingSetsTheDirectionOfTheTextItself) {
    using R = TextLabel::Reading;
    const QString arabic = QString::fromUtf8("تمت إضافة Acme");
    const struct {
        Qt::LayoutDirection window;
        R reading;
        QString text;
        Qt::LayoutDirection expected;
    } cases[] = {
        // By the first letter, isolates skipped; a text without letters goes the window's way.
        {Qt::RightToLeft, R::firstLetter, QStringLiteral("Claude Code · 3"), Qt::LeftToRight},
        {Qt::RightToLeft, R::firstLetter, QStringLiteral("+62 812-555"), Qt::RightToLeft},
        {Qt::LeftToRight, R::firstLetter, arabic, Qt::RightToLeft},
        // Figures and dates without letters read left to right in either window.
        {Qt::RightToLeft, R::figuresLeftToRight, QStringLiteral("+62 812-555"), Qt::LeftToRight},
        {Qt::RightToLeft, R::figuresLeftToRight, QString::fromUtf8("١٢/٠٣"), Qt::LeftToRight},
        {Qt::RightToLeft, R::figuresLeftToRight, arabic, Qt::RightToLeft},
        {Qt::LeftToRight, R::figuresLeftToRight, QStringLiteral("Acme"), Qt::LeftToRight},
        // The window's way whatever the letters: a line of parts led by a Latin name.
        {Qt::RightToLeft, R::interface, QStringLiteral("Claude Code · 3"), Qt::RightToLeft},
        {Qt::RightToLeft, R::interface, QStringLiteral("12,400.00 · Mercury Checking"), Qt::RightToLeft},
        {Qt::LeftToRight, R::interface, arabic, Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        TextLabel label(Theme::uiSmall(), ColorRole::textPrimary);
        label.setLayoutDirection(c.window);
        label.setReading(c.reading);
        label.setText(c.text);
        EXPECT_EQ(label.textDirection(), c.expected) << c.text.toStdString() << " reading " << int(c.reading);
    }
}

TEST(TextLabelTest, AOneLineLabelReadTheWindowsWayLaysALatinLedLineOutRightToLeft) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // What a one-line label paints, `text` read as `reading`.
    const auto painted = [](Qt::TextElideMode elide, TextLabel::Reading reading, const QString& text) {
        QWidget window;
        auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textPrimary, &window);
        label->setElide(elide);
        label->setReading(reading);
        label->setText(text);
        label->keepLeading();
        label->setGeometry(0, 0, 300, 20);
        window.resize(300, 20);
        window.show();
        QApplication::processEvents();
        return window.grab().toImage();
    };
    // A Latin line is laid out right to left, its end at the left; read by its first letter it
    // runs left to right.
    const QString latin = QStringLiteral("Codex · 3 changes.");
    for (const Qt::TextElideMode elide : {Qt::ElideRight, Qt::ElideNone}) {
        SCOPED_TRACE(int(elide));
        EXPECT_NE(painted(elide, TextLabel::Reading::interface, latin),
                  painted(elide, TextLabel::Reading::firstLetter, latin));
    }
    // A line mixing a Latin name and Arabic reads right to left either way, the name at the
    // right, as does a line led by Arabic.
    for (const QString& mixed : {QString::fromUtf8("Codex · ٣ تغييرات"), QString::fromUtf8("٣ تغييرات · Codex")})
        for (const TextLabel::Reading reading : {TextLabel::Reading::interface, TextLabel::Reading::firstLetter}) {
            TextLabel label(Theme::uiSmall(), ColorRole::textPrimary);
            label.setReading(reading);
            label.setText(mixed);
            EXPECT_EQ(label.textDirection(), Qt::RightToLeft) << mixed.toStdString() << " reading " << int(reading);
        }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// An English name that ends in a number ("card purchase 1", "Payroll · December 2026") inside an
// Arabic sentence keeps its number at its own end: the label paints the sentence as it paints it
// with the name and its number isolated by hand, on one line and wrapped alike, where the number
// left outside would stand in front of the name.
TEST(TextLabelTest, AnEnglishNameEndingInANumberKeepsItInAnArabicLine) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    const QString undo = QString::fromUtf8("التراجع عن «");
    const QString shares = QString::fromUtf8(" سهم");
    const struct {
        QString text;
        QString isolated;
    } cases[] = {
        {undo + "JE-0133 · Mercury · card purchase 1" + QString::fromUtf8("»؟"),
         undo + fsi + "JE-0133 · Mercury · card purchase 1" + pdi + QString::fromUtf8("»؟")},
        {undo + "Payroll · December 2026" + QString::fromUtf8("»؟"),
         undo + fsi + "Payroll · December 2026" + pdi + QString::fromUtf8("»؟")},
        // A number an Arabic word follows counts that word and stays outside.
        {"Sold 40" + shares, fsi + "Sold" + pdi + " 40" + shares},
    };
    const auto painted = [](bool wraps, const QString& text) {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto* label = TextLabel::made(Theme::uiSmall(), ColorRole::textPrimary, text, &window, wraps);
        label->setGeometry(0, 0, 420, 40);
        window.resize(420, 40);
        window.show();
        QApplication::processEvents();
        return label->grab().toImage();
    };
    for (const auto& c : cases)
        for (const bool wraps : {false, true}) {
            SCOPED_TRACE(c.text.toStdString() + (wraps ? " wrapped" : " one line"));
            EXPECT_EQ(painted(wraps, c.text), painted(wraps, c.isolated));
        }
}

// A dimmed part of a form (an opacity effect, which paints its widgets into a pixmap of its
// own) keeps its labels where the window's direction puts them: a leading label of a
// right-to-left window at the right, dimmed or not.
TEST(TextLabelTest, ADimmedLabelStaysAtTheLeadingEndOfARightToLeftWindow) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The rightmost column with ink of what the label paints.
    const auto inkRight = [](bool dimmed, Qt::TextElideMode elide, const QString& text) {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto* box = new QWidget(&window);
        box->setGeometry(0, 0, 300, 20);
        auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textPrimary, box);
        label->setElide(elide);
        label->setText(text);
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        label->setGeometry(0, 0, 300, 20);
        if (dimmed) {
            auto* effect = new QGraphicsOpacityEffect(box);
            effect->setOpacity(0.5);
            box->setGraphicsEffect(effect);
        }
        window.resize(300, 20);
        window.show();
        QApplication::processEvents();
        const QImage image = window.grab().toImage();
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = right + 1; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 200) right = x;
        return right;
    };
    // An English label stands there too, cut or not.
    const struct {
        QString text;
        Qt::TextElideMode elide;
    } cases[] = {{QString::fromUtf8("التسمية"), Qt::ElideRight},
                 {QString::fromUtf8("التسمية"), Qt::ElideNone},
                 {QStringLiteral("Label"), Qt::ElideRight},
                 {QStringLiteral("Label"), Qt::ElideNone}};
    for (const auto& [text, elide] : cases)
            for (const bool dimmed : {false, true}) {
                SCOPED_TRACE(text.toStdString() + (dimmed ? " dimmed" : "") + " elide " + std::to_string(int(elide)));
                EXPECT_GT(inkRight(dimmed, elide, text), 250);
            }
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// The labels below stand alone in a light window 300 wide, their texts short and on one line.
constexpr int width = 300;
enum class Place { left, centre, right };

// Expects the ink of `window` (what the label paints) to stand at `place`.
void expectInkAt(QWidget& window, Place place) {
    const QImage image = window.grab().toImage();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 200) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_GE(last, first);
    ASSERT_LT(last - first, width / 2);
    switch (place) {
    case Place::left: EXPECT_LT(first, 8) << first << ".." << last; break;
    case Place::right: EXPECT_GT(last, width - 8) << first << ".." << last; break;
    case Place::centre: EXPECT_LE(std::abs(first + last - width), 6) << first << ".." << last; break;
    }
}

// A one-line label that is neither cut nor read its own way stands by the window's direction
// when leading, whatever its letters (a bank's or a product's English name in an Arabic form
// starts at the right, as its Arabic neighbours do); a centred or trailing one stays where its
// alignment puts it. A label whose text can be selected stands where a plain one does, on one
// line or wrapping, and a drag still selects its text.
TEST(TextLabelTest, APlainLeadingLabelStandsAtTheWindowsReadingEdge) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    const QString latin = QStringLiteral("Mercury Bank");
    const QString arabic = QString::fromUtf8("البنك الأهلي");
    const QString command = QStringLiteral("claude mcp add kelvo");
    enum class Kind { plain, selectable, selectableWrapping };
    const struct {
        Qt::LayoutDirection window;
        QString text;
        Qt::Alignment alignment;
        Place expected;
        Kind kind = Kind::plain;
    } cases[] = {
        {Qt::RightToLeft, latin, Qt::AlignLeading, Place::right},
        {Qt::RightToLeft, QStringLiteral("INV-0042"), Qt::AlignLeading, Place::right},
        {Qt::RightToLeft, arabic, Qt::AlignLeading, Place::right},
        {Qt::LeftToRight, latin, Qt::AlignLeading, Place::left},
        {Qt::LeftToRight, arabic, Qt::AlignLeading, Place::left},
        {Qt::RightToLeft, latin, Qt::AlignHCenter, Place::centre},
        {Qt::LeftToRight, latin, Qt::AlignHCenter, Place::centre},
        {Qt::RightToLeft, arabic, Qt::AlignHCenter, Place::centre},
        // Trailing and absolute alignments are the owner's: an English figure set right stays there.
        {Qt::RightToLeft, QStringLiteral("12,400.00 USD"), Qt::AlignRight, Place::right},
        {Qt::RightToLeft, latin, Qt::AlignLeft | Qt::AlignAbsolute, Place::left},
        {Qt::RightToLeft, command, Qt::AlignLeading, Place::right, Kind::selectable},
        {Qt::RightToLeft, command, Qt::AlignLeading, Place::right, Kind::selectableWrapping},
        {Qt::RightToLeft, arabic, Qt::AlignLeading, Place::right, Kind::selectable},
        {Qt::LeftToRight, command, Qt::AlignLeading, Place::left, Kind::selectableWrapping},
        {Qt::LeftToRight, arabic, Qt::AlignLeading, Place::left, Kind::selectable},
        {Qt::RightToLeft, command, Qt::AlignHCenter, Place::centre, Kind::selectable},
        {Qt::RightToLeft, command, Qt::AlignLeft | Qt::AlignAbsolute, Place::left, Kind::selectableWrapping},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + (c.window == Qt::RightToLeft ? " right to left" : " left to right") +
                     " alignment " + std::to_string(int(c.alignment)) + " kind " + std::to_string(int(c.kind)));
        QWidget window;
        window.setLayoutDirection(c.window);
        auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textPrimary, &window);
        label->setWraps(c.kind == Kind::selectableWrapping);
        label->setText(c.text);
        if (c.kind != Kind::plain) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAlignment(c.alignment | Qt::AlignVCenter);
        label->setGeometry(0, 0, width, 20);
        window.resize(width, 20);
        window.show();
        QApplication::processEvents();
        expectInkAt(window, c.expected);
        if (c.kind == Kind::plain) continue;
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(1, 10));
        QTest::mouseMove(label, QPoint(width / 2, 10));
        QTest::mouseMove(label, QPoint(width - 1, 10));
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(width - 1, 10));
        EXPECT_EQ(label->selectedText(), c.text);
    }
}

// A selectable label its owner aligns again after it was shown stands where it is now told.
TEST(TextLabelTest, ASelectableLabelTakesAnAlignmentSetLater) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textPrimary, &window);
    label->setText(QStringLiteral("claude mcp add kelvo"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setGeometry(0, 0, width, 20);
    window.resize(width, 20);
    window.show();
    QApplication::processEvents();
    expectInkAt(window, Place::right);
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    expectInkAt(window, Place::left);
}

} // namespace
} // namespace kelvo
