/*
 * Groups the books' attachments by record in one pass, then answers for a record by turning its
 * group into a JSON array of names and file paths.
 */
#include "core/agent/AttachmentPaths.h"

#include <algorithm>

#include "core/agent/AgentToolbox.h"

namespace kelvo {

AttachmentPaths::AttachmentPaths(const Workspace& books) {
    for (const Attachment& attachment : books.attachments) byRecord_[attachment.recordID].push_back(&attachment);
    for (auto& [record, attachments] : byRecord_) {
        // Pointers were pushed in stored order, and the stable sort keeps that order for equal
        // times.
        std::stable_sort(attachments.begin(), attachments.end(),
                         [](const Attachment* a, const Attachment* b) { return a->added < b->added; });
    }
    if (const std::optional<std::filesystem::path>& booksURL = AgentToolbox::booksURL()) folder_.emplace(*booksURL);
}

JSONValue AttachmentPaths::of(const Uuid& recordID) const {
    JSONValue::Array files;
    const auto found = byRecord_.find(recordID);
    if (found == byRecord_.end()) return JSONValue(std::move(files));
    files.reserve(found->second.size());
    for (const Attachment* attachment : found->second) {
        // Stays JSON null unless both checks below pass.
        JSONValue path;
        if (folder_ && isDigestName(attachment->file)) path = JSONValue(folder_->url(*attachment).string());
        files.push_back(JSONValue::makeObject({{"name", JSONValue(attachment->name)}, {"path", std::move(path)}}));
    }
    return JSONValue(std::move(files));
}

JSONValue AgentToolbox::attachmentPaths(const Uuid& recordID, const Workspace& books) {
    // Builds the whole index for one record; for many records, build one AttachmentPaths and call
    // of() repeatedly.
    return AttachmentPaths(books).of(recordID);
}

} // namespace kelvo
