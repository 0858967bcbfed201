/*
 * Drives a LogoField through its public props and child widgets and checks the props it reports
 * back, with no window ever shown. BoundField plays the screen: a click or drop reaches the field,
 * the field calls onChange, and the new props are stored, counted and handed back through
 * setProps. Assertions therefore read either the stored props, which show what was reported, or
 * the child widgets, which show what is displayed. Real PNG bytes and temporary files feed the
 * image paths, and the last test checks the scaling rule on LogoProcessing directly.
 */
#include <QBuffer>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/LogoField.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/SymbolCell.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/model/LogoProcessing.h"

namespace kelvo {
namespace {

// A solid, opaque picture is enough here because the tests look at its size and presence only. The
// encoder's result is dereferenced unchecked, so the size must be one that gives a valid image.
QByteArray pngOf(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    return *LogoProcessing::encoded(image);
}

// A field bound to its props as a screen binds it: every change comes back as new props.
struct BoundField {
    // The callback captures this, so a BoundField must stay where it was built: a copy or move
    // would leave the field writing to the old object.
    explicit BoundField(LogoField::Props start) : props(std::move(start)) {
        field.onChange = [this](const LogoField::Props& next) {
            // Stored before setProps, so the field gets the values it just reported and not the
            // previous ones.
            props = next;
            ++changes;
            field.setProps(props);
        };
        field.setProps(props);
    }
    // Asks for visibility relative to the field, because isVisible() is false for every child of a
    // window that was never shown. A name that matches no child also reads as not shown.
    [[nodiscard]] bool shows(const char* name) const {
        const QWidget* child = field.findChild<QWidget*>(QString::fromLatin1(name));
        return child && child->isVisibleTo(&field);
    }
    [[nodiscard]] QString chooseTitle() const {
        return field.findChild<StyledButton*>(QStringLiteral("chooseLogo"))->accessibleName();
    }
    // Index 0 is the image mode and index 1 the icon mode. The click takes the same path as a
    // user's, so any change arrives through onChange.
    void pickMode(std::size_t index) {
        field.findChild<ASegmented*>(QStringLiteral("logoMode"))->segment(index)->click();
    }
    // A drop of `paths` on the tile, as the file manager gives it; true when it was taken.
    bool drop(const QStringList& paths) {
        // The events keep only a pointer to this object, so it has to outlive both of them.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
        mime.setUrls(urls);
        QWidget* tile = field.findChild<QWidget*>(QStringLiteral("logoTile"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // sendEvent runs the handlers before it returns. The enter comes first, as in a real drag,
        // and after the drop the accepted flag already holds the tile's answer.
        QApplication::sendEvent(tile, &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &dropped);
        return dropped.isAccepted();
    }
    // The tile as painted with a drag of a file over it or not.
    QImage tileWhile(bool dragging) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/logo.png"))});
        QWidget* tile = field.findChild<QWidget*>(QStringLiteral("logoTile"));
        if (dragging) {
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tile, &enter);
        } else {
            // Ends the drag begun by an earlier call with true, so the order of the two calls
            // matters to a caller comparing them.
            QDragLeaveEvent leave;
            QApplication::sendEvent(tile, &leave);
        }
        return test::grabIn(tile, Appearance::light);
    }
    LogoField::Props props;
    int changes = 0;
    // Declared last and so destroyed first, while the props and counter its callback writes to
    // still exist.
    LogoField field;
};

// Only a symbol without an image starts in icon mode. An image wins over a symbol, and with
// neither the field starts in image mode.
TEST(LogoFieldTest, TheFirstPropsChooseTheMode) {
    const BinaryData logo = *LogoProcessing::asData(pngOf(QSize(200, 200)));
    const struct {
        std::optional<BinaryData> image;
        std::optional<std::string> symbol;
        LogoField::Mode expected;
    } cases[] = {
        {std::nullopt, std::string("leaf"), LogoField::Mode::icon},
        {logo, std::string("leaf"), LogoField::Mode::image},
        {logo, std::nullopt, LogoField::Mode::image},
        {std::nullopt, std::nullopt, LogoField::Mode::image},
    };
    for (const auto& c : cases) {
        BoundField bound({c.image, c.symbol, std::nullopt, QStringLiteral("Kopi"), true});
        EXPECT_EQ(bound.field.mode(), c.expected) << c.symbol.value_or("-") << " " << c.image.has_value();
        EXPECT_EQ(bound.shows("iconGrid"), c.expected == LogoField::Mode::icon);
        EXPECT_EQ(bound.shows("chooseLogo"), c.expected == LogoField::Mode::image);
    }
    // Later props keep the mode the field is in.
    BoundField bound({std::nullopt, std::nullopt, std::nullopt, QString(), true});
    // These props would start a new field in icon mode. They go to the field alone, leaving the
    // stored props as they were.
    bound.field.setProps({std::nullopt, std::string("leaf"), std::nullopt, QString(), true});
    EXPECT_EQ(bound.field.mode(), LogoField::Mode::image);
}

TEST(LogoFieldTest, IconModeDropsTheImageAndFillsTheDefaultsWhileImageModeKeepsValues) {
    BoundField bound({LogoProcessing::asData(pngOf(QSize(200, 200))), std::nullopt, std::nullopt, QString(), true});
    EXPECT_EQ(bound.chooseTitle(), QStringLiteral("Change…"));
    EXPECT_TRUE(bound.shows("removeLogo"));
    EXPECT_FALSE(bound.shows("iconGrid"));
    // No name yet: the tile's letter is a question mark.
    EXPECT_EQ(bound.field.findChild<LogoImage*>()->accessibleName(), QStringLiteral("?"));

    bound.pickMode(1);
    EXPECT_EQ(bound.field.mode(), LogoField::Mode::icon);
    EXPECT_EQ(bound.props.image, std::nullopt);
    EXPECT_EQ(bound.props.symbol, "building.2");
    EXPECT_EQ(bound.props.color, "#2BB3B1");
    EXPECT_TRUE(bound.shows("iconGrid"));
    EXPECT_TRUE(bound.shows("iconColors"));
    EXPECT_FALSE(bound.shows("chooseLogo"));

    // Back to an image: the icon's values stay, and there is no image to remove.
    const int before = bound.changes;
    bound.pickMode(0);
    // Icon mode had already cleared the image, so switching back alters no value and must report
    // nothing.
    EXPECT_EQ(bound.changes, before);
    EXPECT_EQ(bound.props.symbol, "building.2");
    EXPECT_EQ(bound.props.color, "#2BB3B1");
    EXPECT_EQ(bound.chooseTitle(), QStringLiteral("Choose…"));
    EXPECT_FALSE(bound.shows("removeLogo"));
    EXPECT_FALSE(bound.shows("iconGrid"));

    // Values already set are not replaced by the defaults.
    bound.field.setProps({std::nullopt, std::string("leaf"), std::string("#E8684A"), QString(), false});
    bound.pickMode(1);
    // The setProps above bypassed the stored props, which still held "building.2". "leaf" gets
    // here only because the click reported the field's own values.
    EXPECT_EQ(bound.props.symbol, "leaf");
    EXPECT_EQ(bound.props.color, "#E8684A");
    EXPECT_TRUE(bound.shows("iconGrid"));
    // The last prop was set to false above, which hides the colours even in icon mode.
    EXPECT_FALSE(bound.shows("iconColors"));
}

TEST(LogoFieldTest, TheGridAndDotsSetAndMarkTheChoice) {
    BoundField bound({std::nullopt, std::string("star"), std::string("#6B6B75"), QStringLiteral("Kopi"), true});
    // These pointers are used again after several rounds of setProps, so the field must update its
    // cells and dots in place, not rebuild them.
    const QList<SymbolCell*> cells = bound.field.findChildren<SymbolCell*>();
    const QList<ColorDot*> dots = bound.field.findChildren<ColorDot*>();
    ASSERT_EQ(cells.size(), 20);
    ASSERT_EQ(dots.size(), 9);
    EXPECT_EQ(cells.at(0)->symbol(), QStringLiteral("building.2"));
    EXPECT_EQ(cells.at(19)->symbol(), QStringLiteral("music.note"));
    for (SymbolCell* cell : cells) EXPECT_EQ(cell->selected(), cell->symbol() == QStringLiteral("star"));
    cells.at(1)->click();
    EXPECT_EQ(bound.props.symbol, "storefront");
    EXPECT_TRUE(cells.at(1)->selected());
    EXPECT_FALSE(cells.at(10)->selected());
    dots.at(0)->click();
    EXPECT_EQ(bound.props.color, "#E8684A");
    EXPECT_TRUE(dots.at(0)->chosen());
    EXPECT_FALSE(dots.at(8)->chosen());
    // Colour texts are compared exactly: a lower-case text marks no dot.
    bound.field.setProps({std::nullopt, std::string("star"), std::string("#e8684a"), QString(), true});
    for (ColorDot* dot : dots) EXPECT_FALSE(dot->chosen());
}

TEST(LogoFieldTest, ADroppedPictureBecomesTheLogoAndAnythingElseChangesNothing) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("logo.png"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    {
        // The inner block closes both files, which flushes them to disk before a drop reads them.
        QFile out(picture);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pngOf(QSize(100, 50)));
        QFile notes(text);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
    }
    BoundField bound({std::nullopt, std::string("leaf"), std::string("#3DBE8B"), QString(), true});
    ASSERT_EQ(bound.field.mode(), LogoField::Mode::icon);

