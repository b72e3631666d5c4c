#include "platform/child_process.h"
#include "support/support.h"

#include <QDeadlineTimer>

#include <sys/wait.h>

#include <thread>

namespace zmr::test {
namespace {

/// Holds until the child has ended, without taking its exit status from the one who waits for it.
bool AwaitEnd(pid_t child)
{
    const QDeadlineTimer deadline(10s);
    siginfo_t info{};
    while (waitid(P_PID, child, &info, WEXITED | WNOWAIT | WNOHANG) == 0 && info.si_pid == 0) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(ChildProcess, OutputPastItsBoundIsRefusedHoweverTheProgramEnds)
{
    const QString endless = "exec cat /dev/zero";
    // It writes past the bound only when its error line has been read, and has ended before that reading
    // returns: so it ends before it could be stopped.
    const QString endsFirst =
        "echo $$ >&2; while [ ! -e go ]; do sleep 0.01; done; exec head -c 11 /dev/zero";
    const TempFolder folder;
    const auto letItWrite = [&](const QString& line) {
        folder.Write("go", {});
        EXPECT_TRUE(AwaitEnd(line.trimmed().toInt()));
    };
    for (const QString& script : {endless, endsFirst}) {
        const ProcessResult result = RunProcess("sh", {"-c", script}, folder.Path(), letItWrite, 10);
        EXPECT_TRUE(result.outputTooLong) << script.toStdString();
        EXPECT_EQ(result.exitStatus, 128) << script.toStdString();
        EXPECT_EQ(result.output, "") << script.toStdString();
        QFile::remove(folder.Path("go"));
    }

    const ProcessResult atTheBound = RunProcess(
        "sh", {"-c", "head -c 10 /dev/zero"}, {}, [](const QString&) {}, 10);
    EXPECT_FALSE(atTheBound.outputTooLong);
    EXPECT_EQ(atTheBound.exitStatus, 0);
    EXPECT_EQ(atTheBound.output, QByteArray(10, 0));
}

} // namespace
} // namespace zmr::test
