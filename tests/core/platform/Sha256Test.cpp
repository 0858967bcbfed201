/*
 * Checks SHA-256 digests against known values and checks the ways of feeding the digest against
 * each other: a whole string, pieces given to an updating object, and a file on disk. The digest
 * of a million bytes serves both the string and the file test, so both ways must arrive at the
 * same value.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/platform/FileIO.h"
#include "core/platform/Sha256.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

constexpr const char* millionAsDigest = "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";

TEST(Sha256Test, MatchesPublishedVectors) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), millionAsDigest},
    };
    for (const auto& c : cases) EXPECT_EQ(sha256Hex(c.input), c.digest) << c.input.substr(0, 20);
    // Content is bytes: an embedded NUL does not end it.
    EXPECT_NE(sha256Hex(std::string("a\0b", 3)), sha256Hex("a"));
}

TEST(Sha256Test, DigestInPiecesEqualsDigestInOne) {
    Sha256 digest;
    digest.update("ab");
    digest.update("");
    digest.update("c");
    EXPECT_EQ(digest.hexDigest(), sha256Hex("abc"));
    // Reading the digest finishes the object: after that, both a further update and a second read
    // throw, so a caller who needs the text twice has to keep it.
    EXPECT_THROW(digest.update("d"), Error);
    EXPECT_THROW((void)digest.hexDigest(), Error);
}

TEST(Sha256Test, DigestsAFileLargerThanOnePiece) {
    test::TempFolder folder;
    writeFileAtomically(folder / "a.bin", std::string(1'000'000, 'a'));
    writeFileAtomically(folder / "empty.bin", "");
    EXPECT_EQ(sha256HexOfFile(folder / "a.bin"), millionAsDigest);
    EXPECT_EQ(sha256HexOfFile(folder / "empty.bin"), sha256Hex(""));
}

TEST(Sha256Test, MissingFileOrFolderIsAReadError) {
    test::TempFolder folder;
    constexpr auto read = FileError::Case::read;
    EXPECT_TRUE(test::fileErrorOf(read, [&] { (void)sha256HexOfFile(folder / "missing.bin"); }).isMissing());
    // A folder fails under the same read case as a missing file; the error number is what tells
    // the two apart.
    EXPECT_EQ(test::fileErrorOf(read, [&] { (void)sha256HexOfFile(folder.path()); }).errorNumber(), EISDIR);
}

} // namespace
} // namespace kelvo
