// Renders a few of the main window's states offscreen and checks that they hold a picture. The
// window's states are reviewed as PNG files from the snapshot renderer:
// `kelvo --snapshot <folder> --states workspaces`.

#include <QApplication>
#include <QImage>
#include <QTest>

#include <set>
#include <gtest/gtest.h>

#include "ShellTestSupport.h"

#include "app/l10n/L10n.h"
#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ColorDot.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/SymbolCell.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "app/views/shell/Paint.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/TrashWorkspaceSheet.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// Work queued in one turn may queue more, or ask for deletions, so a picture waits four turns
// instead of the helper's default three.
void settleRender() { test::settleShell(4); }

// The store's language hook. A code that names no AppLanguage falls back to English, and Format is
// given the language L10n ended up with, not the raw code, so texts and amounts agree.
void useLanguage(const std::string& code) {
    L10n::use(enumFromName<AppLanguage>(code).value_or(AppLanguage::en));
    Format::setLanguage(std::string(enumName(L10n::language())));
}

// One named state of the window. render() finds it by name and calls setUp once the window is
// shown and settled, so setUp may reach into widgets as well as the store.
struct State {
    const char* name;
    std::function<void(AppStore&, MainWindow&)> setUp;
};

AgentWorkspaceRequest sampleRequest() {
    AgentWorkspaceRequest request;
    request.id = Uuid::random();
    request.agent = "Claude Code";
    request.name = "Harbor & Pine Studio";
    request.currency = "EUR";
    request.chartTemplate = "services";
    request.tax = "vat";
    request.taxRate = "21";
    request.language = "en";
    return request;
}

