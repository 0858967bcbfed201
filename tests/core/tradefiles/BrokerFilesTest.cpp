#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/tradefiles/TradeImport.h"
#include "core/tradefiles/TradeMappingRules.h"
#include "core/tradefiles/TradeRows.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

// Real broker exports, read from the shared test data folder (never copied into the project):
// the rows each gives, the rows it leaves out, and the plan on books without holdings.

std::optional<std::string> brokerFile(const char* name) {
    const char* root = std::getenv("KELVO_TESTDATA");
    if (root == nullptr) return std::nullopt;
    std::ifstream in(std::filesystem::path(root) / "trades" / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A row as "row date kind[/income] label quantity price fees amount currency".
std::string describeTradeRow(const TradeRow& row) {
    std::string text = std::to_string(row.row) + " " + row.date.toString() + " " + std::string(enumName(row.kind));
    if (row.incomeKind) text += "/" + std::string(enumName(*row.incomeKind));
    text += " " + row.label() + " " + row.quantity.toString() + " " + row.price.toString() + " " + row.fees.toString() +
            " " + row.amount.toString();
    if (row.currency) text += " " + row.currency->rawValue();
    return text;
}

using TC = TradeColumn;

struct BrokerFileCase {
    const char* file;
    /// The mapping a user sets where detection misses columns; none to take the detected one.
    std::optional<TradeMapping> userMapping;
    std::vector<std::string> rows;
    std::vector<int> skipped;
    const char* plan;

    friend void PrintTo(const BrokerFileCase& expected, std::ostream* out) { *out << expected.file; }
};

class BrokerFilesTest : public ::testing::TestWithParam<BrokerFileCase> {};

TEST_P(BrokerFilesTest, ReadsTheRowsTheFileMeans) {
    const BrokerFileCase& expected = GetParam();
    const auto text = brokerFile(expected.file);
    if (!text) GTEST_SKIP() << "no shared test data";
    const CSVTable table = CSVTable::parse(*text);
    const TradeMapping mapping = expected.userMapping.value_or(detectTradeMapping(table, true));
    const TradeRows read = readTradeRows(mapping, table);
    std::vector<std::string> rows;
    for (const TradeRow& row : read.rows) rows.push_back(describeTradeRow(row));
    EXPECT_EQ(rows, expected.rows);
    EXPECT_EQ(read.skipped, expected.skipped);

    // The plan on books in US dollars without holdings or rates: every row makes a new holding,
    // but rows in a currency without a rate, and sales of what the file did not buy first.
    test::InvestmentBooks books;
    std::string plan;
    for (const TradeImportItem& item : planTradeImport(books.books, read.rows, TradeImportOptions{})) {
        plan += std::to_string(item.id()) + ":";
        if (const auto* made = std::get_if<TradeImportItem::NewHolding>(&item.status)) {
            plan += "new " + made->key;
        } else if (const auto* problem = std::get_if<TradeImportItem::Problem>(&item.status)) {
            if (const auto* rate = std::get_if<TradeImportItem::NoRate>(problem))
                plan += "no rate " + rate->currency.rawValue();
            if (const auto* sale = std::get_if<TradeImportItem::SellsMoreThanHeld>(problem))
                plan += "held " + sale->held.toString();
        }
        plan += " " + item.cash.toString() + "; ";
    }
    EXPECT_EQ(plan, expected.plan);
}

// Rows the rules take for what the file does not mean, pinned as they read: Avanza's
// "Utdelning" (a dividend) and "Utländsk källskatt" (tax withheld abroad) hold no kind word, so
// their positive quantity makes them buys; Trading212's dividends carry the price's currency
// (USD, GBX) while their total is in euros; Schwab's expired options read as a buy or sale of
// one from the quantity's sign. DEGIRO's cash ledger names no kind, quantity or amount column
// and yields no row.
const std::vector<BrokerFileCase> brokers{
    {"ibkr-flex-trades-yyyymmdd.csv",
     std::nullopt,
     {"2 2023-05-22 buy CH0111762537 7 282.7 5 0 CHF", "3 2023-05-22 buy US9220427424 95 93.78 1 0 USD",
      "4 2023-06-09 buy US9220427424 105 95.42 1 0 USD", "5 2023-06-09 buy US9220427424 11 95.46 1 0 USD",
      "6 2023-08-03 buy US9220427424 1 97.84 0.979 0 USD", "7 2023-12-28 buy US9220427424 2 103.18 1 0 USD",
      "8 2024-01-26 buy US9220427424 97 103.61 1 0 USD", "9 2024-01-29 buy US9220427424 12 103.66 1 0 USD"},
     {10, 11, 12},
     "2:no rate CHF -1983.9; 3:new us9220427424 -8910.1; 4:new us9220427424 -10020.1; 5:new us9220427424 -1051.06; 6:new us9220427424 -98.82; 7:new us9220427424 -207.36; 8:new us9220427424 -10051.17; 9:new us9220427424 -1244.92; "},
    {"nl-degiro-account-cash-ledger.csv",
     std::nullopt,
     {},
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
     ""},
    {"nl-rabobank-bom-semicolon.csv",
     TradeMapping{{TC::ignore, TC::name, TC::date, TC::kind, TC::currency, TC::quantity, TC::price, TC::ignore,
                   TC::fees, TC::ignore, TC::amount, TC::symbol},
                  true,
                  DateOrder::dmy},
     {"2 2024-02-08 buy 1895 Euro Obligaties Indexfonds · NL0014857104 1.8726 84.2637 0 157.79 EUR",
      "3 2024-02-08 sell 1895 Wereld Aandelen Enh Indexfonds · NL0014065450 1.2343 134.776 0 166.36 EUR",
      "4 2024-01-26 buy 1895 Wereld Aandelen Enh Indexfonds · NL0014065450 1.2538 131.6444 0 165.06 EUR",
      "5 2024-01-26 buy 1895 Euro Obligaties Indexfonds · NL0014857104 0.7917 84.4902 0 66.89 EUR",
      "9 2023-12-28 buy 1895 Wereld Aandelen Enh Indexfonds · NL0014065450 1.3699 127.224 0 174.28 EUR",
      "10 2023-12-28 buy 1895 Euro Obligaties Indexfonds · NL0014857104 0.8761 86.0839 0 75.42 EUR",
      "12 2023-11-28 income/dividend 1895 Wereld Aandelen Enh Indexfonds · NL0014065450 60.5563 1.331559 0 68.54 EUR",
      "13 2023-11-27 income/dividend 1895 Euro Obligaties Indexfonds · NL0014857104 37.9229 1.29217 0 41.65 EUR"},
     {6, 7, 8, 11},
     "13:no rate EUR 41.65; 12:no rate EUR 68.54; 9:no rate EUR -174.2841576; 10:no rate EUR -75.41810479; 4:no rate EUR -165.05574872; 5:no rate EUR -66.89089134; 2:no rate EUR -157.79220462; 3:no rate EUR 166.3540168; "},
    {"se-avanza-semicolon-decimal-comma.csv",
     TradeMapping{{TC::date, TC::ignore, TC::kind, TC::name, TC::quantity, TC::price, TC::amount, TC::currency,
                   TC::fees, TC::ignore, TC::ignore, TC::symbol},
                  true,
                  DateOrder::ymd},
     {"3 2025-01-13 sell DNB Global Indeks S · NO0010827280 352.033838 154.665276 0 54447.41 SEK",
      "5 2019-04-04 buy Avanza 75 · SE0004841500 6.3572 191.120305 0 1214.99 SEK",
      "7 2022-09-19 buy CoinShares XBT Provider Bitcoin Tracker One · SE0007126000 2 890.47 19 1800 SEK",
      "10 2024-12-02 buy Fidelity Global Quality Income UCITS ETF INC-EUR (hedged) · IE00BYV1YH00 503 0.049351 0 285.38 SEK",
      "17 2023-09-13 buy Utdelning SPGI.K 0.9 USD/aktie · US78409V1044 11 1.4990909090909090909090909090909090909 0 16.49 SEK",
      "18 2023-03-10 buy S&P Global · US78409V1044 2 330.16 21.45 7104.41 SEK"},
     {2, 4, 6, 8, 9, 11, 12, 13, 14, 15, 16, 19, 20, 21},
     "5:no rate SEK -1214.990002946; 7:no rate SEK -1799.94; 18:no rate SEK -681.77; 17:no rate SEK -16.49; 10:no rate SEK -24.823553; 3:no rate SEK 54447.410715609288; "},
    {"uk-trading212-datetime.csv",
     std::nullopt,
     {"3 2023-12-18 buy Cisco Systems · US17275R1023 0.029053 49.96 0 1.33 USD",
      "4 2023-12-18 buy VICI Properties · US9256521090 0.041014 31.93 0 1.2 USD",
      "5 2023-12-18 buy AST SpaceMobile · US00217D1000 0.29764 5.39 0 1.47 USD",
      "6 2023-12-26 sell Astra Space · US04634X2027 0.61254 1.26 0 0.7 USD",
      "7 2023-12-27 income/dividend Main Street Capital · US56035L1044 0.154334 0.23 0 0.03 USD",
      "8 2023-12-28 income/dividend Union Pacific · US9078181081 0.0280492 1.11 0 0.03 USD",
      "9 2024-01-12 income/dividend iShares Global Clean Energy UCITS ETF · IE00B1XNHC34 0.0280492 630.11 0 17.67 GBX"},
     {2, 10, 11, 12, 13, 14},
     "3:new us17275r1023 -1.45; 4:new us9256521090 -1.31; 5:new us00217d1000 -1.6; 6:held 0 0.77; 7:new us56035l1044 0.03; 8:new us9078181081 0.03; 9:no rate GBX 17.67; "},
    {"us-fidelity-bom-blank-lines.csv",
     std::nullopt,
     {"2 2025-07-07 buy FIDELITY U.S. BOND INDEX FUND · FXNAX 8301.158 10.36 0 86000",
      "3 2025-07-07 buy FIDELITY U.S. BOND INDEX FUND · FXNAX 8275 10.36 0 85729",
      "4 2025-07-07 buy FIDELITY U.S. BOND INDEX FUND · FXNAX 6940.154 10.36 0 71900",
      "5 2025-07-07 sell FIDELITY 500 INDEX FUND · FXAIX 331.291 217.03 0 71900",
      "6 2025-07-07 sell FIDELITY 500 INDEX FUND · FXAIX 395.01 217.03 0 85729",
      "7 2025-07-07 sell FIDELITY 500 INDEX FUND · FXAIX 396.259 217.03 0 86000",
      "8 2025-06-30 buy FIDELITY U.S. BOND INDEX FUND · FXNAX 228.858 10.44 0 2389.28",
      "9 2025-06-30 income/dividend FIDELITY U.S. BOND INDEX FUND · FXNAX 0 0 0 2389.28"},
     {10, 11, 12, 13, 14, 15, 16, 17, 18},
     "8:new fxnax -2389.28; 9:new fxnax 2389.28; 2:new fxnax -86000; 3:new fxnax -85729; 4:new fxnax -71900; 5:held 0 71900.09; 6:held 0 85729.02; 7:held 0 86000.09; "},
    {"us-schwab-brokerage-title-trailer.csv",
     TradeMapping{{TC::date, TC::kind, TC::symbol, TC::name, TC::quantity, TC::price, TC::fees, TC::amount},
                  false,
                  DateOrder::mdy},
     {"3 2020-11-20 income/dividend ISHARES GLOBAL CLEAN ENERGY ETF · ICLN 0 0 0 2.11",
      "6 2020-11-05 sell FACEBOOK INC CLASS A · FB 100 261.5 6.06 26143.94",
      "8 2020-09-16 income/interest BANK INT 081620-091520 SCHWAB PREMIER BANK 0 0 0 0.05",
      "10 2020-04-01 sell PUT SMALL CAP INDEX $84 EXP 03/31/21 · SMAL 03/31/2020 84.00 P 1 1.1 5 1095",
      "12 2020-04-01 buy PUT SMALL CAP INDEX $124 EXP 03/31/21 · SMAL 03/31/2020 124.00 P 1 23 10 2290",
      "16 2020-12-31 income/dividend ARK INNOVATION ETF · ARKK 0 0 0 0.09",
      "17 2021-01-30 income/interest SCHWAB1 INT 12/30-01/29 0 0 0 0.02",
      "18 2021-02-16 income/interest US TREASURY 1.375%08/50UST BOND DUE 08/15/50 · 912810SP4 0 0 0 6.87",
      "21 2022-04-20 income/dividend ISHARES GLOBAL CLEAN ENERGY ETF · ICLN 0 0 0 2.11"},
     {1, 2, 4, 5, 7, 9, 11, 13, 14, 15, 19, 20, 22, 23, 24},
     "10:held 0 -3.9; 12:new smal 03/31/2020 124.00 p -33; 8:new bank int 081620-091520 schwab premier bank 0.05; 6:held 0 26143.94; 3:new icln 2.11; 16:new arkk 0.09; 17:new schwab1 int 12/30-01/29 0.02; 18:new 912810sp4 6.87; 21:new icln 2.11; "},
};

INSTANTIATE_TEST_SUITE_P(Brokers, BrokerFilesTest, ::testing::ValuesIn(brokers), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.file)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

} // namespace
} // namespace kelvo
