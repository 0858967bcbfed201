/*
 * Reads a books file's name and profile by streaming over its JSON, either directly or through a
 * cache keyed by path. Both ways take a snapshot limited in size and decode it with the same
 * helpers, and exceptions derived from `std::exception` end as an empty result.
 */
#include "app/store/RecentWorkspace.h"

#include "core/books/WorkspaceFile.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonPullReader.h"

namespace kelvo {
namespace {

// Reads the two parts from the books' top-level object, skipping every other part unread.
std::optional<WorkspaceSummary> decodeSummary(std::string_view text) {
    // A byte order mark says nothing in UTF-8; the books file's reader skips it too.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    JsonPullReader reader(text);
    WorkspaceSummary summary;
    bool hasName = false;
    DecodeContext context;
    reader.readObject([&](std::string_view key) {
        if (key == "name") {
            summary.name = std::string(reader.readString());
            hasName = true;
        } else if (key == "profileData") {
            summary.profile = JsonCoding<BusinessProfile>::decode(reader, context);
        } else {
            // The reader moves forward only, so an unwanted value must still be passed over before
            // the next key can be read.
            reader.skipValue();
        }
    });
    // A missing name means these are no books; an empty name still counts as present.
    if (!hasName) return std::nullopt;
    return summary;
}

std::optional<WorkspaceSummary> summaryIn(const FileSnapshot& snapshot) {
    try {
        return decodeSummary(snapshot.text());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<WorkspaceSummary> WorkspaceSummary::read(const std::filesystem::path& path) {
    try {
        return summaryIn(FileSnapshot(path, WorkspaceFile::sizeLimit));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<WorkspaceSummary> WorkspaceSummaries::of(const std::filesystem::path& path) {
    try {
        const FileStatus status = fileStatus(path);
        if (auto found = kept_.find(path); found != kept_.end() && found->second.status == status) {
            return found->second.summary;
        }
        const FileSnapshot snapshot(path, WorkspaceFile::sizeLimit);
        std::optional<WorkspaceSummary> summary = summaryIn(snapshot);
        // The status comes from the snapshot, not from the check above, so it belongs to the text
        // decoded even if the file changed in between. An undecodable file is kept as an empty
        // summary and not decoded again until its status changes.
        kept_[path] = Kept{snapshot.status(), summary};
        return summary;
    } catch (const std::exception&) {
        // Forgets the path, so a failed read is tried afresh next time.
        kept_.erase(path);
        return std::nullopt;
    }
}

} // namespace kelvo
