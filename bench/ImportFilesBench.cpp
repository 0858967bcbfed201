// Reading large statement and broker files from their text: the table parsed, found below a
// preamble, its columns detected and checked against their values, and every row read. A
// statement with money in and out in two columns and a running balance; a trades file with
// buys, sales, dividends and the tax withheld from each, which joins its dividend; a short
// statement of many columns of numbers.
#include <benchmark/benchmark.h>

#include <string>

#include "core/dates/LocalDate.h"
#include "core/import/StatementColumns.h"
#include "core/tradefiles/TradeMappingRules.h"
#include "core/tradefiles/TradeRows.h"

namespace kelvo::bench {
namespace {

std::string day(int i) {
    const LocalDate date = LocalDate(2020, 1, 1).addingDays(i / 20);
    return std::to_string(date.day()) + "." + std::to_string(date.month()) + "." + std::to_string(date.year());
}

std::string statementText(int rows) {
    std::string text = "Account;DE12 3456 7890 1234 5678 90\nHolder;Blue Bean GmbH\nOpening balance;1.000,00\n\n"
                       "Booking date;Text;Debit;Credit;Balance\n";
    long cents = 100'000;
    for (int i = 0; i < rows; ++i) {
        const long amount = 100 + (i * 37) % 50'000;
        const bool in = i % 3 == 0;
        cents += in ? amount : -amount;
        const std::string money = std::to_string(amount / 100) + "," + std::to_string(10 + amount % 90);
        text += day(i) + ";Payment " + std::to_string(i % 97) + ";" + (in ? "" : money) + ";" + (in ? money : "") +
                ";" + std::to_string(cents / 100) + "," + std::to_string(10 + cents % 90) + "\n";
    }
    text += "Closing balance;;;;" + std::to_string(cents / 100) + ",00\n";
    return text;
}

std::string tradesText(int rows) {
    std::string text = "Exported 2026-01-05 10:31\n\nDate,Action,Symbol,Description,Quantity,Price,Fees,Amount,Currency\n";
    for (int i = 0; i < rows; ++i) {
        const std::string symbol = "SYM" + std::to_string(i % 400);
        const std::string date = day(i);
        switch (i % 4) {
        case 0: text += date + ",Buy," + symbol + ",Fund " + symbol + ",10,25.50,1.00,-256.00,EUR\n"; break;
        case 1: text += date + ",Sell," + symbol + ",Fund " + symbol + ",-5,26.10,1.00,129.50,EUR\n"; break;
        case 2: text += date + ",Dividend," + symbol + ",Fund " + symbol + ",,,,12.40,EUR\n"; break;
        default: text += date + ",Withholding tax," + symbol + ",Fund " + symbol + ",,,,-1.86,EUR\n"; break;
        }
    }
    return text;
}

void BM_ReadStatementFile(benchmark::State& state) {
    const std::string text = statementText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const CSVTable table = CSVTable::parse(text);
        benchmark::DoNotOptimize(lines(detect(table, false), table));
    }
}
BENCHMARK(BM_ReadStatementFile)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ReadTradesFile(benchmark::State& state) {
    const std::string text = tradesText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const CSVTable table = CSVTable::parse(text);
        benchmark::DoNotOptimize(readTradeRows(detectTradeMapping(table, false), table));
    }
}
BENCHMARK(BM_ReadTradesFile)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A short statement with hundreds of columns of numbers beside a running balance: past the
// columns a balance is tried on, detection asks the user instead of trying every assignment.
std::string wideStatementText(int columns) {
    std::string text = "Date,Memo";
    for (int column = 0; column < columns; ++column) text += ",N" + std::to_string(column + 1);
    text += ",Balance\n";
    for (int row = 0; row < 6; ++row) {
        text += "0" + std::to_string(row + 1) + "/03/2024,Line " + std::to_string(row);
        for (int column = 0; column < columns; ++column) text += "," + std::to_string((row * 37 + column * 11) % 500) + ".25";
        text += "," + std::to_string(1000 + row) + ".00\n";
    }
    return text;
}

void BM_DetectWideStatement(benchmark::State& state) {
    const CSVTable table = CSVTable::parse(wideStatementText(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(detect(table, false));
}
BENCHMARK(BM_DetectWideStatement)->Arg(10)->Arg(100)->Arg(200)->Arg(400)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo::bench
