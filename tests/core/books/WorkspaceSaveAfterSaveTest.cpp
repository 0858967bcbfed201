#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "core/books/Workspace.h"
#include "core/books/WorkspaceError.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/Sha256.h"
#include "support/FullBooks.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Every record list of the books.
constexpr auto bookLists =
    std::make_tuple(&Workspace::accounts, &Workspace::entries, &Workspace::contacts, &Workspace::taxCodes,
                    &Workspace::recurring, &Workspace::documents, &Workspace::reconciliations, &Workspace::taxFilings,
                    &Workspace::reportNotes, &Workspace::history, &Workspace::scenarios, &Workspace::budgets,
                    &Workspace::goals, &Workspace::brands, &Workspace::importRules, &Workspace::proposals,
                    &Workspace::proposalOutcomes, &Workspace::pending, &Workspace::attachments, &Workspace::holdings,
                    &Workspace::trades, &Workspace::revaluations, &Workspace::setupNotes);
constexpr std::size_t listCount = std::tuple_size_v<decltype(bookLists)>;

// Calls `visit(list)` on the books' list number `which`.
template <typename Visit>
void withList(Workspace& books, std::size_t which, Visit visit) {
    std::size_t at = 0;
    std::apply([&](auto... member) { ((at++ == which ? visit(books.*member) : void()), ...); }, bookLists);
}

// A copy of `record` that writes other bytes: a new id, or for a record without one another date.
template <typename T>
T variant(const T& record, std::mt19937& random) {
    T copy = record;
    if constexpr (requires { copy.id = Uuid::random(); }) {
        copy.id = Uuid::random();
    } else {
        copy.date += std::uniform_int_distribution<int>(1, 1'000'000)(random);
    }
    return copy;
}

// The full books with every list grown to more than two chunks of storage.
Workspace largeFullBooks(std::mt19937& random) {
    Workspace books = test::fullBooks();
    for (std::size_t which = 0; which < listCount; ++which) {
        withList(books, which, [&](auto& list) {
            EXPECT_FALSE(list.empty()) << "list " << which << " has a record to copy";
            const auto record = list.front();
            while (list.size() < 520) list.append(variant(record, random));
        });
    }
    return books;
}

// One random edit of one list, of any kind a list makes: append, insert, replace, erase,
// erase of many, a new list of the same records, clear.
void editOneList(Workspace& books, std::mt19937& random) {
    const std::size_t which = std::uniform_int_distribution<std::size_t>(0, listCount - 1)(random);
    withList(books, which, [&](auto& list) {
        using List = std::decay_t<decltype(list)>;
        const auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
        if (list.empty()) {
            const auto full = test::fullBooks();
            Workspace copy = full;
            withList(copy, which, [&](auto& fresh) {
                if constexpr (std::is_same_v<std::decay_t<decltype(fresh)>, List>) list = fresh;
            });
            return;
        }
        const auto one = list[pick(list.size())];
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0:
        case 1: list.append(variant(one, random)); break;
        case 2: list.insert(pick(list.size()), variant(one, random)); break;
        case 3:
        case 4: list.replace(pick(list.size()), variant(one, random)); break;
        case 5: list.erase(pick(list.size())); break;
        case 6: {
            std::size_t n = 0;
            list.eraseIf([&](const auto&) { return ++n % 97 == 0; });
            break;
        }
        default: {
            std::vector<typename List::Element> elements = list.elements();
            std::shuffle(elements.begin(), elements.end(), random);
            if (elements.size() > 1000) elements.resize(1000);
            list = List::fromElements(std::move(elements));
        }
        }
    });
}

std::string fileText(const std::filesystem::path& path) { return std::string(FileSnapshot(path).text()); }

// Whether the file holds exactly `expected`; else where it first differs (a whole diff of texts
// this long would not fit in a test's memory).
::testing::AssertionResult holds(const std::filesystem::path& path, const std::string& expected) {
    const std::string text = fileText(path);
    if (text == expected) return ::testing::AssertionSuccess();
    const auto [differs, ignored] = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(differs - text.begin());
    return ::testing::AssertionFailure() << "the file of " << text.size() << " bytes differs from the " << expected.size()
                                         << " of a whole encode at byte " << at << ": \"" << text.substr(at, 80)
                                         << "\" where a whole encode has \"" << expected.substr(at, 80) << "\"";
}

TEST(WorkspaceSaveAfterSaveTest, EverySaveAfterRandomEditsWritesTheBytesOfAWholeEncode) {
    TempFolder folder;
    std::mt19937 random(20260108);
    Workspace books = largeFullBooks(random);
    WorkspaceFile file(folder.path() / "Books.kelvo");
    file.save(books);
    ASSERT_TRUE(holds(file.path(), books.encoded()));
    for (int save = 0; save < 24; ++save) {
        // A few edits between saves, in place (lists and chunks only the save's runs share).
        const int edits = std::uniform_int_distribution<int>(1, 4)(random);
        for (int i = 0; i < edits; ++i) editOneList(books, random);
        if (save % 5 == 0) books.name = "Books " + std::to_string(save);
        if (save % 7 == 0) books.history.clear();
        // As the window app saves: through a copy of the file, taken back after.
        WorkspaceFile copy = file;
        copy.save(books);
        file = std::move(copy);
        ASSERT_TRUE(holds(file.path(), books.encoded())) << "save " << save;
    }
    const std::string written = fileText(file.path());
    EXPECT_EQ(Workspace::decode(written), books);
    EXPECT_EQ(file.lastSeen()->sha256, sha256Hex(written)) << "the digest of the bytes written, taken when asked";
}

