#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/tradefiles/TradeImport.h"
#include "core/tradefiles/TradeMappingRules.h"
#include "core/tradefiles/TradeRows.h"
#include "support/InvestmentBooks.h"
#include "support/ProgramPaths.h"

namespace kelvo {
namespace {

// The layouts broker exports come in, each as a small file written here: which column a title
// names only when its values fit, which rows are trades, and the rows the engine can book that
// were once dropped.

using TC = TradeColumn;
using test::dec;

CSVTable tradeFile(const char* text) { return CSVTable::parse(text); }

/// Each row as "row kind[/income] quantity price amount tax".
std::vector<std::string> trades(const TradeRows& read) {
    std::vector<std::string> texts;
    for (const TradeRow& row : read.rows) {
        std::string text = std::to_string(row.row) + " " + std::string(enumName(row.kind));
        if (row.incomeKind) text += "/" + std::string(enumName(*row.incomeKind));
        text += " " + row.quantity.toString() + " " + row.price.toString() + " " + row.amount.toString() + " " +
                row.taxWithheld.toString();
        texts.push_back(text);
    }
    return texts;
}

TEST(TradeLayoutsTest, AnIdentifierIsNoKindAndATradeDescriptionIsNoName) {
    // "TRANSACTION ID" once became the kind column by a word inside it, and "DESCRIPTION" the
    // name: both sales came in as buys of a holding named "Bought 30 BP @ 27.71".
    const CSVTable file = tradeFile("DATE,TRANSACTION ID,DESCRIPTION,SYMBOL,QUANTITY,PRICE,AMOUNT\n"
                                    "02/01/2024,T-1001,Bought 30 BP @ 27.71,BP,30,27.71,831.30\n"
                                    "05/02/2024,T-1002,Sold 30 BP @ 28.10,BP,30,28.10,843.00\n"
                                    "06/03/2024,T-1003,Bought 10 SHEL @ 27.00,SHEL,10,27.00,270.00\n");
    const TradeMapping mapping = detectTradeMapping(file, false);
    EXPECT_EQ(mapping.roles, (std::vector<TradeColumn>{TC::date, TC::ignore, TC::kind, TC::symbol, TC::quantity,
                                                       TC::price, TC::amount}));
    const TradeRows read = readTradeRows(mapping, file);
    EXPECT_EQ(trades(read),
              (std::vector<std::string>{"2 buy 30 27.71 831.3 0", "3 sell 30 28.1 843 0", "4 buy 10 27 270 0"}));
    EXPECT_EQ(read.rows[1].label(), "BP");
}

TEST(TradeLayoutsTest, AnExchangeRateIsNoPrice) {
    // A fund once booked at its 9.20 currency rate instead of about 500 a unit.
    const CSVTable file = tradeFile("Date,Fund name,Units,Currency Rate,Value (GBP)\n"
                                    "01/02/2024,World Fund,2,9.20,1000.00\n"
                                    "01/03/2024,World Fund,1,9.25,510.00\n");
    const TradeMapping mapping = detectTradeMapping(file, false);
    EXPECT_EQ(role(mapping, 3), TC::ignore);
    const TradeRows read = readTradeRows(mapping, file);
    EXPECT_EQ(trades(read), (std::vector<std::string>{"2 buy 2 500 1000 0", "3 buy 1 510 510 0"}));
}

TEST(TradeLayoutsTest, TaxInterestAndFeesReadAndNegativeIncomeIsDropped) {
    // Tax withheld, interest and fee rows were dropped, so the dividend came in gross; the
    // numbers lost their sign, so a dividend reversal came in as income.
    const CSVTable file = tradeFile("Date,Symbol,Type,Quantity,Price,Amount\n"
                                    "03/01/2024,ABC,Dividend,,,10.00\n"
                                    "03/01/2024,ABC,Withholding tax,,,-1.50\n"
                                    "04/01/2024,ABC,Custody fee,,,-2.00\n"
                                    "05/01/2024,ABC,Interest,,,0.40\n"
                                    "06/01/2024,ABC,Dividend reversal,,,-0.15\n"
                                    "07/01/2024,XYZ,Withholding tax,,,-0.30\n"
                                    "08/01/2024,,Deposit,,,100.00\n");
    const TradeRows read = readTradeRows(detectTradeMapping(file, false), file);
    EXPECT_EQ(trades(read), (std::vector<std::string>{"2 income/dividend 0 0 10 1.5", "4 fee 0 0 2 0",
                                                      "5 income/interest 0 0 0.4 0"}));
    EXPECT_EQ(read.summary(), "Read 3 rows. Skipped 2: 1 transfer, 1 tax withheld. Dropped 2: row 6 (negative income "
                              "\u201C-0.15\u201D), row 7 (tax withheld without its income).");

    // The plan and the books take the tax off the dividend's cash.
    test::InvestmentBooks books;
    const auto plan = planTradeImport(books.books, read.rows, TradeImportOptions{"Broker", books.bank.id, {}});
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].cash, dec("8.5"));
    EXPECT_EQ(importTrades(books.books, plan, TradeImportOptions{"Broker", books.bank.id, {}},
                           EntrySource::imported("broker.csv")),
              3);
    const auto dividend = std::find_if(books.books.trades.begin(), books.books.trades.end(),
                                       [](const InvestmentTrade& trade) { return trade.kind == TradeKind::income; });
    ASSERT_NE(dividend, books.books.trades.end());
    EXPECT_EQ(dividend->amount, dec("10"));
    EXPECT_EQ(dividend->taxWithheld, dec("1.5"));
}

