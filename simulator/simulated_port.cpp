#include "simulator/simulated_port.h"

namespace zmr::sim {
namespace {

constexpr Millis kDelay = 1ms;

} // namespace

void SimulatedPort::Send(const QByteArray& bytes)
{
    beforeWrite(bytes);
    if (!m_open)
        return;
    written += bytes;
    Inject(QByteArray::fromStdString(m_amplifier.Receive(bytes.toStdString(), Baud())));
}

void SimulatedPort::Inject(const QByteArray& bytes)
{
    m_onTheWire += bytes;
    if (!m_onTheWire.isEmpty())
        m_arrival.StartOnce(kDelay);
}

void SimulatedPort::SleepUntilInput(Micros limit)
{
    SleepCurrentThread(m_onTheWire.isEmpty() ? limit : kDelay);
    Deliver();
}

void SimulatedPort::Deliver()
{
    const qsizetype count = m_amplifier.cues.splitReplies ? 1 : m_onTheWire.size();
    Receive(m_onTheWire.left(count));
    m_onTheWire.remove(0, count);
    Inject({});
}

} // namespace zmr::sim
