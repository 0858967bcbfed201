/*
 * Carries out what the entry screens ask for: saving, posting, paying, copying, voiding and
 * restoring entries, and attaching, opening and removing files. Changes to the books run as a body
 * passed to the store's perform, whose false result means the step failed and the follow-up work,
 * such as selecting the entry or closing the editor, is skipped. Saves first compare the stored
 * entry with the copy the editor was opened on and may hand the rest of the work to a
 * confirmation. File actions look the attachment up in the folder of the books and then go through
 * one replaceable desktop object.
 */
#include "app/views/entry/EntryActions.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QUrl>
#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/entry/AttachmentPreview.h"
#include "app/views/entry/model/AttachmentRows.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/entry/model/EntryFooter.h"
#include "app/views/entry/model/OpenDocumentMatch.h"
#include "app/views/kit/PanelFolder.h"
#include "core/banking/Reconciling.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentPayments.h"
#include "core/ledger/JournalIndex.h"
#include "core/platform/Clock.h"
#include "core/records/ChangeSet.h"

namespace kelvo::EntryActions {

namespace {

// The editor's bank account becomes the one offered first, for the kinds that have one.
void rememberBank(AppStore& store, const EntryEditor& editor) {
    // A journal entry, or an editor with no account chosen, leaves the remembered account as it
    // was.
    if (editor.kind == TransactionKind::journal || !editor.bankID) return;
    store.editState<EntryState>([&](EntryState& state) { state.lastBankAccountID = editor.bankID; });
}

// Asks before a save overwrites a stored entry that changed, or went, while the editor was
// open (an agent's change read back from disk, an undo, a merge): "Save anyway" saves; Cancel
// leaves the editor open with everything typed.
bool askIfChangedMeanwhile(AppStore& store, const EntryEditor& editor, std::function<void()> saveAnyway) {
    // A new entry has no stored counterpart that could have changed, so there is nothing to ask.
    if (!editor.original) return false;
    const JournalEntry* stored = JournalIndex::firstWithID(store.workspace().entries, editor.original->id);
    // The whole entry is compared by value, so a difference in any compared field raises the
    // question, not only one in the amounts.
    if (stored && *stored == *editor.original) return false;
    Confirmation prompt;
    const std::string& number = editor.original->number;
    if (stored) {
        prompt.title = kelvo::tr("%@ changed while you were editing it", number);
        prompt.message = kelvo::tr("Another change reached %@ after this editor opened, from an agent, an undo or "
                                   "another program. Saving replaces it with what you typed here.",
                                   number);
    } else {
        prompt.title = kelvo::tr("%@ was removed while you were editing it", number);
        prompt.message =
            kelvo::tr("%@ left the books after this editor opened. Saving puts what you typed here back in.", number);
    }
    prompt.button = kelvo::tr("Save anyway");
    prompt.destructive = true;
    // The save is parked in the prompt and runs only if the user confirms. A true result tells the
    // caller that it must not save now.
    prompt.action = std::move(saveAnyway);
    store.setConfirmation(std::move(prompt));
    return true;
}

bool record(AppStore& store, JournalEntry entry, EntryStatus status, const std::optional<ReconcilingContext>& ticking) {
    entry.status = status;
    // Recording and ticking share one body, so an entry posted from a reconciliation is ticked in
    // the same change that adds it.
    const AppStore::Body body = [&](Workspace& books) {
        kelvo::record(books, entry);
        if (ticking) tickEntry(books, entry, ticking->id);
    };
    return status == EntryStatus::posted ? store.perform("Couldn’t post the entry", body)
                                         : store.perform("Couldn’t save the draft", body);
}

bool recordChanges(AppStore& store, JournalEntry entry, bool stillStored) {
    entry.status = EntryStatus::posted;
    return store.perform("Couldn’t save the changes", [&](Workspace& books) {
        // An entry that left the books while it was edited comes back as it was typed.
        if (stillStored)
            editEntry(books, entry);
        else
            kelvo::record(books, entry);
    });
}

// Must run after the change has been performed: it takes the last change set in the history as the
// one the toast's Undo reverts. With an empty history the toast has no Undo title and its action
// does nothing.
void afterChanges(AppStore& store, const EntryEditor& editor, const JournalEntry& entry) {
    store.setSelectedEntryID(entry.id);
    rememberBank(store, editor);
    const RecordList<ChangeSet>& history = store.workspace().history;
    const std::optional<Uuid> change = history.empty() ? std::nullopt : std::optional<Uuid>(history.back().id);
    Toast toast;
    toast.symbol = QStringLiteral("pencil");
    toast.text = kelvo::tr("%@ changed", entry.number);
    if (change) toast.actionTitle = kelvo::tr("Undo");
    // The toast can be clicked much later, so it holds a guarded pointer that turns null if the
    // store is gone, and the change's id by value.
    toast.action = [self = QPointer<AppStore>(&store), change] {
        if (self && change) self->undoChange(*change, false);
    };
    store.setToast(std::move(toast));
}

} // namespace

// An editor that makes no entry returns nothing and leaves the books alone. Asked means the
// outcome is still open: the confirmation may run the save later, and its result then reaches no
// caller.
Saved save(AppStore& store, const EntryEditor& editor, const EntryBooks& books, EntryStatus status,
           LocalDate writtenOn, const std::function<void()>& close) {
    std::optional<JournalEntry> made = EntryDraft::draft(editor, books, writtenOn);
    if (!made) return Saved::nothing;
    // Only a posted entry is ticked off; a draft carries no reconciliation. The context is read
    // now because finish clears it from the store.
    const std::optional<ReconcilingContext> ticking =
        status == EntryStatus::posted ? store.reconciling() : std::nullopt;
    // Everything but the store is captured by value, since a confirmation may run this after save
    // has returned and the caller's editor is gone. The store is held by reference and has to
    // outlive the prompt.
    const auto finish = [&store, editor, made = *made, status, ticking, close] {
        // On failure the editor stays open and the reconciliation context stays set, so the user
        // can correct the entry and try again.
        if (!record(store, made, status, ticking)) return false;
        store.setSelectedEntryID(made.id);
        store.setReconciling(std::nullopt);
        rememberBank(store, editor);
        if (close) close();
        return true;
    };
    if (askIfChangedMeanwhile(store, editor, [finish] { finish(); })) return Saved::asked;
    return finish() ? Saved::done : Saved::refused;
}

// Unlike save, this writes the entry as posted whatever its status was, ticks nothing and offers
// an Undo.
Saved saveChanges(AppStore& store, const EntryEditor& editor, const EntryBooks& books, LocalDate writtenOn,
                  const std::function<void()>& close) {
    const std::optional<JournalEntry> made = EntryDraft::draft(editor, books, writtenOn);
    if (!made) return Saved::nothing;
    const auto finish = [&store, editor, made = *made, close] {
        // Looked up inside finish and not before the question, because the entry can still leave
        // or re-enter the books while the prompt is open. The answer picks between editing the
        // stored entry and recording it anew.
        const bool stillStored = editor.original && JournalIndex::firstWithID(store.workspace().entries, editor.original->id);
        if (!recordChanges(store, made, stillStored)) return false;
        afterChanges(store, editor, made);
        if (close) close();
        return true;
    };
    if (askIfChangedMeanwhile(store, editor, [finish] { finish(); })) return Saved::asked;
    return finish() ? Saved::done : Saved::refused;
}

// True covers two outcomes: the payment was recorded, or the document's payment sheet was opened
// instead. In the second case close isn't called, as the new sheet already takes the editor's
// place.
bool applyDocument(AppStore& store, const EntryEditor& editor, const EntryBooks& books,
                   const BusinessDocument& document, const std::function<void()>& close) {
    const std::optional<OpenDocumentMatch::Payment> payment = OpenDocumentMatch::payment(editor, document, books);
    if (!payment) {
        // Recorded by hand instead, on the document's own payment sheet, which takes the editor's place.
        store.setSheet(EditorSheet{sheets::Payment{document.id}});
        return true;
    }
    const std::optional<Uuid> draftID = editor.original ? std::optional<Uuid>(editor.original->id) : std::nullopt;
    // Inside the body, books is the Workspace being changed and hides the EntryBooks parameter of
    // the same name. Payment and draft removal share this body, so the money isn't left in the
    // books twice, once as a payment and once as a draft.
    const bool done = store.perform("Couldn’t record the payment", [&](Workspace& books) {
        recordPayment(books, payment->documentID, editor.date, payment->amount, payment->rate, payment->bankAccountID);
        // The payment's entry stands in the place of the draft the editor was opened on.
        if (draftID)
            books.entries.eraseIf([&](const JournalEntry& entry) {
                // The status is checked as well as the id, so an entry that has been posted since
                // the editor opened is kept.
                return entry.id == *draftID && entry.status == EntryStatus::draft;
            });
    });
    if (!done) return false;
    ScreenHandOver::showDocument(store, document.id, document.kind);
    if (close) close();
    return true;
}

// The copy is built inside the body, from the same books it is then recorded in, and kept outside
// so it can be selected and opened afterwards.
void duplicateEntry(AppStore& store, const JournalEntry& entry) {
    std::optional<JournalEntry> copy;
    const bool done = store.perform("Couldn’t copy the entry", [&](Workspace& books) {
        copy = EntryFooter::duplicate(entry, books, store.today());
        kelvo::record(books, *copy);
    });
    if (!done || !copy) return;
    store.setSelectedEntryID(copy->id);
    store.setSheet(EditorSheet{sheets::Entry{*copy}});
}

// Leads to the screen where the thing that locks the entry can be changed. An entry without a lock
// goes nowhere.
void openOwner(AppStore& store, const JournalEntry& entry) {
    const std::optional<EntryLock> lock = entryLock(store.workspace(), entry);
    if (!lock) return;
    switch (lock->kind()) {
    case EntryLock::Kind::closed: store.openSettings(SettingsSection::fiscal); break;
    case EntryLock::Kind::document: {
        // The lock gives only the document's id, so its kind is looked up; invoice stands if no
        // document has that id.
        DocumentKind kind = DocumentKind::invoice;
        for (const BusinessDocument& document : store.workspace().documents)
            if (document.id == lock->documentID()) {
                kind = document.kind;
                break;
            }
        ScreenHandOver::showDocument(store, lock->documentID(), kind);
        break;
    }
    case EntryLock::Kind::investment: store.setScreen(Screen::investments); break;
    case EntryLock::Kind::taxFiling: store.setScreen(Screen::taxes); break;
    }
}

bool restore(AppStore& store, const Uuid& entryID) {
    return store.perform("Couldn’t restore the entry", [&](Workspace& books) { restoreEntry(books, entryID); });
}

bool voidEntry(AppStore& store, const Uuid& entryID, const std::string& reason) {
    return store.perform("Couldn’t void the entry", [&](Workspace& books) { kelvo::voidEntry(books, entryID, reason); });
}

// MARK: - Attachments

namespace {

// The desktop's own: its file dialog, the program's preview window, its default applications
// and its file manager.
class Desktop : public AttachmentDesktop {
public:
    // A cancelled dialog gives an empty list, which chooseAttachments takes as nothing to do.
    std::vector<std::filesystem::path> choose(const QString& message) override {
        std::vector<std::filesystem::path> files;
        for (const QString& file : PanelFolder::remember(QFileDialog::getOpenFileNames(nullptr, message, PanelFolder::start())))
            files.emplace_back(file.toStdString());
        return files;
    }
    void preview(const std::filesystem::path& file, const QString& name) override {
        // The preview window reads only PDFs and images, so a spreadsheet, for example, goes on to
        // its default application.
        if (!AttachmentPreview::shared().show(file, name)) open(file);
    }
    void open(const std::filesystem::path& file) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    }
    void reveal(const std::filesystem::path& file) override { fileManager_->reveal(file); }

private:
    std::shared_ptr<FileManager> fileManager_ = desktopFileManager();
};

// One slot shared by the getter and the setter. It starts empty and is filled on first use.
std::shared_ptr<AttachmentDesktop>& desktopSlot() {
    static std::shared_ptr<AttachmentDesktop> desktop;
    return desktop;
}

} // namespace

