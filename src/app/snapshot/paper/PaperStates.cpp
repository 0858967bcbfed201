/*
 * Prints the fixture's documents through the PDF path and through the on-screen painter, and saves
 * the pages as PNG files with a tab-separated text index. The driver builds one fixture, then
 * makes a copy of its books for each template, style option or brand and hands that copy to a run
 * object holding the output folder, the date and the growing index. Documents are looked up by id
 * in the books passed with each call, so a changed copy has to keep its ids. Only the PDF path
 * adds to the index, which is why it is written after the last bill.
 */
#include "app/snapshot/paper/PaperStates.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryFile>

#include <chrono>
#include <cstdio>

#include "app/l10n/L10n.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/paper/InvoicePreview.h"
#include "app/snapshot/paper/PaperFixture.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/DocumentPaper.h"
#include "core/platform/FileIO.h"
#include "core/records/Brand.h"
#include "core/samples/SampleData.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

/// A short word for the printed state of a document.
std::string stateTitle(const PaperPage& page) {
    using Case = DocumentPrint::Status::Case;
    // Has no default branch, so a value outside these eight cases falls to the empty string below.
    switch (page.printed().status.kind) {
    case Case::overdue: return "Overdue";
    case Case::paid: return "Paid";
    case Case::draft: return "Draft";
    case Case::open: return "Open";
    case Case::partPaid: return "Part paid";
    case Case::voided: return "Void";
    case Case::quote: return "Quote";
    case Case::creditNote: return "Credit note";
    }
    return {};
}

// Keeps what the calls of one run share. The books come with each call instead, because the driver
// changes template, style or brand between calls.
class PaperRun {
public:
    PaperRun(std::filesystem::path folder, LocalDate today) : folder_(std::move(folder)), today_(today) {}

    /// Prints one document to an in-memory PDF and saves its first and last pages.
    void pages(const std::string& name, const Uuid& id, std::optional<std::int64_t> term, const Workspace& books) {
        // Points into `books`, which stays unchanged for the whole call, so the pointer holds
        // until the index line is built. An unknown id is reported and skipped without an index
        // line.
        const BusinessDocument* document = nullptr;
        for (const BusinessDocument& candidate : books.documents) {
            if (candidate.id == id) {
                document = &candidate;
                break;
            }
        }
        if (document == nullptr) {
            say("  no PDF for " + name);
            return;
        }
        // The print and page-filling flags keep their defaults here, while screen() turns both
        // off.
        PaperRequest request;
        request.document = *document;
        request.request = term;
        request.paper = regionalPaper();
        int count = 0;
        std::string bytes;
        try {
            // A failure to print costs only this document: it is reported and the run goes on with
            // the next.
            bytes = DocumentPDF::documentPDF(books, request, today_, &count);
        } catch (const std::exception&) {
            say("  no PDF for " + name);
            return;
        }
        // The PDF is loaded by file name, so the bytes pass through a file on disk. The file is
        // declared before `pdf` and therefore outlives it; it is removed at the end of the call.
        QTemporaryFile file;
        // A write that stores fewer bytes than given counts as a failure too, since a cut-off PDF
        // would give wrong pages or none.
        if (!file.open() || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
            say("  no PDF for " + name);
            return;
        }
        // Writes are buffered, and the loader opens the file on its own by name; without the flush
        // it could read a file that lacks its end.
        file.flush();
        QPdfDocument pdf;
        if (pdf.load(file.fileName()) != QPdfDocument::Error::None) {
            say("  no PDF for " + name);
            return;
        }
        const int pageCount = pdf.pageCount();
        // Page indexes start at 0. One page gives {0}, and three pages give {0, 2}, so a one-page
        // document gets no "-plast" picture.
        std::vector<int> shown{0};
        if (pageCount >= 2) shown.push_back(pageCount - 1);
        for (const int index : shown) {
            const QImage image = pdfPageImage(pdf, index);
            if (image.isNull()) continue;
            // Index 0 becomes "-p1" and the other one "-plast", as in "classic-unpaid-p1.png" for
            // the unpaid pick in the classic template.
            writePNG(image, folder_ / (name + (index == 0 ? "-p1" : "-plast") + ".png"));
        }
        // Laid out again from the same request and date as the PDF, only to read the printed state
        // for the index and the log.
        const PaperPage page(books, request, today_);
        // A default QSizeF measures -1 by -1, so a PDF without pages would be indexed as "-1x-1".
        const QSizeF first = pageCount > 0 ? pdf.pagePointSize(0) : QSizeF();
        // The line break goes before each entry but the first, so the text ends without one. An
        // entry has seven tab-separated fields: name, number, state, currency, line count, page
        // count and the first page's size in whole points.
        index_ += (index_.empty() ? "" : "\n") + name + "\t" + document->number + "\t" + stateTitle(page) + "\t" +
                  document->currency.rawValue() + "\tlines " + std::to_string(document->lines.size()) + "\tpages " +
                  std::to_string(pageCount) + "\t" + std::to_string(qRound(first.width())) + "x" +
                  std::to_string(qRound(first.height()));
        say("  " + name + ": " + document->number + " [" + stateTitle(page) + "] " + std::to_string(pageCount) +
            " page(s)");
    }

