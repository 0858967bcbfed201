/*
 * Runs the get_setup and update_setup tools against books held in memory and checks both the
 * checklist they answer with and what they left in the books. A test sends JSON arguments through
 * run, update or refused, then picks single steps out of the answer with stepOf. Successful calls
 * within one test build on each other, because they all change the same shop.books. Where nothing
 * may change, the books are compared with a copy taken before the call.
 */
#include <gtest/gtest.h>

#include "core/books/SetupChecklist.h"
#include "core/records/PendingChange.h"
#include "core/worktools/SetupFlowTools.h"
#include "support/AgentBooks.h"
#include "support/ToolAnswers.h"

namespace kelvo {
namespace {

using test::AgentShop;

/// The step object of `name` in a checklist answer.
const JSONValue& stepOf(const ToolOutcome& outcome, std::string_view name) {
    // The reference returned is to an element of the answer's own array, so the outcome has to
    // stay alive while the step is read.
    for (const JSONValue& step : *outcome.result["steps"]->array()) {
        if (step["step"]->string() == name) return step;
    }
    // Throwing ends the test at once, so a misspelt or missing step name can't pass for a step
    // with an unexpected value.
    throw std::runtime_error("no step " + std::string(name));
}

// A shop whose books have been emptied far enough that tax_codes starts as to_do. Calls through
// update and refused run with the allow permission; a test that is about ask has to call run
// itself.
struct SetupBooks : AgentShop {
    SetupBooks() {
        // Fresh books: nothing posted, no recurring items or tax codes yet.
        books.entries = {};
        books.taxCodes = {};
    }
    ToolOutcome update(const JSONValue& input) { return run("update_setup", input, AgentPermission::allow); }
    std::string refused(const JSONValue& input) { return refusal("update_setup", input, AgentPermission::allow); }
};

TEST(SetupFlowToolsTest, NewBooksListEveryStepWithItsHint) {
    SetupBooks shop;
    const ToolOutcome outcome = shop.run("get_setup", JSONValue::makeObject({}), AgentPermission::ask);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.result["complete"]->flag(), false);
    // A starting point not yet chosen is present in the answer as a JSON null. That differs from a
    // key that is absent, for which the lookup itself gives a null pointer, as the blank progress
    // line below shows for status.
    EXPECT_TRUE(outcome.result["starting_point"]->isNull());
    EXPECT_TRUE(outcome.result["books_start"]->isNull());
    ASSERT_EQ(outcome.result["steps"]->array()->size(), 6u);
    EXPECT_EQ(test::answerField(stepOf(outcome, "tax_codes"), "status"), "to_do");
    EXPECT_EQ(test::answerField(stepOf(outcome, "tax_codes"), "hint"),
              "Propose the tax codes the business charges or withholds, or update_setup not_needed if it has none.");
    EXPECT_EQ(test::answerField(stepOf(outcome, "starting_point"), "hint"),
              "Opening balances from a balance sheet (propose_setup opening_balances), from_zero for a new "
              "business, or full_history if you record every transaction since the start.");
    EXPECT_EQ(stepOf(outcome, "chart_of_accounts")["optional"]->flag(), true);
    EXPECT_EQ(stepOf(outcome, "recurring")["optional"]->flag(), false);
}

TEST(SetupFlowToolsTest, StartingPointFromZeroMarksTheStepDoneByTheAgent) {
    SetupBooks shop;
    // Assigning to a plain Workspace takes a copy, so later changes to shop.books don't reach it.
    const Workspace before = shop.books;
    const ToolOutcome outcome = shop.update(JSONValue::makeObject({{"starting_point", "from_zero"}}));
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(test::answerField(outcome.result, "starting_point"), "from_zero");
    // No step or status was sent: setting the starting point to from_zero is enough to mark its
    // step done and to sign it with the agent's name.
    EXPECT_EQ(test::answerField(stepOf(outcome, "starting_point"), "status"), "done");
    EXPECT_EQ(test::answerField(stepOf(outcome, "starting_point"), "by"), "Claude Code");
    // Only the setup progress changed: no account or entry.
    EXPECT_EQ(shop.books.accounts, before.accounts);
    EXPECT_EQ(shop.books.entries, before.entries);
}

TEST(SetupFlowToolsTest, StepStatuses) {
    SetupBooks shop;
    ToolOutcome outcome = shop.update(JSONValue::makeObject({{"step", "tax_codes"}, {"status", "not_needed"}}));
    EXPECT_EQ(test::answerField(stepOf(outcome, "tax_codes"), "status"), "not_needed");
    EXPECT_EQ(test::answerField(stepOf(outcome, "tax_codes"), "by"), "Claude Code");

    // The step is sent as profile but listed in the answer as business_details, so the name to
    // send and the name to look up differ here.
    outcome = shop.update(JSONValue::makeObject({{"step", "profile"}, {"status", "done"}}));
    EXPECT_EQ(test::answerField(stepOf(outcome, "business_details"), "status"), "done");

    // Sending to_do takes an earlier done back, so a mark isn't final.
    outcome = shop.update(JSONValue::makeObject({{"step", "profile"}, {"status", "to_do"}}));
    EXPECT_EQ(test::answerField(stepOf(outcome, "business_details"), "status"), "to_do");

    // The step given together with a starting point: "done" passes once the point is set.
    outcome = shop.update(
        JSONValue::makeObject({{"step", "starting_point"}, {"status", "done"}, {"starting_point", "full_history"}}));
    EXPECT_EQ(test::answerField(stepOf(outcome, "starting_point"), "status"), "done");
    // A starting point with a step and no status does nothing more for the step.
    outcome = shop.update(JSONValue::makeObject({{"step", "recurring"}, {"starting_point", "from_zero"}}));
    // The call is accepted, yet naming recurring without a status leaves that step at to_do; only
    // the starting point was acted on.
    EXPECT_EQ(test::answerField(stepOf(outcome, "recurring"), "status"), "to_do");
}

TEST(SetupFlowToolsTest, Refusals) {
    SetupBooks shop;
    const Workspace before = shop.books;
    // The rows also fix which check answers first. An unknown argument alone, such as colour, gets
    // the general sentence because there is nothing to do; beside a progress line there is
    // something to do, so colour itself is named. Step names are matched by exact case, which
    // makes Tax_codes unknown, and a number sent as the step is quoted back as text.
    const std::vector<std::pair<JSONValue, std::string>> cases{
        {JSONValue::makeObject({}), "Pass a step with a status, a starting_point, or a progress line."},
        {JSONValue::makeObject({{"colour", "red"}}), "Pass a step with a status, a starting_point, or a progress line."},
        {JSONValue::makeObject({{"bogus", 1}, {"steps", "tax_codes"}}),
         "Pass a step with a status, a starting_point, or a progress line."},
        {JSONValue::makeObject({{"status", "done"}}), "Pass a step with a status, a starting_point, or a progress line."},
        {JSONValue::makeObject({{"progress", "Reading"}, {"colour", "red"}}),
         "update_setup has no argument colour, so nothing was done. Check the names against the tool's input schema "
         "and call it again."},
        {JSONValue::makeObject({{"starting_point", "zero"}}),
         "starting_point must be opening_balances, from_zero or full_history"},
        {JSONValue::makeObject({{"starting_point", "opening_balances"}, {"status", "done"}}),
         "There's no opening entry yet: send opening_balances in propose_setup first."},
        {JSONValue::makeObject({{"step", "Tax_codes"}, {"status", "done"}}), "Unknown step Tax_codes"},
        {JSONValue::makeObject({{"step", "tax_codes"}}), "Pass status: done, not_needed or to_do."},
        {JSONValue::makeObject({{"step", "tax_codes"}, {"status", "finished"}}),
         "status takes done, not_needed or to_do, not \"finished\", so nothing was done."},
        // A status no step reads is refused all the same, where it was passed over.
        {JSONValue::makeObject({{"progress", "Reading"}, {"status", "finished"}}),
         "status takes done, not_needed or to_do, not \"finished\", so nothing was done."},
        {JSONValue::makeObject({{"step", "starting_point"}, {"status", "done"}}),
         "Set starting_point too: opening_balances (after propose_setup), from_zero or full_history."},
        {JSONValue::makeObject({{"step", "starting_point"}, {"status", "not_needed"}}),
         "Every book has a starting point; set starting_point to from_zero for a new business."},
        {JSONValue::makeObject({{"step", 3}, {"status", "done"}}), "Unknown step 3"},
    };
    for (const auto& [input, sentence] : cases) {
        EXPECT_EQ(shop.refused(input), sentence) << input.text();
        // Checked after each row, so a call that stores something before it refuses is caught at
        // that row. For the rows with a progress line it proves that the note "Reading" wasn't
        // kept.
        EXPECT_EQ(shop.books, before) << input.text();
    }
    // Without "done" an opening-balances starting point is set all the same.
    const ToolOutcome outcome = shop.update(JSONValue::makeObject({{"starting_point", "opening_balances"}}));
    EXPECT_EQ(test::answerField(outcome.result, "starting_point"), "opening_balances");
}

TEST(SetupFlowToolsTest, ProgressLinesAreNotesOfTheAgentKeptToTheLastTwenty) {
    SetupBooks shop;
    const ToolOutcome outcome = shop.update(JSONValue::makeObject({{"progress", "Read your 4 files"}}));
    EXPECT_TRUE(outcome.changed);
    // Asserted rather than expected, because the next lines index the first note and would read
    // past the end of an empty list.
    ASSERT_EQ(shop.books.setupNotes.size(), 1u);
    EXPECT_EQ(shop.books.setupNotes[0].agent, "Claude Code");
    EXPECT_EQ(shop.books.setupNotes[0].text, "Read your 4 files");

    (void)shop.update(JSONValue::makeObject({{"progress", std::string(250, 'x')}}));
    // A long line is shortened, not refused: 250 characters are sent and 200 are stored.
    EXPECT_EQ(shop.books.setupNotes.back().text.size(), 200u);
    for (int line = 0; line < 21; ++line) {
        (void)shop.update(JSONValue::makeObject({{"progress", "Line " + std::to_string(line)}}));
    }
    EXPECT_EQ(shop.books.setupNotes.size(), 20u);
    EXPECT_EQ(shop.books.setupNotes.back().text, "Line 20");
    // A blank line stores nothing: it answers the checklist as it stands and changes nothing,
    // so the books are neither recorded nor saved again.
    const ToolOutcome blank = shop.update(JSONValue::makeObject({{"progress", "   "}}));
    EXPECT_FALSE(blank.changed);
    EXPECT_EQ(blank.result["status"], nullptr) << "the checklist stands as it is";
    EXPECT_NE(blank.result["steps"], nullptr);
    EXPECT_EQ(shop.books.setupNotes.back().text, "Line 20");
}

TEST(SetupFlowToolsTest, UpdateSetupStaysInReadButChangesTheBooks) {
    // The area and changesBooks are separate answers: a tool can sit in the read area and still be
    // one that changes the books. Code that needs to know whether books change can't go by the
    // area.
    EXPECT_EQ(AgentToolbox::area("update_setup"), AgentArea::read);
    EXPECT_TRUE(AgentToolbox::changesBooks("update_setup"));
    EXPECT_FALSE(AgentToolbox::changesBooks("get_setup"));
    // Under ask the setup answers are recorded at once: they are not a queued change.
    SetupBooks shop;
    const ToolOutcome outcome = shop.run(
        "update_setup", JSONValue::makeObject({{"step", "recurring"}, {"status", "not_needed"}}), AgentPermission::ask);
    EXPECT_TRUE(outcome.changed);
    EXPECT_TRUE(shop.books.pending.empty());
    // Looks at the stored set rather than the answer, which shows that the mark reached the books
    // under ask.
    EXPECT_TRUE(shop.books.setup.notNeeded.contains(SetupStep::recurring));
}

TEST(SetupFlowToolsTest, BooksStartIsTheProfilesOpeningDate) {
    SetupBooks shop;
    shop.books.profile.openingDate = test::day("2026-01-01");
    shop.books.setup.files = {"/home/me/bank.csv"};
    // Calls setupState directly, without a tool run, so the books can be filled by hand first. The
    // opening date comes back as ISO text under books_start, which is null for fresh books.
    const JSONValue state = setupState(shop.books);
    EXPECT_EQ(test::answerField(state, "books_start"), "2026-01-01");
    ASSERT_EQ(state["files"]->array()->size(), 1u);
    EXPECT_EQ(state["files"]->array()->front().string(), "/home/me/bank.csv");
}

} // namespace
} // namespace kelvo
