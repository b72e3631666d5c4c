#pragma once

#include <QString>

namespace zmr {

inline const QString kProgramName = "Varnholt ZMR Vovadoz";

/// The program's version, which the build supplies.
QString ShortVersion();
/// "Varnholt ZMR Vovadoz Version 1.2.3"
QString ProgramTitle();

struct OSVersionInfo {
    qint64 major = 0;
    qint64 minor = 0;
    qint64 patch = 0;
};

namespace OSXVersionInfo {
/// The three numbers of the running kernel.
OSVersionInfo OSVersion();
} // namespace OSXVersionInfo

/// Logs the system's version.
void GetOSVersion();
/// Logs the program's version and then the system's, as at the start of a run and of a firmware load.
void LogVersions();

} // namespace zmr