TEST(TradeLayoutsTest, WithoutAKindColumnASignedAmountTellsABuyFromASale) {
    const CSVTable file = tradeFile("Date,Symbol,Quantity,Price,Amount\n"
                                    "02/01/2024,BP,30,27.71,-831.30\n"
                                    "05/02/2024,BP,30,28.10,843.00\n");
    EXPECT_EQ(trades(readTradeRows(detectTradeMapping(file, false), file)),
              (std::vector<std::string>{"2 buy 30 27.71 831.3 0", "3 sell 30 28.1 843 0"}));
}

TEST(TradeLayoutsTest, TheTradesTableIsReadPastAHoldingsTableAbove) {
    // A holdings table (with its own dates) above the transactions: only the first was offered.
    const CSVTable file = tradeFile("Holdings\n"
                                    "Date,Symbol,Name,Quantity,Price,Value\n"
                                    "31/03/2024,BP,BP plc,30,28.10,843.00\n"
                                    "31/03/2024,SHEL,Shell,10,27.00,270.00\n"
                                    "31/03/2024,ULVR,Unilever,5,40.00,200.00\n"
                                    "Transactions\n"
                                    "Date,Symbol,Action,Quantity,Price,Amount\n"
                                    "02/01/2024,BP,Buy,30,27.71,-831.30\n"
                                    "06/03/2024,SHEL,Buy,10,27.00,-270.00\n");
    const std::vector<TableStart> tables = tradeTables(file);
    ASSERT_GE(tables.size(), 2u);
    EXPECT_EQ(tables[0].row, 6u);
    EXPECT_EQ(tables[1].row, 1u);
    const TradeMapping mapping = detectTradeMapping(file, false);
    EXPECT_EQ(mapping.firstRow, 6);
    const TradeRows read = readTradeRows(mapping, file);
    EXPECT_EQ(trades(read), (std::vector<std::string>{"8 buy 30 27.71 831.3 0", "9 buy 10 27 270 0"}));
    EXPECT_EQ(read.summary(), "Read 2 rows. Skipped 6: 6 above the table.");
    EXPECT_EQ(tradeSignature(file), "date|symbol|action|quantity|price|amount");
}

TEST(TradeLayoutsTest, ALayoutIsSignedByWhatTwoExportsShare) {
    // The first row of a file without a header, or a timestamp above the header, changes with
    // every export: the remembered mapping never came back.
    const CSVTable march = tradeFile("Exported 2024-03-01 10:22\n02/01/2024,BP,30,27.71\n05/02/2024,SHEL,10,27.00\n");
    const CSVTable april = tradeFile("Exported 2024-04-01 09:00\n03/03/2024,ULVR,5,40.00\n");
    EXPECT_EQ(tradeSignature(march), "columns:4:dtnn");
    EXPECT_EQ(tradeSignature(april), tradeSignature(march));

    const CSVTable titled =
        tradeFile("Report run 2024-03-01 10:22\nDate,Symbol,Quantity,Price\n02/01/2024,BP,30,27.71\n");
    const CSVTable later = tradeFile("Report run 2024-04-01 09:00\nDate,Symbol,Quantity,Price\n03/03/2024,BP,5,28\n");
    EXPECT_EQ(tradeSignature(titled), "date|symbol|quantity|price");
    EXPECT_EQ(tradeSignature(later), tradeSignature(titled));
}

