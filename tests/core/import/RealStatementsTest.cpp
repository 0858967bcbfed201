#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/import/StatementColumns.h"
#include "core/import/StatementEncoding.h"
#include "core/import/StatementFile.h"
#include "core/platform/FileIO.h"
#include "support/SharedTestData.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// Real bank exports, read from the shared test data folder (never copied into the project):
// each must import with the right dates, amounts and signs, or be refused with a sentence.

std::optional<std::filesystem::path> statements() { return test::sharedStatements(); }

using R = ColumnRole;

struct Expected {
    const char* file;
    std::size_t count;
    int firstRow;
    const char* firstDate;
    const char* firstAmount;
    int lastRow;
    const char* lastDate;
    const char* lastAmount;
    const char* moneyIn;
    const char* moneyOut;
    /// What the reading did (`StatementLines::summary`): rows skipped by reason, rows dropped.
    const char* summary;

    friend void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.file; }
};

using test::dec;

class RealStatementsTest : public ::testing::TestWithParam<Expected> {};

TEST_P(RealStatementsTest, ReadsEveryLineWithItsDateAmountAndSign) {
    const auto folder = statements();
    if (!folder) GTEST_SKIP() << "no shared test data";
    const Expected& expected = GetParam();
    const auto read = readStatement(*folder / expected.file);
    ASSERT_TRUE(std::holds_alternative<StatementRead>(read)) << std::get<StatementProblem>(read).title;
    const CSVTable& table = std::get<StatementRead>(read).table;

    const StatementMapping mapping = detect(table, false);
    ASSERT_TRUE(isComplete(mapping));
    EXPECT_EQ(directionColumn(mapping, table), std::nullopt);

    // Each file is in a currency of two decimals; each shows its decimal mark, so the currency's
    // decimals change nothing.
    const StatementLines result = lines(mapping, table, 2);
    for (const int decimals : {0, 3}) EXPECT_EQ(lines(mapping, table, decimals), result) << decimals;
    EXPECT_EQ(lines(mapping, table), result);
    ASSERT_EQ(result.lines.size(), expected.count);
    const BankLine& first = result.lines.front();
    const BankLine& last = result.lines.back();
    EXPECT_EQ(first.row, expected.firstRow);
    EXPECT_EQ(first.date, LocalDate::fromISO(expected.firstDate));
    EXPECT_EQ(first.amount, dec(expected.firstAmount));
    EXPECT_EQ(last.row, expected.lastRow);
    EXPECT_EQ(last.date, LocalDate::fromISO(expected.lastDate));
    EXPECT_EQ(last.amount, dec(expected.lastAmount));
    Decimal in, out;
    for (const BankLine& line : result.lines) (line.amount > Decimal() ? in : out) += line.amount;
    EXPECT_EQ(in, dec(expected.moneyIn));
    EXPECT_EQ(out, dec(expected.moneyOut));
    EXPECT_EQ(result.summary(), expected.summary);
}

