#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "core/base/Error.h"
#include "core/json/JsonCoding.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"

namespace kelvo {

/// A JSON array of records in one file that the MCP server processes and the window app all
/// change: agents' requests for new books, connections waiting for the user's answer. Every
/// change reads the list, changes it and writes it back atomically under an advisory lock on
/// ".<name>.lock" beside it, so two processes changing the list at once never lose an entry.
/// A missing, unreadable or undecodable file reads as an empty list (the next change replaces
/// it). The file is made readable by the user only.
template <JsonRecord T>
class SharedListFile {
public:
    explicit SharedListFile(std::filesystem::path path)
        : path_(std::move(path)), lockPath_(path_.parent_path() / ("." + path_.filename().string() + ".lock")) {}

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

    /// The list as stored now; empty when there is none to read.
    [[nodiscard]] std::vector<T> read() const {
        try {
            return decodeJson<std::vector<T>>(readFile(path_, std::uint64_t{16} << 20));
        } catch (const Error&) {
            return {};
        }
    }

    /// Calls `change` on the list as stored now and writes the result, all under the lock.
    /// Throws `FileError` when the folder, the lock or the file cannot be written; the file is
    /// then unchanged.
    template <typename Change>
    void update(Change&& change) {
        makePrivateFolders(path_.parent_path());
        const FileLock lock(lockPath_);
        std::vector<T> list = read();
        change(list);
        writeFileAtomically(path_, encodeJson(list), AtomicWriteOptions{.followLinks = true, .newFileMode = 0600});
    }

private:
    std::filesystem::path path_;
    std::filesystem::path lockPath_;
};

} // namespace kelvo
