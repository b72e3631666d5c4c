// The real window on the real clock, with zmr-sim on a pseudo-terminal.

#include "dialogs/message_sheets.h"
#include "firmware/new_firmware_notice.h"
#include "memory/fault_table_window.h"
#include "support/real_ftp_server.h"
#include "support/simulator_process.h"
#include "support/window_rig.h"

#include <QTest>

namespace zmr::test {
namespace {

struct EndToEnd : WindowTest {
    void StartConnected(const QStringList& pairs = {})
    {
        WritePreferences(pairs + QStringList{"First", "1", "PortName", simulator.PortName()});
        Start();
    }

    static bool Shows(const QLineEdit* field, const QString& text)
    {
        return WaitUntil([&] { return field->text() == text; });
    }

    bool TerminalShows(const QString& text) const
    {
        return WaitUntil([&] { return window->TesterTermField->toPlainText().endsWith(text); });
    }

    SimulatorProcess simulator;
    TempFolder folder;
};

TEST_F(EndToEnd, IdentifiesOperatesAndTakesCommands)
{
    StartConnected({"Macro1Command", "^BN;"});
    Click(window->TestCommunications);
    EXPECT_EQ(MyMsgBoxWin::existing()->MyMsgBoxText->text(),
              "ZMR Version 02.15. " + simulator.PortName() + " RS-232 speed 38400 bit/s");

    simulator.Cue("fault 3");
    ShowTab(kOperateTab);
    EXPECT_TRUE(Shows(window->CurrentFault, "Fault 3"));
    Click(window->ClearCurrentFaultButton);
    Click(window->BandSelected[7]);
    Click(window->OperStby);
    EXPECT_TRUE(Shows(window->CurrentFault, "None"));
    EXPECT_TRUE(Shows(window->SWR, "1.4"));

    Click(window->OnOff);
    EXPECT_FALSE(window->Power->isEnabled());
    Click(window->OnOff);
    EXPECT_TRUE(Shows(window->Power, "0 W"));

    ShowTab(kTesterTab);
    QTest::keyClicks(window->TesterField, "^VR;");
    EXPECT_TRUE(TerminalShows("^VR02.15;"));
    Click(window->CommandMacroButton[0]);
    EXPECT_TRUE(TerminalShows("\n^BN;^BN07;"));
}

TEST_F(EndToEnd, AnUnpluggedPortIsReportedOnceAndCanBeReopened)
{
    StartConnected({"Tab", "2"});
    simulator.Unplug();
    ASSERT_TRUE(WaitUntil([&] { return Log().contains("Lost serial port"); }));
    EXPECT_FALSE(window->PAVoltage->isEnabled());
    ShowTab(kPortTab);
    ShowTab(kOperateTab);
    EXPECT_FALSE(window->PAVoltage->isEnabled() || window->OnOff->isEnabled());

    simulator.PlugIn();
    simulator.Cue("fault 9");
    ShowTab(kPortTab);
    Click(window->RefreshPortButton);
    ShowTab(kOperateTab);
    EXPECT_TRUE(Shows(window->CurrentFault, "Fault 9"));
    EXPECT_EQ(Log().count("Lost serial port"), 1);
}

TEST_F(EndToEnd, TheMemoryToolsWorkOnASlowLine)
{
    simulator.Cue("baud 19200");
    StartConnected({"Tab", "3"});
    const QString memory = simulator.Cue("peek");
    desktop.chosenPath = folder.Path("backup.ZMRConfig");
    Click(window->SaveConfig);
    simulator.Cue("poke 0xDF 0");
    ASSERT_NE(simulator.Cue("peek"), memory);
    Click(window->RestoreConfig);
    EXPECT_EQ(simulator.Cue("peek"), memory);

    const WhenShown<FaultTableWindow> reader([](FaultTableWindow& table) {
        // The window may be reading beneath this call, so look again from its own event loop.
        auto* poll = new QTimer(&table);
        poll->callOnTimeout([&table] {
            if (!table.StatusText->text().startsWith("Reading")) {
                EXPECT_EQ(table.FaultList->topLevelItemCount(), 3);
                Click(table.CloseButton);
            }
        });
        poll->start(5);
    });
    Click(window->DisplayFaultTable);
}

TEST_F(EndToEnd, FirmwareGoesFromTheServerIntoTheAmplifier)
{
    folder.Write("server/ZMR/firmware/ZMR700FP0216.hex", FirmwareFile("02.16"));
    folder.Write("server/ZMR/firmware/zmrfwnotes.rtf", "{notes}");
    const RealFtpServer server(folder.Path("server"));
    // A file of that name that cannot be loaded neither counts nor keeps the sound one out.
    AddFirmwareFile("ZMR700FP0216.hex", FirmwareFileWithABlockTwice("02.16"));
    StartConnected({"Tab", "1", "FTPServer", QString("127.0.0.1:%1").arg(server.Port())});
    EXPECT_EQ(window->MCUavailableText->text(), "Missing");

    const WhenShown<MessageWindow> reader([](MessageWindow& notice) {
        Click(notice.PushButton1);
        Click(notice.PushButton2);
    });
    Click(window->CopyNewFilesButton);
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl::fromLocalFile(Globals::m_FolderPath + "zmrfwnotes.rtf")));
    EXPECT_EQ(window->MCUavailableText->text(), "02.16");
    EXPECT_EQ(Log().count("\"ZMR700FP0216.hex\" is passed over"), 1);

    simulator.Cue("lose-byte 3");
    Click(window->SendZMRButton);
    EXPECT_THAT(Log(), AllOf(Has("Retry 1 successful"), Has("ZMR firmware load is complete")));
    EXPECT_EQ(window->MCUinstalledText->text(), "02.16");
    simulator.Cue("save-flash " + folder.Path("flash"));
    EXPECT_EQ(folder.Read("flash").mid(0x800, 1024).toStdString(), sim::MakeFirmware("02.16", 1024));
}

} // namespace
} // namespace zmr::test
