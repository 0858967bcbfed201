#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "core/import/NumberMarks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
using P = DecimalMark;

// What one figure says of its decimal mark, on its own.
TEST(NumberMarksTest, AFigureShowsItsMarkOrLeavesItOpen) {
    struct Case {
        const char* text;
        std::optional<DecimalMark> shown;
        std::optional<DecimalMark> open;
    };
    const Case cases[] = {
        {"1,255.500", P::point, std::nullopt},   {"1.255,50", P::comma, std::nullopt},
        {"12.50", P::point, std::nullopt},       {"-12,5", P::comma, std::nullopt},
        {"1.234.567", P::comma, std::nullopt},   {"1,234,567", P::point, std::nullopt},
        {"0.125", P::point, std::nullopt},       {"8301.158", P::point, std::nullopt},
        {"1'234.567", P::point, std::nullopt},   {"1.255", std::nullopt, P::point},
        {"-350.000", std::nullopt, P::point},    {"(1,250) DR", std::nullopt, P::comma},
        {"KWD 999.999", std::nullopt, P::point}, {"1255", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},     {"2024-01-05", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const StatementCell::MarkShown mark = StatementCell::markShown(c.text);
        EXPECT_EQ(mark.shown, c.shown) << c.text;
        EXPECT_EQ(mark.open, c.open) << c.text;
    }
}

// Read with a known mark: the other one groups; a figure the mark does not fit reads on its own.
TEST(NumberMarksTest, AKnownMarkReadsEveryFigureTheSameWay) {
    struct Case {
        const char* text;
        DecimalMark mark;
        const char* value;
    };
    const Case cases[] = {
        {"1.255", P::point, "1.255"},      {"-350.000", P::point, "-350"},  {"1,255.500", P::point, "1255.5"},
        {"1,255", P::point, "1255"},       {"1.255", P::comma, "1255"},     {"1.255,5", P::comma, "1255.5"},
        {"(2,500) DR", P::comma, "2.5"},   {"1.234.567", P::point, "1234567"}, {"12", P::point, "12"},
        {"1.234,56", P::point, "1234.56"},
    };
    for (const Case& c : cases) EXPECT_EQ(StatementCell::amount(c.text, c.mark), dec(c.value)) << c.text;
}

NumberMarks marksOf(std::initializer_list<std::string_view> cells) {
    NumberMarks marks;
    for (const std::string_view cell : cells) marks.add(cell);
    return marks;
}

// The cells decide together; where they leave the mark open, the currency's decimals decide.
TEST(NumberMarksTest, TheCellsTogetherAndThenTheCurrencyDecide) {
    struct Case {
        std::initializer_list<std::string_view> cells;
        int decimals;
        std::optional<DecimalMark> mark;
    };
    const Case cases[] = {
        {{"-350.000", "1.255"}, 3, P::point},            // Kuwaiti dinars
        {{"-350.000", "1.255"}, 2, P::comma},            // euros: the points group thousands
        {{"-350.000", "1.255"}, 0, P::comma},            // yen
        {{"-350.000", "1.255", "1,255.500"}, 2, P::point}, // another row shows the point
        {{"-350.000", "1.255", "12,50"}, 3, P::comma},     // another row shows the comma
        {{"1.255", "7.5"}, 0, P::point},
        {{"12", "-40"}, 2, std::nullopt},                  // nothing to decide
        {{"12.50", "12,50"}, 2, std::nullopt},             // the rows disagree: each reads on its own
        {{"1.255", "1,255"}, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        const NumberMarks marks = marksOf(c.cells);
        EXPECT_EQ(amountMark(marks, c.decimals), c.mark) << *c.cells.begin() << " " << c.decimals;
    }
    EXPECT_TRUE(marksOf({"1.255"}).anyOpen());
    EXPECT_EQ(marksOf({"1.255"}).open(), P::point);
    EXPECT_EQ(marksOf({"1.255", "3.25"}).open(), std::nullopt);
    NumberMarks column = marksOf({"1.125"});
    column.add(marksOf({"101.25"}));
    EXPECT_EQ(column.shown(), P::point);
}

} // namespace
} // namespace kelvo
