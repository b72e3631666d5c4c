#include "amplifier/radio_state.h"

#include "amplifier/commands.h"
#include "amplifier/device_profile.h"
#include "amplifier/eeprom.h"
#include "platform/text.h"
#include "shell/globals.h"

#include <QRegularExpression>

namespace zmr {
namespace {

constexpr Millis kAnswerLimit = 200ms;
constexpr Millis kRetryPause = 50ms;
constexpr int kBadVersionNumber = 9999;
constexpr auto kAsleep = SerialPort::Waiting::Asleep;

/// Sends a command and looks for a reply anywhere in the input, which may begin with late replies to a poll.
QRegularExpressionMatch Ask(SerialPort& port, const QByteArray& command, const QString& reply)
{
    const QRegularExpression pattern(reply, QRegularExpression::CaseInsensitiveOption);
    const auto find = [&](const QByteArray& input) {
        return pattern.match(QString::fromLatin1(QByteArrayView(input)));
    };
    port.Flush();
    port.Write(command);
    port.WaitFor([&](const QByteArray& input) { return find(input).hasMatch(); }, kAnswerLimit, kAsleep);
    return find(port.ReadAll());
}

FirmwareStatus SenseAt(SerialPort& port, int baud)
{
    port.SetBaud(baud);
    // The first ";" ends whatever an attempt at another speed left in the amplifier's buffer.
    const auto band = Ask(port, ";^BN;", R"(\^BN(\d\d)?;)");
    if (!band.captured(1).isEmpty())
        return FirmwareStatus::Main;
    return band.hasMatch() && baud == kBootLoaderBaud ? FirmwareStatus::Bootloader : FirmwareStatus::Unknown;
}

void ReadVersion(SerialPort& port)
{
    // The boot loader's echo of the command ends the wait too.
    const QString replyOrEcho = QString(DeviceProfile::kVersionReply) + ";|" +
                                QRegularExpression::escape(DeviceProfile::kVersionCommand);
    const auto reply = Ask(port, DeviceProfile::kVersionCommand, replyOrEcho);
    const bool valid = !reply.captured(1).isEmpty();
    Globals::m_dwMcuVersion =
        valid ? reply.captured(1).toInt() * 100 + reply.captured(2).toInt() : kBadVersionNumber;
    Globals::m_strMcuVersion = valid ? FormatVersion(Globals::m_dwMcuVersion) : kBadVersion;
}

bool Identify(SerialPort& port)
{
    for (const int baud : {38400, 19200, 9600, 4800}) {
        Globals::m_FirmwareStatus = SenseAt(port, baud);
        if (Globals::m_FirmwareStatus == FirmwareStatus::Unknown)
            continue;
        Globals::m_dwBaudRate = baud;
        if (Globals::m_FirmwareStatus == FirmwareStatus::Main)
            Globals::m_MainBaudRate = baud;
        ReadVersion(port);
        SaveRestoreY6Config::GetSerialNumber(port, kAsleep);
        return true;
    }
    port.SetBaud(kBootLoaderBaud);
    Globals::m_dwMcuVersion = Globals::m_dwBaudRate = Globals::m_SerialNumber = 0;
    Globals::m_strMcuVersion = kNoVersion;
    return false;
}

} // namespace

QString SerialNumberDigits()
{
    return FormatNumber(Globals::m_SerialNumber, 5);
}

bool RadioState::Refresh(SerialPort& port, int retries)
{
    // Its questions are the one thing that reaches a device whose writes are held, since only they can find
    // the amplifier again. It sleeps throughout, so nothing else writes through the permit.
    const SerialPort::WritePermit identifying(port);
    while (!Identify(port)) {
        if (retries-- < 1)
            return false;
        SleepCurrentThread(kRetryPause);
    }
    return true;
}

bool RadioState::isZMR700(SerialPort& port)
{
    const SerialPort::WritePermit identifying(port);
    return !Ask(port, "I;", "(^|;)(I|JW5|LRN310);").hasMatch();
}

} // namespace zmr
