// The payment-plan invoice shots and the bend test of the printed invoice templates: an
// invoice of a rupiah business paid in five monthly terms, in print, in its list and in the
// editor's three modes, a worst-case copy in the billions, and four hard invoices split into A4
// pages in every template with a report of the pages that run past the sheet.

#include "app/snapshot/extras/ExtrasShots.h"

#include <QPainter>

#include "app/l10n/L10n.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/DocumentPaper.h"
#include "app/views/paper/model/PaperPage.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/TermBilling.h"
#include "core/platform/FileIO.h"
#include "core/records/Brand.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot {

namespace {

using Extras::accountWithCode;
using Extras::documentNumbered;
using Extras::documentWithID;

// A fixed day keeps the shots the same whenever they are made. It lies after the start of the
// plan's second month and before the third, so the plan is shown part way through.
const LocalDate planToday(2026, 11, 24);

DocumentLine planLine(std::string description, const Decimal& price, const Uuid& account) {
    DocumentLine line;
    line.id = Uuid::random();
    line.description = std::move(description);
    line.quantity = Decimal(1);
    line.unitPrice = price;
    line.accountID = account;
    return line;
}

// Gives a draft without lines; the caller adds them and then saves and issues it. The rate is 1
// because the books are kept in rupiah too.
BusinessDocument planInvoice(const std::string& number, const Uuid& customer, LocalDate issued, LocalDate due) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = DocumentKind::invoice;
    document.number = number;
    document.contactID = customer;
    document.issueDate = issued;
    document.dueDate = due;
    document.currency = CurrencyCode::idr();
    document.rate = Decimal(1);
    document.status = DocumentStatus::draft;
    return document;
}

PaymentPlan fivePlan() {
    // The total has to match the lines of the invoice that carries the plan: 9,000,000 and
    // 6,000,000 make 15,000,000. Five even terms are 3,000,000 each, the amount of each payment
    // recorded in renderPlans().
    return evenPlan(Decimal(15'000'000), 5, LocalDate(2026, 10, 1), PlanInterval::month, CurrencyCode::idr(),
                    PlanBilling::eachTerm);
}

// Swallows what derives from std::exception, so one refused step does not stop those after it.
// Nothing is reported back, so a caller that depends on a step has to look at the books
// afterwards, as renderPlans() does when it looks up the invoice again.
template <typename Step>
void quietly(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
        // A refused step: the shots show the books as far as they got.
    }
}

Workspace planBooks(Uuid& customerID) {
    Workspace books = starter("Kopi Studio", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    // Built from scratch and assigned whole, so it replaces whatever profile the starter books
    // came with.
    BusinessProfile profile;
    profile.logoSymbol = "cup.and.saucer.fill";
    profile.logoColor = "#E8684A";
    profile.address = "Jl. Senopati No. 45, Kebayoran Baru, Jaksel";
    profile.email = "halo@kopistudio.id";
    profile.taxID = "01.234.567.8-901.000";
    profile.openingDate = LocalDate(2026, 9, 30);
    PaymentDetails details;
    details.id = Uuid::random();
    details.currency = CurrencyCode::idr();
    details.bank = "BCA";
    details.accountName = "PT Kopi Studio Indonesia";
    details.accountNumber = "5270 1234 56";
    details.code = "CENAIDJA · KCP Senopati";
    profile.paymentDetails = std::vector<PaymentDetails>{details};
    books.profile = profile;
    Contact customer;
    customer.id = Uuid::random();
    customer.name = "PT Panda Kreatif Indonesia";
    customer.kind = Contact::Kind::customer;
    customer.email = "finance@panda.id";
    customer.address = "Jl. Gatot Subroto Kav. 18, Jakarta Selatan 129";
    customer.taxID = "02.345.678.9-012.000";
    // The id is handed out before the save, so the caller has one even when the save is refused.
    customerID = customer.id;
    quietly([&] { save(books, customer); });
    return books;
}

void listShot(AppStore& store, const Uuid& selected, const std::filesystem::path& file) {
    // The selection and the "Unpaid" filter are set before the screen changes. The plan invoice
    // fits that filter because only 6,000,000 of its 15,000,000 is paid.
    store.setState(DocumentsState{selected, std::string("Unpaid")});
    store.setScreen(Screen::invoices);
    Extras::windowShot(store, file);
}

// One printed page: the file name without its ending, the template, and the plan term to print as
// a payment request, or none for the invoice itself.
struct PageRow {
    const char* file;
    InvoiceTemplate design;
    std::optional<std::int64_t> term;
};

} // namespace

