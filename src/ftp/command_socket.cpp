#include "ftp/command_socket.h"

#include "ftp/socket_error.h"

#include <QNetworkProxy>

namespace zmr {

FTPCommandSocket::FTPCommandSocket(const QString& host, quint16 port, std::function<void()> onEvent)
    : m_event(std::move(onEvent))
{
    QObject::connect(&m_socket, &QSslSocket::readyRead, &m_event, &PostedCall::Post);
    QObject::connect(&m_socket, &QSslSocket::errorOccurred, &m_event, [this](QSslSocket::SocketError error) {
        m_errorCode = m_errorCode.value_or(SocketErrorCode(error));
        m_event.Post();
    });
    Replies.ExpectReply();                     // the greeting
    m_socket.setProxy(QNetworkProxy::NoProxy); // a data connection needs the server's own address
    // A server that sends faster than its lines are handled waits, rather than filling the memory.
    m_socket.setReadBufferSize(kMostLineBytes);
    m_socket.connectToHost(host, port);
}

void FTPCommandSocket::Send(const QByteArray& line)
{
    Replies.ExpectReply();
    m_socket.write(line);
    m_socket.flush();
}

std::optional<QByteArray> FTPCommandSocket::TakeLine(const QByteArray& lineEnd)
{
    if (HasOverlongLine())
        return std::nullopt;
    if (m_socket.bytesAvailable() > 0)
        Buffer += m_socket.readAll();

    // Each byte is looked at once, however many pieces the line arrives in.
    const qsizetype from = lineEnd == m_scannedFor ? m_scanned : 0;
    const qsizetype length = Buffer.indexOf(lineEnd, from);
    m_scannedFor = lineEnd;
    if (length < 0 || length > kMostLineBytes) {
        m_scanned = length < 0 ? std::max<qsizetype>(Buffer.size() - lineEnd.size() + 1, 0) : length;
        return std::nullopt;
    }
    m_scanned = 0;
    QByteArray line = Buffer.first(length);
    Buffer.remove(0, length + lineEnd.size()); // Qt moves only the start of the array
    return line;
}

void FTPCommandSocket::StartTls()
{
    // Anyone on the way could have added plain text to the 234, to have it read as the server's next reply.
    Buffer.clear();
    m_scanned = 0;

    QSslConfiguration tls = m_socket.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    m_socket.setSslConfiguration(tls);
    m_socket.startClientEncryption();
}

} // namespace zmr