// Every file is detected complete and reads right as detected: the table found past titles,
// account details and summary tables (rows "above the table"), balance, pending and note lines
// skipped, unsigned amounts signed by their direction column (ING "Af Bij", Knab "CreditDebet",
// Mint "Transaction Type"), money in and out told apart by ASN's running balance, Alfa-Bank's
// Windows-1251 headers read as the Cyrillic they are ("Приход", "Расход").
INSTANTIATE_TEST_SUITE_P(
    Statements, RealStatementsTest,
    ::testing::Values(
        Expected{"at-easybank-noheader-semicolon.csv", 10, 1, "2014-01-01", "-0.42", 10, "2015-10-07",
                 "9.98", "23.31", "-1586.17", "Read 10 rows."},
        Expected{"at-ingdiba-soll-haben.csv", 6, 2, "2013-12-31", "12.23", 7, "2013-08-13", "10",
                 "542.53", "-1534.56", "Read 6 rows."},
        Expected{"at-livebank-latin1-crlf-ragged.csv", 3, 2, "2013-07-03", "150", 5, "2013-06-05", "5000",
                 "5150", "-100", "Read 3 rows. Skipped 3: 3 zero amounts."},
        Expected{"at-oberbank-latin1.csv", 5, 2, "2017-03-15", "-11", 6, "2017-03-15", "10", "21", "-30",
                 "Read 5 rows."},
        Expected{"ch-ubs-fr-apostrophe-thousands.csv", 3, 2, "2019-03-31", "-10", 4, "2019-04-27", "-200",
                 "240", "-210", "Read 3 rows."},
        Expected{"de-c24-comma-euro-sign.csv", 3, 2, "2025-12-05", "-123.45", 4, "2026-01-05", "-50",
                 "123.45", "-173.45", "Read 3 rows."},
        Expected{"de-ing-preamble-latin1.csv", 9, 11, "2018-12-28", "-5.5", 19, "2018-12-09", "-2.9",
                 "50", "-228.6", "Read 9 rows. Skipped 9: 9 above the table."},
        Expected{"de-sparda-two-tables-latin1.csv", 7, 8, "2024-01-20", "-11.99", 14, "2024-02-11",
                 "-98.12", "2432.1", "-778.99", "Read 7 rows. Skipped 7: 6 above the table, 1 note line."},
        Expected{"de-sparkasse-latin1-quoted.csv", 16, 3, "2018-04-03", "-62.59", 19, "2018-03-21",
                 "-16.49", "1410.22", "-1280.46", "Read 16 rows. Skipped 2: 1 pending, 1 zero amount."},
        Expected{"es-santander-preamble-dateserials.xlsx", 1, 7, "2023-10-26", "-10.5", 7, "2023-10-26",
                 "-10.5", "0", "-10.5", "Read 1 row. Skipped 5: 5 above the table."},
        Expected{"eu-revolut-datetime-zero-rows.csv", 6, 2, "2022-01-02", "-250", 9, "2022-01-13",
                 "-69.26", "500", "-413.44", "Read 6 rows. Skipped 3: 2 pending, 1 zero amount."},
        Expected{"it-bancoposta-addebiti-accrediti.csv", 4, 3, "2018-01-03", "-2.9", 6, "2018-01-23",
                 "1250", "1250", "-253.9", "Read 4 rows. Skipped 2: 2 balance lines."},
        Expected{"it-fineco-preamble-entrate-uscite.xlsx", 2, 6, "2024-12-31", "-9.99", 7, "2024-12-31",
                 "150.62", "150.62", "-9.99", "Read 2 rows. Skipped 4: 4 above the table."},
        Expected{"nl-asn-noheader-comma.csv", 11, 1, "2022-06-17", "223.77", 11, "2022-07-11", "-560",
                 "3286.92", "-3333.12", "Read 11 rows."},
        Expected{"nl-ing-semicolon-quoted-yyyymmdd.csv", 5, 2, "2020-02-13", "-1.25", 7, "2019-12-13",
                 "-0.31", "21.25", "-1.87", "Read 5 rows. Skipped 1: 1 zero amount."},
        Expected{"nl-knab-preamble-dc-column.csv", 28, 3, "2019-06-21", "-827.75", 30, "2019-01-07",
                 "7.02", "20834.77", "-20827.76", "Read 28 rows. Skipped 1: 1 above the table."},
        Expected{"ru-alfabank-cp1251.csv", 3, 2, "2017-05-31", "33123.56", 4, "2017-05-03", "-1500",
                 "33123.56", "-1550", "Read 3 rows."},
        Expected{"ru-sberbank-utf8-bom.csv", 11, 2, "2019-10-31", "-4320.4", 12, "2019-04-01", "100.23",
                 "17209.24", "-9870.41", "Read 11 rows."},
        Expected{"se-handelsbanken-preamble.xlsx", 2, 7, "2025-01-02", "-238", 8, "2025-01-02", "-228",
                 "0", "-466", "Read 2 rows. Skipped 5: 5 above the table."},
        Expected{"sg-dbs-preamble-textdates.csv", 9, 6, "2020-05-06", "-34.65", 14, "2020-05-01", "-4100",
                 "0", "-16880.26", "Read 9 rows. Skipped 4: 4 above the table."},
        Expected{"uk-lloyds-debit-credit.csv", 12, 2, "2024-01-15", "-8.99", 13, "2023-12-01", "500",
                 "2500", "-6381.99", "Read 12 rows."},
        Expected{"us-mint-cr-only-lineends.csv", 4, 2, "2015-06-12", "-1000", 5, "2015-06-14", "-2500",
                 "2000", "-5000", "Read 4 rows."},
        Expected{"us-schwab-checking-title-lines.csv", 12, 5, "2021-07-30", "3", 16, "2021-11-01",
                 "1234.56", "34239.21", "-11758.04", "Read 12 rows. Skipped 3: 1 above the table, 2 note lines."}),
    [](const auto& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::erase_if(name, [](char c) { return c == '-'; });
        return name;
    });

// Alfa-Bank's statement, Windows-1251 bytes, reads as the Cyrillic it is in any books: its
// titles name its columns and its descriptions are kept as written.
TEST(RealStatementsEncodingTest, ACyrillicStatementReadsAsWritten) {
    const auto folder = statements();
    if (!folder) GTEST_SKIP() << "no shared test data";
    const auto read = readStatement(*folder / "ru-alfabank-cp1251.csv");
    ASSERT_TRUE(std::holds_alternative<StatementRead>(read));
    const CSVTable& table = std::get<StatementRead>(read).table;
    EXPECT_EQ(table.rows[0][3], "Дата операции");
    EXPECT_EQ(detect(table, false).roles,
              (std::vector<ColumnRole>{R::ignore, R::ignore, R::ignore, R::date, R::ignore, R::description,
                                       R::moneyIn, R::moneyOut, R::ignore}));
    const StatementLines result = lines(detect(table, false), table, 2);
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines.front().text, "{VO11111} Перечисление ден. средств (зарплата за май 2017 г.)");
}

// Every real export not in UTF-8 is read in the encoding it is written in, whatever the books
// prefer: the European ones in Windows-1252 (or Latin-1), never as another script's letters, and
// Alfa-Bank's in Windows-1251.
TEST(RealStatementsEncodingTest, EveryFileDecidesItsEncoding) {
    const auto folder = statements();
    if (!folder) GTEST_SKIP() << "no shared test data";
    std::size_t read = 0;
    for (const auto& folderName : {"statements", "trades"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder->parent_path() / folderName)) {
            if (entry.path().extension() != ".csv") continue;
            const std::string bytes = readFile(entry.path());
            if (strictlyDecoded(bytes, "UTF-8")) continue;
            ++read;
            const std::string name = entry.path().filename().string();
            const std::optional<StatementEncoding> expected =
                name == "ru-alfabank-cp1251.csv" ? std::optional(StatementEncoding::windows1251) : std::nullopt;
            for (const StatementEncoding preferred :
                 {StatementEncoding::none, StatementEncoding::shiftJIS, StatementEncoding::gb18030,
                  StatementEncoding::windows1256, StatementEncoding::windows1251}) {
                const auto reading = scriptReading(bytes, preferred);
                EXPECT_EQ(reading ? std::optional(reading->first) : std::nullopt, expected) << name;
            }
        }
    }
    EXPECT_GE(read, 8U) << "the files in Windows-1252, Latin-1 and Windows-1251";
}

} // namespace
} // namespace kelvo
