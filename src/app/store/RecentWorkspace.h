#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/records/BusinessProfile.h"

namespace kelvo {

/// What is read of a books file without loading the rest: the books' name and business profile.
struct WorkspaceSummary {
    std::string name;
    BusinessProfile profile;
    friend bool operator==(const WorkspaceSummary&, const WorkspaceSummary&) = default;

    /// The name and profile of the books file at `path`, reading only those two members; none
    /// when the file cannot be read or is not books. The last answer per path is kept while the
    /// file's status (device, inode, size, times) stays, so asking again for an unchanged file
    /// reads nothing. Main thread only.
    [[nodiscard]] static std::optional<WorkspaceSummary> read(const std::filesystem::path& path);
};

/// One remembered books file: its path and what it holds.
struct RecentWorkspace {
    std::filesystem::path url;
    WorkspaceSummary summary;
    friend bool operator==(const RecentWorkspace&, const RecentWorkspace&) = default;
};

} // namespace kelvo
