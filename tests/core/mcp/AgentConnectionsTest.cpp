#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/mcp/AgentConnections.h"
#include "core/mcp/ChatKeys.h"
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
             const std::vector<std::string>& arguments = {}) {
    const std::filesystem::path folder = root / std::to_string(pid);
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(exe, folder / "exe");
    std::filesystem::create_symlink("/work", folder / "cwd");
    std::ofstream(folder / "stat") << pid << " (odd ) name) S " << parent << " 1 1 0";
    std::ofstream cmdline(folder / "cmdline", std::ios::binary);
    for (const std::string& argument : arguments) cmdline << argument << '\0';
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

    const std::vector<std::pair<int, AgentProgram>> cases = {
        {31, {"agent", "/opt/Agent/agent"}},        // zsh, then the agent
        {20, {"bash", "/usr/bin/bash"}},            // shells up to init: the last one
        {41, {"npx", "/usr/bin/npx"}},              // the script node runs, whose parent is init
        {51, {"agent.py", "/work/tools/agent.py"}}, // a relative script, from the working folder
        {60, {"sh", "/usr/bin/sh"}},                // at most four steps
        {99, {"unknown", "unknown"}},               // no such process
    };
    for (const auto& [pid, program] : cases) EXPECT_EQ(AgentConnections::identify(pid, proc.path()), program) << pid;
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
