/*
 * Works the firmware tab of the main window against a simulated amplifier and a clock that moves
 * only when a test advances it. A test puts firmware files into the folder, presses buttons, and
 * then checks the version texts, the message boxes, the log and the bytes written to the port.
 * Windows that open in answer to a press are served by handlers, which have to be in place before
 * the press.
 */
#include "dialogs/message_sheets.h"
#include "firmware/load_window.h"
#include "firmware/new_firmware_notice.h"
#include "shell/data_folders.h"
#include "support/window_rig.h"

#include <QTest>

namespace zmr::test {
namespace {

// Each test begins with a connected amplifier and a stored tab number of 1. The helpers press
// buttons as a user would and answer the windows that follow.
struct FirmwareTab : SimulatedWindowTest {
    FirmwareTab() { StartConnected({"Tab", "1"}); }

    // Leaves the tab and comes back to it, so that the window can take note of the new file before
    // a test presses anything there.
    void AddNewFirmware()
    {
        AddFirmwareFile("ZMR700FP0216.hex", FirmwareFile("02.16"));
        ShowTab(kPortTab);
        ShowTab(kFirmwareTab);
    }

    /// Presses "Send Firmware", and calls `afterwards` if the load window then stays open.
    void Send(const std::function<void(LoadWindow&)>& afterwards = {})
    {
        const WhenShown<LoadWindow> user([&](LoadWindow& load) {
            clock.Advance(1s);
            // Leaving out the callback is a check in itself: after one simulated second the load
            // window must have closed on its own. With a callback it must still be open.
            EXPECT_EQ(load.isVisible(), afterwards != nullptr);
            if (afterwards)
                afterwards(load);
            Click(load.CloseIt);
        });
        Click(window->SendZMRButton);
    }

    /// Presses "Send Firmware" where nothing may be loaded. A load that begins fails the test.
    void SendNothing()
    {
        const WhenShown<LoadWindow> unwanted(
            [&](LoadWindow& load) {
                // A load that does begin is also run to its end and closed, so that the failed
                // test can go on instead of being left with an open window.
                ADD_FAILURE() << "a load began";
                clock.Advance(1min);
                Click(load.CloseIt);
            },
            Expected::kMayNotCome);
        Click(window->SendZMRButton);
    }

    // Setting the text does not count as typing. The Return key is what hands the path to the
    // window.
    void TypeFolder(const QString& path)
    {
        window->FolderPath->setText(path);
        QTest::keyClick(window->FolderPath, Qt::Key_Return);
    }

