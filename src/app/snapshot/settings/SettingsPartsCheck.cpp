/*
 * Checks that an invoice takes as many pages in the preview as sheets in its PDF. A sample invoice
 * in three payment states is laid out in each template, measured as one tall page, split into
 * preview parts and printed to PDF, whose pages are then counted in its raw bytes. Before that,
 * page counts of the base books' own invoices are printed for information and never affect the
 * result. The check returns the number of mismatches, so 0 means every pair agreed.
 */
#include "app/snapshot/settings/SettingsPartsCheck.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "app/snapshot/Snapshot.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/DocumentPaper.h"
#include "core/platform/FileIO.h"
#include "core/records/Account.h"

namespace kelvo::Snapshot {

namespace {

// A4 is 842 points high; a page up to 24 points taller still prints on one sheet, its blank
// under the footer trimmed.
constexpr double singlePageLimit = 866;

// The label appears in the report and also becomes part of the PDF's file name. An absent amount
// means no payment is recorded at all.
struct PaymentState {
    const char* label;
    std::optional<Decimal> paid;
};

std::string heightText(double height) {
    std::ostringstream text;
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 would read 0.3. A whole
    // 842 then gains ".0" below, while 853.25 stays as it is.
    text.precision(15);
    text << height;
    std::string shown = text.str();
    if (shown.find_first_of(".e") == std::string::npos) shown += ".0";
    return shown;
}

// The whole document as one page, measured as printed, without filling the sheet.
double wholeHeight(const Workspace& books, const BusinessDocument& document, std::optional<InvoiceTemplate> design,
                   LocalDate today) {
    PaperRequest request;
    request.document = document;
    request.forPrint = true;
    request.templateDesign = design;
    request.paper = PaperSize::a4;
    request.fillsPage = false;
    const PaperPage page(books, request, today);
    // The first range runs from 0 to the number of lines, 0 to 3 for the sample, so every line
    // falls into this one part.
    const PagePart whole{{0, static_cast<int>(document.lines.size())}, {0, 4}, true, 1, 1, std::nullopt};
    return DocumentPaper::height(page, whole);
}

// Preview and PDF are both built from this request, so a difference in their page counts comes
// from the layout and not from the options. Unlike the measuring request, it leaves the print and
// fill settings at their defaults.
PaperRequest printed(const BusinessDocument& document, std::optional<InvoiceTemplate> design) {
    PaperRequest request;
    request.document = document;
    request.templateDesign = design;
    request.paper = PaperSize::a4;
    return request;
}

} // namespace

int pdfPageCount(std::string_view pdf) {
    // -1 can't equal any real page count, so data that isn't a PDF always fails the comparison.
    if (!pdf.starts_with("%PDF")) return -1;
    int pages = 0;
    constexpr std::string_view mark = "/Type /Page";
    for (std::size_t at = pdf.find(mark); at != std::string_view::npos; at = pdf.find(mark, at + mark.size())) {
        // Looks at the character right after the mark: in "/Type /Pages" it is "s", so the match
        // is skipped, while a line break, a slash or the end of the data counts as a page. The
        // cast matters because isalnum is undefined for negative values, which bytes above 127 can
        // be.
        const std::size_t after = at + mark.size();
        // "/Type /Pages" is the page tree, not a page.
        if (after < pdf.size() && (std::isalnum(static_cast<unsigned char>(pdf[after])) != 0)) continue;
        ++pages;
    }
    return pages;
}

// The lines come to 900, 24 × 45 = 1080 and 2 × 250 less 10% = 450, 2430 in all. The check's
// "paid" amount relies on this total, so change the two together; its 972 is 40% of it. Ids are
// random on each call.
BusinessDocument partsSample(const std::optional<Decimal>& paid, const Uuid& income) {
    BusinessDocument sample;
    sample.id = Uuid::random();
    sample.kind = DocumentKind::invoice;
    sample.number = "INV-0020";
    sample.issueDate = LocalDate::fromISO("2026-12-21");
    sample.dueDate = LocalDate::fromISO("2027-01-20");
    sample.currency = CurrencyCode::usd();
    sample.rate = Decimal(1);
    sample.status = DocumentStatus::issued;
    const auto line = [&](std::string description, int quantity, std::optional<std::string> unit, int price) {
        DocumentLine made;
        made.id = Uuid::random();
        made.description = std::move(description);
        made.quantity = Decimal(quantity);
        made.unit = std::move(unit);
        made.unitPrice = Decimal(price);
        made.accountID = income;
        return made;
    };
    sample.lines.push_back(line("Brand identity", 1, std::nullopt, 900));
    sample.lines.push_back(line("Design hours \u00b7 website", 24, "hrs", 45));
    DocumentLine photos = line("Product photo session", 2, "sessions", 250);
    photos.discount = LineDiscount{LineDiscount::Kind::percent, Decimal(10)};
    sample.lines.push_back(photos);
    if (paid) {
        Payment payment;
        payment.id = Uuid::random();
        payment.date = LocalDate::fromISO("2026-12-29");
        payment.amount = *paid;
        payment.rate = Decimal(1);
        payment.bankAccountID = Uuid::random();
        payment.entryID = Uuid::random();
        sample.payments.push_back(payment);
    }
    return sample;
}

int runSettingsPartsCheck(const SettingsBooksFixture& fixture, const std::filesystem::path& folder, bool writePDFs) {
    const Workspace& books = fixture.at("base");
    const LocalDate today = LocalDate::fromISO("2026-12-30");
    for (const BusinessDocument& document : books.documents) {
        // Quotes and credit notes are ruled out separately, as the kind alone doesn't exclude
        // them.
        if (document.kind != DocumentKind::invoice || document.isQuote() || document.isCreditNote()) continue;
        const std::vector<PagePart> parts = DocumentPDF::documentParts(books, printed(document, std::nullopt), today);
        say(document.number + " lines " + std::to_string(document.lines.size()) + " payments " +
            std::to_string(document.payments.size()) + " plan " + (document.hasPlan() ? "true" : "false") +
            " \u2192 " + std::to_string(parts.size()) + " pages");
    }
    std::optional<Uuid> income;
    for (const Account& account : books.accounts)
        if (account.type == AccountType::income) {
            income = account.id;
            break;
        }
    // The sample lines need an account to post to, so without one the run stops by exception
    // instead of returning a count.
    if (!income) throw std::logic_error("the base books have no income account");

    const PaymentState states[] = {{"unpaid", std::nullopt}, {"part paid", Decimal(972)}, {"paid", Decimal(2430)}};
    for (const PaymentState& state : states) {
        const std::vector<PagePart> parts =
            DocumentPDF::documentParts(books, printed(partsSample(state.paid, *income), std::nullopt), today);
        say(std::string("sample ") + state.label + ": " + std::to_string(parts.size()) + " pages");
        say("  whole page measures " +
            heightText(wholeHeight(books, partsSample(state.paid, *income), std::nullopt, today)) + " pt of 842.0");
    }

    int failures = 0;
    for (const auto& [design, name] : enumCases(InvoiceTemplate{})) {
        for (const PaymentState& state : states) {
            // Made once per combination, so the measurement, the preview and the PDF all work on
            // the very same document.
            const BusinessDocument sample = partsSample(state.paid, *income);
            const double height = wholeHeight(books, sample, design, today);
            const std::size_t parts = DocumentPDF::documentParts(books, printed(sample, design), today).size();
            // Stays -1 when making the PDF throws. Neither branch of the test below accepts that
            // value, so the exception is counted as a failure although its text isn't shown.
            int sheets = -1;
            std::string pdf;
            try {
                pdf = DocumentPDF::documentPDF(books, printed(sample, design), today);
                sheets = pdfPageCount(pdf);
            } catch (const std::exception&) {
            }
            if (writePDFs && !pdf.empty()) {
                // Spaces in the label become hyphens, so "part paid" gives a file name ending in
                // "part-paid.pdf".
                std::string label = state.label;
                for (char& letter : label)
                    if (letter == ' ') letter = '-';
                try {
                    writeFileAtomically(folder / ("parts-" + std::string(name) + "-" + label + ".pdf"), pdf);
                } catch (const std::exception& error) {
                    // A file that can't be written is reported but not counted, since the failures
                    // tell of page counts alone.
                    fail("couldn't write parts-" + std::string(name) + "-" + label + ".pdf: " + error.what());
                }
            }
            // Up to and including 866 points both counts must be exactly 1. Above that they need
            // only agree: at 1000 points, 2 parts and 2 sheets pass, 2 parts and 1 sheet fail.
            const bool ok = height <= singlePageLimit ? parts == 1 && sheets == 1
                                                      : static_cast<int>(parts) == sheets;
            if (!ok) ++failures;
            const std::string line = std::string(ok ? "ok  " : "FAIL") + " " + std::string(name) + " " + state.label +
                                     ": whole " + heightText(height) + " pt \u2192 preview " + std::to_string(parts) +
                                     " page(s), PDF " + std::to_string(sheets) + " sheet(s)";
            if (ok)
                say(line);
            else
                fail(line);
        }
    }
    if (failures == 0)
        say("parts check: all good");
    else
        fail("parts check: " + std::to_string(failures) + " FAILED");
    return failures;
}

} // namespace kelvo::Snapshot
