// Outside agents and the window, each a real process: "kelvo --mcp" children on the books file
// the store has open (or following it), sharing the test's data and configuration folders with
// the store, and the window's sheets answering them.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/views/agents/PendingChangesSheet.h"
#include "app/views/agents/PendingList.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/AgentRequestSheets.h"
#include "app/views/shell/model/AgentRequestRows.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/platform/FileIO.h"
#include "core/records/PendingChange.h"
#include "support/AgentBooks.h"
#include "support/ChildRun.h"
#include "support/OnScreen.h"
#include "support/ProgramPaths.h"
#include "support/SheetInput.h"
#include "support/TestWindow.h"
#include "support/TempFolder.h"
#include "views/agents/AgentRequestFiles.h"

namespace kelvo::agent_end_to_end_test {
namespace {

// One MCP server process, spoken to over its pipes, in the test's own folders, without a bus.
class McpServer {
public:
    /// On `books`, else following the window's books; on the session bus of this test's process
    /// only with `bus`. With `relay`, a python interpreter in between runs code given on its
    /// command line that starts the server on its own standard input and output: a program
    /// Kelvo cannot recognise.
    explicit McpServer(std::optional<std::filesystem::path> books, bool bus = false,
                       std::optional<QString> relay = std::nullopt) {
        // The copied environment carries this process's folder variables to the child, which is
        // how both reach the same data and configuration folders. It has to be set before start(),
        // because a running process no longer takes changes.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!bus) environment.remove("DBUS_SESSION_BUS_ADDRESS");
        process_.setProcessEnvironment(environment);
        QStringList arguments{"--mcp"};
        // Without books no "--file" is passed, and the server is left to follow the books of the
        // window.
        if (books) arguments << "--file" << QString::fromStdString(books->string());
        QString program = QString::fromUtf8(test::programPath());
        if (relay) {
            // The interpreter sees "-c" as sys.argv[0], so sys.argv[1:] is the whole server
            // command, for example the program path, "--mcp", "--file" and the books path.
            // subprocess.call hands its own standard input and output to the server, so the pipes
            // of process_ reach it unchanged, and sys.exit passes its exit code on.
            arguments.prepend(program);
            arguments = QStringList{"-c", "import subprocess, sys; sys.exit(subprocess.call(sys.argv[1:]))"} + arguments;
            program = *relay;
        }
        // start() returns before the child is running; started() does the waiting, so it goes
        // before any other call.
        process_.start(program, arguments);
    }
    // Closing the write channel gives the server the end of its input, its cue to leave by itself.
    // Only one that is still there after ten seconds is killed, so a test that failed midway
    // leaves no child holding the books file.
    ~McpServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) process_.kill();
    }

    // Waits for the process and makes the MCP handshake, under the name that the sheets, the
    // toasts and the history later show. The name is pasted into the JSON as it is, so it must
    // hold no quotes or backslashes. Gives false when the process doesn't start within ten seconds
    // or the reply has no result.
    [[nodiscard]] bool started(const std::string& client) {
        if (!process_.waitForStarted(10000)) return false;
        const JSONValue reply =
            call("initialize", R"({"protocolVersion":"2025-06-18","clientInfo":{"name":")" + client + R"("}})");
        return reply["result"] != nullptr;
    }

