#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempFolder.h"
#include "core/platform/FileIO.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t permissionBits(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Runs `action`, which must throw a write error, and gives that error.
template <typename Action>
FileError writeErrorOf(Action action) {
    return test::fileErrorOf(FileError::Case::write, action);
}

TEST(FileIOTest, WritesANewFileWithDefaultPermissions) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "{\"version\":1}\n");
    EXPECT_EQ(readFile(books), "{\"version\":1}\n");
    EXPECT_EQ(permissionBits(books), 0644 & ~currentUmask());
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
}

TEST(FileIOTest, OverwritesAndKeepsThePermissionBitsExactly) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0400}}) {
        TempFolder folder;
        const fs::path books = folder / "Books.kelvo";
        writeFileAtomically(books, "old content that is longer than the new");
        ASSERT_EQ(::chmod(books.c_str(), mode), 0);
        writeFileAtomically(books, "new");
        EXPECT_EQ(readFile(books), "new");
        EXPECT_EQ(permissionBits(books), mode) << std::oct << mode;
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
    }
}

TEST(FileIOTest, WritesEmptyAndLargeContent) {
    TempFolder folder;
    const fs::path file = folder / "data.bin";
    writeFileAtomically(file, "");
    EXPECT_EQ(readFile(file), "");
    EXPECT_EQ(fileSize(file), 0u);

    std::string large(3'000'017, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
    writeFileAtomically(file, large);
    EXPECT_EQ(readFile(file), large);
    EXPECT_EQ(fileSize(file), large.size());
}

TEST(FileIOTest, ReplacesTheFileBehindASymbolicLinkAndKeepsTheLink) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    writeFileAtomically(folder / "real" / "Books.kelvo", "old");
    fs::create_symlink("real/Books.kelvo", folder / "Books.kelvo");

    writeFileAtomically(folder / "Books.kelvo", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "Books.kelvo"));
    EXPECT_EQ(readFile(folder / "real" / "Books.kelvo"), "new");
    EXPECT_EQ(namesIn(folder / "real"), std::vector<std::string>{"Books.kelvo"});
}

TEST(FileIOTest, FolderThatDoesNotExistFailsWithASentence) {
    TempFolder folder;
    const fs::path books = folder / "missing" / "Books.kelvo";
    const FileError error = writeErrorOf([&] { writeFileAtomically(books, "new"); });
    EXPECT_TRUE(error.isMissing());
    EXPECT_EQ(error.path(), books);
    EXPECT_EQ(std::string(error.what()),
              "Could not write the file \"" + books.string() + "\": No such file or directory.");
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(FileIOTest, TargetThatIsAFolderFailsAndIsLeftAlone) {
    TempFolder folder;
    fs::create_directory(folder / "Books.kelvo");
    writeFileAtomically(folder / "Books.kelvo" / "inside", "kept");
    const FileError error = writeErrorOf([&] { writeFileAtomically(folder / "Books.kelvo", "new"); });
    EXPECT_EQ(error.errorNumber(), EISDIR);
    EXPECT_EQ(readFile(folder / "Books.kelvo" / "inside"), "kept");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
}

TEST(FileIOTest, PathWithoutAFileNameFails) {
    TempFolder folder;
    EXPECT_TRUE(writeErrorOf([] { writeFileAtomically("", "x"); }).isMissing());
    EXPECT_EQ(writeErrorOf([&] { writeFileAtomically(folder.path() / "", "x"); }).errorNumber(), EISDIR);
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(FileIOTest, ReadOnlyFolderFailsAndKeepsTheOldFile) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "old");
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const fs::path probe = folder / "probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        ::chmod(folder.path().c_str(), 0755);
        GTEST_SKIP() << "running with privileges that ignore folder permissions (root)";
    }
    const FileError error = writeErrorOf([&] { writeFileAtomically(books, "new"); });
    EXPECT_EQ(error.errorNumber(), EACCES);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_EQ(readFile(books), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
}

