/*
 * Turns a statement's bytes into a table of cells, or into a problem that can be shown. A path
 * first passes checks of kind and size, then its bytes go to the reader that also serves callers
 * holding bytes, where the name picks the workbook reader or the CSV parser. CSV text is decoded
 * by a chain of readings, a later one tried only when those before it refuse. A separate step
 * takes a finished table with its mapping and looks for direction words in columns the mapping
 * ignores.
 */
#include "core/import/StatementFile.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <new>

#include "core/base/UnicodeText.h"
#include "core/import/Spreadsheet.h"
#include "core/import/StatementCell.h"
#include "core/import/StatementColumns.h"
#include "core/platform/FileIO.h"

namespace kelvo {

namespace {

// Offsets are 32-bit here, so longer input is refused rather than cut. Empty input counts as
// valid.
bool validUTF8(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    const auto size = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t at = 0; at < size;) {
        UChar32 c = 0;
        // `U8_NEXT` moves `at` past the sequence itself, which is why the loop has no step of its
        // own. An ill-formed sequence, or one cut off by the end of the bytes, gives a negative
        // `c`.
        U8_NEXT(bytes.data(), at, size, c);
        if (c < 0) return false;
    }
    return true;
}

// The five bytes Windows-1252 leaves undefined. ICU's converter reads them as control
// characters rather than refusing them, so they are looked for here.
constexpr std::string_view undefinedIn1252 = "\x81\x8D\x8F\x90\x9D";

// Refusing the undefined bytes is what lets `decodeStatementText` go on to `latin1`.
std::optional<std::string> windows1252(std::string_view bytes) {
    if (bytes.find_first_of(undefinedIn1252) != std::string_view::npos) return std::nullopt;
    return strictlyDecoded(bytes, "windows-1252");
}

// Each byte is the code point of the same number, so this reading cannot refuse. From 0x80 up, a
// byte becomes two in UTF-8: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
std::string latin1(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where `char` is signed, 0xE9 would be negative, pass the test below as ASCII and leave
        // broken UTF-8.
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            result += byte;
        } else {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

// Only a lone row is judged by its width: one row of three columns is accepted, and so are two
// rows of one column.
std::variant<StatementRead, StatementProblem> accepted(CSVTable table, std::string name) {
    if (table.rows.empty() || (table.rows.size() == 1 && table.columnCount() <= 2)) return StatementProblem::empty();
    return StatementRead{std::move(table), std::move(name)};
}

// Decimal megabytes, rounded down: 50'000'000 gives "50 MB".
std::string megabytes(std::uint64_t bytes) { return std::to_string(bytes / 1'000'000) + " MB"; }

} // namespace

StatementProblem StatementProblem::unreadable() {
    return {"Couldn\u2019t read the file",
            "Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again."};
}

StatementProblem StatementProblem::empty() {
    return {"This file looks empty",
            "Kelvo couldn\u2019t find any rows in it. Check it\u2019s the statement as CSV or Excel."};
}

StatementProblem StatementProblem::tooLarge() {
    return {"This file is too large", "Kelvo reads statement and trade files of up to " +
                                          megabytes(statementFileLimit) + ". Download a shorter period and try again."};
}

StatementProblem StatementProblem::tooManyCells() {
    return {"This file holds more than Kelvo can read at once",
            "Its cells would take over " + std::to_string(tableByteLimit >> 20) +
                " MB of memory. Download a shorter period and try again."};
}

StatementProblem StatementProblem::directionColumn(const std::string& column) {
    return {"Kelvo can\u2019t tell money in from money out",
            "This statement writes every amount without a sign, and the column \u201C" + column +
                "\u201D says whether it is money in or out. Set that column as the direction and try again."};
}

// Plain ASCII ends at the first test. `latin1` has to stay last, since it accepts whatever reaches
// it, and thanks to it there is a text for any input.
std::string decodeStatementText(std::string_view bytes, StatementEncoding preferred) {
    if (validUTF8(bytes)) return std::string(bytes);
    // Must come before `windows1252`, which refuses just five byte values and would turn most
    // Cyrillic or Arabic text into accented Latin letters.
    if (auto reading = scriptReading(bytes, preferred)) return std::move(reading->second);
    if (auto text = windows1252(bytes)) return *text;
    return latin1(bytes);
}

std::variant<StatementRead, StatementProblem> readStatement(std::string_view bytes, const std::string& name,
                                                            const std::optional<std::string>& sheet,
                                                            StatementEncoding preferred) {
    // Nothing is thrown to the caller: a reader that runs out of memory on a hostile file is a
    // problem like any other.
    try {
        // Repeated for callers that hand over bytes without a path. A file of exactly the limit
        // still passes.
        if (bytes.size() > statementFileLimit) return StatementProblem::tooLarge();
        if (Spreadsheet::isExcel(name)) {
            // Caught here, where the reader's own sentence is at hand. Other exceptions, such as
            // running out of memory, go on to the outer handlers.
            try {
                Spreadsheet::SheetTable read = Spreadsheet::table(bytes, sheet);
                // Only the table is moved out of `read`, so its sheet name can still be used. The
                // name shown is the sheet the reader reports, not the one asked for.
                return accepted(std::move(read.table), name + " \u00B7 " + read.sheet);
            } catch (const Spreadsheet::ReadError& error) {
                if (error.errorCase() == Spreadsheet::ReadError::Case::tooLarge)
                    return StatementProblem::tooManyCells();
                return StatementProblem{"Couldn\u2019t read the file", error.what()};
            }
        }
        std::optional<CSVTable> table = CSVTable::parseWithin(decodeStatementText(bytes, preferred), tableByteLimit);
        if (!table) return StatementProblem::tooManyCells();
        return accepted(std::move(*table), name);
    } catch (const std::bad_alloc&) {
        // Has to stand before the `std::exception` handler, its base class, or running out of
        // memory would be reported as an unreadable file.
        return StatementProblem::tooManyCells();
    } catch (const std::exception&) {
        return StatementProblem::unreadable();
    }
}

std::variant<StatementRead, StatementProblem> readStatement(const std::filesystem::path& path,
                                                            StatementEncoding preferred) {
    return readStatementFile(path, std::nullopt, preferred);
}

std::variant<StatementRead, StatementProblem> readStatementFile(const std::filesystem::path& path,
                                                                const std::optional<std::string>& sheet,
                                                                StatementEncoding preferred) {
    const std::string name = path.filename().string();
    // The extension picks the wording, so a workbook that cannot be opened is explained in the
    // workbook reader's terms.
    const auto unreadable = [&] {
        if (Spreadsheet::isExcel(path)) {
            return StatementProblem{"Couldn\u2019t read the file", Spreadsheet::ReadError::unreadable().what()};
        }
        return StatementProblem::unreadable();
    };
    // Size and kind are looked at before a byte is read: a pipe or a device is never opened.
    FileStatus status;
    try {
        status = fileStatus(path);
    } catch (const std::exception&) {
        return unreadable();
    }
    if (!status.regular) return unreadable();
    if (status.size > statementFileLimit) return StatementProblem::tooLarge();
    std::string bytes;
    try {
        // The file can grow after its size was looked at, so the limit goes along with the read.
        bytes = readFile(path, statementFileLimit);
    } catch (const std::exception&) {
        return unreadable();
    }
    return readStatement(bytes, name, sheet, preferred);
}

// The roles are checked first because that needs no line to be read. The leftmost fitting column
// wins.
std::optional<std::size_t> directionColumn(const StatementMapping& mapping, const CSVTable& table) {
    const auto& roles = mapping.roles;
    const auto holds = [&](ColumnRole role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); };
    if (!holds(ColumnRole::amount) || holds(ColumnRole::moneyIn) || holds(ColumnRole::moneyOut) ||
        holds(ColumnRole::direction)) {
        return std::nullopt;
    }
    const StatementLines read = lines(mapping, table);
    // One negative amount is enough to show that the signs carry the direction. Zero does not
    // count as negative.
    if (read.lines.empty() || std::any_of(read.lines.begin(), read.lines.end(),
                                          [](const BankLine& line) { return line.amount < Decimal(); })) {
        return std::nullopt;
    }
    const std::size_t width = table.columnCount();
    for (std::size_t column = 0; column < width; ++column) {
        if (role(mapping, column) != ColumnRole::ignore) continue;
        bool any = false;
        bool all = true;
        for (const BankLine& line : read.lines) {
            // `line.row` counts from 1, so row 1 is `table.rows[0]`. A row shorter than the table
            // gives an empty value instead of a read past its end.
            const auto& row = table.rows[static_cast<std::size_t>(line.row - 1)];
            const std::string_view value = column < row.size() ? std::string_view(row[column]) : std::string_view();
            // Blank cells neither help nor harm: "Af", "", "Bij" still makes a direction column.
            if (value.empty()) continue;
            any = true;
            if (!StatementCell::direction(value)) {
                all = false;
                break;
            }
        }
        // `any` keeps out a wholly blank column, for which `all` is still true.
        if (any && all) return column;
    }
    return std::nullopt;
}

std::optional<StatementProblem> directionProblem(const StatementMapping& mapping, const CSVTable& table) {
    const std::optional<std::size_t> column = directionColumn(mapping, table);
    if (!column) return std::nullopt;
    // A negative `firstRow` is raised to 0 before the cast, which would otherwise make it a huge
    // index.
    const auto header = static_cast<std::size_t>(std::max(mapping.firstRow, 0));
    std::string title;
    if (mapping.hasHeader && header < table.rows.size() && *column < table.rows[header].size()) {
        title = table.rows[header][*column];
    }
    // Columns are counted from 1 for the reader: index 3 becomes "Column 4".
    if (title.empty()) title = "Column " + std::to_string(*column + 1);
    return StatementProblem::directionColumn(title);
}

} // namespace kelvo
