/*
 * Checks the questions the store asks before it undoes a change or deletes a draft, and the
 * message box that shows them. A test records changes on the fixture's books, makes a store from
 * them and calls confirmUndo or confirmDeleteDraft, which leave a Confirmation in the store
 * without touching the books. The work is done when the prompt's action runs, which most tests do
 * directly on a copy of the prompt. The last tests let ConfirmationAlert show the prompt and check
 * whether window or sheet carries it.
 */
#include <functional>

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/ConfirmationAlert.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryRecording.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"
#include "support/EditingBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::EditingBooks;

struct ConfirmFixture {
    EditingBooks shop;
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    // Recent enough that the history's retention keeps every set the store then records.
    double clock = Clock::now() - 86'400;

    // Records `change` on the books as the given author, well apart from the last change.
    template <typename Change>
    ChangeSet record(const ChangeAuthor& author, Change change) {
        // A full copy from before the change, which recordChange compares with the edited books to
        // build the set.
        const Workspace before = shop.books;
        change(shop.books);
        // The result is dereferenced unchecked, so `change` must really alter the books. Each call
        // moves the clock on by 60 seconds, which keeps the sets in time order.
        return *recordChange(shop.books, before, author, clock += 60);
    }

    // Takes the books as they are now, so record everything the store should know before calling
    // this.
    std::unique_ptr<AppStore> store() {
        AppStoreOptions options;
        options.preferences = &preferences;
        return std::make_unique<AppStore>(shop.books, std::nullopt, options);
    }
};

// A fresh id each time keeps contacts of the same name separate records.
Contact promptContact(const std::string& name) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    return contact;
}

TEST(StoreConfirmTest, UndoPromptsNameWhatTheyUndo) {
    ConfirmFixture f;
    const ChangeSet one = f.record(ChangeAuthor::user(), [](Workspace& b) { b.contacts.append(promptContact("A")); });
    const ChangeSet two = f.record(ChangeAuthor::agent("Helper", "mcp"), [](Workspace& b) {
        b.contacts.append(promptContact("B"));
        b.contacts.append(promptContact("C"));
    });
    const auto store = f.store();

    // An empty list and an unknown id leave nothing to ask about, so no prompt appears.
    store->confirmUndo(std::vector<ChangeSet>{});
    store->confirmUndo(Uuid::random(), false);
    EXPECT_FALSE(store->confirmation());

    store->confirmUndo(one.id, false);
    ASSERT_TRUE(store->confirmation());
    // A copy, because the next confirmUndo replaces the prompt held by the store.
    Confirmation prompt = *store->confirmation();
    EXPECT_EQ(prompt.title, "Undo “" + store->changeTitle(one) + "”?");
    EXPECT_TRUE(prompt.message.startsWith("You made this change on "));
    // The count of records is left out for a set that touches just one; the set with B and C below
    // says 2.
    EXPECT_FALSE(prompt.message.contains("Records it touches"));
    EXPECT_EQ(prompt.button, "Undo change");
    EXPECT_FALSE(prompt.destructive);
    EXPECT_FALSE(prompt.secondary);

    // Passing true asks for the undo that overwrites later changes: the button reads differently,
    // the prompt turns destructive and a warning ends the message.
    store->confirmUndo(two.id, true);
    prompt = *store->confirmation();
    EXPECT_TRUE(prompt.message.startsWith("Helper made this change on "));
    EXPECT_TRUE(prompt.message.contains(" Records it touches: 2."));
    EXPECT_TRUE(prompt.message.endsWith(" Later changes to the same records are overwritten."));
    EXPECT_EQ(prompt.button, "Undo anyway");
    EXPECT_TRUE(prompt.destructive);
    // The action undoes the set it was built for, which is the second one recorded and so sits at
    // index 1 of the history.
    prompt.action();
    EXPECT_TRUE(store->workspace().history[1].isUndone());
}

TEST(StoreConfirmTest, UndoingSeveralSetsSkipsThoseAlreadyUndone) {
    ConfirmFixture f;
    std::vector<ChangeSet> sets;
    // Two sets, of three and four new contacts, which together give the 7 in the title below.
    for (int n : {3, 4}) {
        sets.push_back(f.record(ChangeAuthor::user(), [n](Workspace& b) {
            for (int i = 0; i < n; ++i) b.contacts.append(promptContact("Contact " + std::to_string(i)));
        }));
    }
    const auto store = f.store();
    ASSERT_TRUE(store->undoChange(sets[0].id, false)); // already undone when the prompt is built
    // Fetched again because the copy in the list was taken before the undo and does not carry the
    // undone mark.
    sets[0] = store->workspace().history[0];
    // An undo adds an entry to the history itself, so the one just made is already in this count.
    const std::size_t before = store->workspace().history.size();

    store->confirmUndo(sets);
    ASSERT_TRUE(store->confirmation());
    const Confirmation prompt = *store->confirmation();
    EXPECT_EQ(prompt.title, "Undo all 7?");
    EXPECT_EQ(prompt.button, "Undo all");
    EXPECT_TRUE(prompt.destructive);
    prompt.action();
    // Had the first set been undone again, the history would have grown by two.
    EXPECT_EQ(store->workspace().history.size(), before + 1); // only the second was undone
    EXPECT_TRUE(store->workspace().contacts.empty());
}

