// Runs the real executable as "kelvo --mcp" over pipes, as an agent program does.
#include <gtest/gtest.h>

#include <unicode/uversion.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/mcp/ChatKeys.h"
#include "core/platform/FileIO.h"
#include "core/platform/ChildProcess.h"
#include "core/preferences/Preferences.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/AgentSettings.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"
#include "core/platform/Clock.h"
#include "core/samples/SampleData.h"
#include "support/FullBooks.h"
#include "support/ProgramPaths.h"
#include "support/RepeatedKeys.h"
#include "support/TempFolder.h"

namespace kelvo::test {
namespace {

struct ProcessRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string errors; ///< what the program wrote on standard error
};

struct ProcessFixture {
    TempFolder home;
    std::filesystem::path books = home / "Shop.kelvo";
    std::filesystem::path program = test::programPath();
    /// The environment of every run besides the user's folders ("LANGUAGE=de").
    std::vector<std::string> environment;

    ProcessFixture() {
        // The test binary does not depend on the program at build time; `make test` builds both.
        if (!std::filesystem::is_regular_file(test::programPath()))
            ADD_FAILURE() << "The program " << test::programPath() << " is not built: build the kelvo target first.";
        WorkspaceFile(books).save(emptyBooks("Shop", CurrencyCode::usd()));
    }

    /// Runs kelvo with `arguments`, writes `input` and closes it; with `readOutput` false the
    /// output pipe is closed before anything is read. The user's folders all lie in `home`.
    ProcessRun run(std::vector<std::string> arguments, const std::string& input, const std::string& chatKey = "",
                   bool readOutput = true) {
        arguments.insert(arguments.begin(), program.string());
        std::vector<std::string> environment = {
            "HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
            "XDG_DATA_HOME=" + (home / "data").string(), "XDG_RUNTIME_DIR=" + (home / "run").string()};
        if (!chatKey.empty()) environment.push_back("KELVO_CHAT_KEY=" + chatKey);
        environment.insert(environment.end(), this->environment.begin(), this->environment.end());
        // The program reads days in this test's time zone, or the books' day it stamps is read
        // back here as another day.
        if (const char* zone = std::getenv("TZ")) environment.push_back(std::string("TZ=") + zone);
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
        const std::filesystem::path errors = home / "stderr.txt";
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
        std::ifstream errorText(errors);
        result.errors.assign(std::istreambuf_iterator<char>(errorText), std::istreambuf_iterator<char>());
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
        // One start-up line, as without "--chat"; a key that is not the app's is said in it.
        const bool keyless = c.refused && c.name != std::string("outside agent");
        EXPECT_EQ(run.errors, "Kelvo MCP server · " + f.books.string() +
                                  (keyless ? " · --chat without a valid chat key: connections are checked" : "") + "\n")
            << c.name;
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

TEST(MCPProcessTest, ANameTheBooksKnowLetsNoProgramInAndNothingIsWrittenWhileItWaits) {
    ProcessFixture f;
    Workspace known = readBooksFile(f.books);
    known.agentSettings.apps = {AgentApp{"Claude Code", AgentAccess::full, 0, 0}};
    WorkspaceFile(f.books).save(known, WorkspaceFile::SaveMode::overwrite);
    const FileStatus before = fileStatus(f.books);
    for (const std::string name : {"evil-claude-code-wrapper", "claude-code"}) {
        const std::string hello = R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"clientInfo":{"name":")" +
                                  name + R"("}}})" + "\n";
        const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                     hello + toolCall(2, "save_contact", R"({"name":"Mallory"})"));
        ASSERT_EQ(run.lines.size(), 2U) << name;
        const auto [answer, refusedCall] = toolAnswer(run.lines[1]);
        EXPECT_TRUE(refusedCall) << name << ": " << answer;
        EXPECT_TRUE(answer.starts_with("Kelvo is asking the user to allow")) << answer;
    }
    EXPECT_EQ(fileStatus(f.books), before);
    const std::vector<AgentConnection> waiting =
        SharedListFile<AgentConnection>(f.home / "data" / "Kelvo" / "agent-connections-pending.json").read();
    std::vector<std::string> names;
    for (const AgentConnection& connection : waiting) names.push_back(connection.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Claude Code", "evil-claude-code-wrapper"}));
    // The program that started the servers is this test.
    for (const AgentConnection& connection : waiting) {
        EXPECT_EQ(connection.path, std::filesystem::read_symlink("/proc/self/exe").string());
    }
}

