#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Error.h"
#include "core/import/CSVTable.h"

/// Reading one worksheet of an Office Open XML workbook ("xlsx", "xlsm") into the table a CSV
/// file gives: shared and inline strings as written, numbers in plain decimal notation,
/// booleans as "TRUE" or "FALSE", numbers in a date format as "yyyy-mm-dd". Rows keep their own
/// lengths up to their last cell with text. Archive members are read with libzip, their XML with
/// expat; a member inflating past a fixed size, a document type declaration or an entity stops
/// the reading of that member, and a sheet whose cells would take more than `tableByteLimit`
/// is refused, so a hostile file costs bounded time and memory and never loads anything from
/// outside.
namespace kelvo::Spreadsheet {

/// Why a workbook could not be read; `what()` is the user's sentence.
class ReadError : public WrittenError {
public:
    enum class Case : std::uint8_t {
        noSheet,    ///< no sheet of the asked name
        unreadable, ///< not a workbook this reader can read
        tooLarge,   ///< the sheet's cells would take more than `tableByteLimit`
    };
    /// "There’s no sheet named “<name>” in the workbook."
    [[nodiscard]] static ReadError noSheet(const std::string& name);
    /// "This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again."
    [[nodiscard]] static ReadError unreadable();
    /// "This workbook holds more than Kelvo can read at once: its cells would take over 256 MB.
    /// Save a shorter period as .xlsx or CSV and try again."
    [[nodiscard]] static ReadError tooLarge();

    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The asked name of `noSheet`; empty otherwise.
    [[nodiscard]] const std::string& sheet() const noexcept { return sheet_; }
    friend bool operator==(const ReadError& a, const ReadError& b) {
        return a.case_ == b.case_ && a.sheet_ == b.sheet_;
    }

private:
    ReadError(Case errorCase, std::string sheet, const std::string& sentence);
    Case case_;
    std::string sheet_;
};

/// A worksheet read into a table, with the sheet's name as the workbook writes it.
struct SheetTable {
    CSVTable table;
    std::string sheet;
};

/// The largest number of bytes one archive member may inflate to; a larger member counts as
/// absent.
inline constexpr std::size_t memberLimit = 64u << 20;

/// Whether the file's extension, in any case, is "xlsx" or "xlsm". The file is not opened.
[[nodiscard]] bool isExcel(const std::filesystem::path& path);

/// The sheet names in workbook order. Throws `ReadError` (unreadable).
[[nodiscard]] std::vector<std::string> sheets(std::string_view workbook);

/// The sheet named `sheet` (ignoring case), even when empty; without a name the first sheet
/// with rows, else an empty table with the first sheet's name. `workbook` is the file's bytes.
/// Throws `ReadError`.
[[nodiscard]] SheetTable table(std::string_view workbook, const std::optional<std::string>& sheet = std::nullopt);

/// The same, read from the file at `path`; a file that cannot be read is `unreadable`.
[[nodiscard]] SheetTable table(const std::filesystem::path& path,
                               const std::optional<std::string>& sheet = std::nullopt);

/// Whether a number format code formats dates: outside quotes and brackets it holds "d" or
/// "y", or "m" without "0" (so "mm:ss" does, "0.00" and "General" do not).
[[nodiscard]] bool isDateFormat(std::string_view code);

/// The column index (from 0) of a cell reference such as "AB12"; 0 without leading letters;
/// none past the last column a workbook can have (XFD, index 16383).
[[nodiscard]] std::optional<std::size_t> column(std::string_view reference);

/// The day of a date serial written "yyyy-mm-dd": whole days (rounded down) after 30 December
/// 1899, or after 1 January 1904 when `uses1904`. None for a serial that is not finite or whose
/// day falls outside the years 0 to 9999.
[[nodiscard]] std::optional<std::string> dateText(double serial, bool uses1904);

} // namespace kelvo::Spreadsheet
