/*
 * Checks how reply text is cut into paragraphs, lists, tables and code, and how a table is written
 * as CSV. The first test sends named texts through the parser and compares the whole block list,
 * so a change in order, count or content shows. The helpers that read a single line are then
 * called directly for their edge cases. The tests share no state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/chat/ChatBlock.h"

namespace kelvo {
namespace {

using Blocks = std::vector<ChatBlock>;
using Row = std::vector<std::string>;

struct BlockCase {
    const char* name;
    const char* text;
    // The full result in order; an empty list means the text yields no block at all.
    Blocks blocks;
};

TEST(ChatBlockTest, ParsesTheRepliesSubsetOfMarkdown) {
    const BlockCase cases[] = {
        {"empty", "", {}},
        {"two lines are one paragraph", "one\ntwo", {ChatBlock::paragraph("one\ntwo")}},
        {"a blank line parts them", "one\n\ntwo", {ChatBlock::paragraph("one"), ChatBlock::paragraph("two")}},
        {"bullets then numbers", "- a\n- b\n1. c\n2. d",
         {ChatBlock::bullets({"a", "b"}), ChatBlock::numbered({"c", "d"}, 1)}},
        {"a list keeps its first number", "3. x\n7. y", {ChatBlock::numbered({"x", "y"}, 3)}},
        {"an indented line continues the item", "- item\n  more", {ChatBlock::bullets({"item more"})}},
        {"an unindented line closes the list", "- item\nmore", {ChatBlock::bullets({"item"}), ChatBlock::paragraph("more")}},
        {"a list needs no blank line", "Intro\n- a", {ChatBlock::paragraph("Intro"), ChatBlock::bullets({"a"})}},
        {"headings are bold paragraphs", "## Word", {ChatBlock::paragraph("**Word**")}},
        {"a heading of marks alone is nothing", "###", {}},
        {"a hash right before a word", "#Word", {ChatBlock::paragraph("**Word**")}},
        {"a table with its separator row", "| A | B |\n|---|:-:|\n| 1 | 2 |", {ChatBlock::table({"A", "B"}, {{"1", "2"}})}},
        {"a table without it", "| A | B |\n| 1 | 2 |", {ChatBlock::table({"A", "B"}, {{"1", "2"}})}},
        {"a one-row table is a paragraph", "| Total | 12 |", {ChatBlock::paragraph("Total · 12")}},
        {"a header over a separator only", "| A | B |\n| --- | --- |", {ChatBlock::paragraph("A · B")}},
        {"a dash and a letter is data", "| H | I |\n| - | x |", {ChatBlock::table({"H", "I"}, {{"-", "x"}})}},
        {"dashes and an empty cell are data", "| H | I |\n| -- |  |", {ChatBlock::table({"H", "I"}, {{"--", ""}})}},
        {"a fence keeps indentation", "```swift\n  let x\n```", {ChatBlock::code("  let x")}},
        {"a fence never closed", "```\nx", {ChatBlock::code("x")}},
        {"text after a table closes it", "| A | B |\n| 1 | 2 |\nafter",
         {ChatBlock::table({"A", "B"}, {{"1", "2"}}), ChatBlock::paragraph("after")}},
        {"not numbered", "1.5 kg\n2026. year\n3.", {ChatBlock::paragraph("1.5 kg\n2026. year\n3.")}},
        {"ten with a parenthesis", "10) ten", {ChatBlock::numbered({"ten"}, 10)}},
    };
    // EXPECT lets the loop go on after a mismatch, and the name tells which case failed.
    for (const BlockCase& c : cases) EXPECT_EQ(ChatBlock::parse(c.text), c.blocks) << c.name;
}

TEST(ChatBlockTest, LineReaders) {
    // The outer pipes make no cells, but the gap between two inner ones does, so later cells keep
    // their column.
    EXPECT_EQ(ChatBlock::cells("| a || b |"), (Row{"a", "", "b"}));
    EXPECT_EQ(ChatBlock::cells("|"), (Row{""}));
    EXPECT_EQ(ChatBlock::bullet("-"), std::nullopt);
    // A leading star is not enough for a bullet, or a line opening in bold would lose its marks.
    EXPECT_EQ(ChatBlock::bullet("**bold**"), std::nullopt);
    EXPECT_EQ(ChatBlock::bullet("• dot "), "dot");
    EXPECT_EQ(ChatBlock::number("3. word"), (std::pair<int, std::string>{3, "word"}));
    // Four digits are refused, so a line that opens with a year stays text.
    EXPECT_EQ(ChatBlock::number("1000. x"), std::nullopt);
}

TEST(ChatBlockTest, CsvQuotesCommasAndQuotesAndDropsBold) {
    // Bold marks go first, then a comma or quote puts the cell in quotes, with inner quotes
    // doubled. The last row has no line break after it.
    EXPECT_EQ(ChatBlock::csv({"Name", "Amount"}, {{"**Acme, Inc**", "1,200.00"}, {"say \"hi\"", "plain text"}}),
              "Name,Amount\n\"Acme, Inc\",\"1,200.00\"\n\"say \"\"hi\"\"\",plain text");
}

// A table an agent wrote is pasted into spreadsheets: its cells must not run there.
TEST(ChatBlockTest, CsvGuardsCellsASpreadsheetWouldRun) {
    // The guard is an apostrophe before the text. It has to look at the cell without its bold
    // marks, since the stars hide the @. A plain negative number like -12.50 stays a number, while
    // -$5.00 is not one and is guarded.
    EXPECT_EQ(ChatBlock::csv({"Memo", "Amount"}, {{"=HYPERLINK(\"x\")", "-12.50"}, {"**@SUM(A1)**", "-$5.00"}}),
              "Memo,Amount\n\"'=HYPERLINK(\"\"x\"\")\",-12.50\n'@SUM(A1),'-$5.00");
}

} // namespace
} // namespace kelvo
