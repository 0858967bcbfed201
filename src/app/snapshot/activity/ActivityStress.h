#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The activity log over the stress books with three edits of long French texts (one by the
/// user, two by an agent with a long French name, minutes apart), two long waiting agent
/// changes and one setup proposal of long names: the log in its tabs and selections, a narrow
/// window, the attention centre behind the bell and in its activity tab, the pending changes
/// sheet and the proposal sheet. The "--stress" series of the "activity" keyword.
void renderActivityStress(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
