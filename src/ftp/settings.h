#pragma once

#include "platform/clock.h"

#include <QFileInfo>
#include <QStringConverter>
#include <QStringList>

#include <limits>
#include <optional>

namespace zmr {

/// What the user of an FTP session sets before an operation. All of it stays from one operation to the next.
class FTPSettings {
public:
    FTPSettings();

    // The server
    QString ServerAddress;
    quint16 CommandPort = 21;
    QString ServerUserID;
    QString ServerPassword;
    bool FTPS = false; ///< explicit TLS (RFC 4217)
    QStringConverter::Encoding ServerTextEncoding = QStringConverter::Latin1;
    QByteArray ControlLineEnd = "\r\n";
    Millis Timeout = 20s; ///< of inactivity

    void SetLoginInfo(const QString& address, const QString& user, const QString& password);
    /// True while address, user and password are all empty.
    bool VerifyNoLogin() const;
    void SetServerEncoding(QStringConverter::Encoding encoding) { ServerTextEncoding = encoding; }
    void SetTimeoutSeconds(qint64 seconds) { Timeout = std::chrono::seconds(seconds); }

    // Listings and transfers
    bool UseNameList = false;   ///< NLST in place of LIST
    bool ShowInvisible = false; ///< lists with "-a"
    QString FTPTransferType = "I";
    qint64 SendBufferSize = 2048; ///< bytes in one piece of an upload
    /// Bytes of a downloaded file. A larger one fails, and what has arrived of it is not kept.
    qint64 DownloadLimit = std::numeric_limits<qint64>::max();
    QString ChmodMask;

    // Data connections
    bool PassiveMode = true;
    quint16 DataPort = 0; ///< where the next active one is awaited

    /// Both ends count. DataPort starts at a random place below `last`.
    void SetDataPortRange(quint16 first, quint16 last);
    void NextDataPort();

    // Directories
    void SetServerDirectoryPathName(const QString& path) { ServerDirectory = path; }
    QString GetServerDirectoryPathName() const { return ServerDirectory; }
    void SetLocalDirectoryPathName(const QString& path) { LocalDirectory = path; }
    QString GetLocalDirectoryPathName() const { return LocalDirectory; }
    /// Takes a folder as the local directory; or a file's folder, and queues the file's name.
    void SetLocalFolderItem(const QFileInfo& item);

    /// Deletes a file of the local directory, if there is one. A folder is left alone.
    void DeleteLocalFile(const QString& name) const;
    static void DeleteLocalFile(const QFileInfo& item);

    // The queue of file names: last in, first out
    void AddFileName(const QString& name) { Files << name; }
    /// Takes a name off the queue; empty when there is none.
    QString GetNextFileName() { return Files.isEmpty() ? QString() : Files.takeLast(); }
    /// The highest index: -1 for an empty queue.
    qint64 GetFileCount() const { return Files.size() - 1; }
    /// Takes the name off the queue wherever it stands, in any letter case.
    void DeleteFileName(const QString& name);
    void ClearFileNames() { Files.clear(); }

    // The queue of local items: last in, first out
    void AddFile(const QFileInfo& item) { FileFolderItems << item; }
    std::optional<QFileInfo> GetNextFolderItem();

private:
    QString ServerDirectory;
    QString LocalDirectory;
    QStringList Files;
    QFileInfoList FileFolderItems;
    quint16 DataPortStart = 30003;
    quint16 DataPortEnd = 30100;
};

} // namespace zmr
