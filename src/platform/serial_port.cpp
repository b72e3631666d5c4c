#include "platform/serial_port.h"

namespace zmr {
namespace {

/// On most tabs nobody reads the port, so a chattering device must not be able to fill the memory.
constexpr qsizetype kMostUnreadBytes = 64 * 1024;

} // namespace

void SerialPort::SetBaud(int bitsPerSecond)
{
    if (std::exchange(m_baud, bitsPerSecond) != bitsPerSecond)
        ApplyBaud();
}

void SerialPort::Write(const QByteArray& bytes)
{
    if (!m_writesHeld || m_permits > 0)
        Send(bytes);
}

void SerialPort::Flush()
{
    DropPendingInput();
    m_input.clear();
}

QByteArray SerialPort::Read(qsizetype count)
{
    QByteArray bytes = m_input.left(count);
    m_input.remove(0, count);
    return bytes;
}

bool SerialPort::WaitFor(const InputTest& isEnough, Micros limit, Waiting waiting)
{
    const Stopwatch watch;
    const auto over = [&] { return isEnough(m_input) || !IsOpen(); };
    if (waiting == Waiting::RunningEvents) {
        NoEventLoop::Check("A wait on the serial port");
        DoEventsUntil(over, limit);
    }
    // This looks once more even when the time is up, since another handler may have used it all.
    while (!over()) {
        SleepUntilInput(std::max(limit - watch.Elapsed(), 0us));
        if (watch.Elapsed() >= limit)
            break;
    }
    return isEnough(m_input);
}

bool SerialPort::WaitForAnyInput(Micros limit, Waiting waiting)
{
    return WaitFor([](const QByteArray& input) { return !input.isEmpty(); }, limit, waiting);
}

void SerialPort::Receive(const QByteArray& bytes)
{
    m_input = (m_input + bytes).right(kMostUnreadBytes);
}

} // namespace zmr