    // Sends one request and gives the reply.
    JSONValue call(const std::string& method, const std::string& params) {
        // Messages are one line each, so the closing newline is what completes the request, and
        // params must be valid JSON without line breaks of its own. The id is raised before use:
        // the handshake goes out as 1 and the first tool call as 2.
        const std::string request = R"({"jsonrpc":"2.0","id":)" + std::to_string(++id_) + R"(,"method":")" + method +
                                    R"(","params":)" + params + "}\n";
        process_.write(request.data(), static_cast<qint64>(request.size()));
        // A reply can arrive in pieces, so this waits until a whole line is there; the twenty
        // seconds count for each wait, not for the whole reply. The wait runs no event loop, so
        // the store in this process does nothing about a request while a call is under way. That
        // is why the tests follow a call with qWaitFor or an explicit reload.
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(20000)) return JSONValue();
        }
        // The next line is taken as the reply without comparing ids, so requests are sent one at a
        // time.
        return JSONValue::parse(process_.readLine().toStdString());
    }

    // Calls a tool; gives whether it was refused and the text of its first answer.
    std::pair<bool, std::string> tool(const std::string& name, const std::string& arguments = "{}") {
        const JSONValue reply = call("tools/call", R"({"name":")" + name + R"(","arguments":)" + arguments + "}");
        const JSONValue* result = reply["result"];
        // A timeout or a protocol error counts as a refusal too, so a test that expects success
        // fails with "no result" as its message instead of reading a null pointer.
        if (result == nullptr) return {true, "no result"};
        const JSONValue* refused = (*result)["isError"];
        const JSONValue* content = (*result)["content"];
        std::string text;
        // Only the first content item is read; an answer without content, or whose first item has
        // no text, gives an empty string.
        if (content && content->array() && !content->array()->empty())
            text = (*content->array())[0]["text"] ? (*content->array())[0]["text"]->string().value_or("") : "";
        // A result without "isError" counts as accepted.
        return {refused && refused->flag().value_or(false), text};
    }

private:
    QProcess process_;
    // The id of the last request sent, 0 before the handshake.
    int id_ = 0;
};

// Looks through all descendants by object name and type. It gives null when nothing matches, and
// the tests below use the result at once, so a renamed control shows up as a crash here rather
// than as a failed expectation.
template <typename T>
T* child(QWidget& in, const char* name) {
    return in.findChild<T*>(QString::fromUtf8(name));
}

// The members are made in this order and destroyed in reverse: the shared request files are
// emptied before anything else exists, and emptied again after the temporary folder is gone. A
// test sets its preferences and changes shop.books first, then calls openStore().
struct EndToEnd : ::testing::Test {
    test::AgentRequestFiles files;
    test::TempFolder folder;
    std::filesystem::path path = folder / "Shop.kelvo";
    test::AgentShop shop;

    // Writes shop.books to disk and loads them back, so the store and a server started on the same
    // path begin from the same file. Later changes to shop.books reach neither. The WorkspaceFile
    // that did the loading goes on to the store, which saves and reloads through it.
    std::unique_ptr<AppStore> openStore() {
        writeBooksFile(shop.books, path);
        WorkspaceFile file(path);
        Workspace books = file.load();
        return files.store(std::move(books), false, std::move(file));
    }
};

TEST_F(EndToEnd, AProgramAsksToConnectAndTheSheetsAnswerLetItInOrKeepItOut) {
    const std::unique_ptr<AppStore> store = openStore();
    // The watch starts before the server does, so the request has to be noticed as it arrives
    // rather than found waiting in the file.
    store->watchAgentConnections();

    McpServer helper(path);
    ASSERT_TRUE(helper.started("Helper"));
    // The first call of an undecided program doesn't wait for the user: it is refused at once with
    // words the agent can pass on, and the request is left for the window.
    const auto [asked, askText] = helper.tool("list_accounts");
    EXPECT_TRUE(asked);
    EXPECT_EQ(askText, "Kelvo is asking the user to allow Helper to connect. Tell them to click Allow in Kelvo, then "
                       "try again.");
    // The server has already answered by now, but the store has had no event loop turn to hear of
    // the request; qWaitFor gives it those turns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->connectionRequest().has_value(); }, 10000));
    EXPECT_EQ(store->connectionRequest()->name, "Helper");
    {
        // The block ends the sheet before the next request comes. The button's handler is called
        // directly, so the sheet needn't be shown.
        AgentConnectionSheet sheet(*store, *store->connectionRequest());
        child<StyledButton>(sheet, "allow")->onClick();
    }
    // The request is gone as soon as the handler returns, without another turn of the event loop.
    EXPECT_FALSE(store->connectionRequest());
    // This is the same server process as before: the answer takes effect on its next call, without
    // a restart or a new handshake.
    const auto [refused, accounts] = helper.tool("list_accounts");
    EXPECT_FALSE(refused) << accounts;

    // Both servers are started by this same test process and differ only in the client name, yet
    // the answer given to Helper doesn't cover Snoop.
    McpServer snoop(path);
    ASSERT_TRUE(snoop.started("Snoop"));
    EXPECT_TRUE(snoop.tool("list_accounts").first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->connectionRequest().has_value(); }, 10000));
    EXPECT_EQ(store->connectionRequest()->name, "Snoop");
    {
        AgentConnectionSheet sheet(*store, *store->connectionRequest());
        child<StyledButton>(sheet, "dontAllow")->onClick();
    }
    const auto [denied, deniedText] = snoop.tool("list_accounts");
    EXPECT_TRUE(denied);
    // rfind with position 0 matches only at the start, so this checks how the text begins and
    // leaves the rest open.
    EXPECT_EQ(deniedText.rfind("Snoop isn't allowed to connect to Kelvo", 0), 0U) << deniedText;
    // The first program stays let in.
    EXPECT_FALSE(helper.tool("list_accounts").first);
}

