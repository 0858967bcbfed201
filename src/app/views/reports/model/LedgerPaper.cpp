#include "app/views/reports/model/LedgerPaper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/l10n/Tr.h"
#include "app/views/reports/model/PrintedReport.h"
#include "app/views/reports/model/ReportPagination.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::LedgerPaper {

namespace {

// An amount cell of the export ("10900.00", plain for spreadsheets) as the report tables write
// amounts: grouped, its own decimals kept, a negative in parentheses. A cell that reads as no
// number stays as it is.
std::string groupedAmount(const std::string& cell) {
    const std::optional<Decimal> amount = Decimal::parse(cell);
    if (!amount) return cell;
    const std::size_t point = cell.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(cell.size() - point - 1);
    return Format::accounting(*amount, decimals);
}

} // namespace

std::vector<Line> printedLines(const std::vector<Line>& lines) {
    // The export's header, column by column; a header of other or more columns keeps the rest.
    static const char* const headings[] = {textKey("Account"),     textKey("Date"),    textKey("Entry"),
                                           textKey("Description"), textKey("Contact"), textKey("Offset account"),
                                           textKey("Debit"),       textKey("Credit"),  textKey("Balance")};
    constexpr std::size_t dateColumn = 1;
    std::vector<Line> printed = lines;
    for (std::size_t at = 0; at < printed.size(); ++at) {
        Line& line = printed[at];
        if (at == 0) {
            for (std::size_t i = 0; i < line.size() && i < std::size(headings); ++i)
                if (line[i] == headings[i]) line[i] = tr(headings[i]).toStdString();
            continue;
        }
        for (std::size_t i = 0; i < line.size(); ++i)
            if (trailing(i) && !line[i].empty()) line[i] = groupedAmount(line[i]);
        if (line.size() <= dateColumn || line[dateColumn].empty()) continue;
        if (const std::optional<LocalDate> day = LocalDate::parse(line[dateColumn]))
            line[dateColumn] = ReportCaptions::date(*day, "yMMMd").toStdString();
    }
    return printed;
}

std::vector<double> lineHeights(const std::vector<Line>& lines, const std::vector<double>& widths,
                                const PrintMeasurer& measurer) {
    std::vector<double> heights;
    if (lines.size() > 1) heights.reserve(lines.size() - 1);
    const double oneLine =
        measurer.textHeight(QStringLiteral("X"), cellFont(0, false), std::numeric_limits<double>::max());
    for (std::size_t at = 1; at < lines.size(); ++at) {
        const Line& line = lines[at];
        double tallest = oneLine;
        for (std::size_t i = 0; i < line.size() && i < widths.size(); ++i) {
            if (isShort(i) || line[i].empty()) continue;
            const QString cell = QString::fromStdString(line[i]);
            // Only a cell wider than its column is laid out.
            if (std::ceil(measurer.width(cell, cellFont(i, false))) + 1 <= widths[i]) continue;
            tallest = std::max(tallest, measurer.headingHeight(cell, cellFont(i, false), widths[i]));
        }
        heights.push_back(lineHeight + std::max(0.0, std::ceil(tallest - oneLine)));
    }
    return heights;
}

double headerHeight(const std::vector<Line>& lines, const std::vector<double>& widths, const PrintMeasurer& measurer) {
    std::vector<PrintHeading> headings;
    if (!lines.empty())
        for (std::size_t i = 0; i < lines.front().size() && i < widths.size(); ++i)
            headings.push_back({QString::fromStdString(lines.front()[i]), cellFont(i, true), widths[i]});
    return lineHeight + headingGrowth(headings, cellFont(0, true), measurer);
}

int rowsPerPage(double pageHeight) noexcept {
    // The frame's title block, meta line, foot and margins take 234 points of the page.
    const double rows = std::floor((pageHeight - 40 - 26 - 96 - 52 - 20) / lineHeight);
    return std::isfinite(rows) && rows > 10 ? static_cast<int>(std::min(rows, 1e6)) : 10;
}

std::vector<std::vector<Line>> blocks(const std::vector<Line>& lines, const std::vector<double>& heights,
                                      double room, int most) {
    std::vector<std::vector<Line>> result(1);
    double used = 0;
    const std::size_t cap = static_cast<std::size_t>(std::max(most, 1));
    for (std::size_t at = 1; at < lines.size(); ++at) {
        const double height = at - 1 < heights.size() ? heights[at - 1] : lineHeight;
        if ((used + height > room || result.back().size() >= cap) && !result.back().empty()) {
            result.emplace_back();
            used = 0;
        }
        result.back().push_back(lines[at]);
        used += height;
    }
    return result;
}

