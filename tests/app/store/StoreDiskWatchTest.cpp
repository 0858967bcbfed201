#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUndoGroup>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <variant>

#include "app/store/AppStoreCore.h"
#include "app/store/state/ActivityState.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/ToastView.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentIssuing.h"
#include "core/history/HistoryRecording.h"
#include "core/platform/Clock.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/PendingChange.h"
#include "support/DocumentShop.h"
#include "support/EditingBooks.h"
#include "support/RepeatedKeys.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::EditingBooks;
using test::TempFolder;

Contact watchedContact(const std::string& name) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    return contact;
}

bool watchedBooksHold(const Workspace& books, const std::string& name) {
    for (const Contact& contact : books.contacts) {
        if (contact.name == name) return true;
    }
    return false;
}

PendingChange waitingChange(const std::string& summary) {
    PendingChange change;
    change.id = Uuid::random();
    change.agent = "Helper";
    change.tool = "post_entry";
    change.summary = summary;
    return change;
}

struct Notice {
    std::string setting;
    QString title;
    QString body;
};

// A store on a books file, and an agent's process writing the same file through its own
// `WorkspaceFile`, as the MCP server does.
struct WatchFixture {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::filesystem::path path = folder / "Shop.kelvo";
    std::vector<Notice> notices;
    std::unique_ptr<AppStore> store;
    WorkspaceFile agentFile{path};
    // Recent enough that the history's retention keeps the agent's sets.
    double agentTime = Clock::now() - 86'400;

    explicit WatchFixture(AppStoreHooks hooks = {}) : WatchFixture(EditingBooks().books, std::move(hooks)) {}
    // The store on a file of `written`.
    explicit WatchFixture(const Workspace& written, AppStoreHooks hooks = {}) {
        writeBooksFile(written, path);
        hooks.notifyAgents = [this](const std::string& setting, const QString& title, const QString& body) {
            notices.push_back({setting, title, body});
        };
        AppStoreOptions options;
        options.preferences = &preferences;
        options.hooks = std::move(hooks);
        WorkspaceFile file(path);
        Workspace books = file.load();
        store = std::make_unique<AppStore>(std::move(books), std::move(file), options);
    }

    // The agent loads the file, changes it as `change` says, records the change as its own
    // and saves.
    template <typename Change>
    void agentWrites(Change change) {
        Workspace books = agentFile.load();
        const Workspace before = books;
        change(books);
        (void)recordChange(books, before, ChangeAuthor::agent("Helper", "mcp"), agentTime += 60);
        agentFile.save(books);
    }
};

TEST(StoreDiskWatchTest, AnAgentsChangeIsTakenInWithoutAnEditAndAnnounced) {
    WatchFixture f;
    f.agentWrites([](Workspace& books) { books.contacts.append(watchedContact("Acme")); });
    f.store->reloadIfChangedOnDisk();

    EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Acme"));
    EXPECT_EQ(f.store->workspace().history.size(), 1U); // the agent's set only
    EXPECT_EQ(f.store->saveStatus(), SaveStatus::saved());
    EXPECT_FALSE(f.store->undoGroup()->canUndo());
    const ChangeSet& set = f.store->workspace().history.back();
    ASSERT_TRUE(f.store->toast());
    EXPECT_EQ(f.store->toast()->symbol, "sparkles");
    EXPECT_EQ(f.store->toast()->actionTitle, "Review");
    EXPECT_EQ(f.store->toast()->text, "Helper: " + f.store->changeTitle(set));
    ASSERT_EQ(f.notices.size(), 1U);
    EXPECT_EQ(f.notices[0].setting, "notifyAgentReview");
    EXPECT_EQ(f.notices[0].title, "Helper made 1 change");
    EXPECT_EQ(f.notices[0].body, f.store->changeTitle(set));

    f.store->toast()->action();
    EXPECT_EQ(f.store->state<ActivityState>().activityTab, "To review");
    EXPECT_EQ(f.store->screen(), Screen::agents);

    // Nothing new on the next tick: no second announcement.
    f.store->setToast(std::nullopt);
    f.store->reloadIfChangedOnDisk();
    EXPECT_FALSE(f.store->toast());
}

