#include <QUndoGroup>

#include <gtest/gtest.h>

#include "app/store/AppLaunch.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/NewWorkspace.h"
#include "app/store/RecentWorkspace.h"
#include "core/books/Attachments.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "support/DocumentShop.h"
#include "support/EditingBooks.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::EditingBooks;
using test::TempFolder;

// Panels that give the answers a test put in, and a file manager that records what it was asked.
struct ScriptedPanels final : FilePanels {
    std::optional<std::filesystem::path> answer;
    QString lastTitle;
    QString lastName;
    std::optional<std::filesystem::path> saveBooks(const QString& title, const QString& fileName) override {
        lastTitle = title;
        lastName = fileName;
        return answer;
    }
    std::optional<std::filesystem::path> openBooks(const QString& title) override {
        lastTitle = title;
        return answer;
    }
};

struct RecordingFileManager final : FileManager {
    std::vector<std::filesystem::path> revealed;
    int trashShown = 0;
    void reveal(const std::filesystem::path& file) override { revealed.push_back(file); }
    void showTrash() override { ++trashShown; }
};

Contact commandContact(const std::string& name) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    return contact;
}

bool commandBooksHold(const Workspace& books, const std::string& contact) {
    for (const Contact& each : books.contacts) {
        if (each.name == contact) return true;
    }
    return false;
}

// Books files in a folder of their own, the data folder with the demo books beside them, and a
// store on the first file, with scripted panels. The trash is the test's own (XDG_DATA_HOME).
struct CommandsFixture {
    TempFolder folder;
    // The data folder, and with it the home trash, is made by the first trashing.
    test::ScopedEnvironment dataHome{"XDG_DATA_HOME", (folder / "data").string()};
    Preferences preferences{folder / "preferences.json"};
    std::filesystem::path support = folder / "Kelvo";
    const Uuid demoID = Uuid::random();
    std::shared_ptr<ScriptedPanels> panels = std::make_shared<ScriptedPanels>();
    std::shared_ptr<RecordingFileManager> fileManager = std::make_shared<RecordingFileManager>();
    std::unique_ptr<AppStore> store;

    std::filesystem::path books(const std::string& name, std::vector<std::string> contacts = {}) {
        EditingBooks made;
        made.books.name = name;
        for (const std::string& contact : contacts) made.books.contacts.append(commandContact(contact));
        const std::filesystem::path path = folder / (name + ".kelvo");
        writeBooksFile(made.books, path);
        return path;
    }

    SampleBooks samples() const {
        SampleBooks result;
        result.demo = [id = demoID] {
            Workspace demo = EditingBooks().books;
            demo.id = id;
            demo.name = "Demo";
            return demo;
        };
        result.isSample = [id = demoID](const Workspace& books) { return books.id == id; };
        result.demoVersion = 3;
        return result;
    }

    void open(const std::filesystem::path& path) {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.panels = panels;
        options.fileManager = fileManager;
        options.supportFolder = support;
        options.samples = samples();
        WorkspaceFile file(path);
        Workspace loaded = file.load();
        store = std::make_unique<AppStore>(std::move(loaded), std::move(file), options);
        store->remember(*store->file());
    }
};

TEST(WorkspaceFileCommandsTest, TheRecentListShowsEachExistingFileOnceWithItsSummary) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha");
    const std::filesystem::path b = f.books("Beta");
    test::writeText(f.folder / "Broken.kelvo", "{ not books");
    f.open(a);
    f.store->setRecentPaths({a.string(), (f.folder / "." / "Beta.kelvo").string(), b.string(),
                             (f.folder / "Gone.kelvo").string(), (f.folder / "Broken.kelvo").string()});
    f.store->update([](Workspace& books) { books.name = "Alpha (renamed)"; }); // not saved yet

    const std::vector<RecentWorkspace> rows = f.store->recentWorkspaces();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].url, a);
    EXPECT_EQ(rows[0].summary.name, "Alpha (renamed)");
    EXPECT_EQ(rows[1].url, b);
    EXPECT_EQ(rows[1].summary.name, "Beta");
    EXPECT_EQ(rows[2].summary.name, "Broken");
    EXPECT_EQ(rows[2].summary.profile, BusinessProfile{});

    // The index counts the rows shown; one past the end does nothing and leaves the switcher.
    f.store->setSwitcherOpen(true);
    f.store->switchToRecent(3);
    EXPECT_TRUE(f.store->isSwitcherOpen());
    f.store->switchToRecent(0); // the open file: the switcher closes, nothing else changes
    EXPECT_FALSE(f.store->isSwitcherOpen());
    EXPECT_EQ(f.store->workspace().name, "Alpha (renamed)");
    f.store->switchToRecent(1);
    EXPECT_EQ(f.store->workspace().name, "Beta");
}

