/*
 * Renders the bills page over the stress books and prints how long the pictures and the wide run
 * take. It first picks four bills by what they hold, prints the picks and the counts, then shoots
 * the page's tabs with those bills selected. A narrow window ends after four pictures, while a
 * wide one goes on to the forms, the payment sheets, and a popover and alert reached by driven
 * clicks. The picks are pointers into the local books, so those books must stay unchanged and
 * alive until the end.
 */
#include <cstdio>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/bills/BillsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/model/PanelModel.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

void renderBillsStress(const std::filesystem::path& folder) {
    // With no buffer a line shows as soon as it is written, so a run that stops halfway still
    // leaves its timings up to that point.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    // A width of 1199 writes "narrow-unpaid.png" and 1200 writes "unpaid.png", so both runs can
    // share a folder without overwriting each other.
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace books = SampleData::stress();
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // Gives an empty string when the document has no contact or its contact is not in the books.
    const auto vendor = [&](const BusinessDocument& document) -> std::string {
        for (const Contact& contact : books.contacts)
            if (document.contactID && contact.id == *document.contactID) return contact.name;
        return {};
    };
    std::vector<const BusinessDocument*> bills;
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::bill) bills.push_back(&document);
    // A pick that stays null is allowed: the page is then shot with nothing selected, and the
    // forms that need the bill are skipped.
    const BusinessDocument* twenty = nullptr;
    const BusinessDocument* longVendor = nullptr;
    const BusinessDocument* yen = nullptr;
    const BusinessDocument* rupiahPaid = nullptr;
    // The twenty-line and yen picks keep the first match in book order. The other two keep the
    // latest issue date, and the strict comparison lets the earlier match win a tie: with 3, 9 and
    // 9 May, the second bill stays.
    for (const BusinessDocument* bill : bills) {
        if (!twenty && bill->lines.size() == 20) twenty = bill;
        if (vendor(*bill).starts_with("Kantor Hukum") && bill->status == DocumentStatus::issued &&
            (!longVendor || bill->issueDate > longVendor->issueDate))
            longVendor = bill;
        if (!yen && bill->currency.rawValue() == "JPY") yen = bill;
        if (bill->currency == CurrencyCode::idr() && isPaid(*bill, codes) &&
            (!rupiahPaid || bill->issueDate > rupiahPaid->issueDate))
            rupiahPaid = bill;
    }
    // The first entry spells out the pair type because the bare braces after it give the compiler
    // nothing to deduce one from.
    for (const auto& [label, pick] : {std::pair<const char*, const BusinessDocument*>{"20 lines", twenty},
                                      {"long vendor", longVendor},
                                      {"yen", yen},
                                      {"rupiah paid", rupiahPaid}})
        say(std::string(label) + " → " + (pick ? pick->number : std::string("none")) + " · " + (pick ? vendor(*pick) : ""));
    // An issued bill that is paid counts in neither figure, so the two need not add up to the
    // total.
    std::size_t drafts = 0, unpaid = 0;
    for (const BusinessDocument* bill : bills) {
        if (bill->status == DocumentStatus::draft) ++drafts;
        if (bill->status == DocumentStatus::issued && !isPaid(*bill, codes)) ++unpaid;
    }
    say("bills " + std::to_string(bills.size()) + ": " + std::to_string(drafts) + " drafts, " + std::to_string(unpaid) +
        " unpaid");
    const auto page = [&](const std::string& name, const std::string& tab, const BusinessDocument* selected,
                          bool chat = false, bool folded = false, const std::string& filePrefix = "") {
        const Clock::time_point shot = Clock::now();
        documentsPage(books, DocumentKind::bill, tab, selected ? std::optional<Uuid>(selected->id) : std::nullopt,
                      folder / ((filePrefix.empty() ? prefix : filePrefix) + name + ".png"), chat, folded);
        say("  " + name + ": " + secondsSince(shot) + " s");
    };
    page("unpaid", "Unpaid", nullptr);
    page("unpaid-selected-20-lines", "Unpaid", twenty);
    page("unpaid-selected-long-vendor", "Unpaid", longVendor);
    // The forms, the driven part and the closing total belong to the wide run alone.
    if (narrow) {
        page("chat-folded", "Unpaid", twenty, true, true, "narrow-");
        return;
    }
    page("all", "All", nullptr);
    page("paid", "Paid", nullptr);
    page("paid-selected-yen", "Paid", yen);
    page("paid-selected-rupiah", "Paid", rupiahPaid);
    page("draft-nothing-here", "Drafts", nullptr);
    page("chat-selected", "Unpaid", twenty, true);
    const std::unique_ptr<AppStore> forms = store(books);
    if (twenty) {
        editorShot(*forms, DocumentKind::bill, *twenty, std::nullopt, folder / "form-correct-20-lines.png");
        paymentShot(*forms, *twenty, false, folder / "form-payment-usd-in-rupiah-books.png");
    }
    if (longVendor) paymentShot(*forms, *longVendor, false, folder / "form-payment-long-vendor.png");
    editorShot(*forms, DocumentKind::bill, std::nullopt, std::nullopt, folder / "form-new-bill.png");
    if (twenty) {
        // The driven clicks get a store of their own, apart from the one behind the forms. It is
        // declared before the drive, so it is destroyed after it.
        const std::unique_ptr<AppStore> shown = documentsStore(books, DocumentKind::bill, "Unpaid", twenty->id);
        const std::unique_ptr<Drive> drive = documentsDrive(*shown);
        drive->click("documentMore");
        drive->shotPopover(folder / "popover-more-menu.png");
        if (drive->popover()) {
            // The void row's place is looked up, not fixed: the footer is worked out again from
            // the same books and day, and the entry's index is the row clicked. An entry at index
            // 2 clicks row 2, which holds only while the popover lists the menu in the footer's
            // order.
            PanelInputs inputs;
            inputs.books = &shown->workspace();
            inputs.today = shown->today();
            const PanelModel::Footer footer = PanelModel::footer(*twenty, inputs);
            for (std::size_t i = 0; i < footer.menu.size(); ++i)
                if (footer.menu[i].action == PanelAction::voidDocument) clickPopoverRow(*drive, static_cast<int>(i));
        }
        drive->shotSheet(folder / "alert-void-bill.png");
        drive->close();
    }
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
