#include "firmware/firmware_image.h"
#include "support/support.h"

namespace zmr::test {
namespace {

using Records = std::vector<DataRecord>;

Records Span(quint32 address, int count, char fill = 0, int size = 16)
{
    Records records;
    for (int i = 0; i < count; ++i)
        records.push_back({address + i * size, QByteArray(size, fill)});
    return records;
}

Records operator+(Records first, const Records& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The block at the start of the firmware: these bytes, then zeros.
Records FirstBlock(const QByteArray& start)
{
    Records records = Span(0x800, 4);
    records[0].data.replace(0, start.size(), start);
    return records;
}

/// Builds an image that must be accepted, and checks that each block lands inside the firmware on flash
/// that no other block writes.
FirmwareImage Accepted(const Records& records)
{
    auto image = std::get<FirmwareImage>(BuildFirmwareImage(records));
    std::vector<quint32> starts;
    for (const FirmwareBlock& block : image.blocks) {
        EXPECT_GE(block.address, kFirmwareStart);
        EXPECT_LE(block.address + 64, kFirmwareEnd);
        starts.push_back(block.address);
    }
    std::ranges::sort(starts);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i], starts[i - 1] + 64) << "two blocks share a byte";
    return image;
}

QByteArray Wire(const QByteArray& startDigits, const QByteArray& endDigits)
{
    return QByteArray::fromHex(startDigits.leftJustified(128, '0') + endDigits);
}

TEST(FirmwareImage, FramesBlocksAndPassesOverWhatIsNotFirmware)
{
    const auto image =
        Accepted(Span(0x7C0, 4, 1) + FirstBlock("\x12\x34") + Span(0x900, 1, '\xFF', 8) + Span(0x1FD40, 4) +
                 Span(0xFFF0, 4) + Span(0x1FD80, 4, 1) + Span(0x1000, 3, '\xFF') + Span(0x300000, 1, 1, 14));
    ASSERT_EQ(image.blocks.size(), 3);
    EXPECT_EQ(image.blocks[0].bytes, Wire("1234", "000800B2"));
    EXPECT_EQ(image.blocks[1].bytes, Wire("", "40FD01C2"));
    EXPECT_EQ(image.blocks[2].bytes, Wire("", "F0FF0011"));
    EXPECT_EQ(image.finalBlock.bytes, Wire("1234", "000802B0"));
    EXPECT_FALSE(image.computedWord);
}

TEST(FirmwareImage, ComputesAMissingChecksumWord)
{
    // The words add up to 0x1234 + 32 * 0x8080, which is 0x2234 in 16 bits.
    const auto image = Accepted(FirstBlock(QByteArray::fromHex("00001234")) + Span(0x840, 4, '\x80'));
    EXPECT_EQ(image.blocks[0].bytes, Wire("AA001234", "00080008"));
    EXPECT_EQ(image.finalBlock.bytes, Wire("DDCC1234", "00080207"));
}

TEST(FirmwareImage, RefusesWhatWouldGiveAWrongImage)
{
    const Records good = FirstBlock("\x12\x34");
    const std::pair<Records, QString> cases[] = {
        {{}, "there is no block at address x800"},
        {Span(0x840, 4, 1), "there is no block at address x800"},
        {good + Span(0x840, 2) + Span(0x870, 2), "not contiguous at address x870"},
        {Span(0x800, 2, 1, 32), "not 16 bytes long at address x800"},
        {good + Records{{0x840, "\xFF\xFF\x01"}}, "not 16 bytes long at address x842"},
        {good + Span(0x840, 1, '\xFF') + Span(0x850, 1), "last block is not full at address x850"},
        {Span(0x7F8, 1) + good, "begins outside the firmware at address x800"},
        {good + Span(0x20000, 1) + Span(0x840, 4), "follows the end of the firmware at address x840"},
        {good + Span(0x1FD4F, 4), "runs past the end of the firmware at address x1FD4F"},
        {good + Span(0x1FD41, 4), "runs past the end of the firmware at address x1FD41"},
        {good + Span(0x840, 4) + Span(0x840, 4), "cover the same bytes at address x840"},
        {good + Span(0x838, 4), "cover the same bytes at address x838"},
        {good + Span(0x83F, 4), "cover the same bytes at address x83F"},
        {Span(0x1000, 4) + Span(0xFC1, 4) + good, "cover the same bytes at address x1000"},
        // Runs on in its low 16 bits only: a block whose last record lies 64 KiB above the others.
        {Records(good.begin(), good.end() - 1) + Span(0x10830, 1), "not contiguous at address x10830"},
        {Span(0x800, 4), "ZMR checksum error"},
    };
    for (const auto& [records, reason] : cases) {
        const auto built = BuildFirmwareImage(records);
        ASSERT_TRUE(std::holds_alternative<Refusal>(built)) << reason.toStdString();
        EXPECT_THAT(std::get<Refusal>(built).reason, Has(reason));
    }
}

} // namespace
} // namespace zmr::test
