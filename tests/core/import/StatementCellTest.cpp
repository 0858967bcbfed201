/*
 * Pins down how single statement cells and whole CSV texts are read, mostly through tables of
 * input and expected result that a parameterized test runs one by one. The order follows an
 * import: text is split into rows, the separator is chosen from the text itself, then cells are
 * read as amounts, dates, month names or direction words. An empty optional in a case means the
 * cell must be refused, not read as zero or as a default day. Amount reading is lenient and
 * isAmountOnly strict, so a change to one needs a look at the cases of the other.
 */
#include <gtest/gtest.h>

#include <utility>

#include <optional>
#include <string>
#include <vector>

#include "core/import/CSVTable.h"
#include "core/import/StatementCell.h"

namespace kelvo {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Text is given without a separator, because parse chooses one itself; rows hold the cells after
// trimming and unquoting.
struct TableCase {
    const char* text;
    Rows rows;
};

class CSVTableReadingTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(CSVTableReadingTest, GivesTheRows) { EXPECT_EQ(CSVTable::parse(GetParam().text).rows, GetParam().rows); }

// Quotes count only at the start of a cell, after blanks: ab"c keeps its quote, while "abc"def
// joins to abcdef. A quote that is never closed runs to the end of the text. Rows with nothing but
// blank cells, such as ",,,", are dropped, yet the empty last cell of "a,b," stays. The byte order
// mark and no-break spaces are stripped. Some literals are split in two because a hex escape
// swallows any hex digits that follow it, so \xBF followed by a would become one escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSVTableReadingTest,
    ::testing::Values(TableCase{"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                      TableCase{"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                      TableCase{"a,b\rc,d", {{"a", "b"}, {"c", "d"}}}, TableCase{"\"x, y\",z", {{"x, y", "z"}}},
                      TableCase{"\"say \"\"hi\"\"\",z", {{"say \"hi\"", "z"}}},
                      TableCase{"\"two\nlines\",z", {{"two\nlines", "z"}}},
                      TableCase{"  \"q\"  ,ab\"c", {{"q", "ab\"c"}}}, TableCase{"\"abc\"def,z", {{"abcdef", "z"}}},
                      TableCase{"a,b\n\n   \n,,,\nc,d", {{"a", "b"}, {"c", "d"}}}, TableCase{"a,b,", {{"a", "b", ""}}},
                      TableCase{"\xEF\xBB\xBF"
                                "a,b",
                                {{"a", "b"}}},
                      TableCase{"", {}}, TableCase{"\"open,\nrest", {{"open,\nrest"}}},
                      TableCase{"a,\xC2\xA0"
                                "b\xC2\xA0",
                                {{"a", "b"}}}));

// Separators inside quotes do not count, so the second case has one comma per line and no
// semicolon. Text without any candidate falls back to the comma.
TEST(CSVTableSeparatorTest, ChoosesTheCandidateThatRepeatsItsCount) {
    EXPECT_EQ(CSVTable::separator("a;b;c\nd;e;f\ng;h;i"), ';');
    EXPECT_EQ(CSVTable::separator("\"a;b\",c\n\"d;e\",f"), ',');
    EXPECT_EQ(CSVTable::separator("a,b;c"), ','); // a tie keeps the earlier candidate
    EXPECT_EQ(CSVTable::separator("abc\ndef"), ',');
    EXPECT_EQ(CSVTable::separator("a\tb\tc\nd\te\tf"), '\t');
    EXPECT_EQ(CSVTable::separator("a|b\nc|d"), '|');
    // The first line holds semicolons only: the decimal commas below it do not count.
    EXPECT_EQ(CSVTable::separator("x;y;z\n1;2,5;3\n4;5,5;6,1\n7;8;9,0"), ';');
}

// A title line without any separator used to make every candidate fail to score, so a
// semicolon file read as comma-separated and every row was cut wrong.
TEST(CSVTableSeparatorTest, ATitleLineWithoutSeparatorDoesNotHideTheTable) {
    const char* text = "Account statement\n\nDate;Text;Amount\n01.02.2024;Rent, March;-500,00\n02.02.2024;Pay;1,5\n";
    EXPECT_EQ(CSVTable::separator(text), ';');
    // Row 2 is the first booking: the title is row 0, the blank line is dropped, and the header is
    // row 1. The comma in "Rent, March" stays inside its cell.
    EXPECT_EQ(CSVTable::parse(text).rows[2], (std::vector<std::string>{"01.02.2024", "Rent, March", "-500,00"}));
    EXPECT_EQ(CSVTable::separator("   \na;b\nc;d"), ';');
}

// Rows keep their own lengths, so the width is a maximum over them, and 0 for a table without
// rows.
TEST(CSVTableTest, ColumnCountIsTheLongestRow) {
    EXPECT_EQ(CSVTable::parse("a\nb,c,d\ne,f").columnCount(), 3u);
    EXPECT_EQ(CSVTable().columnCount(), 0u);
}

// The expected amount is text so that Decimal can parse it exactly, with no rounding through a
// floating-point literal.
struct AmountCase {
    const char* text;
    std::optional<const char*> amount;
};

class StatementAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(StatementAmountTest, ReadsTheCell) {
    const auto read = StatementCell::amount(GetParam().text);
    if (!GetParam().amount) {
        // The message is built only when the expectation fails, which is when read holds a value,
        // so the dereference never meets an empty optional.
        EXPECT_EQ(read, std::nullopt) << *read;
    } else {
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, *Decimal::parse(*GetParam().amount));
    }
}

