#include "firmware/curl_download.h"

#include "firmware/firmware_folder.h"
#include "ftp/data_socket.h"
#include "ftp/status.h"
#include "shell/globals.h"

#include <QFileInfo>

namespace zmr {

using Globals::SetStatusText;

bool CurlDownload::Download(const LocalFirmware& local)
{
    SetStatusText(ConnectingText(m_server.host()));
    const ProcessResult listing = RunCurl({"-l"}, {}, {}, FTPDataSocket::kMostListingBytes);
    if (listing.outputTooLong)
        SetStatusText(FTPDataSocket::ListingTooLongText());
    if (listing.exitStatus != 0) {
        SetStatusText("Unable to connect to Varnholt server. Error: " + QString::number(listing.exitStatus));
        return false;
    }
    bGettingDIR = false;

    if (const auto firmware = ChooseNewerFirmware(QString::fromUtf8(listing.output), local.version)) {
        const int stored =
            StoreNewFiles(*firmware, local.folder, std::bind_front(&CurlDownload::Fetch, this));
        if (stored > 0)
            SetStatusText("Copied " + QString::number(stored) + " files from Varnholt.");
    }
    return true;
}

/// Runs curl on a name in the server's directory. The name is the server's choice, so it reaches curl only
/// percent-encoded, and curl reads neither patterns in it nor the user's own settings file.
ProcessResult CurlDownload::RunCurl(const QStringList& options, const QString& name,
                                    const QString& workingFolder, qint64 mostOutputBytes)
{
    const QString limit = QString::number(m_stallLimit.count());
    const QString url = m_server.toEncoded() + kServerDirectory + u'/' + QUrl::toPercentEncoding(name);
    const QStringList always =
        QStringList{"--disable", "--no-progress-meter", "--globoff"} +
        QStringList{"--connect-timeout", limit, "--speed-limit", "1", "--speed-time", limit};
    return RunProcess("curl", always + options + QStringList{url}, workingFolder,
                      std::bind_front(&CurlDownload::MyShell_DataAvailable, this), mostOutputBytes);
}

/// One run for each file, because curl's exit status speaks only of its last transfer. curl refuses a file
/// that is too large only when the server tells the size beforehand, so it also stops one byte past it.
bool CurlDownload::Fetch(const QString& name, const QString& folder)
{
    const QString most = QString::number(kMostFileBytes);
    const QStringList options{"-v", "--max-filesize", most, "--range", "0-" + most, "-o", "./" + name};
    const bool arrived =
        RunCurl(options, name, folder).exitStatus == 0 && QFileInfo(folder + name).size() <= kMostFileBytes;
    if (!arrived)
        return false;
    SetStatusText(CopiedText(name));
    return name == kReleaseNotesName || FTPHexVerify(name, folder);
}

void CurlDownload::MyShell_DataAvailable(const QString& line)
{
    const QString text = line.trimmed();
    if (bGettingDIR || text.isEmpty())
        return;
    SetStatusText(text, Globals::kTraceOnly);
    if (text.contains(u"connected", Qt::CaseInsensitive) && !std::exchange(bConnected, true)) {
        SetStatusText(FTPSuccess::kConnected);
        SetStatusText(CopyingText());
    }
}

} // namespace zmr