    // A text file first: refused, said why, nothing changed.
    EXPECT_FALSE(bound.drop({text, picture}));
    EXPECT_EQ(bound.changes, 0);
    EXPECT_EQ(bound.field.mode(), LogoField::Mode::icon);
    EXPECT_TRUE(bound.shows("logoError"));
    EXPECT_FALSE(bound.drop({dir.filePath(QStringLiteral("gone.png"))}));
    EXPECT_EQ(bound.changes, 0);
    EXPECT_TRUE(bound.shows("logoError"));

    // The picture first: taken as the logo at the field's size, in image mode.
    EXPECT_TRUE(bound.drop({picture, text}));
    EXPECT_EQ(bound.changes, 1);
    EXPECT_EQ(bound.field.mode(), LogoField::Mode::image);
    ASSERT_TRUE(bound.props.image);
    // The longer side, 100, is enlarged to 512, a factor of 5.12, so the height goes from 50 to
    // 256.
    EXPECT_EQ(LogoProcessing::decoded(LogoProcessing::asBytes(bound.props.image)).size(), QSize(512, 256));
    EXPECT_EQ(bound.props.symbol, "leaf");
    EXPECT_FALSE(bound.shows("logoError"));
    EXPECT_EQ(bound.chooseTitle(), QStringLiteral("Change…"));

