/*
 * Exercises the storing of files beside a books file and the records in the books that point to
 * them. A source file is read, named by the SHA-256 of its content plus a cleaned extension,
 * written into the attachments folder, and then listed on an entry or document. The tests run on
 * real files in a temporary folder, since links, pipes, permission bits and the process umask are
 * part of what is checked. The last group copies stored files between two folders and looks at the
 * failures reported for single files.
 */
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/books/Attachments.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/FileIO.h"
#include "core/platform/Sha256.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::permissionBits;
using test::TempFolder;
using test::writeText;

// Runs `action`, which must throw an `AttachmentError`, and gives its case and file name.
template <typename Action>
AttachmentError attachmentErrorOf(Action action) {
    // Any other exception type passes through and fails the test that called this, so a wrong
    // error class is not mistaken for the right one.
    try {
        action();
    } catch (const AttachmentError& error) {
        return error;
    }
    // ADD_FAILURE marks the test failed without leaving the function, so a value must still be
    // returned. No test here expects notSaved, so a comparison after this fails as well.
    ADD_FAILURE() << "no AttachmentError thrown";
    return AttachmentError::notSaved();
}

// Books saved as Shop.kelvo in a temporary folder, with one entry and one document to attach
// files to.
class AttachmentsTest : public ::testing::Test {
protected:
    // Just the path of Shop.kelvo is needed here; the file itself is written by the tests about
    // permissions. The ids are kept because attach looks up its record by id.
    AttachmentsTest() : folder(temp / "Shop.kelvo") {
        JournalEntry entry;
        entry.id = Uuid::random();
        books.entries.append(entry);
        BusinessDocument document;
        document.id = Uuid::random();
        books.documents.append(document);
        entryID = entry.id;
        documentID = document.id;
    }

    // Originals live in their own subfolder, so files counted in an attachments folder can only be
    // stored ones.
    fs::path source(const std::string& name, const std::string& content) {
        const fs::path path = temp / "sources" / name;
        fs::create_directories(path.parent_path());
        writeText(path, content);
        return path;
    }

    // Declaration order matters: folder is built from temp, so temp must come first. It is also
    // destroyed after folder.
    TempFolder temp;
    AttachmentFolder folder;
    Workspace books = emptyBooks("Shop", CurrencyCode::usd());
    Uuid entryID;
    Uuid documentID;
};

TEST_F(AttachmentsTest, FolderLiesBesideTheBooksFile) {
    EXPECT_EQ(folder.url(), temp.path() / "Shop Attachments");
    // Just the last extension is dropped, so My.Books.kelvo keeps its inner dot and gives
    // "My.Books Attachments".
    EXPECT_EQ(AttachmentFolder("/home/ann/My.Books.kelvo").url(), fs::path("/home/ann/My.Books Attachments"));
}

TEST_F(AttachmentsTest, AttachListAndDetach) {
    // The times run against the order of the calls: this one is added at 200 and the next at 100.
    // The listing below must therefore put the second one first, which shows that it sorts by time
    // added.
    const Attachment receipt = attach(books, source("Receipt.PDF", "receipt"), entryID, folder, "Scribe", 200);
    const Attachment earlier = attach(books, source("photo.jpg", "photo"), entryID, folder, std::nullopt, 100);
    (void)attach(books, source("bill.pdf", "bill"), documentID, folder, std::nullopt, 50);

    EXPECT_EQ(receipt.name, "Receipt.PDF");
    // The record keeps the name as the user wrote it, while the stored name has its extension in
    // lower case.
    EXPECT_EQ(receipt.file, sha256Hex("receipt") + ".pdf");
    EXPECT_EQ(receipt.size, 7);
    EXPECT_EQ(receipt.recordID, entryID);
    EXPECT_EQ(receipt.added, 200);
    EXPECT_EQ(receipt.addedBy, "Scribe");
    EXPECT_EQ(readFile(folder.url(receipt)), "receipt");

    const std::vector<Attachment> ofEntry = attachments(books, entryID);
    ASSERT_EQ(ofEntry.size(), 2u);
    EXPECT_EQ(ofEntry[0], earlier);
    EXPECT_EQ(ofEntry[1], receipt);
    EXPECT_TRUE(attachments(books, Uuid::random()).empty());

    detach(books, receipt.id);
    EXPECT_EQ(attachments(books, entryID), std::vector<Attachment>{earlier});
    // Three were attached and one detached. The two left are the photo on the entry and the bill
    // on the document.
    EXPECT_EQ(books.attachments.size(), 2u);
    EXPECT_TRUE(folder.exists(receipt)) << "detaching leaves the stored file";
}

