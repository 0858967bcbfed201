/*
 * Chooses which books-settings shots one run takes. The fixture is built once and passed to
 * whichever stage is picked. The checks run in order and the first that applies ends the run, so a
 * narrow width beats the flags and "--parts-check" beats "--driven-only". The closing time is
 * printed by the complete run alone.
 */
#include "app/snapshot/settings/SettingsBooksStates.h"

#include <chrono>
#include <cstdio>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/settings/SettingsBooksDriven.h"
#include "app/snapshot/settings/SettingsBooksRun.h"
#include "app/snapshot/settings/SettingsPartsCheck.h"

namespace kelvo::Snapshot {

void renderSettingsBooksStates(const std::filesystem::path& folder) {
    // Turns off buffering, so progress lines appear at once even when the output goes to a pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    const bool narrow = windowSize().width < 1200;
    const SettingsBooksFixture fixture = settingsBooksBooks();
    // A narrow window takes its short list whatever the flags say.
    if (narrow) {
        settingsBooksNarrow(fixture, folder);
        return;
    }
    const SnapshotArguments& given = arguments();
    if (given.has("--parts-check")) {
        (void)runSettingsPartsCheck(fixture, folder, given.has("--write-pdfs"));
        return;
    }
    if (given.has("--driven-only")) {
        settingsBooksDriven(fixture, folder);
        return;
    }
    if (given.has("--chat-only")) {
        settingsBooksChat(fixture, folder);
        return;
    }
    settingsBooksFull(fixture, folder);
    settingsBooksDriven(fixture, folder);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
