#pragma once

#include <QSizeF>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

class AppStore;
class Drive;

namespace Snapshot {

// What the invoice and bill states share: stores on the documents pages, page shots, editor
// and payment-sheet shots, and the driven windows.

using Clock = std::chrono::steady_clock;

/// A store over a copy of `books` on the invoices (or bills) screen, the chat open with `chat`,
/// the sidebar folded with `folded`, the page opening on `tab` with `selected` selected.
[[nodiscard]] std::unique_ptr<AppStore> documentsStore(const Workspace& books, DocumentKind kind,
                                                       const std::string& tab, const std::optional<Uuid>& selected,
                                                       bool chat = false, bool folded = false);

/// Draws the whole window on the documents page into `file`.
void documentsPage(const Workspace& books, DocumentKind kind, const std::string& tab,
                   const std::optional<Uuid>& selected, const std::filesystem::path& file, bool chat = false,
                   bool folded = false, std::optional<QSizeF> size = std::nullopt);

/// Draws the document editor (fitting its content, the whole form in any language's lines)
/// into `file`; `store` gives the books and today.
void editorShot(AppStore& store, DocumentKind kind, const std::optional<BusinessDocument>& document,
                const std::optional<Uuid>& contactID, const std::filesystem::path& file);
/// Draws the payment sheet of `document` into `file`.
void paymentShot(AppStore& store, const BusinessDocument& document, bool refund, const std::filesystem::path& file);
/// Draws the invoice design page as the settings screen shows it, over `books` at the run's
/// window size, into `file`: in a live window, so its previews draw before the capture.
void designLookShot(const Workspace& books, const std::filesystem::path& file);
/// Draws the recurring editor on the item that would repeat the document `documentID` (not
/// stored) into `file`; a document that cannot repeat draws nothing.
void repeatShot(AppStore& store, const Uuid& documentID, const std::filesystem::path& file);

/// A driven window on the documents page, for clicks.
[[nodiscard]] std::unique_ptr<Drive> documentsDrive(AppStore& store);
/// A driven window holding the editor of a new document of `kind` (or of `document`), at the
/// height of its whole form.
[[nodiscard]] std::unique_ptr<Drive> editorDrive(AppStore& store, DocumentKind kind,
                                                 const std::optional<BusinessDocument>& document = std::nullopt);
/// A driven window holding the payment sheet of `document`.
[[nodiscard]] std::unique_ptr<Drive> paymentDrive(AppStore& store, const BusinessDocument& document);
/// Clicks row `row` of the list open in the popover of `drive` (an option list, where a negative
/// row counts from the end, or a menu).
bool clickPopoverRow(Drive& drive, int row);
/// Clicks the remove mark of the first removable payment of the open document panel, scrolled
/// into view first.
bool clickRemovePayment(Drive& drive);

/// The document with `id`, as the books hold it.
[[nodiscard]] std::optional<BusinessDocument> documentIn(const Workspace& books, const std::optional<Uuid>& id);
/// The first contact named `name` exactly.
[[nodiscard]] std::optional<Uuid> contactNamed(const Workspace& books, std::string_view name);
/// The first account with `code`.
[[nodiscard]] const Account* accountCoded(const Workspace& books, std::string_view code);
/// Empty starter books: "Dental Care" in rupiah, no documents.
[[nodiscard]] Workspace emptyDocumentBooks();

} // namespace Snapshot
} // namespace kelvo
