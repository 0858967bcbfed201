/*
 * Checks the family of work tools as a whole: its table of names and schemas, the area each tool
 * falls under, and what a call does under each permission. Calls made with the shop's family
 * helper show the handlers' own answers, with an empty optional for names the family doesn't know.
 * Calls made with run pass through the gate, where a change that needs the user is put in the
 * queue. Nearly every test copies the books or reads the changed flag, so an answer that is right
 * but alters something still fails.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/records/PendingChange.h"
#include "support/EveryToolCalls.h"

namespace kelvo {
namespace {

using namespace test;

// Keeps the order of the specs, since the test below compares position as well as name.
std::vector<std::string> familyNames() {
    std::vector<std::string> names;
    for (const ToolSpec& spec : workToolFamily().specs()) names.push_back(spec.name);
    return names;
}

// The whole list is compared, so adding, removing or moving a tool in the family has to be matched
// here.
TEST(WorkToolTableTest, TheTwentySixToolsInTableOrder) {
    EXPECT_EQ(familyNames(), (std::vector<std::string>{"list_activity",
                                                       "list_proposals",
                                                       "get_report",
                                                       "get_tax_returns",
                                                       "file_tax_return",
                                                       "pay_tax_return",
                                                       "list_recurring",
                                                       "list_import_rules",
                                                       "get_reconciliation",
                                                       "edit_draft_entry",
                                                       "delete_draft_entry",
                                                       "edit_draft_document",
                                                       "delete_draft_document",
                                                       "update_quote",
                                                       "attach_file",
                                                       "credit_document",
                                                       "record_refund",
                                                       "remove_payment",
                                                       "void_document",
                                                       "set_exchange_rate",
                                                       "save_import_rule",
                                                       "reconcile_account",
                                                       "save_recurring",
                                                       "save_budget",
                                                       "save_goal",
                                                       "save_scenario"}));
    // Each schema must describe an object and carry a "required" member. The list may be empty, as
    // for tools that take no compulsory argument, but it has to be there.
    for (const ToolSpec& spec : workToolFamily().specs()) {
        EXPECT_EQ(spec.schema["type"]->string(), "object") << spec.name;
        EXPECT_NE(spec.schema["required"], nullptr) << spec.name;
    }
}

TEST(WorkToolTableTest, AreasOfTheWorkTools) {
    // The area is looked up by name alone, with no books or arguments. The sample touches six
    // areas and includes pairs that are easy to mix up: deleting a draft document belongs to
    // documents, while editing a draft entry belongs to the journal.
    const std::vector<std::pair<const char*, AgentArea>> areas{
        {"list_activity", AgentArea::read},           {"get_reconciliation", AgentArea::read},
        {"file_tax_return", AgentArea::transactions}, {"attach_file", AgentArea::transactions},
        {"edit_draft_entry", AgentArea::journal},     {"delete_draft_document", AgentArea::documents},
        {"credit_document", AgentArea::documents},    {"reconcile_account", AgentArea::reconciliation},
        {"save_budget", AgentArea::planning},         {"save_scenario", AgentArea::planning},
    };
    for (const auto& [name, area] : areas) EXPECT_EQ(AgentToolbox::area(name), area) << name;
}

TEST(WorkToolTableTest, OtherNamesGetNoOutcomeAndLeaveTheBooks) {
    WorkShop shop;
    const Workspace before = shop.books;
    // The first two are shaped like tool names but aren't in this family's table, "List_activity"
    // shows that case matters, and the last is the empty name. All give an empty optional instead
    // of an error, so a caller can tell "not mine" from a refusal.
    for (const char* name : {"list_accounts", "save_brand", "List_activity", ""}) {
        EXPECT_FALSE(shop.family(name, args("{}"), AgentPermission::allow).has_value()) << name;
    }
    EXPECT_EQ(shop.books, before);
}

TEST(WorkToolTableTest, AllowOnlyToolsAnswerWithoutReadingTheirArguments) {
    WorkShop shop;
    const Workspace before = shop.books;
    // Under ask and off alike, these tools stop before looking at their input, so an agent learns
    // that approval is needed and not whether a record exists. Only the family's answer is tested
    // here; through the gate the same tools are queued under ask, as the last test shows.
    for (const char* name :
         {"file_tax_return", "pay_tax_return", "update_quote", "record_refund", "remove_payment", "void_document",
          "set_exchange_rate", "save_import_rule", "save_recurring", "save_budget", "save_goal", "save_scenario"}) {
        for (const AgentPermission permission : {AgentPermission::ask, AgentPermission::off}) {
            // The number names nothing: reading it would fail.
            const std::optional<ToolOutcome> outcome =
                shop.family(name, args(R"({"number":"NOPE-1","name":""})"), permission);
            ASSERT_TRUE(outcome.has_value()) << name;
            EXPECT_FALSE(outcome->changed) << name;
            // The text is compared whole, so the message, the member order and the absence of
            // further members are all fixed.
            EXPECT_EQ(outcome->result.text(),
                      "{\"message\":\"The user approves this kind of change themselves. Tell them what to do in "
                      "Kelvo, or ask them to allow it in Settings \u2192 AI agents.\",\"status\":\"needs_approval\"}")
                << name;
        }
    }
    EXPECT_EQ(shop.books, before);
}

TEST(WorkToolTableTest, ReadingToolsAnswerUnderEveryPermission) {
    WorkShop shop;
    // These are called with no arguments at all and must still answer. One shop can serve every
    // call because none of them changes the books.
    for (const char* name : {"list_activity", "list_proposals", "get_tax_returns", "list_recurring",
                             "list_import_rules", "get_reconciliation"}) {
        for (const AgentPermission permission : {AgentPermission::ask, AgentPermission::off}) {
            const std::optional<ToolOutcome> outcome = shop.family(name, args("{}"), permission);
            ASSERT_TRUE(outcome.has_value()) << name;
            EXPECT_FALSE(outcome->changed) << name;
            // Reading isn't subject to approval, so even off must not produce the answer that the
            // changing tools give.
            EXPECT_NE(statusOf(*outcome), "needs_approval") << name;
        }
    }
}

TEST(WorkToolTableTest, ChangingToolsUnderAskAndAllowThroughTheGate) {
    // One call to try under both permissions. The input is a std::string, not a literal, because
    // some inputs are put together with document numbers known only at run time.
    struct Case {
        const char* tool;
        std::string input;
        bool queued; ///< under ask the call waits for the user; else it runs as under allow
    };
    // Used only to look up the invoice and bill numbers. The calls run on other EveryToolBooks, so
    // this works as long as each one is built with the same numbers.
    EveryToolBooks reference;
    // Every input must be valid on fresh books, because under allow it has to make a real change.
    // Crediting a document and reconciling an account are the two that aren't queued: under ask
    // they run straight away.
    const std::vector<Case> cases{
        {"edit_draft_entry", R"({"number":"JE-1050","memo":"Fixed"})", true},
        {"delete_draft_entry", R"({"number":"JE-1050"})", true},
        {"credit_document",
         R"({"number":")" + reference.invoice +
             R"(","lines":[{"description":"Discount",)"
             R"("unit_price":"10","account_code":"4000"}]})",
         false},
        {"record_refund", R"({"number":")" + reference.invoice + R"(","bank_account_code":"1010"})", true},
        {"remove_payment", R"({"number":")" + reference.invoice + R"("})", true},
        {"void_document", R"({"number":")" + reference.bill + R"("})", true},
        {"update_quote", R"({"number":"Q-0001","status":"declined"})", true},
        {"set_exchange_rate", R"({"currency":"EUR","units_per_reporting":"0.92"})", true},
        {"save_import_rule", R"({"text":"LINEAR","account_code":"6100"})", true},
        {"save_recurring",
         R"({"name":"Rent","frequency":"monthly","amount":"900","debit_account_code":"6200",)"
         R"("credit_account_code":"1010"})",
         true},
        {"save_budget", R"({"account_code":"6100","monthly":"100"})", true},
        {"save_goal", R"({"name":"Cash","metric":"cash","kind":"guardrail","target":"1000"})", true},
        {"save_scenario",
         R"({"name":"Hire","adjustments":[{"kind":"add_expense","value":"3000",)"
         R"("start":"2026-04-01"}]})",
         true},
        {"pay_tax_return", R"({"account_code":"2100","period_start":"2026-01-01","from_account_code":"1010"})", true},
        {"file_tax_return", R"({"account_code":"2100","period_start":"2026-01-01","payment":"not_paid"})", true},
        {"reconcile_account",
         R"({"bank_account_code":"1010","statement_date":"2026-03-05",)"
         R"("statement_balance":"100"})",
         false},
    };
    for (const Case& each : cases) {
        // Names the tool in every failure message, since all cases fail on the same lines.
        SCOPED_TRACE(each.tool);
        const JSONValue input = args(each.input);
        // Fresh books for each case and each permission keep one call from affecting the next.
        // Paying and filing the same tax period, for example, can both be tried, in either order.
        EveryToolBooks asked;
        const Workspace before = asked.books;
        const ToolOutcome waiting = asked.run(each.tool, input, AgentPermission::ask);
        if (each.queued) {
            EXPECT_EQ(statusOf(waiting), "waiting_for_approval");
            EXPECT_EQ(asked.books.pending.size(), 1u);
            // Only the copy gets its old queue back. If it then equals the books from before the
            // call, the queue is all that changed.
            Workspace withoutQueue = asked.books;
            withoutQueue.pending = before.pending;
            EXPECT_EQ(withoutQueue, before) << "nothing but the queue changes";
        } else {
            EXPECT_TRUE(waiting.changed);
            // The call took effect without the user, so it must not also leave a request behind,
            // which would make the change a second time once approved.
            EXPECT_TRUE(asked.books.pending.empty());
        }
        EveryToolBooks allowed;
        const Workspace start = allowed.books;
        const ToolOutcome done = allowed.run(each.tool, input, AgentPermission::allow);
        // The flag and the books are checked separately: the tool has to say that it changed
        // something, and the next line shows that it did.
        EXPECT_TRUE(done.changed) << done.result.text();
        EXPECT_NE(allowed.books, start);
        EXPECT_TRUE(allowed.books.pending.empty());
    }
}

} // namespace
} // namespace kelvo
