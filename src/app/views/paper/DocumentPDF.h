#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/paper/model/PaperPage.h"

class QPainter;

namespace kelvo {

/// A document cut into printed pages and written as PDF: the page split measures each candidate
/// page with the very painter that draws it, so a page never holds more than fits.
namespace DocumentPDF {

/// The pages of the document of `request` (its `forPrint`, `fillsPage` and paper taken as
/// given), numbered 1 to n with count n. A page fits when its measured height, the blank under
/// its footer included, is at most the sheet's.
[[nodiscard]] std::vector<PagePart> documentParts(const Workspace& books, const PaperRequest& request, LocalDate today);

/// Paints `parts` on `painter` one sheet after another, calling `newPage` between sheets; a part
/// that measured too tall runs onto further sheets instead of being cut. Returns the number of
/// sheets.
int paintPages(QPainter& painter, const PaperPage& page, const std::vector<PagePart>& parts,
               const std::function<void()>& newPage);

/// The PDF bytes of the document's pages; throws `std::runtime_error` "Couldn’t make the PDF."
/// when no PDF can be made. `pages` receives the number of PDF pages when given.
[[nodiscard]] std::string documentPDF(const Workspace& books, const PaperRequest& request, LocalDate today,
                                      int* pages = nullptr);

/// The document's PDF written atomically to `path` (never half a file). Throws
/// `std::runtime_error` with "Couldn’t write the PDF to <path>." when the file cannot be written.
int writeDocument(const Workspace& books, const PaperRequest& request, LocalDate today,
                  const std::filesystem::path& path);

} // namespace DocumentPDF

} // namespace kelvo
