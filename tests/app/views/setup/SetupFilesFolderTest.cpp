/*
 * Checks where the copies of files handed over for setup are kept, how they are named and
 * protected, and how the list of them in the books changes. Most tests call SetupFilesFolder
 * directly on real files in a temporary folder, and the last goes through SetupStore to see
 * copying and listing work together. folder() decides the place, copyInto() puts a copy there and
 * returns its path or nothing, and the list functions work on plain paths without touching the
 * disk. File modes and symbolic links are part of what is checked, so the tests rely on a POSIX
 * system.
 */
#include <sys/stat.h>

#include <fstream>

#include <QUndoGroup>
#include <gtest/gtest.h>

#include "SetupTestBooks.h"
#include "app/views/setup/model/SetupFilesFolder.h"
#include "app/views/setup/SetupStore.h"
#include "core/platform/FileIO.h"
#include "support/TempFolder.h"

namespace kelvo::setup_files_folder_test {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Makes the parent folders as needed and replaces any file already there. The stream is a
// temporary, closed at the end of its statement, so the text is on disk before the path is
// returned.
fs::path write(const fs::path& path, const std::string& text = "data") {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
}

// The folder is named after the books and sits beside their file, or in the given documents folder
// while the books have no file.
TEST(SetupFilesFolderTest, TheFolderStaysBesideTheBooksWhateverTheirName) {
    const fs::path books = "/home/you/Books/Dental.kelvo";
    EXPECT_EQ(SetupFilesFolder::folder(books, "/home/you/Documents", "Dental Care"),
              fs::path("/home/you/Books/Dental Care Setup files"));
    EXPECT_EQ(SetupFilesFolder::folder(std::nullopt, "/home/you/Documents", "Dental Care"),
              fs::path("/home/you/Documents/Dental Care Setup files"));
    // Names that would climb out of the folder, add a level or hold a line break. Whatever they
    // turn into must be a single path component directly under the books' folder.
    for (const std::string name : {"../../etc", "a/b", "..", "x\ny"}) {
        const fs::path folder = SetupFilesFolder::folder(books, "/d", name);
        EXPECT_EQ(folder.parent_path(), fs::path("/home/you/Books")) << name;
        EXPECT_EQ(folder.filename().string().find('/'), std::string::npos) << name;
        EXPECT_NE(folder.filename(), fs::path("..")) << name;
    }
}

TEST(SetupFilesFolderTest, CopiesTakeTheFirstFreeNumberedName) {
    TempFolder temp;
    const fs::path folder = temp / "Books Setup files";
    const fs::path outside = write(temp / "in" / "Balance.xlsx");
    // Takes number 2 before any copy is made, so the second copy has to look at the disk and go on
    // to 3.
    write(folder / "Balance 2.xlsx", "put there by hand");

    EXPECT_EQ(SetupFilesFolder::copyInto(folder, outside), (folder / "Balance.xlsx").string());
    EXPECT_EQ(SetupFilesFolder::copyInto(folder, outside), (folder / "Balance 3.xlsx").string())
        << "an item not in the list takes its name too";
    EXPECT_EQ(SetupFilesFolder::copyInto(folder, folder / "Balance.xlsx"), (folder / "Balance.xlsx").string())
        << "the copy itself is not copied again";
    // Shows that the call above made no further copy: 4 would have been the next free number.
    EXPECT_FALSE(fs::exists(folder / "Balance 4.xlsx"));

    const fs::path bare = write(temp / "in" / "README");
    EXPECT_EQ(SetupFilesFolder::copyInto(folder, bare), (folder / "README").string());
    EXPECT_EQ(SetupFilesFolder::copyInto(folder, bare), (folder / "README 2.").string());
    // Only the last extension counts, so the number goes between "books.tar" and ".gz".
    const fs::path twice = write(temp / "in" / "books.tar.gz");
    EXPECT_EQ(SetupFilesFolder::copyInto(folder, twice), (folder / "books.tar.gz").string());
    EXPECT_EQ(SetupFilesFolder::copyInto(folder, twice), (folder / "books.tar 2.gz").string());

    write(temp / "in" / "statements" / "march.csv");
    // The trailing slash matters: filename() of such a path is empty in std::filesystem, so a name
    // taken straight from it would be blank.
    const std::optional<std::string> copied = SetupFilesFolder::copyInto(folder, temp / "in" / "statements/");
    ASSERT_TRUE(copied);
    EXPECT_TRUE(fs::exists(fs::path(*copied) / "march.csv")) << "a folder is copied with its contents";
    // A source that does not exist gives no path, which callers must check before listing the
    // result.
    EXPECT_FALSE(SetupFilesFolder::copyInto(folder, temp / "in" / "missing.pdf"));
}

// The copies hold the business's figures: the user's alone whatever the bits of what was chosen.
TEST(SetupFilesFolderTest, CopiesAreTheUsersAloneWhateverTheOriginalsBits) {
    TempFolder temp;
    const fs::path folder = temp / "Books Setup files";
    const fs::path sheet = write(temp / "in" / "Balance.xlsx", "figures");
    const fs::path inner = write(temp / "in" / "statements" / "march.csv", "rows");
    fs::permissions(sheet, fs::perms(0644));
    fs::permissions(inner, fs::perms(0644));
    fs::permissions(inner.parent_path(), fs::perms(0755));
    // With the mask cleared, new files get exactly the bits the copying code asks for. A usual
    // mask could hide a request that is too wide. The mask belongs to the whole process, so it is
    // put back before the first ASSERT, which may leave the test early.
    const mode_t mask = ::umask(0);
    const std::optional<std::string> file = SetupFilesFolder::copyInto(folder, sheet);
    const std::optional<std::string> copied = SetupFilesFolder::copyInto(folder, inner.parent_path());
    ::umask(mask);
    ASSERT_TRUE(file);
    ASSERT_TRUE(copied);
    // The setup folder did not exist before, so its 0700 comes from copyInto as well. Files get
    // 0600, since they need no execute bit, and the rule reaches down to files inside a copied
    // folder.
    EXPECT_EQ(permissionBits(folder), 0700u);
    EXPECT_EQ(permissionBits(*file), 0600u);
    EXPECT_EQ(readFile(*file), "figures");
    EXPECT_EQ(permissionBits(*copied), 0700u);
    EXPECT_EQ(permissionBits(fs::path(*copied) / "march.csv"), 0600u);
}

// A chosen folder is copied as its own regular files and folders: a link in it is left out,
// whether it leads out of the folder or back into it, and the copy of the books' own folder
// does not copy itself into itself.
TEST(SetupFilesFolderTest, AFolderCopyTakesRegularFilesOnlyAndFollowsNoLink) {
    TempFolder temp;
    const fs::path books = temp / "Books";
    write(books / "Books.kelvo");
    write(books / "statements" / "march.csv");
    const fs::path secret = write(temp / "elsewhere" / "secret.txt");
    // Three kinds of link: to a file outside, to a folder outside, and back to the folder being
    // copied, which would never end if followed.
    fs::create_symlink(secret, books / "statements" / "secret.txt");
    fs::create_directory_symlink(temp / "elsewhere", books / "elsewhere");
    fs::create_directory_symlink(books, books / "statements" / "loop");
    // The books' file lies in the folder to be copied, so the destination is inside the source.
    const fs::path folder = SetupFilesFolder::folder(books / "Books.kelvo", temp.path(), "Books");

    const std::optional<std::string> copied = SetupFilesFolder::copyInto(folder, books);
    ASSERT_TRUE(copied);
    const fs::path copy(*copied);
    EXPECT_TRUE(fs::is_regular_file(copy / "Books.kelvo"));
    EXPECT_TRUE(fs::is_regular_file(copy / "statements" / "march.csv"));
    // symlink_status looks at the link itself. A plain exists() follows it and would overlook a
    // copied link whose target is gone.
    for (const fs::path& left : {copy / "statements" / "secret.txt", copy / "elsewhere", copy / "statements" / "loop"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(left))) << left;
    EXPECT_FALSE(fs::exists(copy / fs::relative(folder, books))) << "the copy is not copied into itself";
    // The iterator does not enter linked folders by default, so this walk ends even if the loop
    // had been copied.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy))
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
}

// The user picks a link to the books' own folder (a shortcut on the desktop): the folder it
// leads to is copied once, and the copy's own folder, reached there under the link's name, is
// not copied into itself.
TEST(SetupFilesFolderTest, AChosenLinkToTheBooksFolderIsCopiedOnceWithoutItsCopy) {
    TempFolder temp;
    const fs::path books = temp / "Books";
    write(books / "Books.kelvo");
    write(books / "statements" / "march.csv");
    // The link's name differs from the folder's, so comparing paths as text would not show that
    // the destination lies inside the source.
    const fs::path shortcut = temp / "desktop" / "My books";
    fs::create_directories(shortcut.parent_path());
    fs::create_directory_symlink(books, shortcut);
    const fs::path folder = SetupFilesFolder::folder(books / "Books.kelvo", temp.path(), "Books");
    // Made before the pick, as the files stage makes it when it first copies a file.
    fs::create_directories(folder);

    const std::optional<std::string> copied = SetupFilesFolder::copyInto(folder, shortcut);
    ASSERT_TRUE(copied);
    const fs::path copy(*copied);
    EXPECT_EQ(copy.parent_path(), folder);
    EXPECT_TRUE(fs::is_regular_file(copy / "Books.kelvo"));
    EXPECT_TRUE(fs::is_regular_file(copy / "statements" / "march.csv"));
    EXPECT_FALSE(fs::exists(copy / folder.filename())) << "the copy is not copied into itself";
    // Counting the items catches anything extra that the checks by name would not notice.
    std::size_t items = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy)) {
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
        ++items;
    }
    EXPECT_EQ(items, 3U); // Books.kelvo, statements, statements/march.csv
}

