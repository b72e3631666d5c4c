#include "amplifier/eeprom.h"
#include "support/amplifier_rig.h"

namespace zmr::test {
namespace {

using namespace SaveRestoreY6Config;

TEST(Eeprom, FormatsCommands)
{
    EXPECT_EQ(FormatERCommand(0, 0xA0, 32), "^ER00A02040;");
    EXPECT_EQ(FormatEWCommand(0, 0xC0, QByteArray(32, '\0')), "^EW00C020" + QByteArray(64, '0') + "20;");
}

TEST(Eeprom, AReplyCountsOnlyWhenEverythingAboutItIsRight)
{
    const QByteArray command = "^ER00E0021E;";
    EXPECT_EQ(CheckERReply(command, "^er00e002d20448;"), "d204");
    for (const QByteArray reply :
         {"", "^ER00E002D20449;", "^EW00E002D20448;", "^ER00E102D20447;", "^ER00E002D24C;",
          "^ER00E002D2040048;", "^ER00E002D20448:", "^ER00E002D2ZZ4C;", "^ER00E002D2 448;", "^ER00E0021E;"})
        EXPECT_FALSE(CheckERReply(command, reply)) << reply.toStdString();
}

TEST(Eeprom, AWriteIsBelievedOnlyWhenItReadsBack)
{
    AmplifierRig rig;
    rig.amplifier.cues.splitReplies = true;
    rig.port.Inject("^BN05;");
    EXPECT_TRUE(WriteMemory(rig.port, 0, 0x10, "abc"));
    EXPECT_EQ(rig.amplifier.eeprom[0].substr(0x10, 3), "abc");

    rig.amplifier.cues.ignoreWrites = true;
    EXPECT_FALSE(WriteMemory(rig.port, 0, 0x10, "xyz"));
}

} // namespace
} // namespace zmr::test
