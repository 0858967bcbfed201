#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SnapshotTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/Holdings.h"
#include "core/samples/SampleData.h"
#include "core/tradefiles/TradeFile.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using namespace Snapshot::InvestmentsShots;
using test::CapturedLines;
using test::filesIn;
using test::hasDoneLine;
using test::SnapshotCommandLine;
using test::TempFolder;

std::vector<std::string> matching(const std::vector<std::string>& lines, std::string_view start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(start)) found.push_back(line);
    return found;
}

// The narrow lists of the live run, over the fixture and over the stress books: the page states
// alone, each timed, and no closing line.
TEST(InvestmentsRunsTest, NarrowLiveRunsWriteTheirPageStatesAlone) {
    struct Row {
        std::vector<std::string> extra;
        std::set<std::string> files;
        std::vector<std::string> timed;
    };
    for (const Row& row :
         {Row{{}, {"live-narrow-list.png", "live-narrow-voo.png", "live-narrow-chat-voo.png"},
              {"  narrow-list: ", "  narrow-voo: ", "  narrow-chat-voo: "}},
          Row{{"--stress"}, {"live-stress-narrow-list.png", "live-stress-narrow-bond.png"},
              {"  stress-narrow-list: ", "  stress-narrow-bond: "}}}) {
        SCOPED_TRACE(row.files.size());
        const TempFolder out;
        std::vector<std::string> arguments{"--snapshot", out.path().string(), "--states", "investments-live", "--size",
                                           "1199x800"};
        arguments.insert(arguments.end(), row.extra.begin(), row.extra.end());
        const SnapshotCommandLine commandLine(arguments);
        const CapturedLines output;
        ASSERT_EQ(Snapshot::run(out.path()), 0);
        EXPECT_EQ(filesIn(out.path()), row.files);
        const std::vector<std::string> lines = output.lines();
        for (const std::string& label : row.timed) {
            const std::vector<std::string> timed = matching(lines, label);
            ASSERT_EQ(timed.size(), 1U) << label;
            EXPECT_TRUE(timed.front().ends_with(" s")) << timed.front();
        }
        EXPECT_FALSE(hasDoneLine(lines));
        // The fixture's check lines come only with the fixture's books.
        EXPECT_EQ(matching(lines, "  tsla: Tesla qty 0").size(), row.extra.empty() ? 1U : 0U);
    }
}

// A narrow stress run: the books' figures, one line per key in key order (the fund without
// trades at zero), five "narrow-" page states, and neither forms nor driven shots.
TEST(InvestmentsRunsTest, ANarrowStressRunPrintsTheKeyedHoldingsAndWritesFivePageStates) {
    const TempFolder out;
    const SnapshotCommandLine commandLine(
        {"--snapshot", out.path().string(), "--states", "investments", "--stress", "--size", "1199x800"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    EXPECT_EQ(filesIn(out.path()), (std::set<std::string>{"narrow-list-type.png", "narrow-selected-bond.png",
                                                          "narrow-selected-voo.png", "narrow-list-heldat.png",
                                                          "narrow-chat-folded.png"}));
    const std::vector<std::string> lines = output.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("stress books built in ")) << lines.front();
    // Without "--language" the stress books run in French, and the line says so.
    EXPECT_TRUE(lines.front().ends_with(" s \u00B7 language fr")) << lines.front();
    std::vector<std::string> keys;
    for (const std::string& line : lines)
        if (line.starts_with("  ") && line.find(" qty ") != std::string::npos)
            keys.push_back(line.substr(2, line.find(':') - 2));
    EXPECT_EQ(keys, (std::vector<std::string>{"bbca", "bond", "empty", "gold", "voo"}));
    EXPECT_EQ(matching(lines, "  empty: Reksa Dana Pasar Uang tanpa transaksi qty 0 value 0").size(), 1U);
    for (const char* name : {"list-type", "selected-bond", "selected-voo", "list-heldat", "chat-folded"})
        EXPECT_EQ(matching(lines, std::string("  ") + name + ": ").size(), 1U) << name;
    EXPECT_FALSE(hasDoneLine(lines));
}

// "--language" chooses the stress run's language as it does every other run's.
TEST(InvestmentsRunsTest, AStressRunFollowsTheLanguageAskedFor) {
    // The run switches to German; the tests after it keep the language found here.
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    const TempFolder out;
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string(), "--states", "investments", "--stress",
                                           "--size", "1199x800", "--language", "de"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    const std::vector<std::string> lines = output.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().ends_with(" s \u00B7 language de")) << lines.front();
    EXPECT_EQ(L10n::language(), AppLanguage::de);
}

