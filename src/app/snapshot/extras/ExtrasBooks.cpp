// The last section of the extras: a bank statement import over books with an import rule, the
// wide report shots, the overview with another key figure, two brands and a branded invoice,
// the welcome window and small pickers, the command menu, and three shots of new books.

#include "app/snapshot/extras/ExtrasShots.h"

#include "app/l10n/L10n.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/LogoField.h"
#include "app/views/paper/design/TemplatePicker.h"
#include "app/views/settings/BrandSheet.h"
#include "app/views/shell/WelcomeView.h"
#include "app/views/shell/WorkspaceSwitcher.h"
#include "core/books/SetupChecklist.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/CSVTable.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SecondCompany.h"
#include "core/setup/Proposals.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot::Extras {

namespace {

// From the 10/18 row on, each Balance is the one above it plus the row's own Amount: 141022.33 +
// 6420.00 = 147442.33, then 147442.33 - 1250.00 = 146192.33. A row added or changed there means
// working out all the balances below it again. The 11/04 row carries the text of the import rule
// that booksShots adds.
constexpr const char* novemberStatement = "Date,Description,Amount,Balance\n"
                                          "09/28/2026,ACH TRANSFER,-200.00,136081.21\n"
                                          "10/18/2026,LINEAR.APP,-96.00,141022.33\n"
                                          "11/02/2026,STRIPE PAYOUT 9104,6420.00,147442.33\n"
                                          "11/04/2026,LINKEDIN *ADS 7721,-1250.00,146192.33\n"
                                          "11/06/2026,LINEAR TEAM PLAN,-96.00,146096.33\n"
                                          "11/09/2026,ACME ROBOTICS INV-0214,9800.00,155896.33\n"
                                          "11/12/2026,MERCURY FEE,-15.00,155881.33\n"
                                          "11/14/2026,FIGMA ANNUAL,-540.00,155341.33";

// The fuller of the two sample brands, with contact details, an address and a footer. The id is
// random, so two calls give two different brands; find the saved one through the books, not by
// calling this again.
Brand labsBrand() {
    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Rovovidav Labs";
    brand.logoSymbol = "flask.fill";
    brand.color = "#2F6FEB";
    brand.templateDesign = InvoiceTemplate::formal;
    brand.email = "labs@rovovidav.studio";
    brand.phone = "+1 415 555 0144";
    brand.website = "labs.rovovidav.studio";
    brand.address = "2150 Shattuck Avenue, Suite 400\nBerkeley, CA 94704";
    brand.prefix = "NWL-";
    brand.footer = "Thanks for building with Rovovidav Labs.";
    return brand;
}

// Leaves email, phone, website, address and footer at their defaults, and has payment details of
// its own instead, which labsBrand does not set.
Brand pixelBrand() {
    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Pixel Club";
    brand.logoSymbol = "square.grid.3x3.fill";
    brand.color = "#1F9D6B";
    brand.templateDesign = InvoiceTemplate::modern;
    brand.prefix = "PXC-";
    PaymentDetails details;
    details.id = Uuid::random();
    details.bank = "Mercury";
    details.accountName = "Rovovidav Studio, Inc.";
    details.accountNumber = "4021 8830 17";
    brand.paymentDetails = std::vector<PaymentDetails>{details};
    return brand;
}

// Works on a copy, so `live` keeps its brands and its invoice. A brand that saveBrand rejects with
// an exception is passed over and the other is still tried, so callers must be ready for books
// with no brand at all.
Workspace brandBooks(const Workspace& live) {
    Workspace books = live;
    for (Brand brand : {labsBrand(), pixelBrand()}) {
        try {
            (void)saveBrand(books, std::move(brand));
        } catch (const std::exception&) {
            // Missing from the brand shots.
        }
    }
    // Only the first document with this number is changed, since the loop stops there. If the
    // books have none, they come back with the brands alone.
    for (std::size_t i = 0; i < books.documents.size(); ++i) {
        if (books.documents[i].number != "INV-0216") continue;
        BusinessDocument document = books.documents[i];
        if (!books.brands.empty()) document.brandID = books.brands.front().id;
        document.reference = "PO-88213";
        if (!document.lines.empty()) {
            document.lines.front().unit = "hrs";
            document.lines.front().discount = LineDiscount{LineDiscount::Kind::percent, Decimal(10)};
        }
        // The edits are made on a copy, and the whole record is then put back at the same index,
        // so the document keeps its place in the list.
        books.documents.replace(i, std::move(document));
        break;
    }
    return books;
}

// The proposal review of `books`' first proposal on `tab`, as a click on the tab opens it.
void proposalTab(const Workspace& books, const std::string& tab, const fs::path& file) {
    // The sheet is opened on the first proposal, so books without one write no file.
    if (books.proposals.empty()) return;
    // Each call builds its own store, so a tab chosen for one shot is not still chosen in the
    // next.
    const std::unique_ptr<AppStore> shown = Snapshot::store(books);
    shown->setScreen(Screen::overview);
    Drive drive(rootView(*shown), windowPoints());
    shown->setSheet(sheets::Proposal{books.proposals.front().id});
    drive.settle(8);
    // The sheet is taken to open on Accounts, so that tab needs no click. Any other name becomes
    // part of the click target, as in "tab:Opening balances", and has to match the tab's name
    // exactly.
    if (tab != "Accounts") drive.click("tab:" + tab);
    drive.settle(4);
    drive.shotSheet(file);
    drive.close();
}

// The section is set before the screen, so Settings opens straight on it. Both stay set on the
// store after the call.
void settingsOn(AppStore& store, SettingsSection section) {
    store.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
    store.setScreen(Screen::settings);
}

} // namespace

