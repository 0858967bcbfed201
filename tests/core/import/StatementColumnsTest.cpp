#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "core/import/StatementColumns.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using R = ColumnRole;

CSVTable table(const char* text) { return CSVTable::parse(text); }
using test::dec;

struct HeaderCase {
    const char* text;
    std::vector<ColumnRole> roles;
};

class HeaderDetectionTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderDetectionTest, HeaderWordsGiveTheRoles) {
    const StatementMapping mapping = detect(table(GetParam().text), false);
    EXPECT_TRUE(mapping.hasHeader);
    EXPECT_EQ(mapping.roles, GetParam().roles);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderDetectionTest,
    ::testing::Values(HeaderCase{"Date,Description,Amount,Balance\n05/01/2024,Rent,-10,90",
                                 {R::date, R::description, R::amount, R::balance}},
                      HeaderCase{"Booking Date,Details,Paid In,Paid Out\n05/01/2024,Rent,,10",
                                 {R::date, R::description, R::moneyIn, R::moneyOut}},
                      HeaderCase{"Datum;Buchungstext;Betrag\n05.01.2024;Miete;-10",
                                 {R::date, R::description, R::amount}},
                      HeaderCase{"Fecha;Concepto;Importe\n05/01/2024;Renta;-10", {R::date, R::description, R::amount}},
                      HeaderCase{"Date,Text,Amount (EUR)\n05/01/2024,Rent,-10", {R::date, R::description, R::amount}},
                      HeaderCase{"Date,Date,Memo,Amount\n05/01/2024,05/01/2024,Rent,-10",
                                 {R::date, R::ignore, R::description, R::amount}},
                      HeaderCase{"Value Date,Memo,Value\n05/01/2024,Rent,-10", {R::date, R::description, R::amount}},
                      HeaderCase{"Date,Memo,Debit Amount,Running Balance (EUR)\n05/01/2024,Rent,10,90",
                                 {R::date, R::description, R::moneyOut, R::balance}}));

TEST(StatementDetectionTest, WithoutHeaderTheFallbacksFindDateAmountAndDescription) {
    const StatementMapping mapping =
        detect(table("05/01/2024,Coffee shop,-4.50\n06/01/2024,Book store,-12.00\n25/01/2024,Salary,1000"), false);
    EXPECT_FALSE(mapping.hasHeader);
    EXPECT_EQ(mapping.roles, (std::vector{R::date, R::description, R::amount}));
    EXPECT_EQ(mapping.dateOrder, DateOrder::dmy);
    EXPECT_EQ(mapping.signs, SignStyle::minusIsOut);
    EXPECT_TRUE(isComplete(mapping));
}

// The fallback once took the first column whose cells yield digits, so account numbers, card
// references and second date columns became the amount and were posted as money.
TEST(StatementDetectionTest, TheAmountFallbackTakesOnlyOneColumnOfWholeAmounts) {
    const StatementMapping withIBAN =
        detect(table("05.01.2024;NL00ASNB0123456789;Rent for the office in March;-500,00\n"
                     "06.01.2024;NL00ASNB0123456789;Payment from a customer;1.000,00"),
               false);
    EXPECT_EQ(withIBAN.roles, (std::vector{R::date, R::ignore, R::description, R::amount}));

    const StatementMapping masked =
        detect(table("05.01.2024;*6833;Corner shop;-5,00\n06.01.2024;*6833;Salary;10,00"), false);
    EXPECT_EQ(masked.roles[3], R::amount);
    EXPECT_EQ(masked.roles[1], R::ignore);

    const StatementMapping valueDate = detect(
        table(
            "05.01.2024;06.01.2024;Corner shop on Main Street;-5,00 EUR\n06.01.2024;07.01.2024;Monthly salary;10,00 EUR"),
        false);
    EXPECT_EQ(valueDate.roles, (std::vector{R::date, R::ignore, R::description, R::amount}));

    // Two columns of amounts (a balance beside the amount): no guess, the user decides.
    const StatementMapping two = detect(table("05.01.2024;Shop;-5.00;95.00\n06.01.2024;Pay;10.00;105.00"), false);
    EXPECT_FALSE(isComplete(two));
    EXPECT_EQ(std::count(two.roles.begin(), two.roles.end(), R::amount), 0);
}

