/*
 * Turns documents into painted pages and saved PDFs for screens that do not draw paper themselves.
 * `printedPages` resolves the page and its split at once but draws an image only when it is first
 * painted, keeping everything in one shared state behind the paint function. `documentPaperParts`
 * offers that function, the facts of a paper's look and the PDF export as plain function objects.
 */
#include "app/screens/PaperParts.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/DocumentPaper.h"
#include "app/views/paper/PDFPassword.h"
#include "app/views/paper/PDFSavePanel.h"
#include "app/views/paper/model/PaperFacts.h"
#include "app/views/paper/model/PreviewModel.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/FileIO.h"

namespace kelvo {

namespace {

// What a page painter keeps: its own copy of the books (shared lists), the page resolved from
// them, the split, and each page drawn once at 72 dots per inch, twice the size of a point.
struct Pages {
    // `page` is built from this copy, and the copy is declared first so that it is destroyed after
    // `page`.
    Workspace books;
    std::unique_ptr<PaperPage> page;
    std::vector<PagePart> parts;
    std::vector<QImage> drawn;
};

constexpr int pixelsPerPoint = 2;

} // namespace

PrintedPages printedPages(const Workspace& books, const PaperRequest& request, LocalDate today, bool split) {
    // Shared because the paint function can be copied: its copies then use the same images instead
    // of drawing them again.
    auto held = std::make_shared<Pages>();
    held->books = books;
    held->page = std::make_unique<PaperPage>(held->books, request, today);
    if (split) held->parts = DocumentPDF::documentParts(held->books, request, today);
    // One slot per part, and one for the whole document when there are no parts: three parts give
    // three slots, an unsplit document one. `pages.count` comes to the same number.
    held->drawn.resize(std::max<std::size_t>(held->parts.size(), 1));
    PrintedPages pages;
    pages.count = split ? std::max(static_cast<int>(held->parts.size()), 1) : 1;
    pages.sheet = QSizeF(paperWidth(request.paper), paperHeight(request.paper));
    pages.paint = [held, sheet = pages.sheet](QPainter& painter, int index) {
        // A negative index paints the first page; index 3 of three pages paints nothing.
        const std::size_t at = static_cast<std::size_t>(std::max(index, 0));
        if (at >= held->drawn.size()) return;
        QImage& image = held->drawn[at];
        if (image.isNull()) {
            const std::optional<PagePart> part =
                held->parts.empty() ? std::nullopt : std::optional<PagePart>(held->parts[at]);
            image = DocumentPaper::pageImage(*held->page, part, sheet, pixelsPerPoint);
        }
        // The target rectangle is the sheet in points, so the larger image is scaled to fit it.
        painter.drawImage(QRectF(QPointF(0, 0), sheet), image);
    };
    return pages;
}

DocumentPaperParts documentPaperParts() {
    DocumentPaperParts parts;
    parts.look = [](const Workspace& books, const std::optional<std::string>& language,
                    const std::optional<Uuid>& contactID, const CurrencyCode& currency,
                    const std::optional<Uuid>& brandID, const std::optional<std::string>& source, bool quote) {
        const PaperFacts facts = PaperFacts::of(books, language, contactID, currency, brandID);
        return PaperLook{facts.language, facts.currency, facts.reporting, facts.sample(), facts.separatorsOverridden(),
                         facts.hint(source, quote)};
    };
    parts.pages = [](const Workspace& books, const BusinessDocument& document, LocalDate today, bool split) {
        PaperRequest request;
        request.document = document;
        request.forPrint = true;
        request.paper = regionalPaper();
        request.fillsPage = true;
        return printedPages(books, request, today, split);
    };
    parts.exportPDF = [](AppStore& store, const BusinessDocument& document) {
        // Asked before anything else, so without a choice no PDF is built.
        const std::optional<PDFSavePanel::Choice> choice =
            PDFSavePanel::run(nullptr, PreviewModel::exportName(PreviewModel::title(document, std::nullopt)));
        if (!choice) return;
        // Building, locking and writing share one handler: a failure in any of them raises the
        // alert and returns before the export is told as done.
        try {
            PaperRequest request;
            request.document = document;
            request.paper = regionalPaper();
            std::string bytes = DocumentPDF::documentPDF(store.workspace(), request, store.today());
            // Locked before it is written, so no unprotected copy ever reaches the disk.
            if (choice->password) bytes = PDFPassword::protectedBytes(bytes, *choice->password);
            writeFileAtomically(choice->path, bytes);
        } catch (const std::exception& error) {
            store.setAlert(AlertMessage{Uuid::random(), tr("Couldn’t export"), store.describe(error)});
            return;
        }
        ToldOutcome::exported(choice->path);
    };
    return parts;
}

} // namespace kelvo
