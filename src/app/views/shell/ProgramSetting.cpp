#include "app/views/shell/ProgramSetting.h"

#include "app/l10n/L10n.h"
#include "app/l10n/RegionPreferences.h"
#include "app/services/LoginPassword.h"
#include "app/services/LoginPasswordDialog.h"
#include "app/views/shell/DesktopPanels.h"
#include "app/views/kit/Theme.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"

namespace kelvo {

AppStoreHooks programHooks(Preferences& preferences) {
    AppStoreHooks hooks;
    // The interface language, and with it the language dates and times are written in.
    hooks.useLanguage = [](const std::string& code) {
        L10n::use(enumFromName<AppLanguage>(code).value_or(AppLanguage::system));
        Format::setLanguage(std::string(enumName(L10n::language())));
        Theme::followLanguage();
    };
    hooks.applyRegion = [&preferences] { RegionPreferences::apply(preferences, false); };
    hooks.reportingCurrency = [](const CurrencyCode& currency, int) { Format::setReportingCurrency(currency); };
    hooks.accent = [](const std::string& accent) { Theme::setAccent(accentFromStored(accent)); };
    hooks.appearance = [](AppearanceSetting appearance) { Theme::setAppearanceSetting(appearance); };
    hooks.pinnedToday = [](const Workspace& books) { return SampleData::pinnedToday(books); };
    return hooks;
}

void applyInterfacePreferences(Preferences& preferences) {
    const AppStoreHooks hooks = programHooks(preferences);
    hooks.useLanguage(std::string(enumName(storedLanguage(preferences))));
    hooks.applyRegion();
}

LaunchSetting programSetting(Preferences& preferences, std::filesystem::path supportFolder) {
    LaunchSetting setting;
    setting.preferences = &preferences;
    setting.supportFolder = std::move(supportFolder);
    setting.store.hooks = programHooks(preferences);
    // The app lock opens with the password the user logs in to this computer with.
    setting.store.checkPassword = &LoginPassword::checkInBackground;
    setting.store.askPassword = &LoginPasswordDialog::ask;
    // The books files are picked in the desktop's own file dialogs.
    setting.store.panels = desktopPanels();
    // Outside agent programs' requests to connect and to create books reach the window.
    setting.watchAgents = [](AppStore& store) {
        store.watchAgentWorkspaces();
        store.watchAgentConnections();
    };
    return setting;
}

} // namespace kelvo
