#pragma once

#include "platform/serial_port.h"
#include "platform/timer.h"
#include "simulator/amplifier.h"

namespace zmr::sim {

/// The simulated amplifier behind a SerialPort in the program's own process, on the program's clock.
class SimulatedPort final : public SerialPort {
public:
    explicit SimulatedPort(Amplifier& amplifier) : m_amplifier(amplifier) {}

    /// Only a port of this name opens.
    static constexpr auto kName = "simulated";

    bool Open(const QString& name) override { return m_open = name == kName; }
    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }
    void XmitWait() override {}

    /// Bytes that come down the line without the amplifier having sent them.
    void Inject(const QByteArray& bytes);

    /// Everything that the program has written.
    QByteArray written;
    /// Runs ahead of each write, which lets a test give a cue at an exact moment.
    std::function<void(const QByteArray&)> beforeWrite = [](const QByteArray&) {};

private:
    void Send(const QByteArray& bytes) override;
    void ApplyBaud() override {}
    void DropPendingInput() override { m_onTheWire.clear(); }
    void SleepUntilInput(Micros limit) override;
    void Deliver();

    Amplifier& m_amplifier;
    bool m_open = false;
    QByteArray m_onTheWire;
    Timer m_arrival{[this] {
        Deliver();
        DataAvailable();
    }};
};

} // namespace zmr::sim
