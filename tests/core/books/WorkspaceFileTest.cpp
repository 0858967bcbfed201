#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/base/Error.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceError.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JsonError.h"
#include "core/platform/Sha256.h"
#include "support/FullBooks.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::permissionBits;
using test::setModificationTimeBack;
using test::statusOfChild;
using test::TempFolder;
using test::writeText;

// Moves the file's modification time without changing its content.
void touch(const fs::path& path, std::int64_t secondsLater) {
    const FileTime now = modificationTime(path);
    const timespec times[2] = {{static_cast<time_t>(now.seconds + secondsLater), 0},
                               {static_cast<time_t>(now.seconds + secondsLater), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

template <typename Action>
WorkspaceError::Case workspaceErrorOf(Action action) {
    try {
        action();
    } catch (const WorkspaceError& error) {
        return error.errorCase();
    }
    ADD_FAILURE() << "no WorkspaceError";
    return WorkspaceError::Case::busy;
}

TEST(WorkspaceFileTest, NamesAndFolders) {
    const WorkspaceFile file("/home/ann/Books/Acme.kelvo");
    EXPECT_EQ(file.name(), "Acme");
    EXPECT_EQ(file.backupDirectory(), fs::path("/home/ann/Books/Acme Backups"));
    EXPECT_EQ(file.backupPath(LocalDate(2025, 3, 4)), fs::path("/home/ann/Books/Acme Backups/Acme 2025-03-04.kelvo"));
    EXPECT_EQ(file.lockPath(), fs::path("/home/ann/Books/.Acme.kelvo.lock"));
    EXPECT_EQ(WorkspaceFile::openableExtensions(), std::vector<std::string>{"kelvo"});
}

// A business name gives one file name, whatever it starts or ends with: never a hidden one, and
// only the extension's own dot stands between the name and the extension.
TEST(WorkspaceFileTest, FileNamesOfBusinessNames) {
    const struct {
        std::string name;
        int number;
        std::string file;
    } cases[] = {
        {"Acme", 1, "Acme.kelvo"},
        {"Acme", 2, "Acme 2.kelvo"},
        {"Cerámicas Álvarez S.L.", 1, "Cerámicas Álvarez S.L.kelvo"},
        {"Cerámicas Álvarez S.L.", 2, "Cerámicas Álvarez S.L. 2.kelvo"},
        {"Acme Inc. ", 1, "Acme Inc.kelvo"},
        {"Acme Co..", 1, "Acme Co.kelvo"},
        {"Acme . ", 1, "Acme.kelvo"},
        {"...", 1, "Books.kelvo"},
        {"...", 2, "Books 2.kelvo"},
        {". ", 3, "Books 3.kelvo"},
        {"Acme . .", 1, "Acme.kelvo"},
        {".profile", 1, "profile.kelvo"},
        {" . . Acme", 2, "Acme 2.kelvo"},
        {"A/B: C?", 1, "A-B- C-.kelvo"},
        {"  \n", 1, "Books.kelvo"},
        {"Acme.kelvo", 1, "Acme.kelvo.kelvo"},
    };
    for (const auto& c : cases) EXPECT_EQ(WorkspaceFile::fileNameFor(c.name, c.number), c.file) << c.name;
    EXPECT_LE(WorkspaceFile::fileNameFor(std::string(300, 'w') + ".", 999999).size(), 255U);
}

TEST(WorkspaceFileTest, SaveCreatesFoldersKeepsPermissionsAndLoadsTheSameBooks) {
    TempFolder folder;
    const fs::path path = folder / "a" / "b" / "Acme.kelvo";
    WorkspaceFile file(path);
    EXPECT_FALSE(file.exists());
    const Workspace books = test::fullBooks();
    file.save(books);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(readFile(path), books.encoded());

    ::chmod(path.c_str(), 0600);
    file.save(books);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    WorkspaceFile other(path);
    EXPECT_TRUE(other.load() == books);
    EXPECT_EQ(other.lastSeen(), file.lastSeen());
    EXPECT_FALSE(other.changedOnDisk());
}

std::vector<fs::path> namesIn(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WorkspaceFileTest, StreamedTextIsTheEncodedTextAtAnyPieceSize) {
    struct Collector final : JsonSink {
        std::string text;
        std::size_t pieces = 0;
        void consume(std::string& piece) override {
            text += piece;
            ++pieces;
        }
    };
    const Workspace books = test::fullBooks();
    const std::string expected = books.encoded();
    for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{13}, std::size_t{4096}, std::size_t{1} << 20}) {
        Collector sink;
        books.encode(sink, pieceBytes);
        EXPECT_EQ(sink.text, expected) << "pieces of " << pieceBytes;
        EXPECT_EQ(sink.pieces > 1, pieceBytes < expected.size()) << pieceBytes;
    }

    // A save and `writeBooksFile` give those bytes and remember their size and digest.
    TempFolder folder;
    WorkspaceFile file(folder / "Acme.kelvo");
    file.save(books);
    EXPECT_EQ(readFile(file.path()), expected);
    ASSERT_TRUE(file.lastSeen());
    EXPECT_EQ(file.lastSeen()->file.size, expected.size());
    EXPECT_EQ(file.lastSeen()->sha256, sha256Hex(expected));
    writeBooksFile(books, folder / "Copy.kelvo");
    EXPECT_EQ(readFile(folder / "Copy.kelvo"), expected);
}

TEST(WorkspaceFileTest, RefusedSavesLeaveNoTemporaryFile) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    WorkspaceFile other(path);
    const Workspace books = test::fullBooks();
    file.save(books);
    (void)other.load();
    Workspace changed = books;
    changed.name = "Changed elsewhere";
    other.save(changed);
    const std::string before = readFile(path);

    EXPECT_EQ(workspaceErrorOf([&] { file.save(books); }), WorkspaceError::Case::changedOnDisk);
    const int holder = ::open(file.lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    other.setLockTimeout(std::chrono::milliseconds(30));
    EXPECT_EQ(workspaceErrorOf([&] { other.save(books); }), WorkspaceError::Case::busy);
    ::close(holder);

    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{".Acme.kelvo.lock", "Acme.kelvo"}));
}

