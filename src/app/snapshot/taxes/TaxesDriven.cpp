#include <QAbstractButton>
#include <QSizeF>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotFrame.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/contacts/TaxCodeEditor.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo::Snapshot {

namespace {

using namespace TaxesShots;

// A drive over the main window on the Taxes page of `fixture` in `state`, at the run's size.
struct PageDrive {
    std::unique_ptr<AppStore> store;
    std::unique_ptr<Drive> drive;
    PageDrive(const TaxesFixture& fixture, const TaxesState& state) : store(taxesStore(fixture, false, false)) {
        store->setState(state);
        const SnapshotSize window = windowSize();
        drive = std::make_unique<Drive>(rootView(*store), QSizeF(window.width, window.height));
    }
    ~PageDrive() { drive->close(); }
};

// A drive over a sheet at its own size, over a store of its own on `fixture`.
void sheetDrive(const TaxesFixture& fixture, const SheetMaker& make, std::string_view control,
                const std::filesystem::path& file, bool popover) {
    if (!make) return;
    const std::unique_ptr<AppStore> store = taxesStore(fixture, false, false);
    AppStore& shown = *store;
    // A popover's list widens within its window: opened from a sheet in a window of the app's
    // size, as the sheet host shows it, not from one just as wide as the sheet.
    const SnapshotSize window = windowSize();
    const std::optional<QSizeF> size = popover ? std::optional<QSizeF>(QSizeF(window.width, window.height)) : std::nullopt;
    Drive drive([&shown, &make](ViewContext& context) { return make(shown, context); }, size);
    if (drive.click(control)) {
        if (popover) {
            drive.shotPopover(file);
        } else {
            // The sheet grows with the way of paying picked: shot at its new size, as the
            // sheet host shows it.
            drive.settle(1);
            drive.window().refit();
            drive.shot(file);
        }
    }
    drive.close();
}

} // namespace

void renderTaxesDriven(const std::filesystem::path& folder, const TaxesBooks& books, bool narrow) {
    if (narrow) return;
    const auto file = [&folder](const char* name) { return folder / (std::string(name) + ".png"); };
    {
        PageDrive late(books.lateQuarter, taxesState(books.lateQuarter, "History", std::nullopt));
        clickFilter(*late.drive, QStringLiteral("Paid"));
        late.drive->shot(file("tab-history-paid"));
        clickFilter(*late.drive, QStringLiteral("Filed"));
        late.drive->shot(file("tab-history-filed-none"));
        clickFilter(*late.drive, QStringLiteral("Nothing to pay"));
        late.drive->shot(file("tab-history-nothing-to-pay"));
    }
    {
        PageDrive filed(books.filedNil, taxesState(books.filedNil, "History", std::nullopt));
        clickFilter(*filed.drive, QStringLiteral("Filed"));
        filed.drive->shot(file("tab-history-filed"));
    }
    {
        PageDrive yearEnd(books.yearEnd, taxesState(books.yearEnd, "Summary", "wht-q4"));
        yearEnd.store->setCloseOffer(LocalDate(2026, 12, 31));
        yearEnd.drive->settle(20);
        yearEnd.drive->shotSheet(file("alert-close-books"));
        yearEnd.drive->shot(file("summary-year-end-alert-close-books"));
    }
    renderTaxesFormsDriven(folder, books);
}

void renderTaxesFormsDriven(const std::filesystem::path& folder, const TaxesBooks& books) {
    const auto file = [&folder](const char* name) { return folder / (std::string(name) + ".png"); };
    // The tax code editor (the contacts area's) on the books' "SALES" code, or a new code
    // without one; each of its menus opened from a fresh editor.
    std::optional<TaxCode> sales;
    for (const TaxCode& code : books.base.workspace.taxCodes)
        if (code.code == "SALES") {
            sales = code;
            break;
        }
    const SheetMaker codeEditor = [sales](AppStore& store, ViewContext& context) -> QWidget* {
        return makeTaxCodeEditor(EditorSheet{sheets::EditTaxCode{sales}}, store, context, {});
    };
    for (const auto& [control, name] :
         {std::pair<const char*, const char*>{"taxCodePostsTo", "popover-code-posts-to"},
          {"taxCodeReturnDue", "popover-code-return-due"},
          {"taxCodeMonth", "popover-code-month"},
          {"taxCodeDay", "popover-code-day"}})
        sheetDrive(books.base, codeEditor, control, file(name), true);
    sheetDrive(books.yearEnd, paymentSheet(books.yearEnd, "wht-q4"), "taxPaymentDate", file("popover-payment-date"),
               true);
    sheetDrive(books.yearEnd, paymentSheet(books.yearEnd, "wht-q4"), "taxPaymentAccount",
               file("popover-payment-paid-from"), true);
    sheetDrive(books.yearEnd, filingSheet(books.yearEnd, "sales-fy26"), "taxFilingDate", file("popover-filing-date"),
               true);
    sheetDrive(books.yearEnd, filingSheet(books.yearEnd, "sales-fy26"), "taxFilingInBooks",
               file("form-filing-state-in-books-empty"), false);
    sheetDrive(books.yearEnd, filingSheet(books.yearEnd, "sales-fy26"), "taxFilingOutside",
               file("form-filing-state-outside"), false);
}

} // namespace kelvo::Snapshot