// The reference holds only until setAttachmentDesktop replaces the object, so callers fetch it for
// each action and don't keep it.
AttachmentDesktop& attachmentDesktop() {
    std::shared_ptr<AttachmentDesktop>& desktop = desktopSlot();
    if (!desktop) desktop = std::make_shared<Desktop>();
    return *desktop;
}

// Passing null empties the slot, and the next use builds the default desktop again.
void setAttachmentDesktop(std::shared_ptr<AttachmentDesktop> desktop) { desktopSlot() = std::move(desktop); }

// The folder is derived from the path of the books file, so books not yet saved to a file have
// none.
std::optional<AttachmentFolder> attachmentFolder(const AppStore& store) {
    if (!store.file()) return std::nullopt;
    return AttachmentFolder(store.file()->path());
}

void attach(AppStore& store, const std::vector<std::filesystem::path>& files, const Uuid& recordID) {
    const std::optional<AttachmentFolder> folder = attachmentFolder(store);
    if (!folder) {
        store.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t attach"),
                                    kelvo::tr("Save the books to a file before attaching files.")});
        return;
    }
    if (files.empty()) return;
    // All files go through one perform call, so a drop of three files is handled as a single
    // change and not as three.
    store.perform("Couldn’t attach", [&](Workspace& books) {
        for (const std::filesystem::path& file : files) kelvo::attach(books, file, recordID, *folder, std::nullopt, Clock::now());
    });
}

