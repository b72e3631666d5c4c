#pragma once

#include "platform/clock.h"

#include <QStringList>

namespace zmr {

/// A serial line with 8 data bits, no parity, 1 stop bit and no flow control. A closed port takes
/// writes without effect, and a wait on it ends at once.
///
/// Writes can also be held back, for a device that must not be written to: the port then takes them
/// without effect as well, but for those of a `WritePermit`'s holder.
class SerialPort {
public:
    enum class Waiting { Asleep, RunningEvents };
    using InputTest = std::function<bool(const QByteArray& input)>;

    // Both are called only from the event loop, never from inside an operation of the port that sleeps.
    std::function<void()> DataAvailable = [] {};
    std::function<void()> Lost = [] {}; ///< the device has vanished, and the port has closed itself

    virtual ~SerialPort() = default;

    virtual bool Open(const QString& name) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    int Baud() const { return m_baud; }
    /// What was written before still goes out at the old speed.
    void SetBaud(int bitsPerSecond);

    void Write(const QByteArray& bytes);
    /// Sleeps until everything written has been transmitted.
    virtual void XmitWait() = 0;

    /// Drops the input received so far. Output is never dropped.
    void Flush();
    QByteArray Read(qsizetype count);
    QByteArray ReadAll() { return Read(m_input.size()); }
    /// Waits, at most for `limit`, until the unread input passes a test, and tells whether it does.
    bool WaitFor(const InputTest& isEnough, Micros limit, Waiting waiting);
    bool WaitForAnyInput(Micros limit, Waiting waiting);

    void HoldWrites(bool held) { m_writesHeld = held; }

    /// Lets its holder's writes through while they are held. Whoever holds one must not let the event loop
    /// run meanwhile, or other handlers would write through it too; whatever runs it then reports that.
    class WritePermit {
    public:
        explicit WritePermit(SerialPort& port) : m_port(port) { ++m_port.m_permits; }
        ~WritePermit() { --m_port.m_permits; }
        Q_DISABLE_COPY_MOVE(WritePermit)

    private:
        SerialPort& m_port;
        const NoEventLoop m_asleep{"a write permit"};
    };

protected:
    SerialPort() = default;

    void Receive(const QByteArray& bytes);

    virtual void Send(const QByteArray& bytes) = 0;
    virtual void ApplyBaud() = 0;
    virtual void DropPendingInput() = 0;
    /// Sleeps until something more has been passed to Receive, at most for `limit`.
    virtual void SleepUntilInput(Micros limit) = 0;

private:
    Q_DISABLE_COPY_MOVE(SerialPort)

    int m_baud = 38400;
    QByteArray m_input;
    bool m_writesHeld = false;
    int m_permits = 0;
};

/// The serial ports of the computer. Tests put one in its place that leads to a simulated amplifier.
class SerialSystem : public Replaceable<SerialSystem> {
public:
    static SerialSystem& System();

    /// The system's own list, plus `savedName` when that is the absolute path of a character device.
    virtual QStringList PortNames(const QString& savedName) const = 0;
    virtual std::unique_ptr<SerialPort> NewPort() = 0;
};

} // namespace zmr