TEST(SetupFilesFolderTest, TheListNeverHoldsAPathTwice) {
    using List = std::vector<std::string>;
    // "b" is already listed and "c" is given twice; each appears once, in the order first met.
    EXPECT_EQ(SetupFilesFolder::added({"a", "b"}, {"b", "c", "c"}), (List{"a", "b", "c"}));
    EXPECT_EQ(SetupFilesFolder::relocated({"a", "old", "c"}, "old", "new"), (List{"a", "new", "c"}));
    // Moving an entry onto a path already in the list drops the old entry instead of listing the
    // path twice. Moving it onto itself changes nothing, and an unknown old path does not add the
    // new one.
    EXPECT_EQ(SetupFilesFolder::relocated({"a", "old", "c"}, "old", "c"), (List{"a", "c"}));
    EXPECT_EQ(SetupFilesFolder::relocated({"a", "old"}, "old", "old"), (List{"a", "old"}));
    EXPECT_EQ(SetupFilesFolder::relocated({"a"}, "gone", "new"), (List{"a"}));
    // Every occurrence goes, not just the first.
    EXPECT_EQ(SetupFilesFolder::removed({"a", "b", "a"}, "a"), (List{"b"}));
    // The extension is compared without regard to case.
    EXPECT_TRUE(SetupFilesFolder::isSpreadsheet("/x/Statement.CSV"));
    EXPECT_TRUE(SetupFilesFolder::isSpreadsheet("/x/a.numbers"));
    EXPECT_FALSE(SetupFilesFolder::isSpreadsheet("/x/a.pdf"));
}

