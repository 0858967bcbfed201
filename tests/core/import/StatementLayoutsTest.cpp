#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/import/StatementColumns.h"
#include "core/import/StatementFile.h"
#include "support/ProgramPaths.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// The layouts real bank exports come in, each as a small file written here: where the table
// starts, what each column holds, which rows are no transactions, and where detection must
// leave a column for the user rather than guess.

using R = ColumnRole;
using test::dec;

CSVTable statementTable(const char* text) { return CSVTable::parse(text); }

/// Each line as "row date amount text".
std::vector<std::string> described(const StatementLines& read) {
    std::vector<std::string> texts;
    for (const BankLine& line : read.lines) {
        texts.push_back(std::to_string(line.row) + " " + line.date.toString() + " " + line.amount.toString() + " " +
                        line.text);
    }
    return texts;
}

/// Each skipped row as "row: why".
std::vector<std::string> skippedWhy(const StatementLines& read) {
    std::vector<std::string> texts;
    for (const SkippedRow& row : read.skipped) texts.push_back(std::to_string(row.row) + ": " + reasonText(row));
    return texts;
}

TEST(StatementLayoutsTest, APreambleAboveTheHeaderIsPassedOver) {
    // Account holder, number and balances above the header once made the first line the
    // header, and nothing else was found.
    const CSVTable file = statementTable("Account holder;J. Smith\n"
                                         "Account number;NL00BANK0123456789\n"
                                         "Opening balance;01.03.2024;1.000,00\n"
                                         "Closing balance;31.03.2024;1.450,00\n"
                                         "Date;Description;Amount;Balance\n"
                                         "04.03.2024;Rent;-500,00;500,00\n"
                                         "15.03.2024;Customer payment;950,00;1.450,00\n");
    const StatementMapping mapping = detect(file, false);
    EXPECT_EQ(mapping.firstRow, 4);
    EXPECT_TRUE(mapping.hasHeader);
    EXPECT_EQ(mapping.roles, (std::vector{R::date, R::description, R::amount, R::balance}));
    const StatementLines read = lines(mapping, file);
    EXPECT_EQ(described(read),
              (std::vector<std::string>{"6 2024-03-04 -500 Rent", "7 2024-03-15 950 Customer payment"}));
    EXPECT_EQ(read.summary(), "Read 2 rows. Skipped 4: 4 above the table.");
}

TEST(StatementLayoutsTest, AHeaderWhoseTitlesHoldDigitsIsStillAHeader) {
    const CSVTable file = statementTable("Datum,Omschrijving-1,Omschrijving-2,Bedrag\n"
                                         "01-03-2024,Albert Heijn,Pinbetaling,-12.50\n"
                                         "02-03-2024,Werkgever,Salaris,2000.00\n");
    const StatementMapping mapping = detect(file, false);
    EXPECT_TRUE(mapping.hasHeader);
    EXPECT_EQ(mapping.roles, (std::vector{R::date, R::description, R::ignore, R::amount}));
    EXPECT_EQ(described(lines(mapping, file)),
              (std::vector<std::string>{"2 2024-03-01 -12.5 Albert Heijn", "3 2024-03-02 2000 Werkgever"}));
}

TEST(StatementLayoutsTest, AHeaderSplitOverTwoLinesAndTheBalanceAndTotalLinesBelow) {
    const CSVTable file = statementTable("Date,Transaction,Debit,Credit,Running\n"
                                         ",Details,Amount,Amount,Balance\n"
                                         ",Balance brought forward,,,100.00\n"
                                         "03/04/2024,Card shop,20.00,,80.00\n"
                                         "05/04/2024,Transfer from savings,,50.00,130.00\n"
                                         ",Total,20.00,50.00,\n"
                                         ",Closing balance,,,130.00\n");
    const StatementMapping mapping = detect(file, false);
    EXPECT_EQ(mapping.firstRow, 1);
    EXPECT_EQ(mapping.roles, (std::vector{R::date, R::description, R::moneyOut, R::moneyIn, R::balance}));
    const StatementLines read = lines(mapping, file);
    EXPECT_EQ(described(read),
              (std::vector<std::string>{"4 2024-04-03 -20 Card shop", "5 2024-04-05 50 Transfer from savings"}));
    EXPECT_EQ(skippedWhy(read),
              (std::vector<std::string>{"1: above the table", "3: balance line", "6: total line", "7: balance line"}));
}

