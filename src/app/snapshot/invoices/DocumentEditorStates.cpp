/*
 * Renders PNG images of the document editor, invoice previews, payment sheet, contact editor and
 * invoice design page for the cases where currency, language or number separators matter. One set
 * of books is adjusted first, then copied so that its first brand fixes the separators; each later
 * shot reads one of these two, or a further copy of the first. Shots that could disturb each other
 * get a store of their own. Stills are drawn through a widget builder, while shots that need a
 * click first go through a live window that is settled, captured and closed.
 */
#include <QList>
#include <QSizeF>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/screens/PaperParts.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/snapshot/paper/InvoicePreview.h"
#include "app/snapshot/invoices/InvoicesStates.h"
#include "app/snapshot/settings/SettingsBooksDriven.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/paper/design/InvoiceDesignSettings.h"
#include "app/views/documents/DraftPreview.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentNumbering.h"
#include "core/records/Brand.h"

namespace kelvo::Snapshot {

namespace {

// The invoice design page of `books` for `brand` (none: the business), as the settings show it
// in a scroll view, turned to its layout tab, where the number settings are.
void designNumbersShot(const Workspace& books, const std::optional<Uuid>& brand, const std::filesystem::path& file) {
    const std::unique_ptr<AppStore> own = store(books);
    // The brand is put into the settings state before the drive exists, so the page finds it when
    // it is built.
    own->editState<SettingsState>([&](SettingsState& state) { state.invoiceDesignBrand = brand; });
    // The builder captures the store by reference. `own` is declared before `drive`, so it is
    // destroyed after it and outlives the widgets that use it.
    AppStore& shown = *own;
    Drive drive(
        [&shown](ViewContext& context) -> QWidget* {
            auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical);
            auto* inset = new QWidget;
            auto* column = new QVBoxLayout(inset);
            column->setContentsMargins(32, 32, 32, 32);
            column->addWidget(new InvoiceDesignSettings(shown, context));
            // The stretch takes the spare height, which keeps the settings at the top when they
            // are shorter than the view.
            column->addStretch(1);
            scroll->setWidget(inset);
            scroll->setWidgetResizable(true);
            scroll->setFixedSize(1100, 1300);
            return scroll;
        },
        QSizeF(1100, 1300));
    // The tab bar is found by its object name. If none is found, no click is made and the shot
    // shows the tab the page opened on.
    const QList<QWidget*> tabs = drive.window().findChildren<QWidget*>(QStringLiteral("designTabs"));
    // The enumerator's value serves as the segment's index, so the order of DesignTab has to match
    // the order of the segments.
    if (!tabs.isEmpty()) clickSegment(drive, tabs.front(), static_cast<std::size_t>(DesignTab::layout));
    drive.settle(30);
    drive.shot(file);
    drive.close();
}

} // namespace