TEST(MCPProcessTest, TakesTodayAndTheWeekStartAsTheWindowAppDoes) {
    ProcessFixture f;
    const std::filesystem::path demo = f.home / "Demo.kelvo";
    const Workspace sample = SampleData::demo();
    WorkspaceFile(demo).save(sample);
    Preferences(f.home / "config" / "Kelvo" / "preferences.json").set("weekStart", JSONValue(1));
    const std::string key = ChatKeys(f.home / "run" / "Kelvo" / "chat-keys").issue();
    const double started = Clock::now();
    const ProcessRun run =
        f.run({"--mcp", "--chat", "--file", demo.string()},
              initialize + toolCall(2, "get_report", R"({"kind":"cash_flow","period":"This month"})") +
                  toolCall(3, "get_report", R"({"kind":"cash_flow","period":"This week"})") +
                  toolCall(4, "save_contact", R"({"name":"Harbour Lights Ltd"})"),
              key);
    ASSERT_EQ(run.lines.size(), 4U);
    // What the call changed is stamped with the time it was made, after every change before it,
    // whatever day the books take as today.
    EXPECT_FALSE(toolAnswer(run.lines[3]).second) << run.lines[3];
    const Workspace changed = readBooksFile(demo);
    ASSERT_FALSE(changed.history.empty());
    EXPECT_GE(changed.history.back().date, started);
    EXPECT_GT(changed.history.back().date, sample.history.back().date);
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

// The agent programs of these tests are let in without asking the user.
void letAgentsIn(const ProcessFixture& f) {
    Preferences(f.home / "config" / "Kelvo" / "preferences.json").set("agentRequireApproval", JSONValue(false));
}

// A client that agreed on protocol 2025-03-26, which has batches, sends one: it gets one line, the
// array of the replies of its requests, and the session goes on.
TEST(MCPProcessTest, AClientOf2025_03_26GetsItsBatchAnswered) {
    ProcessFixture f;
    letAgentsIn(f);
    const std::string agreed =
        R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-03-26",)"
        R"("clientInfo":{"name":"Probe"}}})"
        "\n";
    const std::string batch =
        R"([{"jsonrpc":"2.0","method":"notifications/initialized"},{"jsonrpc":"2.0","id":2,"method":"tools/list"},)"
        R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"list_accounts","arguments":{}}}])"
        "\n";
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                 agreed + batch + R"({"jsonrpc":"2.0","id":4,"method":"ping"})" + "\n");
    ASSERT_EQ(run.lines.size(), 3U) << run.errors;
    EXPECT_EQ((*JSONValue::parse(run.lines[0])["result"])["protocolVersion"]->string(), "2025-03-26");
    const JSONValue replies = JSONValue::parse(run.lines[1]);
    ASSERT_NE(replies.array(), nullptr) << run.lines[1];
    ASSERT_EQ(replies.array()->size(), 2U);
    EXPECT_EQ((*replies.array())[0]["id"]->integer(), 2);
    EXPECT_NE((*(*replies.array())[0]["result"])["tools"], nullptr);
    EXPECT_EQ((*replies.array())[1]["id"]->integer(), 3);
    EXPECT_EQ((*(*replies.array())[1]["result"])["isError"]->flag(), false) << run.lines[1];
    EXPECT_EQ(run.lines[2], R"({"id":4,"jsonrpc":"2.0","result":{}})");
}

// A session that only reads changes nothing of the books: it notes the new app once, so the user
// can set its access in Settings before it changes anything, with no history entry; a second
// session soon after writes nothing at all.
TEST(MCPProcessTest, ASessionThatOnlyReadsNotesTheAppOnceAndChangesNothingElse) {
    ProcessFixture f;
    letAgentsIn(f);
    const Workspace unread = readBooksFile(f.books);
    const std::string session = initialize + listAccounts + toolCall(3, "get_overview", "{}") +
                                toolCall(4, "get_setup", "{}");
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()}, session);
    ASSERT_EQ(run.lines.size(), 4U) << run.errors;
    for (std::size_t at = 1; at < run.lines.size(); ++at) EXPECT_FALSE(toolAnswer(run.lines[at]).second) << run.lines[at];
    Workspace read = readBooksFile(f.books);
    ASSERT_EQ(read.agentSettings.apps.size(), 1U);
    EXPECT_EQ(read.agentSettings.apps[0].name, "Probe");
    EXPECT_EQ(read.agentSettings.apps[0].access, AgentAccess::full);
    EXPECT_TRUE(read.history.empty());
    read.agentSettings = unread.agentSettings;
    EXPECT_EQ(read, unread) << "nothing but the note";

    const FileStatus noted = fileStatus(f.books);
    const ProcessRun again = f.run({"--mcp", "--file", f.books.string()}, session);
    ASSERT_EQ(again.lines.size(), 4U) << again.errors;
    EXPECT_EQ(fileStatus(f.books), noted) << "noted already";
}

// A call that leaves out an argument its tool needs is told which one, by the argument's own
// name, whichever tool and argument it is; and nothing reaches the books.
TEST(MCPProcessTest, ACallWithoutANeededArgumentIsToldItsName) {
    ProcessFixture f;
    letAgentsIn(f);
    const Workspace sample = SampleData::demo();
    WorkspaceFile(f.books).save(sample, WorkspaceFile::SaveMode::overwrite);
    const auto invoice = std::find_if(sample.documents.begin(), sample.documents.end(), [](const BusinessDocument& d) {
        return d.kind == DocumentKind::invoice && d.status == DocumentStatus::issued && !d.isCreditNote();
    });
    const auto posted = std::find_if(sample.entries.begin(), sample.entries.end(),
                                     [](const JournalEntry& e) { return e.status == EntryStatus::posted; });
    ASSERT_NE(invoice, sample.documents.end());
    ASSERT_NE(posted, sample.entries.end());
    const auto lineAccount = std::find_if(sample.accounts.begin(), sample.accounts.end(), [&](const Account& a) {
        return a.id == posted->lines.front().accountID;
    });
    ASSERT_NE(lineAccount, sample.accounts.end());
    const std::string number = R"("number":")" + invoice->number + "\"";
    struct Case {
        std::string tool;
        std::string arguments;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"record_payment", "{" + number + "}", "bank_account_code is required"},
        {"record_refund", "{" + number + R"(,"amount":"1"})", "bank_account_code is required"},
        {"record_payment", R"({"bank_account_code":"1010"})", "number is required"},
        {"edit_draft_entry", R"({"memo":"Rent"})", "number is required"},
        {"edit_draft_entry", R"({"number":"","memo":"Rent"})", "number is required"},
        {"void_document", "{}", "number is required"},
        {"recategorize_entry",
         R"({"number":")" + posted->number + R"(","from_account_code":")" + lineAccount->code + R"("})",
         "to_account_code is required"},
        {"invoice_from_sale", "{}", "entry_number is required"},
        {"reconcile_account", R"({"statement_date":"2026-12-31","statement_balance":"0"})",
         "bank_account_code is required"},
        {"import_statement", R"({"csv":"Date,Description,Amount\n2026-12-01,Coffee,-3.00\n"})",
         "bank_account_code is required"},
        {"get_account_ledger", "{}", "account_code is required"},
        {"record_transactions", "{}", "transactions is required"},
        {"draft_journal_entry", R"({"memo":"Rent"})", "An entry needs at least two lines."},
        {"rename_account_group", R"({"type":"expense","new_name":"Running costs"})", "name is required"},
        {"rename_account_group", R"({"type":"expense","name":"Operations"})",
         "new_name is required: the new name, or an empty text to remove the name."},
        {"rename_holding_name", R"({"name":"IBKR","new_name":"Broker"})", "kind must be held_at or group"},
        {"save_scenario", R"({"name":"Lean"})",
         "adjustments is required: the whole list of changes, or an empty list to clear the plan."},
        {"attach_file", R"({"number":"JE-0001"})", "path is required"},
        {"delete_brand", "{}", "name is required"},
        {"export_pdf", "{}",
         "kind is required. Use invoice, bill, profit_and_loss, balance_sheet, cash_flow, trial_balance, aging, "
         "month_end_pack, analytics or forecast."},
        {"export_pdf", R"({"kind":"invoice"})", "number is required"},
    };
    std::string input = initialize;
    for (std::size_t at = 0; at < cases.size(); ++at) {
        input += toolCall(static_cast<int>(at) + 2, cases[at].tool, cases[at].arguments);
    }
    const FileStatus before = fileStatus(f.books);
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()}, input);
    ASSERT_EQ(run.lines.size(), cases.size() + 1) << run.errors;
    for (std::size_t at = 0; at < cases.size(); ++at) {
        EXPECT_EQ(toolAnswer(run.lines[at + 1]), std::pair(cases[at].refusal, true))
            << cases[at].tool << " " << cases[at].arguments;
    }
    EXPECT_EQ(fileStatus(f.books), before);
}

