#include "platform/child_process.h"

#include <QProcess>

namespace zmr {
namespace {

/// How often the output is looked at while the program writes no error line.
constexpr int kLookMilliseconds = 5;
constexpr int kKilledStatus = 128;

} // namespace

ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         const std::function<void(const QString&)>& onErrorLine, qint64 mostOutputBytes)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return {.exitStatus = 127};

    // The output is taken in as it comes, since the process would hold all that has not been read.
    QByteArray output;
    const auto tooLong = [&] {
        output += process.readAllStandardOutput();
        return output.size() > mostOutputBytes;
    };
    while (process.state() != QProcess::NotRunning) {
        if (tooLong()) {
            process.kill();
            process.waitForFinished(-1);
            return {.exitStatus = kKilledStatus, .outputTooLong = true};
        }
        process.waitForReadyRead(kLookMilliseconds);
        while (process.canReadLine())
            onErrorLine(QString::fromUtf8(process.readLine()));
    }
    while (process.bytesAvailable() > 0)
        onErrorLine(QString::fromUtf8(process.readLine()));

    // Whether it ended before it could be stopped is a matter of timing, which must not change the outcome.
    if (tooLong())
        return {.exitStatus = kKilledStatus, .outputTooLong = true};
    const int status = process.exitStatus() == QProcess::CrashExit ? kKilledStatus : process.exitCode();
    return {.exitStatus = status, .output = output};
}

} // namespace zmr
