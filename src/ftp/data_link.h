#pragma once

#include "ftp/posted_call.h"
#include "platform/socket_hold.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <optional>

namespace zmr {

/// What secures a data connection.
struct DataProtection {
    QSslConfiguration tls;
    QString hostName; ///< that the certificate must bear
};

/// The connection of one transfer, passive or active. It calls `onEvent` whenever its state has changed.
class DataLink final : private QTcpServer {
public:
    explicit DataLink(std::function<void()> onEvent);

    void Connect(const QHostAddress& server, quint16 port);
    /// Waits for one connection from `server`, and turns anybody else away.
    bool Listen(const QHostAddress& local, quint16 port, const QHostAddress& server);
    /// Makes the TLS handshake as soon as the connection stands. No plain byte passes afterwards.
    void Secure(const DataProtection& protection);

    bool HasConnected() const { return m_hold.has_value(); }
    /// Why the connection is over: kClosedByPeer after an orderly close.
    std::optional<int> EndCode() const { return m_endCode; }
    /// Empty when nothing is waiting.
    QByteArray Read();
    /// True when the connection stands, and is secured if it must be.
    bool CanWrite() const { return m_hold && IsTrusted(); }
    /// What has been written and not yet handed to the system.
    qint64 BytesOnTheirWay() const { return m_socket.bytesToWrite() + m_socket.encryptedBytesToWrite(); }
    /// What has been written and has not yet left, which on a slow line may be much. While the system holds
    /// any, the link looks again from time to time, since no event tells when it leaves.
    qint64 BytesNotYetSent();
    void Write(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    /// Tells the server that the file is complete.
    void FinishSending();

private:
    void incomingConnection(qintptr descriptor) override;
    void Event_Connected();
    void Event_Error(QAbstractSocket::SocketError error);
    bool IsTrusted() const { return !m_needsTls || m_hasTls; }

    QHostAddress m_server;
    QSslSocket m_socket;
    std::optional<SocketHold> m_hold; ///< from the moment the connection stands
    bool m_needsTls = false;
    bool m_hasTls = false;
    std::optional<int> m_endCode;
    QTimer m_lookAgain;
    PostedCall m_event; // last, so that it is gone before the socket's parting signals
};

} // namespace zmr
