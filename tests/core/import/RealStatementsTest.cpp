#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/import/StatementColumns.h"
#include "core/import/StatementFile.h"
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
    /// The mapping a user sets when detection leaves it incomplete; none when detection must
    /// give a complete mapping itself.
    std::optional<StatementMapping> userMapping;
    std::size_t count;
    int firstRow;
    const char* firstDate;
    const char* firstAmount;
    int lastRow;
    const char* lastDate;
    const char* lastAmount;
    const char* moneyIn;
    const char* moneyOut;
    std::vector<int> skipped;

    friend void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.file; }
};

StatementMapping user(std::vector<ColumnRole> roles, bool header, DateOrder order) {
    return StatementMapping{std::move(roles), header, order, SignStyle::minusIsOut};
}

using test::dec;

class RealStatementsTest : public ::testing::TestWithParam<Expected> {};

TEST_P(RealStatementsTest, ReadsEveryLineWithItsDateAmountAndSign) {
    const auto folder = statements();
    if (!folder) GTEST_SKIP() << "no shared test data";
    const Expected& expected = GetParam();
    const auto read = readStatement(*folder / expected.file);
    ASSERT_TRUE(std::holds_alternative<StatementRead>(read)) << std::get<StatementProblem>(read).title;
    const CSVTable& table = std::get<StatementRead>(read).table;

    const StatementMapping detected = detect(table, false);
    StatementMapping mapping = detected;
    if (expected.userMapping) {
        EXPECT_FALSE(isComplete(detected)) << "detection was expected to leave the mapping incomplete";
        mapping = *expected.userMapping;
    } else {
        ASSERT_TRUE(isComplete(detected));
    }
    EXPECT_EQ(directionColumn(mapping, table), std::nullopt);

    const StatementLines result = lines(mapping, table);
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
    EXPECT_EQ(result.skipped, expected.skipped);
}

