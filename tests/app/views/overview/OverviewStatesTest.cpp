// The home screen's states rendered through the snapshot renderer in dark, light and Arabic,
// and the cash chart's hover shots. With KELVO_OVERVIEW_SHOTS set to a folder, the PNG files
// are written there (in "dark", "light" and "ar") for review; without it only the dark variant
// runs.

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/l10n/L10n.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/overview/OverviewStates.h"
#include "app/views/overview/model/CashChartModel.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo::overview_states_test {
namespace {

// The run's arguments and interface language for one variant, put back when it ends.
struct ShotRun {
    ShotRun(const std::filesystem::path& folder, std::vector<std::string> extra, AppLanguage language)
        : language_(language) {
        std::vector<std::string> arguments{"kelvo", "--snapshot", folder.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        Snapshot::setArguments(std::move(arguments));
        QApplication::setLayoutDirection(language == AppLanguage::ar ? Qt::RightToLeft : Qt::LeftToRight);
    }
    ~ShotRun() { Snapshot::setArguments({"kelvo"}); }
    ShotRun(const ShotRun&) = delete;
    ShotRun& operator=(const ShotRun&) = delete;

private:
    test::ScopedLanguage language_;
};

std::set<std::string> pngsIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".png") names.insert(file.path().filename().string());
    return names;
}

TEST(OverviewStatesTest, EveryStateRendersDarkLightAndRightToLeft) {
    const test::TempFolder temporary;
    const char* kept = std::getenv("KELVO_OVERVIEW_SHOTS");
    const std::filesystem::path root = kept && *kept ? std::filesystem::path(kept) : temporary.path();
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        AppLanguage language;
    } variants[] = {{"dark", {}, AppLanguage::en},
                    {"light", {"--light"}, AppLanguage::en},
                    {"ar", {"--language", "ar"}, AppLanguage::ar}};
    // Without a review folder only the dark variant runs: each shot waits for its settle turns.
    for (const auto& variant : variants) {
        if (!(kept && *kept) && std::string_view(variant.name) != "dark") continue;
        const std::filesystem::path folder = root / variant.name;
        std::filesystem::create_directories(folder);
        const ShotRun run(folder, variant.arguments, variant.language);
        Snapshot::renderOverviewStates(folder);
        Snapshot::renderOverviewChartHover(folder);
        EXPECT_EQ(pngsIn(folder),
                  (std::set<std::string>{"overview.png", "overview-narrow.png", "overview-figure-menu.png",
                                         "overview-figure-ttm.png", "overview-investments-tile.png",
                                         "overview-setup-card.png", "overview-guided-setup.png", "overview-empty.png",
                                         "chart-6m-early.png", "chart-6m-late.png", "chart-12m-early.png",
                                         "chart-12m-late.png"}))
            << variant.name;
        // The shots leave neither preference behind.
        EXPECT_TRUE(Preferences::standard().value(CashChartModel::spanKey).isNull());
        EXPECT_TRUE(Preferences::standard().value("overviewFigure").isNull());
    }
}

} // namespace
} // namespace kelvo::overview_states_test
