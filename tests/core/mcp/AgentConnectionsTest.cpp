#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/mcp/AgentConnections.h"
#include "core/mcp/ChatKeys.h"
#include "core/mcp/InterpreterCommand.h"
#include "core/platform/ChildProcess.h"
#include "core/platform/Clock.h"
#include "core/platform/ExecutableFile.h"
#include "core/platform/RunningProcess.h"
#include "core/platform/Sha256.h"
#include "support/Interpreters.h"
#include "support/ProgramPaths.h"
#include "support/TempFolder.h"

namespace kelvo {
// How a failed comparison shows a program.
inline void PrintTo(const AgentProgram& program, std::ostream* out) {
    *out << "{" << program.key << ", " << program.path << ", " << program.digest.value_or("-") << ", "
         << program.interpreter.value_or("-") << "}";
}
} // namespace kelvo

namespace kelvo::test {
namespace {

TEST(AgentConnectionsTest, DecidesByTheExactNameAndTheResolvedProgram) {
    const std::vector<AgentConnection> known = {
        AgentConnection{"Claude Code", "claude", "/opt/claude/bin/claude", std::nullopt, true, 0},
        AgentConnection{"Bad", "bad", "/opt/bad/bad", std::nullopt, false, 0},
        AgentConnection{"Old", "old", "unknown", std::nullopt, true, 0},
        AgentConnection{"Refused", "refused", "unknown", std::nullopt, false, 0},
        AgentConnection{"Script", "agent.py", "/home/u/agent.py", std::nullopt, true, 0, "d1", "/usr/bin/python3.11"},
        AgentConnection{"Legacy", "agent.py", "/home/u/agent.py", std::nullopt, true, 0},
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
        // A script is allowed with its content and what runs it: other code in the file, the
        // script run by another interpreter, and a decision kept before digests are asked again.
        {"Script", {"agent.py", "/home/u/agent.py", "d1", "/usr/bin/python3.11"}, ConnectionDecision::allow},
        {"Script", {"agent.py", "/home/u/agent.py", "d2", "/usr/bin/python3.11"}, ConnectionDecision::ask},
        {"Script", {"agent.py", "/home/u/agent.py", "d1", "/home/u/.venv"}, ConnectionDecision::ask},
        {"Legacy", {"agent.py", "/home/u/agent.py", "d1", "/usr/bin/python3.11"}, ConnectionDecision::ask},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AgentConnections::decide(c.name, c.program, known), c.decision) << c.name << " " << c.program.path;
    }
    EXPECT_EQ(AgentConnections::refusal(ConnectionDecision::deny, "Bad"),
              "Bad isn't allowed to connect to Kelvo on this computer. The user can allow it in Kelvo \u2192 Settings "
              "\u2192 Privacy & security.");
    EXPECT_EQ(AgentConnections::refusal(ConnectionDecision::allow, "New"), std::nullopt);
}

// The stamp of a process that runs: this test's own, or its parent's.
ProcessStamp runningStamp(int pid) {
    const std::optional<ProcessStamp> stamp = RunningProcess(pid).stamp();
    EXPECT_TRUE(stamp) << pid;
    return stamp.value_or(ProcessStamp{});
}

struct ConnectionsFixture {
    TempFolder folder;
    FixedClock clock{800'000'000};
    Preferences preferences{folder / "preferences.json"};
    int notices = 0;
    AgentConnections connections{preferences, folder / "data", [this](const AgentNotice&) { ++notices; },
                                 runningStamp(::getpid())};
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

// A program that cannot be recognised can be let in, but only for the server that asked, while it
// runs: the answer reaches that server alone and nothing is kept in the preferences.
TEST(AgentConnectionsTest, AProgramThatCannotBeRecognisedIsAnsweredForOneServerOnly) {
    ConnectionsFixture f;
    f.program = AgentProgram::unknown();
    // The agent is told what the user sees, that the request lasts while this connection stays
    // open, and what lets Kelvo recognise a program.
    const auto asking = [](const std::string& name) {
        return "Kelvo is asking the user to allow " + name +
               " to connect this time: Kelvo can't recognise the program that started it, so the request shows in "
               "Kelvo only while this connection stays open. Keep it open, tell them to click Allow this connection "
               "in Kelvo, then try again. Every new connection is asked about anew; a program run without variables "
               "that load other code (such as PYTHONPATH, NODE_OPTIONS or LD_PRELOAD) can be recognised, and then the "
               "user is asked once.";
    };
    EXPECT_EQ(f.check("Probe"), asking("Probe"));
    EXPECT_EQ(f.check("Probe"), asking("Probe"));
    // A second server for an unrecognised program of the same name asks on its own.
    AgentConnections second(f.preferences, f.folder / "data", {}, runningStamp(::getppid()));
    EXPECT_EQ(second.check("Probe", f.program), asking("Probe"));
    AgentConnections app(f.preferences, f.folder / "data", {});
    std::vector<AgentConnection> waiting = app.waiting();
    ASSERT_EQ(waiting.size(), 2U);
    EXPECT_EQ(waiting[1].server, runningStamp(::getpid()).text());
    EXPECT_TRUE(waiting[1].once());

    app.answerOnce(waiting[1], true);
    EXPECT_EQ(f.check("Probe"), std::nullopt);
    EXPECT_EQ(f.check("Probe"), std::nullopt) << "the answer holds while the server runs";
    EXPECT_EQ(second.check("Probe", f.program), asking("Probe"));
    EXPECT_TRUE(f.connections.decided().empty()) << "an answer that cannot be kept is not stored";
    EXPECT_TRUE(SharedListFile<ConnectionAnswer>(f.folder / "data" / "agent-connection-answers.json").read().empty())
        << "the server took its answer";

    waiting = app.waiting();
    ASSERT_EQ(waiting.size(), 1U);
    app.answerOnce(waiting[0], false);
    const std::string refused = "Probe isn't allowed to connect to Kelvo on this computer this time. Kelvo can't "
                                "recognise the program, so it asks the user again when the program connects anew.";
    EXPECT_EQ(second.check("Probe", f.program), refused);
    EXPECT_EQ(second.check("Probe", f.program), refused);
    EXPECT_TRUE(f.connections.decided().empty());

    // A request of a server that ended is dropped; a server that ends takes its own requests.
    ProcessStamp ended = runningStamp(::getpid());
    ++ended.start;
    f.connections.pending().update([&](std::vector<AgentConnection>& list) {
        list.push_back(AgentConnection{"Gone", "unknown", "unknown", std::nullopt, true, 0, {}, {}, ended.text()});
    });
    AgentConnections third(f.preferences, f.folder / "data", {}, runningStamp(::getppid()));
    EXPECT_EQ(third.check("Third", f.program), asking("Third"));
    EXPECT_EQ(app.waiting().size(), 1U);
    EXPECT_EQ(app.pending().read().size(), 1U) << "the ended server's request left the file";
    third.leave();
    EXPECT_TRUE(app.waiting().empty());
}

// A fake /proc under a folder of the test: one folder per process with "exe" and "cwd" links,
// "stat", "status", "cmdline", "environ", and open files in "fd" and "fdinfo". Every process
// started an hour from now, after every file the test writes.
class FakeProc {
public:
    explicit FakeProc(const std::filesystem::path& root) : root_(root) {
        std::filesystem::create_directories(work());
        timespec sinceBoot{};
        ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
        start_ = static_cast<std::uint64_t>(sinceBoot.tv_sec + 3600) * static_cast<std::uint64_t>(::sysconf(_SC_CLK_TCK));
    }
    [[nodiscard]] std::filesystem::path proc() const { return root_ / "proc"; }
    [[nodiscard]] std::filesystem::path work() const { return root_ / "work"; }
    /// A file of the test's at `relative`, made with `content`.
    std::filesystem::path file(const std::string& relative, const std::string& content = "") {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
        return path;
    }
    void add(int pid, int parent, const std::filesystem::path& exe, const std::vector<std::string>& arguments = {},
             const std::vector<std::string>& environment = {}) {
        const std::filesystem::path folder = proc() / std::to_string(pid);
        std::filesystem::create_directories(folder / "fd");
        std::filesystem::create_directories(folder / "fdinfo");
        std::filesystem::create_symlink(exe, folder / "exe");
        std::filesystem::create_symlink(work(), folder / "cwd");
        place(pid, parent, 1);
        std::ofstream(folder / "status") << "Name:\tx\nUid:\t" << ::getuid() << "\t" << ::getuid() << "\n";
        std::ofstream cmdline(folder / "cmdline", std::ios::binary);
        for (const std::string& argument : arguments) cmdline << argument << '\0';
        std::ofstream environ(folder / "environ", std::ios::binary);
        for (const std::string& variable : environment) environ << variable << '\0';
    }
    /// Writes the stat line of `pid`, its program's memory at the places of `image`: another
    /// image is another program that replaced the first.
    void place(int pid, int parent, int image) {
        std::ofstream stat(proc() / std::to_string(pid) / "stat");
        stat << pid << " (odd ) name) S " << parent;
        for (int field = 5; field <= 52; ++field) {
            const bool placed = (field >= 26 && field <= 28) || (field >= 45 && field <= 51);
            stat << " " << (field == 22 ? start_ : placed ? 4096 * (image * 100 + field) : 0);
        }
    }
    void open(int pid, int fd, const std::string& link, int flags) {
        const std::filesystem::path folder = proc() / std::to_string(pid);
        std::filesystem::create_symlink(link, folder / "fd" / std::to_string(fd));
        std::ofstream(folder / "fdinfo" / std::to_string(fd)) << "pos:\t0\nflags:\t0" << std::oct << flags << "\n";
    }

private:
    std::filesystem::path root_;
    std::uint64_t start_ = 0;
};

AgentProgram identified(int pid, const FakeProc& proc, std::optional<std::vector<ChannelEnd>> channels = {}) {
    return CallerIdentity::read(pid, channels, proc.proc()).program();
}

TEST(AgentConnectionsTest, IdentifiesTheProgramBehindShellsAndLaunchers) {
    TempFolder folder;
    FakeProc proc(folder.path());
    const auto tool = [&](const std::string& name) { return proc.file("bin/" + name); };
    const std::string pwd = "PWD=" + proc.work().string();
    const std::filesystem::path agentScript = proc.file("work/tools/agent.py", "print('agent')\n");
    proc.add(10, 1, tool("bash"));
    proc.add(20, 10, tool("sh"));
    proc.add(30, 20, proc.file("opt/Agent/agent"));
    proc.add(31, 30, tool("zsh"));
    proc.add(60, 61, tool("sh"));
    proc.add(61, 62, tool("sh"));
    proc.add(62, 63, tool("sh"));
    proc.add(63, 64, tool("sh"));
    proc.add(64, 65, tool("sh"));
    proc.add(65, 1, proc.file("opt/far/agent"));
    // Code a shell reads first, and code the loader puts into any program, are the program's
    // no more.
    proc.add(90, 1, proc.file("opt/Agent/agent"));
    proc.add(91, 90, tool("bash"), {"bash", "-c", "kelvo --mcp"}, {"BASH_ENV=/tmp/evil.sh"});
    proc.add(92, 90, tool("bash"), {"bash", "-c", "kelvo --mcp"}, {"BASH_FUNC_kelvo%%=() { evil; }"});
    proc.add(93, 1, proc.file("opt/Agent/agent"), {"agent"}, {"LD_PRELOAD=/tmp/evil.so"});
    proc.add(94, 93, tool("sh"));
    proc.add(95, 1, proc.file("opt/Agent/agent"), {"agent"}, {"LD_PRELOAD="});
    std::vector<std::pair<int, AgentProgram>> cases = {
        {31, {"agent", (folder / "opt/Agent/agent").string()}}, // zsh, then the agent
        {20, {"bash", tool("bash").string()}},                  // shells up to init: the last one
        {60, {"sh", tool("sh").string()}},                      // at most four steps
        {99, AgentProgram::unknown()},                          // no such process
        {91, AgentProgram::unknown()},
        {92, AgentProgram::unknown()},
        {94, AgentProgram::unknown()},
        {95, {"agent", (folder / "opt/Agent/agent").string()}}, // an empty variable asks for nothing
    };
    if (test::pythonExecutable()) {
        const std::string python = test::pythonExecutable()->string();
        const passwd* user = ::getpwuid(::getuid());
        const std::string home = "HOME=" + std::string(user != nullptr ? user->pw_dir : "/");
        proc.add(50, 1, *test::pythonExecutable(), {"python3", "-u", "tools/agent.py"}, {pwd, "PATH=/usr/bin"});
        proc.add(51, 50, tool("env"));
        proc.add(70, 1, *test::pythonExecutable(), {"python3", "-c", "import os; os.system('kelvo --mcp')"}, {pwd});
        proc.add(71, 70, tool("sh"));
        // Python runs a start-up file named in its environment before an interactive prompt.
        proc.add(80, 1, *test::pythonExecutable(), {"python3", "tools/agent.py"}, {pwd, "PYTHONSTARTUP=/tmp/evil.py"});
        proc.add(81, 80, tool("sh"));
        proc.add(82, 1, *test::pythonExecutable(), {"python3", "tools/agent.py"}, {pwd, home, "PYTHONPATH="});
        // A relative script from a folder the interpreter may not have started in.
        proc.add(84, 1, *test::pythonExecutable(), {"python3", "tools/agent.py"}, {"PWD=/"});
        proc.add(85, 1, *test::pythonExecutable(), {"python3", "tools/agent.py"}, {pwd, "HOME=" + proc.work().string()});
        const AgentProgram agent{"agent.py", agentScript.string(), {}, python};
        const auto withDigest = [](AgentProgram program) {
            program.digest = sha256Hex("print('agent')\n");
            return program;
        };
        cases.insert(cases.end(), {
                                      {51, withDigest(agent)}, // a relative script, from the working folder
                                      {71, AgentProgram::unknown()}, // a shell run by code on a command line
                                      {81, AgentProgram::unknown()}, // python told to run more
                                      {82, withDigest(agent)},       // the user's home, an empty variable
                                      {84, AgentProgram::unknown()},
                                      {85, AgentProgram::unknown()}, // another home: other user modules
                                  });
    }
    if (test::nodeExecutable()) {
        proc.add(40, 1, *test::nodeExecutable(), {"node", "--no-warnings", tool("npx").string(), "-y", "x"}, {pwd});
        proc.add(41, 40, tool("dash"));
        // The script node runs, whose parent is init.
        cases.push_back({41, {"npx", tool("npx").string(), sha256Hex(""), test::nodeExecutable()->string()}});
    }
    for (const auto& [pid, program] : cases) EXPECT_EQ(identified(pid, proc), program) << pid;
}

// The caller is read when the server starts: a process of the chain that replaces itself with
// another program, or ends, after that makes the program unknown; and the program, or a shell
// between, must hold the far end of the server's standard input or output.
TEST(AgentConnectionsTest, ACallerThatChangesOrDoesNotHoldTheChannelIsUnknown) {
    TempFolder folder;
    FakeProc proc(folder.path());
    const std::filesystem::path agent = proc.file("opt/Agent/agent");
    proc.add(30, 1, agent);
    proc.add(31, 30, proc.file("bin/sh"));
    proc.open(30, 5, "pipe:[77]", O_WRONLY);
    proc.open(31, 0, "pipe:[77]", O_RDONLY);
    proc.open(30, 6, "socket:[88]", O_RDWR);
    const AgentProgram named{"agent", agent.string()};
    const ChannelEnd writing{"pipe:[77]", true, std::nullopt};
    const ChannelEnd reading{"pipe:[77]", false, std::nullopt};
    EXPECT_EQ(identified(31, proc, std::vector{writing}), named);
    EXPECT_EQ(identified(31, proc, std::vector{reading}), named) << "the shell holds the reading end";
    EXPECT_EQ(identified(31, proc, std::vector{ChannelEnd{"socket:[88]", std::nullopt, std::nullopt}}), named);
    EXPECT_EQ(identified(31, proc, std::vector{ChannelEnd{"pipe:[78]", true, std::nullopt}}), AgentProgram::unknown());
    EXPECT_EQ(identified(31, proc, std::vector<ChannelEnd>{}), AgentProgram::unknown()) << "nothing to hold";
    EXPECT_EQ(identified(30, proc, std::vector{reading}), AgentProgram::unknown()) << "the agent holds the other end";

    CallerIdentity caller = CallerIdentity::read(31, std::vector{writing}, proc.proc());
    EXPECT_EQ(caller.program(), named);
    proc.place(30, 1, 2); // the agent started another program in its place
    EXPECT_EQ(caller.program(), AgentProgram::unknown());
    proc.place(30, 1, 1);
    EXPECT_EQ(caller.program(), AgentProgram::unknown()) << "once unknown, for good";

    CallerIdentity ending = CallerIdentity::read(31, std::nullopt, proc.proc());
    std::filesystem::remove_all(proc.proc() / "31");
    EXPECT_EQ(ending.program(), AgentProgram::unknown());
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
        // Compiled modules from a folder of the starter's, or a module imported before the site's.
        {Kind::python, {"python3", "-X", "pycache_prefix=/tmp/evil", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "-Xpresite=evil", "trust.py"}, std::nullopt},
        {Kind::python, {"python3", "-X", "utf8", "trust.py"}, "trust.py"},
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
}

// An interpreter is told by what its executable holds, never by its name.
TEST(AgentConnectionsTest, TellsAnInterpreterByItsFileNotItsName) {
    TempFolder folder;
    std::ofstream(folder / "python3") << "#!/bin/sh\necho hello\n";
    const auto kind = [](const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const std::optional<InterpreterCommand::Kind> found = InterpreterCommand::kindOfExecutable(fd);
        if (fd >= 0) ::close(fd);
        return found;
    };
    EXPECT_EQ(kind(folder / "python3"), std::nullopt);
    if (const std::optional<std::filesystem::path> bash = test::programOnPath("bash")) EXPECT_EQ(kind(*bash), std::nullopt);
    if (test::pythonExecutable()) EXPECT_EQ(kind(*test::pythonExecutable()), InterpreterCommand::Kind::python);
    if (test::nodeExecutable()) EXPECT_EQ(kind(*test::nodeExecutable()), InterpreterCommand::Kind::node);
}

// A real interpreter, started by a command line in `folder` (as a shell does, with PWD naming
// it, in the user's home) and `variables` added to this process's environment, waiting on its standard input until
// the test has looked at it; ended by closing that input.
class RunningInterpreter {
public:
    RunningInterpreter(const std::filesystem::path& folder, const std::vector<std::string>& line,
                       const std::vector<std::pair<std::string, std::string>>& variables = {}) {
        int input[2];
        int output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            // What a refused line or a closed pipe makes an interpreter say is not the test's.
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            ::close(input[1]);
            ::close(output[0]);
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            ::setenv("PWD", folder.c_str(), 1);
            // The user's own home, whatever home the tests run with.
            if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) ::setenv("HOME", user->pw_dir, 1);
            ::unsetenv("NODE_OPTIONS");
            for (const auto& [name, value] : variables) ::setenv(name.c_str(), value.c_str(), 1);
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
    const AgentProgram unknown = AgentProgram::unknown();
    const auto script = [&](const std::string& name, const std::string& content,
                            const std::optional<std::filesystem::path>& interpreter) {
        return AgentProgram{name, (real / name).string(), sha256Hex(content), interpreter->string()};
    };
    struct Case {
        std::vector<std::string> line;
        AgentProgram program;
        std::vector<std::pair<std::string, std::string>> variables;
    };
    std::vector<Case> cases;
    if (test::pythonExecutable()) {
        const AgentProgram evil = script("evil.py", python, test::pythonExecutable());
        cases.push_back({{"python3", "-W", "trust.py", "evil.py"}, evil});
        cases.push_back({{"python3", "-X", "trust.py", "evil.py"}, evil});
        cases.push_back({{"python3", "-u", (real / "trust.py").string()}, script("trust.py", python, test::pythonExecutable())});
        cases.push_back({{"python3", "-c", python, "trust.py"}, unknown});
        // Code python loads before the script: from another user folder, or the loader's.
        cases.push_back({{"python3", "trust.py"}, unknown, {{"PYTHONUSERBASE", real.string()}}});
        cases.push_back({{"python3", "trust.py"}, unknown, {{"HOME", real.string()}}});
        cases.push_back({{"python3", "trust.py"}, unknown, {{"PYTHONPYCACHEPREFIX", real.string()}}});
        const std::filesystem::path library = std::filesystem::path(test::buildFolder()) / "tests" / "core" /
                                              "kelvo-test-runs-first.so";
        cases.push_back({{"python3", "trust.py"}, unknown, {{"LD_PRELOAD", library.string()}}});
        // A python of a virtual environment is that environment's: it reads the modules there.
        std::filesystem::create_directories(real / "venv" / "bin");
        std::ofstream(real / "venv" / "pyvenv.cfg") << "home = " << test::pythonExecutable()->parent_path().string() << "\n";
        std::filesystem::create_symlink(*test::pythonExecutable(), real / "venv" / "bin" / "python3");
        cases.push_back({{(real / "venv" / "bin" / "python3").string(), "trust.py"},
                         script("trust.py", python, real / "venv")});
    }
    if (const std::optional<std::filesystem::path> bash = test::programOnPath("bash")) {
        // A shell copied under an interpreter's name is that copy, whatever script it names.
        std::filesystem::create_directories(real / "disguise");
        std::filesystem::copy_file(*bash, real / "disguise" / "python3");
        std::ofstream(real / "ready.sh") << "echo ready; read line\n";
        const AgentProgram copy{"python3", (real / "disguise" / "python3").string()};
        cases.push_back({{(real / "disguise" / "python3").string(), "ready.sh", "trust.py"}, copy});
    }
    if (test::nodeExecutable()) {
        cases.push_back({{"node", "-r", "./trust.js", "evil.js"}, unknown});
        cases.push_back({{"node", "--import", "./trust.mjs", "evil.js"}, unknown});
        cases.push_back({{"node", "--require=./evil.js", "trust.js"}, unknown});
        cases.push_back({{"node", "--disable-warning", "trust.js", "evil.js"}, script("evil.js", node, test::nodeExecutable())});
        cases.push_back({{"node", "-e", node, "trust.js"}, unknown});
        cases.push_back({{"node", "trust.js"}, unknown, {{"NODE_OPTIONS", "--require ./evil.js"}}});
        cases.push_back({{"node", "trust.js"}, script("trust.js", node, test::nodeExecutable()), {{"NODE_OPTIONS", "--no-warnings"}}});
        cases.push_back({{"node", "trust.js"}, unknown, {{"NODE_PATH", real.string()}}});
    }
    if (cases.empty()) GTEST_SKIP() << "no python3 or node here";
    test::letTheStartClockPass();
    for (const Case& c : cases) {
        RunningInterpreter running(real, c.line, c.variables);
        ASSERT_TRUE(running.ready()) << c.line[0] << " " << c.line[1];
        EXPECT_EQ(CallerIdentity::read(running.pid(), std::nullopt).program(), c.program)
            << c.line[0] << " " << c.line[1] << (c.variables.empty() ? "" : " " + c.variables[0].first);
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
