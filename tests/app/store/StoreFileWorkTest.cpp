/*
 * Takes a background file job through the ways it can end: the queued finish once the event loop
 * runs, settle, which runs the finish at once, and abandon or destruction, which wait for the work
 * but drop the finish. The work runs on a thread of its own and the finish on the context's, so
 * the work counters are atomic and the finish counters plain ints. Events are pumped after a job
 * has ended to show that a late delivery does nothing more.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/store/StoreFileWork.h"

namespace kelvo {
namespace {

// Runs the event loop until `done`, or a minute has passed: many times what the work takes on a
// busy machine.
template <typename Done>
void spinUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(StoreFileWorkTest, TheFinishRunsOnceOnTheContextsThreadAfterTheWork) {
    QObject context;
    StoreFileWork work(&context);
    std::atomic<bool> release{false};
    std::thread::id workedOn;
    int finished = 0;
    work.start(
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Needs no lock: the test reads it only after the finish has run, and that comes after
            // the work.
            workedOn = std::this_thread::get_id();
        },
        [&] {
            EXPECT_EQ(QThread::currentThread(), context.thread());
            ++finished;
        });
    // Certain rather than a matter of timing, since the work cannot end before `release` is set.
    EXPECT_TRUE(work.busy());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(finished, 0) << "the finish waits for the work";
    release = true;
    spinUntil([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(work.busy());
    EXPECT_NE(workedOn, std::this_thread::get_id());
    // With no job left, settling must not run the old finish a second time.
    work.settle();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(finished, 1);
}

TEST(StoreFileWorkTest, SettleWaitsAndFinishesAtOnceAndTheLateDeliveryDoesNothing) {
    QObject context;
    StoreFileWork work(&context);
    std::atomic<int> worked{0};
    int finished = 0;
    work.start(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ++worked;
        },
        [&] { ++finished; });
    work.settle();
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(work.busy());

    // A second job started before the first one's queued delivery is read keeps its own finish.
    int second = 0;
    std::atomic<bool> release{false};
    work.start([&] { while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, [&] { ++second; });
    // Reads the first job's leftover delivery while `release` still holds the second job in its
    // work.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(second, 0) << "the first job's delivery does not finish the second";
    release = true;
    spinUntil([&] { return second > 0; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(second, 1);
}

TEST(StoreFileWorkTest, AbandonAndDestructionWaitForTheWorkAndDropTheFinish) {
    QObject context;
    int finished = 0;
    std::atomic<int> worked{0};
    {
        StoreFileWork work(&context);
        work.start([&] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); ++worked; }, [&] { ++finished; });
        work.abandon();
        EXPECT_EQ(worked, 1);
        EXPECT_FALSE(work.busy());
        // Left running on purpose, so that the end of the block makes the destructor wait for it.
        work.start([&] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); ++worked; }, [&] { ++finished; });
    }
    EXPECT_EQ(worked, 2);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(finished, 0);
}

} // namespace
} // namespace kelvo
