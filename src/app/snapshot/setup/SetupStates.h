#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The guided setup as a new user meets it, stage by stage, over fresh starter books of a
/// dental practice kept in rupiah, in the main window on the overview: connect (the choice of
/// agent open), files, working, review, the checklist with one step left, the starting point
/// chooser over books with ten months of entries, ready, and the screen the window shows while
/// it opens the books; then the agent gone quiet and a
/// question in the built-in chat, the files stage with files that exist and with the built-in
/// chat chosen, and the connect, checklist and starting point stages in a narrow window; then
/// the onboarding series over real books files (`renderOnboardingStates`). With "--driven-only"
/// only that series' driven stage runs. The "onboarding" keyword of "--states".
void renderSetupStates(const std::filesystem::path& folder);
/// The guided setup of the default run: the seven stages as a new user meets them, then the
/// opening-workspace screen over the books of the working stage ("launch.png").
void renderSetupShots(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
