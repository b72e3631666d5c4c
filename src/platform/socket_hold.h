#pragma once

#include <QtGlobal>

namespace zmr {

/// A second handle on a TCP connection, which outlasts Qt's own. It does the two things that Qt's sockets
/// cannot: tell a reset from an orderly close, and close only the sending direction.
class SocketHold {
public:
    explicit SocketHold(qintptr descriptor);
    ~SocketHold();

    /// False after a reset; true when the peer has only finished sending.
    bool IsIntact() const;
    void FinishSending() const;

private:
    Q_DISABLE_COPY_MOVE(SocketHold)

    int m_descriptor;
};

} // namespace zmr
