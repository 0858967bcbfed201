#include "core/import/TableStart.h"

#include <algorithm>

#include "core/import/StatementCell.h"
#include "core/import/StatementColumns.h"

namespace kelvo {

namespace {

// How far down a file the search for a table's start looks: far enough for a long holdings
// table above the trades, bounded so a large file costs no more than this many rows.
constexpr std::size_t searchedRows = 2000;

bool isDate(const std::string& cell) {
    for (const DateOrder order : {DateOrder::dmy, DateOrder::mdy, DateOrder::ymd}) {
        if (StatementCell::date(cell, order)) return true;
    }
    return false;
}

} // namespace

bool isTitleRow(const std::vector<std::string>& row, std::size_t width) {
    std::size_t titles = 0;
    for (const std::string& cell : row) {
        if (cell.empty()) continue;
        if (StatementCell::isAmountOnly(cell) || isDate(cell)) return false;
        ++titles;
    }
    return titles >= (width > 3 ? 3u : 2u);
}

bool isDataRow(const std::vector<std::string>& row) {
    std::optional<std::size_t> dateAt;
    for (std::size_t i = 0; i < row.size() && !dateAt; ++i) {
        if (!row[i].empty() && isDate(row[i])) dateAt = i;
    }
    if (!dateAt) return false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i != *dateAt && !row[i].empty() && StatementCell::isAmountOnly(row[i])) return true;
    }
    return false;
}

std::vector<TableStart> tableStarts(const CSVTable& table) {
    const std::size_t width = table.columnCount();
    const std::size_t end = std::min(table.rows.size(), searchedRows);
    std::vector<TableStart> starts;
    std::optional<TableStart> leading; // data before any header
    for (std::size_t i = 0; i < end; ++i) {
        const auto& row = table.rows[i];
        if (isTitleRow(row, width)) {
            starts.push_back(TableStart{i, true, 0});
        } else if (isDataRow(row) && !nonTransactionLine(row)) {
            if (!starts.empty()) {
                ++starts.back().dataRows;
            } else {
                if (!leading) leading = TableStart{i, false, 0};
                ++leading->dataRows;
            }
        }
    }
    if (leading) starts.insert(starts.begin(), *leading);
    // Most rows of data first; of two alike, the one under a header (the rows above a header are
    // more often account details than the table's own first rows).
    std::stable_sort(starts.begin(), starts.end(), [](const TableStart& a, const TableStart& b) {
        return a.dataRows != b.dataRows ? a.dataRows > b.dataRows : a.hasHeader && !b.hasHeader;
    });
    if (starts.empty() || starts.front().dataRows == 0) {
        const bool header = !table.rows.empty() && isTitleRow(table.rows.front(), width);
        return {TableStart{0, header, 0}};
    }
    return starts;
}

std::vector<const std::vector<std::string>*> sampleRows(const CSVTable& table, std::size_t from) {
    constexpr std::size_t sampled = 50;
    std::vector<const std::vector<std::string>*> sample;
    const std::size_t width = table.columnCount();
    for (std::size_t i = from; i < table.rows.size() && sample.size() < sampled; ++i) {
        const auto& row = table.rows[i];
        if (isTitleRow(row, width) && !sample.empty()) break; // the header of the next table
        if (std::count_if(row.begin(), row.end(), [](const std::string& cell) { return !cell.empty(); }) >= 2) {
            sample.push_back(&row);
        }
    }
    return sample;
}

std::vector<std::string> joinedTitles(const CSVTable& table, std::size_t row) {
    if (row >= table.rows.size()) return {};
    std::vector<std::string> titles = table.rows[row];
    if (row == 0 || !isTitleRow(table.rows[row - 1], table.columnCount())) return titles;
    const auto& above = table.rows[row - 1];
    titles.resize(std::max(titles.size(), above.size()));
    for (std::size_t i = 0; i < above.size(); ++i) {
        if (above[i].empty()) continue;
        titles[i] = titles[i].empty() ? above[i] : above[i] + " " + titles[i];
    }
    return titles;
}

} // namespace kelvo
