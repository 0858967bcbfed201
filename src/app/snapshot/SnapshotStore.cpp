#include "app/snapshot/SnapshotStore.h"

#include "app/snapshot/SnapshotOptions.h"
#include "app/store/AppLaunch.h"
#include "app/store/AppStore.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

std::unique_ptr<AppStore> store(Workspace books) {
    AppStoreOptions options;
    options.snapshotRun = true;
    options.rendersSnapshots = true;
    if (const std::optional<AppLanguage> language = Snapshot::language())
        options.snapshotLanguage = std::string(enumName(*language));
    options.hooks = AppLaunch::windowHooks();
    options.hooks.pinnedToday = &SampleData::pinnedToday;
    options.hooks.isSample = &SampleData::isSample;
    auto made = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
    if (made->isSidebarCollapsed()) made->toggleSidebar(false);
    return made;
}

} // namespace kelvo::Snapshot