void chooseAttachments(AppStore& store, const Uuid& recordID) {
    const std::vector<std::filesystem::path> files =
        attachmentDesktop().choose(kelvo::tr("Choose receipts, PDFs or other files to keep with this record"));
    if (!files.empty()) attach(store, files, recordID);
}

// None stands for several cases alike: unsaved books, a name that isn't a digest, a file that is
// gone and a folder that can't be read. The caller decides whether to tell the user.
std::optional<std::filesystem::path> storedFile(const AppStore& store, const Attachment& attachment) {
    const std::optional<AttachmentFolder> folder = attachmentFolder(store);
    // A stored name this program did not give (from a books file, a merge or an agent) is never
    // joined to the folder: it counts as missing.
    if (!folder || !isDigestName(attachment.file)) return std::nullopt;
    try {
        if (!folder->exists(attachment)) return std::nullopt;
        return folder->url(attachment);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Collects three signs for the verdict: the extension, the detected type with its ancestors, and
// the permission bits. The extension comes from the stored file's name, not from the name shown to
// the user.
bool runsAsProgram(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::perms permissions = std::filesystem::status(file, error).permissions();
    // One execute bit for anyone is enough: mode 755 counts, 644 does not. If the status can't be
    // read, this sign is false and the other two decide.
    const bool executable =
        !error && (permissions & (std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                  std::filesystem::perms::others_exec)) != std::filesystem::perms::none;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file.string()));
    std::vector<std::string> types{type.name().toStdString()};
    // Ancestors are included so that a type derived from a program type can be recognised through
    // its parent.
    for (const QString& parent : type.allAncestors()) types.push_back(parent.toStdString());
    return AttachmentRows::runsAsProgram(AttachmentRows::extension(file.filename().string()), types, executable);
}