TEST(WorkspaceSaveAfterSaveTest, BooksReadFromDiskSaveAsAWholeEncodeWhateverTheFileLayout) {
    TempFolder folder;
    std::mt19937 random(7);
    const Workspace books = largeFullBooks(random);
    const std::filesystem::path path = folder.path() / "Books.kelvo";
    // The same books in a layout this program does not write (no white space at all).
    test::writeText(path, encodeJson(books));
    WorkspaceFile file(path);
    Workspace loaded = file.load();
    ASSERT_EQ(loaded, books);
    for (int save = 0; save < 12; ++save) {
        file.save(loaded);
        ASSERT_TRUE(holds(path, loaded.encoded())) << "save " << save;
        editOneList(loaded, random);
        // Now and then another program's save, read back in: its books share nothing saved here.
        if (save % 4 == 3) {
            WorkspaceFile other(path);
            (void)other.load();
            other.save(loaded, WorkspaceFile::SaveMode::overwrite);
            loaded = file.load();
        }
    }
}

// Large books loaded are encoded beside a moment later, for the first save to copy what it did
// not change: its bytes are still those of a whole encode, whether the save comes before or
// after that encoding is done, and whatever the save changed.
TEST(WorkspaceSaveAfterSaveTest, TheFirstSaveAfterALoadWritesTheBytesOfAWholeEncode) {
    TempFolder folder;
    std::mt19937 random(11);
    const std::filesystem::path path = folder.path() / "Books.kelvo";
    writeBooksFile(largeFullBooks(random), path);
    const auto before = BooksDigest::setBesideDelay(std::chrono::milliseconds{0});
    for (const int wait : {0, 1500}) {
        WorkspaceFile file(path);
        Workspace books = file.load();
        std::this_thread::sleep_for(std::chrono::milliseconds{wait});
        editOneList(books, random);
        books.name = "Edited " + std::to_string(wait);
        file.save(books);
        EXPECT_TRUE(holds(path, books.encoded())) << "after " << wait << " ms";
    }
    BooksDigest::setBesideDelay(before);
}

// A save the system stops half-way (a file size limit, as a full disk) leaves the file as the
// last save wrote it, nothing beside it; the saves after it, which copy what the last save that
// went through kept, still write the bytes of a whole encode.
TEST(WorkspaceSaveAfterSaveTest, ASaveStoppedHalfWayLeavesTheLastSaveAndTheNextWritesAWholeEncode) {
    TempFolder folder;
    std::mt19937 random(5);
    Workspace books = largeFullBooks(random);
    WorkspaceFile file(folder.path() / "Books.kelvo");
    file.save(books);
    editOneList(books, random);
    file.save(books);
    const std::string saved = fileText(file.path());
    for (const std::size_t limit : {saved.size() / 2, saved.size() - 10}) {
        editOneList(books, random);
        books.name = "Stopped at " + std::to_string(limit);
        {
            const test::ScopedFileSizeLimit stop(limit);
            EXPECT_THROW(file.save(books), FileError) << "limit " << limit;
        }
        EXPECT_TRUE(holds(file.path(), saved)) << "limit " << limit;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Books.kelvo"}) << "no temporary file is left";
        EXPECT_FALSE(file.changedOnDisk());
    }
    file.save(books);
    ASSERT_TRUE(holds(file.path(), books.encoded()));
    editOneList(books, random);
    file.save(books);
    EXPECT_TRUE(holds(file.path(), books.encoded()));
}

TEST(WorkspaceSaveAfterSaveTest, TheGuardStillFindsAnotherProgramsWriteAfterASaveAfterASave) {
    TempFolder folder;
    std::mt19937 random(3);
    Workspace books = largeFullBooks(random);
    WorkspaceFile file(folder.path() / "Books.kelvo");
    file.save(books);
    editOneList(books, random);
    file.save(books);
    // Another program touches the file's times: only the content can tell, and it is as written.
    std::string text = fileText(file.path());
    const timespec later[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.path().c_str(), later, 0), 0);
    EXPECT_FALSE(file.changedOnDisk());
    editOneList(books, random);
    file.save(books);
    ASSERT_TRUE(holds(file.path(), books.encoded()));
    // Another program writes as many bytes, one of them changed.
    text = fileText(file.path());
    text[text.size() / 2] = text[text.size() / 2] == 'a' ? 'b' : 'a';
    test::writeText(file.path(), text);
    EXPECT_TRUE(file.changedOnDisk());
    editOneList(books, random);
    EXPECT_THROW(file.save(books), WorkspaceError);
    EXPECT_TRUE(holds(file.path(), text)) << "left as the other program wrote it";
}

} // namespace
} // namespace kelvo