TEST(StoreDiskWatchTest, OneAnnouncementTellsThePendingChangesFirst) {
    WatchFixture f;
    f.agentWrites([](Workspace& books) {
        books.pending.append(waitingChange("Post %@"));
        books.pending.append(waitingChange("Void %@"));
        books.contacts.append(watchedContact("Acme"));
    });
    f.store->reloadIfChangedOnDisk();
    ASSERT_TRUE(f.store->toast());
    EXPECT_EQ(f.store->toast()->text, "Helper is waiting for you: 2 changes");
    ASSERT_EQ(f.notices.size(), 1U);
    EXPECT_EQ(f.notices[0].setting, "notifyAgentWaiting");
    EXPECT_EQ(f.notices[0].body, "2 changes to approve");
    f.store->toast()->action();
    ASSERT_TRUE(f.store->sheet());
    EXPECT_TRUE(std::holds_alternative<sheets::Pending>(*f.store->sheet()));
}

TEST(StoreDiskWatchTest, AProposalMadeAgainUnderItsIdIsAnnouncedAgain) {
    WatchFixture f;
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Helper";
    proposal.created = 800'000'000;
    proposal.contacts = {AgentProposal::ContactChange{"Acme"}};
    f.agentWrites([&](Workspace& books) { books.proposals.append(proposal); });
    f.store->reloadIfChangedOnDisk();
    ASSERT_TRUE(f.store->toast());
    EXPECT_EQ(f.store->toast()->text, "Helper proposed a setup for Shop");
    EXPECT_EQ(f.notices.back().body, "1 contact");

    f.store->setToast(std::nullopt);
    proposal.created += 3600;
    f.agentWrites([&](Workspace& books) {
        books.proposals.eraseIf([&](const AgentProposal& p) { return p.id == proposal.id; });
        books.proposals.append(proposal);
    });
    f.store->reloadIfChangedOnDisk();
    ASSERT_TRUE(f.store->toast());
    f.store->toast()->action();
    ASSERT_TRUE(f.store->sheet());
    EXPECT_EQ(std::get<sheets::Proposal>(*f.store->sheet()).proposalID, proposal.id);
}

TEST(StoreDiskWatchTest, TheStoresOwnSaveIsNoOutsideChange) {
    WatchFixture f;
    f.store->update([](Workspace& books) { books.contacts.append(watchedContact("Mine")); });
    ASSERT_TRUE(f.store->saveNow());
    QSignalSpy published(f.store.get(), &AppStore::workspaceChanged);
    f.store->reloadIfChangedOnDisk();
    EXPECT_EQ(published.count(), 0);
}

TEST(StoreDiskWatchTest, AReadThatFindsTheBooksAsTheyWereIsRememberedForTheNextTick) {
    WatchFixture f;
    // Another program touches the file: a new status over the same content. The watch reads
    // the content once; the ticks after know the file by its status and read nothing.
    struct stat before {};
    ASSERT_EQ(::stat(f.path.c_str(), &before), 0);
    const timespec times[2] = {before.st_atim, {before.st_mtim.tv_sec - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.path.c_str(), times, 0), 0);
    QSignalSpy published(f.store.get(), &AppStore::workspaceChanged);
    f.store->reloadIfChangedOnDisk();
    EXPECT_EQ(published.count(), 0);
    ASSERT_TRUE(f.store->file() && f.store->file()->lastSeen());
    EXPECT_EQ(f.store->file()->lastSeen()->file, fileStatus(f.path));
}

TEST(StoreDiskWatchTest, TheBooksWrittenAgainAsTheyWereAreNotPublishedAnew) {
    WatchFixture f;
    // Another program writes the same books in other bytes (spaced otherwise): the watch reads
    // them, and no screen is built anew for books it already shows.
    test::writeText(f.path, f.store->workspace().encoded() + "\n\n");
    const Workspace shown = f.store->workspace();
    QSignalSpy published(f.store.get(), &AppStore::workspaceChanged);
    f.store->reloadIfChangedOnDisk();
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(f.store->workspace(), shown);
    EXPECT_EQ(f.store->saveStatus(), SaveStatus::saved());
    // What the file holds is known again: an agent's change after it is taken in as before.
    f.agentWrites([](Workspace& books) { books.contacts.append(watchedContact("Acme")); });
    f.store->reloadIfChangedOnDisk();
    EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Acme"));
    EXPECT_EQ(published.count(), 1);
}

