#include <gtest/gtest.h>

#include <regex>

#include "support/EveryToolCalls.h"

namespace kelvo {
namespace {

using namespace test;

// Every check an entry's lines fail, through every tool that builds an entry from lines an
// agent sends (drafting one, editing a draft, recording many): refused in a sentence that names
// the line by its place in the lines sent and says what it lacks, never by an id the agent never
// saw or a case name, and the books stay as they were.
TEST(EntryRefusalsTest, EveryToolThatTakesLinesNamesTheFailingLineByItsPlace) {
    const struct {
        const char* name;
        const char* lines;
        const char* sentence;
    } cases[] = {
        {"an empty line", R"([{"account_code":"1010","debit":"5"},{"account_code":"4000"}])",
         "Line 2: Every line needs a debit or a credit amount."},
        {"both sides", R"([{"account_code":"1010","debit":"5","credit":"5"},{"account_code":"4000","credit":"5"}])",
         "Line 1: A line can have a debit or a credit, not both."},
        {"a negative amount", R"([{"account_code":"1010","debit":"5"},{"account_code":"4000","credit":"-5"}])",
         "Line 2: Amounts can\u2019t be negative. Use the other column instead."},
        {"unbalanced", R"([{"account_code":"1010","debit":"5"},{"account_code":"4000","credit":"4"}])",
         "Debits (5) and credits (4) must be equal."},
    };
    // Each tool's call around the lines, and what its refusal starts with.
    const struct {
        const char* tool;
        std::string before;
        std::string after;
        const char* prefix;
    } tools[] = {
        {"draft_journal_entry", R"({"memo":"Fix","lines":)", "}", ""},
        {"edit_draft_entry", R"({"number":"JE-1050","lines":)", "}", ""},
        {"record_journal_entries", R"({"entries":[{"date":"2026-03-08","memo":"Fix","lines":)", "}]}", "Entry 1: "},
    };
    const std::regex id("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-");
    for (const auto& tool : tools) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(tool.tool) + ": " + c.name);
            EveryToolBooks shop;
            const Workspace before = shop.books;
            const std::string refused =
                shop.callRefusal(tool.tool, args(tool.before + c.lines + tool.after), AgentPermission::allow);
            EXPECT_EQ(refused, std::string(tool.prefix) + c.sentence);
            EXPECT_FALSE(std::regex_search(refused, id)) << refused;
            EXPECT_EQ(shop.books, before);
        }
    }
}

} // namespace
} // namespace kelvo