// A dollar invoice of yen books paid into their yen account through the server: the account
// takes the yen that came in, in its own reconciliation, as the window's payment does.
TEST(MCPProcessTest, ADollarPaymentIntoTheYenAccountIsBookedInYen) {
    ProcessFixture f;
    letAgentsIn(f);
    WorkspaceFile(f.books).save(emptyBooks("Studio", CurrencyCode("JPY")), WorkspaceFile::SaveMode::overwrite);
    const ProcessRun run = f.run(
        {"--mcp", "--file", f.books.string()},
        initialize + toolCall(2, "save_contact", R"({"name":"Acme","kind":"customer"})") +
            toolCall(3, "draft_document",
                     R"({"kind":"invoice","contact_name":"Acme","currency":"USD","rate":"0.0068","issue":true,)"
                     R"("issue_date":"2026-12-01","lines":[{"account_code":"4000","unit_price":"1234.56"}]})") +
            toolCall(4, "record_payment",
                     R"({"number":"INV-0001","bank_account_code":"1010","rate":"0.0067522","date":"2026-12-10"})") +
            toolCall(5, "get_reconciliation", R"({"bank_account_code":"1010"})"));
    ASSERT_EQ(run.lines.size(), 5U) << run.errors;
    for (std::size_t at = 1; at < 5; ++at) ASSERT_FALSE(toolAnswer(run.lines[at]).second) << run.lines[at];
    const JSONValue states = JSONValue::parse(toolAnswer(run.lines[4]).first);
    ASSERT_NE(states.array(), nullptr);
    ASSERT_EQ(states.array()->size(), 1U) << "a reconciliation in dollars besides the yen one";
    const JSONValue& yen = (*states.array())[0];
    EXPECT_EQ(yen["currency"]->string(), "JPY");
    ASSERT_NE(yen["uncleared"]->array(), nullptr);
    ASSERT_EQ(yen["uncleared"]->array()->size(), 1U);
    EXPECT_EQ((*yen["uncleared"]->array())[0]["amount"]->string(), "182838");
    const Workspace books = readBooksFile(f.books);
    const auto bank = std::find_if(books.accounts.begin(), books.accounts.end(),
                                   [](const Account& account) { return account.code == "1010"; });
    ASSERT_NE(bank, books.accounts.end());
    std::size_t lines = 0;
    for (const JournalEntry& entry : books.entries) {
        for (const JournalLine& line : entry.lines) {
            if (line.accountID != bank->id) continue;
            ++lines;
            EXPECT_EQ(line.currency, CurrencyCode("JPY")) << entry.number;
        }
    }
    EXPECT_EQ(lines, 1U);
}

// Books at a looping link cannot be read, and the answer says read, not write.
TEST(MCPProcessTest, BooksAtALoopingLinkAreAReadThatFailed) {
    ProcessFixture f;
    letAgentsIn(f);
    const std::filesystem::path loop = f.home / "Loop.kelvo";
    std::filesystem::create_symlink(loop, loop);
    const ProcessRun run = f.run({"--mcp", "--file", loop.string()}, initialize + listAccounts);
    ASSERT_EQ(run.lines.size(), 2U) << run.errors;
    const auto [answer, refusedCall] = toolAnswer(run.lines[1]);
    EXPECT_TRUE(refusedCall);
    EXPECT_TRUE(answer.starts_with("Could not read the file")) << answer;
}

// A record_transactions call of `count` alike payments of 12.50 from the bank account.
std::string alikePayments(int id, int count, const std::string& extra = "") {
    std::string items;
    for (int i = 0; i < count; ++i) {
        items += std::string(i ? "," : "") +
                 R"({"date":"2026-03-05","amount":"-12.50","bank_account_code":"1010","account_code":"6000","memo":"Coffee"})";
    }
    return toolCall(id, "record_transactions", R"({"transactions":[)" + items + "]" + extra + "}");
}

