#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The guided setup over books kept in real books files in a scratch folder: the welcome
/// window, the demo books' overview, the opening screen, every setup stage with its variants
/// (files handed over, missing or moved; the agent working, silent or asking in the chat; the
/// checklist fresh, applied, almost done, choosing the starting point; ready, done, skipped),
/// and the proposal review sheet on each tab and in its error states. A narrow window keeps
/// the stages a narrow window shows, named "narrow-"; the scratch folder goes at the end.
void renderOnboardingStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
