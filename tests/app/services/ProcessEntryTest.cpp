#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/services/ProcessEntry.h"
#include "app/snapshot/SnapshotOptions.h"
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
        if (row.mode != Mode::mcpServer) {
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

} // namespace
} // namespace kelvo
