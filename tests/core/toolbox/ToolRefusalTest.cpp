/*
 * Checks that a failing tool call throws a refusal carrying a machine-readable case and subject
 * beside its sentence, and that such a refusal can be recovered from plain text. The first test
 * keeps its calls as closures in a table, runs each one through a helper that turns the thrown
 * refusal into an optional, and compares the parts. The second works on strings alone: it builds
 * gate sentences, wraps some in other text and parses them back.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/toolbox/PendingChanges.h"
#include "core/worktools/ToolRefusal.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

// The refusal a call throws; none when it throws another error or none.
std::optional<ToolRefusal> refusalOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ToolRefusal& refusal) {
        // Returns a copy, so the refusal outlives the exception object that ends with this
        // handler.
        return refusal;
    } catch (const std::exception&) {
    }
    // Reached both when the call succeeds and when another standard exception was swallowed, so
    // the caller can't tell those two apart.
    return std::nullopt;
}

// The refusals the window words itself carry their case and subject; what the agent reads is
// the sentence the tool always wrote (its own tests hold those sentences).
TEST(ToolRefusalTest, RefusalsCarryTheirCaseAndSubject) {
    WorkShop shop;
    const BusinessDocument issued = shop.issued(shop.draft({{"Design", "1", "100"}}));
    // Stays a draft, so the rows below name it by id. Its 0.9 rate is for EUR: switching it to GBP
    // without passing a rate is refused with GBP as the subject.
    BusinessDocument euro = shop.draft({{"Design", "1", "100"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode("EUR"), "0.9");
    saveDocument(shop.books, euro);
    // Only builds the call, which runs later in the loop. The input is captured by value because
    // the temporary string behind it is gone by then; the tool is a copied view, so it must point
    // at text that lasts, such as a literal.
    const auto run = [&](std::string_view tool, const std::string& input, AgentPermission permission) {
        return [&shop, tool, input, permission] { (void)shop.run(tool, args(input), permission); };
    };
    struct Row {
        const char* name;
        std::function<void()> call;
        ToolRefusal::Case refusal;
        std::string subject;
        std::string_view message; // empty: not checked here
    };
    // All rows share one shop and run in order, so a call that changed the books would affect the
    // rows after it.
    const std::vector<Row> rows{
        {"area off", run("post_entry", R"({"number":"JE-1050"})", AgentPermission::off), ToolRefusal::Case::areaNotAllowed,
         "Claude Code",
         "Claude Code isn't allowed to change this part of the books. The user can allow it in Kelvo \u2192 Settings "
         "\u2192 AI agents."},
        {"agent off", run("list_accounts", "{}", AgentPermission::off), ToolRefusal::Case::agentOff, "Claude Code",
         "Claude Code is turned off for these books. The user can turn it on in Kelvo \u2192 Settings \u2192 AI agents."},
        {"posted entry", run("edit_draft_entry", R"({"number":"JE-1051","memo":"x"})", AgentPermission::allow),
         ToolRefusal::Case::entryPosted, "JE-1051", ""},
        {"issued document", run("edit_draft_document", R"({"number":")" + issued.number + R"("})", AgentPermission::allow),
         ToolRefusal::Case::documentIssued, issued.number, ""},
        {"no rate", run("edit_draft_document", R"({"number":")" + euro.id.toString() + R"(","currency":"GBP"})",
                        AgentPermission::allow),
         ToolRefusal::Case::noRate, "GBP", "No GBP rate is entered. Pass rate or set one with set_exchange_rate."},
        {"void a draft", run("void_document", R"({"number":")" + euro.id.toString() + R"("})", AgentPermission::allow),
         ToolRefusal::Case::notIssued, "", ""},
        {"no longer waiting", [&shop] { (void)approve(shop.books, Uuid::random(), shop.today); },
         ToolRefusal::Case::noLongerWaiting, "", "That change is no longer waiting."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<ToolRefusal> refusal = refusalOf(row.call);
        // Stops the whole test at the first row without a refusal, since the optional is
        // dereferenced next.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->refusalCase(), row.refusal);
        // A draft has no number of its own yet: its subject is what the tool calls it.
        if (row.refusal != ToolRefusal::Case::notIssued) {
            EXPECT_EQ(refusal->subject(), row.subject);
        }
        if (!row.message.empty()) {
            EXPECT_EQ(refusal->message(), row.message);
        }
    }
}

TEST(ToolRefusalTest, AGateRefusalIsFoundInTheTextAnAgentProgramPassesOn) {
    const std::string off = ToolRefusal::gate("Codex", false).message();
    struct Row {
        std::string text;
        std::optional<ToolRefusal::Case> refusal;
        std::string subject;
    };
    // The wrapped rows expect the bare name as subject: "MCP error -32000: " before the sentence
    // must still give "Codex", with none of the prefix in it. An ordinary refusal and empty text
    // must give nothing.
    const std::vector<Row> rows{
        {off, ToolRefusal::Case::areaNotAllowed, "Codex"},
        {"Error: tool call failed\n" + off, ToolRefusal::Case::areaNotAllowed, "Codex"},
        {"MCP error -32000: " + off, ToolRefusal::Case::areaNotAllowed, "Codex"},
        {ToolRefusal::gate("Claude Code", true).message(), ToolRefusal::Case::agentOff, "Claude Code"},
        {"JE-1051 isn't a draft.", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<ToolRefusal> found = ToolRefusal::gateRefusal(row.text);
        // Must come before the case is compared: once both sides agree and a refusal was found,
        // the row's optional is known to hold a value.
        ASSERT_EQ(found.has_value(), row.refusal.has_value());
        if (!found) continue;
        EXPECT_EQ(found->refusalCase(), *row.refusal);
        EXPECT_EQ(found->subject(), row.subject);
    }
}

} // namespace
} // namespace kelvo
