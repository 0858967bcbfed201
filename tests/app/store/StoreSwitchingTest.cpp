/*
 * Follows a store as it moves between two books files on disk: saving the books it leaves,
 * resetting the view, refusing files that do not open, and stopping when the save fails. Each test
 * opens a path and then compares three things, the store, the preferences and the files
 * themselves. The rule throughout is that the books in use are given up only once the new ones
 * have been read and the old ones are saved or their edits dropped by choice. The switch also sets
 * the day the store works with and bills plan terms that have come due.
 */
#include <QSignalSpy>
#include <QUndoGroup>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/PlannerState.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/dates/TodayPin.h"
#include "core/documents/DocumentIssuing.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "support/DocumentShop.h"
#include "support/EditingBooks.h"
#include "support/FullBooks.h"
#include "support/RepeatedKeys.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::EditingBooks;
using test::TempFolder;

// The random id keeps contacts apart. The name is what the tests search for, as the id is not
// handed on to them.
Contact switchingContact(const std::string& name) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    return contact;
}

bool switchedBooksHold(const Workspace& books, const std::string& name) {
    for (const Contact& contact : books.contacts) {
        if (contact.name == name) return true;
    }
    return false;
}

// Two books files in one folder, with preferences of their own; the store opens "Shop".
struct SwitchFixture {
    // The preferences and both paths below are built from the folder, so it has to stay the first
    // member.
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    EditingBooks shop;
    EditingBooks other;
    std::filesystem::path shopPath = folder / "Shop.kelvo";
    std::filesystem::path otherPath = folder / "Other.kelvo";

    // Gives the second books another name and an entry, so that a test can tell which file is open
    // and which entry gets selected. Both files exist before `store` loads the first.
    SwitchFixture() {
        other.books.name = "Other";
        other.store(EditingBooks::entry("O-1", "2026-02-01", other.bank, other.sales));
        writeBooksFile(shop.books, shopPath);
        writeBooksFile(other.books, otherPath);
    }

    // The hooks go in at construction, before any switch can ask them about the books. The file
    // object is moved into the store only after the books have been loaded through it.
    std::unique_ptr<AppStore> store(AppStoreHooks hooks = {}) {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.hooks = std::move(hooks);
        WorkspaceFile file(shopPath);
        Workspace books = file.load();
        return std::make_unique<AppStore>(std::move(books), std::move(file), options);
    }
};

TEST(StoreSwitchingTest, OpeningAFileSavesTheBooksLeftAndStartsTheNewOnesAfresh) {
    SwitchFixture f;
    auto store = f.store();
    store->update([](Workspace& books) { books.contacts.append(switchingContact("Unsaved")); });
    store->setScreen(Screen::generalLedger);
    store->setScreen(Screen::profitAndLoss);
    // Going back once after two moves leaves a screen on the back stack and one on the forward
    // stack. Without that, the checks below that both are empty would prove nothing.
    store->goBack();
    store->editState<LedgerState>([](LedgerState& state) {
        state.ledgerQuery = "rent";
        state.transactionsMonth = LocalDate(2026, 1, 1);
    });
    store->setState(PlannerState{"budgets"});
    store->setWelcomeOpen(true);
    store->setSheet(EditorSheet{sheets::Pending{}});

    store->open(f.otherPath);

    // Read from the disk, not from the store, which holds the other books by now.
    EXPECT_TRUE(switchedBooksHold(readBooksFile(f.shopPath), "Unsaved")); // saved before leaving
    EXPECT_EQ(store->workspace().name, "Other");
    ASSERT_TRUE(store->file());
    EXPECT_EQ(store->file()->path(), f.otherPath);
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    EXPECT_EQ(store->screen(), Screen::overview);
    EXPECT_TRUE(store->backStack().empty());
    EXPECT_TRUE(store->forwardStack().empty());
    EXPECT_FALSE(store->sheet());
    EXPECT_EQ(store->state<LedgerState>(), LedgerState{});
    EXPECT_FALSE(store->state<PlannerState>().plannerTab);
    EXPECT_EQ(store->selectedEntryID(), store->workspace().entries.back().id);
    EXPECT_FALSE(store->isWelcomeOpen());
    EXPECT_EQ(f.preferences.value("welcomed").flag(), true);
    EXPECT_EQ(f.preferences.value("lastWorkspacePath").string(), f.otherPath.string());
    ASSERT_FALSE(store->recentPaths().empty());
    EXPECT_EQ(store->recentPaths().front(), f.otherPath.string());
    // Opening a file also makes its backup for the day, next to the recent list and the last path.
    EXPECT_TRUE(std::filesystem::exists(WorkspaceFile(f.otherPath).backupPath(LocalDate::today())));
    EXPECT_FALSE(store->undoGroup()->canUndo()); // the other books' own, empty stack
    EXPECT_EQ(store->workspace().history.size(), f.other.books.history.size()); // no change set
}

