#include "core/books/WorkspaceFile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceError.h"
#include "core/json/EncodedRuns.h"
#include "core/json/JsonFileSink.h"
#include "core/platform/FileLock.h"
#include "core/platform/Sha256.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr double referenceDateInUnixSeconds = 978307200.0; // 2001-01-01 00:00 UTC

// The books file that `path` names, for reading: links followed, and a read error (before any
// lock file is made) when nothing is there or it is not a regular file.
fs::path existingBooksFile(const fs::path& path) {
    constexpr auto read = FileError::Case::read;
    try {
        fs::path file = resolvedPath(path);
        if (!fileStatus(file).regular) {
            throw FileError(read, path, FileError::Reason::notRegularFile);
        }
        return file;
    } catch (const FileError& error) {
        if (error.operation() == read) {
            throw;
        }
        throw FileError(read, path, error.errorNumber());
    }
}

// The text of a books file: a leading byte order mark, which says nothing in UTF-8 and which
// JSON readers may skip, is left out.
std::string_view booksText(const FileSnapshot& snapshot) {
    std::string_view bytes = snapshot.text();
    if (bytes.starts_with(byteOrderMark)) {
        bytes.remove_prefix(byteOrderMark.size());
    }
    return bytes;
}

// "1 other name", "2 other names".
std::string otherNames(std::uint64_t count) {
    return std::to_string(count) + (count == 1 ? " other name" : " other names");
}

fs::path lockPathFor(const fs::path& file) {
    return file.parent_path() / fittedFileName("." + file.filename().string(), ".lock");
}

// Whether `error`, met making a file in a folder or opening one there for writing, says that the
// folder takes no writes from this program: no permission, or a read-only file system.
bool refusesWriting(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The status of the file now, or none when nothing is there.
std::optional<FileStatus> currentStatus(const fs::path& file) {
    try {
        return fileStatus(file);
    } catch (const FileError& error) {
        if (error.isMissing()) {
            return std::nullopt;
        }
        throw;
    }
}

constexpr std::string_view backupDateExample = " 0000-00-00.kelvo";

// The date a backup's file name holds, when `fileName` is `<prefix>YYYY-MM-DD.kelvo` (the
// daily copy) or `<prefix>YYYY-MM-DDTHH-MM-SSZ.kelvo` (a copy made on demand, its moment in UTC)
// with a real date. Both are this program's own copies, listed and pruned alike.
std::optional<LocalDate> backupDate(std::string_view fileName, std::string_view prefix) {
    const std::size_t dateLength = 10;
    const std::string_view suffix = backupDateExample.substr(1 + dateLength);
    if (!fileName.starts_with(prefix) || !fileName.ends_with(suffix) ||
        fileName.size() < prefix.size() + dateLength + suffix.size()) {
        return std::nullopt;
    }
    const std::string_view stamp =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // The moment of an on-demand copy: "THH-MM-SSZ" after the date.
    constexpr std::string_view momentPattern = "T00-00-00Z";
    const auto matches = [](std::string_view text, std::string_view pattern) {
        if (text.size() != pattern.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool digit = pattern[i] == '0';
            if (digit ? (text[i] < '0' || text[i] > '9') : text[i] != pattern[i]) return false;
        }
        return true;
    };
    const std::string_view text = stamp.substr(0, dateLength);
    if (!matches(text, "0000-00-00") ||
        (stamp.size() != dateLength && !matches(stamp.substr(dateLength), momentPattern))) {
        return std::nullopt;
    }
    const auto date = LocalDate::parse(text);
    if (!date || date->year() < 1) {
        return std::nullopt;
    }
    return date;
}

// Books read at least this large are hashed, and encoded for the first save, on a second
// thread: a thread costs less than the work, and the text is let go soon rather than held
// while the books stay open.
constexpr std::size_t besideBytes = 1 << 20;
// How long such a thread waits first unless asked sooner: a program that reads the books,
// answers and quits within this time never spends a processor on them, and a long-running
// program holds the text no longer than this beyond its load. A test may set another
// (`BooksDigest::setBesideDelay`); each thread reads it once, as it starts.
std::atomic<std::chrono::milliseconds::rep> besideDelay{250};

} // namespace

