#pragma once

#include "core/books/Workspace.h"

namespace kelvo::Snapshot {

/// Copies of books for the app-settings shots. Each reads the clock once and changes nothing
/// but the copy.
///
/// `settingsAppBooks`: the agent apps were seen lately (the first 7 minutes ago, the others two
/// days ago). `settingsAppQuiet`: no agent app, permission or hidden account, and no change made
/// by an agent. `settingsAppBusy`: two apps more (one with a very long name and no access, one
/// seen a minute ago), the first three accounts in use hidden, and three areas set away from
/// their defaults.
[[nodiscard]] Workspace settingsAppBooks(Workspace books);
[[nodiscard]] Workspace settingsAppQuiet(Workspace books);
[[nodiscard]] Workspace settingsAppBusy(Workspace books);

} // namespace kelvo::Snapshot
