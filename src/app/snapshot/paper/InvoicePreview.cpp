/*
 * Pictures one document twice: in the preview window, then as pages of its exported PDF, which is
 * made in memory and drawn from there. Both halves read the same temporary store. The window comes
 * first, so its picture is already made when the PDF fails.
 */
#include "app/snapshot/paper/InvoicePreview.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfDocument>
#include <QSizeF>

#include <exception>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/DocumentPreview.h"

namespace kelvo::Snapshot {

QImage pdfPageImage(QPdfDocument& pdf, int index) {
    const QSizeF size = pdf.pagePointSize(index);
    // A page of 595 by 842 points becomes 1190 by 1684 pixels.
    const QImage page = pdf.render(index, (size * 2).toSize());
    if (page.isNull()) return {};
    // A rendered page can be transparent where the PDF paints nothing, so it is laid over an
    // opaque white image.
    QImage white(page.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, page);
    painter.end();
    return white;
}

void renderInvoicePreview(const std::string& name, const BusinessDocument& document, std::optional<std::int64_t> term,
                          const Workspace& books, const std::filesystem::path& folder) {
    // Qualified because the variable being declared already hides the function of the same name.
    const std::unique_ptr<AppStore> store = Snapshot::store(books);
    const Uuid id = document.id;
    // The window showing the request's term, at one size for every document and language, so
    // that previews compare side by side.
    render([&store, id, term](ViewContext&) -> QWidget* {
               return new DocumentPreviewWindow(*store, DocumentPreviewRequest{id, term});
           },
           QSizeF(1000, 820), folder / ("preview-" + name + ".png"));
    PaperRequest request;
    request.document = document;
    request.request = term;
    request.paper = regionalPaper();
    QByteArray bytes;
    try {
        const std::string written = DocumentPDF::documentPDF(store->workspace(), request, store->today());
        // Copied with an explicit length, since PDF data may contain zero bytes.
        bytes = QByteArray(written.data(), static_cast<qsizetype>(written.size()));
    } catch (const std::exception&) {
        say("no PDF for " + name);
        return;
    }
    // Declared after the bytes and before the PDF document: destruction runs backwards, so the
    // document goes first, while its data still exists.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&buffer);
    if (pdf.status() != QPdfDocument::Status::Ready) {
        say("no PDF for " + name);
        return;
    }
    const int count = pdf.pageCount();
    // A one-page PDF gives p1 alone; a five-page one gives p1 and p2, both reported with 5 pages.
    for (int index = 0; index < std::min(count, 2); ++index) {
        const QImage page = pdfPageImage(pdf, index);
        if (page.isNull()) continue;
        writePNG(page, folder / ("preview-" + name + "-p" + std::to_string(index + 1) + ".png"),
                 " (" + std::to_string(count) + " pages)");
    }
}

} // namespace kelvo::Snapshot
