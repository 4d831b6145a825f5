// The thread that draws beside the main one: a job runs there, Wait waits for
// it (or runs it itself when the thread has not begun it) and hands back what
// it threw, the job computes with the floating-point settings of the thread
// that started it, and in turn everything runs on the caller.
#include "app/chain/drawing_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(DrawingThread, AJobRunsBesideTheCallerAndWaitWaitsForIt) {
    DrawingThread thread;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::thread::id ranOn;
        int result = 0;
        std::atomic<bool> begun = false;
        thread.Start([&] {
            begun = true;
            std::this_thread::sleep_for(20ms);
            ranOn = std::this_thread::get_id();
            result = 10 + round;
        });
        while (!begun) std::this_thread::yield();
        thread.Wait();
        EXPECT_EQ(result, 10 + round);
        EXPECT_NE(ranOn, std::this_thread::get_id());
        EXPECT_TRUE(thread.Beside());
        EXPECT_EQ(thread.RunBeside(), static_cast<std::size_t>(round + 1));
    }
}

TEST(DrawingThread, TheCallerGoesOnWhileTheJobRuns) {
    DrawingThread thread;
    std::atomic<bool> release = false, finished = false;
    thread.Start([&] {
        while (!release) std::this_thread::yield();
        finished = true;
    });
    // Were the job run by Start, this line would never be reached.
    EXPECT_FALSE(finished);
    release = true;
    thread.Wait();
    EXPECT_TRUE(finished);
}

// Waited for at once, a job is often not begun yet and runs on the caller;
// either way it runs exactly once and has finished when Wait returns.
TEST(DrawingThread, AJobWaitedForAtOnceRunsOnceWhereverItRuns) {
    DrawingThread thread;
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> runs = 0;
        int result = 0;
        thread.Start([&] {
            ++runs;
            result = round;
        });
        thread.Wait();
        ASSERT_EQ(result, round);
        std::this_thread::sleep_for(100us);  // a second run would show by now
        ASSERT_EQ(runs, 1) << "round " << round;
    }
}

TEST(DrawingThread, InTurnTheJobRunsOnTheCallerBeforeStartReturns) {
    DrawingThread thread(DrawingThread::Mode::InTurn);
    std::thread::id ranOn;
    thread.Start([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(thread.Beside());
    thread.Wait();
}

TEST(DrawingThread, WhatTheJobThrowsComesOutOfWaitAndTheThreadGoesOn) {
    for (const auto mode : {DrawingThread::Mode::Beside, DrawingThread::Mode::InTurn}) {
        SCOPED_TRACE(mode == DrawingThread::Mode::Beside ? "beside" : "in turn");
        DrawingThread thread(mode);
        const auto fail = [] { throw std::runtime_error("no memory for the picture"); };
        if (mode == DrawingThread::Mode::Beside) {
            thread.Start(fail);
            EXPECT_THROW(thread.Wait(), std::runtime_error);
        } else {
            EXPECT_THROW(thread.Start(fail), std::runtime_error);
        }
        EXPECT_NO_THROW(thread.Wait()) << "thrown once";
        int result = 0;
        thread.Start([&] { result = 7; });
        thread.Wait();
        EXPECT_EQ(result, 7);
    }
}

TEST(DrawingThread, StartingAJobWaitsForTheOneBefore) {
    DrawingThread thread;
    int order = 0, first = 0, second = 0;
    thread.Start([&] {
        std::this_thread::sleep_for(20ms);
        first = ++order;
    });
    thread.Start([&] { second = ++order; });
    thread.Wait();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(DrawingThread, ThrownAwayWithAJobRunningItWaitsForTheJob) {
    std::atomic<bool> finished = false;
    {
        DrawingThread thread;
        thread.Start([&] {
            std::this_thread::sleep_for(20ms);
            finished = true;
        });
    }
    EXPECT_TRUE(finished);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
unsigned short X87ControlWord() {
    unsigned short cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}
void SetX87ControlWord(unsigned short cw) { __asm__ volatile("fldcw %0" : : "m"(cw)); }
#endif

// A sum whose last bits depend on the rounding direction and, on x87, on the
// precision of long double arithmetic.
long double Sum(long double x) {
    volatile long double a = x;
    return a / 3.0L + 1.0L / 7.0L;
}

// The settings are changed after the thread has started: a thread that only
// inherited them when it was made would compute with the old ones.
TEST(DrawingThread, TheJobComputesWithTheStartersFloatingPointSettings) {
    DrawingThread thread;
    thread.Start([] {});
    thread.Wait();
    struct Case {
        const char* name;
        int rounding;
        int precision;  // x87 precision control bits (8-9), -1 to leave them
    };
    const Case cases[] = {
        {"upward", FE_UPWARD, -1},
        {"downward", FE_DOWNWARD, -1},
        {"toward zero, 53-bit long double", FE_TOWARDZERO, 2},
        {"nearest, 24-bit long double", FE_TONEAREST, 0},
    };
    const int rounding = std::fegetround();
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    const unsigned short cw = X87ControlWord();
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::fesetround(c.rounding), 0);
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
        if (c.precision >= 0)
            SetX87ControlWord(
                static_cast<unsigned short>((X87ControlWord() & ~0x300) | (c.precision << 8)));
#endif
        const long double here = Sum(2.0L);
        int roundingThere = -1;
        long double there = 0;
        std::atomic<bool> done = false;
        thread.Start([&] {
            roundingThere = std::fegetround();
            there = Sum(2.0L);
            done = true;
        });
        // Run by the thread, not taken back by Wait.
        while (!done) std::this_thread::yield();
        thread.Wait();
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
        SetX87ControlWord(cw);
#endif
        std::fesetround(rounding);
        EXPECT_EQ(roundingThere, c.rounding);
        EXPECT_EQ(there, here);
        EXPECT_NE(here, Sum(2.0L)) << "the case must change the result to show anything";
    }
}

}  // namespace
