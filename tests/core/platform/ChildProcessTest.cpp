#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "core/platform/ChildProcess.h"

namespace kelvo {
namespace {

// Input larger than any pipe's buffer, so a child that answers while it reads (cat) or never
// reads (true) would block or signal a one-way writer.
std::string largeInput() {
    std::string text;
    for (int i = 0; text.size() < (std::size_t{3} << 20); ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

TEST(ChildProcessTest, InputAndOutputMoveTogetherAndTheStatusIsKept) {
    const std::string big = largeInput();
    struct Row {
        const char* what;
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string output;
    };
    const Row rows[] = {
        {"echoes all it reads", {"-c", "cat"}, big, 0, big},
        {"stops reading at once", {"-c", "exit 0"}, big, 0, ""},
        {"answers before its input ends", {"-c", "echo early; exec cat >/dev/null"}, big, 0, "early\n"},
        {"fails with its own status", {"-c", "head -c 4; exit 3"}, "abcdef", 3, "abcd"},
        {"has no input", {"-c", "wc -c"}, "", 0, "0\n"},
        {"is ended by a signal", {"-c", "kill -9 $$"}, "x", -1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ProgramRun run = runProgram("/bin/sh", row.arguments, row.input);
        EXPECT_EQ(run.exitStatus, row.status);
        EXPECT_EQ(run.output.size(), row.output.size());
        EXPECT_TRUE(run.output == row.output);
    }
}

TEST(ChildProcessTest, AProgramThatCannotStartIsAnError) {
    EXPECT_THROW((void)runProgram("/nonexistent/kelvo-window", {}, "x"), std::system_error);
    // A path, never looked up in PATH.
    EXPECT_THROW((void)runProgram("sh", {"-c", "true"}, ""), std::system_error);
}

} // namespace
} // namespace kelvo
