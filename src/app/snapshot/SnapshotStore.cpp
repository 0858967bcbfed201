#include "app/snapshot/SnapshotStore.h"

#include "app/snapshot/SnapshotOptions.h"
#include "app/views/shell/ProgramSetting.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/model/AppearanceSetting.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

std::unique_ptr<AppStore> made(Workspace books, std::optional<WorkspaceFile> file, AppStoreOptions options) {
    options.snapshotRun = true;
    options.rendersSnapshots = true;
    if (const std::optional<AppLanguage> language = Snapshot::language())
        options.snapshotLanguage = std::string(enumName(*language));
    // A run keeps to its own configuration folder, so these preferences are the run's.
    options.hooks = programHooks(Preferences::standard());
    // The run's options choose the colour scheme and the number style, never stored preferences.
    options.hooks.appearance = nullptr;
    options.hooks.applyRegion = nullptr;
    options.hooks.isSample = &SampleData::isSample;
    auto store = std::make_unique<AppStore>(std::move(books), std::move(file), std::move(options));
    if (store->isSidebarCollapsed()) store->toggleSidebar(false);
    // The run draws in its own colour scheme: the store says so too, so the appearance settings
    // select the scheme the picture shows rather than a stored one.
    const AppearanceSetting shown = Snapshot::isLight() ? AppearanceSetting::light : AppearanceSetting::dark;
    if (store->appearance() != shown) store->setAppearance(shown);
    return store;
}

} // namespace

std::unique_ptr<AppStore> store(Workspace books, std::optional<WorkspaceFile> file) {
    return made(std::move(books), std::move(file), {});
}

std::unique_ptr<AppStore> store(Workspace books, std::function<Updater*(Preferences&, bool, QObject*)> makeUpdater) {
    AppStoreOptions options;
    options.makeUpdater = std::move(makeUpdater);
    return made(std::move(books), std::nullopt, std::move(options));
}

} // namespace kelvo::Snapshot
