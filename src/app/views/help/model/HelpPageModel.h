#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "app/store/Screen.h"
#include "core/help/HelpTopic.h"

namespace kelvo {

class HelpLibrary;

/// What one help page shows besides its body: the language every help view asks the library
/// in, the related pages that resolve, and the screen its "Open" button leads to.
namespace HelpPageModel {

/// The language help views pass to the library: none for English, else the language's code
/// ("fr", "zh-Hans").
[[nodiscard]] std::optional<std::string> helpLanguage(AppLanguage language);
/// `helpLanguage` of the interface language in use.
[[nodiscard]] std::optional<std::string> helpLanguage();

/// The pages `topic.related` names, in its order and in `language`; ids that name no page are
/// dropped.
[[nodiscard]] std::vector<HelpTopic> related(const HelpTopic& topic, const HelpLibrary& library,
                                             const std::optional<std::string>& language);

/// The first of `topic.screens` that names a screen other than the settings screen; none when
/// no value does.
[[nodiscard]] std::optional<Screen> openTarget(const HelpTopic& topic);

/// The "Open" button's title for `screen`, in the interface language.
[[nodiscard]] QString openTitle(Screen screen);

} // namespace HelpPageModel

} // namespace kelvo