// An advisory lock (flock) on the lock file beside the books, held for the life of the value.
// Every WorkspaceFile takes it around reading and writing the books, in any process. The last
// holder removes the lock file as it lets go, so none is left beside books no one has open (a
// file moved away, one that failed to open, a read by a tool), nor one a holder that was killed
// left behind: whoever takes the lock next removes it. A file another program holds stays. A
// taker may have opened the file just before it was removed: it checks, once it holds the lock,
// that the name still leads to the file it locked, and starts again on the new one otherwise.
class WorkspaceFile::Lock {
public:
    enum class Kind { shared, exclusive };

    // Takes the lock, waiting up to `timeout` for another holder. When the lock file cannot be
    // made and `required` is false (a read from a read-only folder), proceeds without a lock:
    // `held` is false then, and `readOnly` tells whether the folder refused it a file.
    Lock(const fs::path& lockPath, const fs::path& booksPath, Kind kind, std::chrono::milliseconds timeout,
         bool required)
        : path_(lockPath) {
        const int operation = (kind == Kind::shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            fd_ = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            made_ = false;
            bool making = false;
            if (fd_ < 0 && errno == ENOENT) {
                making = true;
                fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
                made_ = fd_ >= 0;
                // Another program made it in between: take theirs.
                if (fd_ < 0 && errno == EEXIST) {
                    making = false;
                    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
                }
            }
            if (fd_ < 0) {
                const int error = errno;
                // A lock file of someone else's that this user may not open is no sign of the
                // folder's: only a refused new file, or a read-only file system, is.
                readOnly_ = making ? refusesWriting(error) : error == EROFS;
                error_ = error;
                if (required) {
                    throw FileError(FileError::Case::write, lockPath, error);
                }
                return;
            }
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
            if (namesLockedFile()) return;
            // The holder before us removed the file we locked: lock the one there now.
            ::close(fd_);
            fd_ = -1;
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() {
        if (fd_ < 0) return;
        // Removed only by a holder that gets the lock to itself: no one else holds it, and
        // whoever waits on the removed file finds it gone once it holds it.
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && namesLockedFile()) ::unlink(path_.c_str());
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    // Whether the lock is held; false when it was not required and its file could not be had.
    [[nodiscard]] bool held() const noexcept { return fd_ >= 0; }
    // Whether the lock file could not be had because the folder takes no writes from this
    // program (see `refusesWriting`).
    [[nodiscard]] bool readOnly() const noexcept { return readOnly_; }
    // The system's error number when the lock file could not be had; 0 when held.
    [[nodiscard]] int error() const noexcept { return error_; }
    // Removes the lock file again when this lock made it: a file refused as books leaves
    // nothing of this program beside it.
    void removeIfMade() const noexcept {
        if (made_ && fd_ >= 0) (void)::unlink(path_.c_str());
    }

    // Whether the file system beside the books gives a change made after a file's status was
    // read a change time of its own, however soon it follows (fine-grained or multigrain
    // times), so a file's status read once it is written tells any later change. Tried on the
    // lock file: its permissions set twice to the bits it has, microseconds apart, its status
    // read between; a file system that stamps changes by a coarse clock tick gives both the
    // same time (but for a tick falling between the two). False when it cannot be tried.
    [[nodiscard]] bool stampsEveryChange() const noexcept {
        struct stat first {};
        struct stat second {};
        if (fd_ < 0 || ::fstat(fd_, &first) != 0) return false;
        const mode_t mode = first.st_mode & 07777;
        if (::fchmod(fd_, mode) != 0 || ::fstat(fd_, &first) != 0) return false;
        if (::fchmod(fd_, mode) != 0 || ::fstat(fd_, &second) != 0) return false;
        return second.st_ctim.tv_sec > first.st_ctim.tv_sec ||
               (second.st_ctim.tv_sec == first.st_ctim.tv_sec && second.st_ctim.tv_nsec > first.st_ctim.tv_nsec);
    }

private:
    // Whether the lock file's name still leads to the file this lock holds.
    [[nodiscard]] bool namesLockedFile() const {
        struct stat held {};
        struct stat named {};
        return ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
               held.st_ino == named.st_ino;
    }

    fs::path path_;
    int fd_ = -1;
    bool made_ = false;
    bool readOnly_ = false;
    int error_ = 0;
};

// The text to hash and, for large books, the thread hashing it; then the digest. Shared by the
// copies of one `BooksDigest`; the thread only borrows it, as the last copy's release waits for
// the thread.
struct BooksDigest::Later {
    // The thread hashes in pieces of this size and stops between two once nobody will ever ask
    // for the digest, so a program that quits while it hashes large books (an MCP server after
    // its answer) waits for one piece, not the whole file.
    static constexpr std::size_t besidePiece = std::size_t{4} << 20;

    std::mutex mutex;
    std::condition_variable wake; // the thread's wait, cut short by `hex()` or the release
    bool hurry = false;           // someone waits for the digest, or nobody ever will
    bool released = false;        // the last copy is gone: the thread hashes nothing
    // The text to hash, in order, and what holds it until hashed (unless the thread does).
    std::vector<std::string_view> texts;
    std::vector<std::shared_ptr<const void>> holders;
    std::shared_future<std::string> beside;
    std::optional<std::string> hex;

    // Ends the thread's wait, if any, and waits for it: it uses this state until it returns.
    ~Later() {
        if (!beside.valid()) return;
        {
            const std::lock_guard<std::mutex> guard(mutex);
            hurry = true;
            released = true;
        }
        wake.notify_all();
        beside.wait();
    }

    [[nodiscard]] std::size_t size() const {
        std::size_t bytes = 0;
        for (const std::string_view text : texts) bytes += text.size();
        return bytes;
    }

    // Hashes the texts on a thread of its own, which holds them (and lets them go once hashed
    // or no longer wanted), after waiting `delay` unless hurried. Returns false when no thread
    // is to be had: the first `hex()` hashes then.
    bool hashBeside(std::chrono::milliseconds delay) {
        try {
            beside = std::async(std::launch::async, [state = this, held = holders, texts = texts,
                                                     delay]() mutable {
                         const auto release = std::move(held);
                         {
                             std::unique_lock<std::mutex> lock(state->mutex);
                             state->wake.wait_for(lock, delay, [state] { return state->hurry; });
                             if (state->released) return std::string();
                         }
                         Sha256 digest;
                         std::size_t sinceLook = 0;
                         for (const std::string_view text : texts) {
                             for (std::size_t at = 0; at < text.size(); at += besidePiece) {
                                 const std::string_view part = text.substr(at, besidePiece);
                                 if ((sinceLook += part.size()) > besidePiece) {
                                     sinceLook = part.size();
                                     const std::lock_guard<std::mutex> guard(state->mutex);
                                     if (state->released) return std::string();
                                 }
                                 digest.update(part);
                             }
                         }
                         return digest.hexDigest();
                     }).share();
            holders.clear();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }
};

BooksDigest::BooksDigest(std::shared_ptr<const FileSnapshot> snapshot, std::string_view text)
    : later_(std::make_shared<Later>()) {
    later_->texts = {text};
    later_->holders = {std::move(snapshot)};
    if (text.size() >= besideBytes) {
        const std::chrono::milliseconds delay{besideDelay.load()};
        (void)later_->hashBeside(delay);
    }
}

BooksDigest::BooksDigest(std::vector<std::shared_ptr<const std::string>> pieces, bool beside)
    : later_(std::make_shared<Later>()) {
    later_->texts.reserve(pieces.size());
    later_->holders.reserve(pieces.size());
    for (std::shared_ptr<const std::string>& piece : pieces) {
        later_->texts.emplace_back(*piece);
        later_->holders.push_back(std::move(piece));
    }
    if (beside && later_->size() >= besideBytes) (void)later_->hashBeside(std::chrono::milliseconds{0});
}

const std::string& BooksDigest::hex() const {
    if (!later_) return known_;
    std::unique_lock<std::mutex> lock(later_->mutex);
    if (!later_->hex) {
        if (const std::shared_future<std::string> beside = later_->beside; beside.valid()) {
            later_->hurry = true;
            lock.unlock(); // the thread needs the lock to see the hurry
            later_->wake.notify_all();
            beside.wait();
            lock.lock();
            if (!later_->hex) later_->hex = beside.get();
        } else {
            Sha256 digest;
            for (const std::string_view text : later_->texts) digest.update(text);
            later_->hex = digest.hexDigest();
        }
        later_->texts.clear();
        later_->holders.clear();
    }
    return *later_->hex;
}

bool operator==(const BooksDigest& a, const BooksDigest& b) {
    // Copies of one digest are of the same bytes: no need to hash them to know.
    if (a.later_ != nullptr && a.later_ == b.later_) return true;
    return a.hex() == b.hex();
}

std::chrono::milliseconds BooksDigest::setBesideDelay(std::chrono::milliseconds delay) noexcept {
    return std::chrono::milliseconds{besideDelay.exchange(delay.count())};
}

bool BooksDigest::pending() const noexcept {
    if (!later_) return false;
    const std::lock_guard<std::mutex> guard(later_->mutex);
    return !later_->hex;
}

// The runs of books just loaded, encoded on a thread of its own for the first save after the
// load. The thread waits a moment first (a program that reads the books, answers and quits
// never encodes them), holds a copy of the books (sharing their storage, which the runs then
// hold), and stops at its next piece once nobody will take its runs. Shared by the copies of one
// `WorkspaceFile`; the last copy's release waits for the thread.
class WorkspaceFile::PreparedRuns {
public:
    PreparedRuns(Workspace books, std::chrono::milliseconds delay) {
        done_ = std::async(std::launch::async, [this, books = std::move(books), delay]() {
                    {
                        std::unique_lock<std::mutex> lock(mutex_);
                        wake_.wait_for(lock, delay, [this] { return stopped_.load(); });
                    }
                    std::shared_ptr<const EncodedRuns> runs;
                    if (stopped_) return runs;
                    try {
                        Discard sink(stopped_);
                        runs = books.encode(sink, nullptr);
                    } catch (...) {
                        // Stopped, or books that do not encode: the save encodes them itself.
                    }
                    return runs;
                }).share();
    }
    PreparedRuns(const PreparedRuns&) = delete;
    PreparedRuns& operator=(const PreparedRuns&) = delete;
    ~PreparedRuns() {
        stop();
        done_.wait();
    }

    // The runs when the thread has made them; otherwise none, and the thread stops.
    [[nodiscard]] std::shared_ptr<const EncodedRuns> takeIfReady() {
        if (done_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return done_.get();
        stop();
        return nullptr;
    }

private:
    // Drops the text (the runs keep theirs), and ends the encoding once stopped.
    struct Discard final : JsonSink {
        explicit Discard(const std::atomic<bool>& stopped) : stopped_(stopped) {}
        void consume(std::string& piece) override {
            if (stopped_) throw std::runtime_error("stopped");
            piece.clear();
        }
        void consumeShared(const std::shared_ptr<const std::string>&) override {
            if (stopped_) throw std::runtime_error("stopped");
        }
        const std::atomic<bool>& stopped_;
    };

    void stop() {
        {
            const std::lock_guard<std::mutex> guard(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> stopped_{false};
    std::shared_future<std::shared_ptr<const EncodedRuns>> done_;
};

bool BooksFileState::provesUnchanged(const FileStatus& now) const noexcept {
    return now == file &&
           (written || FileTime{file.changed.seconds + settledSeconds, file.changed.nanoseconds} <= seenAt);
}

bool WorkspaceFile::exists() const {
    std::error_code error;
    return fs::exists(fs::symlink_status(path_, error));
}

std::string WorkspaceFile::name() const { return path_.stem().string(); }

std::string WorkspaceFile::safeName(std::string_view name, std::size_t suffixBytes) {
    std::string safe;
    safe.reserve(name.size());
    // Line breaks around the name are trimmed, not made "-".
    for (const char c : UnicodeText::trimmingWhitespace(name)) {
        const auto byte = static_cast<unsigned char>(c);
        const bool replaced =
            std::string_view("/:\\?%*|\"<>").find(c) != std::string_view::npos || byte < 0x20 || byte == 0x7F;
        safe.push_back(replaced ? '-' : c);
    }
    std::string result(UnicodeText::trimmingWhitespace(safe));
    if (result.empty()) result = "Books";
    // Cut at a character boundary so that the name with its suffix fits 255 bytes.
    constexpr std::size_t nameMax = 255;
    if (result.size() + suffixBytes > nameMax) {
        std::size_t cut = nameMax > suffixBytes ? nameMax - suffixBytes : 0;
        while (cut > 0 && (static_cast<unsigned char>(result[cut]) & 0xC0) == 0x80) --cut;
        result.resize(cut);
        result = std::string(UnicodeText::trimmingWhitespace(result));
        if (result.empty()) result = "Books";
    }
    return result;
}

std::string WorkspaceFile::fileNameFor(std::string_view booksName, int number) {
    const std::string extension = "." + std::string(fileExtension);
    // Room for " 999999" and the extension.
    const std::string safe = safeName(booksName, extension.size() + 7);
    std::string_view base = UnicodeText::trimmingWhitespace(safe);
    // No dot leads the name, so file managers never hide the books.
    while (!base.empty() && base.front() == '.') base = UnicodeText::trimmingWhitespace(base.substr(1));
    // The extension's own dot is the only one between the name and it.
    while (number == 1 && !base.empty() && base.back() == '.') {
        base = UnicodeText::trimmingWhitespace(base.substr(0, base.size() - 1));
    }
    const std::string name = base.empty() ? std::string("Books") : std::string(base);
    return number == 1 ? name + extension : name + " " + std::to_string(number) + extension;
}

fs::path WorkspaceFile::lockPath() const {
    try {
        return lockPathFor(resolvedPath(path_));
    } catch (const FileError&) {
        return lockPathFor(path_);
    }
}

Workspace WorkspaceFile::load() {
    const fs::path file = existingBooksFile(path_);
    std::optional<Lock> lock;
    if (!held_) lock.emplace(lockPathFor(file), path_, Lock::Kind::shared, lockTimeout_, false);
    // Read all the same from a folder that takes no lock file: nothing here can change the
    // books, and the save says why it cannot.
    const bool readOnly = lock && !lock->held() && lock->readOnly();
    removeAbandonedTemporaryFiles(file);
    std::shared_ptr<const FileSnapshot> snapshot;
    Workspace books;
    try {
        snapshot = std::make_shared<const FileSnapshot>(file, sizeLimit);
        books = Workspace::decode(booksText(*snapshot), booksSavedDay(snapshot->status().modified));
    } catch (...) {
        if (lock) lock->removeIfMade();
        throw;
    }
    // The digest is of the whole file, a byte order mark included. It is taken when first
    // needed, or for large books on a second thread started once the books are decoded (so a
    // refused file costs no hashing), and never waited for here.
    lastSeen_ = BooksFileState{snapshot->status(), BooksDigest(snapshot, snapshot->text()), snapshot->readAt(),
                               snapshot->links()};
    loaded_ = snapshot;
    // The file's own mode is asked whatever its folder takes: the save's rename would replace a
    // file marked read-only all the same.
    if (isMarkedReadOnly(file)) {
        onlyReadable_ = WorkspaceError::ReadOnlyCause::file;
    } else if (!held_) {
        onlyReadable_ = readOnly ? std::optional(WorkspaceError::ReadOnlyCause::folder) : std::nullopt;
    } else if (onlyReadable_ == WorkspaceError::ReadOnlyCause::file) {
        onlyReadable_.reset();
    }
    // The books read share no storage with those last saved here: their runs are made anew,
    // beside, for large books.
    runs_.reset();
    prepared_.reset();
    if (snapshot->text().size() >= besideBytes) {
        try {
            prepared_ = std::make_shared<PreparedRuns>(books, std::chrono::milliseconds{besideDelay.load()});
        } catch (const std::system_error&) {
            // No thread to be had: the first save encodes everything.
        }
    }
    return books;
}

// Whether the file still holds what was last seen here, reading its content only when its
// status cannot prove it; a content found unchanged is recorded as seen now.
bool WorkspaceFile::stillAsSeen(const fs::path& file) const {
    const auto now = currentStatus(file);
    if (!now || !lastSeen_) {
        return !now && !lastSeen_;
    }
    if (lastSeen_->provesUnchanged(*now)) {
        return true;
    }
    if (now->size != lastSeen_->file.size || !now->regular) {
        return false;
    }
    const FileTime readAt = systemTimeNow();
    if (sha256HexOfFile(file) != lastSeen_->sha256.hex() || currentStatus(file) != now) {
        return false;
    }
    lastSeen_ = BooksFileState{*now, lastSeen_->sha256, readAt, lastSeen_->links};
    return true;
}

std::shared_ptr<const FileSnapshot> WorkspaceFile::stillLoaded(const fs::path& file) const {
    std::shared_ptr<const FileSnapshot> loaded = loaded_.lock();
    if (!loaded || !lastSeen_ || lastSeen_->file != loaded->status()) return nullptr;
    const std::optional<FileStatus> now = currentStatus(file);
    return now && lastSeen_->provesUnchanged(*now) ? loaded : nullptr;
}

void WorkspaceFile::takeSightFrom(const WorkspaceFile& copy) {
    // The same content seen later, perhaps under another status (its times touched): the
    // copy's sight is the newer one. A save here since has a later sight of its own.
    if (copy.path_ != path_ || !copy.lastSeen_ || !lastSeen_ || !(copy.lastSeen_->sha256 == lastSeen_->sha256)) return;
    if (lastSeen_->seenAt < copy.lastSeen_->seenAt) lastSeen_ = copy.lastSeen_;
}

bool WorkspaceFile::changedOnDisk() const {
    fs::path file;
    try {
        file = resolvedPath(path_);
    } catch (const FileError& error) {
        if (!error.isMissing()) {
            throw;
        }
        return lastSeen_.has_value();
    }
    return !stillAsSeen(file);
}

BooksSaved WorkspaceFile::save(const Workspace& books, SaveMode mode) {
    // A folder made for the books is the user's alone, as the books are.
    makePrivateFolders(path_.parent_path());
    fs::path file;
    try {
        file = resolvedPath(path_);
    } catch (const FileError& error) {
        throw FileError(FileError::Case::write, path_, error.errorNumber());
    }
    // The new text goes to a temporary file, flushed to disk, before the lock: the other
    // program waits only for the check and the rename. A failure anywhere drops the
    // temporary file with `writer`.
    // Only the chunks of records this save does not share with the last one are encoded; the
    // pieces written are kept for the digest, taken only if a later look at the file needs it.
    // A file marked read-only is not replaced, though its folder would let the rename do it.
    if (isMarkedReadOnly(file)) {
        onlyReadable_ = WorkspaceError::ReadOnlyCause::file;
        throw WorkspaceError::readOnly(path_.string(), *onlyReadable_);
    }
    std::optional<AtomicFileWriter> made;
    try {
        made.emplace(file);
    } catch (const FileError& error) {
        // The folder takes no new file: said as what it means for the books, not as the
        // temporary file that could not be made.
        if (!refusesWriting(error.errorNumber())) throw;
        onlyReadable_ = WorkspaceError::ReadOnlyCause::folder;
        throw WorkspaceError::readOnly(path_.string(), *onlyReadable_);
    }
    AtomicFileWriter& writer = *made;
    JsonFileSink sink(writer, JsonFileSink::Keep::pieces);
    if (!runs_ && prepared_) runs_ = prepared_->takeIfReady();
    prepared_.reset();
    std::shared_ptr<const EncodedRuns> runs = books.encode(sink, runs_.get());
    WrittenText written = sink.finish();
    writer.sync();
    runs_ = std::move(runs);

    std::optional<Lock> lock;
    if (!held_) lock.emplace(lockPathFor(file), path_, Lock::Kind::exclusive, lockTimeout_, true);
    removeAbandonedTemporaryFiles(file);
    // A file that is gone holds nothing to lose; one never seen here, or changed since, does.
    if (mode == SaveMode::guarded && currentStatus(file) && !stillAsSeen(file)) {
        throw WorkspaceError::changedOnDisk(path_);
    }
    // The rename keeps the save atomic but gives this name a new file: other names of the old
    // one keep what it held.
    BooksSaved saved;
    if (struct stat info{}; ::stat(file.c_str(), &info) == 0 && info.st_nlink > 1) {
        saved.namesLeftBehind = static_cast<std::uint64_t>(info.st_nlink) - 1;
        saved.note = "Saved. \u201C" + path_.filename().string() + "\u201D had " + otherNames(saved.namesLeftBehind) +
                     " on this computer (hard links); they still hold the books as they were before this save. "
                     "Open the books by this name from now on.";
    }
    const FileTime before = systemTimeNow();
    writer.commit();
    // The status is the new file's own, read after the rename: where the file system gives
    // every later change a time of its own, the next save's guard knows the file by it and
    // reads the content back only when another program changed it. Elsewhere a change within
    // the clock tick of this save could keep the status, and the content is compared.
    // Where the status alone tells any later change, the digest is asked for only when another
    // program touched the file; elsewhere the next save's guard compares the content, so the
    // digest is taken beside at once.
    const bool stamps = (lock ? *lock : *held_).stampsEveryChange();
    lastSeen_ = BooksFileState{*writer.committed(), BooksDigest(std::move(written.pieces), !stamps), before, 1, stamps};
    onlyReadable_.reset();
    return saved;
}

BooksFileHold WorkspaceFile::hold(std::chrono::milliseconds timeout) {
    if (held_) return BooksFileHold();
    fs::path file;
    try {
        file = resolvedPath(path_);
    } catch (const FileError& error) {
        // A hold comes before the load: a path that leads nowhere (a looping link) stops the read.
        throw FileError(FileError::Case::read, path_, error.errorNumber());
    }
    auto lock = std::make_shared<Lock>(lockPathFor(file), path_, Lock::Kind::exclusive, timeout, false);
    if (!lock->held()) {
        // Books in a folder that takes no writes are only read: there is no save to guard.
        if (!lock->readOnly()) throw FileError(FileError::Case::write, lockPathFor(file), lock->error());
        onlyReadable_ = WorkspaceError::ReadOnlyCause::folder;
        return BooksFileHold();
    }
    held_ = std::move(lock);
    return BooksFileHold(this);
}

std::optional<std::string> WorkspaceFile::otherNamesNote() const {
    if (!lastSeen_ || lastSeen_->links < 2) return std::nullopt;
    return "\u201C" + path_.filename().string() + "\u201D has " + otherNames(lastSeen_->links - 1) +
           " on this computer (hard links). Kelvo saves by putting a new file under this name, so the other names "
           "will keep the books as they are now. Open the books by this name only.";
}

BooksFileHold& BooksFileHold::operator=(BooksFileHold&& other) noexcept {
    if (this != &other) {
        release();
        file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
}

void BooksFileHold::release() noexcept {
    if (file_ != nullptr) file_->held_.reset();
    file_ = nullptr;
}

fs::path WorkspaceFile::backupDirectory() const { return path_.parent_path() / fittedFileName(name(), " Backups"); }

fs::path WorkspaceFile::backupPath(LocalDate day) const {
    return backupDirectory() / fittedFileName(name(), " " + day.toString() + "." + std::string(fileExtension));
}

std::vector<std::pair<LocalDate, fs::path>> WorkspaceFile::datedBackups() const {
    std::string prefix = fittedFileName(name(), backupDateExample);
    prefix.resize(prefix.size() - backupDateExample.size() + 1);
    std::vector<std::pair<LocalDate, fs::path>> found;
    std::error_code error;
    fs::directory_iterator it(backupDirectory(), error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->symlink_status(typeError).type() != fs::file_type::regular) {
            continue;
        }
        if (const auto date = backupDate(it->path().filename().string(), prefix)) {
            found.emplace_back(*date, it->path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<fs::path> WorkspaceFile::backups() const {
    std::vector<fs::path> paths;
    for (auto& [date, path] : datedBackups()) {
        paths.push_back(std::move(path));
    }
    return paths;
}

void WorkspaceFile::pruneBackups(LocalDate today, std::size_t keep) const {
    auto all = datedBackups();
    // A name dated after today is no backup this program made; it is neither counted nor removed.
    std::erase_if(all, [&](const auto& backup) { return today < backup.first; });
    for (std::size_t i = 0; i + keep < all.size(); ++i) {
        std::error_code error;
        fs::remove(all[i].second, error); // a removal that fails is skipped
    }
}

std::optional<fs::path> WorkspaceFile::backUpIfNeeded(LocalDate today, std::size_t keep) {
    if (keep == 0) {
        pruneBackups(today, 0);
        return std::nullopt;
    }
    fs::path file;
    try {
        file = existingBooksFile(path_);
    } catch (const FileError&) {
        return std::nullopt;
    }
    const fs::path backup = backupPath(today);
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(backup, error))) {
        return std::nullopt;
    }
    makePrivateFolders(backupDirectory());
    {
        // A copy of the file as saved, taken under the lock so no save is half-way through: the
        // bytes the last load read when the file's status proves it still holds them (the
        // first launch of a day backs up the books it has just read), else the file read again.
        std::optional<Lock> lock;
        if (!held_) lock.emplace(lockPathFor(file), path_, Lock::Kind::shared, lockTimeout_, false);
        std::shared_ptr<const FileSnapshot> snapshot = stillLoaded(file);
        if (!snapshot) snapshot = std::make_shared<const FileSnapshot>(file, sizeLimit);
        // The copy is the user's alone, whatever the books' own bits: a copy that others may read
        // outlives any later tightening of the books file.
        writeFileAtomically(backup, snapshot->text(), AtomicWriteOptions{.followLinks = false, .newFileMode = 0600});
    }
    pruneBackups(today, keep);
    return backup;
}

LocalDate booksSavedDay(const FileTime& modified) {
    return LocalDate::fromInstant(static_cast<double>(modified.seconds) - referenceDateInUnixSeconds +
                                      static_cast<double>(modified.nanoseconds) / 1e9,
                                  DateCalendar::current);
}

Workspace readBooksFile(const fs::path& path) {
    const FileSnapshot snapshot(path, WorkspaceFile::sizeLimit);
    return Workspace::decode(booksText(snapshot), booksSavedDay(snapshot.status().modified));
}

void writeBooksFile(const Workspace& books, const fs::path& path) {
    AtomicFileWriter file(path);
    JsonFileSink sink(file);
    books.encode(sink);
    (void)sink.finish();
    file.commit();
}

} // namespace kelvo
