#include "platform/timer.h"

namespace zmr {

// Each alarm holds its own copy of the action, so that the action may destroy the timer.

void Timer::StartOnce(Millis delay)
{
    m_alarm = Clock::current().SetAlarm(delay, [this, action = m_action] {
        Stop();
        action();
    });
}

void Timer::StartRepeating(Millis period)
{
    m_alarm = Clock::current().SetAlarm(period, m_action);
}

} // namespace zmr
