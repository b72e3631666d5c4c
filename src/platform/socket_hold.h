#pragma once

#include <QtGlobal>

namespace zmr {

/// A second handle on a TCP connection, which outlasts Qt's own. It does what Qt's sockets cannot: tell a
/// reset from an orderly close, close only the sending direction, and tell what has not yet left.
class SocketHold {
public:
    explicit SocketHold(qintptr descriptor);
    ~SocketHold();

    /// False after a reset; true when the peer has only finished sending.
    bool IsIntact() const;
    void FinishSending() const;
    /// What the system holds that the peer has not yet acknowledged; 0 where it cannot tell.
    qint64 UnsentBytes() const;

private:
    Q_DISABLE_COPY_MOVE(SocketHold)

    int m_descriptor;
};

} // namespace zmr
