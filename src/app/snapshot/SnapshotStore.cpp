#include "app/snapshot/SnapshotStore.h"

#include "app/AppStore.h"
#include "app/l10n/L10n.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/views/kit/Theme.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

AppStoreHooks windowHooks() {
    AppStoreHooks hooks;
    hooks.useLanguage = [](const std::string& code) {
        L10n::use(enumFromName<AppLanguage>(code).value_or(AppLanguage::system));
        Format::setLanguage(std::string(enumName(L10n::language())));
    };
    hooks.reportingCurrency = [](const CurrencyCode& currency, int) { Format::setReportingCurrency(currency); };
    hooks.accent = [](const std::string& accent) { Theme::setAccent(accentFromStored(accent)); };
    return hooks;
}

} // namespace

std::unique_ptr<AppStore> store(Workspace books) {
    AppStoreOptions options;
    options.snapshotRun = true;
    if (const std::optional<AppLanguage> language = Snapshot::language())
        options.snapshotLanguage = std::string(enumName(*language));
    options.hooks = windowHooks();
    options.hooks.pinnedToday = &SampleData::pinnedToday;
    options.hooks.isSample = &SampleData::isSample;
    auto made = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
    if (made->isSidebarCollapsed()) made->toggleSidebar(false);
    return made;
}

} // namespace kelvo::Snapshot
