/*
 * Supplies the real clock, alarms and rule reporting, and the functions through which the program
 * waits. DoEventsUntil and SleepCurrentThread go through Clock::current(), so the clock in use
 * decides how time passes. The waits that run events first call NoEventLoop::Check, which reports
 * the holders alive at that moment; a plain sleep runs no handlers and skips the check.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <thread>
#include <vector>

namespace zmr {
namespace {

class SystemAlarm final : public Clock::Alarm {
public:
    SystemAlarm(Millis period, std::function<void()> ring)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout(std::move(ring));
        m_timer.start(period);
    }

private:
    QTimer m_timer;
};

class SystemClock final : public Clock {
public:
    Micros Now() const override
    {
        // The steady clock does not jump when the system time is changed, so intervals and limits
        // stay right.
        return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now().time_since_epoch());
    }

    QDateTime LocalTime() const override { return QDateTime::currentDateTime(); }

    void Sleep(Micros duration) override { std::this_thread::sleep_for(duration); }

    void RunEvents(Micros limit, const Condition& done) override
    {
        const Micros end = Now() + limit;
        // WaitForMoreEvents blocks until something happens, so this alarm with nothing to do ends
        // the wait at the limit. Rounding up, as from 1500 microseconds to 2 ms, keeps it from
        // ringing before the end.
        const SystemAlarm wakeUp(std::chrono::ceil<Millis>(limit), [] {});
        while (!done() && Now() < end)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::unique_ptr<Alarm> SetAlarm(Millis period, std::function<void()> ring) override
    {
        // The alarm rings once every period until its owner destroys it, which stops the timer.
        return std::make_unique<SystemAlarm>(period, std::move(ring));
    }
};

class SystemBrokenRules final : public BrokenRules {
public:
    void Report(const QString& what) override
    {
#ifdef NDEBUG
        // A release build logs the broken rule and carries on; a debug build stops the program at
        // it.
        qCritical("%s", qUtf8Printable(what));
#else
        qFatal("%s", qUtf8Printable(what));
#endif
    }
};

// The holders alive now, not owned: each adds itself when built and removes itself when destroyed,
// in whatever order.
std::vector<NoEventLoop*> g_noEventLoop;

} // namespace

BrokenRules& BrokenRules::System()
{
    static SystemBrokenRules rules;
    return rules;
}

NoEventLoop::NoEventLoop(const char* holder) : m_holder(holder)
{
    g_noEventLoop.push_back(this);
}

NoEventLoop::~NoEventLoop()
{
    std::erase(g_noEventLoop, this);
}

void NoEventLoop::Check(const char* runner)
{
    for (NoEventLoop* holder : g_noEventLoop) {
        // The exchange sets the flag and gives its old value, so a holder is reported once however
        // often events run under it.
        if (!std::exchange(holder->m_reported, true))
            BrokenRules::current().Report(QString("%1 ran the event loop while %2 was held, so any other "
                                                  "handler could run meanwhile")
                                              .arg(runner, holder->m_holder));
    }
}

Clock& Clock::System()
{
    static SystemClock clock;
    return clock;
}

void DoEvents()
{
    NoEventLoop::Check("DoEvents");
    QCoreApplication::processEvents();
}

void DoEvents(Micros duration)
{
    DoEventsUntil([] { return false; }, duration);
}

bool DoEventsUntil(const Condition& done, Micros limit)
{
    NoEventLoop::Check("DoEventsUntil");
    Clock::current().RunEvents(limit, done);
    // Asked once more after the wait, so a condition met by the last events counts even if the
    // limit has passed.
    return done();
}

void SleepCurrentThread(Micros duration)
{
    Clock::current().Sleep(duration);
}

} // namespace zmr
