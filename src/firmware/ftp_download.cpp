/*
 * Fetches newer firmware over FTP by running one session operation after another, each waited for
 * in Run. Download logs on, changes directory, reads the listing and stores what
 * ChooseNewerFirmware picks from it. The session reports back through Globals::FTPDone and
 * Globals::FTPError, which are shared, so only one operation may be under way at a time. Events
 * are handled during the wait, and that is when Abandon can be called.
 */
#include "firmware/ftp_download.h"

#include "firmware/firmware_folder.h"
#include "ftp/session.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "shell/globals.h"

namespace zmr {
namespace {

using Globals::SetStatusText;

constexpr int kAttempts = 3;
constexpr Millis kWaitSlice = 5ms;

} // namespace

FTP::FTP() = default;
FTP::~FTP() = default;

bool FTP::Download(const std::optional<FirmwareServer>& server, const LocalFirmware& local)
{
    // Without a server the logon is not tried, and the user gets the same message.
    if (!server || !FTPLogon(*server))
        return Fail("Logon to Varnholt FTP server failed");
    if (!FTPChangeDir(kServerDirectory))
        return Fail("Could not find " + kServerDirectory + " directory on Varnholt server");
    const auto listing = FTPGetDirectory();
    if (!listing)
        return Fail("Error getting directory listing from ftp server.");

    if (const auto firmware = ChooseNewerFirmware(*listing, local.version)) {
        const int stored =
            StoreNewFiles(*firmware, local.folder, [this](const QString& name, const QString& into) {
                return name == kReleaseNotesName ? FTPGetFile(name, into) : FTPGetNewHexVersion(name, into);
            });
        if (stored > 0)
            SetStatusText("Copied " + QString::number(stored) + " files from Varnholt to " +
                          Quoted(local.folder));
    }
    FTPLogoff();
    // Having nothing newer to fetch, or failing to store a file, still counts as success here.
    return !m_abandoned;
}

void FTP::Abandon()
{
    // Nothing here clears this again, so Run starts no further operation on this object.
    m_abandoned = true;
}

bool FTP::FTPLogon(const FirmwareServer& server)
{
    Session = std::make_unique<FTPSessionClass>();
    Session->SetLoginInfo(server.url.host(), "anonymous", server.password);
    // A port in the address wins; otherwise the session keeps the one it was created with.
    Session->CommandPort = server.url.port(Session->CommandPort);
    Session->SetStatusReporting(true);
    Session->SetTimeoutSeconds(kStallLimit.count());
    Session->DownloadLimit = kMostFileBytes;
    return Run(&FTPSessionClass::Logon);
}

bool FTP::FTPChangeDir(const QString& path)
{
    Session->SetServerDirectoryPathName(path);
    return Run(&FTPSessionClass::ChangeDir);
}

std::optional<QString> FTP::FTPGetDirectory()
{
    Session->UseNameList = true;
    // An empty list is still a listing; only a failed run gives nullopt.
    return Run(&FTPSessionClass::GetDirList) ? std::optional(Session->DirectoryFileList) : std::nullopt;
}

bool FTP::FTPGetFile(const QString& name, const QString& folder)
{
    Globals::FTPFile = name;
    Session->SetLocalDirectoryPathName(folder);
    Session->AddFileName(name);
    return Run(&FTPSessionClass::GetSingleFile);
}

bool FTP::FTPGetNewHexVersion(const QString& name, const QString& folder)
{
    // Only a file that arrives but fails its check is fetched again, up to three times in all. A
    // failed transfer ends the loop at once.
    for (int attempt = 0; attempt < kAttempts && FTPGetFile(name, folder); ++attempt) {
        if (FTPHexVerify(name, folder))
            return true;
    }
    return false;
}

void FTP::FTPLogoff()
{
    Globals::FTPDone = Globals::FTPError = false;
    // Started without waiting for the outcome, which is why the session must outlive the download.
    Session->Logoff();
}

/// Starts an operation and waits for its outcome. A stalled one is ended by the session's own time-out.
bool FTP::Run(void (FTPSessionClass::*operation)())
{
    if (m_abandoned)
        return false;
    // Cleared before the start, since a flag left from the previous operation would end the wait
    // at once.
    Globals::FTPDone = Globals::FTPError = false;
    (*Session.*operation)();
    while (!DoEventsUntil([this] { return Globals::FTPDone || m_abandoned; }, kWaitSlice)) {
    }
    // The operation may still be running when the wait is broken off, so the session is told to
    // stop.
    if (m_abandoned)
        Session->CancelFTPSession("The download was abandoned.");
    return !Globals::FTPError;
}

bool FTP::Fail(const QString& message) const
{
    // Each step fails after Abandon, and this keeps those failures from opening a box.
    if (!m_abandoned)
        MsgBox(message);
    return false;
}

} // namespace zmr
