#include "firmware/firmware_folder.h"
#include "support/support.h"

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
    folder.Write("ZMR700FP0215.hex", "");
    EXPECT_EQ(NewestLocalFirmware(folder.Path()).value().name, "ZMR700FP0215.hex");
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
