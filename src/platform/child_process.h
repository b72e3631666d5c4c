#pragma once

#include <QStringList>

#include <functional>
#include <limits>

namespace zmr {

struct ProcessResult {
    int exitStatus = 0; ///< as a shell would give it: 127 for a missing program, 128 for a killed one
    QByteArray output;
    bool outputTooLong = false; ///< it wrote more than it was allowed to, and counts as killed for it
};

/// Runs a program to its end, without a shell and without processing events. Each line that it writes to
/// its standard error goes to `onErrorLine` as it comes. A program that writes more than `mostOutputBytes`
/// to its standard output is killed, or counts as killed if it has ended by then.
ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         const std::function<void(const QString&)>& onErrorLine,
                         qint64 mostOutputBytes = std::numeric_limits<qint64>::max());

} // namespace zmr