// Books in a folder this program may not write in (a read-only disk or share, a folder without
// write permission) are read as any others, and held for a call with nothing to hold; their save
// is refused as books that can only be read here, never as a lock or temporary file that could
// not be made; and nothing is written beside them: no lock, temporary or backup file. Also when a
// lock file was left there before the folder closed.
TEST(WorkspaceFileTest, BooksInAFolderThatTakesNoWritesAreReadAndNeverWritten) {
    for (const bool lockLeft : {false, true}) {
        SCOPED_TRACE(lockLeft ? "a lock file left behind" : "no lock file");
        TempFolder folder;
        const fs::path path = folder / "Acme.kelvo";
        const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
        WorkspaceFile(path).save(books);
        if (lockLeft) test::writeText(folder / ".Acme.kelvo.lock", "");
        const std::vector<fs::path> names = namesIn(folder.path());
        const std::string before = readFile(path);
        const test::UnwritableFolder closed(folder.path());
        ASSERT_TRUE(closed.binds()) << "the folder still takes new files";

        WorkspaceFile file(path);
        EXPECT_EQ(file.load().name, "Acme");
        EXPECT_EQ(file.canOnlyRead(), !lockLeft) << "known from the lock file it could not make";
        {
            const BooksFileHold held = file.hold(std::chrono::milliseconds(100));
            EXPECT_EQ(file.load().name, "Acme");
        }
        Workspace changed = books;
        changed.name = "Acme Ltd";
        try {
            file.save(changed);
            ADD_FAILURE() << "saved in a folder that takes no writes";
        } catch (const WorkspaceError& error) {
            EXPECT_EQ(error.errorCase(), WorkspaceError::Case::readOnly);
            const std::string said = error.what();
            EXPECT_NE(said.find("can only be read here"), std::string::npos) << said;
            EXPECT_EQ(said.find(".lock"), std::string::npos) << said;
            EXPECT_EQ(said.find(".tmp"), std::string::npos) << said;
        }
        EXPECT_TRUE(file.canOnlyRead());
        EXPECT_EQ(readFile(path), before);
        EXPECT_EQ(namesIn(folder.path()), names);
    }
}

