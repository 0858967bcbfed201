#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/books/Attachments.h"
#include "core/records/Journal.h"

namespace kelvo {

class AppStore;
class EntryBooks;
struct BusinessDocument;
struct EntryEditor;

/// The steps the entry editor and an entry's detail pane take on the books. Each is one
/// `AppStore::perform` with its title, so a refusal shows as the store's alert, changes nothing
/// and leaves the asking view open; on success each moves the store's selection and screens as
/// the step requires. Main thread only.
namespace EntryActions {

/// How a save ended.
enum class Saved {
    done,     ///< recorded; the editor closes
    refused,  ///< the books refused it (the alert says why); the editor stays open
    asked,    ///< the stored entry changed meanwhile: a confirmation asks before it is overwritten
    nothing,  ///< there was nothing to save
};

/// Records the editor's draft with `status` (a new entry, or a draft again), ticking it in the
/// reconciliation the editor was opened for when posted. `close` runs after a save, also one
/// confirmed later, when the stored draft changed while the editor was open.
Saved save(AppStore& store, const EntryEditor& editor, const EntryBooks& books, EntryStatus status,
           LocalDate writtenOn, const std::function<void()>& close);
/// Replaces the edited posted entry by the editor's draft through the books' edit rules, with a
/// toast that undoes it; asks first when the stored entry changed while the editor was open.
Saved saveChanges(AppStore& store, const EntryEditor& editor, const EntryBooks& books, LocalDate writtenOn,
                  const std::function<void()>& close);
/// Records the typed money as a payment of `document`, replacing the draft the editor was opened
/// on; opens the payment sheet instead when the typing cannot be that payment. Gives whether the
/// editor is done (recorded, or replaced by the payment sheet).
bool applyDocument(AppStore& store, const EntryEditor& editor, const EntryBooks& books,
                   const BusinessDocument& document, const std::function<void()>& close);

/// Copies `entry` as a fresh draft dated today and opens it in the editor.
void duplicateEntry(AppStore& store, const JournalEntry& entry);
/// Goes to what locks `entry`: the fiscal settings, the document, the investments or the taxes.
void openOwner(AppStore& store, const JournalEntry& entry);
/// Posts the user-voided entry again; gives whether it was.
bool restore(AppStore& store, const Uuid& entryID);
/// Voids the posted entry with `reason` as its note; gives whether it was.
bool voidEntry(AppStore& store, const Uuid& entryID, const std::string& reason);

/// What the attachments section asks of the desktop: choosing files, and showing, opening and
/// revealing stored ones. The program gives the desktop's own; tests record the requests.
class AttachmentDesktop {
public:
    virtual ~AttachmentDesktop() = default;
    /// Asks for files of any type, several at once; empty when the user cancels.
    [[nodiscard]] virtual std::vector<std::filesystem::path> choose(const QString& message) = 0;
    /// Shows the file, titled `name`, in the one preview window (PDFs and images), or opens it in
    /// the desktop's default application when it cannot be previewed.
    virtual void preview(const std::filesystem::path& file, const QString& name) = 0;
    /// Opens the file in the desktop's default application.
    virtual void open(const std::filesystem::path& file) = 0;
    /// Shows the file selected in the file manager.
    virtual void reveal(const std::filesystem::path& file) = 0;
};
/// The desktop the attachment steps use; made on first use (the desktop's own) unless set.
[[nodiscard]] AttachmentDesktop& attachmentDesktop();
/// Replaces the desktop (tests); none: the desktop's own again.
void setAttachmentDesktop(std::shared_ptr<AttachmentDesktop> desktop);

/// The attachments folder of the open books; none for books without a file.
[[nodiscard]] std::optional<AttachmentFolder> attachmentFolder(const AppStore& store);
/// Attaches the files to the record as one edit: all of them or, on the first refusal, none.
void attach(AppStore& store, const std::vector<std::filesystem::path>& files, const Uuid& recordID);
/// Asks for files and attaches them.
void chooseAttachments(AppStore& store, const Uuid& recordID);
/// The stored file of `attachment`, when the books have a folder, its stored name is one this
/// program gives and the file is there; none otherwise.
[[nodiscard]] std::optional<std::filesystem::path> storedFile(const AppStore& store, const Attachment& attachment);
/// Whether the desktop would run the file (a desktop entry, script or program) rather than show it.
[[nodiscard]] bool runsAsProgram(const std::filesystem::path& file);
/// Previews the attachment; "File not found" when its file is not in the folder. A file the
/// desktop would run is shown in the file manager instead.
void open(AppStore& store, const Attachment& attachment);
/// Opens the attachment in the desktop's default application (a file the desktop would run is
/// shown in the file manager instead); nothing when it is not there.
void openInApplication(AppStore& store, const Attachment& attachment);
/// Shows the attachment's file in the file manager; nothing when it is not there.
void reveal(AppStore& store, const Attachment& attachment);
/// Asks, then removes the attachment's record (its file stays in the folder).
void confirmRemove(AppStore& store, const Attachment& attachment);

} // namespace EntryActions

} // namespace kelvo
