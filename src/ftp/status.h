#pragma once

#include <QString>

namespace zmr {

class FTPSettings;

/// Receives a session's reports, writes them to the status log and sets the flags on which the user of
/// the session waits. Every operation ends with exactly one Successful_FTP or Error_FTP.
class FTPStatusClass {
public:
    explicit FTPStatusClass(const FTPSettings& session) : Session(session) {}
    virtual ~FTPStatusClass() = default;

    virtual void Error_FTP(const QString& message);
    virtual void Successful_FTP(const QString& message);
    /// A command that was sent or a line that was received.
    virtual void Response_FTP(const QString& line);
    virtual void Status_FTP(const QString& text);
    virtual void Progress_FTP(qint64 /*byteCount*/) {}

    static QString FormatBytes(qint64 byteCount);

private:
    const FTPSettings& Session;
};

/// The texts with which operations succeed.
namespace FTPSuccess {
inline const QString kConnected = "Connected to Varnholt server.";
inline const QString kLoggedOff = "Logoff Complete.";
inline const QString kListed = "The file list has been transferred.";
inline const QString kFileTransferred = "File Transfer Complete.";
inline const QString kFileDeleted = "File has been deleted.";
inline const QString kFileRenamed = "File Rename Complete.";
inline const QString kModeChanged = "Chmod Command Complete.";
inline const QString kTreeTransferred = "Directory Transfer Complete.";
inline const QString kTreeDeleted = "The directory has been deleted.";
inline const QString kDirectoryChanged = "Directory Change Complete.";
inline const QString kDirectoryCreated = "Directory Created.";
inline const QString kDirectoryRemoved = "Empty Directory Removed.";
inline const QString kDirectoryNamed = "The working directory has been transferred.";
inline const QString kSystemDescribed = "System information received.";
} // namespace FTPSuccess

/// True for the texts of FTPSuccess, in any letter case.
bool SuccessfulMessage(const QString& message);

/// The status text with which a logon begins.
QString ConnectingText(const QString& server);
/// The log lines that begin a download run, and that end each of its files.
QString CopyingText();
QString CopiedText(const QString& name);

} // namespace zmr
