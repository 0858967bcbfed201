// libFuzzer target for the statement text readers: any bytes decode to text, read as a table,
// and go through detection and line reading without a crash; every kept row has a non-empty
// cell and no cell has blanks at its ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/UnicodeText.h"
#include "core/import/StatementColumns.h"
#include "core/import/StatementFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = kelvo::decodeStatementText(bytes);
    const kelvo::CSVTable table = kelvo::CSVTable::parse(text);
    for (const auto& row : table.rows) {
        bool any = false;
        for (const std::string& cell : row) {
            if (kelvo::UnicodeText::trimmingBlanks(cell).size() != cell.size()) std::abort();
            any = any || !cell.empty();
        }
        if (!any) std::abort();
    }
    for (const bool monthFirst : {false, true}) {
        const kelvo::StatementMapping mapping = kelvo::detect(table, monthFirst);
        const kelvo::StatementLines read = kelvo::lines(mapping, table);
        for (const kelvo::BankLine& line : read.lines) {
            if (line.amount.isZero()) std::abort();
        }
        (void)kelvo::dateOrderFix(mapping, table);
        (void)kelvo::directionColumn(mapping, table);
    }
    return 0;
}
