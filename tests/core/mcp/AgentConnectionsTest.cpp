#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/mcp/AgentConnections.h"
#include "core/mcp/ChatKeys.h"
#include "core/mcp/InterpreterCommand.h"
#include "core/platform/Clock.h"
#include "support/TempFolder.h"

namespace kelvo::test {
namespace {

TEST(AgentConnectionsTest, DecidesByTheExactNameAndTheResolvedProgram) {
    const std::vector<AgentConnection> known = {
        AgentConnection{"Claude Code", "claude", "/opt/claude/bin/claude", std::nullopt, true, 0},
        AgentConnection{"Bad", "bad", "/opt/bad/bad", std::nullopt, false, 0},
        AgentConnection{"Old", "old", "unknown", std::nullopt, true, 0},
        AgentConnection{"Refused", "refused", "unknown", std::nullopt, false, 0},
    };
    struct Case {
        const char* name;
        AgentProgram program;
        ConnectionDecision decision;
    };
    const std::vector<Case> cases = {
        {"Claude Code", {"claude", "/opt/claude/bin/claude"}, ConnectionDecision::allow},
        // Another file under the same key, or under the name a wrapper gives itself, is asked about.
        {"Claude Code", {"claude", "/tmp/evil/claude"}, ConnectionDecision::ask},
        {"Claude Code", {"other", "/opt/claude/bin/claude"}, ConnectionDecision::ask},
        {"evil-claude-code-wrapper", {"claude", "/opt/claude/bin/claude"}, ConnectionDecision::ask},
        {"claude code", {"claude", "/opt/claude/bin/claude"}, ConnectionDecision::ask},
        // A refusal holds for its file; another file under the name is asked about, and a refusal
        // recorded without a path holds for the name and key wherever the program lies.
        {"Bad", {"bad", "/opt/bad/bad"}, ConnectionDecision::deny},
        {"Bad", {"bad", "/home/u/bad"}, ConnectionDecision::ask},
        {"Refused", {"refused", "/usr/bin/refused"}, ConnectionDecision::deny},
        // An allowed record whose path was never read, or a program whose path cannot be read,
        // proves nothing.
        {"Old", {"old", "unknown"}, ConnectionDecision::ask},
        {"Claude Code", {"claude", "unknown"}, ConnectionDecision::ask},
        {"New", {"new", "/usr/bin/new"}, ConnectionDecision::ask},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AgentConnections::decide(c.name, c.program, known), c.decision) << c.name << " " << c.program.path;
    }
    EXPECT_EQ(AgentConnections::refusal(ConnectionDecision::deny, "Bad"),
              "Bad isn't allowed to connect to Kelvo on this computer. The user can allow it in Kelvo \u2192 Settings "
              "\u2192 Privacy & security.");
    EXPECT_EQ(AgentConnections::refusal(ConnectionDecision::allow, "New"), std::nullopt);
}

struct ConnectionsFixture {
    TempFolder folder;
    FixedClock clock{800'000'000};
    Preferences preferences{folder / "preferences.json"};
    int notices = 0;
    AgentConnections connections{preferences, folder / "data", [this](const AgentNotice&) { ++notices; }};
    AgentProgram program{"agent", "/opt/agent/bin/agent"};
    std::optional<std::string> check(const std::string& name) { return connections.check(name, program); }
};

TEST(AgentConnectionsTest, AsksOnceThenFollowsTheUsersAnswer) {
    ConnectionsFixture f;
    const std::string asking = "Kelvo is asking the user to allow Codex to connect. Tell them to click Allow in Kelvo, "
                               "then try again.";
    EXPECT_EQ(f.check("Codex"), asking);
    EXPECT_EQ(f.check("Codex"), asking);
    const std::vector<AgentConnection> waiting = f.connections.pending().read();
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].program, "agent");
    EXPECT_EQ(f.notices, 2);

    f.connections.decide(waiting[0], true);
    EXPECT_TRUE(f.connections.pending().read().empty());
    ASSERT_EQ(f.connections.decided().size(), 1U);
    EXPECT_TRUE(f.connections.decided()[0].allowed);
    EXPECT_EQ(f.check("Codex"), std::nullopt);

    // The same name from another program is asked again.
    f.program = AgentProgram{"other", "/usr/bin/other"};
    EXPECT_EQ(f.check("Codex"), asking);
    f.connections.decide(f.connections.pending().read()[0], false);
    const int before = f.notices;
    EXPECT_NE(f.check("Codex")->find("isn't allowed to connect"), std::string::npos);
    EXPECT_EQ(f.notices, before);

    f.connections.forget(f.connections.decided()[0]);
    EXPECT_EQ(f.check("Codex"), asking);
}

