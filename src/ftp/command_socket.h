#pragma once

#include "ftp/posted_call.h"
#include "ftp/protocol.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace zmr {

/// The control connection. It connects in plain text, and calls `onEvent` when text has arrived or the
/// connection has failed.
class FTPCommandSocket {
public:
    FTPCommandSocket(const QString& host, quint16 port, std::function<void()> onEvent);

    QByteArray Buffer; ///< received, and not yet cut into lines
    ReplyReader Replies;

    bool IsConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    std::optional<int> ErrorCode() const { return m_errorCode; }
    QHostAddress LocalAddress() const { return m_socket.localAddress(); }
    QHostAddress RemoteAddress() const { return m_socket.peerAddress(); }

    /// Has `onEvent` called again, for an event that had to wait.
    void RepeatEvent() { m_event.Post(); }

    void Send(const QByteArray& line);
    /// Far above any real reply line, and thus a sign of a server that would never end one.
    static constexpr qsizetype kMostLineBytes = 64 << 10;

    /// The next complete line, without its end. Nothing more once a line is longer than kMostLineBytes.
    std::optional<QByteArray> TakeLine(const QByteArray& lineEnd);
    bool HasOverlongLine() const { return m_scanned > kMostLineBytes; }

    /// Begins the handshake. What is sent from now on is held back until the server has been verified.
    void StartTls();
    /// The TLS settings with which a data connection resumes this connection's TLS session.
    QSslConfiguration TlsForData() const { return m_socket.sslConfiguration(); }

private:
    QSslSocket m_socket;
    std::optional<int> m_errorCode;
    qsizetype m_scanned = 0; ///< of Buffer, where no line ends with m_scannedFor
    QByteArray m_scannedFor;
    PostedCall m_event; // last, so that it is gone before the socket's parting signals
};

} // namespace zmr
