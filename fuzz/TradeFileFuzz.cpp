// libFuzzer target for the broker trade-file reader: any bytes decode to text, read as a table,
// get a column mapping by both date orders, read as trade rows, are planned against small books
// and imported into a copy, without a crash; every row read carries numbers without sign and a
// row number of the file, and an import either records trades or refuses with a sentence.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/Error.h"
#include "core/books/StarterBooks.h"
#include "core/import/StatementFile.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/tradefiles/TradeImport.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace {

using namespace kelvo;

// Books with a bank account for the trades' cash, made once.
const Workspace& books() {
    static const Workspace made = emptyBooks("Fuzz", CurrencyCode::usd());
    return made;
}

TradeImportOptions options() {
    TradeImportOptions chosen;
    chosen.heldAt = "Broker";
    for (const Account& account : books().accounts) {
        if (account.isBank) {
            chosen.cashAccountID = account.id;
            break;
        }
    }
    return chosen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CSVTable table = CSVTable::parse(decodeStatementText(bytes));
    (void)tradeSignature(table);
    for (const bool monthFirst : {false, true}) {
        const TradeMapping mapping = detectTradeMapping(table, monthFirst);
        const TradeRows read = readTradeRows(mapping, table);
        for (const TradeRow& row : read.rows) {
            if (row.row < 1 || static_cast<std::size_t>(row.row) > table.rows.size()) std::abort();
            for (const Decimal* number : {&row.quantity, &row.price, &row.fees, &row.amount}) {
                if (number->isNaN() || number->signum() < 0) std::abort();
            }
        }
        const std::vector<TradeImportItem> plan = planTradeImport(books(), read.rows, options());
        if (plan.size() != read.rows.size()) std::abort();
        Workspace copy = books();
        try {
            (void)importTrades(copy, plan, options(), EntrySource::imported("trades.csv"));
        } catch (const Error&) {
            // Refused with a sentence: nothing to import, or a trade the books refuse.
        }
    }
    return 0;
}
