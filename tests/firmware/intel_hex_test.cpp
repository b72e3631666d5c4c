#include "firmware/intel_hex.h"
#include "support/fake_desktop.h"
#include "support/support.h"

namespace zmr::test {
namespace {

const QByteArray kData = ":02080000ABCD7E";
const QByteArray kEnd = ":00000001FF";

TEST(IntelHex, GivesEachDataRecordItsFullAddress)
{
    const TempFolder folder;
    const auto records = ReadIntelHexFile(folder.Write(
        "a.hex", ":0208\r\n0000abcd7e\n:020000040001F9" + kData + ":020000021234B6" + kData +
                     ":0400000300000000F9:0400000500000000F7:020000040100F9" + kData + kEnd + "junk"));
    ASSERT_TRUE(records);
    std::vector<quint32> addresses;
    for (const DataRecord& record : *records) {
        addresses.push_back(record.address);
        EXPECT_EQ(record.data, "\xAB\xCD");
    }
    EXPECT_THAT(addresses, ElementsAre(0x800, 0x10800, 0x12B40, 0x1000800));
}

TEST(IntelHex, SaysWhatIsWrongAndShowsOneBoxAtMost)
{
    const QString noEnd = "End File record was not found";
    const QString noStart = "Expected start character \":\" not found";
    const QString badSum = "Intel Hex checksum verification failed";
    const QString badLength = "Intel Hex extended address record does not hold two data bytes";
    const struct {
        QByteArray file;
        QStringList lines;
        int boxes;
    } cases[] = {
        {"", {noEnd, noStart}, 0},
        {kData, {noEnd, noStart}, 0},
        {kData + " " + kEnd, {noStart}, 0},
        {":02080000ABCD7F" + kEnd, {badSum}, 0},
        {":00000006FA" + kEnd, {"Intel Hex file contains an unrecognized record type"}, 0},
        {":0100000401FA" + kEnd, {badLength}, 0},
        {":03000002100000EB" + kEnd, {badLength}, 0},
        {":02080000xyzw7E" + kEnd, {badSum}, 1},
        {":0208000xABCD7E" + kEnd, {}, 1},
        {":0000000xFF", {badSum}, 1},
        {":x0000001FF", {}, 1},
        {":FF0800", {noEnd, badSum}, 1},
    };
    const TempFolder folder;
    for (const auto& [file, lines, boxes] : cases) {
        SCOPED_TRACE(file.toStdString());
        const FakeDesktop desktop;
        const StatusLines log;
        EXPECT_FALSE(ReadIntelHexFile(folder.Write("a.hex", file)));
        EXPECT_EQ(log.lines, lines);
        EXPECT_EQ(desktop.messages, QStringList(boxes, "ERROR: Bad character in BIN file"));
    }
}

} // namespace
} // namespace zmr::test
