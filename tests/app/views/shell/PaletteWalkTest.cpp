// Every command and every page of the palette found as a user finds it: Ctrl+K, its title as the
// palette shows it typed key by key, and Return runs it, not the
// question to the agent; in English and German, in the default window and the least one.

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/l10n/Tr.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/model/PaletteCommands.h"
#include "core/base/EnumCases.h"
#include "support/DemoWindow.h"
#include "support/ScopedLanguage.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::DemoWindow;
using test::letEventsRun;
using test::pressKey;
using test::typeText;

template <typename Case>
bool sheetIs(const AppStore& store) {
    return store.sheet() && std::holds_alternative<Case>(*store.sheet());
}

bool documentSheet(const AppStore& store, DocumentKind kind) {
    const auto* document = store.sheet() ? std::get_if<sheets::Document>(&*store.sheet()) : nullptr;
    return document && document->kind == kind && !document->document;
}

bool settingsOn(const AppStore& store, SettingsSection section) {
    return store.screen() == Screen::settings && store.state<SettingsState>().settingsSection == section;
}

// What each command leaves in the store once it ran; a command whose work asks the desktop for a
// file (the test's desktop answers nothing) leaves nothing open.
const std::map<std::string, std::function<bool(const AppStore&)>>& commandDone() {
    static const std::map<std::string, std::function<bool(const AppStore&)>> done{
        {"ask", [](const AppStore& s) { return s.isChatOpen() && !s.sheet(); }},
        {"new-transaction", [](const AppStore& s) { return sheetIs<sheets::Entry>(s); }},
        {"new-invoice",
         [](const AppStore& s) { return s.screen() == Screen::invoices && documentSheet(s, DocumentKind::invoice); }},
        {"new-bill", [](const AppStore& s) { return s.screen() == Screen::bills && documentSheet(s, DocumentKind::bill); }},
        {"new-recurring", [](const AppStore& s) { return sheetIs<sheets::Recurring>(s); }},
        {"new-account", [](const AppStore& s) { return sheetIs<sheets::EditAccount>(s); }},
        {"new-contact", [](const AppStore& s) { return sheetIs<sheets::EditContact>(s); }},
        {"due-drafts", [](const AppStore& s) { return s.alert().has_value(); }},
        {"profile", [](const AppStore& s) { return settingsOn(s, SettingsSection::business); }},
        {"import-statement", [](const AppStore& s) { return sheetIs<sheets::ImportStatement>(s); }},
        {"new-holding",
         [](const AppStore& s) { return s.screen() == Screen::investments && sheetIs<sheets::EditHolding>(s); }},
        {"record-trade",
         [](const AppStore& s) { return s.screen() == Screen::investments && sheetIs<sheets::NewTrade>(s); }},
        {"update-prices",
         [](const AppStore& s) { return s.screen() == Screen::investments && sheetIs<sheets::Prices>(s); }},
        {"import-trades", [](const AppStore& s) { return s.screen() == Screen::investments && !s.sheet(); }},
        // Books of no file (the test's) have nothing to copy: nothing opens, nothing is said.
        {"backup", [](const AppStore& s) { return !s.sheet() && !s.alert() && !s.isChatOpen(); }},
        {"help", [](const AppStore& s) { return settingsOn(s, SettingsSection::help); }},
        {"export", [](const AppStore& s) { return !s.sheet() && !s.alert() && !s.isChatOpen(); }},
        {"sidebar", [](const AppStore& s) { return s.isSidebarCollapsed(); }},
    };
    return done;
}

struct Walked {
    std::string id;
    QString title;
};

// The palette of the window, opened with Ctrl+K on the overview.
CommandPalette* openPalette(DemoWindow& w) {
    pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
    return w.store->isCommandMenuOpen() ? w.window->findChild<CommandPalette*>() : nullptr;
}

// Back on the overview with nothing open, the sidebar shown.
void startOver(DemoWindow& w) {
    w.escape();
    w.store->setAlert(std::nullopt);
    w.store->setToast(std::nullopt);
    w.store->setChatOpen(false);
    if (w.store->isSidebarCollapsed()) w.store->toggleSidebar(false);
    w.store->setScreen(Screen::overview);
    letEventsRun();
}

// Every command and page of the palette, by the titles its rows show in the interface language.
std::vector<Walked> everyCommandAndPage() {
    std::vector<Walked> walked;
    for (const PaletteCommand& row : paletteActions(PaletteInputs{})) walked.push_back({row.id, row.title});
    for (const auto& screen : enumCases(Screen{}))
        walked.push_back({"go-" + std::string(screen.name), kelvo::tr(screenTitle(screen.value))});
    return walked;
}

struct PaletteWalkTest : ::testing::TestWithParam<std::tuple<AppLanguage, QSize>> {};

TEST_P(PaletteWalkTest, EveryCommandAndPageIsFoundByItsTitleTypedAndReturnRunsIt) {
    const auto [language, size] = GetParam();
    const test::ScopedLanguage shown(language);
    DemoWindow w(size);
    const std::vector<Walked> walked = everyCommandAndPage();
    ASSERT_EQ(walked.size(), commandDone().size() + enumCases(Screen{}).size());
    for (const Walked& one : walked) {
        SCOPED_TRACE(one.id + " · " + one.title.toStdString());
        startOver(w);
        CommandPalette* palette = openPalette(w);
        ASSERT_NE(palette, nullptr);
        auto* field = palette->findChild<QLineEdit*>(QStringLiteral("paletteSearch"));
        ASSERT_EQ(QApplication::focusWidget(), field);
        typeText(w.window.get(), one.title);
        EXPECT_EQ(field->text(), one.title);
        ASSERT_FALSE(palette->rows().empty());
        EXPECT_EQ(palette->selection(), 0);
        EXPECT_EQ(palette->rows().front().id, one.id) << "first: " << palette->rows().front().title.toStdString();
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.store->isCommandMenuOpen());
        EXPECT_FALSE(w.store->isChatOpen() && one.id != "ask") << "the question went to the agent";
        if (one.id.starts_with("go-")) {
            EXPECT_EQ("go-" + std::string(enumName(w.store->screen())), one.id);
        } else {
            const auto done = commandDone().find(one.id);
            ASSERT_NE(done, commandDone().end()) << "a command the walk does not know";
            EXPECT_TRUE(done->second(*w.store)) << "not done";
        }
    }
    startOver(w);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, PaletteWalkTest,
                         ::testing::Combine(::testing::Values(AppLanguage::en, AppLanguage::de),
                                            ::testing::Values(QSize(1440, 900), QSize(1050, 540))),
                         [](const auto& info) {
                             return std::string(enumName(std::get<0>(info.param))) + "_" +
                                    std::to_string(std::get<1>(info.param).width());
                         });

} // namespace
} // namespace kelvo
