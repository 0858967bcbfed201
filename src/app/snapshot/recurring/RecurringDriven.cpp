/*
 * Opens the recurring page and the recurring editor in live windows, clicks controls found by
 * name, and writes a picture after each series of clicks. In a narrow window there is a single
 * page shot and nothing more. Otherwise the page's filters, tabs, alerts and resumed item come
 * first and the editor's forms and popovers last. Each page shot gets a store and a window of its
 * own, so what one shot changes is not carried into the next, while the editors share one store
 * and each open in a new window.
 */
#include <QSizeF>

#include <functional>
#include <memory>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/chart/ChartDrive.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/recurring/RecurringFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/recurring/RecurringEditor.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;
using ChartDrive::click;
using ChartDrive::control;

void clickNamed(Drive& drive, std::string_view name) { click(drive, control(drive, name)); }

// The editor widens for an invoice or a bill: the window follows its new size, as a sheet does.
void followSize(Drive& drive) {
    // The refit comes first, so that what settles is the window at its new size and the next click
    // or shot meets the final layout.
    drive.window().refit();
    drive.settle(8);
}

// Clicks a control of the editor's lines, scrolled into sight first where the form is taller
// than the window (a right-to-left language writes it taller).
void clickLine(Drive& drive, std::string_view name) {
    // The scroll needs both the scaffold and the control; with either missing, the click goes
    // ahead without it.
    QWidget* target = control(drive, name);
    if (auto* scaffold = drive.host()->findChild<SheetScaffold*>(); scaffold && target) {
        scaffold->reveal(target);
        drive.settle(4);
    }
    // Clicked only after the scroll has settled, because revealing the control moves it within the
    // window.
    click(drive, target);
}

void chooseKind(Drive& drive, std::string_view name) {
    clickNamed(drive, name);
    followSize(drive);
}

// Picks row `index` of the open select list.
void pickOption(Drive& drive, std::size_t index) {
    // The cast gives null when no open list of this type is found. Then no row is picked and the
    // caller goes on to its shot with the choice unchanged.
    if (auto* options = qobject_cast<OptionListView*>(control(drive, "options"))) click(drive, options, options->rowRect(index));
}

// The last row of the open dropdown list (the delete action of an item's menu).
void pickLastRow(Drive& drive) {
    // The target is a 2 by 2 spot at half the width, 14 above the bottom edge. In a list 200 wide
    // and 120 high it is at (100, 106), so the last row is hit whatever the number of rows above
    // it.
    if (auto* rows = qobject_cast<DropdownListView*>(control(drive, "dropdownRows")))
        click(drive, rows, QRect(rows->width() / 2, rows->height() - 14, 2, 2));
}

// A page in a live window together with the store it shows. The order of the members matters: they
// are destroyed in reverse, so the window goes before the store that its widgets refer to.
struct PageWindow {
    std::unique_ptr<AppStore> store;
    std::unique_ptr<Drive> drive;
};

// The host keeps a reference to the store. As the store is held by pointer, its address stays the
// same when the struct is handed to the caller.
PageWindow pageWindow(const Workspace& books, std::optional<Uuid> selected) {
    PageWindow made;
    made.store = recurringStore(books, false, false);
    made.drive = std::make_unique<Drive>(recurringHost(*made.store, selected), windowPoints());
    return made;
}