void renderPlans(const std::filesystem::path& folder) {
    Uuid customer;
    Workspace books = planBooks(customer);
    const Account* income = accountWithCode(books, "4000");
    const Account* bank = accountWithCode(books, "1010");
    if (!income || !bank) return;
    // Only the ids are kept, because the steps below change `books` and the two pointers lead into
    // it.
    const Uuid incomeID = income->id;
    const Uuid bankID = bank->id;

    BusinessDocument plan = planInvoice("INV-0042", customer, LocalDate(2026, 10, 1), LocalDate(2026, 10, 1));
    plan.memo = "Panda project";
    plan.lines = {planLine("Brand identity · Panda", Decimal(9'000'000), incomeID),
                  planLine("Website design and build", Decimal(6'000'000), incomeID)};
    plan.plan = fivePlan();
    // The order matters: issue() finds the invoice by its id, so it must be saved first; the terms
    // due by planToday are billed next, and the payments are recorded last.
    quietly([&] { saveDocument(books, plan); });
    quietly([&] { issue(books, plan.id); });
    quietly([&] { (void)billDueTerms(books, planToday); });
    // Two payments of 3,000,000 cover two of the five terms and leave 9,000,000 open.
    for (const LocalDate paid : {LocalDate(2026, 10, 3), LocalDate(2026, 11, 2)})
        quietly([&] { (void)recordPayment(books, plan.id, paid, Decimal(3'000'000), Decimal(1), bankID); });
    // A second invoice, issued with no plan and no payments, so that the editor can be shown on an
    // issued invoice that nothing has been paid on.
    BusinessDocument small = planInvoice("INV-0043", customer, LocalDate(2026, 11, 20), LocalDate(2026, 12, 20));
    small.lines = {planLine("Menu photography", Decimal(5), incomeID)};
    quietly([&] { saveDocument(books, small); });
    quietly([&] { issue(books, small.id); });

    const std::unique_ptr<AppStore> shown = store(books);
    shown->setToday(planToday);
    if (shown->isSidebarCollapsed()) shown->toggleSidebar(false);
    // Read back from the store because `plan` is still the draft from before issuing and has
    // neither the status nor the payments. When saving was refused there is nothing to show and
    // the function ends.
    const BusinessDocument* stored = documentNumbered(shown->workspace(), "INV-0042");
    if (!stored) return;
    const BusinessDocument invoice = *stored;
    for (const PageRow& row : {PageRow{"plan-invoice-paper", InvoiceTemplate::classic, std::nullopt},
                               PageRow{"plan-payment-request", InvoiceTemplate::classic, 3},
                               PageRow{"plan-invoice-bold", InvoiceTemplate::bold, std::nullopt},
                               PageRow{"plan-invoice-minimal", InvoiceTemplate::minimal, std::nullopt}})
        Extras::documentPageShot(shown->workspace(), invoice, row.design, false, row.term, planToday,
                                 folder / (std::string(row.file) + ".png"));
    listShot(*shown, invoice.id, folder / "plan-invoice-detail.png");

    // Copied to keep the customer and the lines, then stripped of what belongs to the issued
    // invoice: its id, number, status and payments. The plan is built anew because billDueTerms()
    // has worked on the issued one.
    BusinessDocument draft = invoice;
    draft.id = Uuid::random();
    draft.number = "INV-0044";
    draft.status = DocumentStatus::draft;
    draft.payments.clear();
    draft.plan = fivePlan();
    // The three editor calls differ only in the document and the file: an unsaved draft, an issued
    // invoice with payments and an issued one without. The mode shown follows from the document.
    editorShot(*shown, DocumentKind::invoice, draft, std::nullopt, folder / "form-invoice-plan.png");
    editorShot(*shown, DocumentKind::invoice, invoice, std::nullopt, folder / "form-invoice-details-only.png");
    if (const BusinessDocument* issuedSmall = documentWithID(shown->workspace(), small.id))
        editorShot(*shown, DocumentKind::invoice, *issuedSmall, std::nullopt, folder / "form-invoice-correct.png");

    // The worst case is made by replacing records in a copy of the books and not by repeating the
    // steps above, so the invoice stays issued and paid in part while its figures grow.
    Workspace worstBooks = shown->workspace();
    for (std::size_t i = 0; i < worstBooks.contacts.size(); ++i)
        if (worstBooks.contacts[i].id == customer) {
            Contact renamed = worstBooks.contacts[i];
            renamed.name = "PT Panda Kreatif Teknologi Nusantara Indonesia Tbk";
            worstBooks.contacts.replace(i, std::move(renamed));
        }
    for (std::size_t i = 0; i < worstBooks.documents.size(); ++i) {
        if (worstBooks.documents[i].id != invoice.id) continue;
        BusinessDocument worst = worstBooks.documents[i];
        // Lines, terms and payments all grow by the same factor, or the plan would no longer add
        // up to the invoice. The lines become 2,250,000,000 and 1,500,000,000, together
        // 3,750,000,000, which is five terms of 750,000,000.
        for (DocumentLine& line : worst.lines) line.unitPrice = line.unitPrice * Decimal(250);
        if (!worst.lines.empty())
            worst.lines.front().description = "Brand identity and design system for every product line";
        if (worst.plan)
            for (PaymentTerm& term : worst.plan->terms) term.amount = term.amount * Decimal(250);
        for (Payment& payment : worst.payments) payment.amount = payment.amount * Decimal(250);
        worstBooks.documents.replace(i, std::move(worst));
    }
    const std::unique_ptr<AppStore> worstStore = store(worstBooks);
    worstStore->setToday(planToday);
    if (worstStore->isSidebarCollapsed()) worstStore->toggleSidebar(false);
    worstStore->setScreen(Screen::invoices);
    // Found by id, which the replacement above has kept.
    const BusinessDocument* worstFound = documentWithID(worstStore->workspace(), invoice.id);
    if (!worstFound) return;
    const BusinessDocument worst = *worstFound;
    for (const PageRow& row : {PageRow{"worst-invoice-classic", InvoiceTemplate::classic, std::nullopt},
                               PageRow{"worst-invoice-bold", InvoiceTemplate::bold, std::nullopt},
                               PageRow{"worst-invoice-minimal", InvoiceTemplate::minimal, std::nullopt}})
        Extras::documentPageShot(worstStore->workspace(), worst, row.design, false, row.term, planToday,
                                 folder / (std::string(row.file) + ".png"));
    listShot(*worstStore, worst.id, folder / "worst-invoice-detail.png");
    // The books are passed by value, so the bend test can change its copy freely. They contain the
    // invoice under the same id, as the test requires.
    bendTest(worstBooks, worst, planToday, folder);
}

