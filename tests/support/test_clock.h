#pragma once

#include "platform/clock.h"

#include <vector>

namespace zmr::test {

/// The program's clock for as long as it lives. It moves only when the program waits or the test
/// advances it, and starts on 2024-01-31 at 09:05:07. It must outlive every Timer that runs on it.
class TestClock final : public Clock {
public:
    /// Moves on, ringing the alarms that fall due and processing the pending events.
    void Advance(Micros duration);

    Micros Now() const override { return m_now; }
    QDateTime LocalTime() const override;
    void Sleep(Micros duration) override { m_now += duration; }
    void RunEvents(Micros limit, const Condition& done) override;
    std::unique_ptr<Alarm> SetAlarm(Millis period, std::function<void()> ring) override;

private:
    struct TestAlarm;

    TestAlarm* NextAlarm() const;

    Micros m_now{0};
    std::vector<TestAlarm*> m_alarms;
};

} // namespace zmr::test
