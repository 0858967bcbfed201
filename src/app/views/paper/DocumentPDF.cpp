#include "app/views/kit/PaperFile.h"
#include "app/views/kit/PaperPDF.h"
#include "app/views/paper/DocumentPDF.h"

#include <QPageSize>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "app/views/paper/DocumentPaper.h"
#include "core/platform/FileIO.h"

namespace kelvo::DocumentPDF {

namespace {

/// The blank the printed page keeps under its footer. A page fits when all of it, this blank
/// included, is on the sheet; a part that is taller anyway (one row longer than a page) needs
/// a further sheet only for content, not for this blank.
constexpr double bottomPadding = 26;

/// Parts `first` to `last` (inclusive) merged into one page.
PagePart merged(const std::vector<PagePart>& segments, std::size_t first, std::size_t last, bool head) {
    PagePart part;
    part.head = head;
    std::optional<IndexRange> rows;
    std::optional<IndexRange> blocks;
    std::optional<IndexRange> plan;
    bool allPlanRows = false;
    for (std::size_t at = first; at <= last; ++at) {
        const PagePart& segment = segments[at];
        if (!segment.rows.empty()) rows = rows ? IndexRange{rows->lower, segment.rows.upper} : segment.rows;
        if (!segment.blocks.empty()) blocks = blocks ? IndexRange{blocks->lower, segment.blocks.upper} : segment.blocks;
        if (segment.blocks.contains(2)) {
            if (!segment.planRows) {
                allPlanRows = true;
            } else {
                plan = plan ? IndexRange{plan->lower, segment.planRows->upper} : *segment.planRows;
            }
        }
    }
    part.rows = rows.value_or(IndexRange{});
    // Without rows of its own a page keeps its place in the row order, so carried totals stay right.
    if (!rows) {
        int position = 0;
        for (std::size_t at = 0; at < first; ++at) {
            if (!segments[at].rows.empty()) position = segments[at].rows.upper;
        }
        part.rows = IndexRange{position, position};
    }
    part.blocks = blocks.value_or(IndexRange{});
    if (!blocks) {
        int position = 0;
        for (std::size_t at = 0; at < first; ++at) {
            if (!segments[at].blocks.empty()) position = segments[at].blocks.upper;
        }
        part.blocks = IndexRange{position, position};
    }
    if (plan && !allPlanRows) part.planRows = plan;
    return part;
}

} // namespace

std::vector<PagePart> documentParts(const Workspace& books, const PaperRequest& request, LocalDate today) {
    const PaperPage page(books, request, today);
    // Measured exactly as painted, in the page's own language, fonts and template: the footer and
    // its blank must end on the sheet, or the page number would sit at its very edge or past it.
    const double limit = paperHeight(request.paper);
    const auto fits = [&](const PagePart& part) { return DocumentPaper::height(page, part) <= limit; };
    const int rowCount = static_cast<int>(page.lines().size());
    const BusinessDocument& document = page.document();
    const bool grouped = document.hasPlan() || request.request.has_value();
    const std::vector<IndexRange> groups = grouped ? std::vector<IndexRange>{{0, 2}, {2, 4}} : std::vector<IndexRange>{{0, 4}};

    std::vector<PagePart> segments;
    for (int row = 0; row < rowCount; ++row) segments.push_back(PagePart{{row, row + 1}, {0, 0}, false, 1, 1, std::nullopt});
    const int installmentCount = static_cast<int>(page.installments().size());
    for (const IndexRange& group : groups) {
        const PagePart whole{{rowCount, rowCount}, group, false, 2, 2, std::nullopt};
        if (fits(whole)) {
            segments.push_back(whole);
            continue;
        }
        for (int block = group.lower; block < group.upper; ++block) {
            PagePart single{{rowCount, rowCount}, {block, block + 1}, false, 2, 2, std::nullopt};
            if (block == 2 && installmentCount > 1 && !fits(single)) {
                // Cut the plan rows into runs, each as long as still fits, at least one row.
                int start = 0;
                while (start < installmentCount) {
                    int end = start + 1;
                    while (end < installmentCount) {
                        PagePart longer = single;
                        longer.planRows = IndexRange{start, end + 1};
                        if (!fits(longer)) break;
                        ++end;
                    }
                    PagePart run = single;
                    run.planRows = IndexRange{start, end};
                    segments.push_back(run);
                    start = end;
                }
                continue;
            }
            segments.push_back(single);
        }
    }
    const PagePart all{{0, rowCount}, {0, 4}, true, 1, 1, std::nullopt};
    if (fits(all)) return {all};

    std::vector<PagePart> pages;
    std::size_t j = 0;
    while (j < segments.size()) {
        const bool head = pages.empty();
        const auto candidate = [&](std::size_t i) {
            PagePart part = merged(segments, j, i - 1, head);
            part.number = 1;
            part.count = 2;
            return part;
        };
        std::size_t best = j + 1;
        if (fits(candidate(j + 1))) {
            // The largest end that fits: gallop to a bound that does not fit, then halve, so a
            // probe never lays out much more than a page of rows.
            std::size_t low = j + 1;
            std::size_t high = segments.size();
            for (std::size_t step = 1; low + step <= segments.size(); step *= 2) {
                if (!fits(candidate(low + step))) {
                    high = low + step - 1;
                    break;
                }
                low += step;
            }
            while (low < high) {
                const std::size_t middle = (low + high + 1) / 2;
                if (fits(candidate(middle))) {
                    low = middle;
                } else {
                    high = middle - 1;
                }
            }
            best = low;
        }
        pages.push_back(candidate(best));
        j = best;
    }
    // Closing blocks never stand alone after rows: take the last row of the page before.
    for (std::size_t at = 1; at < pages.size(); ++at) {
        PagePart& current = pages[at];
        PagePart& previous = pages[at - 1];
        if (!current.rows.empty() || current.blocks.empty() || current.blocks.lower != 0) continue;
        if (previous.rows.upper - previous.rows.lower < 2) continue;
        PagePart moved = current;
        moved.rows = IndexRange{previous.rows.upper - 1, previous.rows.upper};
        if (fits(moved)) {
            current.rows = moved.rows;
            previous.rows.upper -= 1;
        }
    }
    const int count = static_cast<int>(pages.size());
    for (int at = 0; at < count; ++at) {
        pages[static_cast<std::size_t>(at)].number = at + 1;
        pages[static_cast<std::size_t>(at)].count = count;
    }
    return pages;
}

int paintPages(QPainter& painter, const PaperPage& page, const std::vector<PagePart>& parts,
               const std::function<void()>& newPage) {
    const double sheet = paperHeight(page.request().paper);
    int sheets = 0;
    for (const PagePart& part : parts) {
        const double height = DocumentPaper::height(page, part);
        const int count = std::max(1, static_cast<int>(std::ceil((height - bottomPadding) / sheet - 0.01)));
        for (int k = 0; k < count; ++k) {
            if (sheets > 0) newPage();
            painter.save();
            painter.setClipRect(QRectF(0, 0, paperWidth(page.request().paper), sheet));
            painter.translate(0, -k * sheet);
            DocumentPaper::paint(&painter, page, part);
            painter.restore();
            ++sheets;
        }
    }
    return sheets;
}

std::string documentPDF(const Workspace& books, const PaperRequest& request, LocalDate today, int* pages) {
    const std::vector<PagePart> parts = documentParts(books, request, today);
    const PaperPage page(books, request, today);
    PaperPDF pdf(QPageSize(QSizeF(paperWidth(request.paper), paperHeight(request.paper)), QPageSize::Point, QString(),
                           QPageSize::ExactMatch),
                 QString::fromStdString(page.docTitle() + " " + page.document().number));
    QPainter painter;
    if (!painter.begin(&pdf.writer())) throw std::runtime_error("Couldn\u2019t make the PDF.");
    const int sheets = paintPages(painter, page, parts, [&pdf] { pdf.writer().newPage(); });
    painter.end();
    std::string bytes = pdf.bytes();
    if (bytes.empty()) throw std::runtime_error("Couldn\u2019t make the PDF.");
    if (pages != nullptr) *pages = sheets;
    return bytes;
}

int writeDocument(const Workspace& books, const PaperRequest& request, LocalDate today,
                  const std::filesystem::path& path) {
    int pages = 0;
    PaperFile::writePDF(path, documentPDF(books, request, today, &pages));
    return pages;
}

} // namespace kelvo::DocumentPDF
