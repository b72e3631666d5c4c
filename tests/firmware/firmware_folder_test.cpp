#include "firmware/firmware_folder.h"
#include "support/amplifier_rig.h"

namespace zmr::test {
namespace {

TEST(FirmwareNames, TheHighestValueWins)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"ZMR700FP216.hex", "ZMR700FP0215.hex"}, "216"},
        {{"ZMR700FP99.hex", "zmr700fp0215.HEX", "ZMR700FP215.hex"}, "0215"},
        {{"ZMR700FP.hex", "ZMR700FP00.hex", "ZMR700FPx.hex", "ZMR700FP-3.hex"}, "none"},
        {{" ZMR700FP1.hex", "ZMR700FP1.hex ", "ZMR700FP1.hex.bak", "ZMR700FQ1.hex", ""}, "none"},
    };
    for (const auto& [names, version] : cases)
        EXPECT_EQ(GetNewestVersion(kFirmwarePrefix, names).value_or(FirmwareName{"", "none"}).version,
                  version);
}

TEST(FirmwareNames, AFolderIsNoFirmwareFile)
{
    const TempFolder folder;
    folder.Write("ZMR700FP0300.hex/inside", "");
    folder.Write("ZMR700FP0215.hex", FirmwareFile("02.15"));
    EXPECT_EQ(LocalFirmwareScan().Newest(folder.Path()).value().name, "ZMR700FP0215.hex");
}

TEST(FirmwareNames, AFileThatCannotBeLoadedNeverCountsAndIsReportedOnce)
{
    const FakeDesktop desktop;
    const StatusLines log;
    const TempFolder folder;
    folder.Write("ZMR700FP0218.hex", FirmwareFileWithABlockTwice("02.18"));
    folder.Write("zmr700fp0217.HEX", ":0208000xABCD7E");
    folder.Write("ZMR700FP217.hex", FirmwareFile("02.17").left(kRecordLine));
    folder.Write("ZMR700FP0215.hex", FirmwareFile("02.15"));
    folder.Write("ZMR700FP0214.hex", "never read");
    const QStringList passedOver = {
        "\"ZMR700FP0218.hex\" is passed over, since it cannot be loaded: ZMR firmware file refused: two "
        "blocks cover the same bytes at address x840",
        "\"ZMR700FP217.hex\" is passed over, since it cannot be loaded: End File record was not found; "
        "Expected start character \":\" not found",
        "\"zmr700fp0217.HEX\" is passed over, since it cannot be loaded: ERROR: Bad character in BIN file",
    };

    // Newest first, and no further than the first sound file.
    LocalFirmwareScan scan;
    EXPECT_EQ(scan.Newest(folder.Path()).value().name, "ZMR700FP0215.hex");
    EXPECT_EQ(log.lines, passedOver);
    EXPECT_EQ(desktop.messages, QStringList());
    EXPECT_EQ(scan.Newest(folder.Path()).value().version, "0215");
    EXPECT_EQ(log.lines, passedOver);

    // A file that has changed is reported again; and where none is sound, there is none.
    folder.Write("ZMR700FP0218.hex", "<html>");
    QFile::remove(folder.Path("ZMR700FP0215.hex"));
    EXPECT_EQ(scan.Newest(folder.Path()), std::nullopt);
    EXPECT_EQ(log.lines.mid(passedOver.size()),
              QStringList({"\"ZMR700FP0218.hex\" is passed over, since it cannot be loaded: Expected start "
                           "character \":\" not found",
                           "\"ZMR700FP0214.hex\" is passed over, since it cannot be loaded: Expected start "
                           "character \":\" not found"}));
}

TEST(FirmwareNames, OnlyAKnownLowerVersionIsOutdated)
{
    EXPECT_TRUE(IsOutdated("01.09", "01.10"));
    for (const QString installed : {"01.10", "02.00", "N/A", "---"})
        EXPECT_FALSE(IsOutdated(installed, "01.10")) << installed.toStdString();
    EXPECT_FALSE(IsOutdated("01.09", "Missing"));
}

} // namespace
} // namespace zmr::test