// With an edit not yet written, another program writes the books as the file held them, in
// other bytes: whether the watch's tick or the save finds it, the merge keeps the books shown as
// they are and publishes nothing, so no screen is built anew under the user's keys (a button
// pressed by Space, clicked on its release, would be replaced between the two); the edit is saved.
TEST(StoreDiskWatchTest, TheBooksWrittenAgainBesideAnEditAreNotPublishedAnew) {
    for (const bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "found by the save" : "found by the tick");
        WatchFixture f;
        const std::string written = f.store->workspace().encoded();
        f.store->update([](Workspace& books) { books.contacts.append(watchedContact("Mine")); });
        test::writeText(f.path, written + "\n\n");
        const Workspace shown = f.store->workspace();
        QSignalSpy published(f.store.get(), &AppStore::workspaceChanged);
        if (bySave) ASSERT_TRUE(f.store->saveNow());
        else f.store->reloadIfChangedOnDisk();
        EXPECT_EQ(published.count(), 0);
        EXPECT_EQ(f.store->workspace(), shown);
        EXPECT_EQ(f.store->saveStatus(), SaveStatus::saved());
        EXPECT_TRUE(watchedBooksHold(readBooksFile(f.path), "Mine"));
    }
}

TEST(StoreDiskWatchTest, AWriteInTheSameSecondWithTheSameSizeIsSeen) {
    WatchFixture f;
    // Another program rewrites the file in place, keeps its size and puts its modification time
    // back: only the change time and the content tell.
    std::string text = f.store->workspace().encoded();
    const std::size_t at = text.find("\"Shop\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 6, "\"Shoe\"");
    struct stat before {};
    ASSERT_EQ(::stat(f.path.c_str(), &before), 0);
    test::writeText(f.path, text);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.path.c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(f.path.c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);

    f.store->reloadIfChangedOnDisk();
    EXPECT_EQ(f.store->workspace().name, "Shoe");
}

TEST(StoreDiskWatchTest, UnsavedEditsAreMergedWithTheAgentsWriteAndSaved) {
    struct Row {
        const char* name;
        bool failedFirst; // the save had failed before the agent wrote
    };
    for (const Row row : {Row{"while saving", false}, Row{"after a failed save", true}}) {
        SCOPED_TRACE(row.name);
        WatchFixture f;
        f.store->update([](Workspace& books) { books.contacts.append(watchedContact("Mine")); });
        if (row.failedFirst) {
            // A file this program cannot merge makes the save fail; the agent then writes books
            // again.
            const Workspace agentBooks = f.agentFile.load();
            test::writeText(f.path, R"({"version": 99, "id": "00000000-0000-0000-0000-000000000001"})");
            ASSERT_FALSE(f.store->saveNow());
            ASSERT_TRUE(f.store->saveStatus().isFailed());
            f.agentFile.save(agentBooks, WorkspaceFile::SaveMode::overwrite);
        } else {
            ASSERT_EQ(f.store->saveStatus(), SaveStatus::saving());
        }
        f.agentWrites([](Workspace& books) { books.contacts.append(watchedContact("Theirs")); });

        f.store->reloadIfChangedOnDisk();
        EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Mine"));
        EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Theirs"));
        EXPECT_EQ(f.store->saveStatus(), SaveStatus::saved());
        const Workspace disk = readBooksFile(f.path);
        EXPECT_TRUE(watchedBooksHold(disk, "Mine"));
        EXPECT_TRUE(watchedBooksHold(disk, "Theirs"));
        ASSERT_TRUE(f.store->toast()); // the agent's change is shown
        EXPECT_TRUE(f.store->toast()->text.startsWith("Helper: "));
    }
}

