#include "platform/child_process.h"

#include <QProcess>

namespace zmr {

ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         const std::function<void(const QString&)>& onErrorLine)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return {.exitStatus = 127};

    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(-1);
        while (process.canReadLine())
            onErrorLine(QString::fromUtf8(process.readLine()));
    }
    while (process.bytesAvailable() > 0)
        onErrorLine(QString::fromUtf8(process.readLine()));

    const bool killed = process.exitStatus() == QProcess::CrashExit;
    return {.exitStatus = killed ? 128 : process.exitCode(), .output = process.readAllStandardOutput()};
}

} // namespace zmr