// A write that fails halfway (here: the file size limit, which binds root as well) must
// remove its temporary file and leave the old content in place.
TEST(FileIOTest, FailedWriteRemovesTheTemporaryFileAndKeepsTheOldFile) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "old");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileError error = writeErrorOf([&] { writeFileAtomically(books, std::string(4096, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error.errorNumber(), EFBIG);
    EXPECT_EQ(readFile(books), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
}

TEST(FileIOTest, AtomicWriterShowsNothingUntilCommitAndDropsItsTemporaryFileWhenAbandoned) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "old");
    ASSERT_EQ(::chmod(books.c_str(), 0600), 0);
    {
        AtomicFileWriter file(books);
        file.append("never ");
        file.append("committed");
        file.sync();
        EXPECT_EQ(readFile(books), "old");
        ASSERT_EQ(namesIn(folder.path()).size(), 2u);
        for (const auto& name : namesIn(folder.path())) {
            if (name != "Books.kelvo") {
                EXPECT_EQ(permissionBits(folder / name), 0600u) << "a private file's copy is private from the start";
            }
        }
    }
    EXPECT_EQ(readFile(books), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});

    AtomicFileWriter file(books);
    file.append("new ");
    file.append("");
    file.append("content");
    // Permission bits changed while the new content was written are the ones kept.
    ASSERT_EQ(::chmod(books.c_str(), 0640), 0);
    file.commit();
    EXPECT_EQ(file.size(), 11u);
    EXPECT_EQ(readFile(books), "new content");
    EXPECT_EQ(permissionBits(books), 0640u);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
    EXPECT_THROW(file.append("more"), std::logic_error);
}

TEST(FileIOTest, AtomicWriterRefusesAFolderBeforeMakingATemporaryFile) {
    TempFolder folder;
    fs::create_directory(folder / "Books.kelvo");
    EXPECT_EQ(writeErrorOf([&] { AtomicFileWriter file(folder / "Books.kelvo"); }).errorNumber(), EISDIR);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
}

TEST(FileIOTest, LongFileNamesStillGetATemporaryFile) {
    TempFolder folder;
    // 250 bytes of two-byte characters: the temporary name must stay under the 255-byte limit.
    std::string name;
    while (name.size() < 240) name += "\xC3\xA9";
    name += ".kelvo";
    writeFileAtomically(folder / name, "content");
    EXPECT_EQ(readFile(folder / name), "content");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
}

TEST(FileIOTest, ReadingAMissingFileOrAFolderFails) {
    TempFolder folder;
    constexpr auto read = FileError::Case::read;
    const FileError missing = test::fileErrorOf(read, [&] { (void)readFile(folder / "missing.kelvo"); });
    EXPECT_TRUE(missing.isMissing());
    EXPECT_NE(std::string(missing.what()).find("missing.kelvo"), std::string::npos);
    EXPECT_EQ(test::fileErrorOf(read, [&] { (void)readFile(folder.path()); }).errorNumber(), EISDIR);
}

TEST(FileIOTest, ModificationTimeKeepsNanoseconds) {
    TempFolder folder;
    const fs::path file = folder / "stamp";
    writeFileAtomically(file, "x");
    const timespec times[2] = {{1'700'000'000, 123'456'789}, {1'700'000'000, 987'654'321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_EQ(modificationTime(file), (FileTime{1'700'000'000, 987'654'321}));
    EXPECT_LT((FileTime{1'700'000'000, 987'654'320}), modificationTime(file));
}

TEST(FileIOTest, DetailsOfAMissingFileFail) {
    TempFolder folder;
    constexpr auto inspect = FileError::Case::inspect;
    EXPECT_TRUE(test::fileErrorOf(inspect, [&] { (void)modificationTime(folder / "missing"); }).isMissing());
    EXPECT_TRUE(test::fileErrorOf(inspect, [&] { (void)fileSize(folder / "missing"); }).isMissing());
    EXPECT_EQ(test::fileErrorOf(inspect, [&] { (void)fileSize(folder.path()); }).errorNumber(), EISDIR);
}

} // namespace
} // namespace kelvo
