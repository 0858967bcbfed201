/*
 * Exercises a preferences store kept as one JSON object in a file, mostly by changing it through
 * Preferences and then parsing the file separately to see what was really written. Some tests open
 * several stores on one path, because each change has to be merged with what is on disk now and
 * not with an older copy in memory. The others cover files that are missing, broken or unreadable,
 * and changes that alter nothing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "core/json/JSONValue.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;
using test::writeText;

TEST(PreferencesTest, MissingFileReadsEmptyAndFirstChangeMakesPrivateFolders) {
    const TempFolder folder;
    const auto path = folder / "config" / "Kelvo" / "preferences.json";
    Preferences preferences(path);

    EXPECT_TRUE(preferences.value("accent").isNull());
    // A missing file is an ordinary start and not a fault: values read as null and no problem is
    // reported.
    EXPECT_FALSE(preferences.problem());

    preferences.set("accent", "cyan");
    EXPECT_EQ(preferences.value("accent").string(), "cyan");
    EXPECT_EQ(JSONValue::parse(readFile(path)), JSONValue::makeObject({{"accent", "cyan"}}));
    struct stat info {};
    ASSERT_EQ(::stat(path.parent_path().c_str(), &info), 0);
    // The mask leaves just the permission bits. 0700 lets the owner alone list or enter the
    // folder, which did not exist before the first change.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(PreferencesTest, UnknownKeysAndTheirValuesSurviveAChange) {
    const TempFolder folder;
    const auto path = folder / "preferences.json";
    writeText(path, R"({"Later.Key": {"nested": [1, "two", null]}, "chatWidth": 380, "AppleLanguages": ["de"]})");
    Preferences preferences(path);

    // 380 becomes 420 and AppleLanguages goes, while the nested value under Later.Key, which is
    // not touched here, must come through whole, its null included.
    preferences.set("chatWidth", 420);
    preferences.remove("AppleLanguages");

    EXPECT_EQ(JSONValue::parse(readFile(path)),
              JSONValue::makeObject({{"Later.Key", JSONValue::makeObject({{"nested", JSONValue::makeArray({1, "two", nullptr})}})},
                                     {"chatWidth", 420}}));
}

TEST(PreferencesTest, SeesWhatAnotherWriterChangedAndKeepsItsKeys) {
    const TempFolder folder;
    const auto path = folder / "preferences.json";
    Preferences app(path);
    Preferences server(path); // as an MCP server process would hold the same file

    app.set("language", "de");
    EXPECT_EQ(server.value("language").string(), "de");

    server.set("lastWorkspacePath", "/home/ann/Books.kelvo");
    app.set("accent", "pink"); // must not drop the server's key it has not read yet
    EXPECT_EQ(server.value("accent").string(), "pink");
    EXPECT_EQ(app.value("lastWorkspacePath").string(), "/home/ann/Books.kelvo");

    // A file rewritten in place by some other program is seen as well.
    writeText(path, R"({"language":"fr"})");
    EXPECT_EQ(app.value("language").string(), "fr");
}

TEST(PreferencesTest, UnchangedValueWritesNothing) {
    const TempFolder folder;
    const auto path = folder / "preferences.json";
    Preferences preferences(path);
    preferences.set("welcomed", true);
    // Two marks are compared because there are two ways to write: replacing the file normally
    // shows as a new inode, rewriting it in place as a new modification time.
    const FileTime written = modificationTime(path);
    const auto inode = [&] {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_ino;
    };
    const auto before = inode();

    preferences.set("welcomed", true);
    preferences.remove("never.set");

    EXPECT_EQ(inode(), before);
    EXPECT_EQ(modificationTime(path), written);
}

TEST(PreferencesTest, BrokenFileReadsEmptyAndIsKeptAsideAtTheNextChange) {
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"not JSON", R"({"accent": "cyan",)"},
        {"not an object", R"(["accent", "cyan"])"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto path = folder / "preferences.json";
        writeText(path, c.content);
        Preferences preferences(path);

        EXPECT_TRUE(preferences.value("accent").isNull());
        ASSERT_TRUE(preferences.problem());
        EXPECT_NE(preferences.problem()->find(path.string()), std::string::npos) << *preferences.problem();

        // The first change after a failed parse keeps the old bytes under the path plus ".broken"
        // and starts a new object holding just the new key. From then on the file parses, so the
        // problem is gone.
        preferences.set("accent", "blue");
        EXPECT_EQ(readFile(path.string() + ".broken"), c.content);
        EXPECT_EQ(JSONValue::parse(readFile(path)), JSONValue::makeObject({{"accent", "blue"}}));
        EXPECT_FALSE(preferences.problem());
    }
}

TEST(PreferencesTest, UnreadableFileIsNeverWrittenOver) {
    // Mode 0 does not keep root from reading, so the failure this test relies on would not occur
    // there.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const TempFolder folder;
    const auto path = folder / "preferences.json";
    writeText(path, R"({"accent": "cyan"})");
    ::chmod(path.c_str(), 0);
    Preferences preferences(path);

    EXPECT_TRUE(preferences.problem());
    // Unlike a broken file, which is set aside and replaced, an unreadable one makes the change
    // throw and keeps its bytes. The mode is restored below so that the test itself can read them.
    EXPECT_THROW(preferences.set("accent", "blue"), FileError);
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(readFile(path), R"({"accent": "cyan"})");
}

TEST(PreferencesTest, ConcurrentWritersOfDifferentKeysLoseNothing) {
    const TempFolder folder;
    const auto path = folder / "preferences.json";
    constexpr int writers = 4;
    constexpr int keysEach = 10;
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&path, w] {
            Preferences own(path); // one store per thread, like separate processes
            // Four threads set ten keys each, such as "w2.7", no two alike, so 40 must be stored
            // at the end. If one store read the file and wrote it back after another had written
            // in between, the other's key would vanish and the count fall short.
            for (int k = 0; k < keysEach; ++k) own.set("w" + std::to_string(w) + "." + std::to_string(k), k);
        });
    }
    for (auto& thread : threads) thread.join();

    const JSONValue stored = JSONValue::parse(readFile(path));
    ASSERT_TRUE(stored.object());
    EXPECT_EQ(stored.object()->size(), std::size_t{writers * keysEach});
}

} // namespace
} // namespace kelvo