// With one separator, exactly three digits after it mean thousands, so 1,234 is 1234, while 12,5
// and 1.2345 are decimals; a leading zero makes 0,125 a decimal as well. With both kinds the last
// one is the decimal point, unless three digits follow it: 1,234.567 gives 1234567. Negative signs
// cancel in pairs, so (-45) is 45. A debit mark makes the amount negative, but a credit mark
// leaves a minus in place: -5.00 Cr is -5. A minus between digits refuses the cell, while slashes
// are dropped, so a date like 05/01/2024 still yields a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatementAmountTest,
    ::testing::Values(AmountCase{"1,234.56", "1234.56"}, AmountCase{"1.234,56", "1234.56"},
                      AmountCase{"1 234,56", "1234.56"}, AmountCase{"1,234", "1234"}, AmountCase{"1.234", "1234"},
                      AmountCase{"0,125", "0.125"}, AmountCase{"12,5", "12.5"}, AmountCase{"1.2345", "1.2345"},
                      AmountCase{"1,234.567", "1234567"}, AmountCase{"(45.00)", "-45"}, AmountCase{"45.00-", "-45"},
                      AmountCase{"45.00 DR", "-45"}, AmountCase{"-45", "-45"},
                      AmountCase{"\xE2\x88\x92"
                                 "45",
                                 "-45"},
                      AmountCase{"EUR -45", "-45"}, AmountCase{"$-45", "-45"}, AmountCase{"45 CR", "45"},
                      AmountCase{"45 cr", "45"}, AmountCase{"+45", "45"}, AmountCase{"(-45)", "45"},
                      AmountCase{"--45", "45"}, AmountCase{"11'373.94", "11373.94"},
                      AmountCase{"-123,45 \xE2\x82\xAC", "-123.45"}, AmountCase{"05/01/2024", "5012024"},
                      AmountCase{"", std::nullopt}, AmountCase{"-", std::nullopt}, AmountCase{"abc", std::nullopt},
                      AmountCase{"5-3", std::nullopt}, AmountCase{"2024-01-05", std::nullopt},
                      AmountCase{"\xD9\xA1\xD9\xA2", std::nullopt},
                      // Currency signs, codes and words before or after the figure, the sign on
                      // either side of them.
                      AmountCase{"\xC2\xA3" "99.99", "99.99"}, AmountCase{"+ \xC2\xA3" "1,234.56", "1234.56"},
                      AmountCase{"-\xC2\xA3" "5.00", "-5"}, AmountCase{"\xC2\xA3-5.00", "-5"},
                      AmountCase{"\xC2\xA3" "5.00-", "-5"}, AmountCase{"\xC2\xA3 (5.00)", "-5"},
                      AmountCase{"R$ 1.234,56", "1234.56"}, AmountCase{"1.234,56 kr", "1234.56"},
                      AmountCase{"CHF 1'234.50", "1234.5"}, AmountCase{"12 USD", "12"},
                      AmountCase{"\xE2\x82\xB9" "1,20,000.00", "120000"}, AmountCase{"\xC2\xA5" "1,200", "1200"},
                      // A direction mark after or before the figure, any case, with or without a blank.
                      AmountCase{"0.80Dr", "-0.8"}, AmountCase{"15.00Cr", "15"}, AmountCase{"2.50 dr", "-2.5"},
                      AmountCase{"12.50 D", "-12.5"}, AmountCase{"12.50C", "12.5"}, AmountCase{"Dr 5.00", "-5"},
                      AmountCase{"CR15.00", "15"}, AmountCase{"D 5,00", "-5"}, AmountCase{"-5.00 Cr", "-5"},
                      AmountCase{"\xC2\xA3" "6.25 DR", "-6.25"},
                      // Letters that are no mark: a code, a reference.
                      AmountCase{"12.50 CAD", "12.5"}, AmountCase{"D12345", "12345"}));

