/*
 * Builds the commands that read and write the amplifier's memory, exchanges them over the port and
 * checks the replies. A read runs from FormatERCommand through SendCommandGetResponse to
 * CheckERReply, which yields either the data digits or nothing, and ReadMemory turns the digits
 * into bytes. A write is judged by reading the same range back, not by its own reply. Every
 * exchange begins with a flush, so one must end before the next starts.
 */
#include "amplifier/eeprom.h"

#include "amplifier/checksum.h"
#include "platform/text.h"
#include "shell/globals.h"

#include <QtEndian>

namespace zmr::SaveRestoreY6Config {
namespace {

constexpr Millis kReplyLimit = 1015ms;
constexpr quint8 kSerialNumberAddress = 0xE0;

// A command and its reply are "^ER" or "^EW", then page, address, count, any data and a checksum as
// hexadecimal pairs, then ";".
constexpr int kFieldsAt = 3;
// "^ER" fills positions 0 to 2, page 3 and 4, address 5 and 6, count 7 and 8; the data digits
// follow.
constexpr int kCountAt = 7;
constexpr int kDataAt = 9;

QByteArray Fields(quint8 page, quint8 address, qsizetype count)
{
    return QByteArray() + static_cast<char>(page) + static_cast<char>(address) + static_cast<char>(count);
}

} // namespace

QByteArray FormatERCommand(quint8 page, quint8 address, quint8 count)
{
    return "^ER" + HexWithChecksum(Fields(page, address, count)) + ';';
}

QByteArray FormatEWCommand(quint8 page, quint8 address, const QByteArray& data)
{
    return "^EW" + HexWithChecksum(Fields(page, address, data.size()) + data) + ';';
}

QByteArray SendCommandGetResponse(SerialPort& port, const QByteArray& command, Waiting waiting)
{
    // Without the flush, a late reply to an earlier command could be taken for the answer to this
    // one.
    port.Flush();
    port.Write(command);
    const auto isComplete = [](const QByteArray& input) { return input.endsWith(';'); };
    return port.WaitFor(isComplete, kReplyLimit, waiting) ? port.ReadAll() : QByteArray();
}

std::optional<QByteArray> CheckERReply(const QByteArray& command, const QByteArray& reply)
{
    // A reply is the command with the data digits inserted before the checksum. Reading 2 bytes
    // takes a command of 12 characters, so the reply must have 16. An empty reply, as after a
    // timeout, fails here, before anything is sliced.
    const int digitCount = 2 * command.mid(kCountAt, 2).toInt(nullptr, 16);
    if (reply.size() != command.size() + digitCount || !reply.endsWith(';') ||
        reply.left(kDataAt).toUpper() != command.left(kDataAt))
        return std::nullopt;
    // The pairs between "^ER" and ";" include the checksum itself, so a sound reply sums to 0
    // modulo 256.
    const auto bytes = ParseHexPairs(QString::fromLatin1(QByteArrayView(reply).sliced(kFieldsAt).chopped(1)));
    if (!bytes || ClosingChecksum(*bytes) != 0)
        return std::nullopt;
    return reply.mid(kDataAt, digitCount);
}

std::optional<QByteArray> ReadMemoryDigits(SerialPort& port, quint8 page, quint8 address, quint8 count,
                                           Waiting waiting)
{
    const QByteArray command = FormatERCommand(page, address, count);
    return CheckERReply(command, SendCommandGetResponse(port, command, waiting));
}

std::optional<QByteArray> ReadMemory(SerialPort& port, quint8 page, quint8 address, quint8 count,
                                     Waiting waiting)
{
    const auto digits = ReadMemoryDigits(port, page, address, count, waiting);
    return digits ? std::optional(QByteArray::fromHex(*digits)) : std::nullopt;
}

bool WriteMemory(SerialPort& port, quint8 page, quint8 address, const QByteArray& data)
{
    SendCommandGetResponse(port, FormatEWCommand(page, address, data));
    // A failed read gives no value, which never equals the data, so it counts as a failed write.
    return ReadMemory(port, page, address, data.size()) == data;
}

bool GetSerialNumber(SerialPort& port, Waiting waiting)
{
    // Cleared first, so that no early return or failed read leaves the number of an earlier
    // device.
    Globals::m_SerialNumber = 0;
    if (Globals::m_FirmwareStatus != FirmwareStatus::Main)
        return false;
    // The low byte comes first: E8 03 is 1000. CheckERReply has already made sure that there are
    // exactly two bytes.
    const auto bytes = ReadMemory(port, 0, kSerialNumberAddress, 2, waiting);
    if (bytes)
        Globals::m_SerialNumber = qFromLittleEndian<quint16>(bytes->constData());
    return bytes.has_value();
}

} // namespace zmr::SaveRestoreY6Config
