// The two roads to the maker's server, as the Firmware tab shows them.

#include "mainwindow/window1.h"

#include "amplifier/radio_state.h"
#include "firmware/curl_download.h"

namespace zmr {

void Window1::CopyNewFilesButton_Action()
{
    const DisabledWhile copying(*CopyNewFilesButton);
    Checklocalfiles();
    StatusField->ScrollToEnd();
    Globals::mRETR = false;
    DoMacDownload();
}

void Window1::DoMacDownload()
{
    if (m_ftp.Download(ConfiguredServer(m_prefs), {Globals::m_FolderPath, hmcuVersion}))
        ReportAfterDownload(Road::kOwnClient);
}

void Window1::DoDownLoad()
{
    const DisabledWhile copying(*CopyNewFilesButton);
    const auto server = ConfiguredServer(m_prefs);
    if (server && CurlDownload(server->url).Download({Globals::m_FolderPath, hmcuVersion}) &&
        !ReportAfterDownload(Road::kCurl))
        return;
    Globals::SetStatusText("Ready");
}

/// Identifies the amplifier again and compares versions; false when another device has answered. A load or
/// restore that the user began during the download has ended by now, as it ran inside the download's wait.
bool Window1::ReportAfterDownload(Road road)
{
    const bool identified = RadioState::Refresh(*Serial1, RadioState::kUsualRetries);
    if (RefuseOtherDevice())
        return false;
    StartPolling(); // the user may have moved to the Operate tab
    if (road == Road::kOwnClient)
        ReportState(StateReport(VersionReport("RS232 speed is %1 bps")));
    else if (Globals::m_FirmwareStatus != FirmwareStatus::Main)
        Globals::SetStatusText(StateReport({}));
    if (identified || road == Road::kCurl)
        MCUinstalledText->setText(Globals::m_strMcuVersion);
    if (identified) {
        Checklocalfiles();
        CheckNewVersion();
    }
    return true;
}

} // namespace zmr