TEST(StatementLayoutsTest, BalanceAndPendingRowsInsideTheDataAreNoTransactions) {
    const CSVTable file = statementTable("Date,Description,Amount,State\n"
                                         "01/03/2024,OPENING BALANCE,1200.00,\n"
                                         "02/03/2024,Coffee,-3.20,COMPLETED\n"
                                         "03/03/2024,BALANCE,1196.80,\n"
                                         "04/03/2024,Hotel,-120.00,PENDING\n"
                                         "05/03/2024,Balance transfer to card,-50.00,COMPLETED\n"
                                         "31/03/2024,Saldo per 31.03.2024,1146.80,\n");
    const StatementLines read = lines(detect(file, false), file);
    EXPECT_EQ(described(read),
              (std::vector<std::string>{"3 2024-03-02 -3.2 Coffee", "6 2024-03-05 -50 Balance transfer to card"}));
    EXPECT_EQ(read.summary(), "Read 2 rows. Skipped 4: 3 balance lines, 1 pending.");
}

TEST(StatementLayoutsTest, AHeaderlessFileWithMoneyInAndOutTakesThemFromItsRunningBalance) {
    // Tab-separated, no header, a junk line, money out and money in in separate columns: no
    // amount column was found at all. The running balance tells the two apart.
    const CSVTable file = statementTable("Export 2024-03\n"
                                         "01.03.2024\tRent\t500,00\t\t1.500,00\n"
                                         "02.03.2024\tInvoice 17\t\t1.200,00\t2.700,00\n"
                                         "03.03.2024\tCoffee\t3,50\t\t2.696,50\n"
                                         "04.03.2024\tRefund\t\t20,00\t2.716,50\n");
    const StatementMapping mapping = detect(file, false);
    EXPECT_FALSE(mapping.hasHeader);
    EXPECT_EQ(mapping.firstRow, 1);
    EXPECT_EQ(mapping.roles, (std::vector{R::date, R::description, R::moneyOut, R::moneyIn, R::balance}));
    EXPECT_EQ(described(lines(mapping, file)),
              (std::vector<std::string>{"2 2024-03-01 -500 Rent", "3 2024-03-02 1200 Invoice 17",
                                        "4 2024-03-03 -3.5 Coffee", "5 2024-03-04 20 Refund"}));

    // Without a balance nothing tells money in from money out: the columns are left for the
    // user, with a sentence that names them.
    const CSVTable bare = statementTable("01.03.2024\tRent\t500,00\t\n02.03.2024\tInvoice 17\t\t1.200,00\n"
                                         "03.03.2024\tCoffee\t3,50\t\n");
    const StatementMapping unsure = detect(bare, false);
    EXPECT_FALSE(isComplete(unsure));
    EXPECT_EQ(std::count(unsure.roles.begin(), unsure.roles.end(), R::moneyIn), 0);
    EXPECT_EQ(missingColumns(unsure, bare),
              "Set which of columns 3 and 4 holds the amount, or the money in and the money out (Kelvo can't tell "
              "them apart).");
}

TEST(StatementLayoutsTest, ARunningBalanceTellsWhichWayTheSignsGo) {
    // Amounts written as the bank books them (a deposit with a minus) beside the account's own
    // balance, which rises with the deposit: a minus is money in.
    const CSVTable file = statementTable("Date,Description,Amount,Balance\n"
                                         "01/03/2024,Salary,-1000.00,1100.00\n"
                                         "02/03/2024,Rent,500.00,600.00\n"
                                         "03/03/2024,Shop,20.00,580.00\n");
    const StatementMapping mapping = detect(file, false);
    EXPECT_EQ(mapping.signs, SignStyle::minusIsIn);
    EXPECT_EQ(lines(mapping, file).lines.front().amount, dec("1000"));
    // Written the usual way the same balance confirms a minus as money out.
    const CSVTable usual = statementTable("Date,Description,Amount,Balance\n01/03/2024,Salary,1000.00,1100.00\n"
                                          "02/03/2024,Rent,-500.00,600.00\n03/03/2024,Shop,-20.00,580.00\n");
    EXPECT_EQ(detect(usual, false).signs, SignStyle::minusIsOut);
}

