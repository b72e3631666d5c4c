#pragma once

#include <string>

// Firmware for the simulator: any bytes, with its version somewhere among them as "VERSION=02.16".

namespace zmr::sim {

constexpr size_t kFlashSize = 0x20000;
constexpr size_t kFirmwareStart = 0x800;
constexpr size_t kFirmwareEnd = 0x1FD80;

/// `size` bytes of firmware, a multiple of 64, whose words add up to 0.
std::string MakeFirmware(const std::string& version, size_t size);

/// One line of an Intel HEX file: the low 16 bits of `address`, the record type and the data.
std::string IntelHexRecord(size_t address, char type, const std::string& data);

/// The Intel HEX file that puts the firmware at kFirmwareStart.
std::string ToIntelHex(const std::string& firmware);

/// "00.00" when the flash names none.
std::string VersionIn(const std::string& flash);

} // namespace zmr::sim
