// The window's store hears outside agents' requests to connect and to create books in their
// shared files, shows one at a time and carries out the user's answer.
#include <QApplication>

#include <unistd.h>

#include <fstream>
#include <QTest>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/platform/Clock.h"
#include "core/platform/RunningProcess.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"
#include "views/agents/AgentRequestFiles.h"

namespace kelvo::agent_requests_test {
namespace {

// A request that isn't tied to one running server: once() is false for it, so it stays in the file
// until the user answers.
AgentConnection asking(std::string name, std::string program) {
    return AgentConnection{std::move(name), std::move(program), "/usr/bin/" + program, std::nullopt, true, Clock::now()};
}

// Each request gets a random id, which tells apart two requests by the same agent. The agent's
// name is fixed because the toast after an answer repeats it.
AgentWorkspaceRequest request(std::string name) {
    AgentWorkspaceRequest made;
    made.id = Uuid::random();
    made.agent = "Claude Code";
    made.name = std::move(name);
    made.currency = "EUR";
    made.chartTemplate = "freelancer";
    made.tax = "none";
    made.taxRate = "0";
    made.language = "en";
    return made;
}

// The order of the members matters: store is made from files, after the shared files were emptied,
// and is destroyed before they are emptied again.
struct RequestsFixture : ::testing::Test {
    test::AgentRequestFiles files;
    std::unique_ptr<AppStore> store = files.store(Workspace{});
};

TEST_F(RequestsFixture, TheNewestConnectionShowsFirstAndTheNextFollowsTheAnswer) {
    // Both requests are in the file before the watch starts. The newest is at the front of the
    // list, so the first one here is the one to show.
    files.connections().pending().update([](std::vector<AgentConnection>& list) {
        list = {asking("Codex", "codex"), asking("Cursor", "cursor")};
    });
    // Starting the watch also reads what is already waiting, so the request is there without a
    // turn of the event loop.
    store->watchAgentConnections();
    ASSERT_TRUE(store->connectionRequest());
    EXPECT_EQ(store->connectionRequest()->name, "Codex");
    store->checkConnectionRequests(); // one at a time: the shown request stays
    EXPECT_EQ(store->connectionRequest()->name, "Codex");

    store->answerConnection(*store->connectionRequest(), true);
    // The next request doesn't take the place of the answered one at once. This holds only because
    // no events have run since the answer.
    EXPECT_FALSE(store->connectionRequest());
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, QStringLiteral("Codex can connect. Ask it to try again."));
    EXPECT_EQ(store->toast()->symbol, QStringLiteral("checkmark.shield"));
    const std::vector<AgentConnection> decided = files.connections().decided();
    ASSERT_EQ(decided.size(), 1U);
    EXPECT_EQ(decided[0].name, "Codex");
    EXPECT_TRUE(decided[0].allowed);
    // Only the answered request has left the file; the other still waits in it.
    ASSERT_EQ(files.connections().pending().read().size(), 1U);

    // On the next turn the other request follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->connectionRequest().has_value(); }, 30000));
    EXPECT_EQ(store->connectionRequest()->name, "Cursor");
    store->answerConnection(*store->connectionRequest(), false);
    EXPECT_EQ(store->toast()->text, QStringLiteral("Cursor won’t be able to connect"));
    // Decisions are kept newest first. The first program was allowed and this one was not, so a
    // false at index 0 means the later answer went to the front.
    EXPECT_FALSE(files.connections().decided()[0].allowed);
    EXPECT_TRUE(files.connections().pending().read().empty());
    // Gives the store the turn in which it would show a further request; with the file empty,
    // nothing may appear.
    QApplication::processEvents();
    EXPECT_FALSE(store->connectionRequest());
}

// A request for a program Kelvo cannot recognise is for the one connection that asked: it shows
// while that server runs and goes as the server takes it back on its way out; one of a server
// that ended is never shown.
TEST_F(RequestsFixture, ARequestForOneConnectionGoesWithItsServer) {
    // The test's own process stands in for a server that is surely running.
    const ProcessStamp running = RunningProcess(::getpid()).stamp().value();
    ProcessStamp ended = running;
    // The same process id with another start time stands for a server that has ended, so a reused
    // id isn't mistaken for the process that asked.
    ++ended.start;
    // The last field holds the stamp of the server that asked, and that ties the request to one
    // connection.
    const auto once = [](const std::string& name, const ProcessStamp& server) {
        return AgentConnection{name, "unknown", "unknown", std::nullopt, true, Clock::now(), {}, {}, server.text()};
    };
    files.connections().pending().update([&](std::vector<AgentConnection>& list) {
        // The request of the ended server is at the front, so it would be shown if the stamp
        // weren't checked; the one behind it is expected instead.
        list = {once("Gone", ended), once("Probe", running), asking("Codex", "codex")};
    });
    store->watchAgentConnections();
    ASSERT_TRUE(store->connectionRequest());
    EXPECT_EQ(store->connectionRequest()->name, "Probe");
    // Does what a server does on its way out: it takes its request back from the file. The user
    // has answered nothing, yet the sheet's request must give way.
    files.connections().pending().update([](std::vector<AgentConnection>& list) {
        std::erase_if(list, [](const AgentConnection& c) { return c.once(); });
    });
    // The name is part of the condition because the old request may still be showing until the
    // change to the file is heard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->connectionRequest() && store->connectionRequest()->name == "Codex"; },
                                30000));
}

