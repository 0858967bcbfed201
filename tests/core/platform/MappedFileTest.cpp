/*
 * Checks that a MappedFile gives a file's bytes whatever its size, keeps them when the object is
 * moved or the file replaced, and falls back to reading for a pipe. Paths that cannot be read must
 * give a FileError of the read case.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <thread>
#include <utility>

#include "support/TempFolder.h"
#include "core/platform/FileIO.h"
#include "core/platform/MappedFile.h"

namespace kelvo {
namespace {

TEST(MappedFileTest, GivesTheBytesOfFilesOfAnySize) {
    test::TempFolder folder;
    const std::string sizes[] = {"", "x", std::string(4096, 'a'), std::string(3 * 4096 + 17, '\xE2')};
    for (const std::string& bytes : sizes) {
        writeFileAtomically(folder / "f", bytes);
        const MappedFile file(folder / "f");
        EXPECT_EQ(file.text(), bytes);
    }
}

TEST(MappedFileTest, KeepsItsBytesWhenMovedAndWhenTheFileIsReplaced) {
    test::TempFolder folder;
    writeFileAtomically(folder / "f", "old books");
    MappedFile first(folder / "f");
    writeFileAtomically(folder / "f", "new books, longer");
    MappedFile moved(std::move(first));
    EXPECT_EQ(moved.text(), "old books");
    // The bytes have one owner: the move leaves the source empty.
    EXPECT_TRUE(first.text().empty());
    MappedFile other(folder / "f");
    // The target already holds the newer file and must give it up for the older bytes.
    other = std::move(moved);
    EXPECT_EQ(other.text(), "old books");
}

TEST(MappedFileTest, ReadsWhatCannotBeMapped) {
    test::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // A writer on the other end; the read ends when it closes.
    std::thread writer([&] { test::writeText(folder / "pipe", "through a pipe"); });
    // Opening a pipe to read waits until someone opens it to write, so the writer needs its own
    // thread; on one thread the test would hang.
    const MappedFile file(folder / "pipe");
    writer.join();
    EXPECT_EQ(file.text(), "through a pipe");
}

TEST(MappedFileTest, MissingFilesAndFoldersAreReadErrors) {
    test::TempFolder folder;
    for (const auto& path : {folder / "missing", folder.path()}) {
        try {
            MappedFile file(path);
            FAIL() << path;
        } catch (const FileError& error) {
            EXPECT_EQ(error.operation(), FileError::Case::read);
        }
    }
}

} // namespace
} // namespace kelvo