TEST(WorkspaceFileCommandsTest, RemovingTheOpenFileFromTheListOpensTheNextOneFirst) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha");
    const std::filesystem::path b = f.books("Beta");
    f.open(b);
    f.store->open(a); // recent: Alpha, Beta
    f.store->removeFromList(f.folder / "." / "Alpha.kelvo");
    EXPECT_EQ(f.store->workspace().name, "Beta");
    EXPECT_EQ(f.store->recentPaths(), std::vector<std::string>{b.string()});
    EXPECT_TRUE(std::filesystem::exists(a)); // the file stays

    // A file that is not open goes without a switch.
    f.store->setRecentPaths({b.string(), a.string()});
    f.store->removeFromList(a);
    EXPECT_EQ(f.store->workspace().name, "Beta");
    EXPECT_EQ(f.store->recentPaths(), std::vector<std::string>{b.string()});
}

TEST(WorkspaceFileCommandsTest, TrashingMovesTheFileAndItsBackupsAndOffersTheTrash) {
    for (const bool withBackups : {false, true}) {
        SCOPED_TRACE(withBackups ? "with backups" : "file only");
        CommandsFixture f;
        const std::filesystem::path a = f.books("Alpha");
        const std::filesystem::path b = f.books("Beta");
        f.open(b);
        f.store->open(a);
        f.store->backUp();
        ASSERT_TRUE(std::filesystem::exists(WorkspaceFile(a).backupDirectory()));

        f.store->moveToTrash(a, withBackups);
        EXPECT_EQ(f.store->workspace().name, "Beta");
        EXPECT_FALSE(std::filesystem::exists(a));
        EXPECT_EQ(std::filesystem::exists(WorkspaceFile(a).backupDirectory()), !withBackups);
        EXPECT_EQ(f.store->recentPaths(), std::vector<std::string>{b.string()});
        ASSERT_TRUE(f.store->toast());
        EXPECT_EQ(f.store->toast()->text, "Moved “Alpha” to the Trash");
        f.store->toast()->action();
        EXPECT_EQ(f.fileManager->trashShown, 1);
    }
}

// The home trash is made in a data folder that does not exist yet, never in the current folder;
// a data folder that cannot be made refuses the trashing with a sentence and moves nothing.
TEST(WorkspaceFileCommandsTest, TrashingGoesToTheHomeTrashOrIsRefusedNeverToTheCurrentFolder) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha");
    const std::filesystem::path b = f.books("Beta");
    const std::filesystem::path c = f.books("Gamma");
    f.open(b);
    TempFolder current;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(current.path());
    f.store->moveToTrash(a, false);
    {
        test::writeText(f.folder / "plain-file", "not a folder");
        const test::ScopedEnvironment blocked("XDG_DATA_HOME", (f.folder / "plain-file" / "data").string());
        f.store->moveToTrash(c, false);
    }
    std::filesystem::current_path(before);

    EXPECT_TRUE(std::filesystem::exists(f.folder / "data" / "Trash" / "files" / "Alpha.kelvo"));
    EXPECT_TRUE(std::filesystem::is_empty(current.path()));
    EXPECT_TRUE(std::filesystem::exists(c));
    ASSERT_TRUE(f.store->alert());
    EXPECT_EQ(f.store->alert()->title, "Couldn’t move it to the Trash");
    EXPECT_TRUE(f.store->alert()->message.contains("plain-file")) << f.store->alert()->message.toStdString();
}

TEST(WorkspaceFileCommandsTest, ATrashThatFailsAfterTheSwitchLeavesTheAppOnTheOtherBooks) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha");
    const std::filesystem::path b = f.books("Beta");
    f.open(b);
    f.store->open(a);
    // The file goes from under the app once the switch away from it is made: nothing is left
    // to move.
    QObject::connect(f.store.get(), &AppStore::fileChanged, [&a] { std::filesystem::remove(a); });
    f.store->moveToTrash(a, false);
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_EQ(f.store->workspace().name, "Beta");
    ASSERT_TRUE(f.store->alert());
    EXPECT_EQ(f.store->alert()->title, "Couldn’t move it to the Trash");
    EXPECT_EQ(f.store->recentPaths().front(), b.string());
    EXPECT_FALSE(f.store->toast());
}