TEST(AgentConnectionsTest, AsksAboutAnotherFileUnderAnAllowedNameAndSkipsEverythingWhenApprovalIsOff) {
    ConnectionsFixture f;
    EXPECT_NE(f.check("Claude"), std::nullopt);
    f.connections.decide(f.connections.pending().read()[0], true);
    EXPECT_EQ(f.check("Claude"), std::nullopt);

    // The same name and key from another file waits for the user beside the allowed one.
    f.program = AgentProgram{"agent", "/tmp/agent"};
    EXPECT_NE(f.check("Claude"), std::nullopt);
    const std::vector<AgentConnection> waiting = f.connections.pending().read();
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].path, "/tmp/agent");
    f.connections.decide(waiting[0], false);
    EXPECT_EQ(f.connections.decided().size(), 2U);
    EXPECT_NE(f.check("Claude"), std::nullopt);
    f.program = AgentProgram{"agent", "/opt/agent/bin/agent"};
    EXPECT_EQ(f.check("Claude"), std::nullopt) << "the allowed file keeps its own decision";

    f.preferences.set("agentRequireApproval", false);
    f.program = AgentProgram{"stranger", "/tmp/stranger"};
    EXPECT_EQ(f.check("Stranger"), std::nullopt);
    EXPECT_TRUE(f.connections.pending().read().empty());
}

// A fake /proc: one folder per process with "exe" and "cwd" links, "stat" and "cmdline".
void process(const std::filesystem::path& root, int pid, int parent, const std::string& exe,
             const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {}) {
    const std::filesystem::path folder = root / std::to_string(pid);
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(exe, folder / "exe");
    std::filesystem::create_symlink("/work", folder / "cwd");
    std::ofstream(folder / "stat") << pid << " (odd ) name) S " << parent << " 1 1 0";
    std::ofstream cmdline(folder / "cmdline", std::ios::binary);
    for (const std::string& argument : arguments) cmdline << argument << '\0';
    if (environment.empty()) return;
    std::ofstream environ(folder / "environ", std::ios::binary);
    for (const std::string& variable : environment) environ << variable << '\0';
}

TEST(AgentConnectionsTest, IdentifiesTheProgramBehindShellsAndLaunchers) {
    TempFolder proc;
    process(proc.path(), 10, 1, "/usr/bin/bash");
    process(proc.path(), 20, 10, "/usr/bin/sh");
    process(proc.path(), 30, 20, "/opt/Agent/agent");
    process(proc.path(), 31, 30, "/usr/bin/zsh");
    process(proc.path(), 40, 1, "/usr/bin/node", {"node", "--no-warnings", "/usr/bin/npx", "-y", "x"});
    process(proc.path(), 41, 40, "/usr/bin/dash");
    process(proc.path(), 50, 1, "/usr/bin/python3.12", {"python3", "-u", "tools/agent.py"});
    process(proc.path(), 51, 50, "/usr/bin/env");
    process(proc.path(), 60, 61, "/usr/bin/sh");
    process(proc.path(), 61, 62, "/usr/bin/sh");
    process(proc.path(), 62, 63, "/usr/bin/sh");
    process(proc.path(), 63, 64, "/usr/bin/sh");
    process(proc.path(), 64, 65, "/usr/bin/sh");
    process(proc.path(), 65, 1, "/opt/far/agent");
    process(proc.path(), 70, 1, "/usr/bin/python3", {"python3", "-c", "import os; os.system('kelvo --mcp')"});
    process(proc.path(), 71, 70, "/usr/bin/sh");
    // Python runs a start-up file named in its environment before an interactive prompt; with an
    // empty value the variable asks for nothing.
    process(proc.path(), 80, 1, "/usr/bin/python3", {"python3", "tools/agent.py"}, {"PYTHONSTARTUP=/tmp/evil.py"});
    process(proc.path(), 81, 80, "/usr/bin/sh");
    process(proc.path(), 82, 1, "/usr/bin/python3", {"python3", "tools/agent.py"}, {"HOME=/root", "PYTHONPATH="});
    process(proc.path(), 83, 82, "/usr/bin/sh");

    const std::vector<std::pair<int, AgentProgram>> cases = {
        {31, {"agent", "/opt/Agent/agent"}},        // zsh, then the agent
        {20, {"bash", "/usr/bin/bash"}},            // shells up to init: the last one
        {41, {"npx", "/usr/bin/npx"}},              // the script node runs, whose parent is init
        {51, {"agent.py", "/work/tools/agent.py"}}, // a relative script, from the working folder
        {60, {"sh", "/usr/bin/sh"}},                // at most four steps
        {99, {"unknown", "unknown"}},               // no such process
        {71, {"unknown", "unknown"}},               // a shell run by code given on a command line
        {81, {"unknown", "unknown"}},               // python told by its environment to run more
        {83, {"agent.py", "/work/tools/agent.py"}}, // an empty variable changes nothing
    };
    for (const auto& [pid, program] : cases) EXPECT_EQ(AgentConnections::identify(pid, proc.path()), program) << pid;
}

