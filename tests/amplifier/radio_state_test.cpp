#include "amplifier/eeprom.h"
#include "platform/desktop.h"
#include "support/amplifier_rig.h"

#include <gtest/gtest-spi.h>

namespace zmr::test {
namespace {

struct Identification : testing::Test, AmplifierRig {};

TEST_F(Identification, FindsTheMainFirmwareAtEverySpeedAndComesBackToItAfterOffAndOn)
{
    amplifier.cues.splitReplies = true;
    for (const int baud : {4800, 9600, 19200, 38400}) {
        amplifier.mainBaud = baud;
        ASSERT_TRUE(Identify());
        EXPECT_EQ(Globals::m_FirmwareStatus, FirmwareStatus::Main);
        EXPECT_EQ(Globals::m_dwBaudRate, baud);
        EXPECT_EQ(Globals::m_strMcuVersion, "02.15");
        EXPECT_EQ(Globals::m_dwMcuVersion, 215);
        EXPECT_EQ(Globals::m_SerialNumber, 1234);

        Commands::SwitchOff(port);
        ASSERT_TRUE(Identify());
        EXPECT_EQ(Globals::m_FirmwareStatus, FirmwareStatus::Bootloader);
        EXPECT_EQ(Globals::m_dwBaudRate, 38400);

        Commands::SwitchOn(port);
        EXPECT_EQ(amplifier.mode, Mode::Main);
        EXPECT_EQ(port.Baud(), baud);
    }
}

TEST_F(Identification, SilenceLeavesNothingOfTheLastAnswer)
{
    amplifier.cues.silent = true;
    EXPECT_FALSE(RadioState::Refresh(port, 2));
    EXPECT_EQ(port.written, QByteArray(";^BN;").repeated(4 * 3));
    EXPECT_EQ(Globals::m_FirmwareStatus, FirmwareStatus::Unknown);
    EXPECT_EQ(Globals::m_strMcuVersion, "---");
    EXPECT_EQ(Globals::m_dwMcuVersion + Globals::m_dwBaudRate + Globals::m_SerialNumber, 0);
    EXPECT_EQ(port.Baud(), 38400);
}

TEST_F(Identification, ABadVersionDoesNotFailIt)
{
    amplifier.version = "2.1x";
    EXPECT_TRUE(Identify());
    EXPECT_EQ(Globals::m_strMcuVersion, "N/A");
    EXPECT_EQ(Globals::m_dwMcuVersion, 9999);
}

TEST_F(Identification, KnowsTheMakersOtherDevices)
{
    const std::pair<std::string, bool> answers[] = {{"", true},    {"ZMR700;", true}, {"^VI;", true},
                                                    {"I;", false}, {"jw5;", false},   {"LRN310;", false}};
    for (const auto& [answer, isAmplifier] : answers) {
        amplifier.cues.poseAs = answer;
        EXPECT_EQ(RadioState::isZMR700(port), isAmplifier) << answer;
    }
}

TEST_F(Identification, WhatRunsTheEventLoopUnderAWritePermitFailsTheTest)
{
    const std::pair<std::string, std::function<void()>> breaches[] = {
        {"The status routine", [] { Globals::SetStatusText("trace", Globals::kTraceOnly); }},
        {"A wait on the serial port", [&] { SaveRestoreY6Config::GetSerialNumber(port); }},
        {"DoEventsUntil", [] { DoEvents(1ms); }},
        {"DoEvents", [] { DoEvents(); }},
        {"A message box", [] { MsgBox("box"); }},
    };
    for (const auto& [runner, breach] : breaches) {
        {
            const SerialPort::WritePermit permit(port);
            EXPECT_NONFATAL_FAILURE(breach(), runner + " ran the event loop while a write permit was held");
            breach(); // once for each permit
        }
        breach();
    }
    // Identification keeps the rule, also when it refuses a device.
    amplifier.cues.poseAs = "LRN310;";
    EXPECT_TRUE(Identify());
    EXPECT_FALSE(RadioState::isZMR700(port));
}

} // namespace
} // namespace zmr::test
