#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include <QTest>

#include <gtest/gtest.h>

#include "app/ai/MCPChatClient.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/provider/AIError.h"
#include "support/ProgramPaths.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Shop books saved in a temporary folder for the real "kelvo --mcp" child to serve.
struct ChildFixture {
    TempFolder folder;
    std::filesystem::path books = folder / "Shop.kelvo";
    ChildFixture() { WorkspaceFile(books).save(emptyBooks("Shop", CurrencyCode::usd())); }
};

template <typename T>
std::optional<T> waitFor(std::shared_ptr<std::optional<T>> answer, int ms = 20000) {
    (void)QTest::qWaitFor([&] { return answer->has_value(); }, ms);
    return *answer;
}

MCPChatClient::ToolList toolsOf(MCPChatClient& client) {
    auto answer = std::make_shared<std::optional<MCPChatClient::ToolList>>();
    client.tools([answer](MCPChatClient::ToolList list) { *answer = std::move(list); });
    const auto list = waitFor(answer);
    EXPECT_TRUE(list) << "no answer to tools/list";
    return list.value_or(MCPChatClient::ToolList{{}, std::string("no answer")});
}

MCPChatClient::CallResult callOf(MCPChatClient& client, const std::string& name, const JSONValue& arguments) {
    auto answer = std::make_shared<std::optional<MCPChatClient::CallResult>>();
    client.call(name, arguments, [answer](MCPChatClient::CallResult result) { *answer = std::move(result); });
    const auto result = waitFor(answer);
    EXPECT_TRUE(result) << "no answer to tools/call";
    return result.value_or(MCPChatClient::CallResult{"no answer", true});
}

TEST(MCPChatClientTest, ListsAndCallsTheToolsOfTheRealServer) {
    ChildFixture f;
    MCPChatClient client(f.books, "Claude Sonnet", ChatMode::approve, std::filesystem::path(test::programPath()));
    EXPECT_EQ(client.arguments(), (QStringList{"--mcp", "--chat", "--file", QString::fromStdString(f.books.string()),
                                               "--mode", "approve"}));
    const MCPChatClient::ToolList list = toolsOf(client);
    ASSERT_FALSE(list.error) << *list.error;
    EXPECT_EQ(client.nextID(), 3); // initialize was 1, tools/list 2
    const auto found = std::find_if(list.tools.begin(), list.tools.end(),
                                    [](const AITool& tool) { return tool.name == "list_accounts"; });
    ASSERT_NE(found, list.tools.end());
    EXPECT_FALSE(found->description.empty());
    EXPECT_TRUE(found->schema.object());

    const MCPChatClient::CallResult accounts = callOf(client, "list_accounts", JSONValue(JSONValue::Object{}));
    EXPECT_FALSE(accounts.isError) << accounts.text;
    EXPECT_NE(accounts.text.find("Bank account"), std::string::npos) << accounts.text;
    EXPECT_NE(accounts.text.find("Books: Shop"), std::string::npos); // the second text block

    const MCPChatClient::CallResult unknown = callOf(client, "no_such_tool", JSONValue(JSONValue::Object{}));
    EXPECT_TRUE(unknown.isError);

    // A second listing sends tools/list only.
    const std::int64_t before = client.nextID();
    EXPECT_FALSE(toolsOf(client).error);
    EXPECT_EQ(client.nextID(), before + 1);
}

TEST(MCPChatClientTest, AChildKilledMidCallFailsTheCallAndEveryLaterOne) {
    ChildFixture f;
    MCPChatClient client(f.books, "Claude Sonnet", ChatMode::ask, std::filesystem::path(test::programPath()));
    ASSERT_FALSE(toolsOf(client).error);
    // Held still, the child cannot answer before it is killed.
    const qint64 pid = client.processID();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGSTOP);
    auto answer = std::make_shared<std::optional<MCPChatClient::CallResult>>();
    client.call("list_accounts", JSONValue(JSONValue::Object{}),
                [answer](MCPChatClient::CallResult result) { *answer = std::move(result); });
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    const auto result = waitFor(answer);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isError);
    EXPECT_EQ(result->text, MCPChatClient::stoppedSentence);
    const MCPChatClient::CallResult later = callOf(client, "list_accounts", JSONValue(JSONValue::Object{}));
    EXPECT_TRUE(later.isError);
    EXPECT_EQ(later.text, MCPChatClient::stoppedSentence);
    EXPECT_TRUE(toolsOf(client).error);
}

TEST(MCPChatClientTest, AChildThatAnswersGarbageOrDiesGivesASentence) {
    ChildFixture f;
    MCPChatClient::setStartTimeout(1500);
    {
        // Prints lines that are no replies and waits: the listing gives up with a sentence.
        const std::filesystem::path script = f.folder / "garbage.sh";
        test::writeText(script, "#!/bin/sh\nwhile read line; do echo 'not json'; echo '{\"id\":99}'; done\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        MCPChatClient garbage(f.books, "Agent", ChatMode::ask, script);
        const MCPChatClient::ToolList list = toolsOf(garbage);
        ASSERT_TRUE(list.error);
        EXPECT_NE(list.error->find("did not answer"), std::string::npos);
    }
    {
        MCPChatClient dying(f.books, "Agent", ChatMode::ask, std::filesystem::path("/bin/false"));
        const MCPChatClient::ToolList list = toolsOf(dying);
        ASSERT_TRUE(list.error);
        EXPECT_EQ(*list.error, MCPChatClient::stoppedSentence);
    }
    MCPChatClient::setStartTimeout(30000);
    EXPECT_THROW(MCPChatClient(f.books, "Agent", ChatMode::ask, f.folder / "missing-program"), AIError);
}

TEST(MCPChatClientTest, ClosingFailsWhatWaitsAtOnce) {
    ChildFixture f;
    MCPChatClient client(f.books, "Agent", ChatMode::ask, std::filesystem::path(test::programPath()));
    ASSERT_FALSE(toolsOf(client).error);
    ::kill(static_cast<pid_t>(client.processID()), SIGSTOP);
    std::optional<MCPChatClient::CallResult> result;
    client.call("list_accounts", JSONValue(JSONValue::Object{}), [&](MCPChatClient::CallResult r) { result = std::move(r); });
    client.close();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, MCPChatClient::stoppedSentence);
}

} // namespace
} // namespace kelvo