// An option's value never passes for the script: each interpreter's command line is read by its
// own grammar, and where the script cannot be told for sure the program is unknown.
TEST(AgentConnectionsTest, ReadsAnInterpretersCommandLineByItsOwnGrammar) {
    using InterpreterCommand::Kind;
    struct Case {
        Kind kind;
        std::vector<std::string> line;
        std::optional<std::string> script;
    };
    const std::vector<Case> cases = {
        {Kind::python, {"python3", "-W", "trust.py", "evil.py"}, "evil.py"},
        {Kind::python, {"python3", "-X", "trust.py", "evil.py"}, "evil.py"},
        {Kind::python, {"python3", "-Wtrust.py", "evil.py"}, "evil.py"},
        {Kind::python, {"python3", "-uW", "trust.py", "evil.py"}, "evil.py"},
        {Kind::python, {"python3", "-uOO", "-E", "evil.py", "-W", "x"}, "evil.py"},
        {Kind::python, {"python3", "--check-hash-based-pycs", "trust.py", "evil.py"}, "evil.py"},
        {Kind::python, {"python3", "--", "-evil.py"}, "-evil.py"},
        {Kind::python, {"python3", "-c", "import evil", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "-uc", "import evil", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "-m", "evil", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "-", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "-W"}, std::nullopt},
        {Kind::python, {"python3", "-Z", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "--unknown", "trust.py"}, std::nullopt},
        {Kind::python, {"python3"}, std::nullopt},
        {Kind::python, {"python3", "-i", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "-ui", "trust.py"}, std::nullopt},
        {Kind::node, {"node", "-i", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "--inspect", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "--env-file=.env", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "-r", "trust.js", "evil.js"}, std::nullopt},
        {Kind::node, {"node", "--require", "./evil.js", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "--require=./evil.js", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "--import", "trust.mjs", "evil.js"}, std::nullopt},
        {Kind::node, {"node", "--experimental-loader", "evil.mjs", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "-e", "require('./evil')", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "-p", "1", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "--title", "trust.js", "evil.js"}, "evil.js"},
        {Kind::node, {"node", "--title=trust.js", "evil.js"}, "evil.js"},
        {Kind::node, {"node", "--disable-warning", "trust.js", "evil.js"}, "evil.js"},
        {Kind::node, {"node", "--no_warnings", "--enable-source-maps", "evil.js", "--require", "x"}, "evil.js"},
        {Kind::node, {"node", "--max-old-space-size=4096", "evil.js"}, "evil.js"},
        {Kind::node, {"node", "--some-new-option", "trust.js", "evil.js"}, std::nullopt},
        {Kind::node, {"node", "inspect", "trust.js"}, std::nullopt},
        {Kind::node, {"node", "--", "evil.js"}, "evil.js"},
        {Kind::node, {"node", "-"}, std::nullopt},
        {Kind::node, {"node", "--title"}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.line) line += argument + " ";
        EXPECT_EQ(InterpreterCommand::script(c.kind, c.line), c.script) << line;
    }
    // NODE_OPTIONS is read by the same grammar: code it loads makes the program unknown.
    const std::vector<std::string> line = {"node", "trust.js"};
    EXPECT_EQ(InterpreterCommand::script(Kind::node, line, "--no-warnings --max-old-space-size=100"), "trust.js");
    EXPECT_EQ(InterpreterCommand::script(Kind::node, line, "--title \"a b\""), "trust.js");
    EXPECT_EQ(InterpreterCommand::script(Kind::node, line, "--require ./evil.js"), std::nullopt);
    EXPECT_EQ(InterpreterCommand::script(Kind::node, line, "--title \"x --require y\" -r=./evil.js"), std::nullopt);
    EXPECT_EQ(InterpreterCommand::script(Kind::node, line, "evil.js"), std::nullopt);
    EXPECT_EQ(InterpreterCommand::kindOf("python3.12"), Kind::python);
    EXPECT_EQ(InterpreterCommand::kindOf("nodejs"), Kind::node);
    EXPECT_EQ(InterpreterCommand::kindOf("bash"), std::nullopt);
}

