#pragma once

#include <optional>

#include "app/views/paper/model/PaperPage.h"

class QPainter;

namespace kelvo {

/// Draws one printed page of a document: the one painting function behind the screen, the
/// preview, the printer and the PDF, so what the user sees is what prints. Coordinates are
/// points with the origin at the page's top-left corner; the page is the sheet's width wide.
namespace DocumentPaper {

/// Paints the slice `part` of the page (none: the whole document on one page) on `painter`,
/// whose device must measure text at 72 dots per inch (a `QPdfWriter` at resolution 72, or an
/// image made by `pageImage`); with no painter it only measures. Returns the page's height:
/// its natural height, or at least the sheet's when printed with `fillsPage`.
double paint(QPainter* painter, const PaperPage& page, const std::optional<PagePart>& part);

/// The height the page takes, measured exactly as `paint` lays it out.
[[nodiscard]] inline double height(const PaperPage& page, const std::optional<PagePart>& part) {
    return paint(nullptr, page, part);
}

} // namespace DocumentPaper

} // namespace kelvo
