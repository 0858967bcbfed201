#pragma once

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// Copies of books for the app-settings shots. Each takes now once (noon of the day the sample
/// books are pinned to, as the pages count from it) and changes nothing but the copy.
///
/// `settingsAppBooks`: the agent apps were seen lately (the first 7 minutes ago, the others two
/// days ago). `settingsAppQuiet`: no agent app, permission or hidden account, and no change made
/// by an agent. `settingsAppBusy`: two apps more (one with a very long name and no access, one
/// seen a minute ago), the first three accounts in use hidden, and three areas set away from
/// their defaults.
[[nodiscard]] Workspace settingsAppBooks(Workspace books);
/// Now for the pages that show `books`: noon of the day sample books are pinned to (the settings
/// pages of a snapshot run count "last used" from it), else the clock.
[[nodiscard]] double settingsAppMoment(const Workspace& books);
[[nodiscard]] Workspace settingsAppQuiet(Workspace books);
[[nodiscard]] Workspace settingsAppBusy(Workspace books);

} // namespace kelvo::Snapshot
