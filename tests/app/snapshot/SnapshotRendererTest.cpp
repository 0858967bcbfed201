/*
 * Renders shots inside the test process and checks their pixels, the lines printed and the files
 * left behind. Each test first sets up a SnapshotCommandLine with the flags it needs and keeps it
 * until its end, because the snapshot options are shared by the whole process. Most shots go
 * through Snapshot::render with a plain view of a given size; others are built without a file, as
 * a widget or a SnapshotFrame, to look at layout, locale or shared state. Snapshot::shootOrFail is
 * tested as the layer that turns a shot without a file into a failure of the run.
 */
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "SnapshotTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/settings/model/PrivacyPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::readPicture;
using test::SizedView;
using test::SnapshotCommandLine;
using test::TempFolder;

// Returns a maker, not a widget: a new view is created on each call. The size is captured by
// value, so the maker stays valid after this function returns.
SnapshotView sized(QSize hint) {
    return [hint](ViewContext&) { return new SizedView(hint); };
}

// The shared money formatting follows the store a shot is made over, not the store made last:
// a shot of dollar books taken after rupiah books were opened writes dollars.
TEST(SnapshotRendererTest, AShotWritesMoneyInItsOwnStoresCurrency) {
    const SnapshotCommandLine commandLine({});
    Workspace rupiah;
    rupiah.id = Uuid::random();
    rupiah.name = "Rupiah books";
    rupiah.reporting = CurrencyCode::idr();
    // The order matters: the dollar store is made first and the rupiah store last, which leaves
    // the shared format on rupiah.
    const std::unique_ptr<AppStore> dollars = Snapshot::store(SampleData::demo());
    const std::unique_ptr<AppStore> rupiahStore = Snapshot::store(rupiah);
    // Confirms the starting point. If the format were on dollars already, the check in the loop
    // would prove nothing.
    ASSERT_EQ(Format::state().reportingCurrency, CurrencyCode::idr());
    for (const SnapshotView& view :
         {Snapshot::rootView(*dollars), Snapshot::editorView(*dollars, EditorSheet{sheets::EditContact{}})}) {
        // Set again in each round, because the view before it has left the format on dollars.
        Format::setReportingCurrency(CurrencyCode::idr());
        // Declared before the widget, so it is destroyed after it.
        ViewContext context;
        const std::unique_ptr<QWidget> made(view(context));
        EXPECT_EQ(Format::state().reportingCurrency, CurrencyCode::usd());
    }
}

// The privacy page of a shot shows the disk encrypted, as on any computer that renders it:
// its badge is as wide as "Enabled", not as "Unknown".
TEST(SnapshotRendererTest, AShotShowsTheDiskEncryptedWhateverComputerRendersIt) {
    const SnapshotCommandLine commandLine({});
    const std::unique_ptr<AppStore> store = Snapshot::store(SampleData::demo());
    store->openSettings(SettingsSection::privacy);
    ViewContext context;
    const std::unique_ptr<QWidget> made(Snapshot::rootView(*store)(context));
    made->resize(1440, 900);
    made->show();
    // Works out how wide the badge should be for an answer, from the same status and text as the
    // page. An empty answer stands for an unknown state of the disk.
    const auto badgeWidth = [](std::optional<bool> answer) {
        const PrivacyPage::DiskStatus status = PrivacyPage::diskStatus(answer);
        return Badge::widthFor({QString::fromUtf8(status.text), status.role, status.role, QString(status.symbol)},
                               kelvo::tr(status.text)) +
               8;
    };
    // The width can tell the two answers apart only if it differs between them.
    ASSERT_NE(badgeWidth(true), badgeWidth(std::nullopt));
    // The badge comes with the page, once the shell has laid it out; its answer right after.
    const auto badge = [&] { return made->findChild<QWidget*>(QStringLiteral("diskStatus")); };
    // qWaitFor keeps the event loop running while it asks again, for up to 60 seconds. The badge
    // is looked up anew each time because it may not exist yet, and the test must stop if it never
    // appears, since the next check dereferences it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return badge() && badge()->isVisible(); }, 60'000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return badge()->width() == badgeWidth(true); }, 60'000))
        << badge()->width() << " wide";
}

