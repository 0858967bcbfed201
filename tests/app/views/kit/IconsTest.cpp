/*
 * Checks the symbol table and the pictures drawn from it. Names go through Symbols::resolve
 * against the live table, or a small text goes through Symbols::parse, and the file a name leads
 * to is loaded with Icons::svg and must be a readable SVG. Pixmaps are turned into images and read
 * pixel by pixel for ink, mirroring and colour. The tests that draw set the theme's appearance
 * first, as that setting is shared by the whole process. The last test scans the program's
 * sources, so that names written there are held to the same table.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Theme.h"
#include "support/ProgramPaths.h"

namespace kelvo {
namespace {

// True at the first pixel that is not fully transparent. A null pixmap gives an image of height 0,
// so the loops never run and the answer is false: a picture that failed to load counts as having
// no ink.
bool hasInk(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

TEST(IconsTest, EveryTableNameResolvesToAValidSvg) {
    const Symbols::Table& table = Icons::table();
    // Stops here on a table that failed to load; the loop below would otherwise pass without
    // checking a single name.
    ASSERT_GT(table.size(), 200u);
    for (const auto& [name, entry] : table) {
        const Symbols::Lookup found = Symbols::resolve(table, name);
        EXPECT_TRUE(found.exact) << name;
        QSvgRenderer renderer(Icons::svg(QString::fromStdString(entry.file)));
        EXPECT_TRUE(renderer.isValid()) << name << " -> " << entry.file;
    }
    // The placeholder is checked by itself because unknown names end at it, whether or not a table
    // row names it. fromLatin1 gets a bare pointer here and reads up to the terminating zero.
    QSvgRenderer placeholder(Icons::svg(QString::fromLatin1(Symbols::placeholderFile.data())));
    EXPECT_TRUE(placeholder.isValid());
    EXPECT_FALSE(Icons::svg(QStringLiteral("LICENSE")).isEmpty());
}

TEST(IconsTest, UnknownNamesFallBackStepByStep) {
    const Symbols::Table& table = Icons::table();
    // Endings are dropped only where the meaning survives: "bell.badge.fill" comes down to the
    // bell, but "bell.slash.fill" must not, as a crossed-out bell shown as a plain one would say
    // the opposite. A file path is no name either, even the path of an icon that exists.
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"bell.slash.fill", "outline/square-dashed.svg"},
        {"bell.badge.fill", "outline/bell.svg"},
        {"sparkles.badge.plus", "outline/sparkles.svg"},
        {"questionmark.circle.fill", "outline/help-circle.svg"},
        {"no.such.logo", "outline/square-dashed.svg"},
        {"../../../etc/passwd", "outline/square-dashed.svg"}, // data names are never paths
        {"outline/bell.svg", "outline/square-dashed.svg"},
        {"", "outline/square-dashed.svg"},
    };
    for (const auto& c : cases) {
        const Symbols::Lookup found = Symbols::resolve(table, c.name);
        EXPECT_EQ(found.entry.file, c.file) << c.name;
        EXPECT_FALSE(found.exact) << c.name;
    }
}

TEST(IconsTest, TableRowsNamingAnythingButAnIconFileAreLeftOut) {
    // Of the five rows under the heading, "good" and "short" stay. "short" has no third column and
    // ends in a carriage return, so it also shows that a missing mirror flag reads as no and that
    // Windows line ends do not spoil the file name.
    const auto table = Symbols::parse("symbol\ttabler_file\tmirror_rtl\n"
                                      "good\toutline/bell.svg\tyes\n"
                                      "escape\toutline/../../x.svg\tno\n"
                                      "absolute\t/etc/passwd\tno\n"
                                      "upper\toutline/Bell.svg\tno\n"
                                      "short\tfilled/x.svg\r\n");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.at("good").mirrorsInRightToLeft);
    EXPECT_FALSE(table.at("short").mirrorsInRightToLeft);
}

TEST(IconsTest, PixmapsAreDrawnAndMirroredWhereTheTableSays) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    const QPixmap bell = Icons::pixmap(QStringLiteral("bell"), 15, Icons::Weight::regular, ColorRole::textPrimary);
    EXPECT_EQ(bell.size(), QSize(15, 15));
    EXPECT_TRUE(hasInk(bell));
    EXPECT_TRUE(hasInk(Icons::pixmap(QStringLiteral("no.such.logo"), 20, Icons::Weight::bold, ColorRole::accent)));

    // True when the right-to-left picture is the left-to-right one flipped about its vertical
    // axis, and is not simply the same picture.
    const auto mirrored = [](const char* name) {
        const QImage ltr = Icons::pixmap(QString::fromLatin1(name), 24, Icons::Weight::regular, ColorRole::textPrimary,
                                         Qt::LeftToRight)
                               .toImage();
        const QImage rtl = Icons::pixmap(QString::fromLatin1(name), 24, Icons::Weight::regular, ColorRole::textPrimary,
                                         Qt::RightToLeft)
                               .toImage();
        // Compared by ink, as antialiasing may differ by a shade between the two directions.
        const QImage flipped = ltr.mirrored(true, false);
        long difference = 0;
        for (int y = 0; y < rtl.height(); ++y)
            for (int x = 0; x < rtl.width(); ++x)
                difference += std::abs(qAlpha(rtl.pixel(x, y)) - qAlpha(flipped.pixel(x, y)));
        // The limit is 24 * 24 * 4 = 2304, an average of 4 alpha steps out of 255 for each pixel.
        // The second condition is needed because a symmetric icon equals its own flip and would
        // pass the first without any mirroring.
        return difference < 24 * 24 * 4 && rtl != ltr;
    };
    EXPECT_TRUE(mirrored("chevron.backward"));
    EXPECT_TRUE(mirrored("arrow.uturn.backward"));
    EXPECT_FALSE(mirrored("arrow.left"));
}

TEST(IconsTest, PixmapsTakeTheRolesColourInEachAppearance) {
    for (AppearanceSetting setting : {AppearanceSetting::dark, AppearanceSetting::light}) {
        Theme::setAppearanceSetting(setting);
        const QImage image =
            Icons::pixmap(QStringLiteral("checkmark.circle.fill"), 40, Icons::Weight::regular, ColorRole::accent)
                .toImage();
        // Read after the setting is changed, so the expected colour is that of the appearance
        // being tested.
        const QColor expected = Theme::color(ColorRole::accent);
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Only opaque pixels count, since the antialiased edge has partial alpha. One
                // pixel within 2 steps in each channel is enough.
                found = c.alpha() == 255 && std::abs(c.red() - expected.red()) <= 2 &&
                        std::abs(c.green() - expected.green()) <= 2 && std::abs(c.blue() - expected.blue()) <= 2;
            }
        EXPECT_TRUE(found) << static_cast<int>(setting);
    }
}

TEST(IconsTest, SymbolNamesWrittenInTheSourcesAreInTheTable) {
    // Finds names given as a QStringLiteral directly in one of four forms, such as
    // Icons::pixmap(QStringLiteral("bell"), which captures bell. Names put together at run time or
    // passed through a variable are not seen.
    const QRegularExpression literal(QStringLiteral(
        R"re((?:Icons::pixmap\(|Painting::symbol\(\w+, |SymbolButton\(|symbol = )QStringLiteral\("([^"]+)"\))re"));
    QDirIterator files(QString::fromUtf8(test::sourceFolder()) + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = literal.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            ++seen;
            // Asks the table itself and not Symbols::resolve, whose fallback would hide a misspelt
            // name behind another icon.
            EXPECT_TRUE(Icons::table().contains(name.toStdString()))
                << name.toStdString() << " in " << file.fileName().toStdString();
        }
    }
    // Guards against a scan that finds nothing, through a wrong folder or a pattern that no longer
    // fits the calls, and would pass with no name checked.
    EXPECT_GT(seen, 3);
}

} // namespace
} // namespace kelvo
