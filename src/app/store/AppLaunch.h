#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/SampleBooks.h"

namespace kelvo {

class Preferences;

/// What a launch works with.
struct LaunchSetting {
    /// Read and written by the launch and the store. Must outlive the store.
    Preferences* preferences = nullptr;
    /// The program's data folder, which holds the demo books.
    std::filesystem::path supportFolder;
    SampleBooks samples;
    /// How the store is made; its preferences are `preferences`.
    AppStoreOptions store;
    /// Starts watching the agent programs' workspace and connection requests; may be empty.
    std::function<void(AppStore&)> watchAgents;
};

/// Making the one store of a window-app process: which books it opens (the books open last, or
/// the demo books in the data folder, built when missing or out of date), the fall-back to books
/// in memory when those cannot be opened, and the services started around it.
class AppLaunch {
public:
    AppLaunch() = delete;

    /// Makes the store and starts the services: the welcome window on a first launch, the
    /// agent watches, the app lock, the books-language hooks, reminders, due payment-plan terms
    /// and the daily update check (a newer version shows a toast). Once per process.
    [[nodiscard]] static std::unique_ptr<AppStore> launch(LaunchSetting setting);
    /// The store the launch made; none before and once it is gone.
    [[nodiscard]] static AppStore* current();
    /// Opens, in turn, the books files among `paths` handed to the program (by the desktop, a
    /// later start): those whose extension, in any case, is a books file's; others are passed
    /// over. Nothing before a store exists. The last one opened stays open.
    static void openFiles(const std::vector<std::filesystem::path>& paths);

    /// Opens the chosen books, building the demo books first where they are due, or falls back
    /// to the demo books (blank books without them) in memory with an alert naming the file.
    [[nodiscard]] static std::unique_ptr<AppStore> makeStore(const LaunchSetting& setting);

    /// No books file has been opened yet and the welcome window was never finished.
    [[nodiscard]] static bool isFirstLaunch(const Preferences& preferences);
    /// "Kelvo Sample.kelvo" in the data folder.
    [[nodiscard]] static std::filesystem::path sampleURL(const std::filesystem::path& folder);
    /// Where an older program kept its demo books; deleted at every launch.
    [[nodiscard]] static std::filesystem::path oldSampleURL(const std::filesystem::path& folder);
    /// Deletes the older demo file and points the preferences that named it at `sampleURL`.
    static void retireOldSample(Preferences& preferences, const std::filesystem::path& folder);
    /// The sample location when it is free or holds the demo books; else the first of
    /// "Kelvo Sample 2.kelvo", "Kelvo Sample 3.kelvo" ... that is. Books of the user found
    /// there are never overwritten. A location whose standardized path is `besides` (the file
    /// being left) is passed over.
    [[nodiscard]] static std::filesystem::path freeSampleURL(const std::filesystem::path& folder,
                                                             const SampleBooks& samples,
                                                             const std::optional<std::string>& besides = std::nullopt);
    /// Records that the demo books of `version` were written to the sample location.
    static void markSampleBuilt(Preferences& preferences, int version);
};

} // namespace kelvo