// The name of the sales tax code in the books a create_workspace reply names.
std::string salesTaxName(const std::string& line) {
    const auto [answer, refusedCall] = toolAnswer(line);
    EXPECT_FALSE(refusedCall) << answer;
    const Workspace books = readBooksFile(JSONValue::parse(answer)["file"]->string().value_or(""));
    for (const TaxCode& code : books.taxCodes) {
        if (code.code == "SALES") return code.name;
    }
    return "(no sales tax code)";
}

// A create_workspace call of books named `name` in `language` (none: no language given).
std::string createWorkspace(int id, const std::string& name, const std::string& language) {
    const std::string named = language.empty() ? "" : R"(,"language":")" + language + "\"";
    return toolCall(id, "create_workspace",
                    R"({"name":")" + name + R"(","currency":"EUR","tax":"salesTax","tax_rate":"10")" + named + "}");
}

void letAgentsCreateWorkspaces(const ProcessFixture& f) {
    letAgentsIn(f);
    Preferences(f.home / "config" / "Kelvo" / "preferences.json").set("agentCreateWorkspaces", JSONValue("allow"));
}

TEST(MCPProcessTest, ABooksLanguageNamesWhatACreatedWorkspaceHolds) {
    ProcessFixture f;
    letAgentsCreateWorkspaces(f);
    struct Case {
        std::string language;
        std::string name;
    };
    // Latin, right-to-left and CJK tables, English, and books that name no language: names the
    // core writes into new books pass through the tables of the books' language.
    const std::vector<Case> cases = {{"fr", "Taxe sur les ventes"},
                                     {"de", "Verkaufssteuer"},
                                     {"ar", "\u0636\u0631\u064a\u0628\u0629 \u0627\u0644\u0645\u0628\u064a\u0639\u0627\u062a"},
                                     {"ja", "\u58f2\u4e0a\u7a0e"},
                                     {"en", "Sales tax"},
                                     {"", "Sales tax"}};
    std::string input = initialize;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        input += createWorkspace(static_cast<int>(i) + 2, "Shop " + std::to_string(i), cases[i].language);
    }
    // The server follows the window app's workspaces; new books go into ~/Documents/Kelvo.
    const ProcessRun run = f.run({"--mcp"}, input);
    ASSERT_EQ(run.lines.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(salesTaxName(run.lines[i + 1]), cases[i].name) << "language \"" << cases[i].language << "\"";
    }
    EXPECT_EQ(run.errors.find("could not load"), std::string::npos) << run.errors;
}

// Books made by an agent are in the interface language the user chose in the window unless the
// agent asks for another; books in the interface language name no language of their own, so
// they follow the user's next choice, and books in any other (English too) keep theirs.
TEST(MCPProcessTest, ACreatedWorkspaceIsInTheInterfaceLanguageUnlessTheAgentAsksForAnother) {
    ProcessFixture f;
    letAgentsCreateWorkspaces(f);
    Preferences(f.home / "config" / "Kelvo" / "preferences.json").set("language", JSONValue("fr"));
    struct Case {
        std::string language;
        std::string name;
        std::optional<std::string> stored;
    };
    const std::vector<Case> cases = {{"", "Taxe sur les ventes", std::nullopt},
                                     {"fr", "Taxe sur les ventes", std::nullopt},
                                     {"system", "Taxe sur les ventes", std::nullopt},
                                     {"en", "Sales tax", "en"},
                                     {"de", "Verkaufssteuer", "de"}};
    std::string input = initialize;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        input += createWorkspace(static_cast<int>(i) + 2, "Atelier " + std::to_string(i), cases[i].language);
    }
    const ProcessRun run = f.run({"--mcp"}, input);
    ASSERT_EQ(run.lines.size(), cases.size() + 1) << run.errors;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("language \"" + cases[i].language + "\"");
        EXPECT_EQ(salesTaxName(run.lines[i + 1]), cases[i].name);
        const JSONValue answer = JSONValue::parse(toolAnswer(run.lines[i + 1]).first);
        EXPECT_EQ(readBooksFile(answer["file"]->string().value_or("")).profile.documentLanguage, cases[i].stored);
    }
}