// A program Kelvo cannot recognise (code given on an interpreter's command line) can be let in,
// but the sheet says plainly that the answer cannot be kept: "Allow this connection" lets in the
// server that asked while it runs, the preferences keep nothing, and the next connection asks.
TEST_F(EndToEnd, AProgramThatCannotBeRecognisedIsLetInForThisConnectionOnly) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    const std::unique_ptr<AppStore> store = openStore();
    store->watchAgentConnections();

    // The relay puts an interpreter running "-c" code between this process and the server, and
    // that is what makes the program unrecognisable.
    McpServer probe(path, false, python);
    ASSERT_TRUE(probe.started("Probe"));
    const auto [asked, askText] = probe.tool("list_accounts");
    EXPECT_TRUE(asked);
    EXPECT_EQ(askText.rfind("Kelvo is asking the user to allow Probe to connect this time: Kelvo can't recognise the "
                            "program that started it, so the request shows in Kelvo only while this connection stays "
                            "open. Keep it open, tell them to click Allow this connection in Kelvo, then try again.",
                            0),
              0U)
        << askText;
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->connectionRequest().has_value(); }, 10000));
    // Each pass builds a new sheet on the same waiting request. Answering clears that request and
    // every pass dereferences it, so the size named "least", the one that answers, has to come
    // last in windowSizes.
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        test::SheetInWindow shown(new AgentConnectionSheet(*store, *store->connectionRequest()), size.size);
        const auto* intro = shown.find<TextLabel>("connectionIntro");
        ASSERT_TRUE(intro);
        EXPECT_TRUE(intro->text().startsWith(QStringLiteral("Kelvo can’t tell which program this is, so it can’t "
                                                            "remember your answer.")))
            << intro->text().toStdString();
        EXPECT_TRUE(shown.find<TextLabel>("connectionNote")->text().startsWith(
            QStringLiteral("Your answer holds for this connection only.")));
        StyledButton* allow = shown.button("allow");
        ASSERT_TRUE(allow);
        EXPECT_EQ(allow->accessibleName(), QStringLiteral("Allow this connection"));
        EXPECT_TRUE(test::isOnScreen(allow));
        if (std::string_view(size.name) != "least") continue; // looked at in both, answered in the least
        // A real mouse click, unlike the direct handler calls above, so the button must also be
        // visible and reachable at the smallest size.
        QTest::mouseClick(allow, Qt::LeftButton);
        test::letEventsRun();
    }
    EXPECT_FALSE(store->connectionRequest());
    // The toast says "this time", matching an answer that isn't kept.
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, QStringLiteral("Probe can connect this time. Ask it to try again."));
    const auto [refused, accounts] = probe.tool("list_accounts");
    EXPECT_FALSE(refused) << accounts;
    EXPECT_FALSE(probe.tool("list_accounts").first) << "the answer holds while the server runs";
    EXPECT_TRUE(files.connections().decided().empty()) << "nothing is kept for a program that cannot be recognised";

    // The first server is still running and let in while this one starts with the same name and
    // the same command. It is asked about all the same, so the answer belongs to the one
    // connection and not to the name.
    McpServer again(path, false, python);
    ASSERT_TRUE(again.started("Probe"));
    EXPECT_TRUE(again.tool("list_accounts").first) << "a new connection is asked about again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->connectionRequest().has_value(); }, 10000));
    EXPECT_EQ(store->connectionRequest()->name, "Probe");
}

