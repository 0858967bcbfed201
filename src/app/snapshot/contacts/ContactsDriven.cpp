/*
 * Drives the contacts page and its forms with clicks and typed text, and saves a picture of each
 * state reached. Every picture has a `Drive` of its own that is opened, stepped, shot and closed.
 * Page shots each get a fresh store, so an archive or restore stays within its shot; the form
 * shots share one store. Controls are found by name, and the helpers for tabs, search and named
 * controls print a message when one is missing and let the run go on.
 */
#include <QLineEdit>

#include <functional>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/chart/ChartDrive.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/views/contacts/ContactEditor.h"
#include "app/views/contacts/StatementSheet.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Toggles.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/reports/CustomerStatement.h"

namespace kelvo::Snapshot {

namespace {

using ChartDrive::click;
using ChartDrive::control;

// Clicks the tab `title` of the contacts page.
void clickTab(Drive& drive, const char* title) {
    // `qobject_cast` gives null for a null pointer as well as for another type, so the one check
    // below covers a missing control and a wrong one.
    auto* tabs = qobject_cast<Tabs*>(control(drive, "contactsTabs"));
    if (!tabs) {
        say("no contacts tabs");
        return;
    }
    click(drive, tabs->tab(QString::fromUtf8(title)));
}

// Types `text` into the page's search field.
void search(Drive& drive, const QString& text) {
    auto* field = qobject_cast<SearchField*>(control(drive, "contactsSearch"));
    if (!field) {
        say("no contacts search");
        return;
    }
    // `ChartDrive::type` isn't told which widget to use, so the click into the field's inner
    // editor has to come first.
    click(drive, field->editor(), std::nullopt, true);
    ChartDrive::type(drive, text);
}

void clickNamed(Drive& drive, std::string_view name) {
    if (QWidget* widget = control(drive, name)) click(drive, widget);
    else say("no control named " + std::string(name));
}

} // namespace

// A narrow run makes one picture and returns before the form shots, which are reached only at the
// end of the wide run.
void renderContactsDriven(const std::filesystem::path& folder, const ContactsFixture& fixture, bool narrow) {
    // Takes one picture: `steps` run first, then the shot is saved under `file` with ".png" added.
    // No contact is passed to the store when `key` is empty or when `keyed` finds nothing for it.
    const auto driven = [&](const Workspace& books, const std::optional<std::string>& key, const std::string& file,
                            const std::function<void(Drive&)>& steps) {
        // Declared before the `Drive` so that it is destroyed after it; the view holds on to this
        // store.
        const std::unique_ptr<AppStore> shown = contactsStore(books, key ? keyed(fixture, *key) : std::nullopt);
        Drive drive(rootView(*shown), windowPoints());
        steps(drive);
        drive.shot(folder / (file + ".png"));
        drive.close();
    };
    const Workspace& books = fixture.workspace;
    if (narrow) {
        driven(books, "acme", "narrow-vendors", [](Drive& drive) { clickTab(drive, "Vendors"); });
        return;
    }
    // The first string ends the file name and the second is the tab's title: {"vendors",
    // "Vendors"} clicks Vendors and writes "tab-vendors.png".
    for (const auto& [name, tab] : {std::pair<const char*, const char*>{"customers", "Customers"},
                                    {"vendors", "Vendors"},
                                    {"archived", "Archived"}})
        driven(books, std::nullopt, std::string("tab-") + name, [tab](Drive& drive) { clickTab(drive, tab); });
    driven(books, "bluebird", "tab-archived-selected", [](Drive& drive) { clickTab(drive, "Archived"); });
    // A copy, because the shots after this one still need Bluebird archived in `books`.
    Workspace restored = books;
    if (const std::optional<Uuid> bluebird = keyed(fixture, "bluebird")) {
        // Loops over `books` while `save` writes to `restored`, so the list being walked doesn't
        // change underneath the loop.
        for (const Contact& contact : books.contacts) {
            if (contact.id != *bluebird) continue;
            Contact unarchived = contact;
            unarchived.isArchived = false;
            save(restored, unarchived);
        }
    }
    // The tab is empty here only as long as Bluebird is the one archived contact in the fixture.
    driven(restored, std::nullopt, "tab-archived-none", [](Drive& drive) { clickTab(drive, "Archived"); });
    driven(books, std::nullopt, "search-matches", [](Drive& drive) { search(drive, QStringLiteral("ac")); });
    driven(books, std::nullopt, "search-no-match", [](Drive& drive) { search(drive, QStringLiteral("zzz")); });
    driven(books, std::nullopt, "filter-open-balance", [](Drive& drive) { clickNamed(drive, "contactsOpenBalance"); });
    // The filter is set before the tab changes, so the picture shows whether it still holds on the
    // other tab.
    driven(books, "acme", "filter-open-balance-vendors-selected", [](Drive& drive) {
        clickNamed(drive, "contactsOpenBalance");
        clickTab(drive, "Vendors");
    });
    driven(books, "acme", "after-archive", [](Drive& drive) { clickNamed(drive, "contactArchive"); });
    // The control named "contactArchive" also restores when the contact is archived. The Archived
    // tab is opened first.
    driven(books, "bluebird", "after-restore", [](Drive& drive) {
        clickTab(drive, "Archived");
        clickNamed(drive, "contactArchive");
    });
    renderContactsFormsDriven(folder, fixture);
}

void renderContactsFormsDriven(const std::filesystem::path& folder, const ContactsFixture& fixture) {
    const Workspace& books = fixture.workspace;
    // One store serves all the forms, since no step below saves a form. It must outlive each
    // `Drive` made from it.
    const std::unique_ptr<AppStore> forms = contactsStore(books, std::nullopt);
    std::optional<Contact> acme;
    // An empty optional never equals an id, so without an "acme" key `acme` stays empty and its
    // shots open the form for a new contact.
    for (const Contact& contact : books.contacts)
        if (keyed(fixture, "acme") == contact.id) acme = contact;
    const auto editor = [&](const std::optional<Contact>& contact) {
        // `contact` is captured by value, so the builder doesn't depend on how long the caller's
        // argument lives.
        return ChartDrive::form(*forms, [contact](AppStore& store, ViewContext& context) -> QWidget* {
            return contactEditor(store, contact)(context);
        });
    };
    // The names passed here already end in ".png", unlike those given to `driven`.
    const auto file = [&](const char* name) { return folder / name; };
    // Counts from 0: the shots below use 1 for a vendor and 2 for both. If the control isn't found
    // nothing is clicked, and no message is printed.
    const auto segment = [](Drive& drive, std::size_t index) {
        if (auto* kind = qobject_cast<ASegmented*>(control(drive, "contactEditorKind")))
            click(drive, kind->segment(index));
    };
    const auto typeInto = [](Drive& drive, std::string_view name, const QString& text) {
        auto* field = control(drive, name);
        // The named control may be a frame around the real input, so its descendant called
        // "editor" is clicked where there is one, else the control itself.
        QWidget* editor = field ? field->findChild<QWidget*>(QStringLiteral("editor")) : nullptr;
        click(drive, editor ? editor : field, std::nullopt, true);
        ChartDrive::type(drive, text);
    };
    {
        Drive drive(editor(std::nullopt));
        segment(drive, 1);
        drive.shot(file("form-state-new-vendor.png"));
        drive.close();
    }
    {
        Drive drive(editor(std::nullopt));
        segment(drive, 2);
        drive.shot(file("form-state-new-both.png"));
        drive.close();
    }
    {
        Drive drive(editor(std::nullopt));
        typeInto(drive, "contactEditorName", QStringLiteral("Tidewater Supply Co."));
        drive.shot(file("form-state-new-typed.png"));
        drive.close();
    }
    {
        Drive drive(editor(acme));
        typeInto(drive, "contactEditorTerms", QStringLiteral("x"));
        drive.shot(file("form-state-terms-invalid.png"));
        drive.close();
    }
    // Inside this loop `control` is the name string and hides the function; `clickNamed` still
    // does the lookup.
    for (const auto& [name, control] : {std::pair<const char*, const char*>{"popover-currency.png", "contactEditorCurrency"},
                                        {"popover-language.png", "contactEditorLanguage"}}) {
        Drive drive(editor(acme));
        clickNamed(drive, control);
        drive.shotPopover(file(name));
        drive.close();
    }
    const std::optional<Uuid> juniper = keyed(fixture, "juniper");
    // The statement shots below need this contact, so form shots that don't must stay above this
    // line.
    if (!juniper) return;
    const PeriodChoice quarter = PeriodChoice::ofPreset(DatePreset::thisQuarter);
    const auto sheet = [&] {
        return ChartDrive::form(*forms, [&, id = *juniper](AppStore& store, ViewContext& context) -> QWidget* {
            return statementSheet(store, id, quarter)(context);
        });
    };
    {
        Drive drive(sheet());
        clickNamed(drive, "statementPeriod");
        drive.shotPopover(file("popover-statement-from.png"));
        drive.close();
    }
    {
        Drive drive(sheet());
        clickNamed(drive, "statementCurrency");
        drive.shotPopover(file("popover-statement-currency.png"));
        drive.close();
    }
    {
        Drive drive(sheet());
        clickNamed(drive, "statementCurrency");
        const std::vector<CurrencyCode> codes = statementCurrencies(books, *juniper);
        // The row to click is the currency's position in `codes`, counted from 0: with USD second
        // in the list, `usd - codes.begin()` is 1. This relies on the popover showing the
        // currencies in the same order.
        const auto usd = std::find(codes.begin(), codes.end(), CurrencyCode::usd());
        // Without an open popover or a USD entry the click is left out, and the picture shows the
        // sheet in the currency it had.
        if (drive.popover() && usd != codes.end()) clickPopoverRow(drive, static_cast<int>(usd - codes.begin()));
        drive.shot(file("form-state-statement-juniper-usd.png"));
        drive.close();
    }
}

} // namespace kelvo::Snapshot
