#pragma once

#include <QStringList>

#include <functional>

namespace zmr {

struct ProcessResult {
    int exitStatus = 0; ///< as a shell would give it: 127 for a missing program, 128 for a killed one
    QByteArray output;
};

/// Runs a program to its end, without a shell and without processing events. Each line that it writes to
/// its standard error goes to `onErrorLine` as it comes.
ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         const std::function<void(const QString&)>& onErrorLine);

} // namespace zmr
