// The inline styles of help texts: what is styled, what stays text, and that nothing in a page
// becomes a link or markup of the platform.

#include <gtest/gtest.h>

#include "HelpFixture.h"

#include "app/views/help/model/HelpInline.h"

namespace kelvo {
namespace {

// Runs a help text through helpRuns and compares the list of styled runs with the expected one. A
// case pairs the text with its runs, the small helpers build runs of one style, and the
// parameterized test goes through the cases one by one.
struct Case {
    const char* name;
    const char* text;
    std::vector<HelpRun> runs;
};

// After the text, HelpRun takes its flags by position: strong, emphasis, code. Flags left out keep
// their defaults, so a plain run gives none.
HelpRun plain(const char* text) { return HelpRun{QString::fromUtf8(text)}; }
HelpRun strong(const char* text) { return HelpRun{QString::fromUtf8(text), true}; }
HelpRun emphasis(const char* text) { return HelpRun{QString::fromUtf8(text), false, true}; }
HelpRun code(const char* text) { return HelpRun{QString::fromUtf8(text), false, false, true}; }

class HelpInlineTest : public ::testing::TestWithParam<Case> {};

TEST_P(HelpInlineTest, ReadsTheRuns) {
    // The comparison covers the borders between runs as well as their letters: "the get_help tool
    // and for_agents" has to come back as one run, not as pieces around the underscores.
    EXPECT_EQ(helpRuns(QString::fromUtf8(GetParam().text)), GetParam().runs) << GetParam().name;
}

// A mark styles text when it has a partner and stands where a mark may stand; otherwise it stays
// as a character, as in "5 * 3 = 15". Styles add up inside strong text, so the x of "**Run `x`
// now**" is both strong and code, while stars within a code span are left as typed.
INSTANTIATE_TEST_SUITE_P(
    Texts, HelpInlineTest,
    ::testing::Values(
        Case{"plain", "Just words.", {plain("Just words.")}},
        Case{"strong word", "The **Overview** shows cash.",
             {plain("The "), strong("Overview"), plain(" shows cash.")}},
        Case{"strong with underscores", "__Note__ this", {strong("Note"), plain(" this")}},
        Case{"code span", "Use `get_help` here", {plain("Use "), code("get_help"), plain(" here")}},
        Case{"code inside strong", "**Run `x` now**", {strong("Run "), HelpRun{"x", true, false, true}, strong(" now")}},
        Case{"stars inside code stay", "`**not bold**`", {code("**not bold**")}},
        Case{"emphasis", "an *important* step", {plain("an "), emphasis("important"), plain(" step")}},
        Case{"underscore inside a word", "the get_help tool and for_agents", {plain("the get_help tool and for_agents")}},
        Case{"unclosed strong", "**open only", {plain("**open only")}},
        Case{"unpaired backtick", "a ` b", {plain("a ` b")}},
        Case{"a star before a space", "5 * 3 = 15", {plain("5 * 3 = 15")}},
        Case{"link shows its text only", "See [the guide](https://example.com/x) first",
             {plain("See the guide first")}},
        Case{"html stays text", "<img src=x onerror=y> & <b>", {plain("<img src=x onerror=y> & <b>")}},
        Case{"escaped star", "\\*not emphasis\\*", {plain("*not emphasis*")}},
        Case{"white space kept", "two  spaces", {plain("two  spaces")}}),
    test::caseName<Case>);

} // namespace
} // namespace kelvo
