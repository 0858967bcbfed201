#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The stress books made busy, with two programs leading the agent apps: one with full access
/// seen minutes ago and one read-only seen two days ago.
[[nodiscard]] Workspace settingsAppStressBooks();

/// The app-settings stress run ("--states settings-app --stress"): the agents, privacy,
/// notifications, appearance, help and about pages at full length over the stress books and
/// the long-named providers, four provider sheets scrolled through, then the stress driven
/// stage; "--driven-only" runs the stage alone, and a narrow window gives six page states.
void renderSettingsAppStress(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
