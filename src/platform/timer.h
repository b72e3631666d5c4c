#pragma once

#include "platform/clock.h"

namespace zmr {

/// A timer on the replaceable clock. Starting a running timer starts its period anew.
class Timer {
public:
    explicit Timer(std::function<void()> action) : m_action(std::move(action)) {}

    void StartOnce(Millis delay);
    void StartRepeating(Millis period);
    void Stop() { m_alarm.reset(); }
    bool IsRunning() const { return m_alarm != nullptr; }

private:
    Q_DISABLE_COPY_MOVE(Timer)

    std::function<void()> m_action;
    std::unique_ptr<Clock::Alarm> m_alarm;
};

} // namespace zmr
