#pragma once

#include "ftp/data_link.h"
#include "ftp/download_file.h"
#include "ftp/failure.h"

#include <QFileInfo>

#include <memory>

namespace zmr {

/// A session's data connection. For each transfer it gets a fresh link and a job, is told to Begin when the
/// transfer command goes out, and then moves the data in Poll.
class FTPDataSocket {
public:
    enum Job { kNoJob, kListing, kDownload, kRestartedDownload, kUpload };

    /// `onEvent` asks for a call of Poll; `onProgress` is told the byte count so far, and `onHeadway` each
    /// time that kLeastHeadwayBytes more have moved: received, or sent and acknowledged.
    FTPDataSocket(std::function<void()> onEvent, std::function<void(qint64)> onProgress,
                  std::function<void()> onHeadway);

    std::optional<DataProtection> Protection; ///< set once the server has accepted "PROT P"
    QByteArray FileData;                      ///< the listing received so far

    /// Drops the last link, for one that the caller connects or lets listen.
    DataLink& NewLink();

    // The job
    void SetFileList() { m_job = kListing; }
    /// Opens or creates the local file of that name in a folder.
    Failure PutFileName(Job job, const QString& folder, const QString& name);
    Failure SetFileFolderItem(Job job, const QFileInfo& item);
    QString GetFileName() const { return FileName; }
    /// The bytes that a download's local file holds.
    qint64 LocalLength() const { return bs ? bs->Length() : 0; }
    /// Makes an upload skip the bytes that the server has; false when the file has fewer.
    bool SetRestartPosition(qint64 offset);

    /// Far above any real listing, which is held in memory whole.
    static constexpr qsizetype kMostListingBytes = 16 << 20;
    static QString ListingTooLongText();
    /// Enough pieces of an upload on their way at once to keep a fast connection busy between two turns of
    /// the event loop.
    static constexpr qint64 kMostBytesOnTheirWay = 256 << 10;
    /// A connection that moves less within one time-out is as good as stalled, as a trickle of bytes is.
    static constexpr qint64 kLeastHeadwayBytes = 1 << 10;

    // The transfer
    /// An upload goes in pieces of `sendBufferSize` bytes; a download fails past `downloadLimit` bytes.
    Failure Begin(qint64 sendBufferSize, qint64 downloadLimit);
    /// The server has accepted the transfer command; no data moves before. An upload that the server calls
    /// finished in the same breath does not begin.
    Failure Proceed(bool serverHasFinished);
    Failure Poll();
    /// True from Begin until all has been sent, or received up to the server's close.
    bool IsBusy() const { return m_stage == kRequested || m_stage == kMoving; }
    /// True once the server has accepted the transfer command.
    bool HasBegun() const { return m_stage == kMoving || m_stage == kFinished; }
    /// Both sides have finished: a downloaded file takes its place.
    Failure Commit();
    /// Forgets link and job. A download that was not committed has failed.
    void Close();

private:
    enum Stage { kIdle, kRequested, kMoving, kFinished };

    Failure OpenLocalFile(Job job, const QString& path);
    Failure Event_DataAvailable();
    Failure Event_SendComplete();
    /// Nothing while the link lasts.
    Failure LinkFailure() const;
    /// Reports each piece whose last byte has left.
    void ReportSentPieces(bool serverHasAll = false);
    void UpdateTransferStatus(qint64 count);
    /// Calls `onHeadway` when the count has grown by kLeastHeadwayBytes since it last did.
    void NoteHeadway(qint64 count);

    std::function<void()> m_onEvent;
    std::function<void(qint64)> m_onProgress;
    std::function<void()> m_onHeadway;

    std::unique_ptr<DataLink> m_link;
    Job m_job = kNoJob;
    Stage m_stage = kIdle;
    QString FileName;
    std::optional<DownloadFile> bs;
    std::optional<QFile> DataStream; ///< the file being uploaded
    qint64 BytesRead = 0;            ///< of the upload, from the file
    qint64 BytesSent = 0;            ///< of the upload, in whole pieces that have left
    bool m_allSent = false;
    qint64 m_headwayFrom = 0; ///< the count at the last headway
    qint64 m_sendBufferSize = 0;
    qint64 m_downloadLimit = 0;
};

} // namespace zmr
