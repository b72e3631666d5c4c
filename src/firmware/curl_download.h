#pragma once

#include "firmware/update.h"
#include "platform/child_process.h"

namespace zmr {

/// Brings the firmware folder up to date through the command-line tool curl. Only its log lines let the
/// event loop run.
class CurlDownload {
public:
    explicit CurlDownload(QUrl server, std::chrono::seconds stallLimit = kStallLimit)
        : m_server(std::move(server)), m_stallLimit(stallLimit)
    {
    }

    /// False when the server's directory could not be listed, which the log has then said.
    bool Download(const LocalFirmware& local);

private:
    /// Its output, which only the listing has, is bounded.
    ProcessResult RunCurl(const QStringList& options, const QString& name, const QString& workingFolder,
                          qint64 mostOutputBytes = 0);
    bool Fetch(const QString& name, const QString& folder);
    void MyShell_DataAvailable(const QString& line);

    QUrl m_server;
    std::chrono::seconds m_stallLimit;
    bool bGettingDIR = true;
    bool bConnected = false;
};

} // namespace zmr
