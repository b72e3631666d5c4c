#include "platform/socket_hold.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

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

} // namespace zmr
