#pragma once

#include <filesystem>

#include "core/mcp/AgentNotices.h"

namespace kelvo {

/// Notices posted through the notice module at `module` (`ProgramFiles::noticeModule`), loaded
/// on the first notice and kept for the life of the process. A module that cannot be loaded
/// (missing, or no session bus libraries) leaves notices going nowhere, which costs nothing:
/// the window app also reads the shared files when it starts. Main thread only.
[[nodiscard]] AgentNotices moduleNotices(std::filesystem::path module);

} // namespace kelvo