// The stored name depends on content and extension together. Four attachments of the text "same"
// give three files: one .pdf shared by the first two, one .png, and one with no extension.
TEST_F(AttachmentsTest, EqualContentIsStoredOnce) {
    const Attachment a = attach(books, source("Scan.PDF", "same"), entryID, folder, std::nullopt, 1);
    const Attachment b = attach(books, source("scan.pdf", "same"), documentID, folder, std::nullopt, 2);
    const Attachment png = attach(books, source("scan.png", "same"), documentID, folder, std::nullopt, 3);
    const Attachment bare = attach(books, source("README", "same"), documentID, folder, std::nullopt, 4);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.file, b.file);
    EXPECT_NE(a.file, png.file);
    EXPECT_EQ(bare.file, sha256Hex("same"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.url()), fs::directory_iterator()), 3);

    // The same content on the same record again: the first attachment, nothing added.
    const Attachment again = attach(books, source("other-name.pdf", "same"), entryID, folder, "Scribe", 9);
    // The call returns the record made at time 1, so the new file name, the name "Scribe" and the
    // time 9 are all dropped.
    EXPECT_EQ(again, a);
    EXPECT_EQ(books.attachments.size(), 4u);
}

TEST_F(AttachmentsTest, RefusesWithoutChangingTheBooks) {
    const Workspace before = books;
    const fs::path file = source("a.pdf", "x");
    // The source file exists and is readable, so the unknown record id is the sole reason to
    // refuse.
    EXPECT_EQ(attachmentErrorOf([&] { (void)attach(books, file, Uuid::random(), folder, std::nullopt, 1); }),
              AttachmentError::noRecord());
    EXPECT_FALSE(fs::exists(folder.url())) << "nothing is written for an unknown record";

    // Here the record is known, so the call gets as far as reading the source. The error carries
    // the bare file name, not the whole path.
    const AttachmentError missing =
        attachmentErrorOf([&] { (void)attach(books, temp / "gone.pdf", entryID, folder, std::nullopt, 1); });
    EXPECT_EQ(missing, AttachmentError::unreadable("gone.pdf"));
    EXPECT_STREQ(missing.what(), "Couldn\u2019t read gone.pdf.");
    EXPECT_EQ(books, before);
}

// The limit is inclusive: a file of exactly sizeLimit bytes is stored and one byte more is
// refused.
TEST_F(AttachmentsTest, AcceptsFiftyMillionBytesAndNoMore) {
    const fs::path limit = source("limit.bin", "");
    // Growing an empty file fills it with zero bytes, which spares the test from building the
    // content in memory.
    fs::resize_file(limit, AttachmentFolder::sizeLimit);
    EXPECT_EQ(folder.store(limit).size, AttachmentFolder::sizeLimit);

    const fs::path over = source("Big Scan.pdf", "");
    fs::resize_file(over, AttachmentFolder::sizeLimit + 1);
    const AttachmentError error = attachmentErrorOf([&] { (void)folder.store(over); });
    EXPECT_EQ(error, AttachmentError::tooLarge("Big Scan.pdf"));
    EXPECT_STREQ(error.what(), "Big Scan.pdf is over 50 MB. Attach a smaller copy.");
}

TEST_F(AttachmentsTest, NamesThatAreNotUtf8AreStoredValidAndTheBooksStaySavable) {
    // The literal is split because a hex escape takes in as many hex digits as follow it, so
    // "\xE9f" would be read as one escape.
    const Attachment scan = attach(books,
                                   source("scan.p\xE9"
                                          "f",
                                          "scan"),
                                   entryID, folder, std::nullopt, 1);
    // The display name shows the bad byte as one replacement character, while the stored extension
    // leaves it out: .p?f becomes .pf.
    EXPECT_EQ(scan.name, "scan.p\uFFFDf");
    EXPECT_EQ(scan.file, sha256Hex("scan") + ".pf") << "the extension keeps its valid characters";
    // 0xC3 opens a two-byte sequence, but a dot follows it, so it is invalid too. Two bad bytes
    // give two replacement characters.
    const Attachment odd = attach(books, source("\xFF\xC3.PDF", "odd"), entryID, folder, std::nullopt, 2);
    EXPECT_EQ(odd.name, "\uFFFD\uFFFD.PDF");
    // Encoding the books must still work with these names in them, so the names have to be made
    // valid before they are kept.
    EXPECT_NO_THROW((void)books.encoded());
}

