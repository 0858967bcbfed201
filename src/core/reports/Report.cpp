/*
 * Answers questions about a finished report and turns it into text, without changing it. The
 * lookups read the columns and rows a builder filled in, where the value at index i of a row
 * belongs to column i. figures and promptTable use the same definition of change, first value
 * minus second, so a change printed in the table is also in the set of figures. The hash functions
 * at the end cover columns, rows and checks.
 */
#include "core/reports/Report.h"

#include "core/base/HashCombine.h"
#include "core/base/IcuText.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kelvo {

namespace {

// Root locale rules keep the result independent of the user's language; under Turkish rules, for
// example, "i" would become a dotted capital.
std::string upperCased(const std::string& text) {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

bool isTotalStyle(ReportRowStyle style) {
    return style == ReportRowStyle::subtotal || style == ReportRowStyle::total || style == ReportRowStyle::grand;
}

} // namespace

ReportRow computedRow(std::string id, std::string label, ReportRowStyle style, ReportValues values) {
    return ReportRow{.id = std::move(id), .label = std::move(label), .style = style, .values = std::move(values)};
}

// The size test is needed beside all_of, which is true for an empty list.
bool isPeriodComparison(const std::vector<ReportColumn>& columns) {
    return columns.size() == 2 && std::ranges::all_of(columns, [](const ReportColumn& c) {
               return c.kind == ReportColumnKind::period && !c.isYear;
           });
}

// A total column is the marker, so a plain comparison of two period columns gives false.
bool Report::hasPeriodColumns() const {
    return std::ranges::any_of(columns, [](const ReportColumn& c) { return c.kind == ReportColumnKind::total; });
}

bool Report::isByYear() const {
    return std::ranges::any_of(columns, [](const ReportColumn& c) { return c.isYear; });
}

int Report::summaryColumn() const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == ReportColumnKind::total) return static_cast<int>(i);
    }
    // isByYear is true only if some column exists, so the subtraction can't go below 0; three year
    // columns without a total give 2.
    return isByYear() ? static_cast<int>(columns.size()) - 1 : 0;
}

std::optional<Decimal> Report::value(std::string_view id, int column) const {
    const auto row = std::ranges::find(rows, id, &ReportRow::id);
    // The tests run left to right: the row must exist before its values are read, and a negative
    // column must be caught before the cast, which would wrap it to a huge index. Heading rows
    // without values give none for any column.
    if (row == rows.end() || column < 0 || static_cast<std::size_t>(column) >= row->values.size()) return std::nullopt;
    return row->values[static_cast<std::size_t>(column)];
}

std::unordered_set<Decimal> Report::figures() const {
    std::unordered_set<Decimal> result;
    for (const ReportRow& row : rows) {
        for (const auto& v : row.values) {
            // Signs are dropped, so -250 is stored as 250, and equal magnitudes collapse into one
            // entry.
            if (v) result.insert(v->magnitude());
        }
        // A change needs both values, since a blank is not zero. Values 900 and 1000 add a change
        // of 100.
        if (showsChange && row.values.size() >= 2 && row.values[0] && row.values[1]) {
            result.insert((*row.values[0] - *row.values[1]).magnitude());
        }
    }
    return result;
}

Decimal Report::largestFigure() const {
    Decimal largest;
    for (const ReportRow& row : rows) {
        for (const auto& v : row.values) {
            if (v && v->magnitude() > largest) largest = v->magnitude();
        }
    }
    return largest;
}

// Each column adds "|from..to", or "|..to" when it has no first day. Accrual adds nothing. A
// change to this format gives the same report a different key, so notes holding the earlier text
// would no longer match it.
std::string Report::key() const {
    std::string key(enumName(kind));
    for (const ReportColumn& column : columns) {
        key += '|';
        if (column.from) key += column.from->toString();
        key += "..";
        key += column.to.toString();
    }
    if (basis == ReportBasis::cash) key += "|cash";
    return key;
}

