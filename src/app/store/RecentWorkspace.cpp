#include "app/store/RecentWorkspace.h"

#include <map>
#include <utility>

#include "core/books/WorkspaceFile.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonPullReader.h"
#include "core/platform/FileIO.h"

namespace kelvo {
namespace {

// Reads the two members from the top-level object, skipping every other member unread.
std::optional<WorkspaceSummary> decodeSummary(std::string_view text) {
    JsonPullReader reader(text);
    WorkspaceSummary summary;
    bool hasName = false;
    DecodeContext context;
    reader.readObject([&](std::string_view key) {
        if (key == "name") {
            summary.name = std::string(reader.readString());
            hasName = true;
        } else if (key == "profile") {
            summary.profile = JsonCoding<BusinessProfile>::decode(reader, context);
        } else {
            reader.skipValue();
        }
    });
    if (!hasName) return std::nullopt;
    return summary;
}

} // namespace

std::optional<WorkspaceSummary> WorkspaceSummary::read(const std::filesystem::path& path) {
    static std::map<std::filesystem::path, std::pair<FileStatus, std::optional<WorkspaceSummary>>> kept;
    try {
        const FileStatus status = fileStatus(path);
        if (auto found = kept.find(path); found != kept.end() && found->second.first == status) {
            return found->second.second;
        }
        std::optional<WorkspaceSummary> summary;
        try {
            const std::string text = readFile(path, WorkspaceFile::sizeLimit);
            summary = decodeSummary(text);
        } catch (const std::exception&) {
            summary = std::nullopt;
        }
        kept[path] = {status, summary};
        return summary;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace kelvo