// Which cells are amounts and nothing else, as detection asks of a column.
TEST(StatementAmountOnlyTest, CurrencyAndMarksAtEitherEndStillMakeAnAmount) {
    // Blanks may group digits when each group after the first has three, so 12 345 passes.
    // Currency signs, codes and short words such as kr may stand at either end, with or without a
    // blank.
    for (const char* cell : {"\xC2\xA3" "99.99", "+ \xC2\xA3" "1,234.56", "R$ 1.234,56", "US$12.00", "1.234,56 kr",
                             "1.234,56 kr.", "CHF 1'234.50", "12 USD", "\xE2\x82\xAC 12,50", "12,50\xE2\x82\xAC",
                             "0.80Dr", "15.00 Cr", "Dr 5.00", "12.50 D", "(45.00)", "1 234,56 z\xC5\x82",
                             "1 234 567,89", "12 345", "-1\xC2\xA0" "234,50"}) {
        EXPECT_TRUE(StatementCell::isAmountOnly(cell)) << cell;
    }
    // Several of these do yield a number through amount(), such as 05/01/2024 and D12345, which
    // would let a date or reference column pass for amounts. Groups of four digits, as in card
    // numbers, are refused, and so is a word that is no currency, such as "pieces".
    for (const char* cell : {"Fee 1", "D12345", "Omschrijving-1", "*6833", "NL91ABNA0417164300", "05/01/2024",
                             "Card 12", "12 pieces", "Fee $1", "INV12345", "REF 4411", "4111 1111 1111 1111",
                             "12 3456"}) {
        EXPECT_FALSE(StatementCell::isAmountOnly(cell)) << cell;
    }
    // The result has three states: true for money in, false for money out, and empty when there is
    // no mark. A minus sign is no mark, so -45.00 gives the empty result and its sign is left to
    // amount().
    EXPECT_EQ(StatementCell::directionMark("0.80Dr"), false);
    EXPECT_EQ(StatementCell::directionMark("Cr 15.00"), true);
    EXPECT_EQ(StatementCell::directionMark("12 USD"), std::nullopt);
    EXPECT_EQ(StatementCell::directionMark("-45.00"), std::nullopt);
}

// The order is the reading chosen for the whole column; cases whose text settles the order by
// itself pair it with a different one to show that it is then ignored.
struct DateCase {
    const char* text;
    DateOrder order;
    std::optional<const char*> date;
};

class StatementDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(StatementDateTest, ReadsTheCell) {
    const auto read = StatementCell::date(GetParam().text, GetParam().order);
    if (!GetParam().date) {
        EXPECT_EQ(read, std::nullopt);
    } else {
        EXPECT_EQ(read, LocalDate::fromISO(*GetParam().date));
    }
}

// A leading four-digit year or a month name settles the order, so 2024-01-05 reads the same under
// mdy. Otherwise the order decides: 05/01/2024 is 5 January under dmy, 1 May under mdy, and
// refused under ymd. Two-digit years fall in the 2000s, so 99 is 2099. A time after the date is
// ignored, except after the compact 20240105 form, which must stand alone. Impossible days, the
// years 1899 and 2201, weekday names and a number too long for an integer are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatementDateTest,
    ::testing::Values(
        DateCase{"2024-01-05", DateOrder::mdy, "2024-01-05"}, DateCase{"2024/1/5", DateOrder::dmy, "2024-01-05"},
        DateCase{"05/01/2024", DateOrder::dmy, "2024-01-05"}, DateCase{"05/01/2024", DateOrder::mdy, "2024-05-01"},
        DateCase{"05/01/2024", DateOrder::ymd, std::nullopt}, DateCase{"5.1.24", DateOrder::dmy, "2024-01-05"},
        DateCase{"05/01/99", DateOrder::dmy, "2099-01-05"},
        DateCase{"2024-01-05T10:30:00", DateOrder::ymd, "2024-01-05"},
        DateCase{"05/01/2024 10:30", DateOrder::dmy, "2024-01-05"}, DateCase{"20240105", DateOrder::dmy, "2024-01-05"},
        DateCase{"20240105 10:30", DateOrder::dmy, std::nullopt}, DateCase{"5 Jan 2024", DateOrder::mdy, "2024-01-05"},
        DateCase{"Jan 5, 2024", DateOrder::dmy, "2024-01-05"}, DateCase{"5-jan-24", DateOrder::dmy, "2024-01-05"},
        DateCase{"5 janv. 2024", DateOrder::dmy, "2024-01-05"}, DateCase{"5 oct 2024", DateOrder::dmy, "2024-10-05"},
        DateCase{"June 5, 2024", DateOrder::dmy, "2024-06-05"}, DateCase{"Sept 5 2024", DateOrder::dmy, "2024-09-05"},
        DateCase{"2024 jan 5", DateOrder::dmy, "2024-01-05"}, DateCase{"5 MÄRZ 2024", DateOrder::dmy, "2024-03-05"},
        DateCase{"Mon 5 Jan 2024", DateOrder::dmy, std::nullopt}, DateCase{"31/02/2024", DateOrder::dmy, std::nullopt},
        DateCase{"1899-12-31", DateOrder::ymd, std::nullopt}, DateCase{"2201-01-01", DateOrder::ymd, std::nullopt},
        DateCase{"13/13/2024", DateOrder::dmy, std::nullopt}, DateCase{"", DateOrder::ymd, std::nullopt},
        DateCase{"99999999999999999999/1/1", DateOrder::ymd, std::nullopt}));

