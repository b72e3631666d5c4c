#pragma once

#include <QAbstractSocket>

namespace zmr {

// The numbers by which error texts name a socket's failure.
constexpr int kClosedByPeer = 102;
constexpr int kQtSocketErrorBase = 200; ///< plus a QAbstractSocket::SocketError

constexpr int SocketErrorCode(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::RemoteHostClosedError ? kClosedByPeer : kQtSocketErrorBase + error;
}

} // namespace zmr
