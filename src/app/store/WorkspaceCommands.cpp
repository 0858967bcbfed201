// The window's ways into new books and the help pages.

#include "app/store/AppStore.h"
#include "app/store/state/HelpState.h"
#include "app/store/state/SettingsSection.h"

namespace kelvo {

void AppStore::newWorkspace() { setCreatingWorkspace(true); }

void AppStore::openHelp(std::optional<std::string> topic) {
    editState<HelpState>([&topic](HelpState& help) { help.helpTopicID = std::move(topic); });
    openSettings(SettingsSection::help);
}

} // namespace kelvo