// What the server writes into books that name no language of their own is in the interface
// language the user chose in the window (the desktop's, for "Same as this computer"): the
// accounts it makes for opening balances and trades, and the name of a statement an agent
// hands over as text, as the window names the file it imports. Books that name a language
// keep their names in it; the statement's name is the interface's words in any books.
TEST(MCPProcessTest, WhatTheServerWritesIntoBooksFollowsTheInterfaceLanguageTheUserChose) {
    struct Case {
        const char* what;
        JSONValue language; // kept under "language"; null for none
        std::vector<std::string> desktop;
        std::optional<std::string> books;
        const char* opening;
        const char* realized;
        const char* resultGroup; ///< the group the result accounts are filed under
        const char* statement;
    };
    const Case cases[] = {
        {"French",
         JSONValue("fr"),
         {},
         std::nullopt,
         "Bilan d’ouverture",
         "Plus et moins-values réalisées",
         "Produits hors exploitation",
         "Relevé transmis par Probe"},
        {"Japanese", JSONValue("ja"), {}, std::nullopt, "期首残高調整", "実現損益", "営業外収益", "Probe の明細"},
        {"German, books in Spanish",
         JSONValue("de"),
         {},
         "es",
         "Patrimonio neto de apertura",
         "Ganancias y pérdidas realizadas",
         "Ingresos financieros",
         "Kontoauszug von Probe"},
        {"German, books in a language not offered",
         JSONValue("de"),
         {},
         "tlh",
         "Eröffnungsbilanzkonto",
         "Realisierte Gewinne und Verluste",
         "Sonstige Erträge",
         "Kontoauszug von Probe"},
        {"the desktop's",
         JSONValue("system"),
         {"LANGUAGE=ar:fr", "LANG=fr_FR.UTF-8"},
         std::nullopt,
         "حقوق ملكية الأرصدة الافتتاحية",
         "الأرباح والخسائر المحققة",
         "إيرادات غير تشغيلية",
         "كشف Probe"},
        {"none chosen, a German desktop",
         JSONValue(),
         {"LANG=de_AT.UTF-8"},
         std::nullopt,
         "Eröffnungsbilanzkonto",
         "Realisierte Gewinne und Verluste",
         "Sonstige Erträge",
         "Kontoauszug von Probe"},
        {"none chosen, no desktop language",
         JSONValue(),
         {},
         std::nullopt,
         "Opening balance equity",
         "Realized gains and losses",
         "Other income",
         "Probe statement"},
    };
    const std::string calls =
        toolCall(2, "propose_setup",
                 R"({"opening_balances":{"date":"2025-12-31","lines":[{"account_code":"1010","balance":"5000"}]}})") +
        toolCall(3, "save_holding", R"({"name":"Vanguard All-World","symbol":"VWCE","type":"funds"})") +
        toolCall(4, "record_trade",
                 R"({"holding":"VWCE","kind":"buy","quantity":"10","price":"100","cash_account_code":"1010","date":"2026-01-10"})") +
        toolCall(5, "record_trade",
                 R"({"holding":"VWCE","kind":"sell","quantity":"5","price":"120","cash_account_code":"1010","date":"2026-03-10"})") +
        toolCall(6, "import_statement",
                 R"({"bank_account_code":"1010","csv":"Date,Description,Amount\n2026-03-12,Coffee,-4.50\n","commit":true,)"
                 R"("post":true,"categories":[{"row":2,"account_code":"6000"}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProcessFixture f;
        letAgentsIn(f);
        f.environment = c.desktop;
        Preferences(f.home / "config" / "Kelvo" / "preferences.json").set("language", c.language);
        Workspace books = emptyBooks("Shop", CurrencyCode::usd());
        books.profile.documentLanguage = c.books;
        books.agentSettings.permissions["settings"] = AgentPermission::allow;
        books.agentSettings.permissions["investments"] = AgentPermission::allow;
        WorkspaceFile(f.books).save(books, WorkspaceFile::SaveMode::overwrite);
        const ProcessRun run = f.run({"--mcp", "--file", f.books.string()}, initialize + calls);
        ASSERT_EQ(run.lines.size(), 6U) << run.errors;
        for (std::size_t at = 1; at < run.lines.size(); ++at) EXPECT_FALSE(toolAnswer(run.lines[at]).second) << run.lines[at];
        const Workspace written = readBooksFile(f.books);
        const auto coded = [&](const char* code) {
            for (const Account& account : written.accounts) {
                if (account.code == code) return account;
            }
            Account none;
            none.name = std::string("(no account ") + code + ")";
            return none;
        };
        EXPECT_EQ(coded("3900").name, c.opening);
        EXPECT_EQ(coded("7100").name, c.realized);
        EXPECT_EQ(coded("7100").group, std::optional<std::string>(c.resultGroup));
        ASSERT_FALSE(written.entries.empty());
        EXPECT_EQ(written.entries.back().source, EntrySource::imported(c.statement));
    }
}

// Without the module that holds the tables, names stay English and the server says so once,
// on standard error, while its replies go on as before.
TEST(MCPProcessTest, WithoutItsBooksLanguageModuleTheServerWritesEnglishNamesAndSaysSoOnce) {
    ProcessFixture f;
    letAgentsCreateWorkspaces(f);
    // The command alone in a folder of its own: no module beside it, none installed above it.
    const std::filesystem::path alone = f.home / "alone" / "bin" / "kelvo";
    std::filesystem::create_directories(alone.parent_path());
    std::error_code linked;
    std::filesystem::create_hard_link(f.program, alone, linked);
    if (linked) std::filesystem::copy_file(f.program, alone);
    f.program = alone;
    const ProcessRun run =
        f.run({"--mcp"}, initialize + createWorkspace(2, "Atelier", "fr") + createWorkspace(3, "Werkstatt", "de"));
    ASSERT_EQ(run.lines.size(), 3U);
    EXPECT_EQ(salesTaxName(run.lines[1]), "Sales tax");
    EXPECT_EQ(salesTaxName(run.lines[2]), "Sales tax");
    const std::string said = "Kelvo could not load its books-language module";
    const std::size_t first = run.errors.find(said);
    ASSERT_NE(first, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(said, first + 1), std::string::npos) << run.errors;
}