struct DirectionCase {
    const char* file;
    std::vector<std::string> lines;
};

class UnsignedAmountsTest : public ::testing::TestWithParam<DirectionCase> {};

// Unsigned amounts whose direction another column gives, or a "CR" mark: every line once posted
// as money in.
TEST_P(UnsignedAmountsTest, TheDirectionColumnOrMarkSignsEachLine) {
    const CSVTable file = statementTable(GetParam().file);
    const StatementMapping mapping = detect(file, false);
    ASSERT_TRUE(isComplete(mapping));
    EXPECT_EQ(directionColumn(mapping, file), std::nullopt) << "the direction is read, not refused";
    EXPECT_EQ(directionProblem(mapping, file), std::nullopt);
    EXPECT_EQ(described(lines(mapping, file)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UnsignedAmountsTest,
    ::testing::Values(
        DirectionCase{"Date;Memo;D/C;Amount\n05.01.2024;Rent;D;500,00\n06.01.2024;Pay;C;10,00",
                      {"2 2024-01-05 -500 Rent", "3 2024-01-06 10 Pay"}},
        DirectionCase{"Datum;Naam;Af Bij;Bedrag (EUR)\n20240105;Huur;Af;500,00\n20240106;Klant;Bij;10,00",
                      {"2 2024-01-05 -500 Huur", "3 2024-01-06 10 Klant"}},
        DirectionCase{"Tanggal,Keterangan,Jumlah,D/K\n05/01/2024,Sewa,500.00,D\n06/01/2024,Gaji,10.00,K",
                      {"2 2024-01-05 -500 Sewa", "3 2024-01-06 10 Gaji"}},
        DirectionCase{"Date,Narrative,Value,Dr/Cr\n05/01/2024,Rent,500.00,Dr\n06/01/2024,Pay,10.00,Cr",
                      {"2 2024-01-05 -500 Rent", "3 2024-01-06 10 Pay"}},
        DirectionCase{"Date,Description,Amount,Transaction Type\n1/5/24,Rent,500.00,debit\n1/6/24,Pay,10.00,credit",
                      {"2 2024-05-01 -500 Rent", "3 2024-06-01 10 Pay"}},
        DirectionCase{"Buchungstag;Text;Betrag;S/H\n05.01.2024;Miete;500,00;S\n06.01.2024;Gehalt;10,00;H",
                      {"2 2024-01-05 -500 Miete", "3 2024-01-06 10 Gehalt"}},
        // A direction column that marks one way only: its empty cells are the other way.
        DirectionCase{"Date,Description,Amount,Type\n05/01/2024,Rent,500.00,DR\n06/01/2024,Pay,10.00,\n",
                      {"2 2024-01-05 -500 Rent", "3 2024-01-06 10 Pay"}},
        // A card statement marks credits with "CR": the unmarked amounts are spent.
        DirectionCase{"Date,Description,Amount\n05/01/2024,Grocer,45.00\n06/01/2024,Payment received,100.00 CR",
                      {"2 2024-01-05 -45 Grocer", "3 2024-01-06 100 Payment received"}}));

TEST(StatementLayoutsTest, AMappingThatMissesTheDirectionIsRefusedWithTheColumnNamed) {
    const CSVTable file = statementTable("Date;Memo;D/C;Amount\n05.01.2024;Rent;D;500,00\n06.01.2024;Pay;C;10,00");
    const StatementMapping old{
        {R::date, R::description, R::ignore, R::amount}, true, DateOrder::dmy, SignStyle::minusIsOut};
    EXPECT_EQ(directionColumn(old, file), 2u);
    const std::optional<StatementProblem> problem = directionProblem(old, file);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->title, "Kelvo can\u2019t tell money in from money out");
    EXPECT_EQ(problem->message, "This statement writes every amount without a sign, and the column \u201CD/C\u201D "
                                "says whether it is money in or out. Set that column as the direction and try again.");
    // A direction cell that names neither drops its row, with why.
    const CSVTable odd = statementTable("Date;Memo;D/C;Amount\n05.01.2024;Rent;D;500,00\n06.01.2024;Pay;?;10,00");
    const StatementMapping reading{
        {R::date, R::description, R::direction, R::amount}, true, DateOrder::dmy, SignStyle::minusIsOut};
    EXPECT_EQ(lines(reading, odd).summary(), "Read 1 row. Dropped 1: row 3 (no money in or out).");
}

TEST(StatementLayoutsTest, AMappingRememberedForABankFindsTheTableOfANewFile) {
    const StatementMapping remembered{
        {R::date, R::description, R::amount}, true, DateOrder::dmy, SignStyle::minusIsOut, 2};
    const CSVTable longer =
        statementTable("Export;2024\nIBAN;NL00\nKind;Giro\nDatum;Omschrijving;Bedrag\n01.03.2024;A;-1,00\n");
    EXPECT_EQ(rememberedFor(remembered, longer).firstRow, 3);
    EXPECT_EQ(lines(rememberedFor(remembered, longer), longer).lines.size(), 1u);
}

struct MarkedFileCase {
    const char* file;
    std::vector<ColumnRole> roles;
    std::vector<std::string> lines;
};

class MarkedAmountsTest : public ::testing::TestWithParam<MarkedFileCase> {};

// Files written here in the shapes real exports take: a card statement's amounts with a pound
// sign, its payments marked "CR" in an unnamed last column (the unmarked purchases once dropped
// for want of a direction); a statement whose one figure column carries "Dr" and "Cr" under a
// header that names credit and debit columns (once read as money in throughout).
TEST_P(MarkedAmountsTest, TheMarkGivesEachLineItsSign) {
    const auto read = readStatement(std::filesystem::path(test::sourceFolder()) / "tests/core/import/data" /
                                    GetParam().file);
    ASSERT_TRUE(std::holds_alternative<StatementRead>(read));
    const CSVTable& file = std::get<StatementRead>(read).table;
    const StatementMapping mapping = detect(file, false);
    ASSERT_TRUE(isComplete(mapping));
    EXPECT_EQ(mapping.roles, GetParam().roles);
    EXPECT_EQ(directionProblem(mapping, file), std::nullopt);
    const StatementLines result = lines(mapping, file);
    EXPECT_EQ(described(result), GetParam().lines);
    EXPECT_TRUE(result.skipped.empty()) << result.summary();
}

INSTANTIATE_TEST_SUITE_P(
    Files, MarkedAmountsTest,
    ::testing::Values(
        MarkedFileCase{"card-currency-signs.csv",
                       {R::date, R::description, R::amount, R::direction},
                       {"2 2025-01-02 -99.99 TESCO STORES 3217 LONDON", "3 2025-01-03 -6.25 COSTA COFFEE",
                        "4 2025-01-05 -12.4 TFL TRAVEL CH", "5 2025-01-09 1234.56 PAYMENT RECEIVED - THANK YOU",
                        "6 2025-01-11 -1020 AMAZON MARKETPLACE", "7 2025-01-14 -45.1 SAINSBURYS S/MKT",
                        "8 2025-01-18 -10.99 NETFLIX.COM", "9 2025-01-21 -3.5 BOOTS 1123"}},
        MarkedFileCase{"dr-cr-after-figure.csv",
                       {R::date, R::description, R::amount, R::moneyOut},
                       {"2 2024-02-03 -0.8 SMS ALERT CHARGES", "3 2024-02-05 -5 ATM WDL FEE",
                        "4 2024-02-09 15 REFUND UPI/4402", "5 2024-02-12 -2.5 DEBIT CARD ANNUAL FEE"}}),
    [](const auto& info) { return std::string(info.param.file[0] == 'c' ? "CardStatement" : "DrCrMarks"); });

struct DoubtCase {
    const char* name;
    const char* file;
    const char* missing;
};

class DoubtfulReadingTest : public ::testing::TestWithParam<DoubtCase> {};

// A row the guessed columns would drop though its amount cell holds something: detection asks,
// naming the column to check, rather than call the mapping complete and skip the row.
TEST_P(DoubtfulReadingTest, TheMappingIsLeftIncompleteWithTheColumnToCheck) {
    const CSVTable file = statementTable(GetParam().file);
    const StatementMapping mapping = detect(file, false);
    EXPECT_FALSE(isComplete(mapping));
    EXPECT_EQ(missingColumns(mapping, file), GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DoubtfulReadingTest,
    ::testing::Values(
        // Without a header the columns are guessed from their values, and a row that does not
        // read puts the guess in doubt.
        DoubtCase{"UnreadAmount",
                  "05/01/2024,Rent,-500.00\n06/01/2024,Shop,n/a\n07/01/2024,Pay,10.00\n08/01/2024,Fee,-1.00\n"
                  "09/01/2024,Tip,-2.00\n10/01/2024,Cab,-3.00\n",
                  "Set the amount column, or the money in and money out columns. Check column 3: row 2 holds "
                  "\u201Cn/a\u201D, which Kelvo can\u2019t read as an amount."},
        DoubtCase{"UnreadDate",
                  "05/01/2024,Rent,-500.00\n31/02/2024,Shop,-4.00\n07/03/2024,Pay,10.00\n08/03/2024,Fee,-1.00\n"
                  "09/03/2024,Tip,-2.00\n10/03/2024,Cab,-3.00\n",
                  "Set the date. Check column 1: row 2 holds \u201C31/02/2024\u201D, which Kelvo can\u2019t read as "
                  "a date."},
        DoubtCase{"UnknownDirection", "Date;Memo;D/C;Amount\n05.01.2024;Rent;D;500,00\n06.01.2024;Pay;?;10,00\n07.01.2024;Fee;C;5,00\n",
                  "Set the amount column, or the money in and money out columns. Check column 3 (\u201C"
                  "D/C\u201D): row 3 says \u201C?\u201D, neither money in nor money out."},
        DoubtCase{"EmptyDirection", "Date;Memo;D/C;Amount\n05.01.2024;Rent;D;500,00\n06.01.2024;Pay;;10,00\n07.01.2024;Fee;C;5,00\n",
                  "Set the amount column, or the money in and money out columns. Check column 3 (\u201C"
                  "D/C\u201D): row 3 leaves it empty, where other rows say money in or money out."}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the header's titles name the columns, a row that does not read under them is dropped and
// reported, and every other row is read: the titles are not taken back for one row.
TEST(StatementLayoutsTest, TitledColumnsStayWhenOneRowDoesNotRead) {
    struct Case {
        const char* name;
        const char* row;
        const char* summary;
    };
    const Case cases[] = {
        {"date n/a", "n/a,Shop,-4.00", "Read 20 rows. Dropped 1: row 22 (no date)."},
        {"no date", ",Shop,-4.00", "Read 20 rows. Dropped 1: row 22 (no date)."},
        {"impossible date", "31/02/2024,Shop,-4.00", "Read 20 rows. Dropped 1: row 22 (no date)."},
        {"amount n/a", "28/01/2024,Shop,n/a", "Read 20 rows. Dropped 1: row 22 (no amount)."},
    };
    for (const Case& c : cases) {
        std::string text = "Date,Description,Amount\n";
        for (int d = 1; d <= 20; ++d) text += std::to_string(d) + "/01/2024,Line " + std::to_string(d) + ",-1.50\n";
        text += std::string(c.row) + "\n";
        const CSVTable file = statementTable(text.c_str());
        const StatementMapping mapping = detect(file, false);
        EXPECT_EQ(mapping.roles, (std::vector<ColumnRole>{R::date, R::description, R::amount})) << c.name;
        EXPECT_EQ(lines(mapping, file).summary(), c.summary) << c.name;
    }
}

// Rows without an amount (notes, a line carried over) stay skipped: nothing there to ask about.
TEST(StatementLayoutsTest, ARowWithoutAnAmountIsSkippedWithoutAsking) {
    const CSVTable file =
        statementTable("Date,Memo,Amount\n05/01/2024,Rent,-500.00\n,continued from above,\n07/01/2024,Pay,10.00\n");
    const StatementMapping mapping = detect(file, false);
    ASSERT_TRUE(isComplete(mapping));
    EXPECT_EQ(lines(mapping, file).summary(), "Read 2 rows. Skipped 1: 1 note line.");
}

} // namespace
} // namespace kelvo
