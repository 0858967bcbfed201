/*
 * Holds the shared building blocks for document snapshots: stores already opened on the invoices
 * or bills page, still shots, live windows for clicking, and lookups in a workspace. A still shot
 * passes a widget builder to the renderer, while a drive function returns a window that the caller
 * clicks, captures and closes. Builders hold the store by reference, so a store has to outlive the
 * drives made from it. The click helpers find their target among the open widgets, turn its
 * rectangle into window coordinates and click its centre.
 */
#include "app/snapshot/invoices/DocumentShots.h"

#include <QApplication>
#include <QScrollArea>

#include <cstdio>

#include "app/screens/PaperParts.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/documents/DocumentEditor.h"
#include "app/views/documents/PaymentRows.h"
#include "app/views/documents/PaymentSheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/recurring/RecurringEditor.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIndex.h"
#include "core/recurring/DueRecurring.h"

namespace kelvo::Snapshot {

std::unique_ptr<AppStore> documentsStore(const Workspace& books, DocumentKind kind, const std::string& tab,
                                         const std::optional<Uuid>& selected, bool chat, bool folded) {
    std::unique_ptr<AppStore> made = store(books);
    // The only call used here is a toggle, so the present state is compared first. Toggling a
    // sidebar that is already folded when `folded` is true would open it.
    if (made->isSidebarCollapsed() != folded) made->toggleSidebar(false);
    // Tab and selection are set before a window is built on the store, so the page starts with
    // them and does not have to switch.
    made->setState(DocumentsState{selected, tab});
    made->setScreen(kind == DocumentKind::invoice ? Screen::invoices : Screen::bills);
    made->setChatOpen(chat);
    return made;
}

void documentsPage(const Workspace& books, DocumentKind kind, const std::string& tab,
                   const std::optional<Uuid>& selected, const std::filesystem::path& file, bool chat, bool folded,
                   std::optional<QSizeF> size) {
    const std::unique_ptr<AppStore> shown = documentsStore(books, kind, tab, selected, chat, folded);
    const SnapshotSize window = windowSize();
    // A caller's size wins; otherwise the run's own window size is used.
    render(rootView(*shown), size.value_or(QSizeF(window.width, window.height)), file);
}

void editorShot(AppStore& store, DocumentKind kind, const std::optional<BusinessDocument>& document,
                const std::optional<Uuid>& contactID, const std::filesystem::path& file) {
    const DocumentPaperParts parts = documentPaperParts();
    // The document, the contact and the paper parts are copied into the builder; only the store is
    // shared by reference. No size is given, so the form's content decides the height.
    render(
        [&store, kind, document, contactID, parts](ViewContext& context) -> QWidget* {
            return new DocumentEditor(store, context, parts, kind, document, contactID, store.today(), {});
        },
        std::nullopt, file);
}

void paymentShot(AppStore& store, const BusinessDocument& document, bool refund, const std::filesystem::path& file) {
    render(
        [&store, document, refund](ViewContext& context) -> QWidget* {
            return new PaymentSheet(store, context, document, store.today(), refund, {});
        },
        std::nullopt, file);
}

void designLookShot(const Workspace& books, const std::filesystem::path& file) {
    const std::unique_ptr<AppStore> design = store(books);
    design->openSettings(SettingsSection::invoiceDesign);
    design->setChatOpen(false);
    Drive drive(rootView(*design), windowPoints());
    drive.settle(60);
    drive.shot(file);
    drive.close();
}

void repeatShot(AppStore& store, const Uuid& documentID, const std::filesystem::path& file) {
    RecurringItem repeating;
    // The item is worked out before anything is rendered, so a document that cannot repeat leaves
    // no file behind.
    try {
        repeating = repeatingInvoice(store.workspace(), documentID, store.today());
    } catch (const std::exception&) {
        return;
    }
    render([&store, repeating](ViewContext& context) -> QWidget* {
        return new RecurringEditor(store, context, repeating, store.today(), [] {});
    },
           std::nullopt, file);
}

std::unique_ptr<Drive> documentsDrive(AppStore& store) {
    const SnapshotSize window = windowSize();
    return std::make_unique<Drive>(rootView(store), QSizeF(window.width, window.height));
}

std::unique_ptr<Drive> editorDrive(AppStore& store, DocumentKind kind, const std::optional<BusinessDocument>& document) {
    const DocumentPaperParts parts = documentPaperParts();
    // The builder goes on holding the store by reference after this function returns, so the
    // caller must keep the store alive longer than the drive. Declaring the store first is enough.
    return std::make_unique<Drive>([&store, kind, document, parts](ViewContext& context) -> QWidget* {
        return new DocumentEditor(store, context, parts, kind, document, std::nullopt, store.today(), {});
    });
}

std::unique_ptr<Drive> paymentDrive(AppStore& store, const BusinessDocument& document) {
    return std::make_unique<Drive>([&store, document](ViewContext& context) -> QWidget* {
        // The refund flag is fixed to false: a driven sheet takes a payment, and a refund sheet is
        // available only through paymentShot.
        return new PaymentSheet(store, context, document, store.today(), false, {});
    });
}

namespace {

// Returns the list widget found in the open popover and writes the row's rectangle, in that
// widget's coordinates, to `row`. An option list is looked for before a menu. Null means no
// popover, no known list or an index out of range, and `row` is then left as it was.
QWidget* openList(Drive& drive, std::optional<QRect>& row, int index) {
    PopoverSurface* surface = drive.popover();
    if (!surface) return nullptr;
    if (auto* options = surface->findChild<OptionListView*>()) {
        // Negative indexes count from the end: with 7 rows, -1 becomes 6, the last row, while -8
        // becomes -1 and is refused by the next check.
        if (index < 0) index = static_cast<int>(options->rows().size()) + index;
        if (index < 0 || index >= static_cast<int>(options->rows().size())) return nullptr;
        row = options->rowRect(static_cast<std::size_t>(index));
        return options;
    }
    if (auto* menu = surface->findChild<DropdownListView*>()) {
        // Counting from the end is not supported for menus, so a negative index is refused before
        // the cast to an unsigned type could turn it into a huge one.
        if (index < 0) return nullptr;
        row = menu->rowRect(static_cast<std::size_t>(index));
        return menu;
    }
    return nullptr;
}

} // namespace

// Looks through the visible top-level windows for payment rows with a removable payment, scrolls
// that row into view and clicks its mark. It returns true once a click was sent and false when no
// such row exists.
bool clickRemovePayment(Drive& drive) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (auto* rows : window->findChildren<PaymentRows*>(QStringLiteral("documentPayments"))) {
            const std::optional<int> row = rows->firstRemovable();
            // Hidden rows and rows without a removable payment are passed over, so a later widget
            // of the same name can still be used.
            if (!rows->isVisible() || !row) continue;
            const QRect mark = rows->removeRect(*row);
            // Walks up the parents to the nearest scroll area and scrolls only that one.
            for (QWidget* up = rows->parentWidget(); up; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                    // ensureVisible expects coordinates of the scrolled content, hence the mapping
                    // to `scroll->widget()`. The vertical margin of 48 keeps the mark away from
                    // the edge of the view.
                    scroll->ensureVisible(rows->mapTo(scroll->widget(), mark.center()).x(),
                                          rows->mapTo(scroll->widget(), mark.center()).y(), 0, 48);
                    break;
                }
            // The scroll has to take effect before the position is read; the rectangle is
            // therefore asked for again below instead of reusing `mark`.
            drive.settle(4);
            // The drive clicks in the coordinates of the target's window.
            const QPoint point = rows->mapTo(rows->window(), rows->removeRect(*row).center());
            drive.click(point.x(), point.y(), rows);
            return true;
        }
    }
    Snapshot::say("no payment to remove");
    return false;
}

