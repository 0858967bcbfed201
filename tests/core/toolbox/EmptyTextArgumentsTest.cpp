#include <gtest/gtest.h>

#include <set>

#include "support/EveryToolCalls.h"
#include "support/UsableRefusal.h"

namespace kelvo {
namespace {

using namespace test;

// The text arguments a tool needs that may still be empty, as their tools keep them: an
// entry's memo ("" is an empty memo), a draft's contact ("" is none) and a renamed name ("" removes
// it). Any other needed text sent empty is refused.
const std::set<std::pair<std::string, std::string>> emptyAllowed{
    {"draft_journal_entry", "memo"},
    {"draft_document", "contact_name"},
    {"rename_account_group", "new_name"},
    {"rename_holding_name", "new_name"},
};

// Every text argument of every tool, sent empty and blank in a call that otherwise succeeds:
// either the tool takes it (as no value, or as the empty text it keeps) or it refuses in a
// sentence that names the argument or echoes the text where its subject goes, and the books stay
// as they were. (export_pdf, which only the window program answers, has its own walk there.)
TEST(EmptyTextArgumentsTest, EveryTextArgumentSentEmptyIsTakenOrRefusedInAUsableSentence) {
    const std::map<std::string, JSONValue> calls = EveryToolBooks().calls();
    int walked = 0;
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        if (spec.name == "export_pdf") continue;
        ASSERT_TRUE(calls.contains(spec.name)) << spec.name << " has no call in the table";
        const JSONValue* required = spec.schema["required"];
        for (const auto& [argument, schema] : *spec.schema["properties"]->object()) {
            const JSONValue* type = schema["type"];
            if (type == nullptr || type->string() != "string") continue;
            const bool needed = std::any_of(required->array()->begin(), required->array()->end(),
                                            [&](const JSONValue& name) { return name.string() == argument; });
            for (const char* sent : {"", "   "}) {
                SCOPED_TRACE(spec.name + "." + argument + " = \"" + sent + "\"");
                EveryToolBooks shop;
                JSONValue::Object input = *shop.calls().at(spec.name).object();
                input.insert_or_assign(argument, JSONValue(sent));
                const Workspace before = shop.books;
                const std::string refused = shop.callRefusal(spec.name, JSONValue(std::move(input)),
                                                             AgentPermission::allow);
                ++walked;
                if (refused.empty()) {
                    EXPECT_TRUE(!needed || emptyAllowed.contains({spec.name, argument}))
                        << "a needed text sent empty was taken";
                    continue;
                }
                EXPECT_EQ(unusableRefusal(refused, argument, sent), "") << refused;
                EXPECT_EQ(shop.books, before) << refused;
            }
        }
    }
    EXPECT_GT(walked, 300);
}

// The baseline of the walk: each call of the table succeeds on its books, so what the walk sees
// is the empty text's answer alone.
TEST(EmptyTextArgumentsTest, EveryCallOfTheTableSucceeds) {
    for (const auto& [tool, input] : EveryToolBooks().calls()) {
        EveryToolBooks shop;
        EXPECT_EQ(shop.callRefusal(tool, shop.calls().at(tool), AgentPermission::allow), "") << tool;
    }
}

// The readers that look an empty text up answer in their own sentences, which say where the
// values are: an account code sent empty is no account, as the books' reader words it.
TEST(EmptyTextArgumentsTest, AnEmptyAccountCodeIsLookedUp) {
    EveryToolBooks shop;
    for (const char* sent : {"", " "}) {
        EXPECT_EQ(shop.callRefusal("get_account_ledger", args(R"({"account_code":")" + std::string(sent) + "\"}"),
                                   AgentPermission::allow),
                  "No account with code " + std::string(sent) + ". Call list_accounts to see valid codes.");
    }
    EXPECT_EQ(shop.callRefusal("get_account_ledger", args("{}"), AgentPermission::allow), "account_code is required");
}

} // namespace
} // namespace kelvo
