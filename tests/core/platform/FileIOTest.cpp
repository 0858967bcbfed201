/*
 * Exercises atomic writing, new-file naming, reading, snapshots and path handling on real files in
 * temporary folders. Most write tests read back the content, the permission bits and the folder's
 * listing, where a temporary file left behind would show as an extra name. Failures are caught as
 * FileError through writeErrorOf or fileErrorOf and compared by errno or reason. The umask belongs
 * to the process, so it is put back right after the calls that need it changed, and what would
 * harm the test program itself runs in a child.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "core/platform/FileIO.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::permissionBits;
using test::TempFolder;

// Directory order is unspecified, so the names are sorted by byte to be compared with a
// written-out list. A space sorts before a dot, which puts "Report 4.pdf" ahead of "Report.pdf".
// Hidden files and dangling links are listed too.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The umask can only be read by setting it, so it is 0 for a moment: a file another thread makes
// in between would get no mask.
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

// Books, their backups, attachments and exports hold the business's figures: a new file is
// the user's alone whatever the usual umask lets others read.
TEST(FileIOTest, WritesANewFileForTheUserAlone) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "{\"version\":1}\n");
    EXPECT_EQ(readFile(books), "{\"version\":1}\n");
    // The usual masks leave 0600 as it is; only one that takes owner bits changes it, as 0277
    // does: 0600 & ~0277 is 0400.
    EXPECT_EQ(permissionBits(books), 0600 & ~currentUmask());
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
}

// A file the program names itself in a folder of the user's (an export) never replaces what is
// there and never writes through a link at its name: it takes the next free number.
TEST(FileIOTest, ANewFileTakesTheNextFreeNameAndFollowsNoLink) {
    TempFolder folder;
    const fs::path outside = folder / "outside";
    const fs::path exports = folder / "exports";
    fs::create_directories(outside);
    fs::create_directories(exports);
    writeFileAtomically(outside / "target.txt", "outside");
    writeFileAtomically(exports / "Report.pdf", "the user's own");
    fs::create_symlink(outside / "target.txt", exports / "Report 2.pdf");
    fs::create_symlink(outside / "missing.txt", exports / "Report 3.pdf");
    // With no mask the bits seen below are the ones the code asked for. Under a mask of 077 a file
    // made with 0666 would also come out as 0600, and the check would prove nothing.
    const mode_t mask = ::umask(0);
    // "Report.pdf" is a file, "Report 2.pdf" a link and "Report 3.pdf" a dangling link, so 4 is
    // the first free number. A test for existence that follows links would call number 3 free, and
    // creating through it would make outside/missing.txt.
    const fs::path written = writeNewFile(exports, "Report", ".pdf", "new");
    const fs::path other = writeNewFile(exports, "Other", ".pdf", "");
    ::umask(mask);

    EXPECT_EQ(written, exports / "Report 4.pdf");
    EXPECT_EQ(readFile(written), "new");
    EXPECT_EQ(permissionBits(written), 0600u);
    EXPECT_EQ(other, exports / "Other.pdf");
    EXPECT_EQ(readFile(other), "");
    EXPECT_EQ(readFile(exports / "Report.pdf"), "the user's own");
    EXPECT_EQ(readFile(outside / "target.txt"), "outside");
    EXPECT_EQ(namesIn(outside), std::vector<std::string>{"target.txt"}) << "the dangling link made nothing";
    EXPECT_EQ(namesIn(exports), (std::vector<std::string>{"Other.pdf", "Report 2.pdf", "Report 3.pdf",
                                                          "Report 4.pdf", "Report.pdf"}));
    // A missing folder is reported, not created.
    EXPECT_EQ(writeErrorOf([&] { (void)writeNewFile(folder / "none", "Report", ".pdf", "x"); }).errorNumber(), ENOENT);
}

// A folder the program keeps for the user's files is reached through no link either: a link, a
// dangling one or a file at its name is left as it is and the next free name taken; a folder of
// the user's already there is kept and made theirs alone.
TEST(FileIOTest, AnOwnFolderFollowsNoLinkAndIsTheUsersAlone) {
    TempFolder folder;
    const fs::path outside = folder / "outside";
    fs::create_directories(outside);
    // Set to 0755 so that a chmod to 0700 reaching this folder through the link "Exports" would
    // show in the last check of its bits.
    ASSERT_EQ(::chmod(outside.c_str(), 0755), 0);
    fs::create_directory_symlink(outside, folder / "Exports");
    fs::create_directory_symlink(folder / "missing", folder / "Exports 2");
    writeFileAtomically(folder / "Exports 3", "a file");
    fs::create_directory(folder / "Kept");
    ASSERT_EQ(::chmod((folder / "Kept").c_str(), 0755), 0);
    const mode_t mask = ::umask(0);
    // The link, the dangling link and the file take "Exports", "Exports 2" and "Exports 3", so the
    // folder is made as "Exports 4". "Kept" is a real folder and keeps its name; only its bits
    // change, from 0755 to 0700.
    const fs::path made = ownFolder(folder.path(), "Exports");
    const fs::path kept = ownFolder(folder.path(), "Kept");
    ::umask(mask);

    EXPECT_EQ(made, folder / "Exports 4");
    EXPECT_EQ(permissionBits(made), 0700u);
    // The second call passes over the same three names and must accept the folder at the fourth,
    // or each call would add another numbered folder.
    EXPECT_EQ(ownFolder(folder.path(), "Exports"), made) << "found again, not made anew";
    EXPECT_EQ(kept, folder / "Kept");
    EXPECT_EQ(permissionBits(kept), 0700u);
    EXPECT_TRUE(namesIn(outside).empty());
    EXPECT_FALSE(fs::exists(folder / "missing")) << "the dangling link made nothing";
    EXPECT_EQ(permissionBits(outside), 0755u);
    EXPECT_EQ(writeErrorOf([&] { (void)ownFolder(folder / "none", "Exports"); }).errorNumber(), ENOENT);
}

TEST(FileIOTest, OverwritesAndKeepsThePermissionBitsExactly) {
    // Under a mask of 022 a file created with 0664 gets 0644, so the bits must be set explicitly
    // on the new file. 0400 shows that a file its owner may not write is still replaced: a rename
    // needs write permission on the folder, not on the file.
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0400}}) {
        TempFolder folder;
        const fs::path books = folder / "Books.kelvo";
        // Longer than what follows, so writing over it in place without cutting it would leave a
        // tail behind "new".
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

    // Not a multiple of 4096, so the last block is a partial one. The bytes repeat every 251
    // positions, a prime, so a block lost, doubled or swapped does not line up with its neighbour,
    // and they include zero bytes, at which a C string would end.
    std::string large(3'000'017, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
    writeFileAtomically(file, large);
    EXPECT_EQ(readFile(file), large);
    EXPECT_EQ(fileSize(file), large.size());
}

// A large file replaced is let go of after the rename, off the writer's path: the new content is
// in place at once with nothing left beside it, a reader of the old file still reads it whole,
// and another name of the old file keeps what it held.
TEST(FileIOTest, ReplacesLargeFilesWholeAndLeavesTheOldOnesToTheirReadersAndOtherNames) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    // The remainder is taken before the seed is added, so contents with seeds 'a' and 'b' differ
    // at each position they share and a mix of old and new cannot pass for either.
    const auto content = [](std::size_t size, char seed) {
        std::string text(size, '\0');
        for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + i * 7 % 61);
        return text;
    };
    const std::string first = content(3'000'001, 'a'), second = content(2'500'003, 'b');
    writeFileAtomically(books, first);
    // The descriptor holds on to the file itself, not its name, so it goes on reading the old
    // content once a rename has given the name to another file.
    const int reader = ::open(books.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    writeFileAtomically(books, second);
    EXPECT_EQ(readFile(books), second);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
    // One byte more than the old content: pread would return 3,000,002 if the old file had grown,
    // and fewer than 3,000,001 if it had been cut short.
    std::string old(first.size() + 1, '\0');
    EXPECT_EQ(::pread(reader, old.data(), old.size(), 0), static_cast<ssize_t>(first.size()));
    old.resize(first.size());
    EXPECT_TRUE(old == first) << "the reader of the replaced file reads what it held";
    ::close(reader);

    // Both names now stand for one file. Replacing "Books.kelvo" must move only that name to the
    // new content; a write into the shared file would change the other name as well.
    fs::create_hard_link(books, folder / "Other name.kelvo");
    writeFileAtomically(books, "small");
    EXPECT_EQ(readFile(books), "small");
    EXPECT_TRUE(readFile(folder / "Other name.kelvo") == second);
    // Writes second, first, second, so a large file is replaced in each round, the first time by
    // equal content. The listing after the loop shows that none of the old files kept a name.
    for (int i = 0; i < 3; ++i) {
        writeFileAtomically(folder / "Other name.kelvo", i % 2 ? first : second);
        EXPECT_TRUE(readFile(folder / "Other name.kelvo") == (i % 2 ? first : second)) << "replacement " << i;
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"Books.kelvo", "Other name.kelvo"}));
}

TEST(FileIOTest, ReplacesTheFileBehindASymbolicLinkAndKeepsTheLink) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    writeFileAtomically(folder / "real" / "Books.kelvo", "old");
    // The target is relative and is resolved from the link's own folder, not from the working
    // directory.
    fs::create_symlink("real/Books.kelvo", folder / "Books.kelvo");

    // A rename onto the link's own name would turn the link into a plain file and leave
    // real/Books.kelvo with "old".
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
    // The error names the path the caller gave, not that of a temporary file, because the sentence
    // is built from it.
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

// Appending an empty name leaves a trailing slash, so the second path names the folder itself and
// fails as a folder. The empty path names nothing and counts as missing.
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
    // The file stays writable; it is the folder that now refuses new names. The write must
    // therefore fail, not fall back to writing over the old file in place.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const fs::path probe = folder / "probe";
    // Permission bits do not bind root, so an attempt to create a file tells whether the folder
    // really refuses. If it succeeds, the probe is removed and the bits restored before the test
    // is skipped.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        ::chmod(folder.path().c_str(), 0755);
        GTEST_SKIP() << "running with privileges that ignore folder permissions (root)";
    }
    const FileError error = writeErrorOf([&] { writeFileAtomically(books, "new"); });
    EXPECT_EQ(error.errorNumber(), EACCES);
    // Write permission comes back before the checks, as the files in the folder cannot be removed
    // without it.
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

    const FileError error = writeErrorOf([&] {
        // Lives only inside the lambda, so the limit covers this write and not the checks after
        // it. Of the 4096 bytes 1024 fit, which makes the failure come with part of the content
        // already written.
        const test::ScopedFileSizeLimit limit(1024);
        writeFileAtomically(books, std::string(4096, 'x'));
    });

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
        // Getting the bytes to disk is not publishing them: after the sync the name still gives
        // "old", and the listing has two entries, the books and the temporary file.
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
    // An empty append is allowed and adds nothing: the size checked below is 4 + 0 + 7 = 11.
    file.append("");
    file.append("content");
    // Permission bits changed while the new content was written are the ones kept.
    ASSERT_EQ(::chmod(books.c_str(), 0640), 0);
    file.commit();
    EXPECT_EQ(file.size(), 11u);
    EXPECT_EQ(readFile(books), "new content");
    EXPECT_EQ(permissionBits(books), 0640u);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
    // Appending after the commit is a mistake in the calling code, so it gives a logic_error and
    // not a FileError.
    EXPECT_THROW(file.append("more"), std::logic_error);
}

// The constructor itself must throw, as nothing is appended or committed here; the caller learns
// of a bad target before producing any content.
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
    // The loop stops at 240 bytes, 120 characters, and this ending makes 246. Only 9 bytes are
    // left below 255, so a temporary name built by adding a longer ending to the whole name would
    // be refused by the file system.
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
    // A folder can be opened for reading on Linux; it is the read that fails, with EISDIR.
    EXPECT_EQ(test::fileErrorOf(read, [&] { (void)readFile(folder.path()); }).errorNumber(), EISDIR);
}

TEST(FileIOTest, ModificationTimeKeepsNanoseconds) {
    TempFolder folder;
    const fs::path file = folder / "stamp";
    writeFileAtomically(file, "x");
    // utimensat takes the access time first and the modification time second. The two differ in
    // their nanoseconds, so reading the wrong one shows.
    const timespec times[2] = {{1'700'000'000, 123'456'789}, {1'700'000'000, 987'654'321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_EQ(modificationTime(file), (FileTime{1'700'000'000, 987'654'321}));
    // One nanosecond apart in the same second. A double holding seconds of this size has steps of
    // about 238 ns and would make the two times equal.
    EXPECT_LT((FileTime{1'700'000'000, 987'654'320}), modificationTime(file));
}

TEST(FileIOTest, DetailsOfAMissingFileFail) {
    TempFolder folder;
    constexpr auto inspect = FileError::Case::inspect;
    EXPECT_TRUE(test::fileErrorOf(inspect, [&] { (void)modificationTime(folder / "missing"); }).isMissing());
    EXPECT_TRUE(test::fileErrorOf(inspect, [&] { (void)fileSize(folder / "missing"); }).isMissing());
    // stat gives a size for a folder as well, so fileSize has to turn folders away itself.
    EXPECT_EQ(test::fileErrorOf(inspect, [&] { (void)fileSize(folder.path()); }).errorNumber(), EISDIR);
}

using test::setModificationTimeBack;
using test::statusOfChild;

TEST(FileIOTest, WritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "old");
    // The lowered limit and the changed signal handling last as long as the process, so they are
    // confined to a child. Its exit status tells the cases apart: 0 for the expected error, 1 for
    // a FileError with another text, 2 for no error at all.
    const int status = statusOfChild([&] {
        // By default a write past the limit raises SIGXFSZ, which ends the process. With the
        // signal ignored, write returns EFBIG and the normal error path runs.
        ignoreFileSizeSignal();
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
        try {
            writeFileAtomically(books, std::string(4096, 'x'));
        } catch (const FileError& error) {
            return std::string(error.what()).find("File too large") != std::string::npos ? 0 : 1;
        }
        return 2;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(books), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Books.kelvo"});
}

TEST(FileIOTest, ReplacesALinkItselfWhenLinksAreNotFollowedAndGivesNewFilesTheModeAsked) {
    TempFolder folder;
    writeFileAtomically(folder / "elsewhere", "not to be touched");
    fs::create_symlink(folder / "elsewhere", folder / "stored");
    // The rename lands on the link's own name, so the link is gone and its target untouched. The
    // bits must come from newFileMode: a link's own read as 0777 on Linux and are not to be
    // carried over.
    writeFileAtomically(folder / "stored", "stored", AtomicWriteOptions{.followLinks = false, .newFileMode = 0600});
    EXPECT_FALSE(fs::is_symlink(folder / "stored"));
    EXPECT_EQ(readFile(folder / "stored"), "stored");
    EXPECT_EQ(permissionBits(folder / "stored"), 0600u);
    EXPECT_EQ(readFile(folder / "elsewhere"), "not to be touched");
}

TEST(FileIOTest, KeepsExtendedAttributesAndTheAccessControlList) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "old");
    ASSERT_EQ(::chmod(books.c_str(), 0640), 0);
    const std::string note = "kept";
    if (::setxattr(books.c_str(), "user.kelvo.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "no extended attributes here: " << std::strerror(errno);
    // An access list granting nothing to the owning group, with a mask of read: the group bits
    // show the mask (r), so a copy without the list would let the group read.
    struct Entry {
        // Two fields of 2 bytes and one of 4 leave no padding, so the array can be copied as raw
        // bytes. Five entries of 8 bytes after the 4-byte version make a list of 44 bytes.
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    const std::uint32_t version = 2;
    const Entry entries[] = {
        {0x01, 6, UINT32_MAX}, {0x02, 4, 12345}, {0x04, 0, UINT32_MAX}, {0x10, 4, UINT32_MAX}, {0x20, 0, UINT32_MAX}};
    std::string list(reinterpret_cast<const char*>(&version), sizeof version);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    // A file system may take the note and still refuse access lists, in which case only the note
    // is checked.
    const bool hasList = ::setxattr(books.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;

    writeFileAtomically(books, "new");
    char value[256] = {};
    const ssize_t got = ::getxattr(books.c_str(), "user.kelvo.note", value, sizeof value);
    // getxattr returns -1 on failure; that becomes an empty string, which fails the comparison,
    // and not a huge unsigned length.
    EXPECT_EQ(std::string(value, got > 0 ? static_cast<std::size_t>(got) : 0), note);
    if (hasList) {
        // The spare 64 bytes leave room for a list that came back longer, so it shows as a
        // difference and not as a failed call.
        std::string copied(list.size() + 64, '\0');
        const ssize_t size = ::getxattr(books.c_str(), "system.posix_acl_access", copied.data(), copied.size());
        ASSERT_GT(size, 0);
        copied.resize(static_cast<std::size_t>(size));
        EXPECT_EQ(copied, list);
        EXPECT_EQ(permissionBits(books), 0640u);
    }
}

TEST(FileIOTest, FittedFileNamesStayWithinTheNameLimit) {
    const std::string longName(300, 'a');
    std::string longAccented;
    while (longAccented.size() < 300) longAccented += "\xC3\xA9";
    struct Case {
        std::string name;
        std::string suffix;
        bool kept;
    };
    // The limit is on name and suffix together: 250 + 5 = 255 bytes still fits and is kept, 251 +
    // 5 = 256 is shortened. The suffix survives whole in either case.
    const Case cases[] = {
        {"Acme", ".lock", true},
        {std::string(250, 'a'), ".lock", true},
        {std::string(251, 'a'), ".lock", false},
        {longName, " 2025-01-01.kelvo", false},
        {longAccented, " Backups", false},
    };
    for (const Case& c : cases) {
        const std::string fitted = fittedFileName(c.name, c.suffix);
        EXPECT_LE(fitted.size(), 255u) << c.name.size();
        EXPECT_TRUE(fitted.ends_with(c.suffix));
        EXPECT_EQ(fitted == c.name + c.suffix, c.kept) << c.name.size();
        EXPECT_EQ(fitted, fittedFileName(c.name, c.suffix)) << "the same name always gives the same result";
        // Cut at a character boundary: no character's lead byte left without its rest.
        if (!c.kept) {
            // The byte before the '~' ends what was kept of the name. A lead byte such as 0xC3 has
            // its top two bits set and would fail; the continuation byte 0xA9 gives 0x80 and an
            // 'a' gives 0x40.
            EXPECT_NE(static_cast<unsigned char>(fitted[fitted.find('~') - 1]) & 0xC0, 0xC0u);
        }
    }
    // The names differ only in their 301st byte, far past the cut, so the shortened form has to
    // depend on the whole name. Otherwise two files with long names would share one lock name.
    EXPECT_NE(fittedFileName(longName + "x", ".lock"), fittedFileName(longName + "y", ".lock"));
}

TEST(FileIOTest, ResolvedPathsOfOneFileAreEqual) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    writeFileAtomically(folder / "real" / "Books.kelvo", "x");
    fs::create_symlink("real/Books.kelvo", folder / "link.kelvo");
    fs::create_symlink("real", folder / "folder-link");
    fs::create_symlink("real/New.kelvo", folder / "dangling.kelvo");
    // Resolved as well, since the temporary folder may itself lie behind a link.
    const fs::path real = fs::canonical(folder / "real" / "Books.kelvo");
    EXPECT_EQ(resolvedPath(folder / "link.kelvo"), real);
    EXPECT_EQ(resolvedPath(folder / "folder-link" / "Books.kelvo"), real);
    EXPECT_EQ(resolvedPath(folder / "real" / "." / "Books.kelvo"), real);
    // The last part of a path need not exist yet, so a file about to be created has a resolved
    // path too. Its folder must exist, which is why "no/x" below fails.
    EXPECT_EQ(resolvedPath(folder / "dangling.kelvo"), real.parent_path() / "New.kelvo");
    EXPECT_TRUE(
        test::fileErrorOf(FileError::Case::inspect, [&] { (void)resolvedPath(folder / "no" / "x"); }).isMissing());
}

// A writer's lock tells its file from a killed writer's, whatever their ages: the killed one's
// goes at once (the books may be opened again the moment after), a live one's stays however
// old, and so do files of other names.
TEST(FileIOTest, RemovesOnlyTheTemporaryFilesOfKilledWriters) {
    TempFolder folder;
    const fs::path books = folder / "Books.kelvo";
    writeFileAtomically(books, "books");
    // A writer killed before its commit leaves its temporary file.
    const int status = statusOfChild([&] {
        // _exit runs no destructors, so the writer cannot remove its temporary file, while the
        // kernel drops its lock as the process ends. That is the state a killed writer leaves.
        AtomicFileWriter abandoned(books);
        abandoned.append("half of a save");
        ::_exit(0);
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    const std::vector<std::string> leftovers = namesIn(folder.path());
    ASSERT_EQ(leftovers.size(), 2u);
    const std::string killed = leftovers[0] == "Books.kelvo" ? leftovers[1] : leftovers[0];

    AtomicFileWriter live(books);
    live.append("a save in progress");
    std::string living;
    for (const auto& name : namesIn(folder.path())) {
        if (name == "Books.kelvo" || name == killed) continue;
        living = name;
        // Makes the live writer's file look older than the killed one's. A rule that went by age
        // would remove the wrong one of the two.
        setModificationTimeBack(folder / name, 3600);
    }
    ASSERT_FALSE(living.empty());
    // No writer holds this file, so only its name, which belongs to other books, keeps it from
    // being removed.
    writeFileAtomically(folder / ".Other.kelvo.tmp-0123456789abcdef0123", "another file's");

    removeAbandonedTemporaryFiles(books);
    std::vector<std::string> kept{".Other.kelvo.tmp-0123456789abcdef0123", "Books.kelvo", living};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(namesIn(folder.path()), kept);
    // The commit still needs the temporary file, so it succeeds only if the clean-up left that
    // file in place.
    live.commit();
    EXPECT_EQ(readFile(books), "a save in progress");
}

TEST(FileSnapshotTest, GivesTheBytesAndStatusOfFilesOfAnySize) {
    TempFolder folder;
    // Nothing, one byte, exactly one 4096-byte block, and three blocks with 17 bytes over: the
    // places where a read loop or a rounded size goes wrong.
    const std::string sizes[] = {"", "x", std::string(4096, 'a'), std::string(3 * 4096 + 17, '\xE2')};
    for (const std::string& bytes : sizes) {
        writeFileAtomically(folder / "f", bytes);
        const FileSnapshot file(folder / "f");
        EXPECT_EQ(file.text(), bytes);
        EXPECT_EQ(file.status(), fileStatus(folder / "f"));
        EXPECT_TRUE(file.status().regular);
    }
}

TEST(FileSnapshotTest, KeepsItsBytesWhenTheFileIsShortenedOrReplaced) {
    TempFolder folder;
    const std::string content(5 * 4096 + 3, 'k');
    writeFileAtomically(folder / "f", content);
    const FileSnapshot read(folder / "f");
    const FileStatus before = fileStatus(folder / "f");
    // Shortened in place by another program (`cat > f`): a mapping's pages would be gone.
    ASSERT_EQ(::truncate((folder / "f").c_str(), 0), 0);
    EXPECT_EQ(read.text(), content);
    writeFileAtomically(folder / "f", "replaced");
    EXPECT_EQ(read.text(), content);
    // The replacement is a different file under the same name, so asking the path again would give
    // its inode instead.
    EXPECT_EQ(read.status().inode, before.inode) << "the status is the file that was read";
    FileSnapshot moved = FileSnapshot(folder / "f");
    EXPECT_EQ(moved.text(), "replaced");
}

TEST(FileSnapshotTest, RefusesFoldersPipesAndDevicesWithoutWaiting) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    struct Case {
        fs::path path;
        FileError::Reason reason;
    };
    // Each would trap a plain read: opening a pipe with no writer blocks, /dev/zero has no end,
    // and /dev/null would pass for an empty file. A folder fails with the system's own error,
    // hence the other reason.
    const Case cases[] = {{folder / "pipe", FileError::Reason::notRegularFile},
                          {"/dev/zero", FileError::Reason::notRegularFile},
                          {"/dev/null", FileError::Reason::notRegularFile},
                          {folder.path(), FileError::Reason::system}};
    for (const Case& c : cases) {
        const FileError error = test::fileErrorOf(FileError::Case::read, [&] { FileSnapshot file(c.path); });
        EXPECT_EQ(error.reason(), c.reason) << c.path << ": " << error.what();
        EXPECT_EQ(test::fileErrorOf(FileError::Case::read, [&] { (void)readFile(c.path); }).reason(), c.reason);
    }
}

TEST(FileSnapshotTest, RefusesAFileOverTheLimitBeforeReadingIt) {
    TempFolder folder;
    const fs::path huge = folder / "huge";
    writeFileAtomically(huge, "");
    // Sparse: a terabyte the disk does not hold, which only a read would find out.
    ASSERT_EQ(::truncate(huge.c_str(), std::int64_t{1} << 40), 0);
    // The two lambdas have different types, so std::function is what lets them share one list.
    // Both set a limit of 1 MiB against a file of 1 TiB.
    for (const auto& read : {std::function<void()>([&] { FileSnapshot file(huge, 1 << 20); }),
                             std::function<void()>([&] { (void)readFile(huge, 1 << 20); })}) {
        const FileError error = test::fileErrorOf(FileError::Case::read, read);
        EXPECT_EQ(error.reason(), FileError::Reason::tooLarge);
        EXPECT_NE(std::string(error.what()).find("larger than"), std::string::npos) << error.what();
    }
    writeFileAtomically(folder / "small", std::string(1 << 20, 's'));
    EXPECT_EQ(FileSnapshot(folder / "small", 1 << 20).text().size(), std::size_t{1} << 20)
        << "the limit itself is allowed";
}

} // namespace
} // namespace kelvo