void renderDocumentEditorStates(const std::filesystem::path& folder) {
    // Without buffering each progress line appears as it is written, even if the run ends abruptly
    // later.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    Workspace books = invoicesBooks();
    // Opened before the edits below. It gives the date used throughout and later backs the draft
    // preview, so it stays alive for the whole function.
    const std::unique_ptr<AppStore> first = store(books);
    const LocalDate today = first->today();
    // A customer who pays in euros and reads French, and a euro rate to convert at.
    if (const std::optional<Uuid> brightline = contactNamed(books, "Brightline Co.")) {
        // A contact is changed by editing a copy and putting it back at its index. The loop stops
        // at the first match, since an id names one contact.
        for (std::size_t i = 0; i < books.contacts.size(); ++i) {
            if (books.contacts[i].id != *brightline) continue;
            Contact changed = books.contacts[i];
            changed.currency = CurrencyCode::eur();
            changed.documentLanguage = "fr";
            books.contacts.replace(i, changed);
            break;
        }
    }
    const std::optional<Decimal> euro = books.rates.rate(CurrencyCode::eur(), today);
    // A missing rate and a rate of exactly 1 are treated alike, since neither shows a visible
    // conversion. A stored 0.95 would be kept; a stored 1 gets the 0.9213 entry. The parse result
    // is dereferenced directly because the text is a fixed, well-formed number.
    if (!euro || *euro == Decimal(1))
        books.rates.set(ExchangeRate{CurrencyCode::eur(), LocalDate(2026, 12, 30), *Decimal::parse("0.9213")});
    // The same books with the first brand fixing the number separators.
    Workspace fixed = books;
    if (!fixed.brands.empty()) {
        Brand brand = fixed.brands[0];
        // A brand that has a style keeps the rest of it, and one without starts from the default
        // style, so the separators are the only thing changed here.
        InvoiceStyle style = brand.style.value_or(InvoiceStyle{});
        style.separators = Separators::dotComma;
        brand.style = style;
        fixed.brands.replace(0, brand);
    }
    const auto editor = [&](const std::string& name, const Workspace& shown, DocumentKind kind,
                            const std::optional<BusinessDocument>& document, const std::optional<Uuid>& contact) {
        // A fresh store for each editor keeps anything one form does to its store out of the next
        // shot.
        const std::unique_ptr<AppStore> own = store(shown);
        editorShot(*own, kind, document, contact, folder / (name + ".png"));
    };
    editor("editor-paper-same", books, DocumentKind::invoice, std::nullopt, contactNamed(books, "Orbit Health"));
    editor("editor-paper-foreign-contact", books, DocumentKind::invoice, std::nullopt,
           contactNamed(books, "Brightline Co."));
    if (!fixed.brands.empty()) {
        const Brand& brand = fixed.brands[0];
        // This invoice is handed straight to the editor and never saved, so `fixed` does not
        // contain it.
        BusinessDocument invoice;
        invoice.id = Uuid::random();
        invoice.kind = DocumentKind::invoice;
        // The number is asked for with the brand's id and is left empty when none can be given.
        invoice.number = nextDocumentNumber(fixed, DocumentKind::invoice, brand.id, today).value_or("");
        invoice.contactID = contactNamed(fixed, "Orbit Health");
        invoice.issueDate = today;
        invoice.dueDate = today.addingDays(30);
        invoice.currency = CurrencyCode::usd();
        invoice.rate = Decimal(1);
        // Without an account coded 4000 the invoice is still drawn, but with no lines.
        if (const Account* income = accountCoded(fixed, "4000")) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Brand identity design · logo, colour and type system";
            line.quantity = Decimal(1);
            line.unitPrice = Decimal(2500);
            line.accountID = income->id;
            invoice.lines.push_back(line);
        }
        // The brand id is what links the invoice to the style with the fixed separators.
        invoice.brandID = brand.id;
        editor("editor-paper-fixed-separators", fixed, DocumentKind::invoice, invoice, std::nullopt);
    }
    editor("editor-bill-foreign-vendor", books, DocumentKind::bill, std::nullopt, contactNamed(books, "Jakarta team"));

    const BusinessDocument* foreign = nullptr;
    const BusinessDocument* yen = nullptr;
    // One pass finds the first issued invoice in a foreign currency and the first in yen. When the
    // books report in dollars and the first foreign invoice is in yen, both pointers name the same
    // document. They point into `books.documents`, so `books` must not change from here on.
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.status != DocumentStatus::issued) continue;
        if (!foreign && document.currency != books.reporting) foreign = &document;
        if (!yen && document.currency.rawValue() == "JPY") yen = &document;
    }
    if (foreign) {
        AppStore& shown = *first;
        // The builder takes its own copy of the document rather than a pointer into the books.
        const BusinessDocument document = *foreign;
        const DocumentPaperParts parts = documentPaperParts();
        render(
            [&shown, document, parts](ViewContext& context) -> QWidget* {
                auto* preview = new DraftPreview(shown, context, parts, document, {});
                preview->split();
                return preview;
            },
            std::nullopt, folder / "editor-draft-preview.png");
        renderInvoicePreview("foreign", *foreign, std::nullopt, books, folder);
    }
    // With no brands this is empty, and the comparison below then matches the first issued invoice
    // that has no brand either.
    const std::optional<Uuid> firstBrand = fixed.brands.empty() ? std::nullopt : std::optional<Uuid>(fixed.brands[0].id);
    for (const BusinessDocument& document : fixed.documents) {
        if (document.kind == DocumentKind::invoice && document.status == DocumentStatus::issued &&
            document.brandID == firstBrand) {
            renderInvoicePreview("fixed-separators", document, std::nullopt, fixed, folder);
            break;
        }
    }
    if (yen) {
        // The new yen rate goes into a copy, so the shots after this one still use the rates in
        // `books`.
        Workspace paying = books;
        // Read as yen per unit of the reporting currency, this is a weaker yen than the 150 of the
        // yen invoice made in invoicesBooks: its 1,020,000 yen was worth 6,800 when issued and is
        // worth about 6,560 at 155.49, which gives the loss.
        paying.rates.set(ExchangeRate{CurrencyCode("JPY"), today, Decimal::fromDouble(155.49)});
        const std::unique_ptr<AppStore> own = store(paying);
        paymentShot(*own, *yen, false, folder / "payment-foreign-loss.png");
    }
    for (const auto& [name, customer] : {std::pair<const char*, const char*>{"contact-paper-foreign", "Brightline Co."},
                                         {"contact-paper-same", "Orbit Health"}}) {
        // The contact editor takes the contact itself, not its id, so the list is searched here
        // instead of through contactNamed. A name that is not in the books is skipped.
        const auto found = std::find_if(books.contacts.begin(), books.contacts.end(),
                                        [&](const Contact& contact) { return contact.name == customer; });
        if (found == books.contacts.end()) continue;
        const std::unique_ptr<AppStore> own = store(books);
        render(contactEditor(*own, *found), std::nullopt, folder / (std::string(name) + ".png"));
    }
    {
        const std::unique_ptr<AppStore> own = store(books);
        // A live window is needed here because the popover exists only after the click.
        const std::unique_ptr<Drive> drive = editorDrive(*own, DocumentKind::invoice);
        drive->click("editorContact");
        drive->shotPopover(folder / "editor-popover-customer.png");
        drive->close();
    }
    designNumbersShot(books, std::nullopt, folder / "design-numbers.png");
    designNumbersShot(fixed, firstBrand, folder / "design-numbers-fixed.png");
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
