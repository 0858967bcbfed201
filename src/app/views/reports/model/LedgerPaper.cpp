#include "app/views/reports/model/LedgerPaper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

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

// What a cell of words `words` wide (a space `space` wide between them) takes over a column
// `width` wide, in lines beyond its first: wrapped between its words, a word wider than the
// column counted as the lines it would need cut into pieces (the painter sets it smaller, which
// reads no better).
double extraLines(const std::vector<double>& words, double space, double width) {
    if (words.empty() || width <= 0) return 0;
    double lines = 1;
    double used = -1;
    for (const double word : words) {
        if (used >= 0 && used + space + word <= width) {
            used += space + word;
            continue;
        }
        if (used >= 0) ++lines;
        const double pieces = std::max(1.0, std::ceil(word / width));
        lines += pieces - 1;
        used = word - (pieces - 1) * width;
    }
    return lines - 1;
}

// The cells of the text columns (names, contacts, descriptions) of the body lines, measured
// once: each column's distinct texts as the widths of their words, and for an even sample of
// the lines the text each holds in each column; and how many lines beyond their first they take
// at a width, kept per column and width. A sample keeps the cost in proportion to the page's
// room, not to the books.
class TextCells {
public:
    static constexpr double step = 2;

    TextCells(const std::vector<Line>& lines, const std::vector<std::size_t>& indexes, const PrintMeasurer& measurer)
        : columns_(indexes.size()) {
        constexpr std::size_t sampled = 3000;
        const std::size_t body = lines.empty() ? 0 : lines.size() - 1;
        const std::size_t every = std::max<std::size_t>(1, (body + sampled - 1) / sampled);
        std::vector<std::map<std::string, std::size_t>> known(indexes.size());
        std::map<QString, double> wordWidths;
        for (std::size_t at = 1; at < lines.size(); at += every) {
            std::vector<std::size_t> row(indexes.size(), none);
            for (std::size_t c = 0; c < indexes.size(); ++c) {
                const std::size_t i = indexes[c];
                if (i >= lines[at].size() || lines[at][i].empty()) continue;
                const auto [found, added] = known[c].emplace(lines[at][i], columns_[c].texts.size());
                if (added) {
                    const PrintFont font = cellFont(i, false);
                    // The whole text first: on one line it needs what `lineHeights` lets it have.
                    std::vector<double> words{
                        std::ceil(measurer.width(QString::fromStdString(lines[at][i]), font)) + 1};
                    for (const QString& word :
                         QString::fromStdString(lines[at][i]).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                        auto width = wordWidths.find(word);
                        if (width == wordWidths.end()) width = wordWidths.emplace(word, measurer.width(word, font)).first;
                        words.push_back(width->second);
                    }
                    columns_[c].texts.push_back(std::move(words));
                }
                row[c] = found->second;
            }
            rows_.push_back(std::move(row));
        }
        for (std::size_t c = 0; c < indexes.size(); ++c)
            columns_[c].space = measurer.width(QStringLiteral(" "), cellFont(indexes[c], false));
    }

    /// The lines beyond the first of the sampled lines' cells of column `c` at `units` steps.
    [[nodiscard]] double columnLines(std::size_t c, int units) {
        const std::vector<double>& extra = lines(c, units);
        double total = 0;
        for (const std::vector<std::size_t>& row : rows_)
            if (row[c] != none) total += extra[row[c]];
        return total;
    }
    /// The lines beyond the first of the sampled lines, each as tall as its tallest cell, with
    /// the columns at `units` steps each.
    [[nodiscard]] double tallest(const std::vector<int>& units) {
        std::vector<const std::vector<double>*> extra;
        for (std::size_t c = 0; c < units.size(); ++c) extra.push_back(&lines(c, units[c]));
        double total = 0;
        for (const std::vector<std::size_t>& row : rows_) {
            double most = 0;
            for (std::size_t c = 0; c < row.size(); ++c)
                if (row[c] != none) most = std::max(most, (*extra[c])[row[c]]);
            total += most;
        }
        return total;
    }

private:
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    struct Column {
        /// Each text's width on one line, then its words' widths.
        std::vector<std::vector<double>> texts;
        double space = 0;
        std::map<int, std::vector<double>> lines;
    };
    const std::vector<double>& lines(std::size_t c, int units) {
        Column& column = columns_[c];
        auto found = column.lines.find(units);
        if (found != column.lines.end()) return found->second;
        std::vector<double> extra;
        extra.reserve(column.texts.size());
        const double width = units * step;
        for (const std::vector<double>& text : column.texts) {
            const std::vector<double> words(text.begin() + 1, text.end());
            extra.push_back(width <= 0 ? 1e6 : text.front() <= width ? 0 : std::max(1.0, extraLines(words, column.space, width)));
        }
        return column.lines.emplace(units, std::move(extra)).first->second;
    }
    std::vector<Column> columns_;
    std::vector<std::vector<std::size_t>> rows_;
};

