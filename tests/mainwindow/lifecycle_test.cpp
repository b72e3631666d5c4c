// Start-up, shut-down, layout and menus.

#include "dialogs/about_window.h"
#include "dialogs/licence_windows.h"
#include "platform/folders.h"
#include "shell/data_folders.h"
#include "support/window_rig.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace zmr::test {
namespace {

using MainWindow = SimulatedWindowTest;

TEST_F(MainWindow, AsksForTheAgreementUntilItIsAccepted)
{
    // The handler is made before the start, because the agreement comes up during it.
    const auto startAnd = [&](const std::function<void(LicenseAgreement&)>& answer) {
        const WhenShown<LicenseAgreement> user(answer);
        Start();
    };
    startAnd([](LicenseAgreement& agreement) { Click(agreement.DeclineButton); });
    EXPECT_FALSE(window->isVisible());
    // Closing the agreement counts as declining it.
    startAnd([](LicenseAgreement& agreement) { agreement.close(); });
    EXPECT_FALSE(window->isVisible());
    // Before the agreement is accepted, nothing may be created on disk.
    EXPECT_EQ(NamesIn(ApplicationDataFolder()), QStringList());

    startAnd([](LicenseAgreement& agreement) { Click(agreement.AcceptButton); });
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(NamesIn(ApplicationDataFolder() + "Varnholt"),
              QStringList({"ZMR Configuration", "ZMR Fault Tables", "ZMR Firmware"}));
    // A first start has no stored port, so nothing is sent. The port number saved on closing is
    // -1, for no choice.
    EXPECT_EQ(port->written, "");
    window->close();
    EXPECT_EQ(Stored("First"), "1");
    EXPECT_EQ(Stored("Port"), "-1");
    EXPECT_EQ(Stored("FaultFolderPath"), "");
}

TEST_F(MainWindow, BoundsTraceAndTabSurviveARestart)
{
    StartConnected();
    window->resize(700, 650);
    window->move(30, 40);
    window->Menus->ViewTraceMenu->trigger();
    ShowTab(kOperateTab);
    // Lets the new size and position take effect before quitting stores them.
    DoEvents();
    window->Menus->FileQuit->trigger();
    EXPECT_FALSE(window->isVisible());

    // This global outlives the window, as both starts run in one process. It is cleared so that a
    // set value after the restart can come only from the preferences.
    Globals::m_Verbose = false;
    Start();
    EXPECT_EQ(QRect(window->pos(), window->size()), QRect(30, 40, 700, 650));
    EXPECT_TRUE(Globals::m_Verbose && window->Menus->ViewTraceMenu->isChecked());
    EXPECT_EQ(window->TabPanel1->currentIndex(), kOperateTab);
    // The last command of a poll round shows that the restored tab is also at work, not just in
    // front.
    EXPECT_TRUE(port->written.endsWith("^VI;"));
}

TEST_F(MainWindow, GarbageInThePreferencesGivesAUsableWindow)
{
    // The tabs run from 0 to 4, so 5 and -1 lie just outside. 4294967298 is 2^32 + 2 and would
    // pass for tab 2 if it were cut to 32 bits. The 400 nines fit no integer type.
    for (const QString& garbage :
         QStringList{"5", "-1", "4294967298", QString(400, u'9'), "-99999999999", "x"}) {
        StartConnected({"Tab", garbage, "winLEFT", garbage, "winTOP", garbage, "winHEIGHT", garbage});
        EXPECT_EQ(window->TabPanel1->currentIndex(), kPortTab);
        EXPECT_GE(window->centralWidget()->height(), 540);
    }
}

// The start-up changes the tab while its flag is set, and that change must not clear it early. The
// flag is down again once the start has returned, so it has to be read from within, at the moment
// the window is shown.
TEST_F(MainWindow, TheTabChangeOfTheStartUpLeavesItsFlagSet)
{
    bool flagAtTheEnd = false;
    struct ShowWatcher : QObject {
        std::function<void()> onShow;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == "Window1")
                onShow();
            // False lets the event travel on. The filter just watches.
            return false;
        }
    } watcher;
    watcher.onShow = [&] { flagAtTheEnd = Window1::instance().mStartup; };
    // Installed on the application, so that it is in place before the start shows the window. Qt
    // removes it when the watcher is destroyed.
    qApp->installEventFilter(&watcher);

    StartConnected({"Tab", "2"});
    EXPECT_TRUE(flagAtTheEnd);
    EXPECT_FALSE(window->mStartup);
}

TEST_F(MainWindow, ReportsMissingAndUnusablePortsAtTheStart)
{
    portNames = {"broken", "modem"};
    // The stored name differs from the port's in case and must still find it.
    StartConnected({"PortName", "Modem", "Tab", "3"});
    EXPECT_EQ(window->SerialPortMenu->currentText(), "modem");
    EXPECT_EQ(window->TabPanel1->currentIndex(), kConfigurationTab);
    EXPECT_EQ(desktop.messages, QStringList());

    StartConnected({"PortName", "broken"});
    // With no ports at all, the stored tab 3 gives way to the port tab, where the user can do
    // something about it. The messages below come from both starts.
    portNames.clear();
    StartConnected({"Tab", "3"});
    EXPECT_EQ(window->TabPanel1->currentIndex(), kPortTab);
    EXPECT_EQ(desktop.messages,
              QStringList({"Error opening serial port",
                           "System has no serial ports!  No way to communicate with ZMR!"}));
    window->close();
    // Closing without any port must keep the stored name and not overwrite it with nothing.
    EXPECT_EQ(Stored("PortName"), "simulated");
}

