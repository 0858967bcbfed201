/*
 * Checks that fixed times nest, each one holding until its scope ends, and that a time fixed for
 * one thread hides the process-wide one on that thread alone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/platform/Clock.h"

namespace kelvo {
namespace {

TEST(ClockTest, FixedTimesNestAndComeBack) {
    {
        const FixedClock outer(1000.0);
        EXPECT_EQ(Clock::now(), 1000.0);
        {
            const FixedClock inner(2000.0);
            EXPECT_EQ(Clock::now(), 2000.0);
        }
        EXPECT_EQ(Clock::now(), 1000.0);
    }
    EXPECT_FALSE(Clock::isFixed());
}

TEST(ClockTest, AThreadsFixedTimeIsSeenByThatThreadOnly) {
    const FixedClock process(1000.0);
    double seenByOtherThread = 0;
    {
        const ThreadFixedClock mine(5000.0);
        EXPECT_EQ(Clock::now(), 5000.0);
        std::thread other([&] { seenByOtherThread = Clock::now(); });
        // Joined before the value is read below, so the plain double needs no lock.
        other.join();
    }
    EXPECT_EQ(seenByOtherThread, 1000.0);
    EXPECT_EQ(Clock::now(), 1000.0);
}

} // namespace
} // namespace kelvo
