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
namespace {

// A preferences file larger than this is not read (and so never written over).
constexpr std::uint64_t maxFileSize = std::uint64_t{16} << 20;

} // namespace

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
    FileStatus status;
    try {
        status = fileStatus(path_);
    } catch (const FileError& e) {
        forget(e.isMissing() ? std::nullopt : std::optional(e));
        stamp_.reset();
        return;
    }
    if (stamp_ == status) return;
    forget(std::nullopt);
    std::optional<FileSnapshot> snapshot;
    try {
        snapshot.emplace(path_, maxFileSize);
    } catch (const FileError& e) {
        // Replaced or removed since its status was taken: the next question looks again.
        if (e.isMissing()) {
            stamp_.reset();
            return;
        }
        stamp_ = status;
        forget(e);
        return;
    }
    // The status of the very copy read, so a replacement during the read is read next time.
    stamp_ = snapshot->status();
    try {
        JSONValue read = JSONValue::parse(snapshot->text());
        if (const JSONValue::Object* members = read.object()) {
            values_ = *members;
            return;
        }
        problem_ = "The preferences file \"" + path_.string() + "\" does not hold a JSON object.";
    } catch (const JsonError& e) {
        // A key given twice reads, but either of its values kept would lose the other when
        // the file is next written: the file is set aside as any unreadable one.
        problem_ = e.errorCase() == JsonErrorCase::repeatedKey
                       ? "The preferences file \"" + path_.string() + "\" cannot be read: " + e.detail() + " (byte " +
                             std::to_string(e.offset()) + ")."
                       : "The preferences file \"" + path_.string() + "\" is not valid JSON: " + e.what();
    }
    broken_ = true;
    problem_ = *problem_ + " Default settings are used; the file is kept as \"" + path_.filename().string() +
               ".broken\" at the next change.";
}

void Preferences::forget(std::optional<FileError> failure) const {
    values_.clear();
    broken_ = false;
    problem_ = failure ? std::optional<std::string>(failure->what()) : std::nullopt;
    readFailure_ = std::move(failure);
}

void Preferences::set(std::string_view key, JSONValue value) {
    const std::lock_guard guard(mutex_);
    makePrivateFolders(path_.parent_path());
    const FileLock lock(lockPath_);
    // Read what is on disk now, whatever its stamp: a file replaced within one tick of the file
    // system's clock by one of the same size, on an inode used again, has the same stamp.
    stamp_.reset();
    refresh();
    // A file that exists but could not be read may hold settings: never write over it.
    if (readFailure_) throw *readFailure_;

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
