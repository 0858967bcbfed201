/*
 * Opens live windows on the invoices page and on the invoice and payment forms, clicks controls by
 * their object names and captures what appears: popovers, alerts and changed forms. Each scene has
 * its own drive and closes it at the end, so nothing left open reaches the next shot. Page scenes
 * also get a store of their own, while the form scenes share one. The picks supply the documents
 * by name, and the rows of the more menu are looked up in the panel's model instead of being fixed
 * numbers.
 */
#include <QWidget>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/snapshot/invoices/InvoicesStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/model/PanelModel.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

namespace {

// The place of an action in the panel's more menu, as the menu lists it now.
std::optional<int> menuRow(AppStore& store, const BusinessDocument& document, PanelAction action) {
    PanelInputs inputs;
    inputs.books = &store.workspace();
    inputs.today = store.today();
    // The position comes from the model's current menu, so it follows when entries are added or
    // moved. It counts from zero, as clickPopoverRow expects: the third entry gives 2. An action
    // the menu does not offer for this document gives an empty result.
    const PanelModel::Footer footer = PanelModel::footer(document, inputs);
    for (std::size_t i = 0; i < footer.menu.size(); ++i)
        if (footer.menu[i].action == action) return static_cast<int>(i);
    return std::nullopt;
}

// Picks label the tab "Draft" while the page calls it "Drafts"; other labels are the same in both.
// An id that is in no pick falls back to "Unpaid".
std::string tabOf(const std::vector<InvoicePick>& picks, const Uuid& id) {
    for (const InvoicePick& pick : picks)
        if (pick.document.id == id) return pick.tab == "Draft" ? "Drafts" : pick.tab;
    return "Unpaid";
}

// The pointer leads into `picks`, so the vector must not change while it is in use.
const BusinessDocument* pickedDocument(const std::vector<InvoicePick>& picks, std::string_view name) {
    for (const InvoicePick& pick : picks)
        if (pick.name == name) return &pick.document;
    return nullptr;
}

} // namespace

