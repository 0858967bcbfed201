/*
 * Chooses the books a starting program shows, builds its store and starts the services around it.
 * launch runs makeStore, which first repoints preferences left by the older sample, then opens the
 * remembered file or the sample, writing the demo books there when they are due. An exception
 * while opening leads to a store without a file, so nothing is saved over the books that failed.
 * The preferences carry the state between runs: the last path, the recent list and the demo
 * version. A weak pointer to the finished store lets openFiles reach it later.
 */
#include "app/store/AppLaunch.h"

#include <algorithm>
#include <cctype>

#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/services/AppLock.h"
#include "app/services/BooksLanguage.h"
#include "app/services/Updater.h"
#include "app/store/state/SettingsSection.h"
#include "core/json/JSONValue.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo {

namespace {

// The store the launch made, for whoever must reach it from outside (files handed to the
// program by the desktop). Cleared when the store goes.
QPointer<AppStore>& launched() {
    // A QPointer turns null by itself when the store is destroyed, so current() gives null then
    // instead of a dangling pointer.
    static QPointer<AppStore> store;
    return store;
}

std::filesystem::path sampleNamed(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + "." + std::string(WorkspaceFile::fileExtension));
}

// Whether the file at `path` holds the demo books; a file that does not load does not.
bool holdsDemo(const std::filesystem::path& path, const SampleBooks& samples) {
    // With no way to recognise demo books, an existing file counts as the user's and is not
    // written over.
    if (!samples.isSample) return false;
    try {
        WorkspaceFile file(path);
        return samples.isSample(file.load());
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool AppLaunch::isFirstLaunch(const Preferences& preferences) {
    return !preferences.value("lastWorkspacePath").string() && !preferences.value("welcomed").flag().value_or(false);
}

std::filesystem::path AppLaunch::sampleURL(const std::filesystem::path& folder) {
    return sampleNamed(folder, "Kelvo Sample");
}

std::filesystem::path AppLaunch::oldSampleURL(const std::filesystem::path& folder) {
    return sampleNamed(folder, "Rovovidav Sample");
}

void AppLaunch::retireOldSample(Preferences& preferences, const std::filesystem::path& folder) {
    const std::string old = oldSampleURL(folder).string();
    const std::string sample = sampleURL(folder).string();
    std::error_code ignored;
    // The error_code overload does not throw for a failed deletion, so a locked file cannot stop
    // the launch; the preferences below are repointed either way.
    std::filesystem::remove(old, ignored);
    if (preferences.value("lastWorkspacePath").string() == old) {
        preferences.set("lastWorkspacePath", JSONValue(sample));
    }
    // Held in a named value because list points into it.
    const JSONValue recent = preferences.value("recentWorkspaces");
    const JSONValue::Array* list = recent.array();
    if (list == nullptr) return;
    const bool namesOld =
        std::any_of(list->begin(), list->end(), [&](const JSONValue& item) { return item.string() == old; });
    if (!namesOld) return;
    // The old path becomes the sample path; a path met twice stays at its first place.
    JSONValue::Array replaced;
    std::vector<std::string> seen;
    for (const JSONValue& item : *list) {
        std::optional<std::string> path = item.string();
        if (!path) {
            // An item that is not a string is kept as it is and takes no part in the duplicate
            // check.
            replaced.push_back(item);
            continue;
        }
        // Replaced before the duplicate check: [old, A, sample] becomes [sample, A], since the
        // rewritten first item claims the path and the last one is dropped.
        if (*path == old) path = sample;
        if (std::find(seen.begin(), seen.end(), *path) != seen.end()) continue;
        seen.push_back(*path);
        replaced.emplace_back(*path);
    }
    preferences.set("recentWorkspaces", JSONValue(std::move(replaced)));
}

std::filesystem::path AppLaunch::freeSampleURL(const std::filesystem::path& folder, const SampleBooks& samples,
                                               const std::optional<std::string>& besides) {
    const auto free = [&](const std::filesystem::path& candidate) {
        // Compared in standardized form, so besides must be standardized too. Checked first: that
        // path is refused even when its file is missing or holds demo books.
        if (besides && AppStore::standardizedPath(candidate) == *besides) return false;
        return !fileExists(candidate) || holdsDemo(candidate, samples);
    };
    const std::filesystem::path sample = sampleURL(folder);
    if (free(sample)) return sample;
    // No upper limit: if the plain name and number 2 hold the user's books and number 3 does not
    // exist, number 3 is returned.
    for (int number = 2;; ++number) {
        std::filesystem::path candidate = sampleNamed(folder, "Kelvo Sample " + std::to_string(number));
        if (free(candidate)) return candidate;
    }
}

void AppLaunch::markSampleBuilt(Preferences& preferences, int version) {
    preferences.set("sampleDemoVersion", JSONValue(version));
}

std::unique_ptr<AppStore> AppLaunch::makeStore(const LaunchSetting& setting) {
    Preferences& preferences = *setting.preferences;
    AppStoreOptions options = setting.store;
    options.preferences = &preferences;
    options.supportFolder = setting.supportFolder;
    options.samples = setting.samples;
    if (!options.hooks.isSample) options.hooks.isSample = setting.samples.isSample;
    // Must come before lastWorkspacePath is read below, or a remembered old path would be opened
    // after its file was deleted.
    retireOldSample(preferences, setting.supportFolder);

    const std::filesystem::path sample = sampleURL(setting.supportFolder);
    const std::optional<std::string> last = preferences.value("lastWorkspacePath").string();
    const std::filesystem::path chosen = last ? std::filesystem::path(*last) : sample;
    WorkspaceFile file(chosen);

    // Makes a store with no file, so edits to these books are not written anywhere. Without a
    // problem there is no alert, as on a first run that has no demo books.
    auto fallback = [&](std::optional<QString> problem) {
        Workspace books = setting.samples.demo ? setting.samples.demo() : Workspace{};
        auto store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
        if (problem) {
            const QString name = QString::fromStdString(chosen.stem().string());
            store->setStandInAlert(
                AlertMessage{Uuid::random(), tr("Couldn’t open “%@”", name),
                             *problem + QStringLiteral("\n\n") +
                                 tr("The file was left untouched. Showing the sample books, which won’t be saved.")});
        }
        return store;
    };

    try {
        // The second test keeps the user's own books at the sample path from being replaced:
        // freeSampleURL then returns a numbered name, due stays false and the file is simply
        // loaded.
        const bool isSampleLocation =
            chosen == sample && freeSampleURL(setting.supportFolder, setting.samples) == sample;
        // A missing version counts as 0. With 3 stored and demoVersion 4, the demo books are
        // written again; with 4 stored, an existing file is left alone.
        const double storedVersion = preferences.value("sampleDemoVersion").number().value_or(0);
        const bool due = isSampleLocation && (!file.exists() || storedVersion < setting.samples.demoVersion);
        if (due && setting.samples.demo) {
            // The sample location is free or holds older demo books: writing over them is meant.
            file.save(setting.samples.demo(), WorkspaceFile::SaveMode::overwrite);
            // Recorded only after the save succeeded, so a failed write is tried again at the next
            // launch.
            markSampleBuilt(preferences, setting.samples.demoVersion);
        } else if (due && !file.exists()) {
            // A build without demo books has none to write: a first run starts on blank books.
            return fallback(std::nullopt);
        }
        Workspace books = file.load();
        auto store = std::make_unique<AppStore>(std::move(books), std::move(file), options);
        // Asked of the store, because file was moved into it above.
        store->remember(*store->file());
        store->backUp();
        return store;
    } catch (const std::exception& error) {
        return fallback(QString::fromUtf8(error.what()));
    }
}

std::unique_ptr<AppStore> AppLaunch::launch(LaunchSetting setting) {
    // Read before makeStore, which remembers the file it opens; the answer has to describe the
    // preferences as the program found them.
    const bool firstLaunch = isFirstLaunch(*setting.preferences);
    std::unique_ptr<AppStore> store = makeStore(setting);
    store->setWelcomeOpen(firstLaunch);
    if (setting.watchAgents) setting.watchAgents(*store);
    store->lock().start(setting.store.snapshotRun);
    BooksLanguage::install();
    if (setting.store.hooks.reschedule) setting.store.hooks.reschedule(*store);
    store->billDueTerms();
    // The answer can arrive after the store is gone, and the toast's button can be pressed later
    // still, so both callbacks check the weak pointer.
    store->updater().checkIfDue([weak = QPointer<AppStore>(store.get())](const UpdateFeed& feed) {
        if (!weak) return;
        weak->setToast(Toast{Uuid::random(), QStringLiteral("arrow.down.circle"),
                             tr("Kelvo %@ is available", feed.version), tr("See what’s new"), [weak] {
                                 if (weak) weak->openSettings(SettingsSection::about);
                             }});
    });
    // Set last: until the launch is complete, current() gives null and openFiles opens nothing.
    launched() = store.get();
    return store;
}

AppStore* AppLaunch::current() { return launched().data(); }

void AppLaunch::openFiles(const std::vector<std::filesystem::path>& paths) {
    const std::vector<std::string> extensions = WorkspaceFile::openableExtensions();
    for (const std::filesystem::path& path : paths) {
        std::string extension = path.extension().string();
        if (extension.empty()) continue;
        // Drops the leading dot, as the openable extensions are listed without one: "Shop.KELVO"
        // gives ".KELVO", then "KELVO", then "kelvo".
        extension.erase(0, 1);
        // Taken as unsigned char because std::tolower is undefined for negative values, which
        // bytes outside ASCII can have as plain char.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const bool isBooks = std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
        if (isBooks && current()) current()->open(path);
    }
}

} // namespace kelvo