// A Swedish broker's file, written here: "Antal" is the quantity and "Belopp" the amount, so
// detection reads it without the user mapping a column.
TEST(TradeLayoutsTest, QuantityAndAmountTitlesOfOtherLanguagesNameTheirColumns) {
    std::ifstream in(std::filesystem::path(test::sourceFolder()) / "tests/core/tradefiles/data/sv-antal-belopp.csv",
                     std::ios::binary);
    ASSERT_TRUE(in) << "the fixture is missing";
    std::stringstream text;
    text << in.rdbuf();
    const CSVTable file = tradeFile(text.str().c_str());
    const TradeMapping mapping = detectTradeMapping(file, false);
    ASSERT_TRUE(isComplete(mapping));
    EXPECT_EQ(mapping.roles, (std::vector<TC>{TC::date, TC::ignore, TC::kind, TC::name, TC::symbol, TC::quantity,
                                              TC::price, TC::amount, TC::currency}));
    EXPECT_EQ(trades(readTradeRows(mapping, file)),
              (std::vector<std::string>{"2 buy 10 250.5 2505 0", "3 sell 4 262 1048 0", "4 income/dividend 10 4.4 44 0"}));

    // The words of the usual languages, whole words, each kept only where the values fit.
    const std::vector<std::pair<const char*, const char*>> words{
        {"Anzahl", "Betrag"},   {"St\u00FCck", "Betrag"},  {"Cantidad", "Importe"}, {"Quantit\u00E9", "Montant"},
        {"Quantit\u00E0", "Importo"}, {"Aantal", "Bedrag"}, {"Antal", "Belopp"},     {"Antall", "Bel\u00F8p"},
        {"Antal", "Bel\u00F8b"}, {"M\u00E4\u00E4r\u00E4", "Summa"}};
    for (const auto& [quantity, amount] : words) {
        const CSVTable table = tradeFile(
            (std::string("Date;ISIN;") + quantity + ";" + amount + "\n2024-03-04;SE0015811963;10;-2505,00\n").c_str());
        EXPECT_EQ(detectTradeMapping(table, false).roles, (std::vector<TC>{TC::date, TC::symbol, TC::quantity, TC::amount}))
            << quantity << " " << amount;
    }
    // A title that holds the word only inside another ("Antalya") names nothing, nor does a
    // quantity title above texts.
    EXPECT_EQ(detectTradeMapping(tradeFile("Date;ISIN;Antalya;Belopp\n2024-03-04;SE0015811963;10;-2505,00\n"), false)
                  .roles,
              (std::vector<TC>{TC::date, TC::symbol, TC::ignore, TC::amount}));
    EXPECT_EQ(detectTradeMapping(tradeFile("Date;ISIN;Antal;Belopp\n2024-03-04;SE0015811963;tio;-2505,00\n"), false)
                  .roles,
              (std::vector<TC>{TC::date, TC::symbol, TC::ignore, TC::amount}));
}

// Tokyo, Shanghai and Hong Kong list shares by number: a column titled as the symbol once lost
// its role to its digits, and the file could not be read at all.
TEST(TradeLayoutsTest, AColumnTitledAsTheSymbolHoldsItDigitsOrNot) {
    const std::vector<std::pair<const char*, const char*>> files{
        {"\u65E5\u4ED8,\u9298\u67C4\u30B3\u30FC\u30C9,\u6570\u91CF,\u4FA1\u683C\n"
         "2026-12-03,7203,100,2800\n2026-12-04,6758,50,3100\n",
         "7203"},
        {"\u65E5\u671F,\u4EE3\u7801,\u6570\u91CF,\u4EF7\u683C\n2026-12-03,600519,10,1500\n", "600519"},
        {"Date,Symbol,Quantity,Price\n2026-12-03,0700,200,380\n2026-12-04,AAPL,5,190\n", "0700"},
        {"Date,Stock Code,Quantity,Price\n2026-12-03,700,200,380\n", "700"},
    };
    for (const auto& [text, first] : files) {
        SCOPED_TRACE(first);
        const CSVTable file = tradeFile(text);
        const TradeMapping mapping = detectTradeMapping(file, false);
        EXPECT_EQ(mapping.roles, (std::vector<TC>{TC::date, TC::symbol, TC::quantity, TC::price}));
        const TradeRows read = readTradeRows(mapping, file);
        ASSERT_FALSE(read.rows.empty());
        EXPECT_EQ(read.rows.front().symbol, first);
    }
    // A name is still no number.
    EXPECT_EQ(detectTradeMapping(tradeFile("Date,Name,Quantity\n2026-12-03,7203,100\n"), false).roles,
              (std::vector<TC>{TC::date, TC::ignore, TC::quantity}));
}

// A header of fewer titles than its rows have cells reads as the header, the columns past it
// ignored; above rows of data, a short line that names no trade columns stays none.
TEST(TradeLayoutsTest, AShortHeaderOverWiderRowsIsTheHeader) {
    const CSVTable file = tradeFile("Date,Symbol\n2024-01-05,AAPL,10,150\n2024-01-08,MSFT,2,380\n");
    const TradeMapping mapping = detectTradeMapping(file, false);
    EXPECT_TRUE(mapping.hasHeader);
    EXPECT_EQ(mapping.firstRow, 0);
    EXPECT_EQ(mapping.roles, (std::vector<TC>{TC::date, TC::symbol, TC::ignore, TC::ignore}));
    EXPECT_EQ(tradeSignature(file), "date|symbol");

    const CSVTable titled = tradeFile("Account,Joint\n2024-01-05,AAPL,10,150\n");
    EXPECT_FALSE(detectTradeMapping(titled, false).hasHeader);
    EXPECT_EQ(tradeSignature(titled), "columns:4:dtnn");
}

} // namespace
} // namespace kelvo