TEST(WorkspaceFileCommandsTest, TrashingTheOpenSampleWithNothingElseOpensFreshSamplesElsewhere) {
    CommandsFixture f;
    const std::filesystem::path sample = AppLaunch::sampleURL(f.support);
    WorkspaceFile(sample).save(f.samples().demo());
    f.open(sample);
    ASSERT_EQ(f.store->recentPaths(), std::vector<std::string>{sample.string()});

    f.store->moveToTrash(sample, false);
    ASSERT_TRUE(f.store->file());
    EXPECT_EQ(f.store->file()->path(), f.support / "Kelvo Sample 2.kelvo");
    EXPECT_EQ(f.store->workspace().name, "Demo");
    EXPECT_FALSE(std::filesystem::exists(sample));
    ASSERT_TRUE(f.store->toast());
    // Named as the trash sheet names them: the books' name, not the file's ("Kelvo Sample").
    EXPECT_EQ(f.store->toast()->text, "Moved “Demo” to the Trash");
    // Nothing writes the trashed file back.
    EXPECT_TRUE(f.store->saveNow());
    EXPECT_FALSE(std::filesystem::exists(sample));
}

TEST(WorkspaceFileCommandsTest, LeavingStopsWhenTheBooksLeftCannotBeSaved) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha");
    const std::filesystem::path b = f.books("Beta");
    f.open(b);
    f.store->open(a);
    f.store->update([](Workspace& books) { books.contacts.append(commandContact("Unsaved")); });
    test::writeText(a, R"({"version": 99, "id": "00000000-0000-0000-0000-000000000001"})");

    f.store->moveToTrash(a, false);
    EXPECT_TRUE(std::filesystem::exists(a));
    EXPECT_EQ(f.store->file()->path(), a);
    EXPECT_TRUE(commandBooksHold(f.store->workspace(), "Unsaved"));
    ASSERT_TRUE(f.store->confirmation());
    EXPECT_EQ(f.store->confirmation()->button, "Switch Anyway");
    // The failed save says why; nothing says the file moved.
    ASSERT_TRUE(f.store->toast());
    EXPECT_TRUE(f.store->toast()->text.startsWith("Save failed")) << f.store->toast()->text.toStdString();
}

TEST(WorkspaceFileCommandsTest, FreshSampleBooksOverTheOpenSampleShowTheNewBooks) {
    CommandsFixture f;
    const std::filesystem::path sample = AppLaunch::sampleURL(f.support);
    WorkspaceFile(sample).save(f.samples().demo());
    f.open(sample);
    f.store->update([](Workspace& books) { books.contacts.append(commandContact("Added to the old sample")); });

    f.store->openFreshSample();
    EXPECT_EQ(f.store->file()->path(), sample);
    EXPECT_FALSE(commandBooksHold(f.store->workspace(), "Added to the old sample"));
    EXPECT_FALSE(commandBooksHold(readBooksFile(sample), "Added to the old sample"));
    EXPECT_EQ(f.preferences.value("sampleDemoVersion").number(), 3.0);
}

TEST(WorkspaceFileCommandsTest, NewBooksOpenInTheirFileAndNeverMixWithTheOpenOnes) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha", {"Old customer"});
    f.open(a);
    f.store->update([](Workspace& books) { books.contacts.append(commandContact("Unsaved customer")); });
    NewWorkspace choice;
    choice.name = "Gamma";
    choice.reporting = CurrencyCode::eur();
    choice.fiscalStart = 4;

    // Cancelled: nothing is written, the sheet stays.
    EXPECT_FALSE(f.store->createWorkspace(choice));
    EXPECT_EQ(f.panels->lastTitle, "Create Workspace");
    EXPECT_EQ(f.panels->lastName, "Gamma.kelvo");

    // A new file: the open books are saved and the new ones open.
    f.panels->answer = f.folder / "Gamma.kelvo";
    EXPECT_TRUE(f.store->createWorkspace(choice));
    EXPECT_EQ(f.store->workspace().name, "Gamma");
    EXPECT_EQ(f.store->workspace().tax.fiscalYearStartMonth, 4);
    EXPECT_TRUE(commandBooksHold(readBooksFile(a), "Unsaved customer"));

    // The open file chosen: the new books take its place, nothing of the old ones stays.
    f.store->update([](Workspace& books) { books.contacts.append(commandContact("In Gamma")); });
    choice.name = "Delta";
    EXPECT_TRUE(f.store->createWorkspace(choice));
    EXPECT_EQ(f.store->workspace().name, "Delta");
    EXPECT_TRUE(f.store->workspace().contacts.empty());
    const Workspace disk = readBooksFile(f.folder / "Gamma.kelvo");
    EXPECT_EQ(disk.name, "Delta");
    EXPECT_TRUE(disk.contacts.empty());
    EXPECT_FALSE(f.store->alert());
}

// The save panel proposes the file name the agents' new books get for the same business name.
TEST(WorkspaceFileCommandsTest, NewBooksProposeTheirFileNameAsAgentsNewBooksGetIt) {
    CommandsFixture f;
    f.open(f.books("Alpha"));
    const struct {
        std::string name;
        std::string proposed;
    } cases[] = {
        {"Cerámicas Álvarez S.L.", "Cerámicas Álvarez S.L.kelvo"},
        {"Acme Inc.", "Acme Inc.kelvo"},
        {"A/B Partners", "A-B Partners.kelvo"},
    };
    for (const auto& c : cases) {
        NewWorkspace choice;
        choice.name = c.name;
        EXPECT_FALSE(f.store->createWorkspace(choice));
        EXPECT_EQ(f.panels->lastName.toStdString(), c.proposed) << c.name;
    }
}