    /// The page as the screen previews it, in the run's appearance.
    void screen(const std::string& name, const Uuid& id, std::optional<std::int64_t> term, const Workspace& books) {
        // The first document with the id is drawn and ends the call; an id that is not in the
        // books draws nothing and prints no message.
        for (const BusinessDocument& document : books.documents) {
            if (document.id != id) continue;
            PaperRequest request;
            request.document = document;
            request.request = term;
            request.forPrint = false;
            request.fillsPage = false;
            request.paper = regionalPaper();
            const PaperPage page(books, request, today_);
            // Measured with the same page and the same empty last argument as the paint call
            // below, so the image height fits what is painted.
            const double height = DocumentPaper::height(page, std::nullopt);
            // Two pixels to the point. The height is rounded up before doubling, so 842.3 points
            // become 843 and then 1686 pixels and the last fraction of the page is not cut off.
            QImage image(QSize(static_cast<int>(paperWidth(request.paper) * 2), static_cast<int>(std::ceil(height) * 2)),
                         QImage::Format_ARGB32_Premultiplied);
            // 2835 dots per metre are 72 to the inch; doubled they match the two pixels per point
            // of the size and of the pixel ratio below.
            image.setDotsPerMeterX(2835 * 2);
            image.setDotsPerMeterY(2835 * 2);
            image.setDevicePixelRatio(2);
            // A new QImage holds uninitialised pixels, and painting blends onto them, so it has to
            // be cleared first.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            DocumentPaper::paint(&painter, page, std::nullopt);
            // The painter lets go of the image before it is written.
            painter.end();
            writePNG(image, folder_ / ("screen-" + name + ".png"));
            return;
        }
    }

    /// The preview window as the user sees it and the PDF's first pages.
    void preview(const std::string& name, const Uuid& id, std::optional<std::int64_t> term, const Workspace& books) {
        for (const BusinessDocument& document : books.documents) {
            // Returning from inside the loop stops at the first match; an unknown id renders
            // nothing.
            if (document.id == id) return renderInvoicePreview(name, document, term, books, folder_);
        }
    }

    // A failed write is swallowed, so the pages already saved still count and the run ends
    // normally.
    void writeIndex() {
        try {
            writeFileAtomically(folder_ / "paper-index.txt", index_);
        } catch (const std::exception&) {
        }
    }

private:
    std::filesystem::path folder_;
    // Given to both the PDF and the page behind the index, so a state that depends on the date
    // comes out the same in both.
    LocalDate today_;
    std::string index_;
};

// The result points into `picks` and is valid only while that vector lives unchanged. With equal
// names the first one wins; without a match it is null.
const PaperPick* named(const std::vector<PaperPick>& picks, std::string_view name) {
    for (const PaperPick& pick : picks) {
        if (pick.name == name) return &pick;
    }
    return nullptr;
}

} // namespace

