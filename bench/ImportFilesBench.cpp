// Reading large statement and broker files from their text: the table parsed, found below a
// preamble, its columns detected and checked against their values, and every row read. A
// statement with money in and out in two columns and a running balance; a trades file with
// buys, sales, dividends and the tax withheld from each, which joins its dividend; a short
// statement of many columns of numbers; the bytes of a statement that is no UTF-8 decoded.
#include <benchmark/benchmark.h>

#include <string>

#include "core/dates/LocalDate.h"
#include "core/import/StatementColumns.h"
#include "core/import/StatementFile.h"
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

// The statement's bytes as a German bank writes them, in Windows-1252 ("Überweisung Müller"),
// and as a Japanese one writes its own in Shift_JIS: every script's encoding is tried on them
// before Windows-1252 is, and each reads only as itself.
std::string latinStatement(int rows) {
    std::string text = "Buchungstag;Verwendungszweck;Betrag;W\xE4hrung\n";
    for (int i = 0; i < rows; ++i) {
        text += day(i) + ";\xDC" "berweisung M\xFCller GmbH " + std::to_string(i % 97) + ";-12,50;EUR\n";
    }
    return text;
}

std::string japaneseStatement(int rows) {
    // 取引日,摘要,金額 and 振込　ｶ)ﾔﾏﾀﾞ in Windows' Shift_JIS.
    std::string text = "\x8E\xE6\x88\xF8\x93\xFA,\x93\x45\x97\x76,\x8B\xE0\x8A\x7A\n";
    for (int i = 0; i < rows; ++i) {
        text += "2026/12/01,\x90\x55\x8D\x9E\x81\x40\xB6)\xD4\xCF\xC0\xDE " + std::to_string(i % 97) + ",182838\n";
    }
    return text;
}

void BM_DecodeStatementBytes(benchmark::State& state) {
    const std::string bytes = state.range(1) == 0 ? latinStatement(static_cast<int>(state.range(0)))
                                                  : japaneseStatement(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(decodeStatementText(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeStatementBytes)->Args({100'000, 0})->Args({100'000, 1})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo::bench
