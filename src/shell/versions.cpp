#include "shell/versions.h"

#include "shell/globals.h"

#include <QSysInfo>
#include <QVersionNumber>

namespace zmr {

QString ShortVersion()
{
    return ZMR_VERSION;
}

QString ProgramTitle()
{
    return kProgramName + " Version " + ShortVersion();
}

OSVersionInfo OSXVersionInfo::OSVersion()
{
    const auto kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return {kernel.majorVersion(), kernel.minorVersion(), kernel.microVersion()};
}

void GetOSVersion()
{
    const auto [major, minor, patch] = OSXVersionInfo::OSVersion();
    Globals::SetStatusText(QString("MacOS Version %1.%2.%3").arg(major).arg(minor).arg(patch));
}

void LogVersions()
{
    Globals::SetStatusText(kProgramName + " for MacOS Version " + ShortVersion());
    GetOSVersion();
}

} // namespace zmr