// A books file whose own mode says it is not to be written, in a folder that takes writes: it
// is read, and can only be read here, for that reason; its save (guarded or not) writes nothing
// in its place, though the folder would let the rename do it. Also for a file marked so after it
// was read here; a file that may be written again saves again.
TEST(WorkspaceFileTest, ABooksFileMarkedReadOnlyIsReadAndNeverWrittenOver) {
    const struct {
        const char* name;
        mode_t mode;
        bool markedBeforeTheLoad;
    } cases[] = {
        {"read by all", 0444, true},
        {"read by its owner alone", 0400, true},
        {"read and run by all", 0555, true},
        {"marked once read here", 0444, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path path = folder / "Acme.kelvo";
        const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
        WorkspaceFile(path).save(books);
        if (c.markedBeforeTheLoad) ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        WorkspaceFile file(path);
        EXPECT_EQ(file.load().name, "Acme");
        EXPECT_EQ(file.canOnlyRead(), c.markedBeforeTheLoad);
        if (!c.markedBeforeTheLoad) ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const std::string before = readFile(path);
        const std::vector<fs::path> names = namesIn(folder.path());
        Workspace changed = books;
        changed.name = "Acme Ltd";
        for (const WorkspaceFile::SaveMode mode : {WorkspaceFile::SaveMode::guarded, WorkspaceFile::SaveMode::overwrite}) {
            try {
                file.save(changed, mode);
                ADD_FAILURE() << "saved over a file marked read-only";
            } catch (const WorkspaceError& error) {
                EXPECT_EQ(error.errorCase(), WorkspaceError::Case::readOnly);
                EXPECT_EQ(error.readOnlyCause(), WorkspaceError::ReadOnlyCause::file);
                const std::string said = error.what();
                EXPECT_NE(said.find("can only be read here: the file is marked read-only"), std::string::npos) << said;
                EXPECT_EQ(said.find("folder ("), std::string::npos) << said;
            }
            EXPECT_TRUE(file.canOnlyRead());
            EXPECT_EQ(file.whyOnlyReadable(), WorkspaceError::ReadOnlyCause::file);
            EXPECT_EQ(readFile(path), before);
            EXPECT_EQ(permissionBits(path), static_cast<unsigned>(c.mode));
            EXPECT_EQ(namesIn(folder.path()), names);
        }
        // Writable again: the next load knows it, and the save writes.
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(file.load().name, "Acme");
        EXPECT_FALSE(file.canOnlyRead());
        file.save(changed);
        EXPECT_EQ(readBooksFile(path).name, "Acme Ltd");
    }
}

// The lock file lasts only while someone holds the lock: none is left after a read, a save, a
// read that fails or a hold, and a taker that opened the file just before its last holder
// removed it locks the file there now instead of the removed one.
TEST(WorkspaceFileTest, NoLockFileIsLeftOnceNoOneHoldsTheLock) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
    file.save(books);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Acme.kelvo"})) << "after a save";
    (void)WorkspaceFile(path).load();
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Acme.kelvo"})) << "after a read";
    {
        BooksFileHold hold = file.hold(std::chrono::milliseconds(100));
        EXPECT_TRUE(fs::exists(file.lockPath())) << "while held";
        (void)file.load();
        file.save(books);
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Acme.kelvo"})) << "after a hold";

    const fs::path broken = folder / "Broken.kelvo";
    writeText(broken, "{\"version\": not books");
    EXPECT_ANY_THROW((void)WorkspaceFile(broken).load());
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Acme.kelvo", "Broken.kelvo"}))
        << "after a read that failed";

    // A taker holding a descriptor of a removed lock file: once the holder leaves, the next
    // lock is taken on a new file, and the waiter's old one locks out no one.
    const int stale = ::open(file.lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(stale, 0);
    ASSERT_EQ(::unlink(file.lockPath().c_str()), 0);
    ASSERT_EQ(::flock(stale, LOCK_EX), 0);
    file.setLockTimeout(std::chrono::milliseconds(60));
    EXPECT_NO_THROW(file.save(books)) << "a lock on a removed file holds no one back";
    ::close(stale);
}

// New books, the folders made for them, their lock and their backups are the user's alone; a
// replaced file keeps its own bits.
TEST(WorkspaceFileTest, NewBooksTheirFoldersLockAndBackupsAreTheUsersAlone) {
    TempFolder folder;
    const mode_t mask = ::umask(022);
    const fs::path path = folder / "made" / "Acme.kelvo";
    WorkspaceFile file(path);
    file.save(emptyBooks("Acme", CurrencyCode::eur()));
    const auto backup = file.backUpIfNeeded(LocalDate(2025, 3, 4), 3);
    ::umask(mask);
    EXPECT_EQ(permissionBits(folder / "made"), 0700u);
    EXPECT_EQ(permissionBits(path), 0600u);
    {
        // The lock file lasts while the lock is held.
        const BooksFileHold hold = file.hold(std::chrono::milliseconds(100));
        EXPECT_EQ(permissionBits(file.lockPath()), 0600u);
    }
    ASSERT_TRUE(backup);
    EXPECT_EQ(permissionBits(file.backupDirectory()), 0700u);
    EXPECT_EQ(permissionBits(*backup), 0600u);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    file.save(emptyBooks("Acme", CurrencyCode::eur()));
    EXPECT_EQ(permissionBits(path), 0640u);
}

// A file refused as books gets nothing of this program beside it; a lock file another program
// made goes too once no one holds it.
TEST(WorkspaceFileTest, ARefusedFileLeavesNoLockFileBesideIt) {
    struct Case {
        const char* name;
        const char* text;
        bool lockThere;
    };
    for (const Case c : {Case{"not books", "\xFF\xD8\xFF\xE0 a picture", false},
                         Case{"newer version", R"({"version":2,"id":"5EED0000-0000-4000-8000-000000000001"})", false},
                         Case{"lock already there", "not books", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path path = folder / "Photo.kelvo";
        writeText(path, c.text);
        WorkspaceFile file(path);
        if (c.lockThere) writeText(file.lockPath(), "");
        EXPECT_THROW((void)file.load(), std::exception);
        EXPECT_FALSE(fs::exists(file.lockPath()));
        EXPECT_EQ(readFile(path), c.text);
    }
}

TEST(WorkspaceFileTest, NewerVersionIsRefusedAndTheFileLeftAlone) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    const std::string newer =
        R"({"version":2,"id":"5EED0000-0000-4000-8000-000000000001","name":"A","reporting":"EUR"})";
    writeText(path, newer);
    WorkspaceFile file(path);
    EXPECT_EQ(workspaceErrorOf([&] { (void)file.load(); }), WorkspaceError::Case::newerVersion);
    EXPECT_FALSE(file.lastSeen());
    EXPECT_EQ(workspaceErrorOf([&] { file.save(emptyBooks("A", CurrencyCode::eur())); }),
              WorkspaceError::Case::changedOnDisk)
        << "a file never read here is not saved over";
    EXPECT_EQ(readFile(path), newer);
}

TEST(WorkspaceFileTest, FailedWriteLeavesTheOldFile) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    const Workspace small = emptyBooks("A", CurrencyCode::eur());
    file.save(small);
    const std::string before = readFile(path);

    // Books that JSON cannot hold fail before anything is written.
    Workspace broken = small;
    broken.name = std::string("\xFF\xFE", 2);
    EXPECT_THROW(file.save(broken), JsonError);
    EXPECT_EQ(readFile(path), before);

    // A write the system refuses half-way (a file size limit) leaves the old file whole.
    const Workspace large = test::fullBooks();
    {
        const test::ScopedFileSizeLimit limit(before.size() + 100);
        EXPECT_THROW(file.save(large), FileError);
    }

    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Acme.kelvo"}))
        << "no temporary file (nor lock file) is left";
    file.save(large);
    EXPECT_TRUE(file.load() == large) << "the edits are still there to save";
}

TEST(WorkspaceFileTest, RefusesToSaveOverChangesMadeByAnotherProgram) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile app(path);
    WorkspaceFile server(path);
    Workspace books = emptyBooks("Acme", CurrencyCode::eur());
    app.save(books);
    Workspace serverBooks = server.load();

    serverBooks.name = "Acme (edited by the agent)";
    server.save(serverBooks);
    EXPECT_TRUE(app.changedOnDisk());
    books.name = "Acme (edited in the window)";
    EXPECT_EQ(workspaceErrorOf([&] { app.save(books); }), WorkspaceError::Case::changedOnDisk);
    EXPECT_EQ(app.load().name, "Acme (edited by the agent)");

    // After reading the file again the app may save; the server is now behind.
    app.save(books);
    EXPECT_EQ(workspaceErrorOf([&] { server.save(serverBooks); }), WorkspaceError::Case::changedOnDisk);
    server.save(serverBooks, WorkspaceFile::SaveMode::overwrite);
    EXPECT_EQ(WorkspaceFile(path).load().name, "Acme (edited by the agent)");
}

TEST(WorkspaceFileTest, ATouchWithoutChangeOrADeletedFileDoesNotBlockSaving) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
    file.save(books);
    touch(path, 5);
    EXPECT_FALSE(file.changedOnDisk()) << "same content, only a new time";
    file.save(books);

    fs::remove(path);
    EXPECT_TRUE(file.changedOnDisk());
    file.save(books);
    EXPECT_TRUE(WorkspaceFile(path).load() == books);
}

TEST(WorkspaceFileTest, WaitsForAnotherHolderOfTheLockThenGivesUp) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
    file.save(books);
    const std::string before = readFile(path);

    const int other = ::open(file.lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    file.setLockTimeout(std::chrono::milliseconds(60));
    Workspace changed = books;
    changed.name = "Other";
    EXPECT_EQ(workspaceErrorOf([&] { file.save(changed); }), WorkspaceError::Case::busy);
    EXPECT_EQ(workspaceErrorOf([&] { (void)file.load(); }), WorkspaceError::Case::busy);
    ::flock(other, LOCK_UN);
    ::close(other);

    EXPECT_EQ(readFile(path), before);
    file.save(changed);
    EXPECT_EQ(file.load().name, "Other");
}

TEST(WorkspaceFileTest, AHoldKeepsOtherWritersOutFromLoadToSave) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile(path).save(emptyBooks("Acme", CurrencyCode::eur()));

    WorkspaceFile mine(path);
    WorkspaceFile other(path);
    other.setLockTimeout(std::chrono::milliseconds(60));
    {
        const BooksFileHold held = mine.hold(std::chrono::milliseconds(1000));
        Workspace books = mine.load();
        // Another program can neither read nor write while the hold lasts.
        EXPECT_EQ(workspaceErrorOf([&] { (void)other.load(); }), WorkspaceError::Case::busy);
        EXPECT_EQ(workspaceErrorOf([&] { (void)WorkspaceFile(path).hold(std::chrono::milliseconds(60)); }),
                  WorkspaceError::Case::busy);
        books.name = "Mine";
        (void)mine.save(books);
        (void)mine.backUpIfNeeded(LocalDate(2026, 3, 4), 3);
    }
    EXPECT_EQ(other.load().name, "Mine");
    // After the hold, this object locks for itself again.
    const BooksFileHold theirs = other.hold(std::chrono::milliseconds(1000));
    mine.setLockTimeout(std::chrono::milliseconds(60));
    EXPECT_EQ(workspaceErrorOf([&] { (void)mine.load(); }), WorkspaceError::Case::busy);
}

