/*
 * Checks where an agent's command line program is looked for, which PATH the child process gets
 * and which folder Codex uses. The search test builds up one temporary home step by step, each new
 * file being placed where it should win over the earlier ones, so its steps depend on their order.
 */
#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/chat/AgentBackend.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

void program(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before its mode is changed.
    std::ofstream(file) << "#!/bin/sh\n";
    ::chmod(file.c_str(), 0755);
}

TEST(AgentBackendTest, ProgramsAreFoundOnThePathFirstThenInTheUsualFolders) {
    test::TempFolder home;
    const std::string path = (home / "bin").string() + ":relative/bin:" + (home / "other").string();
    EXPECT_FALSE(AgentBackends::executable(AgentBackend::claudeCode, path, home.path()));
    // The api backend has no program to find.
    EXPECT_FALSE(AgentBackends::executable(AgentBackend::api, path, home.path()));
    // npm's global folder of this user.
    program(home / ".npm-global/bin/claude");
    EXPECT_EQ(AgentBackends::executable(AgentBackend::claudeCode, path, home.path()), home / ".npm-global/bin/claude");
    // The program's own installer's folder comes before it.
    program(home / ".local/bin/claude");
    EXPECT_EQ(AgentBackends::executable(AgentBackend::claudeCode, path, home.path()), home / ".local/bin/claude");
    // A folder of PATH before every other.
    program(home / "other/claude");
    EXPECT_EQ(AgentBackends::executable(AgentBackend::claudeCode, path, home.path()), home / "other/claude");
    // A file that cannot run does not count.
    std::filesystem::create_directories(home / "bin");
    // This folder comes first on the path, so the file would win over the one in "other" if its
    // missing execute permission were ignored.
    std::ofstream(home / "bin/claude") << "not a program";
    ::chmod((home / "bin/claude").c_str(), 0644);
    EXPECT_EQ(AgentBackends::executable(AgentBackend::claudeCode, path, home.path()), home / "other/claude");
    EXPECT_FALSE(AgentBackends::executable(AgentBackend::codex, path, home.path()));
}

TEST(AgentBackendTest, TheChildsPathPutsTheUsualFoldersFirst) {
    // The user's own folder leads and the inherited path comes last.
    const std::string path = AgentBackends::childPath("/home/dana", "/opt/bin");
    EXPECT_TRUE(path.starts_with("/home/dana/.local/bin:")) << path;
    EXPECT_TRUE(path.ends_with(":/opt/bin")) << path;
}

TEST(AgentBackendTest, CodexsFolderFollowsItsOwnVariable) {
    {
        // The inner braces end each override before the next one is made.
        const test::ScopedEnvironment unset("CODEX_HOME", std::nullopt);
        EXPECT_EQ(AgentBackends::codexFolder("/home/dana"), "/home/dana/.codex");
    }
    {
        // A relative value is treated as if the variable were not set, and the folder under home
        // is used.
        const test::ScopedEnvironment relative("CODEX_HOME", std::string("codex"));
        EXPECT_EQ(AgentBackends::codexFolder("/home/dana"), "/home/dana/.codex");
    }
    const test::ScopedEnvironment own("CODEX_HOME", std::string("/srv/codex"));
    EXPECT_EQ(AgentBackends::codexFolder("/home/dana"), "/srv/codex");
}

} // namespace
} // namespace kelvo
