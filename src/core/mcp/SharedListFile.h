#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/Error.h"
#include "core/json/JsonCoding.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"

namespace kelvo {

/// A JSON array of records in one file that the MCP server processes and the window app all
/// change: agents' requests for new books, connections waiting for the user's answer. Every
/// change reads the list, changes it and writes it back atomically under an advisory lock on
/// ".<name>.lock" beside it, so two processes changing the list at once never lose an entry.
/// A missing, unreadable or undecodable file reads as an empty list; the next change keeps an
/// unreadable one aside whole ("<name>.broken") before it writes the new list, so what it held
/// is never lost. The file is made readable by the user only.
template <JsonRecord T>
class SharedListFile {
public:
    explicit SharedListFile(std::filesystem::path path)
        : path_(std::move(path)), lockPath_(path_.parent_path() / ("." + path_.filename().string() + ".lock")) {}

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

    /// The list as stored now; empty when there is none to read.
    [[nodiscard]] std::vector<T> read() const { return stored().value_or(std::vector<T>{}); }

    /// Calls `change` on the list as stored now and writes the result, all under the lock.
    /// Throws `FileError` when the folder, the lock or the file cannot be written; the file is
    /// then unchanged.
    template <typename Change>
    void update(Change&& change) {
        makePrivateFolders(path_.parent_path());
        const FileLock lock(lockPath_);
        std::optional<std::vector<T>> read = stored();
        if (!read) {
            // A file that does not read is kept aside rather than written over.
            std::error_code missing;
            if (std::filesystem::exists(path_, missing) && !keepAside(path_))
                throw FileError(FileError::Case::write, path_, EEXIST);
            read.emplace();
        }
        std::vector<T> list = std::move(*read);
        change(list);
        writeFileAtomically(path_, encodeJson(list), AtomicWriteOptions{.followLinks = true, .newFileMode = 0600});
    }

private:
    /// The list as stored; none when there is no file or it does not read as one.
    [[nodiscard]] std::optional<std::vector<T>> stored() const {
        std::error_code missing;
        if (!std::filesystem::exists(path_, missing)) return std::vector<T>{};
        try {
            return decodeJson<std::vector<T>>(readFile(path_, std::uint64_t{16} << 20));
        } catch (const Error&) {
            return std::nullopt;
        }
    }

    std::filesystem::path path_;
    std::filesystem::path lockPath_;
};

} // namespace kelvo
