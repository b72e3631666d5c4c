/*
 * Sends one status text through each listed mix of trace, loading and verbose, and checks what
 * reaches the activity log and the load log. Whatever the routing, pending events must have run by
 * the time SetStatusText returns.
 */
#include "support/support.h"
#include "support/test_clock.h"

#include <QCoreApplication>

namespace zmr::test {
namespace {

TEST(StatusRoutine, RoutesByTraceAndLoadAndAlwaysRunsTheEventLoop)
{
    TestClock clock;
    // Brings the test clock to 14:05:07, an afternoon hour, so a 12-hour stamp would show.
    clock.Sleep(5h);
    QString activity, load;
    const StatusSink activitySink(StatusSink::kActivityLog, [&](const QString& line) { activity += line; });
    const StatusSink loadSink(StatusSink::kLoadLog, [&](const QString& line) { load += line; });

    const struct {
        bool trace, loading, verbose;
        const char *activity, *load;
    } cases[] = {
        {false, false, false, "14:05:07 text", ""},
        {false, false, true, "", ""},
        {true, false, true, "14:05:07 text", ""},
        {false, true, false, "14:05:07 text", "text"},
        {false, true, true, "", ""},
        {true, true, true, "", "text"},
    };
    for (const auto& row : cases) {
        Globals::m_Verbose = row.trace;
        Globals::m_loadingfirmware = row.loading;
        bool eventsRan = false;
        // Queued, so it runs only if SetStatusText itself processes events.
        QMetaObject::invokeMethod(
            qApp, [&] { eventsRan = true; }, Qt::QueuedConnection);

        Globals::SetStatusText("text", row.verbose);
        // Taking the text also empties it for the next row.
        EXPECT_EQ(std::exchange(activity, {}), row.activity);
        EXPECT_EQ(std::exchange(load, {}), row.load);
        EXPECT_TRUE(eventsRan);
    }
}

} // namespace
} // namespace zmr::test
