#include "core/preferences/Preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "core/json/JsonError.h"
#include "core/platform/AppFolders.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"

namespace kelvo {

Preferences::Preferences(std::filesystem::path path)
    : path_(std::move(path)), lockPath_(path_.parent_path() / ("." + path_.filename().string() + ".lock")) {}

Preferences& Preferences::standard() {
    static Preferences shared(AppFolders::config() / "preferences.json");
    return shared;
}

JSONValue Preferences::value(std::string_view key) const {
    const std::lock_guard guard(mutex_);
    refresh();
    const auto found = values_.find(key);
    return found == values_.end() ? JSONValue() : found->second;
}

std::optional<std::string> Preferences::problem() const {
    const std::lock_guard guard(mutex_);
    refresh();
    return problem_;
}

void Preferences::refresh() const {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        const int error = errno;
        values_.clear();
        stamp_.reset();
        readError_ = error == ENOENT || error == ENOTDIR ? 0 : error;
        broken_ = false;
        problem_ = readError_ == 0 ? std::nullopt
                                   : std::optional(FileError(FileError::Case::read, path_, error).what());
        return;
    }
    const Stamp stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
                      static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
    if (stamp_ == stamp) return;
    // A file replaced between the look above and the read below has a newer stamp than the
    // one kept here, so the next question reads it again.
    stamp_ = stamp;
    values_.clear();
    readError_ = 0;
    broken_ = false;
    problem_.reset();
    std::string text;
    try {
        text = readFile(path_);
    } catch (const FileError& e) {
        readError_ = e.errorNumber() != 0 ? e.errorNumber() : EIO;
        problem_ = e.what();
        return;
    }
    try {
        JSONValue read = JSONValue::parse(text);
        if (const JSONValue::Object* members = read.object()) {
            values_ = *members;
            return;
        }
        problem_ = "The preferences file \"" + path_.string() + "\" does not hold a JSON object.";
    } catch (const JsonError& e) {
        problem_ = "The preferences file \"" + path_.string() + "\" is not valid JSON: " + e.what();
    }
    broken_ = true;
    problem_ = *problem_ + " Default settings are used; the file is kept as \"" + path_.filename().string() +
               ".broken\" at the next change.";
}

void Preferences::set(std::string_view key, JSONValue value) {
    const std::lock_guard guard(mutex_);
    makePrivateFolders(path_.parent_path());
    const FileLock lock(lockPath_);
    refresh();
    // A file that exists but could not be read may hold settings: never write over it.
    if (readError_ != 0) throw FileError(FileError::Case::write, path_, readError_);

    JSONValue::Object next = values_;
    if (value.isNull()) {
        const auto found = next.find(key);
        if (found == next.end()) return;
        next.erase(found);
    } else {
        auto [place, added] = next.try_emplace(std::string(key), value);
        if (!added) {
            if (place->second == value && !broken_) return;
            place->second = std::move(value);
        }
    }

    if (broken_) {
        const std::filesystem::path kept = path_.string() + ".broken";
        if (::rename(path_.c_str(), kept.c_str()) != 0) throw FileError(FileError::Case::write, kept, errno);
    }
    writeFileAtomically(path_, JSONValue(next).data(true) + "\n");
    values_ = std::move(next);
    // The stamp of the file just written, so the next question does not read it back.
    stamp_.reset();
    refresh();
}

} // namespace kelvo