TEST_F(MainWindow, ControlsFitTheirCaptionsAndFollowTheirAnchors)
{
    StartConnected({"Macro1Button", "A label & far more than a button can hold"});
    // Controls sit inside tab pages, so their own positions say nothing about the window. Mapping
    // them to the central widget gives coordinates that can be compared.
    const auto place = [&](const QWidget* control) {
        return QRect(control->mapTo(window->centralWidget(), QPoint()), control->size());
    };
    EXPECT_EQ(window->centralWidget()->size(), QSize(600, 540));
    EXPECT_EQ(place(window->BandSelected[4]), QRect(174, 343, 50, 20));
    EXPECT_EQ(CutOffCaptions(*window), QStringList());

    // The window grows by 100 by 50. The places below are those after the growth, and DoEvents
    // lets the layout follow before they are read.
    window->resize(window->size() + QSize(100, 50));
    DoEvents();
    EXPECT_EQ(place(window->FolderPath), QRect(37, 95, 625, 22));
    EXPECT_EQ(place(window->StatusField), QRect(35, 326, 628, 224));
    EXPECT_EQ(place(window->Browse), QRect(482, 63, 80, 20));
    EXPECT_EQ(place(window->TesterTermField), QRect(15, 202, 668, 354));
}

TEST_F(MainWindow, MenuCommands)
{
    StartConnected();
    const MenuBar1& menus = *window->Menus;
    // Moves the window away first, so that the default position is a real change.
    window->move(1, 1);
    menus.WindowSettodefaultposition->trigger();
    // Centred for a width of 600, at a fixed height: on a screen 1920 wide, x is (1920 - 600) / 2
    // = 660.
    EXPECT_EQ(window->pos(),
              QPoint((QGuiApplication::primaryScreen()->availableSize().width() - 600) / 2, 180));

    // While the start-up flag is set, the command must change nothing, and the tick that Qt puts
    // on the menu item has to be taken back too.
    window->mStartup = true;
    menus.ViewTraceMenu->trigger();
    EXPECT_FALSE(Globals::m_Verbose || menus.ViewTraceMenu->isChecked());
    window->mStartup = false;

    menus.HelpAboutZMRUtil->trigger();
    EXPECT_NE(AboutWindow::existing(), nullptr);

    menus.HelpReleaseNotes->trigger();
    AddFirmwareFile("zmrfwnotes.rtf", "");
    menus.HelpReleaseNotes->trigger();
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl::fromLocalFile(Globals::m_FolderPath + "zmrfwnotes.rtf")));
    QDir(Globals::m_FolderPath).removeRecursively();
    menus.HelpReleaseNotes->trigger();
    // The list covers the whole test. The two presses that find no notes, before the file is
    // written and after the folder is gone, leave one message between them.
    EXPECT_EQ(desktop.messages, QStringList{"ERROR: File not found! (zmrfwnotes.rtf)"});
}

TEST_F(MainWindow, CommandKeysReachTheLogOnlyOnItsTab)
{
    StartConnected();
    const QString log = Log();
    EXPECT_THAT(log, Has("09:05:07 Varnholt ZMR Vovadoz for MacOS Version "));
    const auto cutAll = [&](QWidget* focus) {
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_X, Qt::ControlModifier);
    };
    // On the port tab the same keys must leave the log alone.
    cutAll(window->RefreshPortButton);
    EXPECT_EQ(Log(), log);

    ShowTab(kFirmwareTab);
    // The focus is on a button, not on the log, and yet the keys have to reach the log: it is
    // emptied, and its text lands on the clipboard.
    cutAll(window->Browse);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), log);
}

TEST_F(MainWindow, QuitWaitsUntilARestoreHasEnded)
{
    const TempFolder folder;
    desktop.chosenPath = folder.Path("a.ZMRConfig");
    StartConnected({"Tab", "3"});
    // Saves first, so that the restore has a file to read. The chosen path serves both.
    Click(window->SaveConfig);

    // Set after the save, so that Quit comes in the middle of the restore, before each of its
    // writes. The second that passes must not close the window.
    port->beforeWrite = [&](const QByteArray&) {
        window->Menus->FileQuit->trigger();
        clock.Advance(1s);
        EXPECT_TRUE(window->isVisible());
    };
    Click(window->RestoreConfig);
    EXPECT_THAT(Log(), Has("Configuration was restored"));
    // Unlike during a firmware load, the request is kept: the window closes soon after the restore
    // has ended.
    clock.Advance(1s);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Stored("ConfigFolderPath"), folder.Path());
}

} // namespace
} // namespace zmr::test