std::string bendLine(std::string_view design, std::string_view name, std::size_t pages,
                     const std::vector<int>& overflowing) {
    // Cuts first and fills second, so the field is exactly `width` bytes long: "bold" at 8 gets
    // four spaces, and "brand-billions-plan" with its 19 letters just fits into 20.
    const auto padded = [](std::string_view text, std::size_t width) {
        std::string field(text.substr(0, width));
        field.resize(width, ' ');
        return field;
    };
    std::string line =
        padded(design, 8) + " " + padded(name, 20) + " " + std::to_string(pages) + " page" + (pages == 1 ? "" : "s");
    // No overflowing page ends the line with "ok". With 2 and 3 in the list it ends with "pages
    // [2, 3]"; the comma is put before each number but the first.
    if (overflowing.empty()) return line + "  ok";
    line += "  TALLER THAN THE SHEET: pages [";
    for (std::size_t i = 0; i < overflowing.size(); ++i) line += (i ? ", " : "") + std::to_string(overflowing[i]);
    return line + "]";
}

namespace {

// The bank account is in the company's legal name and not the brand's, so both names appear on the
// page. The brand's own template does not decide the bend pages, since a4Request() names one in
// each request.
Brand fitBrand(const std::string& legalName) {
    Brand brand;
    brand.id = Uuid::random();
    brand.name = "fitclub";
    brand.logoSymbol = "dumbbell.fill";
    brand.color = "#1F9D6B";
    brand.templateDesign = InvoiceTemplate::modern;
    brand.email = "billing@fitclub.co.id";
    brand.phone = "+62 21 5555 0199 ext. 204";
    brand.website = "fitclub.co.id";
    brand.address =
        "Gedung Fitclub Tower Lantai 12, Jl. Jenderal Sudirman Kav. 52-53\nSenayan, Kebayoran Baru, Jakarta 12190";
    brand.prefix = "FIT-";
    brand.footer = "Thanks for training with fitclub!";
    PaymentDetails details;
    details.id = Uuid::random();
    details.currency = CurrencyCode::idr();
    details.text = "Put the invoice number in the transfer note.";
    details.bank = "Bank Mandiri";
    details.accountName = legalName;
    details.accountNumber = "1370 0123 4567 8";
    details.code = "BMRIIDJA · KCP Senopati";
    brand.paymentDetails = std::vector<PaymentDetails>{details};
    return brand;
}

DocumentLine classLine(int j, const Uuid& account) {
    DocumentLine line;
    line.id = Uuid::random();
    line.description =
        j % 7 == 0
            ? "Personal training session package with nutrition plan and progress check-ins, week " + std::to_string(j)
            : "Class pass · week " + std::to_string(j);
    line.quantity = Decimal(j % 3 + 1);
    if (j % 2 == 0) line.unit = "sessions";
    // The remainder runs from 0 to 4, so prices go from 125,000 to 625,000 and are never zero.
    line.unitPrice = Decimal(125'000) * Decimal(j % 5) + Decimal(125'000);
    line.accountID = account;
    if (j % 5 == 0)
        line.discount = LineDiscount{LineDiscountKind::percent, Decimal(10)};
    else if (j % 9 == 0)
        line.discount = LineDiscount{LineDiscountKind::amount, Decimal(50'000)};
    return line;
}

// `fills` is what the callers vary: bendTest() asks for a page that fills the sheet to split and
// paint it, and for one that does not to measure it.
PaperRequest a4Request(const BusinessDocument& document, InvoiceTemplate design, std::optional<std::int64_t> term,
                       bool fills) {
    PaperRequest request;
    request.document = document;
    request.forPrint = true;
    request.templateDesign = design;
    request.request = term;
    request.paper = PaperSize::a4;
    request.fillsPage = fills;
    return request;
}

} // namespace

void bendTest(Workspace books, const BusinessDocument& worstIn, LocalDate today, const std::filesystem::path& folder) {
    // Long names and addresses are put in to press on the header and footer. The legal name also
    // has to be set before fitBrand() below reads it without a check.
    books.profile.legalName = "PT Kopi Studio Teknologi Nusantara Indonesia";
    books.profile.address =
        "Gedung Kopi Studio Lantai 3, Jl. Senopati No. 45, Kebayoran Baru\nJakarta Selatan, DKI Jakarta 12190";
    books.profile.phone = "+62 21 5555 0188";
    books.profile.website = "kopistudio.id";
    books.profile.registrationNumber = "8120 0012 3456 7";
    if (worstIn.contactID)
        for (std::size_t i = 0; i < books.contacts.size(); ++i)
            if (books.contacts[i].id == *worstIn.contactID) {
                Contact person = books.contacts[i];
                person.contactPerson = "Rina Kartika, Accounts Payable";
                books.contacts.replace(i, std::move(person));
            }
    quietly([&] { (void)saveBrand(books, fitBrand(*books.profile.legalName)); });
    // A refused brand shows only here, as an empty list. The test then ends before a file is
    // written, since the worst invoice needs a brand.
    if (books.brands.empty()) return;
    const Uuid brandID = books.brands.front().id;
    // An index and not a pointer, because replace() below takes a position.
    std::optional<std::size_t> worstAt;
    for (std::size_t i = 0; i < books.documents.size(); ++i)
        if (books.documents[i].id == worstIn.id) worstAt = i;
    if (!worstAt) return;
    BusinessDocument worst = books.documents[*worstAt];
    worst.brandID = brandID;
    worst.reference = "PO-2026/INFRA-77813-JKT-SELATAN";
    // Put back because each case finds its document by id in the books; the brand and the
    // reference would otherwise exist only in the local copy.
    books.documents.replace(*worstAt, worst);
    const Account* income = accountWithCode(books, "4000");
    if (!income) return;
    const Uuid incomeID = income->id;

    // Starts from the worst invoice to keep its customer and brand, then drops what ties it to
    // that invoice's history: payments, plan, reference and the link to its journal entry. It is
    // saved but not issued, so it prints as a draft.
    BusinessDocument forty = worst;
    forty.id = Uuid::random();
    forty.number = "FIT-0002";
    forty.status = DocumentStatus::draft;
    forty.payments.clear();
    forty.plan.reset();
    forty.reference.reset();
    forty.entryID.reset();
    forty.lines.clear();
    for (int j = 1; j <= 40; ++j) forty.lines.push_back(classLine(j, incomeID));
    quietly([&] { saveDocument(books, forty); });

    BusinessDocument paid =
        planInvoice("INV-0050", worst.contactID.value_or(Uuid()), today.addingDays(-20), today.addingDays(10));
    // planInvoice() takes a plain id, so an empty one stands in above when the worst invoice has
    // no contact. This line puts the optional back, and no contact stays no contact.
    paid.contactID = worst.contactID;
    // The payment below is for the same 4,500,000, so the invoice is paid in full. Counted from 24
    // November, it is issued on 4 November, paid on 22 November and due on 4 December.
    paid.lines = {planLine("Menu photography", Decimal(4'500'000), incomeID)};
    quietly([&] { saveDocument(books, paid); });
    quietly([&] { issue(books, paid.id); });
    // Without a bank account the payment is left out and the invoice is printed unpaid.
    if (const Account* bank = accountWithCode(books, "1010")) {
        const Uuid bankID = bank->id;
        quietly(
            [&] { (void)recordPayment(books, paid.id, today.addingDays(-2), Decimal(4'500'000), Decimal(1), bankID); });
    }
    // Copied only now, so that it contains the paid invoice. That invoice has no brand, so the
    // profile is where its logo would come from, and both the image and the symbol are cleared
    // there.
    Workspace noLogo = books;
    noLogo.profile.logoPNG.reset();
    noLogo.profile.logoSymbol.reset();

    // Points at its books instead of copying them, so `books` and `noLogo` must stay alive and
    // unchanged until the loop below is done.
    struct Case {
        const char* name;
        const Workspace* books;
        Uuid document;
        std::optional<std::int64_t> term;
    };
    const std::vector<Case> cases{{"brand-billions-plan", &books, worst.id, std::nullopt},
                                  {"request-term-3", &books, worst.id, 3},
                                  {"forty-lines", &books, forty.id, std::nullopt},
                                  {"paid-no-logo", &noLogo, paid.id, std::nullopt}};
    std::string report = "Bend test · " + std::string(enumName(L10n::language())) + " · 595.0×842.0 pt";
    for (const Case& bend : cases) {
        const std::unique_ptr<AppStore> caseStore = store(*bend.books);
        caseStore->setToday(today);
        const BusinessDocument* document = documentWithID(caseStore->workspace(), bend.document);
        // A document whose save was refused is not in the books; its case is skipped and leaves no
        // line in the report.
        if (!document) continue;
        // The templates come from the enum itself, so a new one is tested without a change here.
        for (const auto& design : enumCases(InvoiceTemplate{})) {
            const std::vector<PagePart> parts = DocumentPDF::documentParts(
                caseStore->workspace(), a4Request(*document, design.value, bend.term, true), today);
            // Laid out without filling the sheet, so its parts have their natural height. The
            // filling `page` below is the one painted, but its height would not show how much room
            // the content really needs.
            const PaperPage measured(caseStore->workspace(), a4Request(*document, design.value, bend.term, false),
                                     today);
            const PaperPage page(caseStore->workspace(), a4Request(*document, design.value, bend.term, true), today);
            std::vector<int> overflowing;
            for (const PagePart& part : parts) {
                // Half a point above the sheet's 842 is allowed: a part of 842.3 passes, one of
                // 843 is listed. An overflowing part is still painted, so its file shows what went
                // wrong.
                if (DocumentPaper::height(measured, part) > 842.5) overflowing.push_back(part.number);
                // Part, template and case are all in the file name, as in
                // "bend-bold-forty-lines-p2.png", so no page overwrites another.
                Extras::pageShot(
                    QSizeF(595, 842),
                    [&page, &part](QPainter& painter) { (void)DocumentPaper::paint(&painter, page, part); },
                    folder / ("bend-" + std::string(design.name) + "-" + bend.name + "-p" +
                              std::to_string(part.number) + ".png"));
            }
            report += "\n" + bendLine(design.name, bend.name, parts.size(), overflowing);
        }
    }
    try {
        // Written once, after the last case, so a run that stops earlier leaves no new report. A
        // failed write goes to fail() with its reason and not on to the caller as the same
        // exception.
        writeFileAtomically(folder / "bend-report.txt", report);
    } catch (const std::exception& error) {
        fail(std::string("couldn't write bend-report.txt: ") + error.what());
    }
}

} // namespace kelvo::Snapshot