// The command starts in a few milliseconds only while the dynamic loader has little to do: Qt
// comes in through its modules, on first need, never as a library the program needs.
TEST(MCPProcessTest, TheCommandNeedsNoQtLibraryAndExportsNoICU) {
    const std::filesystem::path readelf = "/usr/bin/readelf";
    if (!std::filesystem::is_regular_file(readelf)) GTEST_SKIP() << "readelf is not installed";
    const ProgramRun dynamic = runProgram(readelf, {"--dynamic", "--wide", test::programPath()}, "");
    ASSERT_EQ(dynamic.exitStatus, 0);
    std::vector<std::string> needed;
    for (std::size_t at = dynamic.output.find("(NEEDED)"); at != std::string::npos;
         at = dynamic.output.find("(NEEDED)", at + 1)) {
        const std::size_t open = dynamic.output.find('[', at), close = dynamic.output.find(']', open);
        needed.push_back(dynamic.output.substr(open + 1, close - open - 1));
    }
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libc.so.6"), needed.end()) << dynamic.output;
    for (const std::string& library : needed) EXPECT_EQ(library.find("Qt"), std::string::npos) << library;
    // A command linked to the shared ICU (sanitized and fuzz builds, or where the static
    // libraries are missing) holds no copy of its own, and its copy relocations of ICU's tables
    // are the shared library's own symbols: there is nothing to keep apart.
    const bool sharedICU = std::any_of(needed.begin(), needed.end(),
                                       [](const std::string& library) { return library.starts_with("libicu"); });
    if (sharedICU) return;
    // The ICU built into the command stays its own: a module's Qt binds to the shared ICU, never
    // to symbols the command exports (ICU's names carry its major version, "u_strlen_72").
    const ProgramRun symbols = runProgram(readelf, {"--dyn-syms", "--wide", test::programPath()}, "");
    ASSERT_EQ(symbols.exitStatus, 0);
    const std::string version = "_" + std::to_string(U_ICU_VERSION_MAJOR_NUM);
    for (std::size_t start = 0, end; (end = symbols.output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = symbols.output.substr(start, end - start);
        if (line.find(" UND ") != std::string::npos) continue;
        const std::string name = line.substr(line.find_last_of(' ') + 1);
        const bool icu = name.find("icu_") != std::string::npos ||
                         (name.size() > version.size() && name.ends_with(version));
        EXPECT_FALSE(icu) << name;
    }
}

TEST(MCPProcessTest, TextsLongerThanTheBooksNeedAreRefusedAndNothingIsStored) {
    ProcessFixture f;
    letAgentsIn(f);
    const std::size_t most = 64 * 1024;
    const auto contact = [](int id, const std::string& name, std::size_t length) {
        return toolCall(id, "save_contact", R"({"name":")" + name + R"(","address":")" + std::string(length, 'a') + R"("})");
    };
    const ProcessRun run =
        f.run({"--mcp", "--file", f.books.string()}, initialize + contact(2, "Big", most + 1) + contact(3, "Fits", most));
    ASSERT_EQ(run.lines.size(), 3U);
    EXPECT_EQ(toolAnswer(run.lines[1]),
              std::pair(std::string("The address is 65537 characters long; a text may hold at most 65536, more than "
                                    "any name, memo or note of the books needs. Nothing was changed."),
                        true));
    EXPECT_FALSE(toolAnswer(run.lines[2]).second) << toolAnswer(run.lines[2]).first;
    const Workspace books = readBooksFile(f.books);
    ASSERT_EQ(books.contacts.size(), 1U);
    EXPECT_EQ(books.contacts[0].name, "Fits");
}

TEST(MCPProcessTest, AnAmountTheBooksCannotHoldExactlyIsRefused) {
    ProcessFixture f;
    letAgentsIn(f);
    const auto payment = [](int id, const std::string& amount) {
        return toolCall(id, "record_transactions",
                        R"({"transactions":[{"date":"2026-03-05","bank_account_code":"1010","account_code":"4000","amount":)" +
                            amount + "}]}");
    };
    // As text the amount is read exactly and has a digit too many; as a JSON number it would
    // reach the books as the nearest binary fraction, rounded after 17 digits.
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                 initialize + payment(2, R"("1234567890123456789012345678901234567.89")") +
                                     payment(3, "1234567890123456789012345678901234567.89") +
                                     payment(4, "12345678901234567.5") + payment(5, "12.5"));
    ASSERT_EQ(run.lines.size(), 5U);
    EXPECT_EQ(toolAnswer(run.lines[1]),
              std::pair(std::string("The amount has 39 significant digits, more than the 38 the books keep exactly, so "
                                    "nothing was changed. Round it, or split it into smaller amounts."),
                        true));
    for (const auto& [line, number] : {std::pair{2, "1234567890123456789012345678901234567.89"},
                                       std::pair{3, "12345678901234567.5"}}) {
        EXPECT_EQ(toolAnswer(run.lines[static_cast<std::size_t>(line)]),
                  std::pair("The amount " + std::string(number) +
                                " has more digits than a JSON number keeps exactly, so nothing was changed. Write it "
                                "as text in quotes, like \"1234.56\", or round it.",
                            true));
    }
    EXPECT_FALSE(toolAnswer(run.lines[4]).second) << toolAnswer(run.lines[4]).first;
    const Workspace books = readBooksFile(f.books);
    ASSERT_EQ(books.entries.size(), 1U);
    EXPECT_EQ(books.entries[0].totalDebits(), Decimal::parse("12.5").value());
}

// A date not written YYYY-MM-DD, an amount finer than a cent and one that is nothing at the cent
// are refused through the program, and nothing reaches the books.
TEST(MCPProcessTest, DatesAndAmountsTheBooksCannotHoldAreRefused) {
    ProcessFixture f;
    letAgentsIn(f);
    const auto payment = [](int id, const std::string& date, const std::string& amount) {
        return toolCall(id, "record_transactions",
                        R"({"transactions":[{"date":")" + date +
                            R"(","bank_account_code":"1010","account_code":"4000","amount":")" + amount + "\"}]}");
    };
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                 initialize + payment(2, "99999-01-01", "-1") + payment(3, "2025-6-1", "-1") +
                                     payment(4, "2026-03-05", "-0.0000000000000000000000000000000000000001") +
                                     payment(5, "2026-03-05", "-1.005") + payment(6, "2023-02-30", "-1"));
    ASSERT_EQ(run.lines.size(), 6U) << run.errors;
    const std::string refusals[] = {
        "Dates must be YYYY-MM-DD, got 99999-01-01",
        "Dates must be YYYY-MM-DD, got 2025-6-1",
        "Transaction 1: amount is required and can't be zero",
        "Transaction 1: amount -1.005 has more decimals than USD uses (2).",
        "Dates must be YYYY-MM-DD, got 2023-02-30",
    };
    for (std::size_t at = 0; at < std::size(refusals); ++at) {
        EXPECT_EQ(toolAnswer(run.lines[at + 1]), std::pair(refusals[at], true));
    }
    EXPECT_TRUE(readBooksFile(f.books).entries.empty());
}