TEST(WorkspaceFileTest, OtherNamesOfTheFileAreToldOnOpeningAndOnSaving) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    const fs::path second = folder / "Copy.kelvo";
    WorkspaceFile file(path);
    (void)file.save(emptyBooks("Acme", CurrencyCode::eur()));
    EXPECT_EQ(file.otherNamesNote(), std::nullopt);
    fs::create_hard_link(path, second);

    Workspace books = file.load();
    EXPECT_EQ(file.otherNamesNote(),
              "\u201CAcme.kelvo\u201D has 1 other name on this computer (hard links). Kelvo saves by putting a new "
              "file under this name, so the other names will keep the books as they are now. Open the books by this "
              "name only.");
    books.name = "Changed";
    const BooksSaved saved = file.save(books);
    EXPECT_EQ(saved.namesLeftBehind, 1U);
    EXPECT_EQ(saved.note, "Saved. \u201CAcme.kelvo\u201D had 1 other name on this computer (hard links); they still "
                          "hold the books as they were before this save. Open the books by this name from now on.");
    // The save stays atomic: a new file under this name, the other name keeps the old books.
    EXPECT_EQ(WorkspaceFile(second).load().name, "Acme");
    EXPECT_EQ(file.load().name, "Changed");
    EXPECT_EQ(file.otherNamesNote(), std::nullopt);
    EXPECT_EQ(file.save(books).namesLeftBehind, 0U);
}

TEST(WorkspaceFileTest, AFileTheJSONReaderWouldRefuseIsRefusedBeforeItIsRead) {
    static_assert(WorkspaceFile::sizeLimit == maxJsonTextBytes, "one limit for the file and its text");
    TempFolder folder;
    const fs::path path = folder / "Huge.kelvo";
    { std::ofstream create(path); }
    // A sparse file one byte over the limit: nothing of it is read.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(WorkspaceFile::sizeLimit + 1)), 0);
    const FileError error = test::fileErrorOf(FileError::Case::read, [&] { (void)WorkspaceFile(path).load(); });
    EXPECT_EQ(error.reason(), FileError::Reason::tooLarge);
}

TEST(WorkspaceFileTest, BackupsAreDailyAndPruningLeavesOtherFilesAlone) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    EXPECT_FALSE(file.backUpIfNeeded(LocalDate(2025, 3, 4), 30)) << "never saved: no copy";
    EXPECT_FALSE(fs::exists(file.backupDirectory()));
    EXPECT_TRUE(file.backups().empty());

    Workspace books = emptyBooks("Acme", CurrencyCode::eur());
    file.save(books);
    fs::create_directories(file.backupDirectory());
    const LocalDate first(2025, 1, 1);
    for (int i = 0; i < 35; ++i) {
        writeText(file.backupPath(first.addingDays(i)), "old");
    }
    const std::vector<std::string> strangers{"notes.txt", "Other 2024-01-01.kelvo", "Acme.kelvo",
                                             "Acme 2024-01-01 copy.kelvo", ".Acme 2024-01-01.kelvo"};
    for (const auto& name : strangers) {
        writeText(file.backupDirectory() / name, "not mine");
    }

    const LocalDate today(2025, 3, 4);
    const auto made = file.backUpIfNeeded(today, 30);
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, file.backupPath(today));
    EXPECT_EQ(readFile(*made), readFile(path));
    const auto kept = file.backups();
    ASSERT_EQ(kept.size(), 30u);
    EXPECT_EQ(kept.front(), file.backupPath(first.addingDays(6))) << "the six oldest are gone";
    EXPECT_EQ(kept.back(), file.backupPath(today));
    for (const auto& name : strangers) {
        EXPECT_TRUE(fs::exists(file.backupDirectory() / name)) << name;
    }

    books.name = "Changed";
    file.save(books);
    EXPECT_FALSE(file.backUpIfNeeded(today, 30)) << "one copy a day, the first one kept";
    EXPECT_EQ(WorkspaceFile(*made).load().name, "Acme");
}

// The day's backup may copy the bytes a load read instead of reading the file again, but only
// while the file's status proves it still holds them: once settled, as books opened at launch
// are; a save by another program after the load is what the backup holds.
TEST(WorkspaceFileTest, ABackupAfterALoadCopiesTheFileAsItIsOnDisk) {
    TempFolder folder;
    const fs::path kept = folder / "Kept.kelvo";
    const fs::path changed = folder / "Changed.kelvo";
    WorkspaceFile(kept).save(emptyBooks("Kept", CurrencyCode::eur()));
    WorkspaceFile(changed).save(emptyBooks("Before", CurrencyCode::eur()));
    std::this_thread::sleep_for(std::chrono::seconds(BooksFileState::settledSeconds) + std::chrono::milliseconds(300));
    WorkspaceFile keptFile(kept);
    WorkspaceFile changedFile(changed);
    ASSERT_EQ(keptFile.load().name, "Kept");
    ASSERT_EQ(changedFile.load().name, "Before");
    WorkspaceFile(changed).save(emptyBooks("After", CurrencyCode::eur()), WorkspaceFile::SaveMode::overwrite);

    const LocalDate today(2025, 3, 4);
    const auto keptCopy = keptFile.backUpIfNeeded(today, 30);
    ASSERT_TRUE(keptCopy);
    EXPECT_EQ(readFile(*keptCopy), readFile(kept));
    EXPECT_EQ(fs::status(*keptCopy).permissions(), fs::status(kept).permissions());
    const auto changedCopy = changedFile.backUpIfNeeded(today, 30);
    ASSERT_TRUE(changedCopy);
    EXPECT_EQ(readFile(*changedCopy), readFile(changed));
    EXPECT_EQ(WorkspaceFile(*changedCopy).load().name, "After");
}