    // The tile is outlined in the accent mark only while a file is dragged over it.
    const QPoint edge(1, 32);
    const QImage dragged = bound.tileWhile(true);
    const QImage left = bound.tileWhile(false);
    const QColor mark = Theme::color(ColorRole::accentMark);
    EXPECT_TRUE(test::pixelIs(dragged, edge, mark, 24));
    EXPECT_FALSE(test::pixelIs(left, edge, mark, 24));

    // Remove takes the image away.
    bound.field.findChild<StyledButton*>(QStringLiteral("removeLogo"))->click();
    EXPECT_EQ(bound.props.image, std::nullopt);
}

// A picture whose longer side is 128 to 512 keeps its size; otherwise that side becomes 512 and
// the other follows in proportion, rounded. 127x64 gives 64 * 512 / 127 = 258.02, so 258, while
// 1024x333 gives 166.5, so 167.
TEST(LogoFieldTest, FieldLogosAreScaledTo512OnlyWhenSmallOrLarge) {
    const struct {
        QSize picture;
        QSize expected;
    } cases[] = {
        {{100, 50}, {512, 256}},   {{128, 64}, {128, 64}},    {{127, 64}, {512, 258}},
        {{300, 200}, {300, 200}},  {{512, 512}, {512, 512}},  {{600, 300}, {512, 256}},
        {{2000, 1000}, {512, 256}}, {{1000, 333}, {512, 170}}, {{1024, 333}, {512, 167}},
        {{50, 100}, {256, 512}},
    };
    for (const auto& c : cases) {
        QImage image(c.picture, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const std::optional<QByteArray> png = LogoProcessing::png(image, 512);
        // Must stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(png) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(LogoProcessing::decoded(*png).size(), c.expected) << c.picture.width() << "x" << c.picture.height();
    }
    EXPECT_EQ(LogoProcessing::png(QImage(), 512), std::nullopt);
}

} // namespace
} // namespace kelvo