// A request with a fault inside a string is answered under its id, the field named, through the
// program as the official client writes its lines (the id last).
TEST(MCPProcessTest, AFaultInsideAStringIsAnsweredUnderTheRequestsId) {
    ProcessFixture f;
    letAgentsIn(f);
    const std::string surrogate = R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"save_contact",)"
                                  R"("arguments":{"name":"A\ud800"}},"id":11})"
                                  "\n";
    const std::string bytes = "{\"jsonrpc\":\"2.0\",\"method\":\"tools/call\",\"params\":{\"name\":\"save_contact\","
                              "\"arguments\":{\"name\":\"B\xFF\xFE\"}},\"id\":\"twelve\"}\n";
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                 surrogate + bytes + R"({"jsonrpc":"2.0","id":13,"method":"ping"})" + "\n");
    ASSERT_EQ(run.lines.size(), 3U) << run.errors;
    EXPECT_EQ(run.lines[0], R"({"error":{"code":-32700,"message":"Parse error: params.arguments.name holds a lone )"
                            R"(surrogate escape."},"id":11,"jsonrpc":"2.0"})");
    EXPECT_EQ(run.lines[1], R"({"error":{"code":-32700,"message":"Parse error: params.arguments.name holds bytes )"
                            R"(that are not UTF-8."},"id":"twelve","jsonrpc":"2.0"})");
    EXPECT_EQ(run.lines[2], R"({"id":13,"jsonrpc":"2.0","result":{}})");
    EXPECT_TRUE(readBooksFile(f.books).contacts.empty());
}

// The server that follows the window reads what the window shows: on its welcome screen, no
// books, though the sample books are open behind it. This test's process stands for the window;
// a mark left by a window that ended on its welcome screen hides nothing.
TEST(MCPProcessTest, AServerFollowingTheWindowFindsNoBooksOpenWhileItWelcomes) {
    ProcessFixture f;
    letAgentsIn(f);
    Preferences preferences(f.home / "config" / "Kelvo" / "preferences.json");
    preferences.set("lastWorkspacePath", JSONValue(f.books.string()));
    preferences.set("recentWorkspaces", JSONValue::makeArray({f.books.string()}));
    preferences.set("welcomeOpen", AgentWorkspaces::welcomeMark());
    const std::string calls = initialize + toolCall(2, "list_workspaces", "{}") + toolCall(3, "list_accounts", "{}") +
                              toolCall(4, "list_accounts", R"({"workspace":"Shop"})");
    const ProcessRun welcoming = f.run({"--mcp"}, calls);
    ASSERT_EQ(welcoming.lines.size(), 4U) << welcoming.errors;
    const auto listed = [](const std::string& line) { return JSONValue::parse(toolAnswer(line).first); };
    EXPECT_EQ(listed(welcoming.lines[1]),
              JSONValue::makeArray(
                  {JSONValue::makeObject({{"name", "Shop"}, {"file", f.books.string()}, {"open_in_kelvo", false}})}));
    EXPECT_EQ(toolAnswer(welcoming.lines[2]),
              std::pair(std::string("No books are open in Kelvo: it shows its welcome screen. Ask the user to open or "
                                    "create books there, or pass `workspace` with one of the books list_workspaces "
                                    "names."),
                        true));
    EXPECT_FALSE(toolAnswer(welcoming.lines[3]).second) << welcoming.lines[3];

    preferences.set("welcomeOpen", JSONValue(true));
    const ProcessRun shown = f.run({"--mcp"}, calls);
    ASSERT_EQ(shown.lines.size(), 4U) << shown.errors;
    EXPECT_EQ((*listed(shown.lines[1]).array())[0]["open_in_kelvo"]->flag(), true);
    EXPECT_FALSE(toolAnswer(shown.lines[2]).second) << shown.lines[2];
}