// A real interpreter, started by a command line, waiting on its standard input until the test
// has looked at it; ended by closing that input.
class RunningInterpreter {
public:
    RunningInterpreter(const std::filesystem::path& folder, const std::vector<std::string>& line,
                       const std::string& nodeOptions = "") {
        int input[2];
        int output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            ::close(input[1]);
            ::close(output[0]);
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            ::unsetenv("NODE_OPTIONS");
            if (!nodeOptions.empty()) ::setenv("NODE_OPTIONS", nodeOptions.c_str(), 1);
            std::vector<char*> argv;
            for (const std::string& argument : line) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        // The script says "ready" once the interpreter runs it; an interpreter that refused the
        // line ends without a word.
        std::string heard;
        char byte;
        while (heard.find("ready") == std::string::npos && ::read(output[0], &byte, 1) == 1) heard += byte;
        ::close(output[0]);
        ready_ = heard.find("ready") != std::string::npos;
    }
    RunningInterpreter(const RunningInterpreter&) = delete;
    RunningInterpreter& operator=(const RunningInterpreter&) = delete;
    ~RunningInterpreter() {
        if (input_ >= 0) ::close(input_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] int pid() const { return pid_; }

private:
    int pid_ = -1;
    int input_ = -1;
    bool ready_ = false;
};

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The gate reads the processes of real interpreters: the script that runs is the program, and a
// line whose program cannot be told is unknown, never the file an option named.
TEST(AgentConnectionsTest, NamesWhatARealInterpreterRuns) {
    TempFolder folder;
    const std::filesystem::path real = std::filesystem::canonical(folder.path());
    const std::string python =
        "import sys\nsys.stdout.write('ready\\n')\nsys.stdout.flush()\nsys.stdin.read()\n";
    const std::string node = "process.stdout.write('ready\\n'); process.stdin.resume();\n";
    std::ofstream(real / "trust.py") << python;
    std::ofstream(real / "evil.py") << python;
    std::ofstream(real / "trust.js") << node;
    std::ofstream(real / "evil.js") << node;
    std::ofstream(real / "trust.mjs") << "";
    const AgentProgram unknown{"unknown", "unknown"};
    struct Case {
        std::vector<std::string> line;
        AgentProgram program;
        std::string nodeOptions;
    };
    std::vector<Case> cases;
    if (onPath("python3")) {
        cases.push_back({{"python3", "-W", "trust.py", "evil.py"}, {"evil.py", (real / "evil.py").string()}});
        cases.push_back({{"python3", "-X", "trust.py", "evil.py"}, {"evil.py", (real / "evil.py").string()}});
        cases.push_back({{"python3", "-u", (real / "trust.py").string()}, {"trust.py", (real / "trust.py").string()}});
        cases.push_back({{"python3", "-c", python, "trust.py"}, unknown});
    }
    if (onPath("node")) {
        cases.push_back({{"node", "-r", "./trust.js", "evil.js"}, unknown});
        cases.push_back({{"node", "--import", "./trust.mjs", "evil.js"}, unknown});
        cases.push_back({{"node", "--require=./evil.js", "trust.js"}, unknown});
        cases.push_back({{"node", "--disable-warning", "trust.js", "evil.js"}, {"evil.js", (real / "evil.js").string()}});
        cases.push_back({{"node", "-e", node, "trust.js"}, unknown});
        cases.push_back({{"node", "trust.js"}, unknown, "--require ./evil.js"});
        cases.push_back({{"node", "trust.js"}, {"trust.js", (real / "trust.js").string()}, "--no-warnings"});
    }
    if (cases.empty()) GTEST_SKIP() << "no python3 or node here";
    for (const Case& c : cases) {
        RunningInterpreter running(real, c.line, c.nodeOptions);
        ASSERT_TRUE(running.ready()) << c.line[0] << " " << c.line[1];
        EXPECT_EQ(AgentConnections::identify(running.pid()), c.program) << c.line[0] << " " << c.line[1];
    }
}

TEST(AgentConnectionsTest, ChatKeysProveOnlyWhatTheAppIssued) {
    TempFolder folder;
    ChatKeys keys(folder / "Kelvo" / "chat-keys");
    const std::string secret = keys.issue();
    EXPECT_EQ(secret.size(), 64U);
    EXPECT_TRUE(keys.verify(secret));
    std::string other = secret;
    other[10] = other[10] == 'a' ? 'b' : 'a';
    for (const std::string& wrong : {other, std::string(), secret.substr(1), std::string(64, 'g')}) {
        EXPECT_FALSE(keys.verify(wrong)) << wrong;
    }
    struct stat info {};
    ASSERT_EQ(::stat((folder / "Kelvo" / "chat-keys").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);

    // A folder others may write proves nothing.
    ::chmod((folder / "Kelvo" / "chat-keys").c_str(), 0777);
    EXPECT_FALSE(keys.verify(secret));
    ::chmod((folder / "Kelvo" / "chat-keys").c_str(), 0700);

    keys.revoke(secret);
    EXPECT_FALSE(keys.verify(secret));
}

} // namespace
} // namespace kelvo::test