TEST(BooksFileStateTest, StatusProvesSamenessOnlyOnceTheLastChangeHasSettled) {
    const FileStatus status{.device = 1,
                            .inode = 2,
                            .size = 300,
                            .modified = {1000, 5},
                            .changed = {1000, 7},
                            .mode = 0600,
                            .regular = true};
    const BooksFileState seen{status, "digest", FileTime{1010, 0}};
    const auto with = [&](auto change) {
        FileStatus now = status;
        change(now);
        return now;
    };
    struct Case {
        const char* what;
        FileStatus now;
        FileTime seenAt;
        bool proves;
    };
    const Case cases[] = {
        {"nothing changed, long settled", status, {1010, 0}, true},
        {"settled exactly", status, {1003, 7}, true},
        {"changed within the last ticks before it was seen", status, {1003, 6}, false},
        {"seen in the same second as the change", status, {1000, 900'000'000}, false},
        {"another file (replaced by a rename)", with([](FileStatus& s) { s.inode = 3; }), {1010, 0}, false},
        {"another device", with([](FileStatus& s) { s.device = 9; }), {1010, 0}, false},
        {"another size", with([](FileStatus& s) { s.size = 301; }), {1010, 0}, false},
        {"time set back but changed since (touch -r)",
         with([](FileStatus& s) {
             s.changed = {1500, 0};
         }),
         {1010, 0},
         false},
        {"another modification time",
         with([](FileStatus& s) {
             s.modified = {1000, 6};
         }),
         {1010, 0},
         false},
        {"other permissions", with([](FileStatus& s) { s.mode = 0644; }), {1010, 0}, false},
    };
    for (const Case& c : cases) {
        BooksFileState state = seen;
        state.seenAt = c.seenAt;
        EXPECT_EQ(state.provesUnchanged(c.now), c.proves) << c.what;
    }
}