bool clickPopoverRow(Drive& drive, int row) {
    std::optional<QRect> rect;
    QWidget* list = openList(drive, rect, row);
    if (!list || !rect) return false;
    // The rectangle is relative to the list, but the click is given in window coordinates. mapTo
    // needs the window to be an ancestor of the list, so this relies on the popover living inside
    // the drive's window.
    const QPoint middle = list->mapTo(&drive.window(), rect->center());
    drive.click(middle.x(), middle.y());
    return true;
}

// Returns a copy, which stays usable after the books change. An empty id and an id that is not in
// the books both give an empty result.
std::optional<BusinessDocument> documentIn(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return std::nullopt;
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, *id);
    return at ? std::optional<BusinessDocument>(books.documents[*at]) : std::nullopt;
}

std::optional<Uuid> contactNamed(const Workspace& books, std::string_view name) {
    for (const Contact& contact : books.contacts)
        if (contact.name == name) return contact.id;
    return std::nullopt;
}

// The pointer leads into `books.accounts`, so it is good only while those books live and their
// accounts stay unchanged. Null means no account has the code.
const Account* accountCoded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

Workspace emptyDocumentBooks() {
    Workspace books = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    // Cleared explicitly, so the page is empty whatever the starter books bring along.
    books.documents = {};
    return books;
}

} // namespace kelvo::Snapshot
