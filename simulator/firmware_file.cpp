#include "simulator/firmware_file.h"

#include "simulator/bytes.h"

#include <random>

namespace zmr::sim {
namespace {

const std::string kVersionMark = "VERSION=";

std::string Word(size_t value)
{
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

} // namespace

std::string IntelHexRecord(size_t address, char type, const std::string& data)
{
    return ':' + ToCheckedHex(static_cast<char>(data.size()) + Word(address) + type + data) + "\r\n";
}

std::string MakeFirmware(const std::string& version, size_t size)
{
    std::string firmware = Word(0) + kVersionMark + version;
    std::minstd_rand noise(size);
    while (firmware.size() < size)
        firmware += static_cast<char>(noise() >> 8);

    size_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2)
        sum += Byte(firmware[i]) << 8 | Byte(firmware[i + 1]);
    return firmware.replace(0, 2, Word(0x10000 - sum % 0x10000));
}

std::string ToIntelHex(const std::string& firmware)
{
    constexpr size_t kRecordSize = 16;
    std::string file;
    for (size_t offset = 0; offset < firmware.size(); offset += kRecordSize) {
        const size_t address = kFirmwareStart + offset;
        if (address % 0x10000 == 0)
            file += IntelHexRecord(0, 4, Word(address >> 16));
        file += IntelHexRecord(address, 0, firmware.substr(offset, kRecordSize));
    }
    return file + IntelHexRecord(0, 1, {});
}

std::string VersionIn(const std::string& flash)
{
    const size_t mark = flash.find(kVersionMark);
    return mark == std::string::npos ? "00.00" : flash.substr(mark + kVersionMark.size(), 5);
}

} // namespace zmr::sim