// Without a header, a description that holds references (an invoice's, a card's, a plain
// number, "REF 4411") beside the amounts is no second column of amounts: the amounts are the
// column whose values read as money, on either side of it.
TEST(StatementDetectionTest, ReferencesInTheDescriptionLeaveTheAmountToTheColumnOfMoney) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> references{
        {"invoice numbers", {"INV12345", "INV12346", "INV12399"}},
        {"card numbers", {"4111 1111 1111 1111", "5500 0000 0000 0004", "4111 1111 1111 1111"}},
        {"card numbers written together", {"4111111111111111", "5500000000000004", "4111111111111111"}},
        {"plain numbers", {"12345", "12346", "880012"}},
        {"references", {"REF 4411", "REF 4412", "REF 90"}},
        {"references written together", {"REF4411", "TRX-4412", "PAY 90"}},
    };
    const std::vector<std::string> amounts{"-3.50", "1,200.00", "-12"};
    for (const auto& [name, texts] : references) {
        for (const bool amountLast : {true, false}) {
            SCOPED_TRACE(std::string(name) + (amountLast ? ", amounts last" : ", amounts first"));
            std::string text;
            for (std::size_t row = 0; row < texts.size(); ++row) {
                const std::string cells[] = {"0" + std::to_string(row + 5) + "/01/2024", "\"" + texts[row] + "\"",
                                             "\"" + amounts[row] + "\""};
                text += cells[0] + "," + (amountLast ? cells[1] + "," + cells[2] : cells[2] + "," + cells[1]) + "\n";
            }
            const CSVTable file = table(text.c_str());
            const StatementMapping mapping = detect(file, false);
            EXPECT_EQ(mapping.roles, amountLast ? (std::vector{R::date, R::description, R::amount})
                                                : (std::vector{R::date, R::amount, R::description}));
            const StatementLines read = lines(mapping, file);
            ASSERT_EQ(read.lines.size(), 3u);
            EXPECT_EQ(read.lines[0].amount, dec("-3.5"));
            EXPECT_EQ(read.lines[1].amount, dec("1200"));
            EXPECT_EQ(read.lines[0].text, texts[0]);
        }
    }
    // Two columns that read as money are still left for the user, whichever holds plain numbers
    // beside them.
    const StatementMapping two =
        detect(table("05/01/2024,12345,-3.50,96.50\n06/01/2024,12346,10.00,106.50\n07/01/2024,12399,-1.00,105.00"),
               false);
    EXPECT_EQ(std::count(two.roles.begin(), two.roles.end(), R::amount), 0);
}

TEST(StatementDetectionTest, AnEmptyTableGivesAnIncompleteMapping) {
    EXPECT_EQ(detect(CSVTable(), true), (StatementMapping{{}, false, DateOrder::ymd, SignStyle::minusIsOut}));
}

TEST(StatementDateOrderTest, TheFlagDecidesOnlyWhenEveryDateReadsBothWays) {
    const std::vector<std::string> ambiguous{"05/01/2024", "06/02/2024"};
    EXPECT_EQ(dateOrder(ambiguous, true), DateOrder::mdy);
    EXPECT_EQ(dateOrder(ambiguous, false), DateOrder::dmy);
    EXPECT_EQ(dateOrder(std::vector<std::string>{"05/01/2024", "25/01/2024"}, true), DateOrder::dmy);
    EXPECT_EQ(dateOrder(std::vector<std::string>{"01/25/2024"}, false), DateOrder::mdy);
    EXPECT_EQ(dateOrder(std::vector<std::string>{"2024-01-25"}, false), DateOrder::ymd);
    EXPECT_EQ(dateOrder(std::vector<std::string>{"Jan 5, 2024", ""}, true), DateOrder::ymd);
    EXPECT_EQ(dateOrder({}, true), DateOrder::ymd);
}

