/*
 * Works out what a help page shows around its body, passing over related ids and screen names that
 * resolve to nothing, so one unknown entry does not cost the page the others.
 */
#include "app/views/help/model/HelpPageModel.h"

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "core/help/HelpLibrary.h"

namespace kelvo::HelpPageModel {

std::optional<std::string> helpLanguage(AppLanguage language) {
    // The comparison is made on the resolved language, so a setting that resolves to English also
    // gives none.
    const AppLanguage concrete = resolved(language);
    if (concrete == AppLanguage::en) return std::nullopt;
    return std::string(enumName(concrete));
}

std::optional<std::string> helpLanguage() { return helpLanguage(L10n::language()); }

std::vector<HelpTopic> related(const HelpTopic& topic, const HelpLibrary& library,
                               const std::optional<std::string>& language) {
    std::vector<HelpTopic> found;
    const std::optional<std::string_view> asked = language ? std::optional<std::string_view>(*language) : std::nullopt;
    for (const std::string& id : topic.related) {
        if (std::optional<HelpTopic> page = library.topic(id, asked)) found.push_back(std::move(*page));
    }
    return found;
}

std::optional<Screen> openTarget(const HelpTopic& topic) {
    for (const std::string& name : topic.screens) {
        const std::optional<Screen> screen = enumFromName<Screen>(name);
        // An unknown name or the settings screen does not end the search; the next name is tried.
        if (screen && *screen != Screen::settings) return screen;
    }
    return std::nullopt;
}

QString openTitle(Screen screen) { return tr("Open %@", tr(screenTitle(screen))); }

} // namespace kelvo::HelpPageModel