std::string Report::promptTable(const std::vector<std::string>& columnTitles,
                                const std::function<std::string(const ReportRow&)>& label) const {
    std::string text = "Line | ";
    for (std::size_t i = 0; i < columnTitles.size(); ++i) {
        if (i > 0) text += " | ";
        text += columnTitles[i];
    }
    if (showsChange) text += " | Change";
    for (const ReportRow& row : rows) {
        text += '\n';
        // A section heading gets a blank line above it and no cells, whatever values it holds.
        if (row.style == ReportRowStyle::section) {
            text += '\n';
            text += upperCased(label(row));
            continue;
        }
        // Two spaces per level. Without the clamp a negative indent would turn into an enormous
        // count in the cast.
        text.append(static_cast<std::size_t>(std::max(row.indent, 0)) * 2, ' ');
        text += label(row);
        if (isTotalStyle(row.style)) text += " (total)";
        text += " | ";
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            if (i > 0) text += " | ";
            // An unavailable column shows n/a even if the row has a value there; a missing value
            // in an available column leaves the cell empty. The bounds test covers rows with more
            // values than there are columns.
            if (i < columns.size() && !columns[i].available) {
                text += "n/a";
            } else if (row.values[i]) {
                text += row.values[i]->toString();
            }
        }
        // The change keeps its sign here, unlike in figures: 900 against 1000 prints -100. If
        // either value is missing, the row ends without a change cell.
        if (showsChange && row.values.size() >= 2 && row.values[0] && row.values[1]) {
            text += " | ";
            text += (*row.values[0] - *row.values[1]).toString();
        }
    }
    return text;
}

const ReportRow* Report::agingOwedRow() const {
    const auto owed = std::ranges::find(rows, std::string_view("owed"), &ReportRow::id);
    if (owed != rows.end()) return &*owed;
    return rows.empty() ? nullptr : &rows.back();
}

} // namespace kelvo

// Equal columns must hash alike, so a field may be mixed in only if the defaulted equality
// compares it too. The same holds for the two functions below.
std::size_t std::hash<kelvo::ReportColumn>::operator()(const kelvo::ReportColumn& column) const noexcept {
    using kelvo::hashCombine;
    std::size_t seed = std::hash<kelvo::ReportColumnKind>{}(column.kind);
    hashCombine(seed, std::hash<std::string>{}(column.label));
    kelvo::hashOptional(seed, column.from);
    hashCombine(seed, std::hash<kelvo::LocalDate>{}(column.to));
    hashCombine(seed, column.available ? 1 : 0);
    hashCombine(seed, column.isYear ? 1 : 0);
    return seed;
}

std::size_t std::hash<kelvo::ReportRow>::operator()(const kelvo::ReportRow& row) const noexcept {
    using kelvo::hashCombine;
    std::size_t seed = std::hash<std::string>{}(row.id);
    hashCombine(seed, std::hash<std::string>{}(row.label));
    hashCombine(seed, row.translate ? 1 : 0);
    kelvo::hashOptional(seed, row.argument);
    hashCombine(seed, std::hash<kelvo::ReportRowStyle>{}(row.style));
    // The count goes in ahead of the values, so rows with different numbers of values feed
    // different input even where their shared values are equal.
    hashCombine(seed, row.values.size());
    for (const std::optional<kelvo::Decimal>& value : row.values) kelvo::hashOptional(seed, value);
    kelvo::hashOptional(seed, row.accountID);
    kelvo::hashOptional(seed, row.documentID);
    kelvo::hashOptional(seed, row.date);
    hashCombine(seed, std::hash<int>{}(row.indent));
    return seed;
}

std::size_t std::hash<kelvo::ReportCheck>::operator()(const kelvo::ReportCheck& check) const noexcept {
    using kelvo::hashCombine;
    std::size_t seed = std::hash<std::string>{}(check.label);
    hashCombine(seed, check.passed ? 1 : 0);
    hashCombine(seed, std::hash<kelvo::Decimal>{}(check.difference));
    return seed;
}
