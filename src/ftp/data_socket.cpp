#include "ftp/data_socket.h"

#include "ftp/paths.h"
#include "ftp/socket_error.h"

namespace zmr {

FTPDataSocket::FTPDataSocket(std::function<void()> onEvent, std::function<void(qint64)> onProgress,
                             std::function<void()> onHeadway)
    : m_onEvent(std::move(onEvent)), m_onProgress(std::move(onProgress)), m_onHeadway(std::move(onHeadway))
{
}

DataLink& FTPDataSocket::NewLink()
{
    m_link = std::make_unique<DataLink>(m_onEvent);
    return *m_link;
}

Failure FTPDataSocket::PutFileName(Job job, const QString& folder, const QString& name)
{
    FileName = name;
    return OpenLocalFile(job, job == kUpload ? JoinPath(folder, name) : LocalPathFor(folder, name));
}

Failure FTPDataSocket::SetFileFolderItem(Job job, const QFileInfo& item)
{
    FileName = item.fileName();
    return OpenLocalFile(job, item.filePath());
}

Failure FTPDataSocket::OpenLocalFile(Job job, const QString& path)
{
    m_job = job;
    if (job == kUpload) {
        if (!QFileInfo::exists(path))
            return "Cannot Find File: " + FileName;
        // Unbuffered, since it is read in large blocks.
        if (!QFileInfo(path).isFile() ||
            !DataStream.emplace(path).open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return "Cannot open file: " + FileName;
        return std::nullopt;
    }
    DownloadFile& file = bs.emplace();
    if (job == kRestartedDownload ? file.Resume(path) : file.Create(path))
        return std::nullopt;
    return LocalFileFailure(FileName);
}

bool FTPDataSocket::SetRestartPosition(qint64 offset)
{
    return offset <= DataStream->size() && DataStream->seek(offset);
}

Failure FTPDataSocket::Begin(qint64 sendBufferSize, qint64 downloadLimit)
{
    m_stage = kRequested;
    m_sendBufferSize = sendBufferSize;
    m_downloadLimit = downloadLimit;
    m_headwayFrom = LocalLength();
    return Poll();
}

Failure FTPDataSocket::Proceed(bool serverHasFinished)
{
    if (m_stage == kRequested && !(m_job == kUpload && serverHasFinished)) {
        m_stage = kMoving;
        // RFC 4217 puts the handshake here. Some servers drop a connection on which it comes earlier.
        if (Protection)
            m_link->Secure(*Protection);
    }
    // The server has the whole file, whether or not its acknowledgement has come.
    if (m_stage == kFinished && m_job == kUpload && serverHasFinished && m_link)
        ReportSentPieces(true);
    return Poll();
}

Failure FTPDataSocket::Poll()
{
    if (m_stage == kMoving)
        return m_job == kUpload ? Event_SendComplete() : Event_DataAvailable();
    if (m_stage == kFinished && m_job == kUpload && m_link)
        ReportSentPieces();
    // A server that refuses the transfer may close this connection first, and its reply says more than that.
    if (m_stage == kRequested && !m_link->HasConnected())
        return LinkFailure();
    return std::nullopt;
}

QString FTPDataSocket::ListingTooLongText()
{
    return "Error: The directory list is longer than " + QString::number(kMostListingBytes) + " bytes.";
}

Failure FTPDataSocket::Event_DataAvailable()
{
    for (QByteArray chunk = m_link->Read(); !chunk.isEmpty(); chunk = m_link->Read()) {
        if (!bs) {
            if (FileData.size() + chunk.size() > kMostListingBytes)
                return ListingTooLongText();
            FileData += chunk;
        } else if (bs->Length() + chunk.size() > m_downloadLimit) {
            bs.reset(); // a new file so cut short is not kept, not even for a restart
            return "Error: The file is larger than " + QString::number(m_downloadLimit) +
                   " bytes: " + FileName;
        } else if (!bs->Write(chunk)) {
            return LocalFileFailure(FileName);
        }
        UpdateTransferStatus(bs ? bs->Length() : FileData.size());
    }

    if (m_link->EndCode() != kClosedByPeer)
        return LinkFailure();
    m_stage = kFinished;
    m_link.reset(); // some servers hold their completion reply back until this end is closed too
    return std::nullopt;
}

/// Keeps pieces on their way, so that the connection never waits for the next one to be read. The pieces
/// that fit are read in one go. Only what has left counts as sent: on a slow line the rest may wait long.
Failure FTPDataSocket::Event_SendComplete()
{
    if (m_link->EndCode() || !m_link->CanWrite())
        return LinkFailure();

    ReportSentPieces();
    const qint64 room = kMostBytesOnTheirWay - m_link->BytesOnTheirWay();
    if (room > 0 && !DataStream->atEnd()) {
        // As many whole pieces as fill the room, and at least one; none of no size.
        const qint64 pieces =
            m_sendBufferSize > 0 ? room / m_sendBufferSize + qint64{room % m_sendBufferSize != 0} : 0;
        const QByteArray bytes = DataStream->read(pieces * m_sendBufferSize);
        if (bytes.isEmpty())
            return "Cannot read file: " + FileName;
        BytesRead += bytes.size();
        m_link->Write(bytes);
        ReportSentPieces();
    } else if (DataStream->atEnd() && m_link->BytesOnTheirWay() == 0) {
        m_stage = kFinished;
        m_link->FinishSending();
        ReportSentPieces();
    }
    return std::nullopt;
}

/// Once the whole file has left, its count is reported once more.
void FTPDataSocket::ReportSentPieces(bool serverHasAll)
{
    if (m_allSent)
        return;
    // Under TLS what waits is counted encrypted, and thus a little larger.
    const qint64 sent = serverHasAll ? BytesRead : BytesRead - m_link->BytesNotYetSent();
    // A piece may take longer than a time-out on a slow line, so headway is not counted in pieces.
    NoteHeadway(sent);
    while (m_sendBufferSize > 0) {
        const qint64 pieceEnd = std::min((BytesSent / m_sendBufferSize + 1) * m_sendBufferSize, BytesRead);
        if (pieceEnd > sent || pieceEnd == BytesSent)
            break;
        BytesSent = pieceEnd;
        UpdateTransferStatus(BytesSent);
    }
    if (m_stage == kFinished && sent == BytesRead) {
        m_allSent = true;
        UpdateTransferStatus(BytesSent);
    }
}

void FTPDataSocket::UpdateTransferStatus(qint64 count)
{
    m_onProgress(count);
    NoteHeadway(count);
}

void FTPDataSocket::NoteHeadway(qint64 count)
{
    if (count - m_headwayFrom >= kLeastHeadwayBytes) {
        m_headwayFrom = count;
        m_onHeadway();
    }
}

Failure FTPDataSocket::LinkFailure() const
{
    const std::optional<int> code = m_link->EndCode();
    if (!code)
        return std::nullopt;
    const char* text = m_job == kUpload    ? "Error while sending the file: "
                       : m_job == kListing ? "Error while receiving the directory list: "
                                           : "Error while receiving the file: ";
    return text + QString::number(*code);
}

Failure FTPDataSocket::Commit()
{
    if (bs && !bs->Commit())
        return LocalFileFailure(FileName);
    Close();
    return std::nullopt;
}

void FTPDataSocket::Close()
{
    if (bs)
        bs->KeepPartial();
    bs.reset();
    DataStream.reset();
    m_link.reset();
    m_job = kNoJob;
    m_stage = kIdle;
    FileData.clear();
    BytesRead = 0;
    BytesSent = 0;
    m_allSent = false;
    m_headwayFrom = 0;
}

} // namespace zmr
