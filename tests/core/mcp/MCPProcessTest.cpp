// Runs the real executable as "kelvo --mcp" over pipes, as an agent program does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/mcp/ChatKeys.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"

namespace kelvo::test {
namespace {

struct ProcessRun {
    int status = -1;
    std::vector<std::string> lines;
};

struct ProcessFixture {
    TempFolder home;
    std::filesystem::path books = home / "Shop.kelvo";

    ProcessFixture() {
        // The test binary does not depend on the program at build time; `make test` builds both.
        if (!std::filesystem::is_regular_file(KELVO_EXECUTABLE))
            ADD_FAILURE() << "The program " KELVO_EXECUTABLE " is not built: build the kelvo target first.";
        WorkspaceFile(books).save(emptyBooks("Shop", CurrencyCode::usd()));
    }

    /// Runs kelvo with `arguments`, writes `input` and closes it; with `readOutput` false the
    /// output pipe is closed before anything is read. The user's folders all lie in `home`.
    ProcessRun run(std::vector<std::string> arguments, const std::string& input, const std::string& chatKey = "",
                   bool readOutput = true) {
        arguments.insert(arguments.begin(), KELVO_EXECUTABLE);
        std::vector<std::string> environment = {
            "HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
            "XDG_DATA_HOME=" + (home / "data").string(), "XDG_RUNTIME_DIR=" + (home / "run").string()};
        if (!chatKey.empty()) environment.push_back("KELVO_CHAT_KEY=" + chatKey);
        std::vector<char*> argv, envp;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);

        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (!readOutput) ::close(out[0]);
        ProcessRun result;
        if (spawned != 0) return result;
        // The test's own writes must not die of a closed pipe either.
        const auto previous = ::signal(SIGPIPE, SIG_IGN);
        for (std::size_t at = 0; at < input.size();) {
            const ssize_t written = ::write(in[1], input.data() + at, input.size() - at);
            if (written <= 0) break;
            at += static_cast<std::size_t>(written);
        }
        ::close(in[1]);
        std::string output;
        if (readOutput) {
            char buffer[4096];
            for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
                output.append(buffer, static_cast<std::size_t>(n));
            ::close(out[0]);
        }
        ::waitpid(pid, &result.status, 0);
        ::signal(SIGPIPE, previous);
        for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
            result.lines.push_back(output.substr(start, end - start));
        }
        return result;
    }
};

const std::string initialize =
    R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","clientInfo":{"name":"Probe"}}})"
    "\n";
const std::string listAccounts =
    R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"list_accounts","arguments":{}}})"
    "\n";

bool refused(const std::string& line) {
    return JSONValue::parse(line)["result"]->operator[]("isError")->flag().value_or(false);
}

TEST(MCPProcessTest, AnswersOverPipesWithRepliesOnlyAndEndsWithTheInput) {
    ProcessFixture f;
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                 initialize + "\n  \nabc\r\n" + R"({"jsonrpc":"2.0","id":"p","method":"ping"})" +
                                     "\r\n" + R"({"jsonrpc":"2.0","method":"notifications/initialized"})" + "\n" +
                                     R"({"jsonrpc":"2.0","id":9007199254740993,"method":"ping"})");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    ASSERT_EQ(run.lines.size(), 4U);
    EXPECT_EQ(JSONValue::parse(run.lines[0])["result"]->operator[]("protocolVersion")->string(), "2025-06-18");
    EXPECT_EQ(run.lines[1], R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})");
    EXPECT_EQ(run.lines[2], R"({"id":"p","jsonrpc":"2.0","result":{}})");
    EXPECT_EQ(run.lines[3], R"({"id":9007199254740993,"jsonrpc":"2.0","result":{}})");
}

TEST(MCPProcessTest, AClosedOutputEndsTheServerQuietly) {
    ProcessFixture f;
    std::string many;
    for (int i = 0; i < 2000; ++i) many += initialize;
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()}, many, "", false);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

TEST(MCPProcessTest, SkipsTheConnectionCheckOnlyWithAChatKeyTheAppIssued) {
    ProcessFixture f;
    ChatKeys keys(f.home / "run" / "Kelvo" / "chat-keys");
    const std::string secret = keys.issue();
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string key;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"outside agent", {"--mcp", "--file", f.books.string()}, "", true},
        {"--chat without a key", {"--mcp", "--chat", "--file", f.books.string()}, "", true},
        {"--chat with a wrong key", {"--mcp", "--chat", "--file", f.books.string()}, std::string(64, 'a'), true},
        {"--chat with the app's key", {"--mcp", "--chat", "--file", f.books.string()}, secret, false},
    };
    for (const Case& c : cases) {
        const ProcessRun run = f.run(c.arguments, initialize + listAccounts, c.key);
        ASSERT_EQ(run.lines.size(), 2U) << c.name;
        EXPECT_EQ(refused(run.lines[1]), c.refused) << c.name << ": " << run.lines[1];
    }
}

