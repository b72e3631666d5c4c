#include "firmware/mcu_loader.h"
#include "platform/child_process.h"
#include "support/amplifier_rig.h"

namespace zmr::test {
namespace {

const QString kName = "ZMR700FP0216.hex";
const QString kPowerCycle = "ZMR programming failed.\n\nPower cycle ZMR and re-try the firmware load.";
const QString kComplete = "ZMR firmware load is complete";

struct Loader : testing::Test, AmplifierRig {
    Loader()
    {
        Globals::m_FolderPath = folder.Path();
        VersionedFilename::m_mstrPath = kName;
        folder.Write(kName, FirmwareFile("02.16"));
    }

    bool Load(const QString& version = "02.16")
    {
        log.lines.clear();
        return loader.Load(version);
    }

    bool FlashHolds(const std::string& bytes) const
    {
        return amplifier.flash == std::string(sim::kFlashSize, '\xFF').replace(0x800, bytes.size(), bytes);
    }

    const std::string firmware = sim::MakeFirmware("02.16", 1024);
    std::vector<int> progress;
    QStringList installed;
    MCULoader loader{port,
                     {.setProgressValue = [this](int value) { progress.push_back(value); },
                      .setInstalledVersion = [this](const QString& text) { installed << text; }}};
};

TEST_F(Loader, LoadsAFileAndSeesItsVersionRun)
{
    ASSERT_TRUE(Load());
    EXPECT_TRUE(FlashHolds(firmware));
    EXPECT_TRUE(port.written.startsWith("^LDM;D"));
    EXPECT_EQ(port.written.mid(6 + 17 * 68, 7), "P;;^BN;");
    EXPECT_THAT(progress, ElementsAre(44, 50, 55, 61));
    EXPECT_EQ(installed, QStringList({"Loading", "02.16"}));
    EXPECT_EQ(
        log.lines,
        QStringList({"ZMR firmware file \"ZMR700FP0216.hex\" verified",
                     "Sending firmware file \"ZMR700FP0216.hex\" to ZMR", "Waiting for ZMR reset to complete",
                     "Loaded ZMR firmware version 02.16\nZMR responded with version 02.16", kComplete}));
}

TEST_F(Loader, LoadsFromASlowLineAndFromTheBootLoader)
{
    amplifier.mainBaud = 9600;
    Identify();
    EXPECT_TRUE(Load());
    EXPECT_EQ(port.Baud(), 9600);

    amplifier.CyclePower();
    Identify();
    EXPECT_TRUE(Load());
    EXPECT_TRUE(port.written.startsWith('D'));
    EXPECT_TRUE(FlashHolds(firmware));
}

TEST_F(Loader, LoadsAFullSizeFileMadeBySrecCat)
{
    const std::string full = sim::MakeFirmware("02.16", sim::kFirmwareEnd - sim::kFirmwareStart);
    folder.Write("full.bin", QByteArray::fromStdString(full));
    const QStringList arguments = {"full.bin", "-binary", "-offset", "0x800",
                                   "-o",       kName,     "-intel",  "-obs=16"};
    ASSERT_EQ(RunProcess("srec_cat", arguments, folder.Path(), [](const QString&) {}).exitStatus, 0);
    EXPECT_TRUE(Load());
    EXPECT_TRUE(FlashHolds(full));
}

TEST_F(Loader, RecoversFromLostAndGarbledBytesAndAnswers)
{
    // A resynchronisation from a block boundary makes up a block of its own, which takes a number too.
    amplifier.cues.loseByteOfBlock = {1, 2};
    amplifier.cues.garbleBlock = {5};
    amplifier.cues.loseAnswerToBlock = {9};
    amplifier.cues.garbleAnswerToBlock = {13};
    ASSERT_TRUE(Load());
    EXPECT_TRUE(FlashHolds(firmware));
    EXPECT_EQ(log.lines.filter("Retry").first(), "Retry 2 successful at address 830");
    EXPECT_EQ(loader.m_dwHighestBlockRetries, 2);
    EXPECT_EQ(loader.m_dwTotalBlockRetries, 5);
}

TEST_F(Loader, GivesABlockUpAfterTenSends)
{
    amplifier.cues.loseByteOfBlock = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_FALSE(Load());
    EXPECT_EQ(port.written.count(QByteArray(firmware.data() + 64, 64)), 10);
    EXPECT_EQ(log.lines.mid(2), QStringList({"ZMR Block write failed at address: x840",
                                             "ZMR firmware load failed.", kPowerCycle}));
    EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(Loader, ASecondLoadSucceedsAfterAPowerCut)
{
    amplifier.cues.powerCutAtBlock = 5;
    EXPECT_FALSE(Load());
    EXPECT_TRUE(port.written.endsWith(QByteArray(68, '\xAA')));
    EXPECT_EQ(installed.last(), "02.15");

    EXPECT_FALSE(Load());
    EXPECT_EQ(log.lines.mid(1), QStringList({"ZMR Bootstrap Loader did not echo \"D\"",
                                             "Remove ZMR power and retry firmware load", kPowerCycle}));

    amplifier.CyclePower();
    EXPECT_TRUE(Load());
    EXPECT_TRUE(FlashHolds(firmware));
}

TEST_F(Loader, AnUnacknowledgedFinalBlockIsAFailure)
{
    amplifier.cues.loseAnswerToBlock = {17};
    EXPECT_FALSE(Load());
    EXPECT_EQ(log.lines.mid(2), QStringList({"ZMR firmware final block load failed.", kPowerCycle}));
}

TEST_F(Loader, OnlyTheMainFirmwaresOwnAnswerCompletesALoad)
{
    EXPECT_FALSE(Load("02.17"));

    // The amplifier ran 02.16 before, and now stays mute.
    port.beforeWrite = [&](const QByteArray& bytes) { amplifier.cues.silent |= bytes == "P;"; };
    EXPECT_FALSE(Load());
    EXPECT_EQ(log.lines.last(2), QStringList({"ZMR verification failed. Reload ZMR firmware.", kPowerCycle}));

    // The boot loader's lack of a version is shown as 99.99.
    port.beforeWrite = [&](const QByteArray& bytes) { amplifier.cues.silent = bytes == "P;"; };
    EXPECT_FALSE(Load("99.99"));
    EXPECT_EQ(Globals::m_FirmwareStatus, FirmwareStatus::Bootloader);
}

TEST_F(Loader, SendsSoundBlocksAtAnyPlaceAndInAnyOrder)
{
    // Records join into a block wherever they stand, so blocks need not be 64-aligned nor come in order.
    const auto piece = [&](int block, int count = 1) { return firmware.substr(64 * block, 64 * count); };
    const std::vector<std::pair<quint32, std::string>> cases[] = {
        {{0x800, piece(0)}, {0x850, piece(1, 2)}},
        {{0x890, piece(2)}, {0x800, piece(0)}, {0x850, piece(1)}},
        {{0x800, piece(0)}, {0x1FD30, piece(1)}},
        {{0x800, piece(0)}, {0xFFF0, piece(1)}},
    };
    for (const auto& pieces : cases) {
        std::string file;
        std::string flash(sim::kFlashSize, '\xFF');
        for (const auto& [address, bytes] : pieces) {
            for (size_t offset = 0; offset < bytes.size(); offset += 16) {
                const quint32 at = address + offset;
                if (offset == 0 || at % 0x10000 == 0)
                    file += sim::IntelHexRecord(0, 4, {'\0', static_cast<char>(at >> 16)});
                file += sim::IntelHexRecord(at, 0, bytes.substr(offset, 16));
            }
            flash.replace(address, bytes.size(), bytes);
        }
        folder.Write(kName, QByteArray::fromStdString(file + sim::IntelHexRecord(0, 1, {})));
        amplifier.flash.assign(sim::kFlashSize, '\xFF');
        EXPECT_TRUE(Load()) << pieces.front().first << ' ' << pieces.back().first;
        EXPECT_TRUE(amplifier.flash == flash) << pieces.front().first << ' ' << pieces.back().first;
    }
}

TEST_F(Loader, ABadFileNeverReachesTheAmplifier)
{
    const QByteArray file = FirmwareFile("02.16");
    const QByteArray end = QByteArray::fromStdString(sim::IntelHexRecord(0, 1, {}));
    QByteArray pastTheEnd = QByteArray::fromStdString(sim::IntelHexRecord(0, 4, {"\x00\x01", 2}));
    for (const int address : {0xFD4F, 0xFD5F, 0xFD6F, 0xFD7F})
        pastTheEnd += QByteArray::fromStdString(sim::IntelHexRecord(address, 0, std::string(16, 'x')));
    const std::pair<QByteArray, QStringList> cases[] = {
        {file.left(8 * kRecordLine - 2),
         {"End File record was not found", "Expected start character \":\" not found"}},
        {file.mid(4 * kRecordLine), {"ZMR firmware file refused: there is no block at address x800"}},
        {QByteArray(file).remove(kRecordLine, kRecordLine),
         {"ZMR firmware file refused: the records of a block are not contiguous at address x820"}},
        {FirmwareFileWithABlockTwice("02.16"),
         {"ZMR firmware file refused: two blocks cover the same bytes at address x840"}},
        {file.chopped(end.size()) + pastTheEnd + end,
         {"ZMR firmware file refused: a block runs past the end of the firmware at address x1FD4F"}},
    };
    // Each is refused by the check before the load, which says why.
    for (const auto& [bad, reasons] : cases) {
        folder.Write(kName, bad);
        EXPECT_FALSE(Load());
        EXPECT_EQ(log.lines,
                  reasons + QStringList({"Verification of ZMR firmware file \"ZMR700FP0216.hex\" failed",
                                         kPowerCycle}));
    }
    QFile::remove(folder.Path(kName));
    EXPECT_FALSE(Load());
    EXPECT_EQ(port.written, "");
}

} // namespace
} // namespace zmr::test
