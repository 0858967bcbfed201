#pragma once

#include <filesystem>
#include <string>

#include "app/store/TaxReturnPaperParts.h"
#include "app/views/taxes/model/ReturnPaper.h"

class QPainter;

namespace kelvo {

struct Workspace;

/// The printable tax return: one US Letter page (612 by 792 points) in black on white whatever
/// the appearance, with the return's figures for the accountant and a pointer to the tax lines
/// CSV of the same name.
namespace TaxReturnPaper {

inline constexpr double pageWidth = 612;
inline constexpr double pageHeight = 792;

/// Paints `page` with the top left corner at the painter's origin, in points.
void paint(QPainter& painter, const ReturnPaper::Page& page, const CurrencyCode& reporting);

/// The PDF of `taxReturn` of `books`, prepared on `today`, named by the business's legal name
/// (else the books' name). Throws with a sentence when no PDF can be made.
[[nodiscard]] std::string pdf(const Workspace& books, const TaxReturn& taxReturn, LocalDate today);

/// Writes that PDF to `file` atomically, replacing what is there; throws with a sentence when
/// it cannot.
void write(const Workspace& books, const TaxReturn& taxReturn, LocalDate today, const std::filesystem::path& file);

} // namespace TaxReturnPaper

/// The part the export sheet writes the printable return with.
[[nodiscard]] TaxReturnPaperParts taxReturnPaperParts();

} // namespace kelvo
