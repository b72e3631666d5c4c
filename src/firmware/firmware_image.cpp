/*
 * Turns the data records of a firmware file into the framed blocks that a load sends, or into a
 * refusal with its reason. BuildFirmwareImage first lets GroupIntoBlocks join records into blocks
 * of 64 bytes, then lets CheckPlaces test where they land, and only then sums and frames them.
 * Data that no block can carry is refused unless CheckUnsent finds that leaving it out changes
 * nothing. The block at kFirmwareStart is framed twice, the second time as the final block.
 */
#include "firmware/firmware_image.h"

#include "amplifier/checksum.h"
#include "platform/text.h"

#include <QtEndian>

#include <algorithm>

namespace zmr {
namespace {

constexpr int kRecordSize = 16;
// Must stay a multiple of kRecordSize, because GroupIntoBlocks closes a block only when its size
// matches exactly.
constexpr int kBlockDataSize = 64;
constexpr char kErased = '\xFF';
/// Stands in the first byte until the final block brings the computed checksum word.
constexpr char kPendingWordMark = '\xAA';
/// In the third address byte, which is 0 or 1 in an ordinary block.
constexpr quint32 kFinalBlockMark = 0x020000;

bool IsInFirmware(quint32 address)
{
    return address >= kFirmwareStart && address < kFirmwareEnd;
}

/// What lies above the flash, such as configuration words, ends the firmware's data.
bool EndsData(const DataRecord& record)
{
    // An address of 0x300000 gives 0x30 and ends the data, while 0x1FD00 gives 1 and does not.
    return ((record.address >> 16) & 0xFF) > 1;
}

Refusal Refuse(const QString& why, quint32 address)
{
    return {"ZMR firmware file refused: " + why + " at address x" + FormatHex(address)};
}

/// Bytes may stay unsent only if they lie outside the firmware or are what erased flash holds anyway.
std::optional<Refusal> CheckUnsent(const DataRecord& record, const QString& why)
{
    // Counted along with the bytes, so that a refusal names the very byte that would be lost.
    quint32 address = record.address;
    for (const char byte : record.data) {
        if (IsInFirmware(address) && byte != kErased)
            return Refuse(why, address);
        ++address;
    }
    return std::nullopt;
}

/// Joins the records four by four.
std::optional<Refusal> GroupIntoBlocks(const std::vector<DataRecord>& records,
                                       std::vector<DataRecord>& blocks)
{
    DataRecord block;
    bool ended = false;
    for (const DataRecord& record : records) {
        // Once set, this stays set: a later record with a low address is not sent either, and
        // passes only if CheckUnsent accepts its bytes.
        ended = ended || EndsData(record);
        const char* whyUnsent = ended                               ? "data follows the end of the firmware"
                                : record.data.size() != kRecordSize ? "a record is not 16 bytes long"
                                : !IsInFirmware(record.address)     ? "a record begins outside the firmware"
                                                                    : nullptr;
        if (whyUnsent) {
            if (auto refusal = CheckUnsent(record, whyUnsent))
                return refusal;
            continue;
        }
        // The first record fixes the block's address, and each later one must start where the data
        // so far ends. After 0x800 and 0x810 only 0x820 will do, since a block carries a single
        // address.
        if (block.data.isEmpty())
            block.address = record.address;
        else if (record.address != block.address + block.data.size())
            return Refuse("the records of a block are not contiguous", record.address);
        block.data += record.data;
        if (block.data.size() == kBlockDataSize)
            blocks.push_back(std::exchange(block, {}));
    }
    // An empty rest passes, and so does one of nothing but erased bytes. Any other byte here would
    // be missing from the flash.
    return CheckUnsent(block, "the last block is not full");
}

/// Each block must land inside the firmware, and on flash that no other block writes: flash written twice
/// without an erase holds neither value.
std::optional<Refusal> CheckPlaces(const std::vector<DataRecord>& blocks)
{
    std::vector<quint32> starts;
    for (const DataRecord& block : blocks) {
        // The last start that fits is 0x1FD40, whose 64 bytes end exactly at 0x1FD80. The lower
        // bound needs no test, as a block begins with a record that lies inside the firmware.
        if (block.address + kBlockDataSize > kFirmwareEnd)
            return Refuse("a block runs past the end of the firmware", block.address);
        starts.push_back(block.address);
    }
    // In sorted order an overlap shows up between neighbours: 0x820 after 0x800 is less than 0x840
    // and is refused. Sorting a separate list leaves the blocks in the file's order.
    std::ranges::sort(starts);
    const auto overlap = std::ranges::adjacent_find(
        starts, [](quint32 start, quint32 next) { return next < start + kBlockDataSize; });
    if (overlap != starts.end())
        return Refuse("two blocks cover the same bytes", *std::next(overlap));
    return std::nullopt;
}

quint16 WordAt(const QByteArray& data, qsizetype offset)
{
    return qFromBigEndian<quint16>(data.constData() + offset);
}

FirmwareBlock Frame(const DataRecord& block, quint32 mark = 0)
{
    // Address 0x800 follows the data as 00 08 00, and with kFinalBlockMark as 00 08 02. The
    // checksum covers the data and these three bytes, so it has to come last.
    QByteArray bytes = block.data;
    for (const int shift : {0, 8, 16})
        bytes += static_cast<char>((block.address | mark) >> shift);
    return {block.address, bytes + ComputeBlockChecksum(bytes)};
}

} // namespace

char ComputeBlockChecksum(QByteArrayView block)
{
    return ClosingChecksum(block);
}

std::variant<FirmwareImage, Refusal> BuildFirmwareImage(const std::vector<DataRecord>& records)
{
    std::vector<DataRecord> blocks;
    if (auto refusal = GroupIntoBlocks(records, blocks))
        return *refusal;
    if (auto refusal = CheckPlaces(blocks))
        return *refusal;

    FirmwareImage image;
    std::optional<DataRecord> first;
    quint16 wordSum = 0;
    for (DataRecord& block : blocks) {
        // The sum wraps at 16 bits. It must be taken before the first byte is replaced below, or
        // the mark would count as firmware.
        for (int offset = 0; offset < kBlockDataSize; offset += 2)
            wordSum += WordAt(block.data, offset);
        if (block.address == kFirmwareStart) {
            image.checksumWord = WordAt(block.data, 0);
            if (image.checksumWord == 0)
                block.data[0] = kPendingWordMark;
            // CheckPlaces has ruled out a second block at this address, so this is set at most
            // once.
            first = block;
        }
        image.blocks.push_back(Frame(block));
    }
    if (!first)
        return Refuse("there is no block", kFirmwareStart);

    if (image.checksumWord == 0) {
        // The computed word would be 0 again, which is the value that stands for a missing word.
        if (wordSum == 0)
            return Refusal{"ZMR checksum error"};
        // The word brings the sum of all words to 0 modulo 0x10000: a sum of 0x1234 gives 0xEDCC.
        // Writing it replaces both bytes of the first word, and with them the pending mark.
        image.computedWord = static_cast<quint16>(0x10000 - wordSum);
        qToBigEndian(*image.computedWord, first->data.data());
    }
    image.finalBlock = Frame(*first, kFinalBlockMark);
    return image;
}

} // namespace zmr
