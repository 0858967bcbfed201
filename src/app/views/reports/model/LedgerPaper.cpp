#include "app/views/reports/model/LedgerPaper.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/reports/model/PrintedReport.h"
#include "app/views/reports/model/ReportPagination.h"
#include "core/base/TextKey.h"

namespace kelvo::LedgerPaper {

std::vector<Line> printedLines(const std::vector<Line>& lines) {
    // The export's header, column by column; a header of other or more columns keeps the rest.
    static const char* const headings[] = {textKey("Account"), textKey("Date"),           textKey("Entry"),
                                           textKey("Description"), textKey("Contact"), textKey("Offset account"),
                                           textKey("Debit"),   textKey("Credit"),      textKey("Balance")};
    constexpr std::size_t dateColumn = 1;
    std::vector<Line> printed = lines;
    for (std::size_t at = 0; at < printed.size(); ++at) {
        Line& line = printed[at];
        if (at == 0) {
            for (std::size_t i = 0; i < line.size() && i < std::size(headings); ++i)
                if (line[i] == headings[i]) line[i] = tr(headings[i]).toStdString();
            continue;
        }
        if (line.size() <= dateColumn || line[dateColumn].empty()) continue;
        if (const std::optional<LocalDate> day = LocalDate::parse(line[dateColumn]))
            line[dateColumn] = ReportCaptions::date(*day, "yMMMd").toStdString();
    }
    return printed;
}

int rowsPerPage(double room) noexcept { return std::max(1, static_cast<int>(std::floor(room / 15)) - 1); }

std::vector<std::vector<Line>> blocks(const std::vector<Line>& lines, int rowsPerPage) {
    std::vector<std::vector<Line>> result;
    for (std::size_t at = 1; at < lines.size(); at += static_cast<std::size_t>(rowsPerPage)) {
        const std::size_t end = std::min(lines.size(), at + static_cast<std::size_t>(rowsPerPage));
        result.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    if (result.empty()) result.emplace_back();
    return result;
}

std::optional<double> columnWidth(std::size_t position) noexcept {
    static constexpr double widths[] = {120, 58, 50, 0, 90, 100, 62, 62, 66};
    if (position >= std::size(widths) || position == 3) return std::nullopt;
    return widths[position];
}

bool trailing(std::size_t position) noexcept { return position >= 6 && position <= 8; }

PaperFrame frame(const ReportContext& context, const QString& title, LocalDate from, LocalDate to,
                 const ReportWriterOptions& options, int index, int count) {
    const Workspace& books = context.books;
    PaperFrame page = PaperFrame::of(books.profile, QString::fromStdString(books.name), options.branded, options.paper,
                                     options.landscape, ReportCaptions::date(context.today, "yMMMd"), index + 1, count);
    page.title = title;
    page.period = paperPeriod(ReportPeriodWording::of(from, to, context.fiscalStart()));
    page.meta = tr("General ledger") + QStringLiteral(" \u00B7 ") + QString::fromStdString(books.reporting.rawValue());
    const LocalDate closed = books.closedThrough.value_or(LocalDate(1900, 1, 1));
    page.mark = closed < to ? PaperMark::open(tr("Open · figures can change")) : PaperMark::final();
    page.disclaimer = ReportPagination::disclaimer(books);
    return page;
}

} // namespace kelvo::LedgerPaper