TEST(StoreSwitchingTest, OpeningTheOpenFileUnderAnyOfItsNamesChangesNothing) {
    SwitchFixture f;
    auto store = f.store();
    store->setScreen(Screen::generalLedger);
    QSignalSpy published(store.get(), &AppStore::workspaceChanged);
    // Three spellings of one path. The folder "sub" is never created, so the third has to be
    // recognised without walking through it on disk.
    for (const std::filesystem::path& path :
         {f.shopPath, f.folder / "." / "Shop.kelvo", f.folder / "sub" / ".." / "Shop.kelvo"}) {
        store->open(path);
    }
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(store->screen(), Screen::generalLedger);
    // The one step comes from `setScreen` above; a real switch would have emptied the stack.
    EXPECT_EQ(store->backStack().size(), 1U);
}

// The title names the file without its books extension, and "Notes", which has none, is named as
// it is. The rows fail at different points: no file at all, text that is not books, and
// well-formed JSON that is still not accepted.
TEST(StoreSwitchingTest, AFileThatDoesNotOpenIsNamedAndTheBooksStay) {
    struct Row {
        const char* file;
        const char* content; // none: no file at all
        const char* title;
    };
    const std::vector<Row> rows{
        {"Gone.kelvo", nullptr, "Couldn’t open “Gone”"},
        {"Notes", "not books", "Couldn’t open “Notes”"},
        {"Later.kelvo", R"({"version": 9, "id": "00000000-0000-0000-0000-000000000001"})", "Couldn’t open “Later”"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        SwitchFixture f;
        auto store = f.store();
        // A null content means that nothing is written, so the path stays missing.
        if (row.content) test::writeText(f.folder / row.file, row.content);
        store->open(f.folder / row.file);
        ASSERT_TRUE(store->alert());
        EXPECT_EQ(store->alert()->title, row.title);
        EXPECT_FALSE(store->alert()->message.isEmpty());
        EXPECT_EQ(store->workspace().name, "Shop");
        EXPECT_EQ(store->file()->path(), f.shopPath);
    }
}

// Books that give a key twice (a second "entries": [], as a merge tool or a hand edit leaves
// it) would open without what the first one held and be saved so: they are refused, naming the
// key, whichever key of the books' top object it is, and nothing is written over or beside them.
TEST(StoreSwitchingTest, BooksThatGiveAKeyTwiceAreRefusedNamingItAndLeftUntouched) {
    SwitchFixture f;
    auto store = f.store();
    QSignalSpy published(store.get(), &AppStore::workspaceChanged);
    const std::string full = test::fullBooks().encoded();
    std::vector<std::pair<std::string, std::string>> cases; // the key and the file's text
    for (const std::string& key : test::topKeys(full)) {
        // Takes the full text and gives one key a second time with an emptied value, so each case
        // differs from readable books by that single repetition.
        cases.emplace_back(key, test::withKeyRepeated(full, 0, key, test::emptiedValue(full, key)));
    }
    // Stops the test if the number of top keys changes, so that a change to the format cannot
    // quietly alter what is covered.
    ASSERT_EQ(cases.size(), 40U) << "every key of the books file";
    // A folder apart from the fixture's own files, so that the count at the end sees only these
    // cases and whatever the store might have added.
    const std::filesystem::path folder = f.folder / "Repeated";
    std::filesystem::create_directories(folder);
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        const std::filesystem::path path = folder / (key + ".kelvo");
        writeFileAtomically(path, text);
        store->open(path);
        ASSERT_TRUE(store->alert());
        EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t open “%1”").arg(QString::fromStdString(key)));
        EXPECT_TRUE(store->alert()->message.contains(QStringLiteral("the key \"%1\" is given twice").arg(
            QString::fromStdString(key))))
            << store->alert()->message.toStdString();
        // Cleared on each pass; otherwise the alert of one key would satisfy the check for the
        // next.
        store->setAlert(std::nullopt);
        EXPECT_EQ(store->workspace().name, "Shop");
        EXPECT_EQ(store->file()->path(), f.shopPath);
        EXPECT_EQ(readFile(path), text);
    }
    EXPECT_EQ(published.count(), 0);
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++left;
    EXPECT_EQ(left, cases.size()) << "no backup, nothing of the store's";
}

TEST(StoreSwitchingTest, ASwitchWhoseSaveFailsStopsUntilTheUserDropsTheEdits) {
    SwitchFixture f;
    auto store = f.store();
    store->update([](Workspace& books) { books.contacts.append(switchingContact("Unsaved")); });
    // Another program leaves a file this program cannot merge: the save of the books left fails.
    const std::string newer = R"({"version": 99, "id": "00000000-0000-0000-0000-000000000001"})";
    test::writeText(f.shopPath, newer);

    store->open(f.otherPath);
    EXPECT_EQ(store->workspace().name, "Shop");
    EXPECT_TRUE(switchedBooksHold(store->workspace(), "Unsaved"));
    EXPECT_TRUE(store->saveStatus().isFailed());
    ASSERT_TRUE(store->confirmation());
    // A copy, because the store's own confirmation is cleared below and the action is still run
    // after that.
    const Confirmation prompt = *store->confirmation();
    EXPECT_EQ(prompt.button, "Switch Anyway");
    EXPECT_TRUE(prompt.destructive);
    EXPECT_TRUE(prompt.message.startsWith(store->saveStatus().reason));

    // Cancel runs nothing: the books and their edits stay open.
    store->setConfirmation(std::nullopt);
    EXPECT_EQ(store->file()->path(), f.shopPath);

    // The destructive choice drops the edits and switches; the file on disk is left alone.
    prompt.action();
    // The same switch that stopped before now goes through, without another try at saving the
    // books left.
    EXPECT_EQ(store->workspace().name, "Other");
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    std::ifstream in(f.shopPath);
    // The text left by the other program is unchanged, so dropping the edits wrote nothing to the
    // file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), newer);
}

