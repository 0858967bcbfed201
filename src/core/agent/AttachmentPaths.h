#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/Uuid.h"
#include "core/books/Attachments.h"
#include "core/json/JSONValue.h"

namespace kelvo {

struct Workspace;

/// The stored attachments of each record of the books as agents are shown them, indexed in one
/// pass so that a listing pays, per record, only for that record's own attachments. Paths lie in
/// the attachments folder of the books file the current call works on
/// (`AgentToolbox::booksURL()` when the index is built). Holds pointers into the books'
/// attachments: lives no longer than the books stay unchanged.
class AttachmentPaths {
public:
    explicit AttachmentPaths(const Workspace& books);

    /// One object per attachment of the record, earliest added first (equal times in stored
    /// order): "name", the name it was attached under, and "path", the full path of its stored
    /// file, or null when the books' location is unknown or the stored name is not a digest
    /// name (a path is never made outside the folder). An empty array for a record without any.
    [[nodiscard]] JSONValue of(const Uuid& recordID) const;

private:
    std::unordered_map<Uuid, std::vector<const Attachment*>> byRecord_;
    std::optional<AttachmentFolder> folder_;
};

} // namespace kelvo
