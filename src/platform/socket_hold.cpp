#include "platform/socket_hold.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#endif

namespace zmr {

SocketHold::SocketHold(qintptr descriptor)
    : m_descriptor(fcntl(static_cast<int>(descriptor), F_DUPFD_CLOEXEC, 0))
{
}

SocketHold::~SocketHold()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool SocketHold::IsIntact() const
{
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    return getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
}

void SocketHold::FinishSending() const
{
    shutdown(m_descriptor, SHUT_WR);
}

qint64 SocketHold::UnsentBytes() const
{
    int bytes = 0;
#if defined(Q_OS_LINUX)
    if (ioctl(m_descriptor, SIOCOUTQ, &bytes) != 0)
        bytes = 0;
#elif defined(Q_OS_MACOS)
    socklen_t size = sizeof bytes;
    if (getsockopt(m_descriptor, SOL_SOCKET, SO_NWRITE, &bytes, &size) != 0)
        bytes = 0;
#endif
    return bytes;
}

} // namespace zmr