TEST(WorkspaceFileCommandsTest, ImportMergesRecordsAndCopiesOnlyStoredAttachmentNames) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha", {"Shared"});
    f.open(a);
    // Books elsewhere: one new contact, one with the same id and other content, and attachments
    // whose stored names try to leave their folder.
    Workspace other = f.store->workspace();
    other.id = Uuid::random();
    Contact changed = other.contacts[0];
    changed.email = "new@example.com";
    other.contacts.replace(0, changed);
    other.contacts.append(commandContact("New"));
    const std::filesystem::path otherPath = f.folder / "elsewhere" / "Other.kelvo";
    std::filesystem::create_directories(otherPath.parent_path());
    const AttachmentFolder otherFolder(otherPath);
    const StoredFile stored = [&] {
        test::writeText(f.folder / "receipt.txt", "receipt");
        return otherFolder.store(f.folder / "receipt.txt");
    }();
    test::writeText(f.folder / "secret.txt", "secret");
    for (const std::string& name : {stored.file, std::string("../../secret.txt"), (f.folder / "secret.txt").string()}) {
        Attachment attachment;
        attachment.id = Uuid::random();
        attachment.file = name;
        attachment.name = "file";
        other.attachments.append(attachment);
    }
    writeBooksFile(other, otherPath);

    f.panels->answer = otherPath;
    f.store->importAndMerge();
    EXPECT_EQ(f.panels->lastTitle, "Import & Merge");
    ASSERT_TRUE(f.store->alert());
    EXPECT_EQ(f.store->alert()->title, "Imported “Other”");
    const QStringList lines = f.store->alert()->message.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], "Different from your copy (your version was kept): 1");
    EXPECT_TRUE(commandBooksHold(f.store->workspace(), "New"));
    EXPECT_EQ(f.store->workspace().contacts[0].email, std::nullopt); // the open books' version
    EXPECT_TRUE(f.store->undoGroup()->canUndo());

    const std::filesystem::path mine = AttachmentFolder(a).url();
    EXPECT_TRUE(std::filesystem::exists(mine / stored.file));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(mine)) ++files;
    EXPECT_EQ(files, 1U); // nothing but the stored name
    EXPECT_FALSE(std::filesystem::exists(f.folder.path().parent_path() / "secret.txt"));

    // A file that is no books: the alert, the books unchanged.
    test::writeText(f.folder / "notes.kelvo", "notes");
    f.panels->answer = f.folder / "notes.kelvo";
    const Workspace before = f.store->workspace();
    f.store->importAndMerge();
    EXPECT_EQ(f.store->alert()->title, "Couldn’t import that file");
    EXPECT_EQ(f.store->workspace(), before);
}

TEST(WorkspaceFileCommandsTest, ACopyIsNamedWithTheRealDateAndTheBooksStayOpen) {
    CommandsFixture f;
    const std::filesystem::path a = f.books("Alpha");
    f.open(a);
    f.store->setToday(LocalDate(2026, 12, 31)); // as the demo books pin it
    f.store->update([](Workspace& books) { books.contacts.append(commandContact("Unsaved")); });
    FixedClock clock(test::noonOf(LocalDate(2027, 2, 3)));

    f.panels->answer = std::nullopt;
    f.store->exportCopy();
    EXPECT_EQ(f.panels->lastTitle, "Export a Copy");
    EXPECT_EQ(f.panels->lastName, "Alpha 2027-02-03");

    f.panels->answer = f.folder / "Copy.kelvo";
    f.store->exportCopy();
    EXPECT_TRUE(commandBooksHold(readBooksFile(f.folder / "Copy.kelvo"), "Unsaved"));
    EXPECT_EQ(f.store->file()->path(), a);
    EXPECT_FALSE(f.store->alert());

    f.store->revealInFinder();
    EXPECT_EQ(f.fileManager->revealed, std::vector<std::filesystem::path>{a});
}

// The open panels for statements and trades name file types in their type list; what to pick
// is their title (the list once showed the panel's message as the type).
TEST(TableFileFiltersTest, TypesAreNamedByWhatTheyKeep) {
    const QStringList filters = tableFileFilters();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0], QStringLiteral("CSV and Excel files (*.csv *.tsv *.txt *.xlsx *.xlsm)"));
    EXPECT_EQ(filters[1], QStringLiteral("All files (*)"));
}

} // namespace
} // namespace kelvo
