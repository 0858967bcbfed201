// libFuzzer target for the workbook reader: any bytes either read as a table whose rows end at
// their last cell with text or are refused with the reader's own error, never a crash, hang or
// runaway allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/import/Spreadsheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const kelvo::Spreadsheet::SheetTable read = kelvo::Spreadsheet::table(bytes);
        for (const auto& row : read.table.rows) {
            if (row.empty() || row.back().empty()) std::abort();
        }
    } catch (const kelvo::Spreadsheet::ReadError&) {
    }
    return 0;
}