// Built on the first call and kept. The setups capture nothing, so each can run against any store
// and window; an entry added here is also rendered by the test below without further listing.
const std::vector<State>& states() {
    static const std::vector<State> list{
        {"shell", [](AppStore& store, MainWindow&) { store.setScreen(Screen::overview); }},
        {"shell-rail",
         [](AppStore& store, MainWindow&) {
             store.toggleSidebar(false);
             store.setScreen(Screen::invoices);
         }},
        {"shell-folded",
         [](AppStore& store, MainWindow&) {
             store.setCollapsedSections({"Insights", "Reports"});
             store.setScreen(Screen::profitAndLoss);
         }},
        {"chat-open", [](AppStore& store, MainWindow&) { store.setChatOpen(true); }},
        {"welcome", [](AppStore& store, MainWindow&) { store.setWelcomeOpen(true); }},
        {"lock",
         [](AppStore& store, MainWindow&) {
             store.preferences().set("lockEnabled", JSONValue(true));
             // With no check installed the card would say that it cannot unlock. The answer itself
             // does not matter, as this state types no password.
             store.lock().setPasswordCheck(
                 [](TypedPassword, std::function<void(PasswordAnswer)> done) { done(PasswordAnswer{}); });
             store.lock().lockForSleep();
         }},
        {"palette", [](AppStore& store, MainWindow&) {
             store.setScreen(Screen::banking);
             store.setScreen(Screen::taxes);
             store.setCommandMenuOpen(true);
         }},
        {"palette-query",
         [](AppStore& store, MainWindow& window) {
             store.setCommandMenuOpen(true);
             // The palette is built while the window's queued work runs, so palette() is asked for
             // only after settling.
             settleRender();
             window.root()->palette()->setQuery(QStringLiteral("s"));
         }},
        {"switcher", [](AppStore& store, MainWindow&) { store.setSwitcherOpen(true); }},
        {"new-workspace",
         [](AppStore& store, MainWindow& window) {
             store.newWorkspace();
             settleRender();
             // Filled in as the user fills it: the name typed, VAT and its rate, an icon logo
             // and its colour clicked.
             auto* sheet = OverlayLayer::of(&window)->findChild<NewWorkspaceSheet*>();
             // A failed ASSERT inside a setup leaves only this lambda: the failure is recorded,
             // and render() still goes on to take the picture.
             ASSERT_TRUE(sheet);
             test::typeKeyByKey(sheet->findChild<TextField*>(QStringLiteral("businessName"))->editor(),
                                QStringLiteral("Harbor & Pine Studio"));
             auto* tax = sheet->findChild<ASegmented*>(QStringLiteral("taxStyle"));
             ASSERT_TRUE(tax);
             // The segment is addressed by the enum's value, so the control's segments have to
             // stand in the order of TaxStyle.
             QTest::mouseClick(tax->segment(static_cast<std::size_t>(TaxStyle::vat)), Qt::LeftButton);
             // The choice of VAT has to take effect before the rate's field is looked up and typed
             // into.
             test::letEventsRun();
             test::typeKeyByKey(sheet->findChild<NumberField*>(QStringLiteral("taxRate"))->editor(),
                                QStringLiteral("21"));
             auto* mode = sheet->findChild<ASegmented*>(QStringLiteral("logoMode"));
             ASSERT_TRUE(mode);
             QTest::mouseClick(mode->segment(1), Qt::LeftButton);
             test::letEventsRun();
             for (SymbolCell* cell : sheet->findChildren<SymbolCell*>())
                 if (cell->symbol() == QStringLiteral("leaf")) {
                     test::bringIntoView(cell);
                     QTest::mouseClick(cell, Qt::LeftButton);
                 }
             // Events run after the loop, not inside it: the loop walks raw pointers to the cells,
             // and a click can queue changes to the sheet.
             test::letEventsRun();
             for (ColorDot* dot : sheet->findChildren<ColorDot*>())
                 if (dot->color() == "#3DBE8B") {
                     test::bringIntoView(dot);
                     QTest::mouseClick(dot, Qt::LeftButton);
                 }
             test::letEventsRun();
             // The picture check only counts colours and would not notice a missed click or key,
             // so the form is read back here.
             EXPECT_EQ(sheet->form().name, "Harbor & Pine Studio");
             EXPECT_EQ(sheet->form().taxRate, "21");
             EXPECT_EQ(sheet->form().logoSymbol, std::optional<std::string>("leaf"));
             EXPECT_EQ(sheet->form().logoColor, std::optional<std::string>("#3DBE8B"));
         }},
        {"trash",
         [](AppStore& store, MainWindow& window) {
             RecentWorkspace recent;
             recent.url = "/home/ana/Documents/Kelvo/Harbor.kelvo";
             recent.summary.name = "Harbor & Pine Studio";
             store.setTrashing(recent);
             settleRender();
             // Shorter than the workspace's name on purpose: the typed name does not match, so the
             // sheet is shown with its confirmation still open.
             OverlayLayer::of(&window)->findChild<TrashWorkspaceSheet*>()->type(QStringLiteral("Harbor & Pine"));
         }},
        {"agent-request", [](AppStore& store, MainWindow&) { store.setAgentRequest(sampleRequest()); }},
        {"connection",
         [](AppStore& store, MainWindow&) {
             store.setConnectionRequest(AgentConnection{"Claude Code", "claude", "/usr/local/bin/claude", std::nullopt,
                                                        false, 0});
         }},
        {"toast",
         [](AppStore& store, MainWindow&) {
             Toast toast;
             toast.symbol = QStringLiteral("sparkles");
             toast.text = QStringLiteral("Created “Harbor & Pine Studio” for Claude Code");
             toast.actionTitle = QStringLiteral("Open");
             // Does nothing, but has to be set: a toast shows its button only when it has both a
             // title and an action.
             toast.action = [] {};
             store.setToast(toast);
         }},
        {"editor-placeholder", [](AppStore& store, MainWindow&) { store.setSheet(sheets::Entry{}); }},
        {"alert",
         [](AppStore& store, MainWindow&) {
             // The card in this state is the offer to close the books through that day.
             store.setCloseOffer(LocalDate(2026, 9, 30));
         }},
    };
    return list;
}

// One picture to take. The state must be a name from states(); any other name would render the
// window just as it opened. The height is not chosen here, as render() uses 900 for all.
struct Shot {
    std::string state;
    int width;
    Appearance appearance;
    std::string language;
};

// Takes one picture with a store and window of its own. The preferences path comes from the
// caller, because setups write settings such as lockEnabled that must not reach the next shot. The
// appearance set on Theme stays set after the return.
QImage render(const Shot& shot, const std::filesystem::path& prefs) {
    // The store takes the shot's language through its hook; the render puts back the one it found.
    const test::ScopedLanguage english(AppLanguage::en);
    Preferences preferences(prefs);
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    options.snapshotLanguage = shot.language;
    options.hooks.useLanguage = &useLanguage;
    // Set before the window is built, so its widgets are created in the shot's appearance.
    Theme::setAppearanceSetting(shot.appearance == Appearance::dark ? AppearanceSetting::dark : AppearanceSetting::light);
    AppStore store(test::demoSample(), std::nullopt, std::move(options));
    const ShellServices services;
    QImage image;
    {
        // The window has a block of its own so that it is destroyed first; the settling after the
        // block then runs the deletions it left queued while the store and services still exist.
        MainWindow window(store, services);
        window.resize(shot.width, 900);
        window.show();
        settleRender();
        for (const State& state : states()) {
            if (state.name == shot.state) state.setUp(store, window);
        }
        // Lets what the setup asked for be built and laid out before the grab.
        settleRender();
        image = window.grab().toImage();
    }
    settleRender();
    return image;
}

