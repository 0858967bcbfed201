#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/services/Updater.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

// What the about settings show: the version lines, the update button and status, the facts of
// a release on offer, and the release and privacy notes. Plain functions.
namespace AboutPage {

/// "Version %@ (%@)" with the short version and the build, in the interface language.
[[nodiscard]] QString versionDetail(const std::string& shortVersion, const std::string& build);

/// The update button: its English key and whether it can be pressed.
struct Button {
    const char* title = "";
    bool enabled = false;
};
[[nodiscard]] Button button(Updater::State::Kind state, bool configured) noexcept;

/// The status under the button: its text in the interface language (empty: none) and its colour.
struct Status {
    QString text;
    ColorRole role = ColorRole::textTertiary;
};
[[nodiscard]] Status status(const Updater::State& state, bool configured);

/// "Released %@" (when `released` reads as a date) and "You have %@", joined by " · ".
[[nodiscard]] QString facts(const std::optional<std::string>& released, const std::string& running);

/// The notes of this release and the privacy notes, English keys in their order.
[[nodiscard]] const std::vector<const char*>& releaseNotes();
[[nodiscard]] const std::vector<const char*>& privacyNotes();

/// The support mail address of this build.
[[nodiscard]] std::string supportAddress();

} // namespace AboutPage

} // namespace kelvo
