#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QRectF>

#include "app/views/reports/model/AnalyticsPrint.h"
#include "app/views/reports/model/ForecastPrint.h"
#include "app/views/reports/model/LedgerPaper.h"
#include "app/views/reports/model/MonthEndPack.h"
#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/ReportPagination.h"

class QPainter;

namespace kelvo {

/// One printed page: its frame (letterhead, facts, foot) and what it draws in the room the
/// frame leaves, a rectangle in points from the page's top-left corner.
struct PrintedPage {
    PaperFrame frame;
    std::function<void(QPainter& painter, const QRectF& content)> content;
};

/// The printed pages of reports and the PDF file they are written into. Pages are always
/// white with the four print inks, whatever the app's appearance; they are laid out right to
/// left in Arabic. Main thread only (fonts).
namespace ReportPaper {

/// The font of the printed pages for `font`, sized in points.
[[nodiscard]] QFont font(const PrintFont& font);
/// The measurer of the printed pages: the very fonts the painter draws with.
[[nodiscard]] const PrintMeasurer& measurer();

/// Paints `page` with its top-left corner at the painter's origin, in points.
void paint(QPainter& painter, const PrintedPage& page);

/// The framed pages of `report` on the context's books, numbered as one document.
[[nodiscard]] std::vector<PrintedPage> reportPages(const ReportContext& context, const Report& report,
                                                   const ReportWriterOptions& options);

/// The month-end pack of the month of `month`: the cover when asked, then the statements, all
/// numbered as one document.
[[nodiscard]] std::vector<PrintedPage> packPages(const ReportContext& context, LocalDate month,
                                                 const std::set<PackPart>& parts, const ReportWriterOptions& options,
                                                 bool compare);

/// The general ledger's export `lines` (the header first) on pages titled `title`, for the
/// period `from` to `to`.
[[nodiscard]] std::vector<PrintedPage> ledgerPages(const ReportContext& context,
                                                   const std::vector<LedgerPaper::Line>& lines, const QString& title,
                                                   LocalDate from, LocalDate to, const ReportWriterOptions& options);

/// The pages of the cash forecast of the next twelve months (with the scenario `scenario`
/// applied when the books have it), numbered from `number` of `of`: one, unless its closing list
/// runs on past the first page's foot; a document of its own (1 of 1) counts its own pages.
[[nodiscard]] std::vector<PrintedPage> forecastPages(const ReportContext& context, const std::optional<Uuid>& scenario,
                                                     const ReportWriterOptions& options, int number, int of);

/// The analytics pages of `sections` for `months` months ending with `month` (none: today's
/// month), numbered from `number` of `of`; a document of its own (1 of 1) counts its own pages.
[[nodiscard]] std::vector<PrintedPage> analyticsPages(const ReportContext& context, std::optional<LocalDate> month,
                                                      int months, const std::set<AnalyticsSection>& sections,
                                                      const ReportWriterOptions& options, int number, int of);

/// The PDF bytes of `pages`, one page each, `width` by `height` points; no pages give a PDF
/// without pages. Throws `std::runtime_error` "Couldn’t make the PDF." when none can be made.
[[nodiscard]] std::string pdfBytes(const std::vector<PrintedPage>& pages, double width, double height);
/// The PDF of `pages` written atomically to `path` (never half a file). Throws
/// `std::runtime_error` "Couldn’t write the PDF to <path>." when the file cannot be written.
void writePDF(const std::vector<PrintedPage>& pages, double width, double height, const std::filesystem::path& path);

} // namespace ReportPaper

} // namespace kelvo