    // For a path that the window does not find. The question must name the path exactly as typed,
    // before any separator is changed or added.
    void TypeMissingFolder(const QString& path, bool create)
    {
        const WhenShown<MyYesWindow> user([&](MyYesWindow& question) {
            EXPECT_EQ(question.LabelText2->text(), path);
            Click(create ? question.YesButton : question.CancelButton);
        });
        TypeFolder(path);
    }
};

TEST_F(FirmwareTab, AnnouncesNewFirmwareAndOffersItsNotes)
{
    EXPECT_EQ(window->MCUavailableText->text(), "Missing");
    AddNewFirmware();
    // The notice stays open through all three presses. The first finds no notes and gives the
    // error, the second comes after the file was added and opens it, and the last one closes the
    // notice.
    const WhenShown<MessageWindow> user([&](MessageWindow& notice) {
        EXPECT_FALSE(window->GetRevButton->isEnabled());
        Click(notice.PushButton1);
        AddFirmwareFile("zmrfwnotes.rtf", "");
        Click(notice.PushButton1);
        Click(notice.PushButton2);
    });
    Click(window->GetRevButton);
    EXPECT_EQ(window->MCUavailableText->text(), "02.16");
    EXPECT_EQ(desktop.messages, QStringList{"ERROR: File not found! (zmrfwnotes.rtf)"});
    EXPECT_EQ(desktop.opened.size(), 1);

    // The start-up only logs it.
    Start();
    EXPECT_THAT(Log(), Has("New firmware is available for your ZMR"));
    // The count runs over the whole test, so the notice and the later start-up together beep once.
    EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(FirmwareTab, NothingClosesOrDisturbsARunningLoad)
{
    AddNewFirmware();
    // The hook runs before each write, and the 68-byte writes are the blocks of the load. Every
    // attempt to close, quit or change the tab thus falls into the middle of it, once per block.
    port->beforeWrite = [&](const QByteArray& bytes) {
        if (bytes.size() != 68)
            return;
        QTest::keyClick(LoadWindow::existing(), Qt::Key_Escape);
        EXPECT_FALSE(LoadWindow::existing()->close());
        window->close();
        window->Menus->FileQuit->trigger();
        // As if a click on the tab had been waiting in the queue.
        ShowTab(kOperateTab);
        // Time passes while a block is still waiting to go out, so timers that are due get their
        // chance to interfere. A load upset by this would show a "Retry" in the log.
        clock.Advance(2s);
    };
    Send();
    clock.Advance(1s);
    // The requests made during the load are dropped and not put off: the window is still there a
    // second after the end.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->MCUinstalledText->text(), "02.16");
    EXPECT_THAT(Log(), AllOf(Has("ZMR firmware load is complete"), Not(Has("Retry"))));
    EXPECT_TRUE(Log().endsWith(" Ready\n"));
}

TEST_F(FirmwareTab, TheLoadWindowStaysOpenAfterAFailureOrWithTrace)
{
    AddNewFirmware();
    // The load breaks off at the third block. The window then stays open so that its log can be
    // read, which is why a callback is passed.
    amplifier.cues.powerCutAtBlock = 3;
    Send([](LoadWindow& load) {
        EXPECT_TRUE(load.ActivityLog->toPlainText().startsWith("Varnholt ZMR Vovadoz for MacOS Version "));
        EXPECT_TRUE(load.ActivityLog->toPlainText().endsWith("\nZMR firmware load failed\n"));
    });

    // Brings the amplifier back after the power cut. This second load succeeds, and only the trace
    // keeps its window open.
    amplifier.CyclePower();
    window->Menus->ViewTraceMenu->trigger();
    Send([](LoadWindow& load) {
        EXPECT_THAT(
            load.ActivityLog->toPlainText(),
            AllOf(Has("Send 68 bytes 0x"), Has("load is complete\nClick \"Close\" to close this window")));
    });
    // The trace lines belong to the log of the load window and must not spill over into the main
    // log.
    EXPECT_THAT(Log(), Not(Has("Send 68 bytes")));
    EXPECT_FALSE(Globals::m_loadingfirmware);
}

TEST_F(FirmwareTab, NothingIsSentWithoutAFileOrToAnotherDevice)
{
    Click(window->SendZMRButton);
    EXPECT_THAT(desktop.messages, ElementsAre(Has("A required firmware file is missing.")));

    AddNewFirmware();
    // The device answers with another identification. The load asks for it first, so the command
    // that would begin a load is never written.
    amplifier.cues.poseAs = "JW5;";
    Click(window->SendZMRButton);
    EXPECT_THAT(desktop.messages.last(), Has("does not appear"));
    EXPECT_FALSE(window->SendZMRButton->isEnabled());
    EXPECT_THAT(port->written, Not(Has("^LDM;")));
}

TEST_F(FirmwareTab, APressLoadsNoOlderVersionThanTheWindowShowed)
{
    AddFirmwareFile("ZMR700FP0214.hex", FirmwareFile("02.14"));
    AddNewFirmware();
    {
        // The handler has a scope of its own, so that it is gone before the later presses, which
        // expect other windows or none.
        const WhenShown<MessageWindow> user([](MessageWindow& notice) { Click(notice.PushButton2); });
        Click(window->GetRevButton);
    }
    ASSERT_EQ(window->MCUavailableText->text(), "02.16");

    // The file shown goes bad, as a copy that did not finish would.
    const QString refused = "ZMR firmware file refused: two blocks cover the same bytes at address x840";
    // Same name, new content: the window still shows 02.16, but the file can no longer be loaded.
    // The press must not quietly fall back to 02.14. It sends nothing, says why, and shows 02.14,
    // so that a second press is a choice made with the version in view.
    AddFirmwareFile("ZMR700FP0216.hex", FirmwareFileWithABlockTwice("02.16"));
    // Emptied so that the check for the load command covers this press and not the start-up.
    port->written.clear();
    SendNothing();
    EXPECT_EQ(desktop.messages.last(), "\"ZMR700FP0216.hex\" cannot be loaded: " + refused +
                                           "\n\nNothing was sent. The newest firmware of the folder that can "
                                           "be loaded is 02.14.");
    EXPECT_THAT(port->written, Not(Has("^LDM;")));
    EXPECT_EQ(window->MCUavailableText->text(), "02.14");
    EXPECT_TRUE(window->SendZMRButton->isEnabled());
    EXPECT_THAT(Log(), Has("\"ZMR700FP0216.hex\" is passed over, since it cannot be loaded: " + refused));

    // Once shown, an older version than the amplifier's is loaded as asked.
    Send();
    EXPECT_EQ(window->MCUinstalledText->text(), "02.14");

    // Now both files are unusable and there is no version left to offer, so the text becomes
    // "Missing" and the message asks for new files.
    AddFirmwareFile("ZMR700FP0214.hex", "<html>");
    SendNothing();
    EXPECT_EQ(desktop.messages.last(), "\"ZMR700FP0214.hex\" cannot be loaded: Expected start character "
                                       "\":\" not found\n\nCopy new files from Varnholt server.");
    EXPECT_EQ(window->MCUavailableText->text(), "Missing");
}

TEST_F(FirmwareTab, TheBootLoaderEndsARefusalSoThatTheRecoveryLoadRuns)
{
    // First the device is refused under a foreign identification. Then the power cycle leaves the
    // amplifier in its boot loader, and the second communication test has to lift the refusal, or
    // the load at the end could not begin.
    AddNewFirmware();
    amplifier.cues.poseAs = "LRN310;";
    ShowTab(kPortTab);
    Click(window->TestCommunications);
    ASSERT_THAT(desktop.messages, ElementsAre(Has("does not appear")));

    amplifier.cues.poseAs.clear();
    amplifier.CyclePower();
    Click(window->TestCommunications);
    ShowTab(kFirmwareTab);
    Send();
    EXPECT_EQ(window->MCUinstalledText->text(), "02.16");
    EXPECT_THAT(Log(), Has("ZMR firmware load is complete"));
}

TEST_F(FirmwareTab, ATypedFolderIsTakenOrCreatedOrRefused)
{
    const TempFolder folder;
    const auto sheet = [] { return MyMsgBoxWin::existing()->MyMsgBoxText->text(); };
    // Writing the file also creates its folder, whose name holds a colon on purpose: the path must
    // be taken as it is, with a slash added at the end.
    folder.Write("a:b/file", "");
    TypeFolder(folder.Path("a:b"));
    EXPECT_EQ(Globals::m_FolderPath, folder.Path("a:b/"));

    // Different case counts as a different folder, so the question comes. Cancel puts the earlier
    // path back into the field.
    TypeMissingFolder(folder.Path("A:B/"), false);
    EXPECT_EQ(window->FolderPath->text(), folder.Path("a:b/"));
    TypeMissingFolder(".", true);
    EXPECT_EQ(sheet(), "Volume \".\" does not exist. Cannot create folder..");
    // Neither a file nor a path that leads through one can become a folder, even if the user
    // agrees to create it.
    for (const char* throughAFile : {"a:b/file", "a:b/file/below"}) {
        TypeMissingFolder(folder.Path(throughAFile), true);
        EXPECT_EQ(sheet(), "Cannot create folder!\nInvalid Path!");
    }
    // After every refusal the setting and the disk are as they were before.
    EXPECT_EQ(Globals::m_FolderPath, folder.Path("a:b/"));
    EXPECT_EQ(folder.Names(), QStringList{"a:b"});

    // A backslash is taken as a separator, and both missing levels are created at once.
    TypeMissingFolder(folder.Path("new\\deeper"), true);
    EXPECT_EQ(window->FolderPath->text(), folder.Path("new/deeper/"));
    EXPECT_EQ(folder.Names("new"), QStringList{"deeper"});
}

TEST_F(FirmwareTab, ABrowsedFolderThatVanishesGivesWayToTheDefault)
{
    {
        // Lives only to the end of this block. Its removal is what makes the chosen folder vanish.
        const TempFolder folder;
        folder.Write("ZMR700FP7.hex", FirmwareFile("00.07"));
        // Drops the slash at the end, so the window has to add its own.
        desktop.chosenPath = folder.Path().chopped(1);
        Click(window->Browse);
        EXPECT_EQ(window->MCUavailableText->text(), "00.07");
    }
    Click(window->GetRevButton);
    EXPECT_EQ(desktop.messages,
              QStringList{"The firmware folder path is invalid.  It will be set to the default."});
    EXPECT_EQ(window->FolderPath->text(), DataFolderPath(DataFolder::Firmware));
}

} // namespace
} // namespace zmr::test