// The list must hold only copies that were really made, and a call that made none must leave
// nothing to undo.
TEST(SetupFilesFolderTest, AddingFilesIsOneEditAndNothingWhenNoCopyWorked) {
    TempFolder temp;
    const fs::path file = temp / "Books.kelvo";
    SetupStoreFixture fixture(setupBooks("Books"), WorkspaceFile(file));
    AppStore& store = fixture.store;
    SetupStore::addFiles(store, {temp / "missing.pdf"});
    EXPECT_TRUE(store.workspace().setup.files.empty());
    EXPECT_FALSE(store.undoGroup()->canUndo());

    const fs::path a = write(temp / "in" / "a.csv");
    const fs::path b = write(temp / "in" / "b.pdf");
    // A missing file is passed over without stopping the rest. The second "a" comes from outside
    // the folder again, so it gets a copy of its own, "a 2.csv".
    SetupStore::addFiles(store, {a, temp / "missing.pdf", b, a});
    const fs::path folder = temp / "Books Setup files";
    EXPECT_EQ(store.workspace().setup.files,
              (std::vector<std::string>{(folder / "a.csv").string(), (folder / "b.pdf").string(),
                                        (folder / "a 2.csv").string()}));

    // A file already in the folder is returned by its own path, which the list then recognises as
    // a duplicate.
    SetupStore::addFiles(store, {folder / "a.csv"});
    EXPECT_EQ(store.workspace().setup.files.size(), 3u) << "a copy already listed is not listed again";

    fs::remove(folder / "b.pdf");
    EXPECT_FALSE(SetupFilesFolder::size((folder / "b.pdf").string()));
    const fs::path found = write(temp / "elsewhere" / "b-found.pdf");
    // The file found elsewhere is copied into the folder under its own name, and its path takes
    // the old one's place at index 1, so the order of the list is kept.
    SetupStore::relocateFile(store, (folder / "b.pdf").string(), found);
    EXPECT_EQ(store.workspace().setup.files[1], (folder / "b-found.pdf").string());

    SetupStore::removeFile(store, (folder / "a.csv").string());
    EXPECT_EQ(store.workspace().setup.files.size(), 2u);
    EXPECT_TRUE(fs::exists(folder / "a.csv")) << "the copy stays on disk";
}

} // namespace
} // namespace kelvo::setup_files_folder_test
