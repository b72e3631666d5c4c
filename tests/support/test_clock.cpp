/*
 * Simulates time as a plain number that jumps from one alarm to the next, so long waits take
 * almost no real time. RunEvents does the work and Advance is the same loop without a condition.
 * Alarms enter and leave the clock's list by themselves as they are made and destroyed.
 */
#include "support/test_clock.h"

#include <algorithm>

namespace zmr::test {

struct TestClock::TestAlarm final : Alarm {
    // The period is at least 1 ms, since a repeat of zero would keep RunEvents at the same instant
    // forever. The first ring still uses the given time, so zero rings at once.
    TestAlarm(TestClock& owner, Micros every, std::function<void()> action)
        : clock(owner), period(std::max<Micros>(every, 1ms)), due(owner.m_now + every),
          ring(std::move(action))
    {
        clock.m_alarms.push_back(this);
    }
    ~TestAlarm() override { std::erase(clock.m_alarms, this); }

    TestClock& clock;
    Micros period;
    Micros due;
    std::function<void()> ring;
};

void TestClock::Advance(Micros duration)
{
    RunEvents(duration, [] { return false; });
}

QDateTime TestClock::LocalTime() const
{
    return QDateTime({2024, 1, 31}, {9, 5, 7}).addMSecs(std::chrono::duration_cast<Millis>(m_now).count());
}

void TestClock::RunEvents(Micros limit, const Condition& done)
{
    const Micros end = m_now + limit;
    for (DoEvents(); !done(); DoEvents()) {
        TestAlarm* alarm = NextAlarm();
        if (!alarm || alarm->due > end) {
            m_now = std::max(m_now, end);
            return;
        }
        // Sleep may have passed the due time, and the clock must not go back. An alarm of 10 ms
        // after a sleep of 35 ms rings once at 35 and is next due at 45; missed rings are not made
        // up.
        m_now = std::max(m_now, alarm->due);
        alarm->due = m_now + alarm->period;
        const auto ring = alarm->ring; // ringing may destroy the alarm
        ring();
    }
}

std::unique_ptr<Clock::Alarm> TestClock::SetAlarm(Millis period, std::function<void()> ring)
{
    return std::make_unique<TestAlarm>(*this, period, std::move(ring));
}

TestClock::TestAlarm* TestClock::NextAlarm() const
{
    const auto first = std::min_element(m_alarms.begin(), m_alarms.end(),
                                        [](const auto* a, const auto* b) { return a->due < b->due; });
    return first == m_alarms.end() ? nullptr : *first;
}

} // namespace zmr::test
