#pragma once

#include "firmware/update.h"

namespace zmr {

class FTPSessionClass;

/// Brings the firmware folder up to date through the program's own FTP client. It lets the event loop run
/// while it waits for the server.
class FTP {
public:
    FTP();
    ~FTP();

    /// False when it did not get as far as the server's listing, which a box has then said, or was abandoned.
    bool Download(const std::optional<FirmwareServer>& server, const LocalFirmware& local);
    /// Makes a running download return as soon as it can, and without a box.
    void Abandon();

private:
    bool FTPLogon(const FirmwareServer& server);
    bool FTPChangeDir(const QString& path);
    std::optional<QString> FTPGetDirectory();
    bool FTPGetFile(const QString& name, const QString& folder);
    bool FTPGetNewHexVersion(const QString& name, const QString& folder);
    void FTPLogoff();

    bool Run(void (FTPSessionClass::*operation)());
    bool Fail(const QString& message) const;

    std::unique_ptr<FTPSessionClass> Session; ///< stays after a download, for the answer to its QUIT
    bool m_abandoned = false;
};

} // namespace zmr