// Shoots the editor's forms and popovers. `form` opens an editor, runs the given clicks, shoots
// either the popover or the whole window, and closes it again. A key names the fixture item to
// edit; without one the form is for a new item.
void renderRecurringFormsDriven(const fs::path& folder, const RecurringFixture& fixture) {
    const std::unique_ptr<AppStore> store = recurringStore(fixture.workspace, false, false);
    const auto form = [&](const char* file, std::optional<std::string> key, const std::function<void(Drive&)>& act,
                          bool popover) {
        // Stays empty without a key, and also when the fixture lacks the key; the editor then
        // opens as it does for a new item.
        std::optional<RecurringItem> item;
        if (key) item = recurringItem(fixture, *key);
        AppStore& shown = *store;
        // The item is captured by copy, so the builder does not depend on the local above. The
        // editor's last argument is a callback that does nothing here.
        Drive drive([&shown, item](ViewContext& context) -> QWidget* {
            return new RecurringEditor(shown, context, item, shown.today(), [] {});
        });
        act(drive);
        shootOrFail(folder / file, [&] {
            if (popover)
                drive.shotPopover(folder / file);
            else
                drive.shot(folder / file);
        });
        drive.close();
    };
    // These two make steps for `form` from a control's name. `kind` also refits the window, as the
    // form changes size with the kind, while `named` leaves the window as it is.
    const auto named = [](const char* name) { return [name](Drive& drive) { clickNamed(drive, name); }; };
    const auto kind = [](const char* name) { return [name](Drive& drive) { chooseKind(drive, name); }; };
    form("form-state-new-invoice.png", std::nullopt, kind("recurringKindInvoice"), false);
    form("form-state-new-bill.png", std::nullopt, kind("recurringKindBill"), false);
    form("popover-unit.png", "cleaning", named("recurringUnit"), true);
    form("popover-weekday.png", "cleaning", named("recurringWeekday"), true);
    form("popover-weekends.png", "cleaning", named("recurringShift"), true);
    form("popover-next-on.png", "cleaning", named("recurringStart"), true);
    // Makes a step that picks a segment of the end choice and then follows the form's size:
    // ends(1) clicks segment(1) for the end on a date, ends(2) clicks segment(2) for the end after
    // a number of runs.
    const auto ends = [](std::size_t index) {
        return [index](Drive& drive) {
            if (auto* segments = qobject_cast<ASegmented*>(control(drive, "recurringEnds")))
                click(drive, segments->segment(index));
            followSize(drive);
        };
    };
    form("form-state-ends-on-date.png", "cleaning", ends(1), false);
    form("form-state-ends-after.png", "cleaning", ends(2), false);
    form("popover-currency.png", "cleaning", named("recurringCurrency"), true);
    form("popover-debit-account.png", "cleaning", named("recurringDebit"), true);
    form("popover-credit-account.png", "cleaning", named("recurringCredit"), true);
    // The kind has to be chosen before the contact: the same "recurringContact" control lists
    // customers for an invoice here and suppliers for a bill further down.
    form("popover-customer.png", std::nullopt,
         [](Drive& drive) {
             chooseKind(drive, "recurringKindInvoice");
             clickNamed(drive, "recurringContact");
         },
         true);
    form("popover-brand.png", "acme", named("recurringBrand"), true);
    form("popover-payment-terms.png", "acme", named("recurringTerms"), true);
    form("popover-invoice-language.png", "acme", named("recurringLanguage"), true);
    form("popover-line-account.png", "acme", [](Drive& drive) { clickLine(drive, "recurringLineAccount"); }, true);
    form("popover-line-tax.png", "acme", [](Drive& drive) { clickLine(drive, "recurringLineTax"); }, true);
    form("form-state-new-invoice-add-line.png", std::nullopt,
         [](Drive& drive) {
             chooseKind(drive, "recurringKindInvoice");
             clickNamed(drive, "recurringAddLine");
             followSize(drive);
         },
         false);
    form("form-state-new-invoice-add-discount.png", std::nullopt,
         [](Drive& drive) {
             chooseKind(drive, "recurringKindInvoice");
             clickNamed(drive, "recurringAddDiscount");
             followSize(drive);
         },
         false);
    form("popover-supplier.png", std::nullopt,
         [](Drive& drive) {
             chooseKind(drive, "recurringKindBill");
             clickNamed(drive, "recurringContact");
         },
         true);
    form("popover-month.png", "figma", named("recurringMonth"), true);
    form("popover-on-day.png", "figma", named("recurringYearDay"), true);
}

} // namespace

// The fixture is only read. Stores are made over its books, so resuming an item in one window
// leaves it paused for the others.
void renderRecurringDriven(const fs::path& folder, const RecurringFixture& fixture, bool narrow) {
    const Workspace& books = fixture.workspace;
    if (narrow) {
        PageWindow window = pageWindow(books, recurringID(fixture, "jakarta-payroll"));
        clickNamed(*window.drive, "recurringKind");
        pickOption(*window.drive, 2);
        window.drive->shot(folder / "narrow-money-out-selected.png");
        window.drive->close();
        return;
    }
    // The kind menu's money-out and money-in filters, and the Paused tab.
    const std::pair<const char*, std::size_t> kinds[] = {{"tab-money-out.png", 2}, {"tab-money-in.png", 3}};
    for (const auto& [file, option] : kinds) {
        PageWindow window = pageWindow(books, std::nullopt);
        clickNamed(*window.drive, "recurringKind");
        pickOption(*window.drive, option);
        window.drive->shot(folder / file);
        window.drive->close();
    }
    // The plain demo books lack the paused "adobe" item that the fixture adds, and serve for the
    // shot of an empty Paused tab.
    const Workspace demo = SampleData::demo();
    const std::tuple<const char*, const Workspace*, std::optional<Uuid>> paused[] = {
        {"tab-paused.png", &books, std::nullopt},
        {"tab-paused-selected.png", &books, recurringID(fixture, "adobe")},
        {"tab-paused-none.png", &demo, std::nullopt}};
    for (const auto& [file, shown, selected] : paused) {
        PageWindow window = pageWindow(*shown, selected);
        clickNamed(*window.drive, "tab:Paused");
        window.drive->shot(folder / file);
        window.drive->close();
    }
    {
        PageWindow window = pageWindow(books, std::nullopt);
        clickNamed(*window.drive, "recurringDue");
        // Both pictures come from one click: first the alert by itself, then the whole window with
        // the alert still open over it.
        window.drive->shotSheet(folder / "alert-create-due.png");
        window.drive->shot(folder / "all-alert-create-due.png");
        window.drive->close();
    }
    for (const auto& [file, key] : {std::pair{"alert-delete.png", "us-payroll"}, std::pair{"alert-delete-invoice.png", "acme"}}) {
        PageWindow window = pageWindow(books, recurringID(fixture, key));
        clickNamed(*window.drive, "recurringPanelMore");
        pickLastRow(*window.drive);
        window.drive->shotSheet(folder / file);
        window.drive->close();
    }
    {
        // "adobe" is the item the fixture adds as paused, so its panel has the resume button.
        PageWindow window = pageWindow(books, recurringID(fixture, "adobe"));
        clickNamed(*window.drive, "recurringPanelResume");
        window.drive->shot(folder / "all-after-resume.png");
        window.drive->close();
    }
    renderRecurringFormsDriven(folder, fixture);
}

} // namespace kelvo::Snapshot