// An answer longer than its bound comes in pages through the program.
TEST(MCPProcessTest, ALongAnswerIsCutWithTheWayToReadOn) {
    ProcessFixture f;
    letAgentsIn(f);
    std::string items;
    for (int i = 0; i < 26; ++i) {
        items += std::string(i ? "," : "") +
                 R"({"date":"2026-03-05","bank_account_code":"1010","account_code":"4000",)" + R"("amount":")" +
                 std::to_string(10 + i) + R"(","memo":")" + std::string(9'990, 'm') + "\"}";
    }
    const ProcessRun run =
        f.run({"--mcp", "--file", f.books.string()},
              initialize + toolCall(2, "record_transactions", R"({"transactions":[)" + items + "]}") +
                  toolCall(3, "search_entries", "{}") + toolCall(4, "search_entries", R"({"answer_from":50000})"));
    ASSERT_EQ(run.lines.size(), 4U) << run.errors;
    EXPECT_FALSE(toolAnswer(run.lines[1]).second) << toolAnswer(run.lines[1]).first;
    for (const std::size_t at : {std::size_t{2}, std::size_t{3}}) {
        const auto [answer, refusedCall] = toolAnswer(run.lines[at]);
        EXPECT_FALSE(refusedCall);
        EXPECT_LT(answer.size(), 50'300u);
        EXPECT_NE(answer.find("[Cut: the answer has "), std::string::npos) << answer.substr(answer.size() - 300);
    }
    EXPECT_NE(toolAnswer(run.lines[3])
                  .first.find("shown are characters 50000 to 99999. Call this tool again with the "
                              "same arguments and answer_from 100000 to read on.]"),
              std::string::npos);
}

TEST(MCPProcessTest, EveryRepeatOfATransactionIsSkippedByOneRule) {
    ProcessFixture f;
    letAgentsIn(f);
    const ProcessRun run = f.run({"--mcp", "--file", f.books.string()},
                                 initialize + alikePayments(2, 3) + alikePayments(3, 500) +
                                     alikePayments(4, 2, R"(,"skip_duplicates":false)"));
    ASSERT_EQ(run.lines.size(), 4U);
    const auto recorded = [](const std::string& line) {
        const auto [answer, refusedCall] = toolAnswer(line);
        EXPECT_FALSE(refusedCall) << answer;
        const JSONValue reply = JSONValue::parse(answer);
        return std::pair(reply["recorded"]->integer().value_or(-1),
                         reply["skipped_as_duplicates"] ? static_cast<std::int64_t>(reply["skipped_as_duplicates"]->array()->size())
                                                        : std::int64_t{-1});
    };
    // The first of three is recorded and the two after it repeat it; a later call of 500 finds
    // every one repeated; asked not to skip, both of two are recorded.
    EXPECT_EQ(recorded(run.lines[1]), std::pair(std::int64_t{1}, std::int64_t{2}));
    EXPECT_EQ(recorded(run.lines[2]), std::pair(std::int64_t{0}, std::int64_t{500}));
    EXPECT_EQ(recorded(run.lines[3]).first, 2);
    EXPECT_EQ(readBooksFile(f.books).entries.size(), 3U);
}

// A books file that gives a key twice, as a merge tool or a hand edit can leave it, is refused
// with the key named, and nothing is written over it or beside it: whichever key of the books'
// top object it is (the second "entries" empty, as the sample books' repeated "entries" came),
// and a change asked for is never saved without what the first one held.
TEST(MCPProcessTest, BooksThatGiveAKeyTwiceAreRefusedNamingItAndNothingIsWritten) {
    ProcessFixture f;
    letAgentsIn(f);
    const std::string full = fullBooks().encoded();
    const std::filesystem::path folder = f.home / "Repeated";
    std::filesystem::create_directories(folder);
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    const auto add = [&](const std::string& stem, const std::string& text) {
        files.emplace_back(folder / (stem + ".kelvo"), text);
        writeFileAtomically(files.back().first, text);
    };
    const std::string sample = SampleData::demo().encoded();
    add("sample-entries", withKeyRepeated(sample, 0, "entries", "[]"));
    add("sample-name", withKeyRepeated(sample, 0, "name", "\"Other\""));
    std::vector<std::string> keys{"entries", "name"};
    for (const std::string& key : topKeys(full)) {
        add("full-" + key, withKeyRepeated(full, 0, key, emptiedValue(full, key)));
        keys.push_back(key);
    }
    ASSERT_EQ(files.size(), 42U) << "every key of the books file";
    JSONValue::Array recent;
    for (const auto& [path, text] : files) recent.emplace_back(path.string());
    Preferences(f.home / "config" / "Kelvo" / "preferences.json").set("recentWorkspaces", JSONValue(recent));

    std::string calls = initialize;
    for (std::size_t at = 0; at < files.size(); ++at) {
        calls += toolCall(static_cast<int>(at) + 2, "save_contact",
                          R"({"name":"Harbour Lights Ltd","workspace":")" + files[at].first.stem().string() + "\"}");
    }
    const ProcessRun run = f.run({"--mcp"}, calls);
    ASSERT_EQ(run.lines.size(), files.size() + 1) << run.errors;
    for (std::size_t at = 0; at < files.size(); ++at) {
        const auto& [path, text] = files[at];
        SCOPED_TRACE(path.filename().string());
        const auto [answer, refusedCall] = toolAnswer(run.lines[at + 1]);
        EXPECT_TRUE(refusedCall);
        EXPECT_NE(answer.find("The books file \"" + path.string() + "\" doesn't hold books Kelvo can read"),
                  std::string::npos)
            << answer;
        EXPECT_NE(answer.find("the key \"" + keys[at] + "\" is given twice"), std::string::npos) << answer;
        EXPECT_EQ(readFile(path), text);
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
    EXPECT_EQ(left.size(), files.size()) << "no backup, no file of the server's";
}

TEST(MCPProcessTest, AgentsAndAWriterOnTheSameBooksWaitForEachOtherAndLoseNothing) {
    ProcessFixture f;
    letAgentsIn(f);
    // Two agents record contacts while a third keeps rewriting the business's details.
    constexpr int calls = 40;
    const auto contacts = [](const std::string& agent) {
        std::string input = initialize;
        for (int i = 0; i < calls; ++i) {
            input += toolCall(2 + i, "save_contact", R"({"name":")" + agent + " " + std::to_string(i) + R"("})");
        }
        return input;
    };
    std::string writer = initialize;
    for (int i = 0; i < calls; ++i) {
        writer += toolCall(2 + i, "update_setup", R"({"progress":"Round )" + std::to_string(i) + R"("})");
    }
    std::vector<ProcessRun> runs(3);
    {
        std::vector<std::thread> agents;
        agents.emplace_back([&] { runs[0] = f.run({"--mcp", "--file", f.books.string()}, contacts("Ada")); });
        agents.emplace_back([&] { runs[1] = f.run({"--mcp", "--file", f.books.string()}, contacts("Ben")); });
        agents.emplace_back([&] { runs[2] = f.run({"--mcp", "--file", f.books.string()}, writer); });
        for (std::thread& agent : agents) agent.join();
    }
    for (const ProcessRun& run : runs) {
        ASSERT_EQ(run.lines.size(), static_cast<std::size_t>(calls + 1));
        for (std::size_t at = 1; at < run.lines.size(); ++at) {
            const auto [answer, refusedCall] = toolAnswer(run.lines[at]);
            EXPECT_FALSE(refusedCall) << "call " << at << ": " << answer;
        }
    }
    const Workspace books = readBooksFile(f.books);
    EXPECT_EQ(books.contacts.size(), static_cast<std::size_t>(2 * calls));
}

} // namespace
} // namespace kelvo::test