// Books that pin a day take it as their today, while the day's backup is named by the day the
// copy is made: a pinned day would keep one copy for ever and never another.
TEST(StoreSwitchingTest, TheDemoBooksTakeTheirPinnedDayAndTheirBackupIsNamedByTheComputersDay) {
    SwitchFixture f;
    // The hooks capture this id by value, so they do not depend on the fixture's books when the
    // store calls them.
    const Uuid demoID = f.other.books.id;
    AppStoreHooks hooks;
    hooks.isSample = [demoID](const Workspace& books) { return books.id == demoID; };
    hooks.pinnedToday = [demoID](const Workspace& books) {
        return books.id == demoID ? std::optional<LocalDate>(LocalDate(2026, 12, 31)) : std::nullopt;
    };
    auto store = f.store(hooks);
    // Set to a day after the pinned one, so that the store's today (2026-12-31) and the backup's
    // name (2027-03-04) cannot agree by accident.
    FixedClock clock(test::noonOf(LocalDate(2027, 3, 4)));
    store->open(f.otherPath);
    EXPECT_EQ(store->today(), LocalDate(2026, 12, 31));
    const std::vector<std::filesystem::path> backups = WorkspaceFile(f.otherPath).backups();
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(backups[0].filename(), "Other 2027-03-04.kelvo");

    // The core's today is held on the pinned day while the demo books are open (a fixed time
    // still wins).
    EXPECT_EQ(TodayPin::held(), LocalDate(2026, 12, 31));

    // Other books take the calendar's day, and the core's today is the clock's again.
    store->open(f.shopPath);
    EXPECT_EQ(store->today(), LocalDate(2027, 3, 4));
    EXPECT_FALSE(TodayPin::held());
}

TEST(StoreSwitchingTest, TheSwitchBillsEveryDueTermInOneUndoableEdit) {
    test::Shop shop("2026-04-05");
    // Issues an invoice of 300 with three terms of 100, one for each due date given.
    const auto planned = [&](const char* number, std::vector<const char*> dues) {
        BusinessDocument draft = shop.draft({{"Work", "1", "300"}}, "2026-01-05");
        draft.number = number;
        std::vector<PaymentTerm> terms;
        for (const char* due : dues) terms.push_back(PaymentTerm{Uuid::random(), test::day(due), test::dec("100")});
        draft.plan = PaymentPlan{PlanBilling::eachTerm, terms};
        saveDocument(shop.books, draft);
        issue(shop.books, draft.id);
    };
    planned("INV-0001", {"2026-02-10", "2026-03-10", "2026-06-10"});
    // With today at 04-05, two terms of the first invoice (02-10 and 03-10) and one of the second
    // (04-01) are due: the three terms the toast counts.
    planned("INV-0002", {"2026-04-01", "2026-05-01", "2026-07-01"});

    SwitchFixture f;
    // Replaces the fixture's second file, so that the switch opens the books with the payment
    // plans.
    writeBooksFile(shop.books, f.otherPath);
    auto store = f.store();
    const std::size_t sets = shop.books.history.size();
    store->open(f.otherPath);
    EXPECT_EQ(store->workspace().history.size(), sets + 1);
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, "Billed 3 payment plan terms on their dates");
    ASSERT_TRUE(store->undoGroup()->canUndo());
    // A single undo has to take back all three terms across both invoices. Had each been an edit
    // of its own, two would still be billed.
    store->undoGroup()->undo();
    for (const BusinessDocument& document : store->workspace().documents) {
        for (const PaymentTerm& term : document.plan->terms) EXPECT_FALSE(term.isBilled());
    }
}

TEST(StoreSwitchingTest, RecentPathsWrittenByAnotherProcessAreReadAgain) {
    SwitchFixture f;
    auto store = f.store();
    QSignalSpy changed(store.get(), &AppStore::recentPathsChanged);
    // Nothing has changed on disk yet, so reading the list again must not signal a change.
    store->reloadRecents();
    EXPECT_EQ(changed.count(), 0);

    Preferences server(f.folder / "preferences.json"); // an MCP server's own copy of the file
    // Written through a second object on the same file: the store's preferences learn of it only
    // when the list is read again.
    server.set("recentWorkspaces", JSONValue(JSONValue::Array{JSONValue("/books/New.kelvo")}));
    store->reloadRecents();
    EXPECT_EQ(store->recentPaths(), std::vector<std::string>{"/books/New.kelvo"});
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace kelvo
