#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/platform/FileIO.h"
#include "core/records/BusinessProfile.h"

namespace kelvo {

/// What is read of a books file without the rest of the books: their name and business profile.
struct WorkspaceSummary {
    std::string name;
    BusinessProfile profile;
    friend bool operator==(const WorkspaceSummary&, const WorkspaceSummary&) = default;

    /// The name and profile of the books file at `path`, decoding only those two parts; none
    /// when the file cannot be read or holds no books.
    [[nodiscard]] static std::optional<WorkspaceSummary> read(const std::filesystem::path& path);
};

/// One row of the recent list: a remembered books file, as a standardized path, and what it
/// holds. Identified by its path.
struct RecentWorkspace {
    std::filesystem::path url;
    WorkspaceSummary summary;
    friend bool operator==(const RecentWorkspace&, const RecentWorkspace&) = default;

    /// What the switcher and the Workspace menu call it: its books' name, or its file's name
    /// without the extension for books without one.
    [[nodiscard]] std::string shownName() const { return summary.name.empty() ? url.stem().string() : summary.name; }
};

/// The summaries of books files, each read once per state of its file (device, inode, size,
/// times): asking again for an unchanged file reads nothing. Main thread only.
class WorkspaceSummaries {
public:
    /// The summary of the file at `path`, none when it cannot be read.
    [[nodiscard]] std::optional<WorkspaceSummary> of(const std::filesystem::path& path);

private:
    struct Kept {
        FileStatus status;
        std::optional<WorkspaceSummary> summary;
    };
    std::map<std::filesystem::path, Kept> kept_;
};

} // namespace kelvo