void renderInvoicesDriven(const std::filesystem::path& folder, const Workspace& books,
                          const std::vector<InvoicePick>& picks) {
    const auto file = [&](const std::string& name) { return folder / (name + ".png"); };
    {
        const std::unique_ptr<AppStore> shown = documentsStore(books, DocumentKind::invoice, "Unpaid", std::nullopt);
        const std::unique_ptr<Drive> drive = documentsDrive(*shown);
        drive->click("documentsBrandFilter");
        drive->shotPopover(file("popover-brand-filter"));
        // Row 2 is the third entry, counted from zero. The filtered page is captured only if the
        // popover opened and the row was really clicked.
        if (drive->popover() && clickPopoverRow(*drive, 2)) drive->shot(file("unpaid-brand-filtered"));
        drive->close();
    }
    for (const auto& [name, pickName] : {std::pair<const char*, const char*>{"popover-more-sent", "sent"},
                                         {"popover-more-part-paid", "part-paid"},
                                         {"popover-more-credit-note", "credit-note"}}) {
        const BusinessDocument* document = pickedDocument(picks, pickName);
        // A pick is missing when no document in the books met its rule; its shot is then left out.
        if (!document) continue;
        // The page opens on the tab that lists the document, so the credit note is shown under
        // "Paid" and the other two under "Unpaid".
        const std::unique_ptr<AppStore> shown =
            documentsStore(books, DocumentKind::invoice, tabOf(picks, document->id), document->id);
        // A document whose menu would be empty (a credit note posted in a closed period) has no
        // more button: there is nothing to show.
        if (PanelModel::footer(*document, PanelInputs{&shown->workspace(), shown->today(), {}}).menu.empty()) continue;
        const std::unique_ptr<Drive> drive = documentsDrive(*shown);
        drive->click("documentMore");
        drive->shotPopover(file(name));
        drive->close();
    }
    // Opens the page with the named pick selected, runs the steps and closes the window. Without
    // such a pick nothing is selected and the steps still run, so a step that reads the document
    // has to check for it.
    const auto panelShot = [&](const char* pickName, const char* tab, const std::function<void(Drive&, AppStore&)>& steps) {
        const BusinessDocument* document = pickedDocument(picks, pickName);
        const std::unique_ptr<AppStore> shown = documentsStore(
            books, DocumentKind::invoice, tab, document ? std::optional<Uuid>(document->id) : std::nullopt);
        const std::unique_ptr<Drive> drive = documentsDrive(*shown);
        steps(*drive, *shown);
        drive->close();
    };
    panelShot("part-paid", "Unpaid", [&](Drive& drive, AppStore&) {
        drive.click("documentBrandMenu");
        drive.shotPopover(file("popover-panel-brand"));
    });
    panelShot("part-paid", "Unpaid", [&](Drive& drive, AppStore&) {
        drive.click("documentLanguagePicker");
        drive.shotPopover(file("popover-panel-language"));
    });
    panelShot("sent", "Unpaid", [&](Drive& drive, AppStore& store) {
        const BusinessDocument* sent = pickedDocument(picks, "sent");
        drive.click("documentMore");
        // The row is looked up only once the menu is open. Choosing the entry brings up a
        // confirmation, which is what gets captured; the drive closes without answering it, so the
        // document is not voided.
        if (sent && drive.popover()) {
            if (const std::optional<int> row = menuRow(store, *sent, PanelAction::voidDocument))
                clickPopoverRow(drive, *row);
        }
        drive.shotSheet(file("alert-void"));
    });
    // Works like the voiding scene above, but the document is a draft, so the page opens on the
    // tab that lists drafts.
    panelShot("draft", "Drafts", [&](Drive& drive, AppStore& store) {
        const BusinessDocument* draft = pickedDocument(picks, "draft");
        drive.click("documentMore");
        if (draft && drive.popover()) {
            if (const std::optional<int> row = menuRow(store, *draft, PanelAction::deleteDraft))
                clickPopoverRow(drive, *row);
        }
        drive.shotSheet(file("alert-delete-draft"));
    });
    panelShot("part-paid", "Unpaid", [&](Drive& drive, AppStore&) {
        // A removable payment is needed here, which is why the scene uses the part-paid pick.
        clickRemovePayment(drive);
        drive.shotSheet(file("alert-remove-payment"));
    });

    // The new invoice form's popovers and states.
    const std::unique_ptr<AppStore> forms = store(books);
    for (const auto& [name, control] : {std::pair<const char*, const char*>{"popover-customer", "editorContact"},
                                        {"popover-brand", "editorBrand"},
                                        {"popover-language", "paperLanguage"},
                                        {"popover-currency", "paperCurrency"},
                                        {"popover-date", "editorIssueDate"},
                                        {"popover-account", "lineAccount"},
                                        {"popover-tax", "lineTax"}}) {
        // A new window for each control means that only one popover is open in a shot.
        const std::unique_ptr<Drive> drive = editorDrive(*forms, DocumentKind::invoice);
        drive->click(control);
        // The prefix is added here, so "popover-customer" is saved as form-popover-customer.png.
        // The names in the next two loops already contain it.
        drive->shotPopover(file(std::string("form-") + name));
        drive->close();
    }
    // These two controls change the form itself instead of opening a popover, so the whole window
    // is captured.
    for (const auto& [name, control] : {std::pair<const char*, const char*>{"form-state-discount", "editorAddDiscount"},
                                        {"form-state-plan-on", "planToggle"}}) {
        const std::unique_ptr<Drive> drive = editorDrive(*forms, DocumentKind::invoice);
        drive->click(control);
        // The form grows by what the click opened: the shot follows it.
        drive->window().refit();
        drive->shot(file(name));
        drive->close();
    }
    // The payment sheet needs an issued document to pay, so its popovers are left out when there
    // is no sent invoice.
    if (const BusinessDocument* sent = pickedDocument(picks, "sent")) {
        for (const auto& [name, control] : {std::pair<const char*, const char*>{"form-payment-popover-account", "paymentAccount"},
                                            {"form-payment-popover-date", "paymentDate"}}) {
            const std::unique_ptr<Drive> drive = paymentDrive(*forms, *sent);
            drive->click(control);
            drive->shotPopover(file(name));
            drive->close();
        }
    }
}

} // namespace kelvo::Snapshot