// Shares `room` among the text columns at `indexes` so that the body lines take as few lines
// as the room allows: the widths on a grid of `TextCells::step` points, none past what its widest
// cell needs (`needs`) nor under what its heading's widest word needs, whose cells' lines beyond the first add up to the fewest (an exact choice,
// column by column), then moved between the columns while that makes the lines, each as tall as
// its tallest cell, fewer still. What no column can use is left over.
void shareByLines(const std::vector<Line>& lines, const std::vector<double>& needs,
                  const std::vector<std::size_t>& indexes, double room, const PrintMeasurer& measurer,
                  std::vector<double>& widths) {
    constexpr double step = TextCells::step;
    constexpr double never = std::numeric_limits<double>::infinity();
    TextCells cells(lines, indexes, measurer);
    const std::size_t count = indexes.size();
    const int units = std::max(0, static_cast<int>(std::floor(room / step)));
    // Each column what its widest cell needs at most, and what the widest word of its heading
    // needs at least (all the least less where the room is shorter still).
    std::vector<int> enough(count);
    std::vector<int> least(count, 0);
    int leastTotal = 0;
    for (std::size_t c = 0; c < count; ++c) {
        const std::size_t i = indexes[c];
        enough[c] = std::min(units, static_cast<int>(std::ceil(needs[i] / step)));
        double heading = 0;
        if (!lines.empty() && i < lines.front().size())
            for (const QString& word :
                 QString::fromStdString(lines.front()[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                heading = std::max(heading, std::ceil(measurer.width(word, cellFont(i, true))) + 1);
        least[c] = std::min(enough[c], static_cast<int>(std::ceil(heading / step)));
        leastTotal += least[c];
    }
    if (leastTotal > units)
        for (int& c : least) c = c * units / leastTotal;
    // best[c][u]: the fewest lines of the first c columns in u steps; took[c][u]: column c - 1's steps.
    std::vector<std::vector<double>> best(count + 1, std::vector<double>(static_cast<std::size_t>(units) + 1, never));
    std::vector<std::vector<int>> took(count + 1, std::vector<int>(static_cast<std::size_t>(units) + 1, 0));
    std::fill(best[0].begin(), best[0].end(), 0.0);
    for (std::size_t c = 1; c <= count; ++c) {
        std::vector<double> cost(static_cast<std::size_t>(enough[c - 1]) + 1);
        for (int u = 0; u <= enough[c - 1]; ++u) cost[static_cast<std::size_t>(u)] = cells.columnLines(c - 1, u);
        for (int u = 0; u <= units; ++u) {
            for (int mine = least[c - 1]; mine <= std::min(u, enough[c - 1]); ++mine) {
                const double total = best[c - 1][static_cast<std::size_t>(u - mine)] + cost[static_cast<std::size_t>(mine)];
                // Fewer lines win; on a tie, fewer steps (what is left goes to the description).
                if (total < best[c][static_cast<std::size_t>(u)] - 1e-9) {
                    best[c][static_cast<std::size_t>(u)] = total;
                    took[c][static_cast<std::size_t>(u)] = mine;
                }
            }
        }
    }
    std::vector<int> chosen(count);
    int left = units;
    for (std::size_t c = count; c > 0; --c) {
        chosen[c - 1] = took[c][static_cast<std::size_t>(left)];
        left -= chosen[c - 1];
    }
    // A line is as tall as its tallest cell: steps moved from one column to another where that
    // makes the lines fewer, in moves of 32 steps down to one.
    double now = cells.tallest(chosen);
    for (int move = 32; move >= 1; move /= 2) {
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t to = 0; to < count; ++to) {
                for (std::size_t from = 0; from < count; ++from) {
                    if (from == to || chosen[from] - move < least[from] || chosen[to] + move > enough[to]) continue;
                    std::vector<int> tried = chosen;
                    tried[from] -= move;
                    tried[to] += move;
                    const double lines = cells.tallest(tried);
                    if (lines < now - 1e-9) {
                        chosen = std::move(tried);
                        now = lines;
                        moved = true;
                    }
                }
            }
        }
    }
    for (std::size_t c = 0; c < count; ++c) widths[indexes[c]] = std::min(needs[indexes[c]], chosen[c] * step);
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
    // The texts keep what a report's names may take of its table at least: where the short
    // columns would leave them less, those take their needs' share of the rest, their cells
    // printing smaller, whole, down to the least share a table's figures print at.
    const double textLeast = std::min(textNeeds, room * PrintTableLayout::labelShare);
    if (textColumns.empty()) {
        std::vector<std::size_t> all(count);
        for (std::size_t i = 0; i < count; ++i) all[i] = i;
        share(needs, all, room, widths);
    } else {
        double scale = 1;
        if (shortNeeds > room - textLeast)
            scale = std::min(std::max(std::max(0.0, room - textLeast) / shortNeeds, PrintTableLayout::leastFigureScale),
                             room / shortNeeds);
        for (const std::size_t i : shortColumns) widths[i] = needs[i] * scale;
        // The texts what is left, wrapping onto as few lines as it allows.
        const double textRoom = std::max(0.0, room - shortNeeds * scale);
        if (textNeeds <= textRoom) {
            for (const std::size_t i : textColumns) widths[i] = needs[i];
        } else {
            shareByLines(lines, needs, textColumns, textRoom, measurer, widths);
        }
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