// A tools/call line with id `id`.
std::string toolCall(int id, const std::string& tool, const std::string& arguments) {
    return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"tools/call","params":{"name":")" + tool +
           R"(","arguments":)" + arguments + "}}\n";
}

// The tool answer of a reply line: its first text, and whether it is a refusal.
std::pair<std::string, bool> toolAnswer(const std::string& line) {
    const JSONValue reply = JSONValue::parse(line);
    const JSONValue* result = reply["result"];
    if (result == nullptr) return {line, true};
    return {(*(*result)["content"]->array())[0]["text"]->string().value_or(""), refused(line)};
}

TEST(MCPProcessTest, TakesTodayAndTheWeekStartAsTheWindowAppDoes) {
    ProcessFixture f;
    const std::filesystem::path demo = f.home / "Demo.kelvo";
    WorkspaceFile(demo).save(SampleData::demo());
    Preferences(f.home / "config" / "Kelvo" / "preferences.json").set("weekStart", JSONValue(1));
    const std::string key = ChatKeys(f.home / "run" / "Kelvo" / "chat-keys").issue();
    const ProcessRun run =
        f.run({"--mcp", "--chat", "--file", demo.string()},
              initialize + toolCall(2, "get_report", R"({"kind":"cash_flow","period":"This month"})") +
                  toolCall(3, "get_report", R"({"kind":"cash_flow","period":"This week"})"),
              key);
    ASSERT_EQ(run.lines.size(), 3U);
    // The demo books live on their fixed day, 2026-12-31, a Thursday; weeks start on Sunday here.
    const JSONValue month = JSONValue::parse(toolAnswer(run.lines[1]).first);
    EXPECT_EQ(month["from"]->string(), "2026-12-01") << run.lines[1];
    EXPECT_EQ(month["to"]->string(), "2026-12-31");
    const JSONValue week = JSONValue::parse(toolAnswer(run.lines[2]).first);
    EXPECT_EQ(week["from"]->string(), "2026-12-27") << run.lines[2];
    EXPECT_EQ(week["to"]->string(), "2027-01-02");
}

TEST(MCPProcessTest, SaysPlainlyWhatItCannotDoAndAskOnlyChangesNothing) {
    ProcessFixture f;
    const std::string key = ChatKeys(f.home / "run" / "Kelvo" / "chat-keys").issue();
    const SetupProgress before = readBooksFile(f.books).setup;
    const ProcessRun run = f.run({"--mcp", "--chat", "--mode", "ask", "--file", f.books.string()},
                                 initialize + toolCall(2, "export_pdf", R"({"kind":"invoice","number":"INV-0001"})") +
                                     toolCall(3, "update_setup", R"({"progress":"Reading the statements"})") +
                                     toolCall(4, "list_accounts", "{}"),
                                 key);
    ASSERT_EQ(run.lines.size(), 4U);
    EXPECT_EQ(
        toolAnswer(run.lines[1]),
        std::pair(std::string("No invoice numbered INV-0001. Use list_documents to find it."), true));
    EXPECT_EQ(toolAnswer(run.lines[2]), std::pair(std::string(askOnlyRefusal), true));
    EXPECT_FALSE(toolAnswer(run.lines[3]).second);
    EXPECT_EQ(readBooksFile(f.books).setup, before);
}

TEST(MCPProcessTest, RequestsRefusedWholeAreAnsweredUnderTheirIds) {
    ProcessFixture f;
    // The id last, as the official SDK writes it: once behind 800 levels of nesting, once behind
    // a text longer than a line may be.
    const std::string deep = R"({"jsonrpc":"2.0","method":"ping","params":)" + std::string(800, '[') +
                             std::string(800, ']') + R"(,"id":7})" + "\n";
    const std::string overlong = R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"save_contact",)"
                                 R"("arguments":{"name":"Big","address":")" +
                                 std::string((std::size_t{64} << 20) + 1, 'a') + R"("}},"id":8})" + "\n";
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                 deep + overlong + R"({"jsonrpc":"2.0","id":9,"method":"ping"})" + "\n");
    ASSERT_EQ(run.lines.size(), 3U);
    EXPECT_EQ(run.lines[0], R"({"error":{"code":-32700,"message":"Parse error: the request nests arrays and objects )"
                            R"(more than 512 levels deep."},"id":7,"jsonrpc":"2.0"})");
    EXPECT_EQ(run.lines[1], R"({"error":{"code":-32700,"message":"Parse error: the request is longer than 64 MiB, )"
                            R"(the most one line may hold."},"id":8,"jsonrpc":"2.0"})");
    EXPECT_EQ(run.lines[2], R"({"id":9,"jsonrpc":"2.0","result":{}})");
    EXPECT_TRUE(readBooksFile(f.books).contacts.empty());
}

} // namespace
} // namespace kelvo::test
