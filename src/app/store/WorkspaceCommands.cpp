// The window's ways into new books and the help pages.

#include "app/store/AppStoreCore.h"
#include "app/store/state/HelpState.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/SettingsState.h"
#include "core/help/HelpLibrary.h"

namespace kelvo {

void AppStore::newWorkspace() { setCreatingWorkspace(true); }

void AppStore::openHelp(std::optional<std::string> topic) {
    editState<HelpState>([&topic](HelpState& help) { help.helpTopicID = std::move(topic); });
    // With no books open the help is among the app's own settings, over the welcome.
    if (isWelcomeOpen()) {
        showAppSettings(SettingsSection::help);
        return;
    }
    openSettings(SettingsSection::help);
}

void AppStore::openHelpForScreen() {
    // The welcome's own page is the one its link offers.
    if (isWelcomeOpen()) {
        openHelp(std::string("accounting-basics"));
        return;
    }
    std::optional<std::string> topic;
    if (screen() == Screen::settings) {
        if (const auto section = helpTopic(state<SettingsState>().settingsSection)) topic = std::string(*section);
    } else if (const std::optional<HelpTopic> page = HelpLibrary::shared().topicForScreen(enumName(screen()))) {
        topic = page->id;
    }
    openHelp(std::move(topic));
}

} // namespace kelvo