bool trailing(std::size_t position) noexcept { return position >= 6 && position <= 8; }

bool isShort(std::size_t position) noexcept { return position == 1 || position == 2 || trailing(position); }

PrintFont cellFont(std::size_t position, bool head) {
    if (head) return PrintFont{7.5, PrintFont::Weight::medium, false};
    return PrintFont{7.5, PrintFont::Weight::regular,
                     trailing(position) && !Format::isRightToLeft(Format::state().language)};
}

namespace {

// Shares `room` among the columns at `indexes` by their `needs`: the least needs first, each
// column its need while it is under an even share of what is left, the rest that share.
void share(const std::vector<double>& needs, std::vector<std::size_t> indexes, double room,
           std::vector<double>& widths) {
    std::sort(indexes.begin(), indexes.end(), [&needs](std::size_t a, std::size_t b) { return needs[a] < needs[b]; });
    for (std::size_t at = 0; at < indexes.size(); ++at) {
        const double even = std::max(0.0, room) / static_cast<double>(indexes.size() - at);
        const double given = std::min(needs[indexes[at]], even);
        widths[indexes[at]] = given;
        room -= given;
    }
}

// What the widest cell of each column needs, of the body only or with the header.
std::vector<double> columnNeeds(const std::vector<Line>& lines, const PrintMeasurer& measurer, bool header) {
    const std::size_t count = lines.empty() ? 0 : lines.front().size();
    std::vector<double> needs(count, 0);
    for (std::size_t at = header ? 0 : 1; at < lines.size(); ++at) {
        const Line& line = lines[at];
        for (std::size_t i = 0; i < count && i < line.size(); ++i) {
            if (line[i].empty()) continue;
            const double need = std::ceil(measurer.width(QString::fromStdString(line[i]), cellFont(i, at == 0))) + 1;
            needs[i] = std::max(needs[i], need);
        }
    }
    return needs;
}

} // namespace

std::vector<double> columnScales(const std::vector<Line>& lines, const std::vector<double>& widths,
                                 const PrintMeasurer& measurer) {
    const std::vector<double> needs = columnNeeds(lines, measurer, false);
    std::vector<double> scales(needs.size(), 1);
    for (std::size_t i = 0; i < needs.size() && i < widths.size(); ++i)
        if (isShort(i) && needs[i] > widths[i]) scales[i] = widths[i] / needs[i];
    return scales;
}

std::vector<double> columnWidths(const std::vector<Line>& lines, double width, double gap,
                                 const PrintMeasurer& measurer) {
    const std::size_t count = lines.empty() ? 0 : lines.front().size();
    if (count == 0) return {};
    const std::vector<double> needs = columnNeeds(lines, measurer, true);
    const double room = width - gap * static_cast<double>(count - 1);
    std::vector<double> widths(count, 0);
    std::vector<std::size_t> shortColumns;
    std::vector<std::size_t> textColumns;
    double shortNeeds = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (isShort(i)) {
            shortColumns.push_back(i);
            shortNeeds += needs[i];
        } else {
            textColumns.push_back(i);
        }
    }
    double textNeeds = 0;
    for (const std::size_t i : textColumns) textNeeds += needs[i];
    // The texts keep a quarter of the line at least: where the short columns would leave them
    // less, those take their needs' share of the rest, their cells printing smaller, whole.
    const double textLeast = std::min(textNeeds, room / 4);
    if (textColumns.empty()) {
        std::vector<std::size_t> all(count);
        for (std::size_t i = 0; i < count; ++i) all[i] = i;
        share(needs, all, room, widths);
    } else if (shortNeeds > room - textLeast) {
        const double scale = std::max(0.0, room - textLeast) / shortNeeds;
        for (const std::size_t i : shortColumns) widths[i] = needs[i] * scale;
        share(needs, textColumns, textLeast, widths);
    } else {
        for (const std::size_t i : shortColumns) widths[i] = needs[i];
        share(needs, textColumns, room - shortNeeds, widths);
    }
    double used = 0;
    for (const double w : widths) used += w;
    // What no column needs goes to the description, else to the last column.
    widths[count > 3 ? 3 : count - 1] += std::max(0.0, room - used);
    return widths;
}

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
