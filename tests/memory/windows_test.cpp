/*
 * Opens the fault table and banner windows on a simulated amplifier and checks what they show,
 * save and write back. Tests shape the amplifier's memory or its cues first, because a window
 * reads the memory when Open shows it. Open then advances the test clock so that the reading is
 * over before anything is checked.
 */
#include "memory/banner_window.h"
#include "memory/fault_table_window.h"
#include "platform/child_process.h"
#include "support/amplifier_rig.h"
#include "support/full_disk.h"
#include "support/widgets.h"

#include <QTest>

namespace zmr::test {
namespace {

struct MemoryWindows : testing::Test, AmplifierRig {
    template <class Window>
    Window& Open()
    {
        // A window still open was made with the port and parent of an earlier call, so it is
        // closed before instance() is asked for one with these.
        if (Window* open = Window::existing())
            open->close();
        Window& window = Window::instance(port, mainWindow);
        window.show();
        clock.Advance(5s);
        EXPECT_EQ(CutOffCaptions(window), QStringList());
        return window;
    }

    QWidget mainWindow;
};

TEST_F(MemoryWindows, TheFaultTableListsAndSavesTheFaults)
{
    // The list skips 00 and FF. In a used byte the low digit is the fault and the high digit the
    // band: 53 is fault 3 at 14 MHz, 91 is fault 1 at 28 MHz, and BF is fault 15 with no band.
    // Offset 63 is the last byte read, at 013F.
    amplifier.eeprom[1][1] = 0;
    amplifier.eeprom[1][63] = '\xBF';
    auto& window = Open<FaultTableWindow>();
    ASSERT_EQ(window.FaultList->topLevelItemCount(), 3);
    EXPECT_EQ(window.FaultList->topLevelItem(0)->text(3), "14 MHz");

    desktop.chosenPath = folder.Path("f.ZMRFaultTable");
    Click(window.SaveButton);
    const QByteArray saved = folder.Read("f.ZMRFaultTable");
    EXPECT_THAT(saved, Has("ZMR Serial Number = 01234\r\n:10010000530091FF"));
    EXPECT_THAT(saved, Has(":00000001FF\r\n"
                           "1\tFault 3\tAmplifier fault code 3\t14 MHz\r\n"
                           "2\tFault 1\tAmplifier fault code 1\t28 MHz\r\n"
                           "3\tFault 15\tAmplifier fault code 15\t---\r\n"));
    EXPECT_EQ(Globals::m_FaultFolderPath, folder.Path());
    // An independent reader must accept the file as Intel HEX despite the text around the records,
    // and find all 64 bytes.
    const auto info = RunProcess("srec_info", {desktop.chosenPath, "-intel"}, {}, [](const QString&) {});
    EXPECT_EQ(info.exitStatus, 0);
    EXPECT_THAT(info.output, Has("0100 - 013F"));

    {
        const FullDisk full;
        Click(window.SaveButton);
    }
    // One message in all, so the successful save above showed none.
    EXPECT_THAT(desktop.messages, ElementsAre(Has("was not saved")));
    EXPECT_EQ(folder.Read("f.ZMRFaultTable"), saved);
}

TEST_F(MemoryWindows, BothSayWhenTheAmplifierDoesNotAnswer)
{
    // Only the second half of the fault log goes unanswered.
    port.beforeWrite = [&](const QByteArray& bytes) { amplifier.cues.silent = !bytes.startsWith("^ER0100"); };
    // The first half did arrive, yet no row is shown and nothing can be saved: half a log is not
    // passed off as the whole.
    auto& faults = Open<FaultTableWindow>();
    EXPECT_THAT(faults.StatusText->text(), Has("did not answer"));
    EXPECT_EQ(faults.FaultList->topLevelItemCount(), 0);
    EXPECT_FALSE(faults.SaveButton->isEnabled());

    auto& banner = Open<BannerWindow>();
    EXPECT_THAT(banner.StatusText->text(), Has("did not answer"));
    EXPECT_FALSE(banner.SaveButton->isEnabled());
}

TEST_F(MemoryWindows, TheBannerIsWrittenPaddedAndReadBack)
{
    auto& window = Open<BannerWindow>();
    EXPECT_EQ(window.BannerField->text(), "ZMR700");
    // The insertion leaves no trace, since it holds letters outside ASCII. The typed digits
    // replace the old banner, and the ninth finds no room.
    window.BannerField->insert("Grüße");
    QTest::keyClicks(window.BannerField, "123456789");
    EXPECT_EQ(window.BannerField->text(), "12345678");

    window.BannerField->setText("73");
    // The amplifier drops the write, which only reading back can reveal. Closing is attempted
    // during the traffic and must be refused, or the window would be gone before its result is
    // known.
    amplifier.cues.ignoreWrites = true;
    port.beforeWrite = [&](const QByteArray&) { window.close(); };
    Click(window.SaveButton);
    EXPECT_THAT(desktop.messages, ElementsAre(Has("was not saved")));
    ASSERT_TRUE(window.isVisible());

    amplifier.cues.ignoreWrites = false;
    Click(window.SaveButton);
    EXPECT_EQ(desktop.messages.last(), "Power on banner was saved");
    // "73" is padded with six blanks to the full eight bytes, E8 to EF; the FF after them shows
    // that the write stops there.
    EXPECT_EQ(amplifier.eeprom[0].substr(0xE8, 9), "73      \xFF");
    EXPECT_EQ(BannerWindow::existing(), nullptr);
}

TEST_F(MemoryWindows, NoBannerIsWrittenOverWhatIsNotText)
{
    // The last byte of the banner becomes a control character, so the eight bytes no longer count
    // as text and no write command may go out.
    amplifier.eeprom[0][0xEF] = '\x7F';
    Click(Open<BannerWindow>().SaveButton);
    EXPECT_THAT(port.written, Not(Has("^EW")));
}

} // namespace
} // namespace zmr::test
