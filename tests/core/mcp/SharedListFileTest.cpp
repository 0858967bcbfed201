#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/mcp/SharedListFile.h"
#include "core/platform/FileIO.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Every list the server and the window share: a file that does not read (cut short, a key given
// twice, not a list) is kept aside whole at the next change rather than written over, and one
// kept aside before is never replaced by the next.
template <typename T>
class SharedListFileTest : public ::testing::Test {};

using SharedLists = ::testing::Types<AgentConnection, ConnectionAnswer, AgentWorkspaceRequest>;
TYPED_TEST_SUITE(SharedListFileTest, SharedLists);

TYPED_TEST(SharedListFileTest, AFileThatDoesNotReadIsKeptAsideAtTheNextChange) {
    for (const std::string broken : {"[{\"id\": ", "[{\"a\": 1, \"a\": 2}]", "{\"not\": \"a list\"}"}) {
        SCOPED_TRACE(broken);
        TempFolder folder;
        const std::filesystem::path path = folder / "list.json";
        SharedListFile<TypeParam> list(path);
        writeFileAtomically(path, broken);
        EXPECT_TRUE(list.read().empty());
        EXPECT_EQ(readFile(path), broken) << "reading changed the file";

        list.update([](std::vector<TypeParam>&) {});
        EXPECT_EQ(readFile(folder / "list.json.broken"), broken);
        EXPECT_TRUE(list.read().empty());
        EXPECT_NE(readFile(path), broken);

        writeFileAtomically(path, broken + " ");
        list.update([](std::vector<TypeParam>&) {});
        EXPECT_EQ(readFile(folder / "list.json.broken"), broken) << "the first one kept aside was replaced";
        EXPECT_EQ(readFile(folder / "list.json.broken-2"), broken + " ");
    }

    // A list that reads is changed in place, nothing kept aside.
    TempFolder folder;
    SharedListFile<TypeParam> list(folder / "list.json");
    list.update([](std::vector<TypeParam>&) {});
    list.update([](std::vector<TypeParam>&) {});
    EXPECT_FALSE(std::filesystem::exists(folder / "list.json.broken"));
}

} // namespace
} // namespace kelvo
