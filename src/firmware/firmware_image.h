#pragma once

#include "firmware/intel_hex.h"

#include <variant>

namespace zmr {

/// The flash that a load may write; the boot loader itself lies outside it.
constexpr quint32 kFirmwareStart = 0x800;
constexpr quint32 kFirmwareEnd = 0x1FD80;

struct FirmwareBlock {
    quint32 address = 0;
    /// As it goes down the line: 64 bytes of firmware, the address in three bytes from the low one up,
    /// and a checksum.
    QByteArray bytes;

    quint32 LastRecordAddress() const { return address + 0x30; }
};

/// Everything that a load sends.
struct FirmwareImage {
    std::vector<FirmwareBlock> blocks;
    /// The block at kFirmwareStart once more, with the checksum word and a mark that ends the download.
    FirmwareBlock finalBlock;
    /// The first word of the firmware, as the file gives it.
    quint16 checksumWord = 0;
    /// What the final block carries instead when the file's word is 0.
    std::optional<quint16> computedWord;
};

/// Why a file would leave the amplifier with other firmware than it describes.
struct Refusal {
    QString reason;
};

std::variant<FirmwareImage, Refusal> BuildFirmwareImage(const std::vector<DataRecord>& records);

char ComputeBlockChecksum(QByteArrayView block);

} // namespace zmr
