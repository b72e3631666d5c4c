#include "ftp/data_link.h"

#include "ftp/socket_error.h"

#include <QNetworkProxy>

namespace zmr {

DataLink::DataLink(std::function<void()> onEvent) : m_event(std::move(onEvent))
{
    setProxy(QNetworkProxy::NoProxy);
    m_socket.setProxy(QNetworkProxy::NoProxy);
    // Nothing is read before the 150, which may wait behind a report for as long as a dialog is open.
    constexpr qint64 kMostUnreadBytes = 8 << 20;
    m_socket.setReadBufferSize(kMostUnreadBytes);
    connect(&m_socket, &QSslSocket::connected, &m_event, [this] { Event_Connected(); });
    connect(&m_socket, &QSslSocket::errorOccurred, &m_event, [this](auto error) { Event_Error(error); });
    connect(&m_socket, &QSslSocket::encrypted, &m_event, [this] {
        m_hasTls = true;
        m_event.Post();
    });
    // It watches the system, not a wait of the program's, and so keeps real time.
    constexpr std::chrono::milliseconds kLookAgainAfter{20};
    m_lookAgain.setInterval(kLookAgainAfter);
    m_lookAgain.setSingleShot(true);
    connect(&m_lookAgain, &QTimer::timeout, &m_event, &PostedCall::Post);
    connect(&m_socket, &QSslSocket::readyRead, &m_event, &PostedCall::Post);
    connect(&m_socket, &QSslSocket::bytesWritten, &m_event, &PostedCall::Post);
    connect(&m_socket, &QSslSocket::encryptedBytesWritten, &m_event, &PostedCall::Post);
}

void DataLink::Connect(const QHostAddress& server, quint16 port)
{
    m_socket.connectToHost(server.toString(), port);
}

bool DataLink::Listen(const QHostAddress& local, quint16 port, const QHostAddress& server)
{
    m_server = server;
    return listen(local, port);
}

void DataLink::Secure(const DataProtection& protection)
{
    m_needsTls = true;
    m_socket.setSslConfiguration(protection.tls);
    m_socket.setPeerVerifyName(protection.hostName);
    if (m_endCode == kClosedByPeer)
        m_endCode = SocketErrorCode(QAbstractSocket::SslHandshakeFailedError);
    else if (m_hold && !m_endCode)
        m_socket.startClientEncryption();
}

QByteArray DataLink::Read()
{
    return IsTrusted() && m_socket.bytesAvailable() > 0 ? m_socket.readAll() : QByteArray();
}

qint64 DataLink::BytesNotYetSent()
{
    const qint64 inSystem = m_hold ? m_hold->UnsentBytes() : 0;
    if (inSystem > 0 && !m_lookAgain.isActive())
        m_lookAgain.start();
    return BytesOnTheirWay() + inSystem;
}

void DataLink::FinishSending()
{
    // A socket that is closed outright answers the server's next byte, such as a TLS session ticket, with
    // a reset, and drops what it has not yet sent.
    connect(&m_socket, &QSslSocket::disconnected, &m_event, [this] { m_hold->FinishSending(); });
    m_socket.disconnectFromHost();
}

void DataLink::incomingConnection(qintptr descriptor)
{
    if (m_socket.setSocketDescriptor(descriptor) && m_socket.peerAddress().isEqual(m_server)) {
        close();
        Event_Connected();
    } else {
        m_socket.abort();
    }
}

void DataLink::Event_Connected()
{
    m_hold.emplace(m_socket.socketDescriptor());
    if (m_needsTls)
        m_socket.startClientEncryption();
    m_event.Post();
}

void DataLink::Event_Error(QAbstractSocket::SocketError error)
{
    // Qt calls it a close as well when the connection is reset, which loses the data on its way.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        if (!IsTrusted())
            error = QAbstractSocket::SslHandshakeFailedError;
        else if (!m_hold || !m_hold->IsIntact())
            error = QAbstractSocket::NetworkError;
    }
    m_endCode = m_endCode.value_or(SocketErrorCode(error));
    m_event.Post();
}

} // namespace zmr
