#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JSONValue.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"

namespace kelvo {

/// The user's preferences: one JSON object of keys and values in one file, shared by every
/// process of the program (the window app and any MCP server) so they all read and write the
/// same keys.
///
/// The file is read when first asked and read again whenever another process (or another
/// `Preferences` on the same file) has replaced it: each question compares the file's device,
/// inode, size and modification time to the nanosecond with those of the copy in memory. A
/// change takes an advisory lock (`flock` on ".<name>.lock" beside the file), reads what is on
/// disk at that moment (always), changes the one key and writes the whole object back atomically, so
/// two processes changing different keys never undo each other, and keys this version of the
/// program does not know survive. Keys are kept exactly as written.
///
/// A file that is not a JSON object (broken by hand or by a crash of some other program), or
/// one giving a key twice (as a merge of two copies leaves it), reads as empty and `problem`
/// says so; the first change then keeps it aside as "<name>.broken"
/// before writing a new one, so nothing in it is lost. Safe to use from several threads.
class Preferences {
public:
    /// The store kept in the file at `path`; the file and its folder need not exist yet.
    explicit Preferences(std::filesystem::path path);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The process's own store in "preferences.json" of the configuration folder
    /// (`AppFolders::config`), made at the first call, which fixes its path for the life of the
    /// process. Throws `FileError` when no home folder can be found.
    [[nodiscard]] static Preferences& standard();

    /// The file the store keeps.
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

    /// The value stored under `key`; null when there is none.
    [[nodiscard]] JSONValue value(std::string_view key) const;

    /// Stores `value` under `key` (a null value removes the key). Writes nothing when the file
    /// already holds exactly that. Throws `FileError` of case `write` when the file cannot be
    /// written, and the reading error when an existing file cannot be read (it is never
    /// written over); the file and the values read from it stay as they were.
    void set(std::string_view key, JSONValue value);

    /// Removes `key`; writes nothing when the file does not hold it. Throws as `set` does.
    void remove(std::string_view key) { set(key, JSONValue()); }

    /// Why the file's values could not be read (a sentence naming the file), or none when the
    /// last read went well or the file does not exist.
    [[nodiscard]] std::optional<std::string> problem() const;

private:
    // Reads the file again when its status differs from the one read last. Needs `mutex_`.
    void refresh() const;
    // Empties the copy in memory, remembering why the file could not be read (none: it is
    // missing or about to be read). Needs `mutex_`.
    void forget(std::optional<FileError> failure) const;

    std::filesystem::path path_;
    std::filesystem::path lockPath_;
    mutable std::mutex mutex_;
    // The copy in memory and the stamp of the file it came from (none: no file).
    mutable JSONValue::Object values_;
    mutable std::optional<FileStatus> stamp_;
    // Why an existing file could not be read, whether the file read is not a JSON object, and
    // the sentence `problem` gives for either.
    mutable std::optional<FileError> readFailure_;
    mutable bool broken_ = false;
    mutable std::optional<std::string> problem_;
};

} // namespace kelvo
