#pragma once

#include "platform/replaceable.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace zmr {

using namespace std::chrono_literals;
using Micros = std::chrono::microseconds;
using Millis = std::chrono::milliseconds;
using Ticks = std::chrono::duration<qint64, std::ratio<1, 60>>;
using Condition = std::function<bool()>;

/// The source of all time and all waiting. Tests put a clock in its place that jumps.
class Clock : public Replaceable<Clock> {
public:
    /// Rings every period until it is destroyed, which its own ring may do.
    struct Alarm {
        virtual ~Alarm() = default;
    };

    static Clock& System();

    /// Steady time since an arbitrary start.
    virtual Micros Now() const = 0;
    virtual QDateTime LocalTime() const = 0;
    virtual void Sleep(Micros duration) = 0;
    virtual void RunEvents(Micros limit, const Condition& done) = 0;
    virtual std::unique_ptr<Alarm> SetAlarm(Millis period, std::function<void()> ring) = 0;
};

/// Hears that the program has broken one of its own rules. The program's own stops a debug build and warns
/// in a release build; the tests fail the test that broke it.
class BrokenRules : public Replaceable<BrokenRules> {
public:
    static BrokenRules& System();

    virtual void Report(const QString& what) = 0;
};

/// While one lives, nothing may run the event loop, since its holder counts on no other handler running
/// meanwhile. Whatever runs the event loop checks first; each holder is reported once.
class NoEventLoop {
public:
    explicit NoEventLoop(const char* holder);
    ~NoEventLoop();
    Q_DISABLE_COPY_MOVE(NoEventLoop)

    /// `runner` is about to run the event loop.
    static void Check(const char* runner);

private:
    const char* m_holder;
    bool m_reported = false;
};

// Whoever runs the event loop lets any other handler run, the one that closes its window included.

/// Processes the pending events once.
void DoEvents();
/// Runs the event loop for this long.
void DoEvents(Micros duration);
/// Runs the event loop until `done` holds, at most for `limit`, and tells whether it holds.
bool DoEventsUntil(const Condition& done, Micros limit);
/// Blocks without processing events.
void SleepCurrentThread(Micros duration);

class Stopwatch {
public:
    Micros Elapsed() const { return Clock::current().Now() - m_start; }

private:
    Micros m_start = Clock::current().Now();
};

} // namespace zmr
