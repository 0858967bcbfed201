#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/json/JsonError.h"
#include "core/platform/Sha256.h"
#include "core/books/WorkspaceFile.h"
#include "support/TempFolder.h"
#include "support/FullBooks.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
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

    // A save and `Workspace::write` give those bytes and remember their size and digest.
    TempFolder folder;
    WorkspaceFile file(folder / "Acme.kelvo");
    file.save(books);
    EXPECT_EQ(readFile(file.path()), expected);
    ASSERT_TRUE(file.lastSeen());
    EXPECT_EQ(file.lastSeen()->size, expected.size());
    EXPECT_EQ(file.lastSeen()->sha256, sha256Hex(expected));
    books.write(folder / "Copy.kelvo");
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
    const int holder = ::open(file.lockPath().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    other.setLockTimeout(std::chrono::milliseconds(30));
    EXPECT_EQ(workspaceErrorOf([&] { other.save(books); }), WorkspaceError::Case::busy);
    ::close(holder);

    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{".Acme.kelvo.lock", "Acme.kelvo"}));
}

TEST(WorkspaceFileTest, NewerVersionIsRefusedAndTheFileLeftAlone) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    const std::string newer = R"({"version":2,"id":"5EED0000-0000-4000-8000-000000000001","name":"A","reporting":"EUR"})";
    writeText(path, newer);
    WorkspaceFile file(path);
    EXPECT_EQ(workspaceErrorOf([&] { (void)file.load(); }), WorkspaceError::Case::newerVersion);
    EXPECT_FALSE(file.lastSeen());
    EXPECT_EQ(workspaceErrorOf([&] { file.save(Workspace::empty("A", CurrencyCode::eur())); }),
              WorkspaceError::Case::changedOnDisk)
        << "a file never read here is not saved over";
    EXPECT_EQ(readFile(path), newer);
}

TEST(WorkspaceFileTest, FailedWriteLeavesTheOldFile) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    const Workspace small = Workspace::empty("A", CurrencyCode::eur());
    file.save(small);
    const std::string before = readFile(path);

    // Books that JSON cannot hold fail before anything is written.
    Workspace broken = small;
    broken.name = std::string("\xFF\xFE", 2);
    EXPECT_THROW(file.save(broken), JsonError);
    EXPECT_EQ(readFile(path), before);

    // A write the system refuses half-way (a file size limit) leaves the old file whole.
    const Workspace large = test::fullBooks();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = before.size() + 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    EXPECT_THROW(file.save(large), FileError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{".Acme.kelvo.lock", "Acme.kelvo"})) << "no temporary file is left";
    file.save(large);
    EXPECT_TRUE(file.load() == large) << "the edits are still there to save";
}

TEST(WorkspaceFileTest, RefusesToSaveOverChangesMadeByAnotherProgram) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile app(path);
    WorkspaceFile server(path);
    Workspace books = Workspace::empty("Acme", CurrencyCode::eur());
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
    const Workspace books = Workspace::empty("Acme", CurrencyCode::eur());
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
    const Workspace books = Workspace::empty("Acme", CurrencyCode::eur());
    file.save(books);
    const std::string before = readFile(path);

    const int other = ::open(file.lockPath().c_str(), O_RDWR | O_CLOEXEC);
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

TEST(WorkspaceFileTest, BackupsAreDailyAndPruningLeavesOtherFilesAlone) {
    TempFolder folder;
    const fs::path path = folder / "Acme.kelvo";
    WorkspaceFile file(path);
    EXPECT_FALSE(file.backUpIfNeeded(LocalDate(2025, 3, 4), 30)) << "never saved: no copy";
    EXPECT_FALSE(fs::exists(file.backupDirectory()));
    EXPECT_TRUE(file.backups().empty());

    Workspace books = Workspace::empty("Acme", CurrencyCode::eur());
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

} // namespace
} // namespace kelvo