// Shots on the live store run in sequence, and the screen and settings section one step leaves are
// what the next starts from, so moving a step can change later pictures. Shots that need other
// books get a store of their own, owned by a unique_ptr that frees it at the end of its block.
void booksShots(Run& run) {
    AppStore& store = run.store;
    const Workspace& start = run.start;

    // A copy, so the import rule reaches only the store built from it and the live books stay
    // without it.
    Workspace importBooks = store.workspace();
    // The rule needs a real account to point to. In books without account 6300 the import shots
    // are still taken, with whatever rules the books already had.
    if (const Account* ads = accountWithCode(importBooks, "6300")) {
        ImportRule rule;
        rule.id = Uuid::random();
        rule.text = "LINKEDIN";
        rule.accountID = ads->id;
        rule.uses = 4;
        // Replaces the whole list rather than adding to it, so the shots show exactly this one
        // rule.
        importBooks.importRules = RecordList<ImportRule>(std::vector<ImportRule>{rule});
    }
    {
        const std::unique_ptr<AppStore> importing = Snapshot::store(importBooks);
        // Made once, outside the loop, so both import shots show the same file under the same id.
        const StatementFile file{Uuid::random(), "mercury-nov-2026.csv", CSVTable::parse(novemberStatement),
                                 idOf(accountWithCode(importBooks, "1010"))};
        AppStore& host = *importing;
        // The false pass writes import-columns and the true pass writes import-review. Both sheets
        // work on `host`, which has to outlive them.
        for (const bool review : {false, true})
            aloneShot(
                [&host, file, review](ViewContext& context) -> QWidget* {
                    return new ImportStatementSheet(host, context, file, host.workspace(), review, std::nullopt, [] {});
                },
                run.file(review ? "import-review" : "import-columns"));
        // This sets the section on the live store, while the line below does so on the import
        // store, which is the one photographed here. Nothing later in this function sets the live
        // store's section again.
        store.editState<SettingsState>(
            [](SettingsState& state) { state.settingsSection = SettingsSection::bankImport; });
        settingsOn(host, SettingsSection::bankImport);
        windowShot(host, run.file("settings-bank-import-rules"));
    }

    renderWideReports(run.folder);

    // The figure is read from the shared preferences, not from the books, so it has to be set
    // before the overview is drawn. It is removed after the shot so that later overviews do not
    // pick it up.
    Preferences::standard().set("overviewFigure", JSONValue("revenueTTM"));
    store.setScreen(Screen::overview);
    run.screen("overview-figure-ttm");
    Preferences::standard().remove("overviewFigure");

    {
        const std::unique_ptr<AppStore> branded = Snapshot::store(brandBooks(store.workspace()));
        // The new store takes the live store's day, because the invoice pages below are drawn with
        // host.today().
        branded->setToday(store.today());
        settingsOn(*branded, SettingsSection::brands);
        windowShot(*branded, run.file("settings-brands-list"));
        AppStore& host = *branded;
        // Both brand saves may have failed in brandBooks, and front() needs at least one brand.
        if (!host.workspace().brands.empty()) {
            const Brand brand = host.workspace().brands.front();
            aloneShot([&host, brand](ViewContext&) -> QWidget* { return new BrandSheet(host, brand, [] {}); },
                      run.file("form-brand"));
        }
        if (const BusinessDocument* invoice = documentNumbered(host.workspace(), "INV-0216")) {
            // Copied out of the books, so the shots below do not depend on a pointer into the
            // store's workspace while its state and screen change.
            const BusinessDocument shown = *invoice;
            editorShot(host, DocumentKind::invoice, shown, std::nullopt, run.file("form-invoice-brand"));
            // The state goes in before the screen, so the window is drawn with this invoice
            // already selected.
            host.setState(DocumentsState{shown.id, std::string("Unpaid")});
            host.setScreen(Screen::invoices);
            windowShot(host, run.file("invoice-detail-brand"));
            // The design is passed in directly, so both pages are drawn whatever template the
            // brand itself names. The design's name ends the file name, and the path is built here
            // with its own .png ending.
            for (const InvoiceTemplate design : {InvoiceTemplate::modern, InvoiceTemplate::formal})
                documentPageShot(host.workspace(), shown, design, true, std::nullopt, host.today(),
                                 run.folder / ("invoice-paper-" + std::string(enumName(design)) + ".png"));
        }
    }

    aloneShot([&store](ViewContext&) -> QWidget* { return new WelcomeView(store); }, run.file("welcome"), windowPoints());
    store.setScreen(Screen::settings);
    run.sheet("switcher", [&store](ViewContext&) -> QWidget* { return new WorkspaceSwitcher(store); });
    run.sheet("invoice-design", [&store, accent = start.profile.invoiceAccent](ViewContext&) -> QWidget* {
        auto* picker = new TemplatePicker;
        TemplatePicker::Props props;
        props.selected = InvoiceTemplate::bold;
        props.accent = accent;
        props.cardWidth = 134;
        props.showsAccent = true;
        props.compactCards = false;
        picker->setProps(props, store.workspace(), store.today());
        return onBackground(picker, ColorRole::bgElevated, QMargins(20, 20, 20, 20));
    });
    run.sheet("calendar-popover", [&store](ViewContext&) -> QWidget* {
        return new MonthCalendar(LocalDate(2026, 10, 31), LocalDate(2026, 10, 1), store.today());
    });
    run.sheet("logo-icon", [](ViewContext&) -> QWidget* {
        auto* field = new LogoField;
        field->setProps(
            {std::nullopt, std::string("cup.and.saucer"), std::string("#2BB3B1"), QStringLiteral("Kopi"), true});
        return onBackground(field, ColorRole::bgElevated, QMargins(20, 20, 20, 20), 520);
    });

    store.setScreen(Screen::transactions);
    commandMenuShot(store, QStringLiteral("rec"), run.file("command-menu"));

    Workspace fresh = emptyBooks("Kopi Kenangan Studio", CurrencyCode::idr());
    fresh.profile.logoPNG = start.profile.logoPNG;
    fresh.profile.address = "Jl. Kemang Raya No. 12B";
    fresh.profile.openingDate = LocalDate(2026, 10, 31);
    // Marked by hand, so the setup list in the shot has a finished step in it.
    markDone(fresh, SetupStep::bankAccounts);
    {
        // One store serves both shots, so the overview and the business settings show the same new
        // books.
        const std::unique_ptr<AppStore> newBooks = Snapshot::store(fresh);
        newBooks->setScreen(Screen::overview);
        windowShot(*newBooks, run.file("setup"));
        settingsOn(*newBooks, SettingsSection::business);
        windowShot(*newBooks, run.file("settings-business-new"));
    }

    // Read once and captured by value, so all the names the starter books ask for are translated
    // into the same language.
    const AppLanguage language = L10n::language();
    // The proposal has to be in these books before any store is made from them, since each store
    // below is built from this workspace. If none was added, proposalTab returns early and its
    // four shots are left out.
    Workspace proposal =
        starter("Kopi Studio", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0),
                [language](std::string_view text) { return L10n::string(text, language); });
    (void)propose(proposal, SnapshotData::kopiProposal());
    {
        const std::unique_ptr<AppStore> proposing = Snapshot::store(proposal);
        proposing->setScreen(Screen::overview);
        windowShot(*proposing, run.file("setup-proposal"));
    }
    // Each pair is a file name and the tab to show: "proposal-tax" is saved as form-proposal-tax
    // after a click on "Tax & settings". The second half must stay equal to the tab's name, while
    // the first can be changed freely.
    for (const auto& [name, tab] :
         {std::pair{"proposal-accounts", "Accounts"}, std::pair{"proposal-opening", "Opening balances"},
          std::pair{"proposal-contacts", "Contacts"}, std::pair{"proposal-tax", "Tax & settings"}})
        proposalTab(proposal, tab, run.file(std::string("form-") + name));
}

} // namespace kelvo::Snapshot::Extras