TEST_F(AttachmentsTest, SourcesThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    // Opening a pipe for reading normally blocks until a writer appears, and none comes here. A
    // plain open and read would hang the test.
    ASSERT_EQ(::mkfifo((temp / "pipe.pdf").c_str(), 0600), 0);
    fs::create_directory(temp / "folder.pdf");
    // Each path fails in its own way if read blindly: the pipe waits, /dev/zero never ends, and a
    // folder has no bytes to read.
    for (const fs::path& path : {temp / "pipe.pdf", fs::path("/dev/zero"), temp / "folder.pdf"}) {
        EXPECT_EQ(attachmentErrorOf([&] { (void)folder.store(path); }).errorCase(), AttachmentError::Case::unreadable)
            << path;
    }
    EXPECT_FALSE(fs::exists(folder.url()));
}

TEST_F(AttachmentsTest, ANewAttachmentsFolderIsTheUsersAlone) {
    writeText(temp / "Shop.kelvo", "books");
    // With this common umask a folder requested as 0777 would end up 0755, so 0700 below has to
    // come from the mode the code asks for. The umask belongs to the whole process and is put back
    // afterwards.
    const mode_t mask = ::umask(022);
    const Attachment receipt = attach(books, source("receipt.pdf", "receipt"), entryID, folder, std::nullopt, 1);
    ::umask(mask);
    EXPECT_EQ(permissionBits(folder.url()), 0700u);
    EXPECT_TRUE(fs::exists(folder.url(receipt)));
}

// Stored files are the user's alone whatever the books' bits: books others may read (0644) do
// not make their receipts readable by others, stored or copied to other books.
TEST_F(AttachmentsTest, StoredFilesAreTheUsersAloneWhateverTheBooksBits) {
    writeText(temp / "Shop.kelvo", "books");
    ASSERT_EQ(::chmod((temp / "Shop.kelvo").c_str(), 0644), 0);
    // A zero umask removes no bits, so the checks below see just what the code itself sets.
    const mode_t mask = ::umask(0);
    const Attachment receipt = attach(books, source("receipt.pdf", "receipt"), entryID, folder, std::nullopt, 1);
    EXPECT_EQ(permissionBits(folder.url()), 0700u);
    EXPECT_EQ(permissionBits(folder.url(receipt)), 0600u);

    writeText(temp / "Other.kelvo", "other books");
    ASSERT_EQ(::chmod((temp / "Other.kelvo").c_str(), 0664), 0);
    const AttachmentFolder other(temp / "Other.kelvo");
    // An empty result means no failures. The copy must end with private bits although Other.kelvo
    // is group-writable.
    EXPECT_TRUE(folder.copy(books.attachments, other).empty());
    ::umask(mask);
    EXPECT_EQ(permissionBits(other.url()), 0700u);
    EXPECT_EQ(permissionBits(other.url(receipt)), 0600u);
}

