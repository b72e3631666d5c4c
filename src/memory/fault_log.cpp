/*
 * Fetches the amplifier's fault memory, decodes it into table rows and writes both forms to a
 * file. Read collects the raw bytes once; Rows and Save then work from that copy, so they agree
 * with each other whatever the amplifier records later. Save still needs the port, for the
 * information lines.
 */
#include "memory/fault_log.h"

#include "amplifier/checksum.h"
#include "amplifier/device_profile.h"
#include "amplifier/eeprom.h"
#include "memory/config_file.h"
#include "platform/folders.h"
#include "shell/globals.h"

#include <QSaveFile>

namespace zmr {
namespace {

using namespace DeviceProfile;
using namespace SaveRestoreY6Config;

/// The memory as Intel HEX, with the EEPROM page as the high byte of the address.
QStringList HexRecords(const QByteArray& memory)
{
    constexpr int kRecordSize = 16;
    QStringList records;
    for (int offset = 0; offset < memory.size(); offset += kRecordSize) {
        const QByteArray data = memory.mid(offset, kRecordSize);
        // Count, page, low address byte and record type 0 for data. The cast keeps eight bits
        // without a carry into the page, so the log must end within its page.
        const char head[] = {static_cast<char>(data.size()), kFaultLogPage,
                             static_cast<char>(kFaultLogAddress + offset), 0};
        records << ':' + HexWithChecksum(QByteArray(head, sizeof head) + data);
    }
    // The end record of Intel HEX: no data, address 0000, type 01, and FF as the checksum because
    // 01 + FF is 0 in the low byte.
    return records << ":00000001FF";
}

} // namespace

std::optional<FaultLog> FaultLog::Read(SerialPort& port)
{
    FaultLog log;
    for (int offset = 0; offset < kFaultLogLength; offset += kBlockSize) {
        // The last block is cut short when the length is no multiple of the block size. One failed
        // block discards the whole log.
        const auto block = ReadMemory(port, kFaultLogPage, kFaultLogAddress + offset,
                                      std::min(kBlockSize, kFaultLogLength - offset));
        if (!block)
            return std::nullopt;
        log.m_memory += *block;
    }
    return log;
}

QList<QStringList> FaultLog::Rows() const
{
    QList<QStringList> rows;
    for (const quint8 entry : m_memory) {
        if (IsEmptyFaultEntry(entry))
            continue;
        const int code = FaultEntryCode(entry);
        // Numbers count the rows, so skipped empty entries leave no gaps. FaultCodes holds pairs:
        // code 3 takes items 6 and 7. An unknown code gives empty texts.
        rows << QStringList{QString::number(rows.size() + 1), Globals::FaultCodes.value(2 * code),
                            Globals::FaultCodes.value(2 * code + 1),
                            Globals::FaultBands.value(FaultEntryBand(entry))};
    }
    return rows;
}

bool FaultLog::Save(SerialPort& port, const QString& path) const
{
    QStringList lines = HexRecords(m_memory);
    for (const QStringList& row : Rows())
        lines << row.join(u'\t');

    QSaveFile file(path);
    FileWriter writer(file);
    // The file has to be open before the writer, which only refers to it, writes its first line;
    // the order of the chain sees to that.
    return file.open(QIODevice::WriteOnly) && writer.WriteSavedOnLine("ZMR Fault Table") &&
           writer.WriteLine(
               "*The fault memory, then number, fault, description and band of each fault, newest first") &&
           writer.SaveInformationLines(port) &&
           std::ranges::all_of(lines, [&](const QString& line) { return writer.WriteLine(line); }) &&
           CommitFile(file);
}

} // namespace zmr