void open(AppStore& store, const Attachment& attachment) {
    const std::optional<std::filesystem::path> file = storedFile(store, attachment);
    if (!file) {
        store.setAlert(AlertMessage{Uuid::random(), kelvo::tr("File not found"),
                                    kelvo::tr("“%@” isn’t in the attachments folder next to these books.",
                                              attachment.name)});
        return;
    }
    AttachmentDesktop& desktop = attachmentDesktop();
    // A program is only shown in the file manager. Previewing it would fall through to the
    // desktop's open, which hands the file to the system.
    if (runsAsProgram(*file))
        desktop.reveal(*file);
    else
        desktop.preview(*file, QString::fromStdString(attachment.name));
}

// Makes the same program check as open, but a missing file ends it without an alert.
void openInApplication(AppStore& store, const Attachment& attachment) {
    const std::optional<std::filesystem::path> file = storedFile(store, attachment);
    if (!file) return;
    AttachmentDesktop& desktop = attachmentDesktop();
    if (runsAsProgram(*file))
        desktop.reveal(*file);
    else
        desktop.open(*file);
}

void reveal(AppStore& store, const Attachment& attachment) {
    if (const std::optional<std::filesystem::path> file = storedFile(store, attachment))
        attachmentDesktop().reveal(*file);
}

void confirmRemove(AppStore& store, const Attachment& attachment) {
    Confirmation prompt;
    prompt.title = kelvo::tr("Remove “%@”?", attachment.name);
    prompt.message = kelvo::tr("It’s no longer kept with this record. The file stays in the attachments folder, and you "
                               "can undo this from Activity.");
    prompt.button = kelvo::tr("Remove");
    prompt.destructive = true;
    // The prompt can outlive the row that asked, so it keeps only a guarded store pointer and the
    // attachment's id. Only the record in the books is detached here; nothing touches the file.
    prompt.action = [self = QPointer<AppStore>(&store), id = attachment.id] {
        if (self) self->perform("Couldn’t remove", [&](Workspace& books) { detach(books, id); });
    };
    store.setConfirmation(std::move(prompt));
}

} // namespace kelvo::EntryActions
