#include "firmware/firmware_folder.h"
#include "platform/text.h"
#include "support/amplifier_rig.h"

#include <sys/stat.h>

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
    QStringList passedOverNames;
    for (const UnloadableFile& file : scan.PassedOver())
        passedOverNames << file.name;
    EXPECT_EQ(passedOverNames, QStringList({"ZMR700FP0218.hex", "ZMR700FP217.hex", "zmr700fp0217.HEX"}));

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

TEST(FirmwareNames, OnlyWhatIsARegularFileOnceLinksAreFollowedIsOpened)
{
    const StatusLines log;
    const TempFolder folder;
    const TempFolder elsewhere;
    // Opening either pipe would wait for ever for a writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(elsewhere.Path("pipe")).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path("ZMR700FP0219.hex")).constData(), 0600), 0);
    const std::pair<QString, QString> links[] = {
        {"ZMR700FP0218.hex", elsewhere.Path("pipe")},
        {"ZMR700FP0217.hex", "/dev/zero"},
        {"ZMR700FP0216.hex", elsewhere.Path("gone")},
        {"ZMR700FP0215.hex", elsewhere.Write("sound", FirmwareFile("02.15"))},
    };
    for (const auto& [name, target] : links)
        ASSERT_TRUE(QFile::link(target, folder.Path(name)));

    EXPECT_EQ(LocalFirmwareScan().Newest(folder.Path()).value().name, "ZMR700FP0215.hex");
    QStringList passedOver;
    for (const char* name : {"ZMR700FP0219.hex", "ZMR700FP0218.hex", "ZMR700FP0217.hex"})
        passedOver << Quoted(name) + " is passed over, since it cannot be loaded: Not a regular file";
    EXPECT_EQ(log.lines, passedOver) << "a link that leads nowhere names nothing";
}

TEST(FirmwareNames, APressOfSendLoadsNoOlderVersionThanTheOneShown)
{
    const FirmwareName v216{"ZMR700FP0216.hex", "0216"};
    const FirmwareName v214{"ZMR700FP0214.hex", "0214"};
    const QList<UnloadableFile> bad216{{"ZMR700FP0216.hex", "End File record was not found"}};
    const QString whyBad216 = "\"ZMR700FP0216.hex\" cannot be loaded: End File record was not found\n\n";
    const QString rest214 =
        "Nothing was sent. The newest firmware of the folder that can be loaded is 02.14.";
    const QString copy = "Copy new files from Varnholt server.";
    const std::tuple<std::optional<FirmwareName>, std::optional<FirmwareName>, QList<UnloadableFile>, QString>
        presses[] = {
            {v216, v216, {}, ""},
            {v214, v216, bad216, ""}, // newer than shown
            {std::nullopt, v214, bad216, ""},
            {v214, FirmwareName{"ZMR700FP214.hex", "214"}, {}, ""},
            {v216, v214, bad216, whyBad216 + rest214},
            {v216, v214, {}, "\"ZMR700FP0216.hex\" is no longer in the firmware folder.\n\n" + rest214},
            {std::nullopt, std::nullopt, bad216, whyBad216 + copy},
            {v216, std::nullopt, {}, "A required firmware file is missing.\n\n" + copy},
        };
    for (const auto& [shown, newest, passedOver, why] : presses)
        EXPECT_EQ(WhyNothingIsSent(shown, newest, passedOver).value_or(""), why);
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