// The month names live as long as the table that points at them: every one of them reads (the
// names once died with the statement that built the table, which a sanitizer run reports).
TEST(StatementMonthTest, EveryMonthNameReadsAsItsMonth) {
    // Names from several languages share one table, so a spelling can belong to one month only:
    // "mar" is March in each of them. Accented letters are written as escapes, which keeps the
    // expected bytes independent of how an editor saves the file.
    const std::vector<std::pair<int, std::vector<const char*>>> names{
        {1, {"jan", "january", "januari", "enero", "janvier", "januar", "janeiro", "ene", "janv", "j\u00E4n"}},
        {2, {"feb", "february", "februari", "febrero", "f\u00E9vrier", "februar", "fevereiro", "f\u00E9vr", "fev"}},
        {3, {"mar", "march", "maret", "marzo", "mars", "m\u00E4rz", "mar\u00E7o", "m\u00E4r"}},
        {4, {"apr", "april", "abril", "avril", "abr", "avr"}},
        {5, {"may", "mei", "mayo", "mai", "maio"}},
        {6, {"jun", "june", "juni", "junio", "juin", "junho"}},
        {7, {"jul", "july", "juli", "julio", "juillet", "julho", "juil"}},
        {8, {"aug", "august", "agustus", "agosto", "ao\u00FBt", "ago", "agu", "ao\u00FB"}},
        {9, {"sep", "sept", "september", "septiembre", "septembre", "setembro", "set"}},
        {10, {"oct", "october", "oktober", "octubre", "octobre", "outubro", "okt", "out"}},
        {11, {"nov", "november", "noviembre", "novembre", "novembro"}},
        {12,
         {"dec", "december", "desember", "diciembre", "d\u00E9cembre", "dezember", "dezembro", "des", "dic", "d\u00E9c",
          "dez"}}};
    std::size_t count = 0;
    for (const auto& [month, list] : names) {
        for (const char* name : list) {
            EXPECT_EQ(StatementCell::month(name), month) << name;
            // The same name is read again inside a full date, which shows that splitting the cell
            // keeps accented letters whole and that the day and year around the name are found.
            EXPECT_EQ(StatementCell::date(std::string("5 ") + name + " 2024", DateOrder::dmy),
                      LocalDate(2024, month, 5))
                << name;
            ++count;
        }
    }
    // Guards the list above: a name deleted by accident would otherwise go unnoticed, since the
    // loop checks just what is there. Adding a name means raising this number.
    EXPECT_EQ(count, 90u);
    // Names match whole, not by prefix, even though "jan" and "january" both exist.
    EXPECT_EQ(StatementCell::month("janu"), std::nullopt);
}

// These are cells that hold nothing but the direction, in contrast to directionMark, which looks
// beside a figure. Case is ignored and the word must match in full: "db" and "Debit" mean money
// out, but "DEB" means nothing. The German pair is easy to swap: S and Soll are money out, H and
// Haben money in. A lone plus or minus counts here, although amount() refuses a lone minus.
TEST(StatementDirectionTest, DirectionWordsSayMoneyInOrOut) {
    for (const char* in : {"C", "cr", "Credit", "K", "Bij", "H", "Haben", "+"})
        EXPECT_EQ(StatementCell::direction(in), true) << in;
    for (const char* out : {"D", "DR", "db", "Debit", "Debet", "Af", "S", "Soll", "-"})
        EXPECT_EQ(StatementCell::direction(out), false) << out;
    // An unknown word gives an empty result, not false, so a column of card types is not read as
    // money out.
    for (const char* neither : {"", "DEB", "Card", "x"})
        EXPECT_EQ(StatementCell::direction(neither), std::nullopt) << neither;
}

} // namespace
} // namespace kelvo
