// The Port, Operate and Command Tester tabs.

#include "dialogs/message_sheets.h"
#include "memory/fault_table_window.h"
#include "shell/versions.h"
#include "support/window_rig.h"

#include <QTest>

namespace zmr::test {
namespace {

// One round of the poll. Tests count rounds by comparing what was written with repetitions of it.
const QByteArray kPoll = "^BN;^FL;^OS;^WS;^TM;^VI;";

struct Link : SimulatedWindowTest {
    // Gives the text of the result sheet, or an empty string if there is none. A refused device is
    // reported in a message box instead, so the result is then empty.
    QString TestCommunications()
    {
        ShowTab(kPortTab);
        Click(window->TestCommunications);
        return MyMsgBoxWin::existing() ? MyMsgBoxWin::existing()->MyMsgBoxText->text() : QString();
    }

    // Takes the bytes out of the port's record, so the next call sees only what is written later.
    // Bytes left there from before the call are included, which is why tests clear the record
    // first.
    QByteArray WrittenWithin(Millis time)
    {
        clock.Advance(time);
        return std::exchange(port->written, {});
    }
};

TEST_F(Link, EachStateIsReportedAndEnablesWhatFitsIt)
{
    amplifier.mainBaud = 19200;
    StartConnected();
    // Gives one digit for each control, in the order of the list. Each tab is shown before its
    // control is read, because a control may get its state only when its tab comes up.
    const auto enabled = [&] {
        QString states;
        const std::pair<Tab, QWidget*> controls[] = {{kFirmwareTab, window->SendZMRButton},
                                                     {kOperateTab, window->BandSelected[0]},
                                                     {kOperateTab, window->OnOff},
                                                     {kConfigurationTab, window->RestoreConfig},
                                                     {kTesterTab, window->CommandMacroButton[14]}};
        for (const auto& [tab, control] : controls) {
            ShowTab(tab);
            states += control->isEnabled() ? u'1' : u'0';
        }
        return states;
    };

    EXPECT_EQ(TestCommunications(), "ZMR Version 02.15. simulated RS-232 speed 19200 bit/s");
    EXPECT_EQ(window->windowTitle(), ProgramTitle() + " - S/N 01234 - simulated - 19200 bit/s");
    EXPECT_EQ(enabled(), "11111");

    amplifier.CyclePower();
    EXPECT_EQ(TestCommunications(),
              "ZMR waiting for power button or firmware load. RS-232 speed 38400 bit/s");
    // In the boot loader, loading firmware, switching on and sending macros make sense. Choosing a
    // band or restoring a configuration does not. The speed also falls from 19200 to 38400's fixed
    // rate in the text above, whatever the main program used.
    EXPECT_EQ(enabled(), "10101");

    amplifier.cues.silent = true;
    EXPECT_EQ(TestCommunications(), "ZMR is not responding.");
    EXPECT_EQ(window->MCUinstalledText->text(), "---");
    EXPECT_EQ(enabled(), "00000");
}

TEST_F(Link, AnotherDeviceLocksTheControls)
{
    StartConnected();
    amplifier.cues.poseAs = "LRN310;";
    EXPECT_EQ(TestCommunications(), "");
    EXPECT_EQ(desktop.messages, QStringList{"Connected device does not appear\n to be an Varnholt ZMR700"});
    EXPECT_EQ(window->MCUinstalledText->text(), "N/A");
    EXPECT_EQ(window->windowTitle(), ProgramTitle());
    for (const QWidget* control :
         {window->SendZMRButton, window->OnOff, window->RestoreConfig, window->ClearButton})
        EXPECT_FALSE(control->isEnabled());

    // No tab brings its controls back, and nothing reaches that device, not even a choice of the same port.
    port->written.clear();
    // Emits the signal as if the user had picked the same entry again. The port stays open, but
    // that must not lift the lock.
    window->SerialPortMenu->activated(window->SerialPortMenu->currentIndex());
    ASSERT_TRUE(port->IsOpen());
    for (const Tab tab : {kFirmwareTab, kOperateTab, kConfigurationTab, kTesterTab}) {
        ShowTab(tab);
        EXPECT_EQ(WrittenWithin(2s), "") << tab;
    }
    const std::pair<Tab, QPushButton*> buttons[] = {{kOperateTab, window->ClearCurrentFaultButton},
                                                    {kOperateTab, window->BandSelected[3]},
                                                    {kConfigurationTab, window->RestoreConfig},
                                                    {kTesterTab, window->CommandMacroButton[0]}};
    for (const auto& [tab, button] : buttons) {
        ShowTab(tab);
        Click(button);
    }
    // No file dialog was shown, so the restore button did nothing at all.
    EXPECT_EQ(desktop.lastChoice.title, "");
    // A new firmware file would normally make the send button usable. Here it must stay locked.
    AddFirmwareFile("ZMR700FP0216.hex", FirmwareFile("02.16"));
    window->Browse->click();
    const QWidget* locked[] = {window->SendZMRButton,    window->OnOff,       window->OperStby,
                               window->BandSelected[3],  window->PAVoltage,   window->RestoreConfig,
                               window->EditBannerButton, window->TesterField, window->CommandMacroButton[0]};
    for (const QWidget* control : locked)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(WrittenWithin(2s), "");
    // Still the one box from the first refusal: none of the attempts above adds another.
    EXPECT_EQ(desktop.messages.size(), 1);

    // The amplifier is back: its identification ends the lock, and the poll runs again.
    amplifier.cues.poseAs.clear();
    EXPECT_EQ(TestCommunications(), "ZMR Version 02.15. simulated RS-232 speed 38400 bit/s");
    port->written.clear();
    ShowTab(kOperateTab);
    // Fits a first round at once and another after one second. Within 2500 ms there would be
    // three.
    EXPECT_EQ(WrittenWithin(1500ms), kPoll.repeated(2));
    EXPECT_TRUE(window->OnOff->isEnabled() && window->PAVoltage->isEnabled());
    // The caption names what the next press does, so it reads "OFF" while the amplifier is on.
    EXPECT_EQ(window->OnOff->text(), "OFF");
}

TEST_F(Link, NoHandlerWritesToADeviceRefusedOnAnyRoad)
{
    const QString refusal = "Connected device does not appear\n to be an Varnholt ZMR700";
    const auto askAgain = [&] {
        TestCommunications();
        port->written.clear();
        TestCommunications();
        EXPECT_TRUE(port->written.endsWith("I;")) << "a refused device is asked again";
    };
    // Each road has a name for the failure trace, the action that meets the foreign device, and
    // the number of refusal boxes it brings. Asking twice brings two.
    const std::tuple<std::string, std::function<void()>, int> roads[] = {
        {"Test Communications", [&] { TestCommunications(); }, 1},
        {"Test Communications twice", askAgain, 2},
        {"Send Firmware", [&] { ShowTab(kFirmwareTab), Click(window->SendZMRButton); }, 1},
        {"Restore", [&] { ShowTab(kConfigurationTab), Click(window->RestoreConfig); }, 1},
        {"Check Versions Now", [&] { ShowTab(kFirmwareTab), Click(window->GetRevButton); }, 1},
    };
    for (const auto& [road, refuse, boxes] : roads) {
        SCOPED_TRACE(road);
        const TempFolder saved;
        // Every round starts afresh with the real amplifier, which has to be accepted before the
        // foreign device takes its place further down. Otherwise one road would inherit the
        // refusal of the road before.
        amplifier.cues.poseAs.clear();
        StartConnected({"Macro1Command", "^OS1;"});
        AddFirmwareFile("ZMR700FP0216.hex", FirmwareFile("02.16"));
        // A port chosen anew has a device that is not asked yet, so that a restore asks it first.
        window->SerialPortMenu->activated(window->SerialPortMenu->currentIndex());
        amplifier.cues.poseAs = "LRN310;";
        desktop.messages.clear();
        refuse();
        // The parentheses matter: they make a list of that many copies of the refusal.
        ASSERT_EQ(desktop.messages, QStringList(boxes, refusal));
        desktop.chosenPath = saved.Path("a.ZMRConfig");
        port->written.clear();

        // Each handler runs as if its control had been used, though that is disabled.
        QByteArray written;
        ShowTab(kOperateTab);
        // Bytes that arrive unasked, as from a device that talks by itself. The voltage in them
        // must not be shown.
        port->Inject("^VI600 123;");
        // Starts the poll timer by hand, so that its handler runs although the tab did not start
        // it.
        window->Timer1.StartRepeating(1s);
        for (QPushButton* button :
             {window->ClearCurrentFaultButton, window->BandSelected[3], window->OperStby, window->OnOff})
            button->clicked();
        written += WrittenWithin(2s);
        EXPECT_EQ(window->PAVoltage->text(), "");

        ShowTab(kConfigurationTab);
        {
            // Closes the fault table if that button opens it, so that the loop can go on.
            const WhenShown<FaultTableWindow> user([](FaultTableWindow& table) { Click(table.CloseButton); });
            for (QPushButton* button : {window->SaveConfig, window->RestoreConfig, window->DisplayFaultTable,
                                        window->EditBannerButton})
                button->clicked();
        }
        EXPECT_FALSE(QFile::exists(saved.Path("a.ZMRConfig")));

        ShowTab(kTesterTab);
        window->CommandMacroButton[0]->clicked();
        // A disabled field takes no keys, so it is enabled by force to get them to its handler.
        window->TesterField->setEnabled(true);
        QTest::keyClicks(window->TesterField, "^on0;");
        EXPECT_EQ(window->TesterTermField->toPlainText(), "");

        ShowTab(kFirmwareTab);
        window->SendZMRButton->clicked();
        // Adds the bytes taken out earlier to what came since, so the check covers every handler
        // of this round.
        EXPECT_EQ(written + WrittenWithin(2s), "");
    }
}

TEST_F(Link, RefreshingThePortListChoosesByName)
{
    StartConnected();
    // The newcomer pushes the open port from index 0 to 1. A choice kept by index would now point
    // at the wrong device.
    portNames.prepend("newcomer");
    Click(window->RefreshPortButton);
    EXPECT_EQ(window->SerialPortMenu->currentIndex(), 1);
    EXPECT_TRUE(port->IsOpen());

    portNames = {"newcomer", "other"};
    Click(window->RefreshPortButton);
    // The open port is gone from the list. No other may be chosen in its place, so the choice
    // becomes empty and the port is closed.
    EXPECT_EQ(window->SerialPortMenu->currentIndex(), -1);
    EXPECT_FALSE(port->IsOpen());

    // From the empty choice, the key goes to the first entry, which cannot be opened. That is
    // reported once on screen and once in the log.
    QTest::keyClick(window->SerialPortMenu, Qt::Key_Down);
    EXPECT_EQ(desktop.messages, QStringList{"Unable to open serial port newcomer"});
    EXPECT_EQ(Log().count("Unable to open serial port"), 1);
}

TEST_F(Link, ThePollRunsOnlyOnTheOperateTabAndFollowsTheAmplifierOff)
{
    StartConnected();
    port->written.clear();
    EXPECT_EQ(WrittenWithin(5s), "");
    ShowTab(kOperateTab);
    EXPECT_EQ(WrittenWithin(2500ms), kPoll.repeated(3));

    amplifier.CyclePower();
    // One round goes out unanswered, then two requests for identification find the boot loader,
    // and the polling stops for the rest of the time.
    EXPECT_EQ(WrittenWithin(3s), kPoll + "I;I;");
    EXPECT_EQ(window->OnOff->text(), "ON");
    EXPECT_FALSE(window->PAVoltage->isEnabled());

    ShowTab(kConfigurationTab);
    EXPECT_EQ(WrittenWithin(5s), "");
}

TEST_F(Link, TheOperateTabShowsAndChangesTheAmplifier)
{
    amplifier.mainBaud = 9600;
    // Replies arrive in pieces, so they have to be put together before they are read.
    amplifier.cues.splitReplies = true;
    amplifier.RaiseFault(7);
    StartConnected({"Tab", "2"});
    clock.Advance(500ms);
    EXPECT_EQ(window->CurrentFault->text(), "Fault 7");
    EXPECT_TRUE(window->Stby->isEnabled() && !window->Oper->isEnabled());

    Click(window->ClearCurrentFaultButton);
    Click(window->BandSelected[2]);
    Click(window->OperStby);
    clock.Advance(1s);
    EXPECT_TRUE(amplifier.operate && amplifier.band == 2);
    EXPECT_EQ(window->CurrentFault->text(), "None");
    EXPECT_EQ(window->Band->text(), "5 MHz");
    EXPECT_EQ(window->OperStby->text(), "Standby");
    EXPECT_TRUE(window->BandSelected[2]->font().bold() && !window->BandSelected[5]->font().bold());

    Click(window->OnOff);
    // A late reply that still reports operation, just after the amplifier was told to switch off.
    // It must not bring the operate button back.
    port->Inject("^OS1;");
    clock.Advance(2s);
    EXPECT_EQ(amplifier.mode, Mode::BootLoader);
    EXPECT_FALSE(window->OperStby->isEnabled());

    // Changed while the amplifier is off, so the new band can be known only from the poll after it
    // is switched on again.
    amplifier.band = 10;
    Click(window->OnOff);
    clock.Advance(2s);
    EXPECT_EQ(window->Band->text(), "50 MHz");
    EXPECT_EQ(CutOffCaptions(*window), QStringList());
}

TEST_F(Link, TheCommandLineSendsNoControlCharacter)
{
    StartConnected({"Tab", "4"});
    port->written.clear();
    QTest::keyClicks(window->TesterField, "  ^BN;");
    // The semicolon alone sends the command, without Return, and the leading spaces are not sent.
    EXPECT_EQ(WrittenWithin(1s), "^BN;");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        window->TesterField->setText("^OS;^FL; ");
        QTest::keyClick(window->TesterField, key);
        EXPECT_EQ(WrittenWithin(1s), "^OS;^FL;");
    }
    EXPECT_EQ(window->TesterTermField->toPlainText(),
              "\n  ^BN;^BN05;" + QString("\n^OS;^FL; \n^OS0;^FL00;").repeated(2));
    Click(window->ClearButton);
    EXPECT_EQ(window->TesterTermField->toPlainText(), "");
}

TEST_F(Link, MacrosChangeOnlyOnSaveAndSurviveARestart)
{
    StartConnected({"Tab", "4"});
    // Opens the editor, changes the label and command of macro 3, and leaves by either the saving
    // or the other button. The handler is in place before the press that opens the editor.
    const auto edit = [&](const QString& label, bool save) {
        const WhenShown<CommandMacroWin> user([&](CommandMacroWin& editor) {
            editor.MacroField[3]->setText(label);
            editor.MacroCommand[3]->setText(" ^OS1;" + label);
            Click(save ? editor.PushButton1 : editor.PushButton2);
        });
        Click(window->EditMacrosButton);
    };
    edit("R&D", true);
    edit("dropped", false);
    // Qt takes a single ampersand in a caption as the mark of a shortcut key, so it is doubled for
    // display. The stored label and the command keep one.
    EXPECT_EQ(window->CommandMacroButton[3]->text(), "R&&D");

    window->close();
    Start();
    port->written.clear();
    // Macro 2 is empty: pressing it must neither write nor echo anything.
    Click(window->CommandMacroButton[2]);
    Click(window->CommandMacroButton[3]);
    // A macro is sent exactly as saved, with its leading space, unlike text from the command line.
    EXPECT_EQ(port->written, " ^OS1;R&D");
    EXPECT_EQ(window->TesterTermField->toPlainText(), "\n ^OS1;R&D");
}

} // namespace
} // namespace zmr::test
