/*
 * Runs the entry actions on a store and reads the outcome back from it: the stored entries, the
 * selection, the screen and the alert, toast, confirmation or sheet it holds. A test prepares the
 * fixture's books first, creates the store from them, and then fills an editor and an index over
 * the store's workspace for the action to use. Where the user would press a button, the test calls
 * the action kept in the toast or confirmation. A save reports done, refused or asked, and its
 * callback stands for closing the editor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "EntryStoreFixture.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/EntryState.h"
#include "app/views/entry/model/AttachmentRows.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/OpenDocumentMatch.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/records/Reconciliation.h"
#include "support/ScopedLanguage.h"

namespace kelvo::test {
namespace {

// Handed to the editors and saves as the current day, so the results do not follow the clock.
const LocalDate actionsDay = day("2026-03-10");

// Returns a pointer into the store's own entries, or null when the id is gone, which is how
// removal is checked. Look the entry up again after each action instead of keeping the pointer
// across a change.
const JournalEntry* stored(const AppStore& store, const Uuid& id) {
    for (const JournalEntry& entry : store.workspace().entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

// Fills in only the amount and the rent account. The bank side stays as the fixture's fresh editor
// sets it, which is the checking account the first test expects to be remembered.
EntryEditor moneyOut(const EntryTestBooks& shop, const char* amount = "100") {
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    editor.amount = amount;
    editor.splits[0].accountID = shop.rent.id;
    return editor;
}

// MARK: - Saving

TEST(EntrySaveTest, PostingANewEntryRecordsItSelectsItAndRemembersTheBank) {
    EntryStoreFixture fixture;
    auto store = fixture.memoryStore();
    int closed = 0;
    const EntryEditor editor = moneyOut(fixture.shop);
    const EntryBooks books(store->workspace());
    // The callback counts its runs, so a save that closes the editor twice fails as much as one
    // that leaves it open.
    EXPECT_EQ(EntryActions::save(*store, editor, books, EntryStatus::posted, actionsDay, [&] { ++closed; }),
              EntryActions::Saved::done);
    const JournalEntry* entry = stored(*store, editor.newID);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->status, EntryStatus::posted);
    EXPECT_EQ(store->selectedEntryID(), editor.newID);
    EXPECT_EQ(store->state<EntryState>().lastBankAccountID, fixture.shop.checking.id);
    EXPECT_EQ(closed, 1);
}

TEST(EntrySaveTest, AJournalEntryLeavesTheRememberedBankAlone) {
    EntryStoreFixture fixture;
    auto store = fixture.memoryStore();
    EntryEditor editor = fixture.shop.fresh(TransactionKind::journal, fixture.shop.euro.id);
    // Both lines keep the ids the editor gave them and carry 5 on opposite sides, so the entry
    // balances. The second line uses checking on purpose: the entry touches a bank account and
    // still must not set the remembered one.
    editor.lines[0] = {editor.lines[0].id, fixture.shop.rent.id, "5", "", CurrencyCode::usd(), "1", ""};
    editor.lines[1] = {editor.lines[1].id, fixture.shop.checking.id, "", "5", CurrencyCode::usd(), "1", ""};
    // An empty callback is accepted; a save with no editor to close still reports done.
    ASSERT_EQ(EntryActions::save(*store, editor, EntryBooks(store->workspace()), EntryStatus::posted, actionsDay, {}),
              EntryActions::Saved::done);
    EXPECT_EQ(store->state<EntryState>().lastBankAccountID, std::nullopt);
}

TEST(EntrySaveTest, ARefusalKeepsTheEditorOpenAndTheBooksAsTheyWere) {
    EntryStoreFixture fixture;
    // Set before the store is created, because the store starts from the fixture's books as they
    // are then.
    fixture.shop.books.closedThrough = day("2026-12-31");
    auto store = fixture.memoryStore();
    int closed = 0;
    const Workspace before = store->workspace();
    // Saved as a draft, to show that a closed period refuses drafts as well as posted entries.
    EXPECT_EQ(EntryActions::save(*store, moneyOut(fixture.shop), EntryBooks(store->workspace()), EntryStatus::draft,
                                 actionsDay, [&] { ++closed; }),
              EntryActions::Saved::refused);
    ASSERT_TRUE(store->alert().has_value());
    EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t save the draft"));
    EXPECT_EQ(store->alert()->message, QStringLiteral("The books are closed through Dec 31. Pick a later date."));
    // A refused save must not run the callback, or the user would lose what was typed.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(store->workspace().entries.size(), before.entries.size());
}

TEST(EntrySaveTest, PostingFromAReconciliationTicksTheEntryAndADraftDoesNot) {
    // Each status gets its own fixture and store, so a tick or an open reconciliation cannot carry
    // over from the posted round to the draft round.
    for (const EntryStatus status : {EntryStatus::posted, EntryStatus::draft}) {
        SCOPED_TRACE(status == EntryStatus::posted ? "posted" : "draft");
        EntryStoreFixture fixture;
        Reconciliation open;
        open.id = Uuid::random();
        open.accountID = fixture.shop.checking.id;
        open.currency = CurrencyCode::usd();
        open.statementDate = day("2026-03-31");
        fixture.shop.books.reconciliations.append(open);
        auto store = fixture.memoryStore();
        // Tells the store which reconciliation the new entry is being added from. The
        // reconciliation itself is already in the books.
        store->setReconciling(ReconcilingContext{open.id, open.statementDate});
        const EntryEditor editor = moneyOut(fixture.shop);
        ASSERT_EQ(EntryActions::save(*store, editor, EntryBooks(store->workspace()), status, actionsDay, {}),
                  EntryActions::Saved::done);
        const JournalEntry* entry = stored(*store, editor.newID);
        ASSERT_NE(entry, nullptr);
        const std::set<Uuid>& cleared = store->workspace().reconciliations[0].clearedLineIDs;
        // Ticks are kept by line id, not by entry id, and one cleared line is enough: only the
        // line on the reconciled account belongs to the statement.
        const bool ticked = std::any_of(entry->lines.begin(), entry->lines.end(),
                                        [&](const JournalLine& line) { return cleared.contains(line.id); });
        EXPECT_EQ(ticked, status == EntryStatus::posted);
        // The context is used up by the save in both rounds, even though the draft ticks nothing.
        EXPECT_EQ(store->reconciling(), std::nullopt);
    }
}

TEST(EntrySaveTest, SavingChangesReplacesThePostedEntryAndTheToastUndoesIt) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut("100");
    auto store = fixture.memoryStore();
    EntryEditor editor = EntryEditor::open(posted, store->workspace(), actionsDay, {}, {});
    editor.amount = "120";
    ASSERT_EQ(EntryActions::saveChanges(*store, editor, EntryBooks(store->workspace()), actionsDay, {}),
              EntryActions::Saved::done);
    // Found under the id of the posted entry, so the change replaced it and did not add a second
    // one.
    EXPECT_EQ(stored(*store, posted.id)->totalDebits(2), dec("120"));
    ASSERT_TRUE(store->toast().has_value());
    EXPECT_EQ(store->toast()->text, QStringLiteral("JE-0001 changed"));
    EXPECT_EQ(store->toast()->actionTitle, QStringLiteral("Undo"));
    // Calls what the Undo button would call. The entry keeps its id and its total goes back from
    // 120 to 100.
    store->toast()->action();
    EXPECT_EQ(stored(*store, posted.id)->totalDebits(2), dec("100"));
}

TEST(EntrySaveTest, AnEntryChangedWhileItWasEditedIsOverwrittenOnlyOnceTheUserSaysSo) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut("100");
    auto store = fixture.memoryStore();
    // Opened before the other change arrives, so the editor still starts from the older entry.
    // Opening it later would leave no conflict to find.
    EntryEditor editor = EntryEditor::open(posted, store->workspace(), actionsDay, {}, {});
    editor.memo = "Mine";
    // Meanwhile another change reaches the entry (an agent's, read back from disk).
    store->update([&](Workspace& books) {
        JournalEntry theirs = posted;
        theirs.memo = "Theirs";
        editEntry(books, theirs);
    });
    int closed = 0;
    // The index is built after the other change and is up to date, so the conflict has to come
    // from the editor's older starting point. While the question is open, nothing is written and
    // the callback waits.
    EXPECT_EQ(EntryActions::saveChanges(*store, editor, EntryBooks(store->workspace()), actionsDay, [&] { ++closed; }),
              EntryActions::Saved::asked);
    EXPECT_EQ(stored(*store, posted.id)->memo, "Theirs");
    ASSERT_TRUE(store->confirmation().has_value());
    EXPECT_EQ(store->confirmation()->title, QStringLiteral("JE-0001 changed while you were editing it"));
    EXPECT_EQ(store->confirmation()->button, QStringLiteral("Save anyway"));
    EXPECT_EQ(closed, 0);
    // Confirming finishes the save that was held back, including the callback. The counter is
    // captured by reference and must still exist at this point.
    store->confirmation()->action();
    EXPECT_EQ(stored(*store, posted.id)->memo, "Mine");
    EXPECT_EQ(closed, 1);
}

TEST(EntrySaveTest, AnEntryRemovedWhileItWasEditedComesBackOnlyWhenTheUserSaysSo) {
    EntryStoreFixture fixture;
    // A draft, because the removal below goes through the deletion of drafts.
    const JournalEntry draft = fixture.shop.storeMoneyOut("100", "2026-03-01", EntryStatus::draft);
    auto store = fixture.memoryStore();
    EntryEditor editor = EntryEditor::open(draft, store->workspace(), actionsDay, {}, {});
    store->update([&](Workspace& books) { deleteDraft(books, draft.id); });
    EXPECT_EQ(EntryActions::save(*store, editor, EntryBooks(store->workspace()), EntryStatus::draft, actionsDay, {}),
              EntryActions::Saved::asked);
    EXPECT_EQ(stored(*store, draft.id), nullptr);
    ASSERT_TRUE(store->confirmation().has_value());
    EXPECT_EQ(store->confirmation()->title, QStringLiteral("JE-0001 was removed while you were editing it"));
    store->confirmation()->action();
    // The entry returns under its old id, so whatever refers to that id finds it again.
    EXPECT_NE(stored(*store, draft.id), nullptr);
}

// MARK: - Entry actions

TEST(EntryActionsTest, DuplicatingGivesADraftOfTodayWithNewIdsAndOpensIt) {
    EntryStoreFixture fixture;
    JournalEntry posted = fixture.shop.storeMoneyOut("100", "2025-06-01");
    auto store = fixture.memoryStore();
    // The original is from 2025, so a copy dated 2026-03-10 must have taken the store's day.
    store->setToday(day("2026-03-10"));
    EntryActions::duplicateEntry(*store, posted);
    // Stops the test before the empty optional would be dereferenced on the next line.
    ASSERT_TRUE(store->selectedEntryID().has_value());
    const JournalEntry* copy = stored(*store, *store->selectedEntryID());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->id, posted.id);
    EXPECT_EQ(copy->status, EntryStatus::draft);
    EXPECT_EQ(copy->date, day("2026-03-10"));
    EXPECT_EQ(copy->source, EntrySource::manual());
    EXPECT_EQ(copy->memo, posted.memo);
    // Lines need new ids as well as the entry: reconciliations tick by line id, so a shared id
    // would make the copy look cleared along with the original.
    EXPECT_NE(copy->lines[0].id, posted.lines[0].id);
    EXPECT_EQ(copy->lines[0].debit, posted.lines[0].debit);
    ASSERT_TRUE(store->sheet().has_value());
    EXPECT_TRUE(std::holds_alternative<sheets::Entry>(*store->sheet()));
}

TEST(EntryActionsTest, VoidingTrimsTheReasonAndRestoringPostsItAgain) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut();
    auto store = fixture.memoryStore();
    // Blanks and the line break are cut at both ends, while the space between the words stays.
    ASSERT_TRUE(EntryActions::voidEntry(*store, posted.id, "  Charged twice \n"));
    EXPECT_EQ(stored(*store, posted.id)->status, EntryStatus::void_);
    EXPECT_EQ(stored(*store, posted.id)->voidNote, "Charged twice");
    ASSERT_TRUE(EntryActions::restore(*store, posted.id));
    EXPECT_EQ(stored(*store, posted.id)->status, EntryStatus::posted);
    // Restoring clears the reason too, so a posted entry carries no leftover note.
    EXPECT_EQ(stored(*store, posted.id)->voidNote, std::nullopt);
    // The entry is posted again by now, so a second restore has nothing to bring back: it returns
    // false and raises an alert.
    EXPECT_FALSE(EntryActions::restore(*store, posted.id));
    ASSERT_TRUE(store->alert().has_value());
    EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t restore the entry"));
    EXPECT_EQ(store->alert()->message,
              QStringLiteral("JE-0001 was voided with its invoice, payment or trade, so it comes back from there."));
}

TEST(EntryActionsTest, AnEntryInAClosedPeriodOpensTheFiscalSettings) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut("100", "2026-01-05");
    // The entry of January 5 now lies inside the closed period. No document owns it, so the place
    // to go is the setting that holds the closing date.
    fixture.shop.books.closedThrough = day("2026-01-31");
    auto store = fixture.memoryStore();
    EntryActions::openOwner(*store, posted);
    EXPECT_EQ(store->screen(), Screen::settings);
}

// An entry an invoice or a bill posted opens that document on its own screen, selected.
TEST(EntryActionsTest, AnEntryADocumentPostedOpensThatDocument) {
    const Workspace books = Snapshot::transactionsBooks(true);
    EntryStoreFixture fixture;
    std::set<DocumentKind> kinds;
    for (const JournalEntry& entry : books.entries) {
        // The lock says what keeps an entry from being edited directly. Entries without one, or
        // locked for another reason, have no document to open and are skipped.
        const std::optional<EntryLock> lock = entryLock(books, entry);
        if (!lock || lock->kind() != EntryLock::Kind::document) continue;
        const auto document = std::find_if(books.documents.begin(), books.documents.end(),
                                           [&](const BusinessDocument& each) { return each.id == lock->documentID(); });
        ASSERT_NE(document, books.documents.end()) << entry.number;
        SCOPED_TRACE(entry.number);
        // A new store for every entry, so the screen and the focused document cannot be left over
        // from the entry before. The fixture serves only for its options here.
        AppStore store(books, std::nullopt, fixture.options());
        EntryActions::openOwner(store, entry);
        EXPECT_EQ(store.screen(), document->kind == DocumentKind::bill ? Screen::bills : Screen::invoices);
        EXPECT_EQ(store.state<DocumentsState>().focusDocumentID, std::optional<Uuid>(document->id));
        // Every kind other than a bill counts as an invoice, the same split the screen check above
        // makes.
        kinds.insert(document->kind == DocumentKind::bill ? DocumentKind::bill : DocumentKind::invoice);
    }
    // Without this the loop could pass without checking anything, if the sample books had no entry
    // locked by a document of one kind.
    EXPECT_EQ(kinds, (std::set<DocumentKind>{DocumentKind::invoice, DocumentKind::bill})) << "the sample lacks a kind";
}

// MARK: - The open-document match

TEST(EntryApplyTest, APaymentReplacesTheDraftAndAnOverpaymentOpensThePaymentSheet) {
    const Workspace books = Snapshot::transactionsBooks(true);
    // Points into the local books, which are constant and outlive the store. Its id therefore
    // stays readable after the store has removed its own draft.
    const JournalEntry* draft = nullptr;
    for (const JournalEntry& entry : books.entries)
        if (entry.number == "JE-0127") draft = &entry;
    ASSERT_NE(draft, nullptr);
    EntryStoreFixture fixture;
    AppStore store(books, std::nullopt, fixture.options());
    EntryEditor editor = EntryEditor::open(*draft, books, day("2026-12-31"), {}, {});
    const EntryBooks index(store.workspace());
    const BusinessDocument* suggested = OpenDocumentMatch::suggestedDocument(editor, index);
    ASSERT_NE(suggested, nullptr);
    // Copied, because the suggestion is only a pointer and the calls below may change the books it
    // was found in.
    const BusinessDocument document = *suggested;

    EntryEditor over = editor;
    // Far more than the document can have open, so the amount cannot be applied as it is. The
    // payment sheet opens for the user to decide, and the draft stays.
    over.amount = "999999";
    EXPECT_TRUE(EntryActions::applyDocument(store, over, index, document, {}));
    ASSERT_TRUE(store.sheet().has_value());
    EXPECT_TRUE(std::holds_alternative<sheets::Payment>(*store.sheet()));
    EXPECT_NE(stored(store, draft->id), nullptr);

    int closed = 0;
    // With its own amount the draft fits the document. The payment takes its place, so the draft
    // is gone, the document is focused and the editor closes once.
    EXPECT_TRUE(EntryActions::applyDocument(store, editor, index, document, [&] { ++closed; }));
    EXPECT_EQ(stored(store, draft->id), nullptr);
    EXPECT_EQ(store.screen(), Screen::invoices);
    EXPECT_EQ(store.state<DocumentsState>().focusDocumentID, std::optional<Uuid>(document.id));
    EXPECT_EQ(closed, 1);
}

// MARK: - Attachments

struct AttachmentFixture {
    EntryStoreFixture books;
    std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();
    AttachmentFixture() { EntryActions::setAttachmentDesktop(desktop); }
    ~AttachmentFixture() { EntryActions::setAttachmentDesktop(nullptr); }
    std::filesystem::path file(const char* name, std::size_t bytes) {
        const std::filesystem::path path = books.folder / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk when the path is returned. Calling again with the same name overwrites
        // it.
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        return path;
    }
};

TEST(EntryAttachmentsTest, BooksWithoutAFileCannotTakeAttachments) {
    AttachmentFixture fixture;
    const JournalEntry entry = fixture.books.shop.storeMoneyOut();
    // A store kept in memory has no books file, and the attachments folder lies next to that file.
    auto store = fixture.books.memoryStore();
    EntryActions::attach(*store, {fixture.file("receipt.pdf", 10)}, entry.id);
    ASSERT_TRUE(store->alert().has_value());
    EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t attach"));
    EXPECT_EQ(store->alert()->message, QStringLiteral("Save the books to a file before attaching files."));
}

TEST(EntryAttachmentsTest, ABatchIsOneStepAndAFileOverTheLimitStopsAllOfIt) {
    AttachmentFixture fixture;
    const JournalEntry entry = fixture.books.shop.storeMoneyOut();
    auto store = fixture.books.fileStore();
    // One byte over the limit, the smallest size that is refused.
    const std::filesystem::path big = fixture.file("scan.tiff", AttachmentFolder::sizeLimit + 1);
    // The large file stands between two small ones, so the test also catches a version that keeps
    // a.pdf before it reaches the refusal.
    EntryActions::attach(*store, {fixture.file("a.pdf", 10), big, fixture.file("c.png", 20)}, entry.id);
    EXPECT_TRUE(attachments(store->workspace(), entry.id).empty());
    ASSERT_TRUE(store->alert().has_value());
    EXPECT_EQ(store->alert()->message, QStringLiteral("scan.tiff is over 50 MB. Attach a smaller copy."));

    // What the recording desktop answers when asked to choose files. From there the files take the
    // same way into the books.
    fixture.desktop->chosen = {fixture.file("a.pdf", 10), fixture.file("c.png", 20)};
    EntryActions::chooseAttachments(*store, entry.id);
    const std::vector<Attachment> attached = attachments(store->workspace(), entry.id);
    ASSERT_EQ(attached.size(), 2u);
    EXPECT_EQ(attached[0].name, "a.pdf");
    // Undoing the latest change alone removes both files, which shows that the batch was recorded
    // as one step.
    store->undoChange(store->workspace().history.back().id, false);
    EXPECT_TRUE(attachments(store->workspace(), entry.id).empty());
}

TEST(EntryAttachmentsTest, OnlyStoredNamesThisProgramGivesReachTheDesktop) {
    AttachmentFixture fixture;
    const JournalEntry entry = fixture.books.shop.storeMoneyOut();
    auto store = fixture.books.fileStore();
    EntryActions::attach(*store, {fixture.file("receipt.pdf", 10)}, entry.id);
    // A copy of the stored record, so the bad names below are tried without changing the books.
    // With nothing attached, at(0) throws and ends the test.
    const Attachment good = attachments(store->workspace(), entry.id).at(0);
    EntryActions::open(*store, good);
    ASSERT_EQ(fixture.desktop->previewed.size(), 1u);
    EXPECT_EQ(fixture.desktop->previewed[0].parent_path(), EntryActions::attachmentFolder(*store)->url());

    // Names from a books file, a merge or an agent that lead elsewhere count as missing.
    for (const char* name : {"../x", "/etc/passwd", "a.pdf"}) {
        SCOPED_TRACE(name);
        Attachment bad = good;
        bad.file = name;
        // Cleared each round, or the alert of the previous name would satisfy the check.
        store->setAlert(std::nullopt);
        EntryActions::open(*store, bad);
        ASSERT_TRUE(store->alert().has_value());
        EXPECT_EQ(store->alert()->title, QStringLiteral("File not found"));
        EXPECT_EQ(store->alert()->message, QStringLiteral("“receipt.pdf” isn’t in the attachments folder next to these books."));
        EntryActions::openInApplication(*store, bad);
        EntryActions::reveal(*store, bad);
    }
    // The one preview is that of the good file. The bad names added nothing, whichever of the
    // three ways of opening was used.
    EXPECT_EQ(fixture.desktop->previewed.size(), 1u);
    EXPECT_TRUE(fixture.desktop->opened.empty());
    EXPECT_TRUE(fixture.desktop->revealed.empty());
}

TEST(EntryAttachmentsTest, AFileTheDesktopWouldRunIsOnlyShownInTheFileManager) {
    AttachmentFixture fixture;
    const JournalEntry entry = fixture.books.shop.storeMoneyOut();
    auto store = fixture.books.fileStore();
    const std::filesystem::path launcher = fixture.books.folder / "invoice.desktop";
    // A desktop launcher carries a command in its Exec line, so opening it would start that
    // command instead of showing a document.
    std::ofstream(launcher) << "[Desktop Entry]\nType=Application\nExec=sh -c 'echo hi'\n";
    EntryActions::attach(*store, {launcher}, entry.id);
    const Attachment attached = attachments(store->workspace(), entry.id).at(0);
    EntryActions::open(*store, attached);
    EntryActions::openInApplication(*store, attached);
    EXPECT_TRUE(fixture.desktop->previewed.empty());
    EXPECT_TRUE(fixture.desktop->opened.empty());
    // One for each call: both ways of opening fall back to showing the file in its folder.
    EXPECT_EQ(fixture.desktop->revealed.size(), 2u);
}

TEST(EntryAttachmentsTest, RemovingAsksAndKeepsTheFile) {
    AttachmentFixture fixture;
    const JournalEntry entry = fixture.books.shop.storeMoneyOut();
    auto store = fixture.books.fileStore();
    EntryActions::attach(*store, {fixture.file("receipt.pdf", 10)}, entry.id);
    const Attachment attached = attachments(store->workspace(), entry.id).at(0);
    EntryActions::confirmRemove(*store, attached);
    ASSERT_TRUE(store->confirmation().has_value());
    EXPECT_EQ(store->confirmation()->title, QStringLiteral("Remove “receipt.pdf”?"));
    EXPECT_TRUE(store->confirmation()->destructive);
    // The question by itself removes nothing; the record goes when its action is run.
    store->confirmation()->action();
    EXPECT_TRUE(attachments(store->workspace(), entry.id).empty());
    // The copy taken before the removal still knows the stored name, which leads to the file on
    // disk.
    EXPECT_TRUE(std::filesystem::exists(EntryActions::attachmentFolder(*store)->url() / attached.file));
}

// A file's size under a kilobyte is counted in the plural rule's form.
TEST(AttachmentRowsTest, ASmallSizeIsCountedInItsOwnForm) {
    EXPECT_EQ(AttachmentRows::sizeText(1), QStringLiteral("1 byte"));
    EXPECT_EQ(AttachmentRows::sizeText(999), QStringLiteral("999 bytes"));
    // Declared after the English checks, since it holds from here to the end of the test. Arabic
    // has a dual form, so two bytes are a single word without a digit.
    const ScopedLanguage arabic(AppLanguage::ar);
    EXPECT_EQ(AttachmentRows::sizeText(2), QStringLiteral("بايتان"));
}

} // namespace
} // namespace kelvo::test