TEST_F(AttachmentsTest, OnlyRegularFilesInsideTheRealFolderCount) {
    writeText(temp / "elsewhere.pdf", "planted");
    const fs::path receiptSource = source("receipt.pdf", "receipt");
    const std::string stored = sha256Hex("receipt") + ".pdf";
    // Only the file name matters to exists, so the other fields are left at their defaults.
    Attachment receipt;
    receipt.file = stored;

    // A link planted under the digest name: not a stored file, and replaced, not written through.
    fs::create_directories(folder.url());
    fs::create_symlink(temp / "elsewhere.pdf", folder.url() / stored);
    EXPECT_FALSE(folder.exists(receipt));
    EXPECT_EQ(folder.store(receiptSource).file, stored);
    // The link has been replaced by a regular file. Its old target still reads "planted", so the
    // store did not write through it.
    EXPECT_FALSE(fs::is_symlink(folder.url() / stored));
    EXPECT_EQ(readFile(folder.url() / stored), "receipt");
    EXPECT_EQ(readFile(temp / "elsewhere.pdf"), "planted");
    EXPECT_TRUE(folder.exists(receipt));

    // A regular file under the name whose content is not the one it names is replaced.
    writeText(folder.url() / stored, "tampered");
    (void)folder.store(receiptSource);
    EXPECT_EQ(readFile(folder.url() / stored), "receipt");

    // An attachments folder that is itself a link is neither written through nor read.
    fs::create_directory(temp / "outside");
    fs::create_directory_symlink(temp / "outside", temp / "Linked Attachments");
    const AttachmentFolder linked(temp / "Linked.kelvo");
    EXPECT_EQ(attachmentErrorOf([&] { (void)linked.store(receiptSource); }).errorCase(),
              AttachmentError::Case::notAFolder);
    EXPECT_TRUE(fs::is_empty(temp / "outside"));
    // Both name and content are right, so the link at folder level is all that can make exists say
    // no.
    writeText(temp / "outside" / stored, "receipt");
    EXPECT_FALSE(linked.exists(receipt));
    // The same file is tried in both directions. The first copy is reported although the target
    // folder already holds that content, so the source folder is judged as well.
    Attachment record = receipt;
    record.id = Uuid::random();
    EXPECT_EQ(linked.copy({record}, folder).size(), 1u);
    EXPECT_EQ(folder.copy({record}, linked).size(), 1u) << "nor written to";
}

// A usable name is the 64 lower-case hex digits of a digest, alone or followed by a dot and one
// plain extension. Anything else is refused before it becomes a path.
TEST_F(AttachmentsTest, OnlyDigestNamesAreUsed) {
    const std::string digest = sha256Hex("content");
    // The first two digits are overwritten with capitals, so the name is upper-case hex whatever
    // the digest happens to start with.
    std::string upper = digest;
    upper[0] = 'A';
    upper[1] = 'B';
    // Near misses sit beside the plain path tricks: a digest one digit short, one digit long, with
    // a bare dot, or with two extensions. The row with a zero byte gives its length, because a
    // string built from the bare literal would stop at that byte.
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {digest + ".pdf", true},
        {digest, true},
        {digest + ".tar", true},
        {"../x", false},
        {"/etc/passwd", false},
        {"", false},
        {upper + ".pdf", false},
        {digest + ".", false},
        {digest.substr(1) + ".pdf", false},
        {digest + "0.pdf", false},
        {digest + "/../../x", false},
        {digest + ".p/df", false},
        {digest + ".p\\df", false},
        {digest + "..", false},
        {digest + "../../x", false},
        {digest + ".tar.gz", false},
        {digest + std::string(".pd\0f", 5), false},
        {"../" + digest + ".pdf", false},
    };
    // These two locals hide the fixture members of the same names.
    TempFolder temp;
    const AttachmentFolder folder(temp / "Shop.kelvo");
    for (const auto& [name, safe] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isDigestName(name), safe);
        Attachment attachment;
        attachment.file = name;
        if (safe) {
            EXPECT_EQ(folder.url(attachment), folder.url() / name);
        } else {
            const AttachmentError error = attachmentErrorOf([&] { (void)folder.url(attachment); });
            EXPECT_EQ(error.errorCase(), AttachmentError::Case::unsafeName);
            EXPECT_EQ(error.fileName(), name);
            // An unsafe name makes exists throw instead of answering false, so callers can tell it
            // from a file that is merely absent.
            EXPECT_EQ(attachmentErrorOf([&] { (void)folder.exists(attachment); }).errorCase(),
                      AttachmentError::Case::unsafeName);
        }
    }
}

TEST_F(AttachmentsTest, UnsafeNameSentenceIsPrintable) {
    // The length 6 keeps the zero byte and the letter after it in the name.
    const AttachmentError error = AttachmentError::unsafeName(std::string("../a\0b", 6));
    EXPECT_EQ(std::string(error.what()).find('\0'), std::string::npos);
    // what() gives a C string, which a zero byte would end early. Showing it as a question mark
    // keeps the rest of the sentence visible.
    EXPECT_NE(std::string(error.what()).find("../a?b"), std::string::npos);
}

// Two books files side by side: the other books' stored files are copied into this folder.
class AttachmentsCopyTest : public AttachmentsTest {
protected:
    AttachmentsCopyTest() : otherFolder(temp / "Other.kelvo") {}

