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
    /// What the reading did (`TradeRows::summary`): rows skipped by reason, rows dropped.
    const char* summary;
    const char* plan;

    friend void PrintTo(const BrokerFileCase& expected, std::ostream* out) { *out << expected.file; }
};

class BrokerFilesTest : public ::testing::TestWithParam<BrokerFileCase> {};

TEST_P(BrokerFilesTest, ReadsTheRowsTheFileMeans) {
    const BrokerFileCase& expected = GetParam();
    const auto text = brokerFile(expected.file);
    if (!text) GTEST_SKIP() << "no shared test data";
    const CSVTable table = CSVTable::parse(*text);
    const TradeMapping detected = detectTradeMapping(table, true);
    TradeMapping mapping = detected;
    if (expected.userMapping) {
        EXPECT_FALSE(isComplete(detected)) << "detection was expected to leave the mapping incomplete";
        mapping = *expected.userMapping;
    } else {
        ASSERT_TRUE(isComplete(detected));
    }
    const TradeRows read = readTradeRows(mapping, table);
    std::vector<std::string> rows;
    for (const TradeRow& row : read.rows) rows.push_back(describeTradeRow(row));
    EXPECT_EQ(rows, expected.rows);
    EXPECT_EQ(read.summary(), expected.summary);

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

// Each file as it reads, with every row left out and why. Detection reads all but one alone:
// Avanza's Swedish quantity and amount titles ("Antal", "Belopp") name their columns, and its
// S&P purchase, priced in dollars ("Instrumentvaluta") beside an amount in kronor, takes its
// price from the amount; DEGIRO's cash ledger names no kind, quantity or amount at all.
// Trading212 gives dividends in euros beside prices in dollars ("Currency (Total)"): those are
// dropped, not booked in the wrong currency. A kind no word names ("Expired", "Stock Merger") is
// read by the quantity's sign, as a file without a kind column: Schwab's expired puts become a
// sale that waits for the units it sells and a buy; the others lack a price or a quantity.
const std::vector<BrokerFileCase> brokers{
    {"ibkr-flex-trades-yyyymmdd.csv",
     std::nullopt,
     {"2 2023-05-22 buy CH0111762537 7 282.7 5 0 CHF", "3 2023-05-22 buy US9220427424 95 93.78 1 0 USD",
      "4 2023-06-09 buy US9220427424 105 95.42 1 0 USD", "5 2023-06-09 buy US9220427424 11 95.46 1 0 USD",
      "6 2023-08-03 buy US9220427424 1 97.84 0.979 0 USD", "7 2023-12-28 buy US9220427424 2 103.18 1 0 USD",
      "8 2024-01-26 buy US9220427424 97 103.61 1 0 USD", "9 2024-01-29 buy US9220427424 12 103.66 1 0 USD"},
     "Read 8 rows. Dropped 3: row 10 (no symbol or name), row 11 (no symbol or name), row 12 (no symbol or name).",
     "2:no rate CHF -1983.9; 3:new us9220427424 -8910.1; 4:new us9220427424 -10020.1; 5:new us9220427424 -1051.06; "
     "6:new us9220427424 -98.82; 7:new us9220427424 -207.36; 8:new us9220427424 -10051.17; 9:new us9220427424 "
     "-1244.92; "},
    {"nl-rabobank-bom-semicolon.csv",
     std::nullopt,
     {"2 2024-02-08 buy 1895 Euro Obligaties Indexfonds \u00B7 NL0014857104 1.8726 84.2637 0 157.79 EUR",
      "3 2024-02-08 sell 1895 Wereld Aandelen Enh Indexfonds \u00B7 NL0014065450 1.2343 134.776 0 166.36 EUR",
      "4 2024-01-26 buy 1895 Wereld Aandelen Enh Indexfonds \u00B7 NL0014065450 1.2538 131.6444 0 165.06 EUR",
      "5 2024-01-26 buy 1895 Euro Obligaties Indexfonds \u00B7 NL0014857104 0.7917 84.4902 0 66.89 EUR",
      "9 2023-12-28 buy 1895 Wereld Aandelen Enh Indexfonds \u00B7 NL0014065450 1.3699 127.224 0 174.28 EUR",
      "10 2023-12-28 buy 1895 Euro Obligaties Indexfonds \u00B7 NL0014857104 0.8761 86.0839 0 75.42 EUR",
      "12 2023-11-28 income/dividend 1895 Wereld Aandelen Enh Indexfonds \u00B7 NL0014065450 60.5563 1.331559 0 68.54 "
      "EUR",
      "13 2023-11-27 income/dividend 1895 Euro Obligaties Indexfonds \u00B7 NL0014857104 37.9229 1.29217 0 41.65 EUR"},
     "Read 8 rows. Skipped 2: 2 transfers. Dropped 2: row 7 (no symbol or name), row 8 (no symbol or name).",
     "13:no rate EUR 41.65; 12:no rate EUR 68.54; 9:no rate EUR -174.2841576; 10:no rate EUR -75.41810479; 4:no rate "
     "EUR -165.05574872; 5:no rate EUR -66.89089134; 2:no rate EUR -157.79220462; 3:no rate EUR 166.3540168; "},
    {"se-avanza-semicolon-decimal-comma.csv",
     std::nullopt,
     {"3 2025-01-13 sell DNB Global Indeks S \u00B7 NO0010827280 352.033838 154.665276 0 54447.41 SEK",
      "5 2019-04-04 buy Avanza 75 \u00B7 SE0004841500 6.3572 191.120305 0 1214.99 SEK",
      "7 2022-09-19 buy CoinShares XBT Provider Bitcoin Tracker One \u00B7 SE0007126000 2 890.47 19 1800 SEK",
      "10 2024-12-02 income/dividend Fidelity Global Quality Income UCITS ETF INC-EUR (hedged) \u00B7 IE00BYV1YH00 503 "
      "0.049351 0 285.38 SEK",
      "18 2023-03-10 buy S&P Global \u00B7 US78409V1044 2 3541.48 21.45 7104.41 SEK"},
     "Read 5 rows. Skipped 6: 6 transfers. Dropped 9: row 11 (no symbol or name), row 12 (no symbol or name), row 13 "
     "(no symbol or name), row 14 (no symbol or name), row 15 (no symbol or name), row 16 (no symbol or name), row 17 "
     "(tax withheld without its income), row 19 (no quantity or price), row 20 (no quantity or price).",
     "5:no rate SEK -1214.990002946; 7:no rate SEK -1799.94; 18:no rate SEK -7104.41; 10:no rate SEK 285.38; 3:no rate "
     "SEK 54447.410715609288; "},
    {"uk-trading212-datetime.csv",
     std::nullopt,
     {"3 2023-12-18 buy Cisco Systems \u00B7 US17275R1023 0.029053 49.96 0 1.33 USD",
      "4 2023-12-18 buy VICI Properties \u00B7 US9256521090 0.041014 31.93 0 1.2 USD",
      "5 2023-12-18 buy AST SpaceMobile \u00B7 US00217D1000 0.29764 5.39 0 1.47 USD",
      "6 2023-12-26 sell Astra Space \u00B7 US04634X2027 0.61254 1.26 0 0.7 USD"},
     "Read 4 rows. Skipped 2: 2 transfers. Dropped 7: row 7 (amount in another currency \u201C"
     "EUR\u201D), row 8 "
     "(amount in another currency \u201C"
     "EUR\u201D), row 9 (amount in another currency \u201C"
     "EUR\u201D), row 10 (no "
     "symbol or name), row 11 (unknown kind \u201CStock distribution\u201D), row 13 (unknown kind \u201CStock split "
     "close\u201D), row 14 (unknown kind \u201CStock split open\u201D).",
     "3:new us17275r1023 -1.45; 4:new us9256521090 -1.31; 5:new us00217d1000 -1.6; 6:held 0 0.77; "},
    {"us-fidelity-bom-blank-lines.csv",
     std::nullopt,
     {"2 2025-07-07 buy FIDELITY U.S. BOND INDEX FUND \u00B7 FXNAX 8301.158 10.36 0 86000",
      "3 2025-07-07 buy FIDELITY U.S. BOND INDEX FUND \u00B7 FXNAX 8275 10.36 0 85729",
      "4 2025-07-07 buy FIDELITY U.S. BOND INDEX FUND \u00B7 FXNAX 6940.154 10.36 0 71900",
      "5 2025-07-07 sell FIDELITY 500 INDEX FUND \u00B7 FXAIX 331.291 217.03 0 71900",
      "6 2025-07-07 sell FIDELITY 500 INDEX FUND \u00B7 FXAIX 395.01 217.03 0 85729",
      "7 2025-07-07 sell FIDELITY 500 INDEX FUND \u00B7 FXAIX 396.259 217.03 0 86000",
      "8 2025-06-30 buy FIDELITY U.S. BOND INDEX FUND \u00B7 FXNAX 228.858 10.44 0 2389.28",
      "9 2025-06-30 income/dividend FIDELITY U.S. BOND INDEX FUND \u00B7 FXNAX 0 0 0 2389.28"},
     "Read 8 rows. Skipped 9: 9 note lines.",
     "8:new fxnax -2389.28; 9:new fxnax 2389.28; 2:new fxnax -86000; 3:new fxnax -85729; 4:new fxnax -71900; 5:held 0 "
     "71900.09; 6:held 0 85729.02; 7:held 0 86000.09; "},
    {"us-schwab-brokerage-title-trailer.csv",
     std::nullopt,
     {"3 2020-11-20 income/dividend ISHARES GLOBAL CLEAN ENERGY ETF \u00B7 ICLN 0 0 0 2.11",
      "6 2020-11-05 sell FACEBOOK INC CLASS A \u00B7 FB 100 261.5 6.06 26143.94",
      "10 2020-04-01 sell PUT SMALL CAP INDEX $84 EXP 03/31/21 \u00B7 SMAL 03/31/2020 84.00 P 1 1.1 5 1095",
      "12 2020-04-01 buy PUT SMALL CAP INDEX $124 EXP 03/31/21 \u00B7 SMAL 03/31/2020 124.00 P 1 23 10 2290",
      "14 2020-12-31 income/other ARK INNOVATION ETF \u00B7 ARKK 0 0 0 1000",
      "15 2020-12-31 income/other ARK INNOVATION ETF \u00B7 ARKK 0 0 0 100",
      "16 2020-12-31 income/dividend ARK INNOVATION ETF \u00B7 ARKK 0 0 0 0.09",
      "18 2021-02-16 income/interest US TREASURY 1.375%08/50UST BOND DUE 08/15/50 \u00B7 912810SP4 0 0 0 6.87",
      "21 2022-04-20 income/dividend ISHARES GLOBAL CLEAN ENERGY ETF \u00B7 ICLN 0 0 0 2.11",
      "22 2022-04-21 income/other ISHARES GLOBAL CLEAN ENERGY ETF \u00B7 ICLN 0 0 0 2.11",
      "23 2022-04-22 income/other ISHARES GLOBAL CLEAN ENERGY ETF \u00B7 ICLN 0 0 0 2.11"},
     "Read 11 rows. Skipped 4: 1 above the table, 1 total line, 2 transfers. Dropped 8: row 4 (no symbol or "
     "name), row 7 (no quantity or price), row 8 (no symbol or name), row 9 (no quantity or price), row 11 (no quantity "
     "or price), row 17 (no symbol or name), row 19 (no quantity or price), row 20 (no quantity or price).",
     "10:held 0 -3.9; 12:new smal 03/31/2020 124.00 p -33; 6:held 0 26143.94; 3:new icln 2.11; 14:new arkk 1000; "
     "15:new arkk 100; 16:new arkk 0.09; 18:new 912810sp4 6.87; 21:new icln 2.11; 22:new icln 2.11; 23:new icln "
     "2.11; "},
};

INSTANTIATE_TEST_SUITE_P(Brokers, BrokerFilesTest, ::testing::ValuesIn(brokers), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.file)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

// A cash ledger is no trades file: nothing names a kind, a quantity or an amount, so the
// detection leaves it incomplete and says what is missing.
TEST(BrokerFilesIncompleteTest, ACashLedgerIsLeftForTheUser) {
    const auto text = brokerFile("nl-degiro-account-cash-ledger.csv");
    if (!text) GTEST_SKIP() << "no shared test data";
    const TradeMapping mapping = detectTradeMapping(CSVTable::parse(*text), false);
    EXPECT_EQ(missingTradeColumns(mapping), std::vector<std::string>{"the quantity or amount"});
}

} // namespace
} // namespace kelvo
