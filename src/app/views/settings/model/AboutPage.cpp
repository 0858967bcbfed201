/*
 * Turns the updater's state, the version strings and fixed notes into what the about settings
 * show. The functions keep no state that changes between calls. Sentences built here are already
 * in the interface language, while the button title and the notes stay English keys. The button
 * and the status line read the same updater state and `configured` flag, so pass both the same
 * pair or they can disagree.
 */
#include "app/views/settings/model/AboutPage.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/dates/LocalDate.h"
#include "core/money/Format.h"

#ifndef KELVO_SUPPORT_ADDRESS
#define KELVO_SUPPORT_ADDRESS "support@kelvo.example"
#endif

namespace kelvo::AboutPage {

QString versionDetail(const std::string& shortVersion, const std::string& build) {
    return tr("Version %@ (%@)", shortVersion, build);
}

Button button(Updater::State::Kind state, bool configured) noexcept {
    const bool checking = state == Updater::State::Kind::checking;
    // Without a configured updater the title stays "Check for updates" but the button is disabled.
    // It is disabled during a check too, so it can't start a second one.
    return {checking ? textKey("Checking…") : textKey("Check for updates"), configured && !checking};
}

Status status(const Updater::State& state, bool configured) {
    using K = Updater::State::Kind;
    // Order matters: a failure or an up-to-date result shows even when `configured` is false. With
    // `configured` true, any other state, such as checking, gives an empty text.
    if (state.kind == K::failed) return {state.message, ColorRole::warning};
    if (state.kind == K::upToDate) return {tr("You’re up to date"), ColorRole::positive};
    if (!configured) return {tr("This build doesn’t check for updates"), ColorRole::textTertiary};
    return {};
}

QString facts(const std::optional<std::string>& released, const std::string& running) {
    QString line;
    if (released) {
        // A date that doesn't parse leaves `line` empty, just as a missing one does, and the
        // installed version is still shown.
        if (const std::optional<LocalDate> day = LocalDate::parse(*released))
            line = tr("Released %@", Format::date(*day, "yMMMd"));
    }
    const QString have = tr("You have %@", running);
    return BidiText::joined({line, have});
}

const std::vector<const char*>& releaseNotes() {
    static const std::vector<const char*> notes{
        textKey("Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications "
                "and appearance in one place"),
        textKey("The app lock and its idle time are set under Privacy & security"),
    };
    return notes;
}

const std::vector<const char*>& privacyNotes() {
    static const std::vector<const char*> notes{
        textKey("Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about "
                "them anywhere."),
        textKey("AI agents run on your computer and see your books only through the access you allow in Settings → "
                "AI agents."),
        textKey("Tax figures are worked out from what you record. They aren’t tax advice."),
    };
    return notes;
}

std::string supportAddress() { return KELVO_SUPPORT_ADDRESS; }

} // namespace kelvo::AboutPage