TEST(ShellRenderTest, StatesRenderAtTheirWidths) {
    Theme::setSnapshot(true);
    test::TempFolder folder;
    // A few at the window's widths, in dark and in Arabic; every other state once.
    std::vector<Shot> shots{{"shell", 1920, Appearance::light, "en"},
                            {"palette", 1440, Appearance::dark, "ar"},
                            {"lock", 1050, Appearance::dark, "en"},
                            {"chat-open", 1050, Appearance::light, "en"}};
    for (const State& state : states()) {
        const std::string name = state.name;
        // These four are already listed above with their own width, appearance or language. Of the
        // 16 states 12 remain, which makes 16 pictures.
        if (name != "shell" && name != "palette" && name != "lock" && name != "chat-open")
            shots.push_back({name, 1440, Appearance::light, "en"});
    }
    int n = 0;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.state);
        // The counter gives each shot its own file, from preferences0.json on, so each starts with
        // no saved settings.
        const QImage image = render(shot, folder / ("preferences" + std::to_string(n++) + ".json"));
        ASSERT_FALSE(image.isNull());
        // A grab is measured in device pixels, so this also expects a pixel ratio of 1.
        EXPECT_EQ(image.width(), shot.width);
        // Not blank: a grid over the picture meets several colours.
        std::set<QRgb> colours;
        // Every 23rd pixel from 5 on: a picture of 1440 by 900 is sampled at 63 by 39 points, 2457
        // in all. A blank one would give a single colour.
        for (int y = 5; y < image.height(); y += 23)
            for (int x = 5; x < image.width(); x += 23) colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), 4U);
    }
    Theme::setSnapshot(false);
    // Each render() left its own appearance behind; dark is put in place for what runs next.
    Theme::setAppearanceSetting(AppearanceSetting::dark);
}

// A Latin books name cut short in a right-to-left window: it stands on the right, and its
// ellipsis at its own end (the right), not where the window's direction would put it.
TEST(ShellRenderTest, AShortenedLatinNameKeepsItsEllipsisAtItsOwnEndRightToLeft) {
    QWidget widget;
    widget.setLayoutDirection(Qt::RightToLeft);
    widget.resize(160, 20);
    const QFont font = Theme::system(12.5, QFont::DemiBold);
    const QString name = QStringLiteral("Harbor Studio Kreatif Nusantara Indonesia");
    const QRect logical(0, 0, 160, 20);
    // Both ways of drawing go through this helper, so size, format, background and direction are
    // equal and the images can be compared pixel by pixel.
    const auto picture = [&](const std::function<void(QPainter&)>& paint) {
        QImage image(160, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(Qt::RightToLeft);
        paint(painter);
        return image;
    };
    const QImage shown = picture(
        [&](QPainter& painter) { ShellPaint::text(painter, &widget, logical, name, font, ColorRole::textPrimary); });
    const QString elided = QFontMetrics(font).elidedText(name, Qt::ElideRight, 160);
    // The name must really be cut: without an ellipsis at its end the comparison below would say
    // nothing about where it stands.
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    const auto drawn = [&](int direction) {
        return picture([&](QPainter& painter) {
            painter.setFont(font);
            painter.setPen(Theme::color(ColorRole::textPrimary));
            // AlignAbsolute keeps AlignRight on the physical right; without it Qt swaps left and
            // right in a right-to-left painter. Only the text direction is left to differ between
            // the two drawings.
            painter.drawText(logical, int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter) | direction, elided);
        });
    };
    EXPECT_EQ(shown, drawn(Qt::TextForceLeftToRight));
    // Shows that the comparison can tell the directions apart, so the match above means something.
    EXPECT_NE(shown, drawn(Qt::TextForceRightToLeft));
}

} // namespace
} // namespace kelvo