// The settings sheet over the stress books, as a form shot draws it: the example's line of the
// method not chosen is muted.
TEST(InvestmentsRunsTest, TheStressSettingsExampleMutesTheOtherMethod) {
    const Snapshot::InvestmentsFixture fixture = Snapshot::investmentsStressFixture(SampleData::stress(), true);
    const std::unique_ptr<AppStore> store = investmentsStore(fixture.w, false, false);
    Drive drive(Snapshot::editorView(*store, sheets::InvestmentSettingsSheet{}));
    drive.window().refit();
    auto* fifo = drive.window().findChild<TextLabel*>(QStringLiteral("costExampleFifo"));
    ASSERT_TRUE(fifo);
    EXPECT_EQ(fifo->font(), Theme::uiSmall());
    EXPECT_EQ(fifo->role(), ColorRole::textTertiary);
    EXPECT_EQ(fifo->palette().color(QPalette::WindowText), Theme::color(ColorRole::textTertiary));
    drive.close();
}

class InvestmentsDriveTest : public ::testing::Test {
protected:
    SnapshotCommandLine commandLine{{}};
    CapturedLines output;
};

// The name menu of the first held-at heading opens wide enough for its entries, and its last
// entry asks before removing the name; nothing is removed by asking.
TEST_F(InvestmentsDriveTest, TheHeldAtMenuOpensAndItsLastEntryAsksBeforeRemovingTheName) {
    const Snapshot::InvestmentsFixture fixture = Snapshot::investmentsFixture();
    const PageDrive page(fixture, std::nullopt, "Where held");
    ASSERT_TRUE(clickNameMenu(*page.drive));
    PopoverSurface* surface = page.drive->popover();
    ASSERT_TRUE(surface);
    auto* menu = surface->findChild<DropdownListView*>();
    ASSERT_TRUE(menu);
    const QString rename = kelvo::tr("Rename “%@”…", std::string("Interactive Brokers"));
    EXPECT_GE(menu->width(), QFontMetrics(Theme::ui()).horizontalAdvance(rename) + 56);
    ASSERT_TRUE(Snapshot::clickPopoverRow(*page.drive, 2));
    ASSERT_TRUE(page.store->confirmation().has_value());
    EXPECT_EQ(page.store->confirmation()->button, kelvo::tr("Remove name"));
    const Holding* nvidia = holding(page.store->workspace(), *holdingID(fixture, "nvda"));
    ASSERT_TRUE(nvidia);
    EXPECT_EQ(nvidia->heldAt, "Interactive Brokers");
}

// Texts typed into the sale form reach its figures: more than held shows the notice.
TEST_F(InvestmentsDriveTest, TypingIntoTheSaleFormReachesItsFigures) {
    const Snapshot::InvestmentsFixture fixture = Snapshot::investmentsFixture();
    const std::unique_ptr<AppStore> store = investmentsStore(fixture.w, false, false);
    Drive drive(Snapshot::editorView(*store, sheets::NewTrade{holdingID(fixture, "voo"), TradeKind::sell}));
    typeInto(drive, QStringLiteral("tradeQuantity"), QStringLiteral("25"));
    typeInto(drive, QStringLiteral("tradePrice"), QStringLiteral("720"));
    auto* editor = drive.window().findChild<TradeEditor*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form().quantity, "25");
    EXPECT_EQ(editor->form().price, "720");
    QWidget* notice = control(drive, QStringLiteral("tradeOversell"));
    EXPECT_TRUE(notice) << "the sale of 25 of 20 shares shows its notice";
    drive.close();
}

// The stress books' import review shows every rupiah amount whole, the largest included.
TEST_F(InvestmentsDriveTest, TheStressImportReviewShowsWholeAmounts) {
    const Snapshot::InvestmentsFixture fixture = Snapshot::investmentsStressFixture(SampleData::stress(), true);
    for (const char* key : {"bond", "bbca", "voo", "gold", "empty"}) EXPECT_TRUE(fixture.h.contains(key)) << key;
    const std::unique_ptr<AppStore> store = investmentsStore(fixture.w, false, false);
    Drive drive(importView(*store, stressBrokerFile(), true));
    drive.window().refit();
    drive.settle(1);
    QWidget* review = control(drive, QStringLiteral("tradeImportReview"));
    ASSERT_TRUE(review);
    int amounts = 0;
    for (TextLabel* label : review->findChildren<TextLabel*>()) {
        const QString text = label->text();
        if (!text.contains(QStringLiteral("Rp"))) continue;
        ++amounts;
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(text)) << text.toStdString();
    }
    EXPECT_EQ(amounts, 5);
    drive.close();
}

} // namespace
} // namespace kelvo
