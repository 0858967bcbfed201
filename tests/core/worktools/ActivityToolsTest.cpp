#include <gtest/gtest.h>

#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

ChangeSet changeSet(ChangeAuthor author, std::string target, double date, bool reviewed = false) {
    ChangeSummary summary{ChangeSummary::Action::added, std::move(target), 1, "entries"};
    return ChangeSet::make(Uuid::random(), date, std::move(author), std::move(summary), {}, reviewed);
}

std::vector<std::string> whats(const ToolOutcome& outcome) {
    std::vector<std::string> found;
    for (const JSONValue& item : *outcome.result.array()) found.push_back(*item["what"]->string());
    return found;
}

struct HistoryShop : WorkShop {
    HistoryShop() {
        books.history.append(changeSet(ChangeAuthor::user(), "by user", 0));
        books.history.append(changeSet(ChangeAuthor::agent("Claude Code", "mcp"), "reviewed", 60, true));
        ChangeSet undone = changeSet(ChangeAuthor::agent("Claude Code", "mcp"), "undone", 120);
        ChangeSet undo = changeSet(ChangeAuthor::user(), "the undo", 180);
        undone.undoneBy = undo.id;
        undo.undoes = undone.id;
        books.history.append(undone);
        books.history.append(undo);
        books.history.append(changeSet(ChangeAuthor::agent("Codex", "chat"), "by codex", 240));
        books.history.append(changeSet(ChangeAuthor::agent("Claude Code", "mcp"), "open", 86400.0 * 365 + 3661));
    }
};

TEST(ActivityToolsTest, ListsNewestFirstWithEveryKey) {
    HistoryShop shop;
    const ToolOutcome outcome = shop.run("list_activity", args("{}"), AgentPermission::ask);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(whats(outcome),
              (std::vector<std::string>{"open", "by codex", "the undo", "undone", "reviewed", "by user"}));
    const JSONValue& first = (*outcome.result.array())[0];
    EXPECT_EQ(first.text(), "{\"action\":\"added\",\"by\":\"Claude Code\",\"date\":\"2002-01-01T01:01:01Z\","
                            "\"is_an_undo\":false,\"kind\":\"entries\",\"records\":1,\"reviewed\":false,"
                            "\"undone\":false,\"what\":\"open\"}");
    const JSONValue& undo = (*outcome.result.array())[2];
    EXPECT_EQ(undo["by"]->string(), "the user");
    EXPECT_EQ(undo["is_an_undo"]->flag(), true);
    EXPECT_EQ((*outcome.result.array())[3]["undone"]->flag(), true);
    EXPECT_EQ(shop.run("list_activity", args("{}"), AgentPermission::allow).result.text(), outcome.result.text());
}

TEST(ActivityToolsTest, FiltersAndLimits) {
    HistoryShop shop;
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"({"unreviewed":true})", {"open", "by codex"}},
        {R"({"unreviewed":"true"})", {"open", "by codex", "the undo", "undone", "reviewed", "by user"}},
        {R"({"agent":"claude CODE"})", {"open", "undone", "reviewed"}},
        {R"({"agent":"claude code","unreviewed":true})", {"open"}},
        {R"({"agent":""})", {"the undo", "by user"}},
        {R"({"limit":0})", {"open"}},
        {R"({"limit":"-4"})", {"open"}},
        {R"({"limit":2.9})", {"open", "by codex"}},
        {R"({"limit":"lots"})", {"open", "by codex", "the undo", "undone", "reviewed", "by user"}},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(whats(shop.run("list_activity", args(input), AgentPermission::allow)), expected) << input;
    }
    WorkShop empty;
    EXPECT_EQ(empty.run("list_activity", args("{}"), AgentPermission::allow).result.text(), "[]");
}

TEST(ActivityToolsTest, LimitCapsAtOneHundred) {
    WorkShop shop;
    for (int i = 0; i < 130; ++i) shop.books.history.append(changeSet(ChangeAuthor::user(), "x", i));
    EXPECT_EQ(shop.run("list_activity", args(R"({"limit":500})"), AgentPermission::allow).result.array()->size(), 100u);
    EXPECT_EQ(shop.run("list_activity", args("{}"), AgentPermission::allow).result.array()->size(), 20u);
}

TEST(ActivityToolsTest, ProposalsWaitingChangesAndOutcomes) {
    WorkShop shop;
    EXPECT_EQ(shop.run("list_proposals", args("{}"), AgentPermission::ask).result.text(),
              "{\"recent\":[],\"waiting\":[],\"waiting_changes\":[]}");

    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Codex";
    proposal.created = 0;
    proposal.accounts.resize(2);
    proposal.openingBalances = AgentProposal::OpeningBalances{};
    shop.books.proposals.append(proposal);
    const Uuid waitingID = Uuid::random();
    shop.books.pending.append(
        PendingChange{waitingID, "Codex", 60, "post_entry", "{}", "Move %@ to %@", {"JE-1"}, std::string("Typo")});
    shop.books.proposalOutcomes.append(
        ProposalOutcome{Uuid::random(), "A", std::nullopt, ProposalOutcome::Result::applied, 0});
    shop.books.proposalOutcomes.append(
        ProposalOutcome{Uuid::random(), "B", std::string("Chart"), ProposalOutcome::Result::discarded, 0});

    const ToolOutcome outcome = shop.run("list_proposals", args("{}"), AgentPermission::allow);
    EXPECT_EQ((*outcome.result["waiting"]->array())[0].text(),
              "{\"accounts\":2,\"agent\":\"Codex\",\"contacts\":0,\"note\":null,\"opening_balances\":true,"
              "\"since\":\"2001-01-01T00:00:00Z\",\"tax_codes\":0}");
    const JSONValue& change = (*outcome.result["waiting_changes"]->array())[0];
    EXPECT_EQ(change["id"]->string(), waitingID.toString());
    EXPECT_EQ(change["what"]->string(), "Move JE-1 to %@");
    EXPECT_EQ(change["reason"]->string(), "Typo");
    EXPECT_EQ(change["since"]->string(), "2001-01-01T00:01:00Z");
    const JSONValue::Array& recent = *outcome.result["recent"]->array();
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0]["agent"]->string(), "B");
    EXPECT_EQ(recent[0]["result"]->string(), "discarded");
    EXPECT_TRUE(recent[1]["note"]->isNull());
}

} // namespace
} // namespace kelvo
