#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/services/ProcessEntry.h"
#include "app/snapshot/SnapshotOptions.h"
#include "core/platform/ProgramFiles.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using Mode = ProcessEntry::Mode;

TEST(ProcessEntryTest, TheCommandLineChoosesTheServerTheRendererOrTheWindowApp) {
    struct Row {
        std::vector<std::string> arguments;
        Mode mode;
    };
    const Row rows[] = {
        {{"kelvo"}, Mode::windowApp},
        {{"kelvo", "/home/ana/Shop.kelvo"}, Mode::windowApp},
        {{"kelvo", "--mcp"}, Mode::mcpServer},
        {{"kelvo", "--file", "Shop.kelvo", "--mcp"}, Mode::mcpServer},
        {{"kelvo", "--snapshot", "/tmp/shots", "--mcp"}, Mode::mcpServer},
        {{"kelvo-window", "--agent-pdf"}, Mode::agentPDF},
        {{"kelvo-window", "--agent-pdf", "--mcp"}, Mode::mcpServer},
        {{"kelvo-window", "--snapshot", "out", "--agent-pdf"}, Mode::agentPDF},
        {{"kelvo", "--snapshot", "/tmp/shots"}, Mode::snapshot},
        {{"kelvo", "--light", "--snapshot", "out", "--states", "workspaces"}, Mode::snapshot},
        // Without a folder after it the flag names nothing to render into.
        {{"kelvo", "--snapshot"}, Mode::windowApp},
        // Flags are whole arguments, matched as written.
        {{"kelvo", "--MCP"}, Mode::windowApp},
        {{"kelvo", "--mcp=1"}, Mode::windowApp},
        {{"kelvo", "--snapshots", "out"}, Mode::windowApp},
        {{}, Mode::windowApp},
    };
    for (const Row& row : rows) {
        std::string shown;
        for (const std::string& argument : row.arguments) shown += argument + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(ProcessEntry::mode(row.arguments), row.mode);
        // The renderer finds a folder exactly where the entry hands over to it (unless the
        // server mode came first).
        if (row.mode != Mode::mcpServer && row.mode != Mode::agentPDF) {
            EXPECT_EQ(SnapshotArguments(row.arguments).outputDirectory().has_value(), row.mode == Mode::snapshot);
        }
    }
}

TEST(ProcessEntryTest, TheExecutablePathResolvesLinksElseKeepsTheProgramName) {
    test::TempFolder folder;
    const std::filesystem::path real = folder / "real-kelvo";
    std::ofstream(real) << "#!/bin/sh\n";
    std::filesystem::create_symlink(real, folder / "kelvo");
    std::filesystem::create_symlink(folder / "kelvo", folder / "exe");
    const std::vector<std::string> arguments{"./kelvo", "--mcp"};

    EXPECT_EQ(ProcessEntry::executablePath(arguments, folder / "exe"), std::filesystem::canonical(real).string());
    EXPECT_EQ(ProcessEntry::executablePath(arguments, folder / "missing"), "./kelvo");
    EXPECT_EQ(ProcessEntry::executablePath({}, folder / "missing"), "");
    // This process's own link names this test program.
    EXPECT_EQ(std::filesystem::path(ProcessEntry::executablePath(arguments)).filename(), "kelvo_app_tests");
}

// Agents and setup texts are given the `kelvo` command, never the window program it starts,
// both in the build tree (side by side) and installed (bin/ and libexec/kelvo/).
TEST(ProcessEntryTest, TheWindowProgramNamesTheCommandAndTheCommandFindsTheWindowProgram) {
    test::TempFolder folder;
    const auto touch = [](const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
        return std::filesystem::canonical(path);
    };
    const std::filesystem::path buildCommand = touch(folder / "build" / "kelvo");
    const std::filesystem::path buildWindow = touch(folder / "build" / "kelvo-window");
    const std::filesystem::path installedCommand = touch(folder / "usr" / "bin" / "kelvo");
    const std::filesystem::path installedWindow = touch(folder / "usr" / "libexec" / "kelvo" / "kelvo-window");
    const std::vector<std::string> arguments{"kelvo"};

    EXPECT_EQ(ProcessEntry::executablePath(arguments, buildWindow), buildCommand.string());
    EXPECT_EQ(ProcessEntry::executablePath(arguments, installedWindow), installedCommand.string());
    EXPECT_EQ(ProcessEntry::executablePath(arguments, buildCommand), buildCommand.string());
    EXPECT_EQ(ProgramFiles::windowProgram(buildCommand), buildWindow);
    EXPECT_EQ(ProgramFiles::windowProgram(installedCommand).lexically_normal(), installedWindow);
    // The command's modules lie where the window program does.
    const std::filesystem::path buildModule = touch(folder / "build" / "kelvo-books-language.so");
    const std::filesystem::path installedModule = touch(folder / "usr" / "libexec" / "kelvo" / "kelvo-books-language.so");
    EXPECT_EQ(ProgramFiles::booksLanguageModule(buildCommand), buildModule);
    EXPECT_EQ(ProgramFiles::booksLanguageModule(installedCommand).lexically_normal(), installedModule);
}

} // namespace
} // namespace kelvo
