#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "core/platform/RunningProcess.h"

namespace kelvo {
namespace {

// A child that has exited keeps its id and start tick until its parent collects it; a stamp
// taken while it ran must not count it as running in that gap (a window killed a moment ago
// would still be taken for showing its welcome screen).
TEST(RunningProcessTest, AChildThatExitedRunsNoMoreBeforeItIsCollected) {
    int toChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(toChild[1]);
        char byte = 0;
        (void)::read(toChild[0], &byte, 1);
        ::_exit(0);
    }
    ::close(toChild[0]);

    const std::optional<ProcessStamp> stamp = RunningProcess(child).stamp();
    ASSERT_TRUE(stamp.has_value());
    EXPECT_TRUE(stamp->running());
    EXPECT_FALSE(RunningProcess(child).ended());

    ::close(toChild[1]);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    EXPECT_TRUE(RunningProcess(child).ended());
    EXPECT_FALSE(stamp->running());

    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_FALSE(stamp->running());
    EXPECT_TRUE(RunningProcess(::getpid()).stamp().value().running());
}

} // namespace
} // namespace kelvo
