#pragma once

#include "platform/serial_port.h"

#include <optional>

/// The commands that read and write the amplifier's EEPROM. They let the event loop run while they wait,
/// unless told otherwise. The files made from the EEPROM are the business of memory/.
namespace zmr::SaveRestoreY6Config {

using Waiting = SerialPort::Waiting;

/// The most bytes that one command moves.
constexpr int kBlockSize = 32;

QByteArray FormatERCommand(quint8 page, quint8 address, quint8 count);
QByteArray FormatEWCommand(quint8 page, quint8 address, const QByteArray& data);

/// Drops old input, sends the command and returns the input once it ends with ";"; empty after a second.
QByteArray SendCommandGetResponse(SerialPort& port, const QByteArray& command,
                                  Waiting waiting = Waiting::RunningEvents);

/// The data digits of a reply to a read command, if its echo, length, digits and checksum are right.
std::optional<QByteArray> CheckERReply(const QByteArray& command, const QByteArray& reply);

/// Memory as the hexadecimal digits that the amplifier sent.
std::optional<QByteArray> ReadMemoryDigits(SerialPort& port, quint8 page, quint8 address, quint8 count,
                                           Waiting waiting = Waiting::RunningEvents);
std::optional<QByteArray> ReadMemory(SerialPort& port, quint8 page, quint8 address, quint8 count,
                                     Waiting waiting = Waiting::RunningEvents);
/// True only when the bytes then read back the same.
bool WriteMemory(SerialPort& port, quint8 page, quint8 address, const QByteArray& data);

/// Reads Globals::m_SerialNumber, which is 0 after a failure. Only the main firmware is asked.
bool GetSerialNumber(SerialPort& port, Waiting waiting = Waiting::RunningEvents);

} // namespace zmr::SaveRestoreY6Config
