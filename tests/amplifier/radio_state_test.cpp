#include "amplifier/eeprom.h"
#include "platform/desktop.h"
#include "platform/single_window.h"
#include "support/amplifier_rig.h"

#include <gtest/gtest-spi.h>

#include <QTimer>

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

/// A modal window that closes as soon as its event loop runs.
struct Fleeting : SingleWindow<Fleeting> {
    Fleeting() { QTimer::singleShot(0, this, &QDialog::accept); }
};

/// The failures that `run` adds to the test, which then does not fail for them.
QStringList FailuresOf(const std::function<void()>& run)
{
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        run();
    }
    QStringList messages;
    for (int i = 0; i < failures.size(); ++i)
        messages << failures.GetTestPartResult(i).message();
    return messages;
}

TEST_F(Identification, WhatRunsTheEventLoopUnderAWritePermitFailsTheTest)
{
    enum Permits { kOne, kNested };
    const std::tuple<QString, std::function<void()>, Permits> breaches[] = {
        {"The status routine", [] { Globals::SetStatusText("trace", Globals::kTraceOnly); }, kOne},
        {"A wait on the serial port", [&] { SaveRestoreY6Config::GetSerialNumber(port); }, kOne},
        {"DoEventsUntil", [] { DoEvents(1ms); }, kOne},
        {"DoEvents", [] { DoEvents(); }, kOne},
        {"A message box", [] { MsgBox("box"); }, kOne},
        {"A question box", [&] { desktop.AskYesNo({.text = "?"}); }, kOne},
        {"A file chooser", [&] { desktop.ChooseFileToOpen({}); }, kOne},
        {"A file chooser", [&] { desktop.ChooseFileToSave({}); }, kOne},
        {"A folder chooser", [&] { desktop.ChooseFolder("/", "Select"); }, kOne},
        {"A modal window", [] { Fleeting::instance().ShowModal(); }, kOne},
        {"DoEvents", [] { DoEvents(); }, kNested},
    };
    for (const auto& [runner, breach, permits] : breaches) {
        SCOPED_TRACE(runner.toStdString());
        {
            const SerialPort::WritePermit outer(port);
            std::optional<SerialPort::WritePermit> inner;
            if (permits == kNested)
                inner.emplace(port);
            const QStringList failures = FailuresOf(breach);
            EXPECT_EQ(failures.size(), permits == kNested ? 2 : 1) << "each holder tells";
            for (const QString& failure : failures)
                EXPECT_THAT(failure, Has(runner + " ran the event loop while a write permit was held"));
            EXPECT_EQ(FailuresOf(breach), QStringList()) << "once for each permit";
            if (permits == kNested) {
                inner.emplace(port);
                EXPECT_EQ(FailuresOf(breach).size(), 1) << "a new permit tells again";
            }
        }
        EXPECT_EQ(FailuresOf(breach), QStringList());
    }
    // Identification keeps the rule, also when it refuses a device.
    amplifier.cues.poseAs = "LRN310;";
    EXPECT_TRUE(Identify());
    EXPECT_FALSE(RadioState::isZMR700(port));
}

} // namespace
} // namespace zmr::test
