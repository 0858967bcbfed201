#pragma once

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"

class QPdfDocument;

namespace kelvo::Snapshot {

/// Page `index` of `pdf` drawn at twice its size in points on white; a null image when the page
/// cannot be drawn.
[[nodiscard]] QImage pdfPageImage(QPdfDocument& pdf, int index);

/// One document as a user sees and prints it: the preview window for the document and `term`
/// (none: the whole document) at 1000 x 820 as "preview-<name>.png", then the first two pages
/// of the very PDF the export writes, on this computer's paper, as "preview-<name>-p1.png" and
/// "-p2.png", each line saying how many pages the PDF has. "no PDF for <name>" when none can be
/// made. The document must be one of `books`' documents for the window to find it. Never throws.
void renderInvoicePreview(const std::string& name, const BusinessDocument& document, std::optional<std::int64_t> term,
                          const Workspace& books, const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
