#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/CSVText.h"

namespace kelvo {
namespace {

// Memos, names and references come from bank statements, other programs and agents: a
// spreadsheet opening an export must show them, never run them, while amounts stay numbers.
TEST(CSVTextTest, GuardsTextASpreadsheetWouldRunQuotesWhatWouldBreakARowAndLeavesNumbers) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"plain memo", "plain memo"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"", ""},
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"a=1", "a=1"},
        {" =1", " =1"},
        // Plain numbers, as the exports write amounts, stay numbers.
        {"-1", "-1"},
        {"-1234.50", "-1234.50"},
        {"1234.50", "1234.50"},
        {"-0", "-0"},
        // Anything else that begins with a minus is text.
        {"-", "'-"},
        {"-1.", "'-1."},
        {"-.5", "'-.5"},
        {"-1.2.3", "'-1.2.3"},
        {"-5%", "'-5%"},
        {"-1e5", "'-1e5"},
        {"--1", "'--1"},
        {"-1,5", "\"'-1,5\""},
    };
    for (const auto& c : cases) EXPECT_EQ(csvField(c.field), c.written) << c.field;
}

TEST(CSVTextTest, RowsJoinTheirCellsAndEndWithALineFeed) {
    std::string text;
    appendCSVRow(text, std::vector<std::string>{"=A1", "-12.50", "rent, March"});
    appendCSVRow(text, std::vector<std::string>{});
    appendCSVRow(text, std::vector<std::string>{"", ""});
    EXPECT_EQ(text, "'=A1,-12.50,\"rent, March\"\n\n,\n");
}

} // namespace
} // namespace kelvo