// Detected complete: header detection alone reads these right. Incomplete ones carry the
// mapping a user sets in the columns step; their preamble and header rows come back skipped.
// BancoPosta's "SALDO INIZIALE" and "SALDO FINALE" rows and Sparda's summary-table balance
// (row 5) read as money in under these rules: pinned here.
INSTANTIATE_TEST_SUITE_P(
    Statements, RealStatementsTest,
    ::testing::Values(
        Expected{"at-easybank-noheader-semicolon.csv",
                 std::nullopt,
                 10,
                 1,
                 "2014-01-01",
                 "-0.42",
                 10,
                 "2015-10-07",
                 "9.98",
                 "23.31",
                 "-1586.17",
                 {}},
        Expected{"at-ingdiba-soll-haben.csv",
                 std::nullopt,
                 6,
                 2,
                 "2013-12-31",
                 "12.23",
                 7,
                 "2013-08-13",
                 "10",
                 "542.53",
                 "-1534.56",
                 {}},
        Expected{"at-livebank-latin1-crlf-ragged.csv",
                 std::nullopt,
                 3,
                 2,
                 "2013-07-03",
                 "150",
                 5,
                 "2013-06-05",
                 "5000",
                 "5150",
                 "-100",
                 {3, 6, 7}},
        Expected{
            "at-oberbank-latin1.csv", std::nullopt, 5, 2, "2017-03-15", "-11", 6, "2017-03-15", "10", "21", "-30", {}},
        Expected{"ch-ubs-fr-apostrophe-thousands.csv",
                 user({R::ignore, R::ignore, R::ignore, R::date, R::description, R::description, R::description,
                       R::ignore, R::moneyOut, R::moneyIn, R::balance},
                      true, DateOrder::dmy),
                 3,
                 2,
                 "2019-03-31",
                 "-10",
                 4,
                 "2019-04-27",
                 "-200",
                 "240",
                 "-210",
                 {}},
        Expected{"de-c24-comma-euro-sign.csv",
                 std::nullopt,
                 3,
                 2,
                 "2025-12-05",
                 "-123.45",
                 4,
                 "2026-01-05",
                 "-50",
                 "123.45",
                 "-173.45",
                 {}},
        Expected{"de-ing-preamble-latin1.csv",
                 user({R::date, R::ignore, R::description, R::ignore, R::description, R::balance, R::ignore, R::amount},
                      true, DateOrder::dmy),
                 9,
                 11,
                 "2018-12-28",
                 "-5.5",
                 19,
                 "2018-12-09",
                 "-2.9",
                 "50",
                 "-228.6",
                 {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        Expected{"de-sparda-two-tables-latin1.csv",
                 user({R::date, R::ignore, R::description, R::amount, R::ignore}, false, DateOrder::dmy),
                 8,
                 5,
                 "2024-01-01",
                 "12345.67",
                 14,
                 "2024-02-11",
                 "-98.12",
                 "14777.77",
                 "-778.99",
                 {1, 2, 3, 4, 6, 7, 15}},
        Expected{"de-sparkasse-latin1-quoted.csv",
                 std::nullopt,
                 17,
                 2,
                 "2018-04-04",
                 "-22.59",
                 19,
                 "2018-03-21",
                 "-16.49",
                 "1410.22",
                 "-1303.05",
                 {11}},
        Expected{"es-santander-preamble-dateserials.xlsx",
                 user({R::date, R::ignore, R::description, R::amount, R::balance, R::ignore}, true, DateOrder::dmy),
                 1,
                 7,
                 "2023-10-26",
                 "-10.5",
                 7,
                 "2023-10-26",
                 "-10.5",
                 "0",
                 "-10.5",
                 {2, 3, 4, 5, 6}},
        Expected{"eu-revolut-datetime-zero-rows.csv",
                 std::nullopt,
                 8,
                 2,
                 "2022-01-02",
                 "-250",
                 10,
                 "2022-01-15",
                 "-73.58",
                 "500",
                 "-531.59",
                 {3}},
        Expected{"it-bancoposta-addebiti-accrediti.csv",
                 std::nullopt,
                 6,
                 2,
                 "2017-12-31",
                 "26851.95",
                 7,
                 "2018-01-31",
                 "28359.05",
                 "56461",
                 "-253.9",
                 {}},
        Expected{
            "it-fineco-preamble-entrate-uscite.xlsx",
            user({R::date, R::moneyIn, R::moneyOut, R::description, R::description, R::ignore}, false, DateOrder::dmy),
            2,
            6,
            "2024-12-31",
            "-9.99",
            7,
            "2024-12-31",
            "150.62",
            "150.62",
            "-9.99",
            {1, 2, 3, 4, 5}},
        Expected{"nl-asn-noheader-comma.csv",
                 user({R::date, R::ignore, R::ignore, R::description, R::ignore, R::ignore, R::ignore, R::ignore,
                       R::ignore, R::ignore, R::amount, R::ignore, R::ignore, R::ignore, R::ignore, R::ignore,
                       R::ignore, R::description, R::ignore},
                      false, DateOrder::dmy),
                 11,
                 1,
                 "2022-06-17",
                 "223.77",
                 11,
                 "2022-07-11",
                 "-560",
                 "3286.92",
                 "-3333.12",
                 {}},
        Expected{"ru-alfabank-cp1251.csv",
                 user({R::ignore, R::ignore, R::ignore, R::date, R::ignore, R::description, R::moneyIn, R::moneyOut},
                      true, DateOrder::dmy),
                 3,
                 2,
                 "2017-05-31",
                 "33123.56",
                 4,
                 "2017-05-03",
                 "-1500",
                 "33123.56",
                 "-1550",
                 {}},
        Expected{"ru-sberbank-utf8-bom.csv",
                 user({R::ignore, R::ignore, R::date, R::ignore, R::ignore, R::ignore, R::ignore, R::ignore,
                       R::description, R::ignore, R::ignore, R::amount},
                      true, DateOrder::dmy),
                 11,
                 2,
                 "2019-10-31",
                 "-4320.4",
                 12,
                 "2019-04-01",
                 "100.23",
                 "17209.24",
                 "-9870.41",
                 {}},
        Expected{"se-handelsbanken-preamble.xlsx",
                 user({R::date, R::ignore, R::description, R::amount, R::balance}, true, DateOrder::ymd),
                 2,
                 7,
                 "2025-01-02",
                 "-238",
                 8,
                 "2025-01-02",
                 "-228",
                 "0",
                 "-466",
                 {2, 3, 4, 5, 6}},
        Expected{
            "sg-dbs-preamble-textdates.csv",
            user({R::date, R::ignore, R::moneyOut, R::moneyIn, R::description, R::description}, false, DateOrder::dmy),
            9,
            6,
            "2020-05-06",
            "-34.65",
            14,
            "2020-05-01",
            "-4100",
            "0",
            "-16880.26",
            {1, 2, 3, 4, 5}},
        Expected{"uk-lloyds-debit-credit.csv",
                 std::nullopt,
                 12,
                 2,
                 "2024-01-15",
                 "-8.99",
                 13,
                 "2023-12-01",
                 "500",
                 "2500",
                 "-6381.99",
                 {}},
        Expected{"us-schwab-checking-title-lines.csv",
                 user({R::date, R::ignore, R::ignore, R::description, R::moneyOut, R::moneyIn, R::balance}, false,
                      DateOrder::mdy),
                 12,
                 5,
                 "2021-07-30",
                 "3",
                 16,
                 "2021-11-01",
                 "1234.56",
                 "34239.21",
                 "-11758.04",
                 {1, 2, 3, 4}}),
    [](const auto& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::erase_if(name, [](char c) { return c == '-'; });
        return name;
    });

// Unsigned amounts with the direction in a column of its own ("Af Bij", "CreditDebet",
// "Transaction Type"): importing them would book every line as money in, so they are refused.
TEST(RealStatementsRefusalTest, UnsignedAmountsWithADirectionColumnAreRefused) {
    const auto folder = statements();
    if (!folder) GTEST_SKIP() << "no shared test data";
    for (const char* file :
         {"nl-ing-semicolon-quoted-yyyymmdd.csv", "nl-knab-preamble-dc-column.csv", "us-mint-cr-only-lineends.csv"}) {
        SCOPED_TRACE(file);
        const auto read = readStatement(*folder / file);
        ASSERT_TRUE(std::holds_alternative<StatementRead>(read));
        const CSVTable& table = std::get<StatementRead>(read).table;
        EXPECT_NE(directionColumn(detect(table, false), table), std::nullopt);
    }
    EXPECT_EQ(StatementProblem::directionColumn().title, "Kelvo can\u2019t tell money in from money out");
}

} // namespace
} // namespace kelvo
