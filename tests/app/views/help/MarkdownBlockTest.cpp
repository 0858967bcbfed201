// The help page body cut into blocks: the forgiving line rules, merging across blank lines and
// the lines that only look like a list, a step or a table.

#include <gtest/gtest.h>

#include "HelpFixture.h"

#include "app/views/help/model/MarkdownBlock.h"

namespace kelvo {
namespace {

using B = MarkdownBlock;

struct Case {
    const char* name;
    const char* body;
    std::vector<MarkdownBlock> blocks;
};

QString q(const char* text) { return QString::fromUtf8(text); }

class MarkdownBlockTest : public ::testing::TestWithParam<Case> {};

TEST_P(MarkdownBlockTest, ParsesTheBody) {
    const Case& shown = GetParam();
    EXPECT_EQ(MarkdownBlock::parse(QString::fromUtf8(shown.body)), shown.blocks) << shown.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MarkdownBlockTest,
    ::testing::Values(
        Case{"empty", "", {}},
        Case{"blank lines only", "\n  \n\t\n", {}},
        Case{"lines join with one space", "Line one\nLine two", {B::paragraph(q("Line one Line two"))}},
        Case{"a blank line ends a paragraph", "One\n\nTwo", {B::paragraph(q("One")), B::paragraph(q("Two"))}},
        Case{"heading", "## Bank feeds", {B::heading(q("Bank feeds"))}},
        Case{"heading without a space", "#Bank", {B::heading(q("Bank"))}},
        Case{"number signs alone", "###", {B::heading(q(""))}},
        Case{"a heading ends a paragraph", "Text\n# Title\nMore",
             {B::paragraph(q("Text")), B::heading(q("Title")), B::paragraph(q("More"))}},
        Case{"bullets merge across blank lines", "- Item\n\n- Next", {B::bullets({q("Item"), q("Next")})}},
        Case{"text between bullets splits them", "- Item\nSome text\n- Next",
             {B::bullets({q("Item")}), B::paragraph(q("Some text")), B::bullets({q("Next")})}},
        Case{"star bullets", "* One\n- Two", {B::bullets({q("One"), q("Two")})}},
        Case{"no space after the dash", "-Item", {B::paragraph(q("-Item"))}},
        Case{"a dash alone", "-", {B::paragraph(q("-"))}},
        Case{"bold at the start is text", "**Bold** start", {B::paragraph(q("**Bold** start"))}},
        Case{"the item keeps a second space", "-  Two spaces", {B::bullets({q(" Two spaces")})}},
        Case{"continuation", "- First\n  continued here", {B::bullets({q("First continued here")})}},
        Case{"continuation after a blank line", "- First\n\n  continued here",
             {B::bullets({q("First continued here")})}},
        Case{"one space is no continuation", "- First\n continued",
             {B::bullets({q("First")}), B::paragraph(q("continued"))}},
        Case{"a tab is no continuation", "- First\n\tcontinued",
             {B::bullets({q("First")}), B::paragraph(q("continued"))}},
        Case{"steps drop their numbers", "3. Open the screen\n7. Close it",
             {B::steps({q("Open the screen"), q("Close it")})}},
        Case{"steps merge across blank lines", "1. One\n\n2. Two", {B::steps({q("One"), q("Two")})}},
        Case{"indented text after a step is text", "1. One\n  more", {B::steps({q("One")}), B::paragraph(q("more"))}},
        Case{"no space after the stop", "1.Open", {B::paragraph(q("1.Open"))}},
        Case{"a decimal number", "1.5 percent", {B::paragraph(q("1.5 percent"))}},
        Case{"a stop without a number", ". Start", {B::paragraph(q(". Start"))}},
        Case{"a year is a step", "2024. The year", {B::steps({q("The year")})}},
        Case{"an Arabic-Indic digit", "٣. Open the screen", {B::steps({q("Open the screen")})}},
        Case{"a heading first", "#1. Setup", {B::heading(q("1. Setup"))}},
        Case{"a bullet first", "- 1. Setup", {B::bullets({q("1. Setup")})}},
        Case{"a table row first", "|1. a|", {B::table({{q("1. a")}})}},
        Case{"a table with its separator row", "| Key | Meaning |\n|---|:--:|\n| a | b |",
             {B::table({{q("Key"), q("Meaning")}, {q("a"), q("b")}})}},
        Case{"doubled bars", "||a||b||", {B::table({{q("a"), q(""), q("b")}})}},
        Case{"a separator of spaced marks", "| - | : |", {}},
        Case{"one bar alone", "|", {}},
        Case{"tables merge across a blank line", "| A |\n|---|\n| a |\n\n| B |\n|---|\n| b |",
             {B::table({{q("A")}, {q("a")}, {q("B")}, {q("b")}})}},
        Case{"rows of different lengths", "| a | b | c |\n| d |", {B::table({{q("a"), q("b"), q("c")}, {q("d")}})}},
        Case{"a markdown rule is text", "Above\n---\nBelow", {B::paragraph(q("Above --- Below"))}},
        Case{"white space around lines is trimmed", "   Indented text  ", {B::paragraph(q("Indented text"))}}),
    test::caseName<Case>);

} // namespace
} // namespace kelvo