TEST_F(EndToEnd, AChangeQueuedUnderAskIsApprovedInTheSheetAndTheBooksHoldItOnce) {
    // With this preference off the server may work without the connection sheet, so the only thing
    // waiting is the change itself.
    files.preferences.set("agentRequireApproval", JSONValue(false));
    // Set before openStore(), which writes the setting into the books file; the server reads it
    // from there.
    shop.books.agentSettings.set(AgentPermission::ask, AgentArea::contacts);
    const std::unique_ptr<AppStore> store = openStore();

    McpServer helper(path);
    ASSERT_TRUE(helper.started("Helper"));
    // A change that waits for approval isn't an error: the call succeeds and its text carries the
    // waiting status.
    const auto [refused, waiting] = helper.tool("save_contact", R"({"name":"Lumen Labs","reason":"New client"})");
    ASSERT_FALSE(refused) << waiting;
    EXPECT_NE(waiting.find("waiting_for_approval"), std::string::npos) << waiting;

    // The server queued the change in the file from its own process, so the store has to read the
    // file again before the sheet can list it.
    store->reloadIfChangedOnDisk();
    ASSERT_EQ(store->workspace().pending.size(), 1U);
    ViewContext context;
    int closed = 0;
    PendingChangesSheet sheet(*store, context, [&closed] { ++closed; });
    // The list is clicked by position, so it needs its final size and layout first: the sheet is
    // resized and shown, and the events run, before any rectangle is asked for.
    sheet.resize(sheet.sizeHint());
    sheet.show();
    QApplication::processEvents();
    PendingList& list = *sheet.list();
    ASSERT_EQ(list.lines().size(), 1U);
    EXPECT_EQ(list.lines()[0].detail, QStringLiteral("Contacts · “New client”"));
    // The approve button is addressed by its rectangle within the list, in row 0, the only line.
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.buttonRect(0, PendingList::Button::approve).center());
    QApplication::processEvents();
    // The checks below read the file, so the approved change must be written before they do.
    ASSERT_TRUE(store->saveNow());

    // Counts instead of searching, so a change applied twice, once by the server and once by the
    // window, would show as 2. It is run on the store's books and on those read from disk.
    const auto named = [](const Workspace& books) {
        return std::count_if(books.contacts.begin(), books.contacts.end(),
                             [](const Contact& contact) { return contact.name == "Lumen Labs"; });
    };
    EXPECT_EQ(named(store->workspace()), 1);
    const Workspace disk = readBooksFile(path);
    EXPECT_EQ(named(disk), 1);
    EXPECT_TRUE(disk.pending.empty());
    ASSERT_FALSE(disk.history.empty());
    // The history credits the agent that asked, with "mcp" as the way it came in, although the
    // change was carried out in the window.
    EXPECT_EQ(disk.history.back().author.name, "Helper");
    EXPECT_EQ(disk.history.back().author.via, "mcp");
    // The callback isn't called when the last waiting change is approved.
    EXPECT_EQ(closed, 0);
    // The agent sees its change made.
    const auto [listed, contacts] = helper.tool("list_contacts");
    // The first of the pair is the refusal flag, so false here means that the list was given.
    EXPECT_FALSE(listed);
    EXPECT_NE(contacts.find("Lumen Labs"), std::string::npos);
}

