/*
 * Checks how an agent's permission decides what becomes of a call to the investment, brand and
 * setup tools. Calls made through the shop show the outcome for the books: queued under ask,
 * applied under allow, refused under off. Calls made straight to a tool family show what the
 * family does by itself, which is to pass over foreign names and answer that approval is needed
 * before reading any arguments. The last test pins the area a tool belongs to.
 */
#include <gtest/gtest.h>

#include "core/records/PendingChange.h"
#include "core/worktools/BrandTools.h"
#include "core/worktools/InvestmentTools.h"
#include "core/worktools/SetupFlowTools.h"
#include "support/EveryToolCalls.h"

namespace kelvo {
namespace {

using test::AgentShop;
using test::statusOf;

// Books with a brand, a held Apple holding in a group with a price: every changing tool of the
// investment, brand and setup families has something to work on.
using Stocked = test::EveryToolBooks;

TEST(GatedChangesTest, EachChangingToolUnderAskAndAllow) {
    struct Case {
        const char* tool;
        const char* input;
        bool queued; ///< under ask the call waits for the user
    };
    // Inputs must be valid and must really change the stocked books, because the same input is run
    // under allow below and has to leave them different. Of these, update_setup alone runs at once
    // under ask.
    const std::vector<Case> cases{
        {"save_holding", R"({"name": "Gold", "type": "metals"})", true},
        {"record_trade", R"({"holding": "Apple", "kind": "buy", "quantity": 1, "price": 11})", true},
        {"set_prices", R"({"prices": [{"holding": "Apple", "price": 12}]})", true},
        {"revalue_holdings", R"({"date": "2026-03-02"})", true},
        {"rename_holding_name", R"({"kind": "group", "name": "Treasury", "new_name": "Reserve"})", true},
        {"import_trades",
         R"({"csv": "Date,Symbol,Quantity,Price\n2026-03-02,AAPL,1,12\n", "cash_account_code": "1010",
             "commit": true})",
         true},
        {"save_brand", R"({"name": "Gym"})", true},
        {"delete_brand", R"({"name": "Fit"})", true},
        {"update_setup", R"({"step": "recurring", "status": "not_needed"})", false},
    };
    for (const Case& each : cases) {
        const JSONValue input = JSONValue::parse(each.input);
        Stocked asked;
        // Not const, because the queued change is copied into it before the comparison.
        Workspace before = asked.books;
        const ToolOutcome waiting = asked.run(each.tool, input, AgentPermission::ask);
        if (each.queued) {
            EXPECT_EQ(statusOf(waiting), "waiting_for_approval") << each.tool;
            // Stops the test here if nothing was queued, since the next line reads the first
            // pending change.
            ASSERT_EQ(asked.books.pending.size(), 1u) << each.tool;
            EXPECT_EQ(asked.books.pending[0].tool, each.tool);
            // With the pending list made equal, any difference left would be a change to the books
            // themselves made before approval.
            before.pending = asked.books.pending;
            EXPECT_EQ(asked.books, before) << each.tool << " changed the books under ask";
        } else {
            EXPECT_TRUE(waiting.changed) << each.tool;
            EXPECT_TRUE(asked.books.pending.empty()) << each.tool;
        }

        // A second set of books keeps the result under allow apart from whatever the run under ask
        // left behind.
        Stocked allowed;
        const Workspace original = allowed.books;
        const ToolOutcome done = allowed.run(each.tool, input, AgentPermission::allow);
        EXPECT_TRUE(done.changed) << each.tool;
        EXPECT_NE(allowed.books, original) << each.tool;
    }
}

TEST(GatedChangesTest, OffRefusesAndReadingToolsNeverChange) {
    Stocked shop;
    const Workspace before = shop.books;
    EXPECT_FALSE(shop.refusal("save_brand", JSONValue::parse(R"({"name": "Gym"})"), AgentPermission::off).empty());
    // Reading tools run under ask without waiting, and with an empty argument object.
    for (const char* tool : {"list_holdings", "list_brands", "get_setup"}) {
        EXPECT_FALSE(shop.run(tool, JSONValue::makeObject({}), AgentPermission::ask).changed) << tool;
    }
    EXPECT_EQ(shop.books, before);
}

TEST(GatedChangesTest, FamiliesAnswerOnlyTheirOwnNames) {
    Stocked shop;
    const JSONValue nothing = JSONValue::makeObject({});
    for (const ToolFamily& family : {investmentToolFamily(), brandToolFamily(), setupFlowToolFamily()}) {
        for (const char* foreign : {"post_entry", "list_activity", "import_statement"}) {
            // The call goes to the family directly, without the shop's run. An empty result means
            // the name isn't the family's own, which is different from a refusal, and it holds
            // here even with the permission off.
            ToolCall call{foreign, nothing, shop.books, shop.today, "Claude Code", AgentPermission::off};
            EXPECT_FALSE(family.run(call).has_value()) << foreign;
        }
    }
    // Without allow a changing tool answers before it reads anything, even arguments it would refuse.
    const JSONValue bad = JSONValue::parse(R"({"holding": 5, "kind": "steal", "prices": "none"})");
    for (const char* tool : {"save_holding", "record_trade", "set_prices", "revalue_holdings", "rename_holding_name"}) {
        for (const AgentPermission permission : {AgentPermission::ask, AgentPermission::off}) {
            ToolCall call{tool, bad, shop.books, shop.today, "Claude Code", permission};
            // Asked directly, the family answers needs_approval and queues nothing. The
            // waiting_for_approval seen in the first test comes from a call made through the shop.
            const std::optional<ToolOutcome> outcome = investmentToolFamily().run(call);
            ASSERT_TRUE(outcome.has_value()) << tool;
            EXPECT_EQ(statusOf(*outcome), "needs_approval") << tool;
            EXPECT_FALSE(outcome->changed);
        }
    }
}

TEST(GatedChangesTest, AreasOfTheTools) {
    // Reading tools share one area whichever family they come from, while changing tools fall
    // under the area of their own subject.
    EXPECT_EQ(AgentToolbox::area("list_holdings"), AgentArea::read);
    EXPECT_EQ(AgentToolbox::area("list_brands"), AgentArea::read);
    EXPECT_EQ(AgentToolbox::area("get_setup"), AgentArea::read);
    for (const char* tool :
         {"save_holding", "record_trade", "set_prices", "revalue_holdings", "import_trades", "rename_holding_name"}) {
        EXPECT_EQ(AgentToolbox::area(tool), AgentArea::investments) << tool;
    }
    EXPECT_EQ(AgentToolbox::area("save_brand"), AgentArea::brands);
    EXPECT_EQ(AgentToolbox::area("delete_brand"), AgentArea::brands);
}

} // namespace
} // namespace kelvo
