#include "ftp/status.h"

#include "ftp/settings.h"
#include "platform/text.h"
#include "shell/globals.h"

namespace zmr {

using Globals::kAlways;
using Globals::kTraceOnly;
using Globals::SetStatusText;

// The status routine runs the event loop, where the session may be destroyed. So each report calls it last.

void FTPStatusClass::Error_FTP(const QString& message)
{
    Globals::FTPError = true;
    Globals::FTPDone = true;
    SetStatusText(message, kTraceOnly);
}

void FTPStatusClass::Successful_FTP(const QString& message)
{
    Globals::FTPDone = true;
    if (SameText(message, FTPSuccess::kFileTransferred))
        SetStatusText(CopiedText(Globals::FTPFile));
    else
        SetStatusText(message, SameText(message, FTPSuccess::kConnected) ? kAlways : kTraceOnly);
}

void FTPStatusClass::Response_FTP(const QString& line)
{
    if (line.isEmpty()) {
        Globals::UpdateTimeStamp();
    } else if (StartsWithText(line, u"RETR") && !Globals::mRETR) {
        Globals::mRETR = true;
        SetStatusText(CopyingText());
    } else {
        SetStatusText(line, kTraceOnly);
    }
}

void FTPStatusClass::Status_FTP(const QString& text)
{
    SetStatusText(text, SameText(text, ConnectingText(Session.ServerAddress)) ? kAlways : kTraceOnly);
}

QString FTPStatusClass::FormatBytes(qint64 byteCount)
{
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = 1024 * kKilobyte;
    const auto bytes = static_cast<double>(byteCount);
    if (bytes > kMegabyte)
        return FormatNumber(bytes / kMegabyte, 1, 1) + " MB";
    if (bytes > kKilobyte)
        return FormatNumber(bytes / kKilobyte, 1) + " KB";
    return QString::number(byteCount) + " bytes";
}

bool SuccessfulMessage(const QString& message)
{
    using namespace FTPSuccess;
    static const QStringList kTexts{kConnected,      kLoggedOff,        kListed,           kFileTransferred,
                                    kFileDeleted,    kFileRenamed,      kModeChanged,      kTreeTransferred,
                                    kTreeDeleted,    kDirectoryChanged, kDirectoryCreated, kDirectoryRemoved,
                                    kDirectoryNamed, kSystemDescribed};
    return kTexts.contains(message, Qt::CaseInsensitive);
}

QString CopyingText()
{
    return "Copying files to " + Quoted(Globals::FTPFolder);
}

QString CopiedText(const QString& name)
{
    return "Copied " + Quoted(name) + " from Varnholt";
}

QString ConnectingText(const QString& server)
{
    return "Connecting to " + server + ". Please be patient, this takes a few seconds.";
}

} // namespace zmr