// The file as this program wrote it is known by its status alone, settled or not; any other
// status, down to one that matches nothing of it, leaves the question to the content.
TEST(BooksFileStateTest, TheFileAsWrittenHereIsProvedByItsStatusAlone) {
    const FileStatus status{.device = 1,
                            .inode = 2,
                            .size = 300,
                            .modified = {1000, 5},
                            .changed = {1000, 7},
                            .mode = 0600,
                            .regular = true};
    const BooksFileState written{status, "digest", FileTime{1000, 0}, 1, true};
    const FileStatus nothingAlike{.device = 9,
                                  .inode = 3,
                                  .size = 301,
                                  .modified = {999, 0},
                                  .changed = {1000, 8},
                                  .mode = 0644,
                                  .regular = true};
    struct Case {
        const char* what;
        FileStatus now;
        bool proves;
    };
    const Case cases[] = {
        {"the same status, changed within the tick it was written", status, true},
        {"another file whose status matches nothing", nothingAlike, false},
        {"changed since (a write in place, times set back)",
         [&] {
             FileStatus now = status;
             now.changed = {1000, 8};
             return now;
         }(),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(written.provesUnchanged(c.now), c.proves) << c.what;
}

// A save after a save knows the file by the first one's status and reads nothing back (where the
// file system gives every change a time of its own); another program's
// file put in its place, whose status matches nothing of it, is still refused.
TEST(WorkspaceFileTest, ASaveAfterASaveReadsNothingBackYetSeesAnotherFileInItsPlace) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile app(path);
    app.save(emptyBooks("Version A", CurrencyCode::eur()));
    const FileTime seenAt = app.lastSeen()->seenAt;
    EXPECT_FALSE(app.changedOnDisk());
    // A file system that stamps changes by a coarse tick cannot tell by the status alone.
    if (app.lastSeen()->written) EXPECT_EQ(app.lastSeen()->seenAt, seenAt) << "answered from the status: no content read";
    app.save(emptyBooks("Version B", CurrencyCode::eur()));

    const std::string other = readFile(path) + " ";
    writeText(folder / "copy", other);
    fs::rename(folder / "copy", path);
    EXPECT_TRUE(app.changedOnDisk());
    EXPECT_EQ(workspaceErrorOf([&] { app.save(emptyBooks("Version C", CurrencyCode::eur())); }),
              WorkspaceError::Case::changedOnDisk);
    EXPECT_EQ(readFile(path), other);
}

// Rewrites the file in place with `content` (same file, new bytes) and sets its modification
// time back to `modified`, as `touch -r`, `cp -p` and `rsync -t` do.
void rewriteInPlaceKeepingTheTime(const fs::path& path, const std::string& content, FileTime modified) {
    writeText(path, content);
    const timespec times[2] = {{static_cast<time_t>(modified.seconds), static_cast<long>(modified.nanoseconds)},
                               {static_cast<time_t>(modified.seconds), static_cast<long>(modified.nanoseconds)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(WorkspaceFileTest, GuardSeesChangesOfTheSameSizeWhoseTimeWasSetBack) {
    for (const bool byRename : {false, true}) {
        TempFolder folder;
        const fs::path path = folder / "Acme.kelvo";
        WorkspaceFile app(path);
        app.save(emptyBooks("Version A", CurrencyCode::eur()));
        const FileTime modified = modificationTime(path);
        std::string changed = readFile(path);
        changed.replace(changed.find("Version A"), 9, "Version B");
        if (byRename) {
            writeText(folder / "copy", changed);
            rewriteInPlaceKeepingTheTime(folder / "copy", changed, modified);
            fs::rename(folder / "copy", path);
        } else {
            rewriteInPlaceKeepingTheTime(path, changed, modified);
        }
        ASSERT_EQ(fileSize(path), app.lastSeen()->file.size);
        ASSERT_EQ(modificationTime(path), app.lastSeen()->file.modified);

        EXPECT_TRUE(app.changedOnDisk()) << "by rename: " << byRename;
        EXPECT_EQ(workspaceErrorOf([&] { app.save(emptyBooks("Version C", CurrencyCode::eur())); }),
                  WorkspaceError::Case::changedOnDisk)
            << "by rename: " << byRename;
        EXPECT_EQ(readFile(path), changed);
    }
}

// A copy that compared the content (the window's watch does so on a worker thread) hands its
// later sight of the file to the object it was copied from, so that one does not read the file
// again; a sight of other content, or of another path, is not taken.
TEST(WorkspaceFileTest, ACopysLaterSightOfTheSameContentIsTakenAndNoOther) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile app(path);
    const Workspace versionA = emptyBooks("Version A", CurrencyCode::eur());
    app.save(versionA);
    // Touched by another program: the same content under a status only the content clears.
    rewriteInPlaceKeepingTheTime(path, readFile(path), FileTime{modificationTime(path).seconds - 3600, 0});
    WorkspaceFile reader = app;
    EXPECT_FALSE(reader.changedOnDisk());
    ASSERT_NE(reader.lastSeen()->file, app.lastSeen()->file);
    app.takeSightFrom(reader);
    EXPECT_EQ(app.lastSeen()->file, fileStatus(path));
    EXPECT_EQ(app.lastSeen()->seenAt, reader.lastSeen()->seenAt);

    WorkspaceFile elsewhere(folder / "Other.kelvo");
    elsewhere.save(versionA);
    const WorkspaceFile before = app;
    app.takeSightFrom(elsewhere);
    EXPECT_EQ(app.lastSeen()->file, before.lastSeen()->file) << "another path";
    app.save(emptyBooks("Version B", CurrencyCode::eur()));
    const BooksFileState saved = *app.lastSeen();
    app.takeSightFrom(reader);
    EXPECT_EQ(*app.lastSeen(), saved) << "a sight of the content before the save";
    EXPECT_EQ(app.lastSeen()->seenAt, saved.seenAt);
}

// Books of a few megabytes, so that reading them takes long enough for another program to
// act in the middle.
Workspace largeBooks(std::string name) {
    Workspace books = test::fullBooks();
    books.name = std::move(name);
    books.profile.address = std::string(8 << 20, 'x');
    return books;
}

// A load takes no digest of small books, and large books' is taken beside the reading; either
// way the digest asked for later is of the text that was read, even after the file has been
// rewritten in place, and copies of the file object asked at once agree on it.
TEST(WorkspaceFileTest, TheDigestOfBooksReadIsTakenWhenFirstNeededAndIsOfTheTextRead) {
    for (const bool large : {false, true}) {
        TempFolder folder;
        const fs::path path = folder / "Acme.kelvo";
        writeBooksFile(large ? largeBooks("Version A") : emptyBooks("Version A", CurrencyCode::eur()), path);
        const std::string original = readFile(path);
        const FileTime modified = modificationTime(path);

        WorkspaceFile file(path);
        const Workspace books = file.load();
        ASSERT_TRUE(file.lastSeen());
        if (!large) {
            EXPECT_TRUE(file.lastSeen()->sha256.pending()) << "nothing has needed it yet";
        }

        std::string changed = original;
        changed.replace(changed.find("Version A"), 9, "Version B");
        rewriteInPlaceKeepingTheTime(path, changed, modified);

        const WorkspaceFile copy = file;
        std::string fromCopy;
        std::thread other([&] { fromCopy = copy.lastSeen()->sha256.hex(); });
        const std::string fromFile = file.lastSeen()->sha256.hex();
        other.join();
        EXPECT_EQ(fromFile, sha256Hex(original)) << "large: " << large;
        EXPECT_EQ(fromCopy, fromFile) << "large: " << large;
        EXPECT_FALSE(file.lastSeen()->sha256.pending());

        EXPECT_TRUE(file.changedOnDisk()) << "large: " << large;
        EXPECT_EQ(workspaceErrorOf([&] { file.save(books); }), WorkspaceError::Case::changedOnDisk)
            << "large: " << large;
        EXPECT_EQ(readFile(path), changed);
    }
}

// Large books are hashed on a second thread only after a pause; neither the load, nor books let
// go before then, nor a digest asked for meanwhile wait that pause out. The pause is made an hour
// long, so a step that waited it out is still waiting at a deadline many times what the steps
// take on a slow machine under the sanitizers (their speed is measured in bench/).
TEST(WorkspaceFileTest, LargeBooksLetGoBeforeTheirDigestIsAskedForAreNotHeldBackByTheHashing) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    writeBooksFile(largeBooks("Version A"), path);
    const std::string original = readFile(path);
    struct UsualDelayBack {
        std::chrono::milliseconds usual = BooksDigest::setBesideDelay(std::chrono::hours(1));
        ~UsualDelayBack() { BooksDigest::setBesideDelay(usual); }
    } delay;
    struct Seen {
        bool pendingAfterLoad = false;
        std::string hex;
    };
    for (const bool asked : {false, true}) {
        // The steps run on a thread that owns all it uses, so one held back past the deadline
        // can be left behind.
        auto steps = std::make_shared<std::packaged_task<Seen()>>([path, asked] {
            auto file = std::make_unique<WorkspaceFile>(path);
            (void)file->load();
            Seen seen{file->lastSeen()->sha256.pending(), {}};
            if (asked) seen.hex = file->lastSeen()->sha256.hex();
            file.reset();
            return seen;
        });
        std::future<Seen> done = steps->get_future();
        std::thread([steps] { (*steps)(); }).detach();
        ASSERT_EQ(done.wait_for(std::chrono::minutes(1)), std::future_status::ready)
            << "held back by the hashing's pause; asked: " << asked;
        const Seen seen = done.get();
        EXPECT_TRUE(seen.pendingAfterLoad) << "the load does not wait for the digest; asked: " << asked;
        if (asked) {
            EXPECT_EQ(seen.hex, sha256Hex(original));
        }
    }
}

TEST(WorkspaceFileTest, StateSeenIsTheFileThatWasReadEvenWhenAnotherIsRenamedInMeanwhile) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    writeBooksFile(largeBooks("Version A"), folder / "A");
    writeBooksFile(largeBooks("Version B"), folder / "B");
    ASSERT_EQ(fileSize(folder / "A"), fileSize(folder / "B"));
    std::mt19937 random(14);
    for (int trial = 0; trial < 12; ++trial) {
        fs::copy_file(folder / "A", path, fs::copy_options::overwrite_existing);
        // B gets A's modification time, so that only identity and change time tell them apart.
        fs::copy_file(folder / "B", folder / "next", fs::copy_options::overwrite_existing);
        rewriteInPlaceKeepingTheTime(folder / "next", readFile(folder / "B"), modificationTime(path));
        WorkspaceFile file(path);
        const auto delay = std::chrono::microseconds(random() % 20'000);
        std::thread other([&] {
            std::this_thread::sleep_for(delay);
            fs::rename(folder / "next", path);
        });
        Workspace loaded;
        try {
            loaded = file.load();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        other.join();
        ASSERT_TRUE(file.lastSeen());
        EXPECT_EQ(file.lastSeen()->sha256,
                  sha256Hex(readFile(loaded.name == "Version A" ? folder / "A" : folder / "B")));
        // Books read before B came must not be saved over B.
        Workspace edited = loaded;
        edited.setupNotes = {};
        if (loaded.name == "Version A") {
            EXPECT_EQ(workspaceErrorOf([&] { file.save(edited); }), WorkspaceError::Case::changedOnDisk) << trial;
        } else {
            EXPECT_NO_THROW(file.save(edited)) << trial;
        }
    }
}

// The counter kept in the books' name ("Counter 17").
int counterOf(const Workspace& books) { return std::stoi(books.name.substr(books.name.find(' ') + 1)); }

// Adds one to the counter `times` times through `path`, as an editor would: load, change,
// save; a save refused because the file changed (or is busy) starts over from a fresh load.
void countUp(const fs::path& path, int times) {
    WorkspaceFile file(path);
    for (int done = 0; done < times;) {
        try {
            Workspace books = file.load();
            books.name = "Counter " + std::to_string(counterOf(books) + 1);
            file.save(books);
            ++done;
        } catch (const WorkspaceError&) {
        }
    }
}

TEST(WorkspaceFileTest, TwoWritersThroughTwoPathsToOneFileLoseNoUpdate) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    const fs::path real = folder / "real" / "Counter.kelvo";
    const fs::path link = folder / "Counter.kelvo";
    WorkspaceFile(real).save(emptyBooks("Counter 0", CurrencyCode::eur()));
    fs::create_symlink(real, link);
    EXPECT_EQ(WorkspaceFile(link).lockPath(), WorkspaceFile(real).lockPath()) << "one file, one lock";

    constexpr int times = 150;
    std::vector<pid_t> writers;
    for (const fs::path& path : {real, link}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                countUp(path, times);
                ::_exit(0);
            } catch (...) {
                ::_exit(1);
            }
        }
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(counterOf(WorkspaceFile(real).load()), 2 * times) << "updates lost";
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST(WorkspaceFileTest, LoadingWhileAnotherProgramRewritesTheFileInPlaceNeverCrashes) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    const std::string full = largeBooks("Acme").encoded();
    writeText(path, full);
    // Another program writes the file as `cat books > Acme.kelvo` does: shortened to nothing,
    // then written again, over and over.
    const pid_t writer = ::fork();
    if (writer == 0) {
        for (;;) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
            if (fd < 0) ::_exit(1);
            for (std::size_t at = 0; at < full.size(); at += 1 << 20) {
                if (::write(fd, full.data() + at, std::min<std::size_t>(1 << 20, full.size() - at)) < 0) ::_exit(1);
            }
            ::close(fd);
        }
    }
    int loaded = 0;
    int refused = 0;
    for (int trial = 0; trial < 40; ++trial) {
        WorkspaceFile file(path);
        try {
            EXPECT_EQ(file.load().name, "Acme");
            ++loaded;
        } catch (const FileError& error) {
            EXPECT_EQ(error.reason(), FileError::Reason::changedWhileRead) << error.what();
            ++refused;
        } catch (const Error&) {
            ++refused; // caught empty or half-written between two reads: bad input, not a crash
        }
    }
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    EXPECT_EQ(loaded + refused, 40);
}

