// The help page body cut into blocks: the forgiving line rules, merging across blank lines and
// the lines that only look like a list, a step or a table.

#include <gtest/gtest.h>

#include "HelpFixture.h"

#include "app/views/help/model/MarkdownBlock.h"

namespace kelvo {
namespace {

using B = MarkdownBlock;

// Parses help page bodies with MarkdownBlock::parse and compares the blocks with the expected
// list, in order and with their texts. A case holds a body and its blocks; the factories
// paragraph, heading, bullets, steps and table build the expected side, and q turns the UTF-8
// literals into strings. The cases come close to the borders between kinds of line, so a change to
// one rule usually shows up as a block of another kind or as two blocks where one was expected.
struct MarkdownCase {
    const char* name;
    const char* body;
    // An empty list means that the body gives no block at all, as with blank lines, a single bar
    // or a table made of nothing but a separator row.
    std::vector<MarkdownBlock> blocks;
};

QString q(const char* text) { return QString::fromUtf8(text); }

class MarkdownBlockTest : public ::testing::TestWithParam<MarkdownCase> {};

TEST_P(MarkdownBlockTest, ParsesTheBody) {
    const MarkdownCase& shown = GetParam();
    // The whole lists are compared, so a merge that fails shows as well: "- Item", a blank line
    // and "- Next" must give one block of two items, not two blocks of one.
    EXPECT_EQ(MarkdownBlock::parse(QString::fromUtf8(shown.body)), shown.blocks) << shown.name;
}

// Where a line fits two kinds, the mark at its start wins over a step's number: "#1. Setup" is a
// heading, "- 1. Setup" a bullet and "|1. a|" a table row. Blank lines end a paragraph but leave
// bullets, steps and tables open, so "- First", a blank line and "  continued here" make one item.
// That takes two spaces; one space or a tab starts a paragraph, and steps take no continuation. In
// a table the outer bars fall away and inner empty cells stay, so "||a||b||" gives a, an empty
// cell and b.
INSTANTIATE_TEST_SUITE_P(
    Lines, MarkdownBlockTest,
    ::testing::Values(
        MarkdownCase{"empty", "", {}},
        MarkdownCase{"blank lines only", "\n  \n\t\n", {}},
        MarkdownCase{"lines join with one space", "Line one\nLine two", {B::paragraph(q("Line one Line two"))}},
        MarkdownCase{"a blank line ends a paragraph", "One\n\nTwo", {B::paragraph(q("One")), B::paragraph(q("Two"))}},
        MarkdownCase{"heading", "## Bank feeds", {B::heading(q("Bank feeds"))}},
        MarkdownCase{"heading without a space", "#Bank", {B::heading(q("Bank"))}},
        MarkdownCase{"number signs alone", "###", {B::heading(q(""))}},
        MarkdownCase{"a heading ends a paragraph", "Text\n# Title\nMore",
             {B::paragraph(q("Text")), B::heading(q("Title")), B::paragraph(q("More"))}},
        MarkdownCase{"bullets merge across blank lines", "- Item\n\n- Next", {B::bullets({q("Item"), q("Next")})}},
        MarkdownCase{"text between bullets splits them", "- Item\nSome text\n- Next",
             {B::bullets({q("Item")}), B::paragraph(q("Some text")), B::bullets({q("Next")})}},
        MarkdownCase{"star bullets", "* One\n- Two", {B::bullets({q("One"), q("Two")})}},
        MarkdownCase{"no space after the dash", "-Item", {B::paragraph(q("-Item"))}},
        MarkdownCase{"a dash alone", "-", {B::paragraph(q("-"))}},
        MarkdownCase{"bold at the start is text", "**Bold** start", {B::paragraph(q("**Bold** start"))}},
        MarkdownCase{"the item keeps a second space", "-  Two spaces", {B::bullets({q(" Two spaces")})}},
        MarkdownCase{"continuation", "- First\n  continued here", {B::bullets({q("First continued here")})}},
        MarkdownCase{"continuation after a blank line", "- First\n\n  continued here",
             {B::bullets({q("First continued here")})}},
        MarkdownCase{"one space is no continuation", "- First\n continued",
             {B::bullets({q("First")}), B::paragraph(q("continued"))}},
        MarkdownCase{"a tab is no continuation", "- First\n\tcontinued",
             {B::bullets({q("First")}), B::paragraph(q("continued"))}},
        MarkdownCase{"steps drop their numbers", "3. Open the screen\n7. Close it",
             {B::steps({q("Open the screen"), q("Close it")})}},
        MarkdownCase{"steps merge across blank lines", "1. One\n\n2. Two", {B::steps({q("One"), q("Two")})}},
        MarkdownCase{"indented text after a step is text", "1. One\n  more", {B::steps({q("One")}), B::paragraph(q("more"))}},
        MarkdownCase{"no space after the stop", "1.Open", {B::paragraph(q("1.Open"))}},
        MarkdownCase{"a decimal number", "1.5 percent", {B::paragraph(q("1.5 percent"))}},
        MarkdownCase{"a stop without a number", ". Start", {B::paragraph(q(". Start"))}},
        MarkdownCase{"a year is a step", "2024. The year", {B::steps({q("The year")})}},
        MarkdownCase{"an Arabic-Indic digit", "٣. Open the screen", {B::steps({q("Open the screen")})}},
        MarkdownCase{"a heading first", "#1. Setup", {B::heading(q("1. Setup"))}},
        MarkdownCase{"a bullet first", "- 1. Setup", {B::bullets({q("1. Setup")})}},
        MarkdownCase{"a table row first", "|1. a|", {B::table({{q("1. a")}})}},
        MarkdownCase{"a table with its separator row", "| Key | Meaning |\n|---|:--:|\n| a | b |",
             {B::table({{q("Key"), q("Meaning")}, {q("a"), q("b")}})}},
        MarkdownCase{"doubled bars", "||a||b||", {B::table({{q("a"), q(""), q("b")}})}},
        MarkdownCase{"a separator of spaced marks", "| - | : |", {}},
        MarkdownCase{"one bar alone", "|", {}},
        MarkdownCase{"tables merge across a blank line", "| A |\n|---|\n| a |\n\n| B |\n|---|\n| b |",
             {B::table({{q("A")}, {q("a")}, {q("B")}, {q("b")}})}},
        MarkdownCase{"rows of different lengths", "| a | b | c |\n| d |", {B::table({{q("a"), q("b"), q("c")}, {q("d")}})}},
        MarkdownCase{"a markdown rule is text", "Above\n---\nBelow", {B::paragraph(q("Above --- Below"))}},
        MarkdownCase{"white space around lines is trimmed", "   Indented text  ", {B::paragraph(q("Indented text"))}}),
    test::caseName<MarkdownCase>);

} // namespace
} // namespace kelvo