// Undoing a set that only brings one entry into the books means removing that entry, so the user's
// own recording gets a plainer question and an offer to void instead. An agent's posting, or a set
// with a second record, keeps the general undo wording.
TEST(StoreConfirmTest, TheUsersRecordingOfOneEntryAsksToRemoveIt) {
    struct Row {
        const char* name;
        ChangeAuthor author;
        bool withSecondLine; // the set also adds a contact: two records
        bool postsADraft;    // the entry was saved as a draft earlier and the set posted it
        // Whether the prompt should use the removal wording, which includes the return to draft.
        bool removal;
    };
    const std::vector<Row> rows{
        {"the user's posting", ChangeAuthor::user(), false, false, true},
        {"the user's posting of a draft", ChangeAuthor::user(), false, true, true},
        {"an agent's posting", ChangeAuthor::agent("Helper", "mcp"), false, false, false},
        {"a posting with another record", ChangeAuthor::user(), true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfirmFixture f;
        EditingBooks& shop = f.shop;
        JournalEntry entry = EditingBooks::entry("J-7", "2026-01-05", shop.bank, shop.sales);
        if (row.postsADraft) {
            // The draft shares the entry's id, so the later replace counts as a change of that
            // record and not as a new one. It is recorded as a set of its own, and undoing the
            // posting goes back to it.
            JournalEntry draft = entry;
            draft.status = EntryStatus::draft;
            f.record(ChangeAuthor::user(), [&](Workspace& b) { b.entries.append(draft); });
        }
        const ChangeSet set = f.record(row.author, [&](Workspace& b) {
            // Index 0 holds the draft, the only entry in the books at this point.
            if (row.postsADraft) b.entries.replace(0, entry);
            else b.entries.append(entry);
            if (row.withSecondLine) b.contacts.append(promptContact("Other"));
        });
        const auto store = f.store();
        // A list with a single set is asked about as that one change, not with the wording for
        // undoing all.
        store->confirmUndo(std::vector<ChangeSet>{set});
        ASSERT_TRUE(store->confirmation());
        const Confirmation prompt = *store->confirmation();
        if (!row.removal) {
            // The general question has no removal text or void offer to check, so the row ends
            // here.
            EXPECT_TRUE(prompt.title.startsWith("Undo “"));
            continue;
        }
        // The question says what the undo then does to the books.
        if (row.postsADraft) {
            EXPECT_EQ(prompt.title, "Return J-7 · Entry J-7 to draft?");
            EXPECT_EQ(prompt.message, "Undoing makes it a draft again, so it no longer counts in the books. To keep a "
                                      "trace, void it instead.");
            EXPECT_EQ(prompt.button, "Return to draft");
        } else {
            EXPECT_EQ(prompt.title, "Remove J-7 · Entry J-7?");
            EXPECT_EQ(prompt.message,
                      "Undoing takes it out of the books completely. To keep a trace, void it instead.");
            EXPECT_EQ(prompt.button, "Remove");
        }
        EXPECT_TRUE(prompt.destructive);
        ASSERT_TRUE(prompt.secondary);
        EXPECT_EQ(prompt.secondary->title, "Void instead");
        // The second choice opens the void sheet for the entry and changes nothing in the books
        // yet, so the main action can still be tried afterwards.
        prompt.secondary->action();
        ASSERT_TRUE(store->sheet());
        EXPECT_EQ(std::get<sheets::VoidEntry>(*store->sheet()).entryID, entry.id);

        // Runs from the copied prompt, with the void sheet still set in the store.
        prompt.action();
        const Workspace& books = store->workspace();
        // Undoing the posting of a draft leaves the draft behind; undoing a direct recording
        // leaves no entry at all.
        if (row.postsADraft) {
            ASSERT_EQ(books.entries.size(), 1u);
            EXPECT_EQ(books.entries[0].status, EntryStatus::draft);
        } else {
            EXPECT_TRUE(books.entries.empty());
        }
    }
}

// No question promises an undo the books then refuse. Each road to one change's undo (a row, a
// panel's link, a chat card, the entry's own removal prompt) asks through `confirmUndo`: a change
// the books refuse to undo is answered at once with why, and one whose records changed since is
// asked about as the undo that overwrites them, which then goes through.
TEST(StoreConfirmTest, AnUndoTheBooksRefuseIsSaidAtOnceAndNeverAskedAbout) {
    struct Row {
        const char* name;
        ChangeAuthor author;
        // Changes the books after the set: a later edit, or a closing.
        std::function<void(ConfirmFixture&, const JournalEntry&)> after;
        // The sentence said at once; empty where the question is asked.
        QString refusal;
    };
    const std::vector<Row> rows{
        {"the user's recording, edited since", ChangeAuthor::user(),
         [](ConfirmFixture& f, const JournalEntry& entry) {
             // A recorded edit of the same entry, one minute after the set, which makes the later
             // undo an overwriting one.
             f.record(ChangeAuthor::user(), [&](Workspace& b) {
                 JournalEntry edited = entry;
                 edited.memo = "Edited";
                 // The entry under test is the only one in the books, hence index 0.
                 b.entries.replace(0, edited);
             });
         },
         {}},
        {"an agent's recording, edited since", ChangeAuthor::agent("Helper", "mcp"),
         [](ConfirmFixture& f, const JournalEntry& entry) {
             f.record(ChangeAuthor::user(), [&](Workspace& b) {
                 JournalEntry edited = entry;
                 edited.memo = "Edited";
                 b.entries.replace(0, edited);
             });
         },
         {}},
        {"the user's recording, in a period closed since", ChangeAuthor::user(),
         [](ConfirmFixture& f, const JournalEntry&) { f.shop.books.closedThrough = LocalDate(2026, 1, 31); },
         QStringLiteral("This touches Jan 5, 2026, and the books are closed through Jan 31, 2026. Reopen the period "
                        "to undo it.")},
        {"an agent's recording, in a period closed since", ChangeAuthor::agent("Helper", "mcp"),
         [](ConfirmFixture& f, const JournalEntry&) { f.shop.books.closedThrough = LocalDate(2026, 1, 31); },
         QStringLiteral("This touches Jan 5, 2026, and the books are closed through Jan 31, 2026. Reopen the period "
                        "to undo it.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfirmFixture f;
        const JournalEntry entry = EditingBooks::entry("J-7", "2026-01-05", f.shop.bank, f.shop.sales);
        const ChangeSet set = f.record(row.author, [&](Workspace& b) { b.entries.append(entry); });
        row.after(f, entry);
        const auto store = f.store();
        // The order matters: the first pass only looks at the question, and the second one runs
        // its action, which empties the books. The other way round, the set would already be
        // undone when asked about as a list.
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(whole ? "as the set" : "by its id");
            if (whole) store->confirmUndo(std::vector<ChangeSet>{set});
            else store->confirmUndo(set.id, false);
            if (!row.refusal.isEmpty()) {
                // The streamed text is evaluated only when the check fails, which is when there is
                // a confirmation to read.
                EXPECT_FALSE(store->confirmation()) << store->confirmation()->title.toStdString();
                ASSERT_TRUE(store->alert());
                EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t undo"));
                EXPECT_TRUE(store->alert()->message.contains(row.refusal)) << store->alert()->message.toStdString();
                // Cleared so that the second pass has to raise its own alert and cannot pass on
                // this one.
                store->setAlert(std::nullopt);
                continue;
            }
            ASSERT_TRUE(store->confirmation());
            const Confirmation prompt = *store->confirmation();
            // The prompt is taken out of the store for the same reason; the copy keeps its action
            // and can still run it.
            store->setConfirmation(std::nullopt);
            EXPECT_EQ(prompt.button, QStringLiteral("Undo anyway"));
            EXPECT_TRUE(prompt.message.endsWith(QStringLiteral("Later changes to the same records are overwritten.")))
                << prompt.message.toStdString();
            if (whole) continue;
            prompt.action();
            // The undo goes through although the entry was edited, and takes the edited entry out
            // with it.
            EXPECT_FALSE(store->alert()) << store->alert()->message.toStdString();
            EXPECT_TRUE(store->workspace().entries.empty());
        }
    }
}

TEST(StoreConfirmTest, DeletingADraftAsksFirstAndThenRunsTheFollowUp) {
    ConfirmFixture f;
    const JournalEntry draft =
        f.shop.store(EditingBooks::entry("D-1", "2026-01-05", f.shop.bank, f.shop.sales, "10", EntryStatus::draft));
    const auto store = f.store();
    // An id that matches no draft still raises a prompt, with the number left blank in its title.
    store->confirmDeleteDraft(Uuid::random());
    EXPECT_EQ(store->confirmation()->title, "Delete draft ?");

    int followed = 0;
    // The follow-up is handed over with the question and runs as part of the prompt's action, once
    // the draft is deleted.
    store->confirmDeleteDraft(draft.id, [&] { ++followed; });
    const Confirmation prompt = *store->confirmation();
    EXPECT_EQ(prompt.title, "Delete draft D-1?");
    EXPECT_EQ(prompt.message, "You can undo this from Activity.");
    EXPECT_EQ(prompt.button, "Delete");
    EXPECT_TRUE(prompt.destructive);
    prompt.action();
    EXPECT_TRUE(store->workspace().entries.empty());
    // Exactly one run: asking and confirming together must not call it twice.
    EXPECT_EQ(followed, 1);
}

// Two alerts watch the same store, one for the window and one for the sheet. The store's sheet
// decides which of them shows the prompt, so that one box at a time is open.
TEST(ConfirmationAlertTest, APromptShowsOverTheFrontmostOfWindowAndSheet) {
    ConfirmFixture f;
    const auto store = f.store();
    QWidget window;
    // A child on the stack has to be destroyed before its parent, or Qt would delete it a second
    // time; declaring it after the window ensures that. The alerts follow both, so they go first.
    QWidget sheetHost(&window);
    ConfirmationAlert overWindow(*store, &window, false);
    ConfirmationAlert overSheet(*store, &sheetHost, true);

    int confirmed = 0;
    // Puts a prompt with a fresh id straight into the store and counts how often its action runs.
    const auto ask = [&] {
        store->setConfirmation(Confirmation{Uuid::random(), "Delete draft D-1?", "You can undo this from Activity.",
                                            "Delete", true, [&] { ++confirmed; }, std::nullopt});
    };
    ask();
    ASSERT_NE(overWindow.box(), nullptr);
    EXPECT_EQ(overSheet.box(), nullptr);
    EXPECT_EQ(overWindow.box()->windowModality(), Qt::WindowModal);

    // Raised while an editor sheet is open: over the sheet, not behind it.
    store->setSheet(EditorSheet{sheets::Pending{}});
    // Opening the sheet moves the prompt at once: the window's box is gone and the sheet's box
    // shows the same question.
    EXPECT_EQ(overWindow.box(), nullptr);
    ASSERT_NE(overSheet.box(), nullptr);
    QMessageBox* box = overSheet.box();
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    QAbstractButton* cancel = nullptr;
    QAbstractButton* confirm = nullptr;
    // Buttons are found by role because QMessageBox orders them by platform convention, so a
    // position would not be reliable.
    for (QAbstractButton* button : buttons) {
        if (box->buttonRole(button) == QMessageBox::RejectRole) cancel = button;
        if (box->buttonRole(button) == QMessageBox::DestructiveRole) confirm = button;
    }
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(confirm->text(), "Delete");

    cancel->click();
    // Cancel clears the prompt from the store and leaves its action unrun.
    EXPECT_FALSE(store->confirmation());
    EXPECT_EQ(confirmed, 0);

    // The sheet is still open, so this second prompt goes straight to the sheet's box.
    ask();
    overSheet.box()->buttons();
    for (QAbstractButton* button : overSheet.box()->buttons()) {
        if (overSheet.box()->buttonRole(button) == QMessageBox::DestructiveRole) button->click();
    }
    // Confirming runs the action once and then clears the prompt, which closes the box too.
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(store->confirmation());
    EXPECT_EQ(overSheet.box(), nullptr);
}

// The flag asks whether a prompt exists and whether the given layer, window for false and sheet
// for true, is the front one. An empty Confirmation is enough, since only its presence counts.
TEST(ConfirmationAlertTest, ThePresentedFlagFollowsPromptAndSheet) {
    ConfirmFixture f;
    const auto store = f.store();
    EXPECT_FALSE(ConfirmationAlert::isPresented(*store, false));
    store->setConfirmation(Confirmation{});
    EXPECT_TRUE(ConfirmationAlert::isPresented(*store, false));
    EXPECT_FALSE(ConfirmationAlert::isPresented(*store, true));
    store->setSheet(EditorSheet{sheets::Pending{}});
    // With a sheet open the two answers swap, so window and sheet do not claim the prompt
    // together.
    EXPECT_FALSE(ConfirmationAlert::isPresented(*store, false));
    EXPECT_TRUE(ConfirmationAlert::isPresented(*store, true));
}

} // namespace
} // namespace kelvo