TEST(WorkspaceFileTest, OnlyRegularFilesAreReadAndNothingIsLeftBehindForOtherPaths) {
    TempFolder folder;
    fs::create_directory(folder / "Folder.kelvo");
    fs::create_symlink(folder / "nowhere.kelvo", folder / "Broken.kelvo");
    fs::create_symlink("/dev/zero", folder / "Zero.kelvo");
    ASSERT_EQ(::mkfifo((folder / "Pipe.kelvo").c_str(), 0600), 0);
    const std::vector<fs::path> before = namesIn(folder.path());
    for (const char* name : {"Missing.kelvo", "Folder.kelvo", "Broken.kelvo", "Zero.kelvo", "Pipe.kelvo"}) {
        WorkspaceFile file(folder / name);
        const FileError error = test::fileErrorOf(FileError::Case::read, [&] { (void)file.load(); });
        EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        EXPECT_FALSE(file.lastSeen());
        EXPECT_FALSE(file.backUpIfNeeded(LocalDate(2025, 3, 4), 3)) << name;
    }
    EXPECT_EQ(namesIn(folder.path()), before) << "no lock file, no backups folder";
}

// The lock file of a holder that was killed (an MCP server ended mid-call) is removed by the
// next load or save, as the temporary files are; one a live program holds stays.
TEST(WorkspaceFileTest, TheNextLoadOrSaveRemovesTheLockFileOfAKilledHolder) {
    for (const bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "save" : "load");
        TempFolder folder;
        const fs::path path = folder / "Acme.kelvo";
        WorkspaceFile file(path);
        const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
        file.save(books);
        const int status = statusOfChild([&] {
            WorkspaceFile killed(path);
            const BooksFileHold hold = killed.hold(std::chrono::milliseconds(100));
            ::raise(SIGKILL);
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(fs::exists(file.lockPath()));
        if (bySave) {
            file.save(books);
        } else {
            (void)file.load();
        }
        EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Acme.kelvo"}));
    }
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    file.save(emptyBooks("Acme", CurrencyCode::eur()));
    const int holder = ::open(file.lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_SH), 0);
    (void)file.load();
    EXPECT_TRUE(fs::exists(file.lockPath())) << "held by another program";
    ::close(holder);
}

// Books at a looping link are told as a read that failed, also by a hold taken for a load.
TEST(WorkspaceFileTest, BooksAtALoopingLinkCannotBeRead) {
    TempFolder folder;
    const fs::path path = folder / "Loop.kelvo";
    fs::create_symlink(path, path);
    WorkspaceFile file(path);
    for (const auto& [what, action] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"load", [&] { (void)file.load(); }},
             {"hold", [&] { (void)file.hold(std::chrono::milliseconds(10)); }}}) {
        const FileError error = test::fileErrorOf(FileError::Case::read, action);
        EXPECT_EQ(error.errorNumber(), ELOOP) << what;
    }
}