    // Puts a real file into the other folder and returns a record that matches it. The record is
    // not added to any books, since copy works from the list it is given.
    Attachment stored(const std::string& content, const std::string& extension = "pdf") {
        const StoredFile file = otherFolder.store(source("s." + extension, content));
        return Attachment{Uuid::random(), entryID, "s." + extension, file.file, file.size, 0, std::nullopt};
    }

    AttachmentFolder otherFolder;
};

TEST_F(AttachmentsCopyTest, CopiesMissingFilesAndSkipsTheRest) {
    const Attachment a = stored("a");
    const Attachment b = stored("b");
    // This record has a valid name but no file behind it.
    Attachment gone = a;
    gone.file = sha256Hex("never stored") + ".pdf";
    EXPECT_TRUE(otherFolder.copy({}, folder).empty());
    EXPECT_FALSE(fs::exists(folder.url())) << "an empty list makes no folder";

    (void)folder.store(source("b.pdf", "b"));
    const fs::path bHere = folder.url() / b.file;
    ::chmod(bHere.c_str(), 0600);
    // Neither the absent file nor the record listed twice counts as a failure, so the result is
    // empty.
    EXPECT_TRUE(otherFolder.copy({a, b, gone, a}, folder).empty());
    EXPECT_EQ(readFile(folder.url() / a.file), "a");
    EXPECT_EQ(fs::status(bHere).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << "a file already there is left untouched";
    EXPECT_FALSE(fs::exists(folder.url() / gone.file));
}

TEST_F(AttachmentsCopyTest, ReportsEachFailedFileAndGoesOn) {
    const Attachment first = stored("first");
    const Attachment last = stored("last");
    // The path it names does exist, as written below, so the refusal must come from the name and
    // not from a missing file.
    Attachment escaping = first;
    escaping.id = Uuid::random();
    escaping.file = "../Other.kelvo";
    writeText(temp / "Other.kelvo", "secret books");
    Attachment damaged = first;
    damaged.id = Uuid::random();
    // The name promises the digest of "promised" but the file holds "something else", so the
    // content has to be hashed during the copy.
    damaged.file = sha256Hex("promised") + ".pdf";
    writeText(otherFolder.url() / damaged.file, "something else");

    // The two bad records sit between two good ones. Failures come back in list order, and the
    // last file is still copied.
    const std::vector<AttachmentCopyFailure> failures = otherFolder.copy({first, escaping, damaged, last}, folder);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].attachmentID, escaping.id);
    EXPECT_EQ(failures[0].reason, AttachmentError::unsafeName("../Other.kelvo").what());
    EXPECT_EQ(failures[1].attachmentID, damaged.id);
    EXPECT_EQ(failures[1].reason, AttachmentError::damaged(damaged.file).what());
    EXPECT_EQ(readFile(folder.url() / first.file), "first");
    EXPECT_EQ(readFile(folder.url() / last.file), "last");
    EXPECT_FALSE(fs::exists(folder.url() / damaged.file)) << "no wrong content under a digest name";
    // Exactly the two good files are there, so a failed copy leaves no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.url()), fs::directory_iterator()), 2);
}

TEST_F(AttachmentsCopyTest, DoesNotFollowLinksOutOfTheFolder) {
    writeText(temp / "secret.txt", "secret");
    fs::create_directories(otherFolder.url());
    Attachment linked = stored("x");
    // The name is the true digest of the link's target, so a content check alone would let it
    // through. The link itself has to be refused.
    linked.file = sha256Hex("secret") + ".txt";
    fs::create_symlink(temp / "secret.txt", otherFolder.url() / linked.file);

    const std::vector<AttachmentCopyFailure> failures = otherFolder.copy({linked}, folder);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, linked.file);
    EXPECT_FALSE(fs::exists(folder.url() / linked.file));
}

TEST_F(AttachmentsCopyTest, AFolderThatCannotBeMadeIsReportedForEachFile) {
    const Attachment a = stored("a");
    const Attachment b = stored("b");
    // A regular file takes the folder's path, so the folder can't be created. The copy must report
    // both records and leave that file as it was.
    writeText(folder.url(), "a file where the folder should be");

    const std::vector<AttachmentCopyFailure> failures = otherFolder.copy({a, b}, folder);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].file, a.file);
    EXPECT_EQ(failures[1].file, b.file);
    EXPECT_EQ(readFile(folder.url()), "a file where the folder should be");
}

} // namespace
} // namespace kelvo
