#pragma once

#include "app/store/DocumentPaperParts.h"
#include "app/views/paper/model/PaperPage.h"

namespace kelvo {

/// The printed-page parts of the invoice and bill screens, made from the paper area's painter,
/// page split, preview window and PDF writer: the list of screens hands these to the document
/// screens, which cannot include the paper area themselves.
[[nodiscard]] DocumentPaperParts documentPaperParts();

/// The printed pages of `request` over the books as they are now, dated `today`: split over
/// sheets exactly as its PDF is with `split`, else the whole document as one page. Each page is
/// drawn once, when first painted; the pages keep their own copy of the books.
[[nodiscard]] PrintedPages printedPages(const Workspace& books, const PaperRequest& request, LocalDate today,
                                        bool split);

} // namespace kelvo
