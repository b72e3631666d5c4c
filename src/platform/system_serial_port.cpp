#include "platform/serial_port.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace zmr {
namespace {

constexpr int kBitsPerByte = 10;
constexpr Millis kWriteLimit = 1s;
/// A USB adapter still holds bytes when the driver reports them sent.
constexpr Millis kAdapterDelay = 20ms;

/// Reports a device that has hung up. QSerialPort takes that for an empty read and asks again forever.
class HangUpWatch {
public:
    HangUpWatch(int descriptor, const std::function<void()>& onHangUp)
        : m_descriptor(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0)),
          m_notifier(m_descriptor, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this, onHangUp] {
            if (HasHungUp())
                onHangUp();
        });
    }

    ~HangUpWatch()
    {
        m_notifier.setEnabled(false);
        ::close(m_descriptor);
    }

    bool HasHungUp() const
    {
        pollfd state{.fd = m_descriptor};
        return ::poll(&state, 1, 0) > 0;
    }

private:
    int m_descriptor;
    QSocketNotifier m_notifier;
};

class SystemSerialPort final : public SerialPort {
public:
    SystemSerialPort()
    {
        m_announcer.setSingleShot(true);
        m_announcer.callOnTimeout([this] { DataAvailable(); });
        QObject::connect(&m_port, &QSerialPort::readyRead, [this] {
            Receive(m_port.readAll());
            m_announcer.start();
        });
    }

    bool Open(const QString& name) override
    {
        Close();
        m_port.setPortName(name);
        m_port.setBaudRate(Baud());
        if (!m_port.open(QIODevice::ReadWrite))
            return false;
        // A pseudo-terminal has neither line and refuses both, harmlessly.
        m_port.setDataTerminalReady(false);
        m_port.setRequestToSend(false);
        m_watch.emplace(m_port.handle(), [this] { Lose(); });
        return true;
    }

    void Close() override
    {
        Flush();
        m_watch.reset();
        if (IsOpen())
            m_port.close();
    }

    bool IsOpen() const override { return m_port.isOpen(); }

    void XmitWait() override
    {
        if (!IsOpen())
            return;
        while (m_port.bytesToWrite() > 0) {
            if (!m_port.waitForBytesWritten(kWriteLimit.count()))
                return;
        }
        ::tcdrain(m_port.handle());
    }

private:
    void Send(const QByteArray& bytes) override
    {
        if (!IsOpen())
            return;
        m_port.write(bytes);
        m_port.flush();
        const Micros wireTime = Micros(1s) * bytes.size() * kBitsPerByte / Baud();
        m_sentAt = std::max(m_sentAt, Clock::current().Now()) + wireTime;
    }

    void ApplyBaud() override
    {
        XmitWait();
        SleepCurrentThread(std::max(m_sentAt + kAdapterDelay - Clock::current().Now(), 0us));
        m_port.setBaudRate(Baud());
    }

    void DropPendingInput() override
    {
        if (IsOpen())
            m_port.clear(QSerialPort::Input);
    }

    void SleepUntilInput(Micros limit) override
    {
        const auto milliseconds = static_cast<int>(std::chrono::ceil<Millis>(limit).count());
        if (!m_port.waitForReadyRead(milliseconds) && m_watch->HasHungUp())
            Lose();
    }

    void Lose()
    {
        Close();
        QTimer::singleShot(0, &m_port, [this] { Lost(); });
    }

    QTimer m_announcer;
    QSerialPort m_port;
    std::optional<HangUpWatch> m_watch; ///< while the port is open
    Micros m_sentAt{0};                 ///< when the last byte written leaves the wire
};

class SystemSerialPorts final : public SerialSystem {
public:
    QStringList PortNames(const QString& savedName) const override
    {
        QStringList names;
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
            names << port.portName();
        std::error_code ignored;
        if (savedName.startsWith(u'/') &&
            std::filesystem::is_character_file(savedName.toStdString(), ignored))
            names << savedName;
        return names;
    }

    std::unique_ptr<SerialPort> NewPort() override { return std::make_unique<SystemSerialPort>(); }
};

} // namespace

SerialSystem& SerialSystem::System()
{
    static SystemSerialPorts ports;
    return ports;
}

} // namespace zmr