// An agent of our own drafts an invoice and asks to issue it while the user approves invoices
// themselves: the window's sheet and list_proposals both name it as the user knows it, by its
// customer and amount (it has no number yet), never by the id the agent used; approved, it is
// the issued invoice that comes back.
TEST_F(EndToEnd, AWaitingIssueOfADraftInvoiceNamesItAsTheUserKnowsIt) {
    files.preferences.set("agentRequireApproval", JSONValue(false));
    // Only the issuing comes to wait under this setting: the draft below is made at once, and the
    // sheet later lists a single line.
    shop.books.agentSettings.set(AgentPermission::ask, AgentArea::documents);
    const std::unique_ptr<AppStore> store = openStore();

    McpServer helper(path);
    ASSERT_TRUE(helper.started("Month-End Helper"));
    // The line is 2 × 1800, which gives the 3600 that both descriptions below must show.
    const auto [draftRefused, drafted] = helper.tool(
        "draft_document", R"({"kind":"invoice","contact_name":"Acme","lines":[{"account_code":"4000",)"
                          R"("description":"Design","quantity":"2","unit_price":"1800"}]})");
    ASSERT_FALSE(draftRefused) << drafted;
    const std::string id = *JSONValue::parse(drafted)["id"]->string();
    // A draft has no number yet, so the agent passes the id in the "number" argument.
    const auto [refused, waiting] = helper.tool("issue_document", R"({"number":")" + id + R"("})");
    ASSERT_FALSE(refused) << waiting;
    EXPECT_NE(waiting.find("waiting_for_approval"), std::string::npos) << waiting;
    const auto [listRefused, listed] = helper.tool("list_proposals");
    ASSERT_FALSE(listRefused) << listed;
    // The element is copied, because the parsed answer it sits in is a temporary that ends with
    // this statement.
    const JSONValue change = (*JSONValue::parse(listed)["waiting_changes"]->array())[0];
    EXPECT_EQ(change["what"]->string(), "Issue invoice for Acme");
    EXPECT_EQ(change["record"]->string(), "Draft invoice \u00B7 Acme \u00B7 3600 USD");
    // The whole answer is searched, not just the two fields above, so the id may not slip out
    // anywhere else in it.
    EXPECT_EQ(listed.find(id), std::string::npos) << listed;

    store->reloadIfChangedOnDisk();
    ViewContext context;
    PendingChangesSheet sheet(*store, context, [] {});
    sheet.resize(sheet.sizeHint());
    sheet.show();
    QApplication::processEvents();
    PendingList& list = *sheet.list();
    ASSERT_EQ(list.lines().size(), 1U);
    EXPECT_EQ(list.lines()[0].title, QStringLiteral("Issue invoice for Acme"));
    // The same amount as in list_proposals, written for the user: 3600 USD there, $3,600.00 here.
    EXPECT_EQ(list.lines()[0].record, QStringLiteral("Draft invoice · Acme · $3,600.00"));
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.buttonRect(0, PendingList::Button::approve).center());
    QApplication::processEvents();
    ASSERT_TRUE(store->saveNow());
    const Workspace disk = readBooksFile(path);
    EXPECT_TRUE(disk.pending.empty());
    // The invoice is looked up by the id the draft had: issuing changes that record and gives it a
    // number, and doesn't put a new one in its place.
    const auto issued = std::find_if(disk.documents.begin(), disk.documents.end(),
                                     [&](const BusinessDocument& d) { return d.id.toString() == id; });
    ASSERT_NE(issued, disk.documents.end());
    EXPECT_EQ(issued->status, DocumentStatus::issued);
    EXPECT_FALSE(issued->number.empty());
}

TEST_F(EndToEnd, ARequestForBooksIsAnsweredAndTheBooksAreMadeWhereTheSheetSaid) {
    files.preferences.set("agentRequireApproval", JSONValue(false));
    const std::unique_ptr<AppStore> store = openStore();
    // This agent is started without "--file", so the path of the open books is put into the shared
    // preferences before it starts.
    files.preferences.set("lastWorkspacePath", JSONValue(path.string()));
    store->watchAgentWorkspaces();

    McpServer agent(std::nullopt);
    ASSERT_TRUE(agent.started("Helper"));
    const auto [refused, asked] = agent.tool("create_workspace", R"({"name":"Side Project","currency":"eur"})");
    ASSERT_FALSE(refused) << asked;
    EXPECT_NE(asked.find("needs_approval"), std::string::npos) << asked;
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->agentRequest().has_value(); }, 10000));
    // A copy, so that the rows and the sheet below can go on using the request after the store has
    // let go of its own.
    const AgentWorkspaceRequest request = *store->agentRequest();
    EXPECT_EQ(request.name, "Side Project");
    // The agent sent "eur"; the request carries the code in capitals.
    EXPECT_EQ(request.currency, "EUR");

    const std::string home = std::getenv("HOME");
    const std::vector<RequestDetail> rows = workspaceRequestRows(
        request, test::AgentRequestFiles::documents(), [](const std::filesystem::path& at) { return exists(at); }, home);
    ASSERT_FALSE(rows.empty());
    // The last row holds the place where the books will go. It may be shortened for display, so a
    // leading "~" is turned back into the home folder: "~/A/B.kelvo" becomes home followed by
    // "/A/B.kelvo". The check after it makes sure that the file found later is one the sheet made.
    std::string saidPath = rows.back().value.toStdString();
    if (saidPath.rfind("~", 0) == 0) saidPath = home + saidPath.substr(1);
    EXPECT_FALSE(std::filesystem::exists(saidPath));
    {
        AgentWorkspaceRequestSheet sheet(*store, request);
        child<StyledButton>(sheet, "allow")->onClick();
    }
    // The handler makes the books before it returns, so the file can be looked for without
    // waiting, and at the very path the user was shown.
    ASSERT_TRUE(std::filesystem::exists(saidPath)) << saidPath;
    EXPECT_EQ(readBooksFile(saidPath).name, "Side Project");
    EXPECT_EQ(readBooksFile(saidPath).reporting, CurrencyCode::eur());
    // The answered request is taken out of the shared file, so it can't be shown a second time.
    EXPECT_TRUE(files.workspaces().requests().read().empty());
    const auto [listRefused, listed] = agent.tool("list_workspaces");
    EXPECT_FALSE(listRefused);
    EXPECT_NE(listed.find("Side Project"), std::string::npos) << listed;
}

