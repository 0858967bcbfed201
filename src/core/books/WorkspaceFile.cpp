#include "core/books/WorkspaceFile.h"

#include <algorithm>
#include <cerrno>
#include <future>
#include <thread>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/json/JsonFileSink.h"
#include "core/platform/MappedFile.h"
#include "core/platform/Sha256.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// An advisory lock (flock) on the lock file beside the books, held for the life of the value.
// Every WorkspaceFile takes it around reading and writing the books, in any process.
class BooksLock {
public:
    enum class Kind { shared, exclusive };

    // Takes the lock, waiting up to `timeout` for another holder. When the lock file cannot be
    // made and `required` is false (a read from a read-only folder), proceeds without a lock.
    BooksLock(const fs::path& lockPath, const fs::path& booksPath, Kind kind, std::chrono::milliseconds timeout,
              bool required) {
        fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            if (required) {
                throw FileError(FileError::Case::write, lockPath, errno);
            }
            return;
        }
        const int operation = (kind == Kind::shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (::flock(fd_, operation) != 0) {
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                ::close(fd_);
                fd_ = -1;
                if (error == EWOULDBLOCK) {
                    throw WorkspaceError::busy(booksPath);
                }
                throw FileError(FileError::Case::write, lockPath, error);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    BooksLock(const BooksLock&) = delete;
    BooksLock& operator=(const BooksLock&) = delete;
    ~BooksLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }

private:
    int fd_ = -1;
};

// The state of the file now, or none when nothing is there. The digest is computed only when
// `known` does not already settle the question by time and size.
std::optional<BooksFileState> currentState(const fs::path& path) {
    BooksFileState state;
    try {
        state.modified = modificationTime(path);
        state.size = fileSize(path);
    } catch (const FileError& error) {
        if (error.isMissing()) {
            return std::nullopt;
        }
        throw;
    }
    return state;
}

// Whether the file at `path`, whose time and size are `now`, still holds what `seen` describes.
bool sameAsSeen(const fs::path& path, const BooksFileState& now, const BooksFileState& seen) {
    if (now.size != seen.size) {
        return false;
    }
    if (now.modified == seen.modified) {
        return true;
    }
    // Touched but perhaps not changed: the content decides.
    return sha256HexOfFile(path) == seen.sha256;
}

bool isBackupName(const std::string& fileName, const std::string& booksName) {
    // "<name> YYYY-MM-DD.kelvo"
    const std::string suffix = "." + std::string(WorkspaceFile::fileExtension);
    const std::size_t expected = booksName.size() + 1 + 10 + suffix.size();
    if (fileName.size() != expected || fileName.compare(0, booksName.size(), booksName) != 0 ||
        fileName[booksName.size()] != ' ' || fileName.compare(expected - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    const std::string_view date(fileName.data() + booksName.size() + 1, 10);
    for (std::size_t i = 0; i < date.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? date[i] != '-' : (date[i] < '0' || date[i] > '9')) {
            return false;
        }
    }
    return true;
}

} // namespace

bool WorkspaceFile::exists() const {
    std::error_code error;
    return fs::exists(fs::symlink_status(path_, error));
}

std::string WorkspaceFile::name() const { return path_.stem().string(); }

fs::path WorkspaceFile::lockPath() const {
    return path_.parent_path() / ("." + path_.filename().string() + ".lock");
}

Workspace WorkspaceFile::load() {
    const BooksLock lock(lockPath(), path_, BooksLock::Kind::shared, lockTimeout_, false);
    const MappedFile file(path_);
    const std::string_view bytes = file.text();
    BooksFileState state;
    state.modified = modificationTime(path_);
    state.size = bytes.size();
    // The digest is taken on a second thread while the books are read; the future waits for it
    // on every way out, so the bytes outlive the hashing.
    // Where no thread can be started, the hash is taken here after the reading.
    std::future<std::string> digest;
    try {
        digest = std::async(std::launch::async, [bytes] { return sha256Hex(bytes); });
    } catch (const std::system_error&) {
    }
    Workspace books = Workspace::decode(bytes, Workspace::savedDay(state.modified));
    state.sha256 = digest.valid() ? digest.get() : sha256Hex(bytes);
    lastSeen_ = std::move(state);
    return books;
}

bool WorkspaceFile::changedOnDisk() const {
    const auto now = currentState(path_);
    if (!now) {
        return lastSeen_.has_value();
    }
    return !lastSeen_ || !sameAsSeen(path_, *now, *lastSeen_);
}

void WorkspaceFile::save(const Workspace& books, SaveMode mode) {
    const fs::path folder = path_.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            throw FileError(FileError::Case::write, folder, error.value());
        }
    }
    // The new text goes to a temporary file, flushed to disk, before the lock: the other
    // program waits only for the check and the rename. A failure anywhere drops the
    // temporary file with `file`.
    AtomicFileWriter file(path_);
    JsonFileSink sink(file);
    books.encode(sink);
    const WrittenText written = sink.finish();
    file.sync();

    const BooksLock lock(lockPath(), path_, BooksLock::Kind::exclusive, lockTimeout_, true);
    if (mode == SaveMode::guarded) {
        // A file that is gone holds nothing to lose; one never seen here, or changed since, does.
        if (const auto now = currentState(path_); now && (!lastSeen_ || !sameAsSeen(path_, *now, *lastSeen_))) {
            throw WorkspaceError::changedOnDisk(path_);
        }
    }
    file.commit();
    BooksFileState state;
    state.modified = modificationTime(path_);
    state.size = written.size;
    state.sha256 = written.sha256;
    lastSeen_ = std::move(state);
}

fs::path WorkspaceFile::backupDirectory() const { return path_.parent_path() / (name() + " Backups"); }

fs::path WorkspaceFile::backupPath(LocalDate day) const {
    return backupDirectory() / (name() + " " + day.toString() + "." + std::string(fileExtension));
}

std::vector<fs::path> WorkspaceFile::backups() const {
    std::vector<fs::path> found;
    const std::string booksName = name();
    std::error_code error;
    fs::directory_iterator it(backupDirectory(), error);
    if (error) {
        return found;
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            break;
        }
        const std::string fileName = it->path().filename().string();
        if (isBackupName(fileName, booksName)) {
            found.push_back(it->path());
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return found;
}

std::optional<fs::path> WorkspaceFile::backUpIfNeeded(LocalDate today, std::size_t keep) {
    if (!exists()) {
        return std::nullopt;
    }
    const fs::path backup = backupPath(today);
    std::error_code error;
    if (fs::exists(fs::symlink_status(backup, error))) {
        return std::nullopt;
    }
    fs::create_directories(backupDirectory(), error);
    if (error) {
        throw FileError(FileError::Case::write, backupDirectory(), error.value());
    }
    {
        // A copy of the file as saved, taken under the lock so no save is half-way through.
        const BooksLock lock(lockPath(), path_, BooksLock::Kind::shared, lockTimeout_, false);
        writeFileAtomically(backup, readFile(path_));
    }
    const auto all = backups();
    if (all.size() > keep) {
        for (std::size_t i = 0; i < all.size() - keep; ++i) {
            fs::remove(all[i], error); // a removal that fails is skipped
        }
    }
    return backup;
}

} // namespace kelvo
