#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "app/l10n/L10n.h"
#include "app/store/AppLaunch.h"
#include "app/views/shell/ProgramSetting.h"
#include "app/views/kit/Theme.h"
#include "core/books/WorkspaceFile.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::ScopedEnvironment;
using test::TempFolder;

// Launches the store as the program does, with the hooks `main` installs, on preferences of its
// own; puts the process-wide language, formats and theme back afterwards. Unless a test wants
// the demo books, the books opened are blank books in a file, so no demo books are built.
struct ProgramLaunch {
    // The interface language (texts, formats, direction) the launch switches, put back after it.
    test::ScopedLanguage interfaceLanguage{AppLanguage::en, test::ScopedLanguage::textsOnly};
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    // The desktop of a user in the United States unless a test says otherwise.
    ScopedEnvironment language{"LANGUAGE", std::nullopt};
    ScopedEnvironment all{"LC_ALL", "en_US.UTF-8"};

    explicit ProgramLaunch(bool demo = false) {
        if (demo) return;
        const std::filesystem::path books = folder / "Shop.kelvo";
        writeBooksFile(Workspace{}, books);
        preferences.set("lastWorkspacePath", JSONValue(books.string()));
    }
    ~ProgramLaunch() {
        Format::setNumberLocale(Locale("en_US"), false);
        Format::setReportingCurrency(CurrencyCode::usd());
        Theme::setAppearanceSetting(AppearanceSetting::system);
        Theme::setAccent(AccentColor::blue);
    }
    ProgramLaunch(const ProgramLaunch&) = delete;
    ProgramLaunch& operator=(const ProgramLaunch&) = delete;

    std::unique_ptr<AppStore> launch() { return AppLaunch::launch(programSetting(preferences, folder / "Kelvo")); }
};

TEST(ProgramSettingTest, EveryOfferedLanguageIsKeptAndUsed) {
    struct Row {
        const char* stored;
        const char* kept;
        AppLanguage used;
        const char* dates;
    };
    const Row rows[] = {
        {"zh-Hans", "zh-Hans", AppLanguage::zh, "zh-Hans"},
        {"ar", "ar", AppLanguage::ar, "ar"},
        {"de", "de", AppLanguage::de, "de"},
        {"pt", "pt", AppLanguage::pt, "pt"},
        {"zh", "system", AppLanguage::en, "en"},
        {"klingon", "system", AppLanguage::en, "en"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        ProgramLaunch program;
        program.preferences.set("language", JSONValue(row.stored));
        const auto store = program.launch();
        EXPECT_EQ(store->language(), row.kept);
        EXPECT_EQ(L10n::language(), row.used);
        EXPECT_EQ(Format::state().language, row.dates);
    }
}

TEST(ProgramSettingTest, TheStoredAppearanceIsTheThemes) {
    struct Row {
        std::optional<const char*> stored;
        Appearance drawn;
    };
    // The platform palette of the test application is light: only a dark setting draws dark.
    for (const Row& row : {Row{std::nullopt, Appearance::dark}, Row{"dark", Appearance::dark},
                           Row{"Dark", Appearance::dark}, Row{"light", Appearance::light}}) {
        SCOPED_TRACE(row.stored.value_or("(none)"));
        ProgramLaunch program;
        if (row.stored) program.preferences.set("appearance", JSONValue(*row.stored));
        const auto store = program.launch();
        EXPECT_EQ(Theme::appearance(), row.drawn);

        store->setAppearance(row.drawn == Appearance::dark ? AppearanceSetting::light : AppearanceSetting::dark);
        EXPECT_NE(Theme::appearance(), row.drawn);
    }
}

TEST(ProgramSettingTest, TheNumberStyleSetsTheFormatsLocale) {
    struct Row {
        const char* name;
        std::optional<const char*> numberStyle;
        std::optional<const char*> language;
        const char* desktop; // LC_ALL
        const char* locale;
        bool fixed;
    };
    const Row rows[] = {
        {"a German desktop", std::nullopt, std::nullopt, "de_DE.UTF-8", "de_DE", false},
        {"German on a Swiss desktop", std::nullopt, "de", "de_CH.UTF-8", "de_CH", false},
        {"English on a German desktop", std::nullopt, "en", "de_DE.UTF-8", "en_DE", false},
        {"a fixed style", "1.234,56", "fr", "en_US.UTF-8", "de_DE", true},
        {"an unknown style", "comma", std::nullopt, "fr_FR.UTF-8", "fr_FR", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramLaunch program;
        const ScopedEnvironment desktop("LC_ALL", row.desktop);
        if (row.numberStyle) program.preferences.set("numberStyle", JSONValue(*row.numberStyle));
        if (row.language) program.preferences.set("language", JSONValue(*row.language));
        const auto store = program.launch();
        EXPECT_EQ(Format::state().locale.identifier(), row.locale);
        EXPECT_EQ(Format::state().fixedNumberStyle, row.fixed);
    }

    // A change of language applies the region again: its marks stay, its language follows.
    ProgramLaunch program;
    const ScopedEnvironment desktop("LC_ALL", "de_DE.UTF-8");
    const auto store = program.launch();
    store->setLanguage("fr");
    EXPECT_EQ(Format::state().locale.identifier(), "de_DE"); // fr_DE writes other marks than de_DE
    store->setLanguage("en");
    EXPECT_EQ(Format::state().locale.identifier(), "en_DE");
}

TEST(ProgramSettingTest, EveryAccentOfTheKitIsKeptAndDrawn) {
    struct Row {
        std::optional<const char*> stored;
        AccentColor drawn;
    };
    const Row rows[] = {{"lime", AccentColor::lime},         {"brown", AccentColor::brown},
                        {"graphite", AccentColor::graphite}, {"teal", AccentColor::cyan},
                        {"indigo", AccentColor::blue},       {"red", AccentColor::blue},
                        {std::nullopt, AccentColor::blue}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored.value_or("(none)"));
        ProgramLaunch program;
        Theme::setAccent(AccentColor::pink);
        if (row.stored) program.preferences.set("accent", JSONValue(*row.stored));
        const auto store = program.launch();
        EXPECT_EQ(store->accent(), enumName(row.drawn));
        EXPECT_EQ(Theme::accent(), row.drawn);
    }
}

TEST(ProgramSettingTest, TheDemoBooksKeepTheirPinnedTodayWhateverTheCalendarSays) {
    // Long after the demo's today, when its payment plan has terms due.
    const FixedClock clock(LocalDate(2027, 2, 1).utcDate());
    ProgramLaunch program(true);
    const auto store = program.launch();
    ASSERT_TRUE(store->isSampleBooks());
    EXPECT_EQ(store->today(), SampleData::demoToday());
    EXPECT_FALSE(store->toast());
    // Nothing was billed: the books are those the launch wrote.
    EXPECT_EQ(store->workspace().history.size(),
              WorkspaceFile(AppLaunch::sampleURL(program.folder / "Kelvo")).load().history.size());
}

} // namespace
} // namespace kelvo