TEST(EndToEndOnTheBus, BooksAnAgentMakesAtOnceAreOfferedToOpen) {
    // The test needs a session bus of its own, so in an ordinary run it steps aside; the variable
    // is set by the test below, which starts it again in a child.
    if (!qEnvironmentVariableIsSet("KELVO_AGENT_BUS_CHILD")) GTEST_SKIP() << "started by EndToEndBusTest";
    test::AgentRequestFiles files;
    files.preferences.set("agentRequireApproval", JSONValue(false));
    // With "allow" the books are made without asking. No request is left in a file, and the window
    // has to learn of them another way.
    files.preferences.set("agentCreateWorkspaces", JSONValue("allow"));
    const std::unique_ptr<AppStore> store = files.store(Workspace{});
    store->watchAgentWorkspaces();
    QTest::qWait(2000); // the watch is listening (nothing shows when: many times what it takes)

    // The second argument keeps the bus address in the server's environment, so it can reach the
    // bus this process is on.
    McpServer agent(std::nullopt, true);
    ASSERT_TRUE(agent.started("Helper"));
    const auto [refused, made] = agent.tool("create_workspace", R"({"name":"Quick Books"})");
    ASSERT_FALSE(refused) << made;
    EXPECT_NE(made.find("created"), std::string::npos) << made;
    // The event loop has to run for the news to arrive, so the toast is polled for instead of
    // being expected at once.
    QTRY_VERIFY_WITH_TIMEOUT(store->toast().has_value(), 10000);
    EXPECT_EQ(store->toast()->text, QStringLiteral("Helper created “Quick Books”"));
    EXPECT_EQ(store->toast()->symbol, QStringLiteral("sparkles"));
    EXPECT_EQ(store->toast()->actionTitle, QStringLiteral("Open"));
    // The recent list was read again: the new books are in it.
    const std::filesystem::path file = test::AgentRequestFiles::documents() / "Kelvo" / "Quick Books.kelvo";
    EXPECT_NE(std::find(store->recentPaths().begin(), store->recentPaths().end(), file.string()),
              store->recentPaths().end());
    // Comes last, since a failed ASSERT above returns before it is reached.
    test::sayChildOutcome();
}

TEST(EndToEndBusTest, BooksMadeAtOnceReachTheWindowOverThePrivateBus) {
    const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (runner.isEmpty())
        GTEST_SKIP() << "dbus-run-session is not installed (package dbus-daemon; scripts/bootstrap installs it)";
    // Runs the named test in a child process under dbus-run-session, which starts a bus just for
    // that command; "--" separates its own options from the command. The name must match the suite
    // and test above exactly, so renaming either means changing it here as well. Without the first
    // variable the child would skip its test.
    test::expectChildPasses(QStringLiteral("EndToEndOnTheBus.BooksAnAgentMakesAtOnceAreOfferedToOpen"),
                            {{"KELVO_AGENT_BUS_CHILD", "1"}, {"KELVO_PRIVATE_SESSION_BUS", "1"}},
                            {runner, QStringLiteral("--")});
}

} // namespace
} // namespace kelvo::agent_end_to_end_test
