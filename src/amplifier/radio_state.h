#pragma once

#include "platform/serial_port.h"

namespace zmr {

/// What stands for a version when the amplifier's reply was bad, and when nothing has answered.
inline const QString kBadVersion = "N/A";
inline const QString kNoVersion = "---";

/// Globals::m_SerialNumber in five digits.
QString SerialNumberDigits();

/// Identification. It sleeps while it waits, so no other handler can use the port in the middle of it. Its
/// questions go out even while the port holds writes back.
namespace RadioState {

constexpr int kUsualRetries = 2;

/// Finds out what answers and at which speed, and reads its version and serial number, all into Globals.
/// The port is left at that speed.
bool Refresh(SerialPort& port, int retries);

/// False when the device gives itself away as another of the maker's. The ZMR700's main firmware
/// does not answer the question at all.
bool isZMR700(SerialPort& port);

} // namespace RadioState
} // namespace zmr