void renderInvoicePaperStates(const std::filesystem::path& folder) {
    // Unbuffered output shows each line at once, and the lines printed so far survive if the run
    // breaks off.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    // The run's language is the app's, in which pages without a language of their own print.
    if (const std::optional<AppLanguage> language = Snapshot::language()) L10n::use(*language);
    Workspace sample = usesStress() ? SampleData::stress() : SampleData::demo();
    // Read before the books are moved into paperBooks, after which `sample` can no longer be
    // relied on. Books without a pinned date use the real one.
    const LocalDate today = SampleData::pinnedToday(sample).value_or(LocalDate::today());
    const PaperFixture fixture = paperBooks(std::move(sample));
    say("paper books in " + secondsSince(start) + " s \u00B7 language " + std::string(enumName(L10n::language())) + " \u00B7 " +
        std::to_string(fixture.docs.size()) + " documents");
    // This overload reports a failure in `error` and does not throw for it; a folder that is
    // already there is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    PaperRun run(folder, today);
    constexpr std::array<InvoiceTemplate, 5> all = {InvoiceTemplate::classic, InvoiceTemplate::bold,
                                                    InvoiceTemplate::minimal, InvoiceTemplate::modern,
                                                    InvoiceTemplate::formal};
    for (const InvoiceTemplate design : all) {
        // A fresh copy for each template leaves the fixture's own books as they were for the steps
        // after this loop.
        Workspace books = fixture.books;
        books.profile.invoiceTemplate = design;
        for (const PaperPick& pick : fixture.docs) {
            run.pages(std::string(enumName(design)) + "-" + pick.name, pick.id, pick.term, books);
        }
    }
    // The steps below dereference both picks, so a fixture without either of them ends the run
    // here.
    const PaperPick* unpaid = named(fixture.docs, "unpaid");
    const PaperPick* partPaid = named(fixture.docs, "part-paid");
    if (unpaid == nullptr || partPaid == nullptr) return;

    // The page on screen, in the run's appearance.
    for (const InvoiceTemplate design : all) {
        Workspace books = fixture.books;
        books.profile.invoiceTemplate = design;
        run.screen(std::string(enumName(design)) + "-unpaid", unpaid->id, std::nullopt, books);
    }
    // Unlike the two picks above this one may be missing. Its term is passed on, so the page
    // prints as a payment request for that term.
    if (const PaperPick* request = named(fixture.docs, "request")) {
        run.screen("classic-request", request->id, request->term, fixture.books);
        run.preview("request", request->id, request->term, fixture.books);
    }
    run.preview("unpaid", unpaid->id, std::nullopt, fixture.books);

    // The name becomes part of the file name and also decides below which invoice is printed.
    // `change` is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Option {
        const char* name;
        void (*change)(InvoiceStyle&, BusinessProfile&);
    };
    static const Option options[] = {
        {"logo-square", [](InvoiceStyle& s, BusinessProfile&) { s.logoMode = LogoMode::square; }},
        {"logo-none", [](InvoiceStyle& s, BusinessProfile&) { s.logoMode = LogoMode::none; }},
        // The square mode without a picture prints the business's icon tile.
        {"logo-icon",
         [](InvoiceStyle& s, BusinessProfile& p) {
             s.logoMode = LogoMode::square;
             p.logoPNG.reset();
             p.appIconPNG.reset();
             p.logoSymbol = "paintpalette";
             p.logoColor = "#E8694A";
         }},
        {"details-footer", [](InvoiceStyle& s, BusinessProfile&) { s.details = Details::footer; }},
        {"discounts-under-line", [](InvoiceStyle& s, BusinessProfile&) { s.discounts = Discounts::underLine; }},
        {"compact", [](InvoiceStyle& s, BusinessProfile&) { s.density = Density::compact; }},
        {"currency-code", [](InvoiceStyle& s, BusinessProfile&) { s.currencyDisplay = CurrencyDisplay::code; }},
        {"separators-comma-dot", [](InvoiceStyle& s, BusinessProfile&) { s.separators = Separators::commaDot; }},
        {"accent-yellow", [](InvoiceStyle&, BusinessProfile& p) { p.invoiceAccent = "#F5E04A"; }},
        {"accent-light-green", [](InvoiceStyle&, BusinessProfile& p) { p.invoiceAccent = "#A7F3D0"; }},
    };
    // Three templates with ten options each make 30 printed documents.
    for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::modern}) {
        for (const Option& option : options) {
            Workspace books = fixture.books;
            books.profile.invoiceTemplate = design;
            // The change works on a copy of the style, or on the defaults if the profile has none,
            // and the copy is written back afterwards. An option must therefore change the style
            // through its first argument: a style set on the profile would be overwritten.
            InvoiceStyle style = books.profile.invoiceStyle.value_or(InvoiceStyle());
            option.change(style, books.profile);
            books.profile.invoiceStyle = style;
            const std::string name = option.name;
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. "discounts-under-line" and "currency-code" print the part-paid invoice,
            // the other options the unpaid one.
            const bool partly = name.rfind("discounts", 0) == 0 || name == "currency-code";
            run.pages("option-" + std::string(enumName(design)) + "-" + name, partly ? partPaid->id : unpaid->id,
                      std::nullopt, books);
        }
    }
    for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::formal}) {
        Workspace books = fixture.books;
        // Without a legal name the business is left with its other names on the page, next to
        // those of the brand added below.
        books.profile.legalName.reset();
        Brand brand;
        brand.id = Uuid::random();
        brand.name = "Fitline";
        brand.color = "#2BB3B1";
        brand.templateDesign = design;
        brand.email = "hello@fitline.example";
        brand.website = "fitline.example";
        brand.prefix = "FIT-";
        brand.taxIDOnInvoices = false;
        // The brand's style starts from the defaults and not from the profile's style; only the
        // place of the details differs.
        InvoiceStyle style;
        style.details = Details::footer;
        brand.style = style;
        try {
            (void)saveBrand(books, brand);
        } catch (const std::exception& failure) {
            // A brand that cannot be saved skips this template only.
            say(std::string("brand: ") + failure.what());
            continue;
        }
        for (std::size_t at = 0; at < books.documents.size(); ++at) {
            if (books.documents[at].id == unpaid->id) {
                // Changed as a copy and put back at the same position. The id stays, so pages()
                // finds the invoice together with its new brand, which is the last one in the list
                // after the save.
                BusinessDocument document = books.documents[at];
                document.brandID = books.brands.size() > 0 ? std::optional<Uuid>(books.brands[books.brands.size() - 1].id)
                                                           : std::nullopt;
                books.documents.replace(at, document);
                break;
            }
        }
        run.pages("brand-" + std::string(enumName(design)) + "-no-legal-name", unpaid->id, std::nullopt, books);
    }
    for (const PaperPick& pick : fixture.bills) run.pages("bill-" + pick.name, pick.id, std::nullopt, fixture.books);
    // Has to follow the last call of pages(), since later entries would not reach the file.
    run.writeIndex();
    say("invoice paper done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
