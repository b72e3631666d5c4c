/*
 * Checks on the real clock that timers fire while events are processed but not during a plain
 * sleep, and that a timer outlives its own destruction by its action.
 */
#include "platform/timer.h"
#include "support/support.h"

namespace zmr::test {
namespace {

TEST(SystemClock, SleepingLetsNothingRunButWaitingDoes)
{
    int rings = 0;
    Timer timer([&] { ++rings; });
    timer.StartOnce(1ms);
    SleepCurrentThread(5ms);
    EXPECT_EQ(rings, 0);

    // The hour is just an upper limit; the wait ends with the first ring.
    EXPECT_TRUE(DoEventsUntil([&] { return rings > 0; }, 1h));

    const Stopwatch watch;
    EXPECT_FALSE(DoEventsUntil([&] { return rings > 1; }, 20ms));
    EXPECT_GE(watch.Elapsed(), 20ms);
}

TEST(SystemClock, AnActionMayDestroyItsTimer)
{
    std::optional<Timer> timer;
    timer.emplace([&] { timer.reset(); });
    timer->StartRepeating(1ms);
    EXPECT_TRUE(WaitUntil([&] { return !timer; }));
}

} // namespace
} // namespace zmr::test
