/*
 * Answers a load by comparing the file's present status with the one last seen, then either copies
 * the kept books or decodes anew. The target's callbacks share one `CachedBooksFile`, so a save
 * through one renews the books and note that the others give.
 */
#include "core/mcp/CachedBooksFile.h"

#include "core/base/Error.h"

namespace kelvo {

bool CachedBooksFile::sameFile(const FileStatus& a, const FileStatus& b) noexcept {
    // The change time catches an edit that keeps the size and puts the modification time back.
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
           a.changed == b.changed;
}

Workspace CachedBooksFile::load() {
    lastLoadWasCached_ = false;
    saveNote_.clear();
    if (books_ && file_.lastSeen()) {
        try {
            if (sameFile(fileStatus(file_.path()), file_.lastSeen()->file)) {
                lastLoadWasCached_ = true;
                return *books_;
            }
        } catch (const Error&) {
            // The file is gone or cannot be inspected: the load below says why.
        }
    }
    // Dropped before reading: if the load throws, nothing stays kept and the next call reads the
    // file again.
    books_.reset();
    Workspace books = file_.load();
    books_ = books;
    return books;
}

void CachedBooksFile::save(const Workspace& books) {
    // The save comes first, since its throw must skip the assignment below.
    saveNote_ = file_.save(books).note;
    books_ = books;
}

std::optional<std::string> CachedBooksFile::note() const {
    if (!saveNote_.empty()) return saveNote_;
    return file_.otherNamesNote();
}

WorkspaceTarget booksFileTarget(std::string name, std::shared_ptr<CachedBooksFile> file) {
    std::filesystem::path path = file->path();
    return WorkspaceTarget{std::move(name),
                           [file] { return file->load(); },
                           [file](const Workspace& books) { file->save(books); },
                           std::move(path),
                           [file](std::chrono::milliseconds wait) { return file->hold(wait); },
                           [file] { return file->note(); },
                           [file] { return file->whyOnlyReadable(); }};
}

} // namespace kelvo