TEST(SnapshotRendererTest, ADarkShotIsTwoPixelsPerPointOverTheDarkBackground) {
    const SnapshotCommandLine commandLine({});
    const TempFolder folder;
    const CapturedLines output;
    // Without a size the view's own hint is used: 100 by 50 points become 200 by 100 pixels.
    Snapshot::render(sized({100, 50}), std::nullopt, folder / "dark.png");
    EXPECT_EQ(output.lines(), std::vector<std::string>{"wrote dark.png"});
    const QImage picture = readPicture(folder / "dark.png");
    EXPECT_EQ(picture.size(), QSize(200, 100));
    // The middle of the picture lies inside the view, so this colour has to show there and not
    // just around the edge.
    EXPECT_EQ(picture.pixelColor(100, 50), QColor(0x0B, 0x0B, 0x0D));
}

TEST(SnapshotRendererTest, LightShowsTheLightBackground) {
    const SnapshotCommandLine commandLine({"--light"});
    const TempFolder folder;
    const CapturedLines output;
    // The call is the same as for a dark shot; only the --light flag above makes the difference.
    Snapshot::render(sized({40, 40}), std::nullopt, folder / "light.png");
    EXPECT_EQ(readPicture(folder / "light.png").pixelColor(20, 20), QColor(Qt::white));
}

TEST(SnapshotRendererTest, ASizeIsRaisedToWholePointsAndTheViewCentredInIt) {
    const SnapshotCommandLine commandLine({});
    const TempFolder folder;
    const CapturedLines output;
    // 1440.4 points are raised to 1441, which makes 2882 pixels; 900 is whole already and gives
    // 1800.
    Snapshot::render(sized({10, 10}), QSizeF(1440.4, 900), folder / "sized.png");
    EXPECT_EQ(readPicture(folder / "sized.png").size(), QSize(2882, 1800));

    // The shot is raised to 301 points while the view gets 300. Half of the one spare point is
    // less than a whole one, so the view's left edge stays at 0.
    const SnapshotFrame frame(sized({10, 10}), QSizeF(300.4, 200));
    EXPECT_EQ(frame.shotSize(), QSize(301, 200));
    EXPECT_EQ(frame.view()->geometry(), QRect(0, 0, 300, 200));
    // With no size asked for, the shot and the view both take the hint.
    const SnapshotFrame unsized(sized({520, 611}), std::nullopt);
    EXPECT_EQ(unsized.shotSize(), QSize(520, 611));
    EXPECT_EQ(unsized.view()->size(), QSize(520, 611));
    EXPECT_EQ(SnapshotFrame::windowSize(QSizeF(520.3, 611.2)), QSize(521, 612));
}