// A program killed during a save (an MCP server, say) leaves a temporary file up to the size of
// the books; the next program to open or save them removes it, also the moment after the kill.
TEST(WorkspaceFileTest, TheNextLoadOrSaveRemovesWhatKilledSavesLeft) {
    for (const bool bySave : {false, true}) {
        TempFolder folder;
        const fs::path path = folder / "Acme.kelvo";
        WorkspaceFile file(path);
        const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
        file.save(books);
        const int status = statusOfChild([&] {
            AtomicFileWriter killed(path);
            killed.append("a save cut short");
            ::raise(SIGKILL);
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(namesIn(folder.path()).size(), 2u); // the books and the cut-short temporary file
        if (bySave) {
            file.save(books);
        } else {
            (void)file.load();
        }
        EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Acme.kelvo"})) << bySave;
    }
}

// A backup is the user's alone whatever the books' bits: books others may read (0644) give a
// copy only the user reads, in a folder only the user enters.
TEST(WorkspaceFileTest, BackupsAreTheUsersAloneWhateverTheBooksBits) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0644}}) {
        TempFolder folder;
        WorkspaceFile file(folder / "Acme.kelvo");
        file.save(emptyBooks("Acme", CurrencyCode::eur()));
        ASSERT_EQ(::chmod(file.path().c_str(), mode), 0);
        const mode_t mask = ::umask(0);
        const auto backup = file.backUpIfNeeded(LocalDate(2025, 3, 4), 3);
        ::umask(mask);
        ASSERT_TRUE(backup);
        EXPECT_EQ(permissionBits(*backup), 0600u) << mode;
        EXPECT_EQ(permissionBits(file.backupDirectory()), 0700u) << mode;
    }
}

TEST(WorkspaceFileTest, PruningCountsOnlyRegularFilesNamedWithARealDateUpToToday) {
    TempFolder folder;
    WorkspaceFile file(folder / "Acme.kelvo");
    file.save(emptyBooks("Acme", CurrencyCode::eur()));
    fs::create_directories(file.backupDirectory());
    const fs::path backups = file.backupDirectory();
    for (const char* name : {"Acme 0000-00-00.kelvo", "Acme 1999-99-99.kelvo", "Acme 2025-02-30.kelvo",
                             "Acme 9999-12-31.kelvo", "Acme 2024-1-01.kelvo", "Acme 2025-03-01T9-30-00Z.kelvo",
                             "Acme 2025-03-01T09-30-00.kelvo", "Acme 2025-03-01 09-30-00Z.kelvo"}) {
        writeText(backups / name, "not a backup");
    }
    fs::create_directory(backups / "Acme 2024-06-01.kelvo");
    writeText(folder / "precious.txt", "kept");
    fs::create_symlink(folder / "precious.txt", backups / "Acme 2024-06-02.kelvo");
    // A copy made on demand carries its moment after the day's date.
    for (const char* day : {"2025-03-01T09-30-00Z", "2025-03-01", "2025-01-15", "2025-02-01"}) {
        writeText(backups / ("Acme " + std::string(day) + ".kelvo"), "backup");
    }

    const LocalDate today(2025, 3, 4);
    EXPECT_EQ(file.backups(),
              (std::vector<fs::path>{backups / "Acme 2025-01-15.kelvo", backups / "Acme 2025-02-01.kelvo",
                                     backups / "Acme 2025-03-01.kelvo", backups / "Acme 2025-03-01T09-30-00Z.kelvo",
                                     backups / "Acme 9999-12-31.kelvo"}))
        << "by date, real dates only, no folder, no link";
    EXPECT_EQ(file.backUpIfNeeded(today, 3), file.backupPath(today));
    EXPECT_EQ(file.backups(),
              (std::vector<fs::path>{backups / "Acme 2025-03-01.kelvo", backups / "Acme 2025-03-01T09-30-00Z.kelvo",
                                     file.backupPath(today), backups / "Acme 9999-12-31.kelvo"}));
    EXPECT_EQ(readFile(folder / "precious.txt"), "kept");
    EXPECT_TRUE(fs::is_directory(backups / "Acme 2024-06-01.kelvo"));
    EXPECT_TRUE(fs::exists(backups / "Acme 1999-99-99.kelvo"));

    EXPECT_FALSE(file.backUpIfNeeded(today.addingDays(1), 0)) << "nothing kept, so no path to give";
    EXPECT_EQ(file.backups(), std::vector<fs::path>{backups / "Acme 9999-12-31.kelvo"});
}

TEST(WorkspaceFileTest, BooksWithTheLongestNamesCanBeSavedAndBackedUp) {
    for (const std::size_t nameBytes : {std::size_t{245}, std::size_t{250}, std::size_t{255}}) {
        TempFolder folder;
        std::string stem;
        while (stem.size() + 2 <= nameBytes - 6) stem += "\xC3\xA9";
        stem.append(nameBytes - 6 - stem.size(), 'a');
        const fs::path path = folder / (stem + ".kelvo");
        ASSERT_EQ(path.filename().string().size(), nameBytes);
        WorkspaceFile file(path);
        const Workspace books = emptyBooks("Long", CurrencyCode::eur());
        file.save(books);
        file.save(books);
        EXPECT_TRUE(file.load() == books);
        const auto backup = file.backUpIfNeeded(LocalDate(2025, 3, 4), 3);
        ASSERT_TRUE(backup) << nameBytes;
        EXPECT_EQ(readFile(*backup), readFile(path));
        EXPECT_EQ(file.backups(), std::vector<fs::path>{*backup});
        EXPECT_LE(file.lockPath().filename().string().size(), 255u);
    }
}

TEST(WorkspaceFileTest, AByteOrderMarkAtTheStartIsSkipped) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    const Workspace books = emptyBooks("Acme", CurrencyCode::eur());
    const std::string marked = "\xEF\xBB\xBF" + books.encoded();
    writeText(path, marked);
    WorkspaceFile file(path);
    EXPECT_TRUE(file.load() == books);
    EXPECT_EQ(file.lastSeen()->sha256, sha256Hex(marked)) << "the state is of the whole file";
    EXPECT_FALSE(file.changedOnDisk());
    EXPECT_TRUE(readBooksFile(path) == books);
    file.save(books);
    EXPECT_EQ(readFile(path), books.encoded()) << "written without the mark";
}

TEST(WorkspaceFileTest, ARefusalQuotesAHugeValueShortly) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    std::string text = emptyBooks("Acme", CurrencyCode::eur()).encoded();
    const std::size_t version = text.find("\"version\" : 1");
    ASSERT_NE(version, std::string::npos) << text.substr(0, 200);
    text.insert(version + 13, std::string(10'000'000, '0'));
    writeText(path, text);
    try {
        (void)WorkspaceFile(path).load();
        FAIL() << "a ten-million-digit version was read";
    } catch (const Error& error) {
        EXPECT_LT(std::string(error.what()).size(), 300u) << std::string(error.what()).substr(0, 300);
    }
}

} // namespace
} // namespace kelvo
