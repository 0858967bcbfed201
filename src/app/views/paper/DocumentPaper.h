#pragma once

#include <optional>

#include <QImage>
#include <QSizeF>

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

/// The slice `part` of the page drawn on white into a picture of `sheet` (in points, the page
/// cut off below it) at `pixelsPerPoint`, its text measured at 72 dots per inch.
[[nodiscard]] QImage pageImage(const PaperPage& page, const std::optional<PagePart>& part, QSizeF sheet,
                               double pixelsPerPoint);

/// The height the page takes, measured exactly as `paint` lays it out.
[[nodiscard]] inline double height(const PaperPage& page, const std::optional<PagePart>& part) {
    return paint(nullptr, page, part);
}

/// The page for hosts outside this area, which reach it through a hook the program installs
/// (the document editor's draft preview and paper strip): paints `document` (saved or not)
/// with the books' brand, template, style and language for `today`, the whole document as one
/// page on this computer's paper, on screen (`forPrint` false: theme inks, natural height) or as
/// printed (white, print inks, at least one sheet high). The painter's origin is the page's
/// top-left corner and a unit is a point; with no painter it only measures. Returns the page's
/// size in points, for the host to scale it to the room it has.
QSizeF paintDocument(QPainter* painter, const Workspace& books, const BusinessDocument& document, LocalDate today,
                     bool forPrint);

} // namespace DocumentPaper

} // namespace kelvo