TEST(StatementLinesTest, RowsBecomeLinesAndUnreadableRowsAreReported) {
    const CSVTable statement = table("Date,Memo,Note,Amount,In,Out,Balance\n"
                                     "05/01/2024,Coffee,Shop,-4.50,,,95.50\n"
                                     "bad date,Rent,,-10,,,\n"
                                     "06/01/2024,Zero,,0,,,\n"
                                     "07/01/2024,,,,,-12.00,83.50\n"
                                     "08/01/2024,Both,,,20,5,\n"
                                     "09/01/2024,Empty,,,,,\n");
    StatementMapping mapping{{R::date, R::description, R::description, R::amount, R::moneyIn, R::moneyOut, R::balance},
                             true,
                             DateOrder::dmy,
                             SignStyle::minusIsOut};
    const StatementLines read = lines(mapping, statement);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[0], (BankLine{2, LocalDate(2024, 1, 5), "Coffee \xC2\xB7 Shop", dec("-4.5"), dec("95.5")}));
    // A minus in a money-out column still means money out.
    EXPECT_EQ(read.lines[1], (BankLine{5, LocalDate(2024, 1, 7), "", dec("-12"), dec("83.5")}));
    EXPECT_EQ(read.lines[2].amount, dec("15"));
    EXPECT_EQ(read.lines[2].balance, std::nullopt);
    EXPECT_EQ(read.skippedRows(), (std::vector{3, 4, 7}));
    EXPECT_EQ(read.summary(), "Read 3 rows. Skipped 1: 1 zero amount. Dropped 2: row 3 (no date), row 7 (no amount).");

    mapping.signs = SignStyle::minusIsIn;
    EXPECT_EQ(lines(mapping, statement).lines[0].amount, dec("4.5"));
    EXPECT_EQ(lines(mapping, statement).lines[1].amount, dec("-12"));

    mapping.hasHeader = false;
    EXPECT_EQ(lines(mapping, statement).skipped.front().row, 1);
    // The titles read as a row name a balance column, which makes no balance line of them.
    EXPECT_EQ(lines(mapping, statement).skipped.front().reason, SkipReason::note);
}

// Three digits after a single mark are decimals or thousands as the whole statement and its
// currency say, never by the cell alone.
TEST(StatementLinesTest, TheStatementAndItsCurrencyDecideTheDecimalMark) {
    const StatementMapping mapping{{R::date, R::description, R::amount, R::balance}, true, DateOrder::ymd,
                                   SignStyle::minusIsOut};
    const auto amounts = [&](const char* rows, std::optional<int> decimals) {
        std::vector<std::string> read;
        for (const BankLine& line : lines(mapping, table((std::string("Date,Text,Amount,Balance\n") + rows).c_str()),
                                          decimals)
                                        .lines) {
            read.push_back(line.amount.toString() + (line.balance ? " " + line.balance->toString() : ""));
        }
        return read;
    };
    const char* kuwaiti = "2026-03-02,Rent,-350.000,\n2026-03-03,Card refund,1.255,\n";
    using Read = std::vector<std::string>;
    EXPECT_EQ(amounts(kuwaiti, 3), (Read{"-350", "1.255"}));
    EXPECT_EQ(amounts(kuwaiti, 2), (Read{"-350000", "1255"}));
    // Another row, or the balance column, shows the point as the decimal mark.
    EXPECT_EQ(amounts("2026-03-02,Rent,-350.000,\n2026-03-03,Salary,\"1,255.500\",\n", 2),
              (Read{"-350", "1255.5"}));
    EXPECT_EQ(amounts("2026-03-02,Rent,-350.000,\"1,905.250\"\n", 0), (Read{"-350 1905.25"}));
    EXPECT_EQ(amounts("2026-03-02,Rent,-350.000,\n2026-03-03,Fee,-1.5,\n", 0), (Read{"-350", "-1.5"}));
    // A comma shown elsewhere makes the points group thousands, whatever the currency.
    EXPECT_EQ(amounts("2026-03-02,Rent,-350.000,\n2026-03-03,Fee,\"-1,50\",\n", 3), (Read{"-350000", "-1.5"}));
}