TEST_F(RequestsFixture, ARequestWrittenLaterIsHeardFromItsFile) {
    // The fixture has removed both files, so the watches start with nothing to read and must
    // notice files that appear later.
    store->watchAgentConnections();
    store->watchAgentWorkspaces();
    EXPECT_FALSE(store->connectionRequest());
    EXPECT_FALSE(store->agentRequest());
    files.connections().pending().update([](std::vector<AgentConnection>& list) { list = {asking("Zed", "zed")}; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->connectionRequest().has_value(); }, 30000));
    // Requests for books travel in a file of their own with its own watch, so they are checked
    // apart from connections.
    files.workspaces().requests().update([](std::vector<AgentWorkspaceRequest>& list) {
        list = {request("Side Project")};
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->agentRequest().has_value(); }, 30000));
    EXPECT_EQ(store->agentRequest()->name, "Side Project");
}

TEST_F(RequestsFixture, AnsweringARequestForBooksMakesThemSecondInTheListAndShowsTheNext) {
    const AgentWorkspaceRequest first = request("Side Project");
    const AgentWorkspaceRequest second = request("Second shop");
    files.workspaces().requests().update([&](std::vector<AgentWorkspaceRequest>& list) { list = {first, second}; });
    // Written after the fixture made its store, so the order expected below also needs the store
    // to read the list again.
    files.preferences.set("recentWorkspaces", JSONValue(JSONValue::Array{JSONValue("/books/Open.kelvo")}));
    store->watchAgentWorkspaces();
    ASSERT_TRUE(store->agentRequest());
    EXPECT_EQ(store->agentRequest()->id, first.id);

    store->answerAgentRequest(first, true);
    const std::filesystem::path made = files.documents() / "Kelvo" / "Side Project.kelvo";
    EXPECT_TRUE(std::filesystem::exists(made));
    // The new books go in second: the first place stays with the books that are open.
    EXPECT_EQ(store->recentPaths(), (std::vector<std::string>{"/books/Open.kelvo", made.string()}));
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, QStringLiteral("Created “Side Project” for Claude Code"));
    EXPECT_EQ(store->toast()->actionTitle, QStringLiteral("Open"));
    ASSERT_EQ(files.workspaces().requests().read().size(), 1U);

    EXPECT_TRUE(QTest::qWaitFor([&] { return store->agentRequest().has_value(); }, 30000));
    EXPECT_EQ(store->agentRequest()->id, second.id);
    // Declining writes no books, but it still takes the request out of the file.
    store->answerAgentRequest(second, false);
    EXPECT_FALSE(std::filesystem::exists(files.documents() / "Kelvo" / "Second shop.kelvo"));
    EXPECT_TRUE(files.workspaces().requests().read().empty());
}

TEST_F(RequestsFixture, BooksThatCannotBeWrittenRaiseTheAlertAndTheRequestIsGone) {
    std::filesystem::create_directories(files.documents());
    // A plain file under the folder's name makes it impossible to create the folder, whatever the
    // user's rights. The parent folder has to exist first, or the file itself couldn't be made.
    // The cleanup in files removes it again when the test ends.
    std::ofstream(files.documents() / "Kelvo").close(); // a file where the folder goes
    const AgentWorkspaceRequest asked = request("Side Project");
    files.workspaces().requests().update([&](std::vector<AgentWorkspaceRequest>& list) { list = {asked}; });
    // Reads the file directly, without a watch, so the request can be used on the next line.
    store->checkAgentRequests();
    store->answerAgentRequest(*store->agentRequest(), true);
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t create the workspace"));
    // A request that failed isn't kept for another try: the user sees the alert, and the agent
    // would have to ask again.
    EXPECT_TRUE(files.workspaces().requests().read().empty());
}

TEST(AgentRequestsTest, ASnapshotRunNeitherReadsNorShowsRequests) {
    test::AgentRequestFiles files;
    files.connections().pending().update([](std::vector<AgentConnection>& list) { list = {asking("Codex", "codex")}; });
    // The second argument makes this a snapshot run. The request is already in the file, so an
    // ordinary store would show it as soon as the watch started; here neither the watches nor the
    // direct check may bring it up.
    const std::unique_ptr<AppStore> store = files.store(Workspace{}, true);
    store->watchAgentConnections();
    store->watchAgentWorkspaces();
    store->checkConnectionRequests();
    EXPECT_FALSE(store->connectionRequest());
}

} // namespace
} // namespace kelvo::agent_requests_test