TEST(SnapshotRendererTest, NothingIsWrittenOrSaidForAnEmptySize) {
    const SnapshotCommandLine commandLine({});
    const TempFolder folder;
    const CapturedLines output;
    // One side that is not positive is enough, whether it comes from the view's hint, as here, or
    // from the size asked for, as in the next two calls.
    Snapshot::render(sized({0, 300}), std::nullopt, folder / "none.png");
    Snapshot::render(sized({10, 10}), QSizeF(200, 0), folder / "flat.png");
    Snapshot::render(sized({10, 10}), QSizeF(-5, 100), folder / "negative.png");
    // Render itself stays silent, neither "wrote" nor "failed". Making this a failure is left to
    // shootOrFail.
    EXPECT_TRUE(output.lines().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(SnapshotRendererTest, AShotReplacesItsFileAndAFailedWriteIsReported) {
    const SnapshotCommandLine commandLine({});
    const TempFolder folder;
    const CapturedLines output;
    Snapshot::render(sized({30, 20}), std::nullopt, folder / "again.png");
    // Wider than the first shot, so the size of the file tells which of the two is left: 40 by 20
    // points give 80 by 40 pixels.
    Snapshot::render(sized({40, 20}), std::nullopt, folder / "again.png");
    EXPECT_EQ(readPicture(folder / "again.png").size(), QSize(80, 40));
    // Render does not create a missing parent folder, so this write has to fail.
    Snapshot::render(sized({30, 20}), std::nullopt, folder / "missing" / "lost.png");
    const std::vector<std::string> lines = output.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "wrote again.png");
    EXPECT_EQ(lines[1], "wrote again.png");
    // Only the start is compared; the reason after the colon is left open.
    EXPECT_TRUE(lines[2].starts_with("failed to write lost.png: ")) << lines[2];
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // Only the finished file is left: no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A form shot that draws nothing says so and fails the run; one that writes its file does not,
// and a failed write is said once. A file an earlier run left at the name is not taken for it.
TEST(SnapshotRendererTest, AShotThatWritesNothingFailsTheRun) {
    const SnapshotCommandLine commandLine({});
    const TempFolder folder;
    const CapturedLines output;
    // An old file at the same name: a check that only asked whether the file exists afterwards
    // would take it for the new shot.
    std::ofstream(folder / "empty.png") << "an earlier run's";
    // The count runs on for the whole process, so the test compares with its value at the start
    // instead of with zero.
    const std::size_t before = Snapshot::failures();
    Snapshot::shootOrFail(folder / "empty.png",
                          [&] { Snapshot::render(sized({0, 300}), std::nullopt, folder / "empty.png"); });
    EXPECT_EQ(Snapshot::failures(), before + 1);
    Snapshot::shootOrFail(folder / "drawn.png",
                          [&] { Snapshot::render(sized({30, 20}), std::nullopt, folder / "drawn.png"); });
    EXPECT_EQ(Snapshot::failures(), before + 1);
    // Render reports this failure itself. The count may rise by one only, although shootOrFail
    // finds no file either.
    Snapshot::shootOrFail(folder / "missing" / "lost.png",
                          [&] { Snapshot::render(sized({30, 20}), std::nullopt, folder / "missing" / "lost.png"); });
    EXPECT_EQ(Snapshot::failures(), before + 2);
    const std::vector<std::string> lines = output.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "failed to shoot empty.png");
    EXPECT_EQ(lines[1], "wrote drawn.png");
    EXPECT_TRUE(lines[2].starts_with("failed to write lost.png: ")) << lines[2];
    // The earlier run's file is gone, so nobody can mistake it for a picture from this run.
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
}

struct DirectionCase {
    AppLanguage language;
    Qt::LayoutDirection direction;
    QLocale::Language localeLanguage;
};

TEST(SnapshotRendererTest, TheWrappingTakesTheInterfaceLanguagesLocaleAndDirection) {
    const SnapshotCommandLine commandLine({});
    // Arabic is the right-to-left case. Chinese and English share a direction, so there only the
    // locale shows that the language was followed.
    for (const DirectionCase c : {DirectionCase{AppLanguage::ar, Qt::RightToLeft, QLocale::Arabic},
                                  DirectionCase{AppLanguage::zh, Qt::LeftToRight, QLocale::Chinese},
                                  DirectionCase{AppLanguage::en, Qt::LeftToRight, QLocale::English}}) {
        // In force before the frame is built, and declared first so that it outlasts the frame.
        const test::ScopedLanguage inLanguage(c.language, test::ScopedLanguage::textsOnly);
        // Set by the maker while the frame is being built. It starts as false, so the test also
        // fails if the maker is not called at all.
        bool snapshotFlag = false;
        const SnapshotFrame frame(
            [&snapshotFlag](ViewContext& context) {
                snapshotFlag = context.isSnapshot();
                return new SizedView({10, 10});
            },
            std::nullopt);
        EXPECT_EQ(frame.view()->layoutDirection(), c.direction) << enumName(c.language);
        EXPECT_EQ(frame.view()->locale().language(), c.localeLanguage) << enumName(c.language);
        EXPECT_TRUE(snapshotFlag);
    }
}

} // namespace
} // namespace kelvo