TEST(StatementLinesTest, DateOrderFixOffersTheOrderThatReadsTheMostLines) {
    const CSVTable statement = table("Date,Memo,Amount\n25/01/2024,A,1\n26/01/2024,B,2");
    StatementMapping mapping{{R::date, R::description, R::amount}, true, DateOrder::mdy, SignStyle::minusIsOut};
    EXPECT_EQ(dateOrderFix(mapping, statement), (DateOrderFix{DateOrder::dmy, 2}));
    mapping.dateOrder = DateOrder::dmy;
    EXPECT_EQ(dateOrderFix(mapping, statement), std::nullopt); // it reads already
    mapping.roles = {R::date, R::ignore, R::amount};
    mapping.dateOrder = DateOrder::mdy;
    EXPECT_EQ(dateOrderFix(mapping, statement), std::nullopt); // incomplete
}

TEST(StatementLinesTest, SamplesSkipTheHeaderAndEmptyCells) {
    const CSVTable statement = table("Date,Memo\n1,a\n2\n3,c\n4,d");
    const StatementMapping mapping{{R::date, R::description}, true, DateOrder::ymd, SignStyle::minusIsOut};
    EXPECT_EQ(samples(mapping, 1, statement, 2), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(samples(mapping, 5, statement, 9), std::vector<std::string>{});
}

// A short file with hundreds of columns of numbers and a running balance: trying every
// assignment of money in, money out and balance once took minutes (the cube of the columns).
// Past the limit the user is asked, the first columns named, and no assignment is tried.
TEST(StatementDetectionTest, ManyColumnsOfNumbersAreLeftForTheUserWithoutTryingThemAll) {
    for (const std::size_t numbers : {std::size_t{11}, std::size_t{12}, std::size_t{400}}) {
        std::string text = "Date,Memo";
        for (std::size_t column = 0; column < numbers; ++column) text += ",N" + std::to_string(column + 1);
        text += ",Balance\n";
        for (int row = 0; row < 6; ++row) {
            text += "0" + std::to_string(row + 1) + "/03/2024,Line " + std::to_string(row);
            for (std::size_t column = 0; column < numbers; ++column) {
                text += "," + std::to_string((row * 37 + static_cast<int>(column) * 11) % 500) + ".25";
            }
            text += "," + std::to_string(1000 + row) + ".00\n";
        }
        const CSVTable file = table(text.c_str());
        std::size_t trials = 0;
        const StatementMapping mapping = detect(file, false, DetectionControl{.balanceTrials = &trials});
        EXPECT_FALSE(isComplete(mapping)) << numbers;
        const std::size_t compared = numbers + 1; // with the balance
        if (compared <= balanceColumnLimit) {
            EXPECT_EQ(trials, compared * (compared - 1) * (compared - 1)) << numbers; // each way of each balance
        } else {
            EXPECT_EQ(trials, 0u) << numbers;
            EXPECT_EQ(missingColumns(mapping, file),
                      "Set which column holds the amount, or the money in and the money out: " +
                          std::to_string(numbers) + " columns hold numbers (3, 4, 5, 6, 7 and " +
                          std::to_string(numbers - 5) + " more), too many for Kelvo to tell apart by a running balance.");
        }
    }
}

// A detection the caller stops (the import sheet's Cancel) returns without its work: the flag is
// read in every loop over the columns, so nothing is given a role and no assignment is tried.
TEST(StatementDetectionTest, AStoppedDetectionReturnsWithoutItsWork) {
    const CSVTable file = table("Date,Memo,In,Out,Balance\n01/03/2024,Pay,100.00,,1100.00\n"
                                "02/03/2024,Rent,,500.00,600.00\n03/03/2024,Shop,,20.00,580.00\n");
    ASSERT_TRUE(isComplete(detect(file, false)));
    const std::atomic<bool> stop{true};
    std::size_t trials = 0;
    const StatementMapping stopped = detect(file, false, DetectionControl{.stop = &stop, .balanceTrials = &trials});
    EXPECT_EQ(stopped.roles, std::vector<ColumnRole>(5, ColumnRole::ignore));
    EXPECT_EQ(trials, 0u);
}

} // namespace
} // namespace kelvo
