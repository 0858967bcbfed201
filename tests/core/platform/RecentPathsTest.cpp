/*
 * Checks how a list of recent paths is cut down to one entry per file: the first written form that
 * passes the existence test is kept, exactly as written and in list order. The table cases hand in
 * their own existence test and so need no files, while the last test leaves that argument out and
 * works on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/platform/FileIO.h"
#include "core/platform/RecentPaths.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentPathsTest, KeepsTheFirstExistingFormOfEachFile) {
    const struct {
        const char* name;
        Paths paths;
        std::set<std::string> onDisk; // the written forms the existence test accepts
        Paths expected;
    } cases[] = {
        {"empty list", {}, {}, {}},
        {"dot component repeats",
         {"/Books/a.kelvo", "/Books/./a.kelvo"},
         {"/Books/a.kelvo", "/Books/./a.kelvo"},
         {"/Books/a.kelvo"}},
        {"missing first, later form kept",
         {"/Books/./a.kelvo", "/Books/a.kelvo"},
         {"/Books/a.kelvo"},
         {"/Books/a.kelvo"}},
        {"kept as written, not standardised",
         {"/Books/x/../a.kelvo", "/Books/a.kelvo"},
         {"/Books/x/../a.kelvo", "/Books/a.kelvo"},
         {"/Books/x/../a.kelvo"}},
        {"redundant and trailing separators",
         {"//Books//a.kelvo", "/Books/a.kelvo/", "/Books/a.kelvo"},
         {"//Books//a.kelvo", "/Books/a.kelvo/", "/Books/a.kelvo"},
         {"//Books//a.kelvo"}},
        {"different files keep their order",
         {"/B/b.kelvo", "/A/a.kelvo", "/B/b.kelvo"},
         {"/A/a.kelvo", "/B/b.kelvo"},
         {"/B/b.kelvo", "/A/a.kelvo"}},
        {"names differing in case are different files",
         {"/Books/A.kelvo", "/Books/a.kelvo"},
         {"/Books/A.kelvo", "/Books/a.kelvo"},
         {"/Books/A.kelvo", "/Books/a.kelvo"}},
        {"nothing exists", {"/x.kelvo", "/y.kelvo"}, {}, {}},
    };
    for (const auto& c : cases) {
        // The lookup goes by exact text, so a form that onDisk lacks counts as absent even if
        // another form of the same file is there. That is how "/Books/./a.kelvo" is passed over
        // and the later "/Books/a.kelvo" kept.
        const auto exists = [&](const std::string& path) { return c.onDisk.contains(path); };
        EXPECT_EQ(RecentPaths::existing(c.paths, exists), c.expected) << c.name;
    }
}

TEST(RecentPathsTest, AsksTheFileSystemByDefault) {
    test::TempFolder folder;
    const std::string books = (folder / "a.kelvo").string();
    writeFileAtomically(books, "{}");
    // The missing path must not take a place, and the third path reaches the second one's file
    // through a "." component, so one entry is left.
    const Paths paths = {(folder / "missing.kelvo").string(), books, (folder / "." / "a.kelvo").string()};
    EXPECT_EQ(RecentPaths::existing(paths), Paths{books});
}

} // namespace
} // namespace kelvo