TEST(StoreDiskWatchTest, AFileThatDoesNotReadChangesNothingAndIsNotWrittenOver) {
    WatchFixture f;
    f.store->update([](Workspace& books) { books.contacts.append(watchedContact("Mine")); });
    const std::string broken = "{\"version\": 1, \"id\": ";
    test::writeText(f.path, broken);
    QSignalSpy published(f.store.get(), &AppStore::workspaceChanged);
    f.store->reloadIfChangedOnDisk();
    // Told at once, when the change is found: the toast says what happened to the file, not
    // where its parser stopped, and offers the way to keep the edits: a copy under another name.
    const QString name = QString::fromStdString(f.store->workspace().name);
    const QString told = QStringLiteral("Save failed · Another program changed “%1”, and it no longer holds books.").arg(name);
    ASSERT_TRUE(f.store->toast());
    EXPECT_EQ(f.store->toast()->text, told);
    EXPECT_EQ(f.store->toast()->actionTitle, QStringLiteral("Export a Copy…"));
    // The status, where the edits waiting are said to be kept, says how to keep them.
    EXPECT_EQ(f.store->saveStatus(),
              SaveStatus::failed(QStringLiteral("Another program changed “%1” on disk, and it no longer holds books. Your "
                                                "changes are kept here: save them under another name with Export a Copy.")
                                     .arg(name)));
    f.store->reloadIfChangedOnDisk();
    EXPECT_EQ(published.count(), 0);
    EXPECT_FALSE(f.store->saveNow());
    ASSERT_TRUE(f.store->toast());
    EXPECT_EQ(f.store->toast()->text, told);
    std::ifstream in(f.path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
    EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Mine"));
}

// Another program's write that gives a key twice (a merge tool's second, empty "entries") would
// take the books in without what the first one held, and one that gives a field's name otherwise
// ("entrieS", or a zero-width space inside it, which an editor shows as the field) without what
// that holds: it is refused as books that do not read, saying which key (a hidden mark written
// out), and neither taken in nor written over.
TEST(StoreDiskWatchTest, AFileThatGivesAKeyTwiceOrOtherwiseIsNeitherTakenInNorWrittenOver) {
    struct Case {
        const char* name;
        std::string (*write)(const std::string& books);
        QString happened; // after "Another program changed “<name>”, and it now gives "
        QString reason;   // after "Another program changed “<name>” on disk, and it now gives "
    };
    const QString otherwise = QStringLiteral(", a key written in other letter case or with hidden marks");
    const std::vector<Case> cases = {
        {"twice", [](const std::string& books) { return test::withKeyRepeated(books, 0, "entries", "[]"); },
         QStringLiteral("“entries” twice."), QStringLiteral("“entries” twice, so one of its values would be lost.")},
        {"in other letter case",
         [](const std::string& books) { return test::withKeyRespelled(books, 0, "entries", "entrieS"); },
         "“entrieS”" + otherwise + ".", "“entrieS”" + otherwise + ", so its value would be lost."},
        {"with a zero-width space",
         [](const std::string& books) { return test::withKeyRespelled(books, 0, "entries", "entr\u200Bies"); },
         "“[\"entr\\u200Bies\"]”" + otherwise + ".",
         "“[\"entr\\u200Bies\"]”" + otherwise + ", so its value would be lost."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditingBooks shop;
        shop.store(EditingBooks::entry("E-1", "2026-02-01", shop.bank, shop.sales));
        WatchFixture f(shop.books);
        f.store->update([](Workspace& books) { books.contacts.append(watchedContact("Mine")); });
        const std::size_t entries = f.store->workspace().entries.size();
        ASSERT_GT(entries, 0U);
        const std::string written = c.write(readFile(f.path));
        test::writeText(f.path, written);
        QSignalSpy published(f.store.get(), &AppStore::workspaceChanged);
        f.store->reloadIfChangedOnDisk();
        const QString name = QString::fromStdString(f.store->workspace().name);
        ASSERT_TRUE(f.store->toast());
        EXPECT_EQ(f.store->toast()->text,
                  QStringLiteral("Save failed · Another program changed “%1”, and it now gives ").arg(name) + c.happened);
        EXPECT_EQ(f.store->toast()->actionTitle, QStringLiteral("Export a Copy…"));
        EXPECT_EQ(f.store->saveStatus(),
                  SaveStatus::failed(QStringLiteral("Another program changed “%1” on disk, and it now gives ").arg(name) +
                                     c.reason +
                                     QStringLiteral(" Your changes are kept here: save them under another name with "
                                                    "Export a Copy.")));
        EXPECT_FALSE(f.store->saveNow());
        EXPECT_EQ(published.count(), 0);
        EXPECT_EQ(f.store->workspace().entries.size(), entries);
        EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Mine"));
        EXPECT_EQ(readFile(f.path), written);
    }
}

// Found by the watch's tick, off the main thread, with no edit waiting: the same words at once,
// never the parser's, and never "Save failed": the user saved nothing, and there are no changes
// of theirs to keep.
TEST(StoreDiskWatchTest, TheTickTellsAtOnceThatTheFileNoLongerHoldsBooks) {
    WatchFixture f;
    const std::string broken = "{\"version\": 1, \"id\": ";
    test::writeText(f.path, broken);
    QElapsedTimer timer;
    timer.start();
    while (!f.store->toast() && timer.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(f.store->toast());
    const QString told = QStringLiteral("Another program changed “%1”, and it no longer holds books.")
                             .arg(QString::fromStdString(f.store->workspace().name));
    EXPECT_EQ(f.store->toast()->text, told);
    EXPECT_EQ(f.store->toast()->actionTitle, QStringLiteral("Export a Copy…"));
    EXPECT_EQ(f.store->saveStatus(), SaveStatus::failed(told));
    std::ifstream in(f.path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
}

TEST(StoreDiskWatchTest, OtherBooksAtThePathNeverReplaceUnsavedEdits) {
    WatchFixture f;
    f.store->update([](Workspace& books) { books.contacts.append(watchedContact("Mine")); });
    Workspace other = EditingBooks().books;
    other.name = "Other";
    writeBooksFile(other, f.path);
    f.store->reloadIfChangedOnDisk();
    EXPECT_EQ(f.store->workspace().name, "Shop");
    EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Mine"));
    EXPECT_TRUE(f.store->saveStatus().isFailed());
    EXPECT_EQ(readBooksFile(f.path).name, "Other");
    ASSERT_TRUE(f.store->toast());
    EXPECT_EQ(f.store->toast()->text, QStringLiteral("Save failed · Another program put other books in “Shop”."));
}

TEST(StoreDiskWatchTest, TheTickFindsTheAgentsWrite) {
    WatchFixture f;
    f.agentWrites([](Workspace& books) { books.contacts.append(watchedContact("Acme")); });
    // Nothing but the watch's tick looks at the disk here; the deadline is many ticks long, so
    // a busy machine does not fail it (how soon a tick comes is no test's business).
    QElapsedTimer timer;
    timer.start();
    while (!watchedBooksHold(f.store->workspace(), "Acme") && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_TRUE(watchedBooksHold(f.store->workspace(), "Acme"));
}

TEST(StoreDiskWatchTest, TheDayMovesForOwnBooksOnlyAndBillsTheTermsThenDue) {
    test::Shop shop("2026-04-05");
    BusinessDocument draft = shop.draft({{"Work", "1", "100"}}, "2026-02-01");
    draft.number = "INV-0009";
    draft.plan = PaymentPlan{PlanBilling::eachTerm, {PaymentTerm{Uuid::random(), test::day("2026-04-06"), test::dec("100")}}};
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);

    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo books" : "own books");
        FixedClock clock(test::noonOf(LocalDate(2026, 4, 5)));
        TempFolder folder;
        Preferences preferences(folder / "preferences.json");
        writeBooksFile(shop.books, folder / "Shop.kelvo");
        AppStoreOptions options;
        options.preferences = &preferences;
        options.hooks.isSample = [demo](const Workspace&) { return demo; };
        WorkspaceFile file(folder / "Shop.kelvo");
        Workspace books = file.load();
        AppStore store(std::move(books), std::move(file), options);
        const LocalDate start = store.today();
        store.followTheDay();
        EXPECT_EQ(store.today(), start);

        FixedClock nextDay(test::noonOf(LocalDate(2026, 4, 6)));
        store.followTheDay();
        EXPECT_EQ(store.today(), demo ? start : LocalDate(2026, 4, 6));
        EXPECT_EQ(store.toast().has_value(), !demo);
    }

    // Books without a file keep their day.
    EditingBooks memory;
    TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    AppStore store(memory.books, std::nullopt, options);
    const LocalDate start = store.today();
    store.followTheDay();
    EXPECT_EQ(store.today(), start);
}

// The number another writer made the user's invoice take is read before the news of that
// writer's later work. The user issues an invoice while an agent issues one under the same
// number; the save moves the user's on and a toast says so. What comes while that toast shows
// (the agent's next changes, a toast of the user's own) waits until it is closed, and then
// shows: of toasts of the same standing the last.
TEST(StoreDiskWatchTest, TheNumberAnInvoiceMovedOnToIsReadBeforeTheAgentsLaterNews) {
    const struct {
        const char* name;
        std::vector<std::string> agentContacts; // the agent's later changes, each a new contact
        const char* ownToast;                   // a toast of the user's own after them; none
        const char* next;                       // in what the toast shown next says
    } cases[] = {
        {"the agent's next change", {"Beta"}, nullptr, "Beta"},
        {"the agent's next two changes", {"Beta", "Gamma"}, nullptr, "Gamma"},
        {"a toast of the user's own", {}, "Archived \u201cTrips\u201d", "Archived"},
    };
    for (const test::WindowSize& size : test::windowSizes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + ", " + c.name);
            test::Shop shop;
            const BusinessDocument mine = shop.draft({{"Design", "1", "100"}});
            const BusinessDocument theirs = shop.draft({{"Agent's work", "1", "50"}});
            saveDocument(shop.books, mine);
            saveDocument(shop.books, theirs);
            WatchFixture f(shop.books);
            AppStore& store = *f.store;
            test::TestWindow window(size);
            auto* toast = new ToastView(store, window.centralWidget());
            const auto agentWrites = [&f](const auto& change) { f.agentWrites(change); };

            ASSERT_TRUE(store.perform(QStringLiteral("Issue"), [&](Workspace& own) { issue(own, mine.id); }));
            agentWrites([&](Workspace& onDisk) { issue(onDisk, theirs.id); });
            ASSERT_TRUE(store.saveNow());
            const auto numberOf = [&](const Uuid& id) {
                for (const BusinessDocument& document : store.workspace().documents)
                    if (document.id == id) return document.number;
                return std::string();
            };
            ASSERT_EQ(numberOf(theirs.id), "INV-0001");
            ASSERT_EQ(numberOf(mine.id), "INV-0002");
            test::letEventsRun();
            auto* text = toast->findChild<TextLabel*>(QStringLiteral("toastText"));
            ASSERT_TRUE(text);
            const QString moved = QStringLiteral("Another program used the same numbers meanwhile, so yours moved on");
            ASSERT_TRUE(toast->isVisible());
            ASSERT_TRUE(text->text().startsWith(moved)) << text->text().toStdString();
            EXPECT_TRUE(text->text().contains(QStringLiteral("INV-0001 \u2192 INV-0002"))) << text->text().toStdString();

            for (const std::string& name : c.agentContacts) {
                agentWrites([&](Workspace& onDisk) { onDisk.contacts.append(watchedContact(name)); });
                store.reloadIfChangedOnDisk();
                EXPECT_TRUE(watchedBooksHold(store.workspace(), name));
            }
            if (c.ownToast) store.setToast(Toast{Uuid::random(), QStringLiteral("archivebox"), QString::fromUtf8(c.ownToast)});
            test::letEventsRun();
            EXPECT_TRUE(toast->isVisible());
            EXPECT_TRUE(text->text().startsWith(moved)) << "replaced before it was read: " << text->text().toStdString();

            // Closed as the user closes it: what waited shows, then nothing.
            auto* close = toast->findChild<QWidget*>(QStringLiteral("toastClose"));
            ASSERT_TRUE(close);
            test::click(close);
            ASSERT_TRUE(toast->isVisible()) << "what waited was lost";
            EXPECT_TRUE(text->text().contains(QString::fromUtf8(c.next))) << text->text().toStdString();
            test::click(close);
            EXPECT_FALSE(store.toast()) << store.toast()->text.toStdString();
            EXPECT_FALSE(toast->isVisible());
        }
}

} // namespace
} // namespace kelvo
