#include "core/import/StatementFile.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

#include "core/base/UnicodeText.h"
#include "core/import/Spreadsheet.h"
#include "core/import/StatementCell.h"
#include "core/import/StatementColumns.h"
#include "core/platform/FileIO.h"

namespace kelvo {

namespace {

bool validUTF8(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    const auto size = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t at = 0; at < size;) {
        UChar32 c = 0;
        U8_NEXT(bytes.data(), at, size, c);
        if (c < 0) return false;
    }
    return true;
}

std::optional<std::string> windows1252(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open("windows-1252", &status), &ucnv_close);
    if (U_FAILURE(status)) return std::nullopt;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string result;
    constexpr std::size_t slice = 1u << 20;
    std::vector<UChar> units(slice);
    for (std::size_t at = 0; at < bytes.size(); at += slice) {
        const std::size_t length = std::min(slice, bytes.size() - at);
        const std::int32_t written =
            ucnv_toUChars(converter.get(), units.data(), static_cast<std::int32_t>(units.size()), bytes.data() + at,
                          static_cast<std::int32_t>(length), &status);
        if (U_FAILURE(status)) return std::nullopt;
        icu::UnicodeString(false, units.data(), written).toUTF8String(result);
    }
    return result;
}

std::string latin1(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    for (const char byte : bytes) {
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

std::variant<StatementRead, StatementProblem> accepted(CSVTable table, std::string name) {
    if (table.rows.empty() || (table.rows.size() == 1 && table.columnCount() <= 2)) return StatementProblem::empty();
    return StatementRead{std::move(table), std::move(name)};
}

} // namespace

StatementProblem StatementProblem::unreadable() {
    return {"Couldn\u2019t read the file",
            "Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again."};
}

StatementProblem StatementProblem::empty() {
    return {"This file looks empty",
            "Kelvo couldn\u2019t find any rows in it. Check it\u2019s the statement as CSV or Excel."};
}

StatementProblem StatementProblem::directionColumn() {
    return {"Kelvo can\u2019t tell money in from money out",
            "This statement writes every amount without a sign and gives the direction in a separate column. "
            "Download it with signed amounts, or with money in and money out in separate columns, and try again."};
}

std::string decodeStatementText(std::string_view bytes) {
    if (validUTF8(bytes)) return std::string(bytes);
    if (auto text = windows1252(bytes)) return *text;
    return latin1(bytes);
}

std::variant<StatementRead, StatementProblem> readStatement(std::string_view bytes, const std::string& name) {
    if (Spreadsheet::isExcel(name)) {
        try {
            Spreadsheet::SheetTable sheet = Spreadsheet::table(bytes);
            return accepted(std::move(sheet.table), name + " \u00B7 " + sheet.sheet);
        } catch (const Spreadsheet::ReadError& error) {
            return StatementProblem{"Couldn\u2019t read the file", error.what()};
        }
    }
    return accepted(CSVTable::parse(decodeStatementText(bytes)), name);
}

std::variant<StatementRead, StatementProblem> readStatement(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const std::exception&) {
        if (Spreadsheet::isExcel(path)) {
            return StatementProblem{"Couldn\u2019t read the file", Spreadsheet::ReadError::unreadable().what()};
        }
        return StatementProblem::unreadable();
    }
    return readStatement(bytes, name);
}

std::optional<std::size_t> directionColumn(const StatementMapping& mapping, const CSVTable& table) {
    const auto& roles = mapping.roles;
    const auto holds = [&](ColumnRole role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); };
    if (!holds(ColumnRole::amount) || holds(ColumnRole::moneyIn) || holds(ColumnRole::moneyOut)) return std::nullopt;
    const StatementLines read = lines(mapping, table);
    if (read.lines.empty() || std::any_of(read.lines.begin(), read.lines.end(),
                                          [](const BankLine& line) { return line.amount < Decimal(); })) {
        return std::nullopt;
    }
    static const std::set<std::string, std::less<>> words{"af", "bij",   "d",      "c",     "cr",   "dr",
                                                          "db", "debit", "credit", "debet", "soll", "haben"};
    const std::size_t width = table.columnCount();
    for (std::size_t column = 0; column < width; ++column) {
        if (role(mapping, column) != ColumnRole::ignore) continue;
        bool any = false;
        bool all = true;
        for (const BankLine& line : read.lines) {
            const auto& row = table.rows[static_cast<std::size_t>(line.row - 1)];
            const std::string value = column < row.size() ? UnicodeText::lowercased(row[column]) : std::string();
            if (value.empty()) continue;
            any = true;
            if (!words.contains(value)) {
                all = false;
                break;
            }
        }
        if (any && all) return column;
    }
    return std::nullopt;
}

} // namespace kelvo
