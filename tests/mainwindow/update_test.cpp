// "Copy New Files from Varnholt", against a server that misbehaves on cue.

#include "platform/folders.h"
#include "support/real_ftp_server.h"
#include "support/scripted_ftp_server.h"
#include "support/window_rig.h"

namespace zmr::test {
namespace {

// The folder starts with the 02.14 file and the server offers the 02.15 one, so exactly one
// firmware file is new to a fresh fixture.
const QString kOld = "ZMR700FP0214.hex";
const QString kNew = "ZMR700FP0215.hex";
const QString kNotes = "zmrfwnotes.rtf";
const QString kLogonFailed = "Logon to Varnholt FTP server failed";

// Runs the window against a scripted server whose listing and files a test may change before it
// presses the button. The local files are put in place before StartWith, so the window already
// finds 02.14 and the old notes when it starts.
struct Update : ConnectedWindowTest {
    Update()
    {
        // One name is padded with blanks, and two more carry path separators or a colon. The first
        // test expects the padded name trimmed and two RETR in all, which leaves no room for a
        // fetch of the odd ones.
        server.listings["/ZMR/firmware"] = "ZMR700FP0214.hex\r\n ZMR700FP0215.hex \r\nzmrfwnotes.rtf\r\n"
                                           "ZMR700FP9/../../a.hex\r\nZMR700FP9:a.hex\r\n";
        server.files = {{kNew, FirmwareFile("02.15")}, {kNotes, "new notes"}};
        AddFirmwareFile(kOld, FirmwareFile("02.14"));
        AddFirmwareFile(kNotes, "old notes");
        StartWith(QString("127.0.0.1:%1").arg(server.Port()));
    }

    // Restarts the window with the firmware tab's settings and the given server address; tests
    // call it again to swap the address.
    void StartWith(const QString& address) { StartConnected({"Tab", "1", "FTPServer", address}); }

    /// Presses the button and returns the lines that this logs.
    QStringList Copy()
    {
        // Collects from here until the return, so the result holds the lines of this press alone.
        // The messages are cleared for the same reason: a test can compare the whole list with the
        // one box it expects.
        const StatusLines log;
        desktop.messages.clear();
        Click(window->CopyNewFilesButton);
        // Checked on every press, since the button must come back after a failure as well as after
        // a success.
        EXPECT_TRUE(window->CopyNewFilesButton->isEnabled());
        return log.lines;
    }

    // A missing file reads as empty, so lost notes show up as a failed comparison with the old or
    // the new text.
    static QByteArray Notes() { return ReadWholeFile(Globals::m_FolderPath + kNotes).value_or(""); }

    // Compares the complete list of names, so a partial or temporary file left by a failed
    // download fails it too.
    static void ExpectFolderUntouched()
    {
        EXPECT_EQ(FirmwareFolderNames(), QStringList({kOld, kNotes}));
        EXPECT_EQ(Notes(), "old notes");
    }

    ScriptedFtpServer server;
};

TEST_F(Update, CopiesNewerFirmwareWithItsNotesOnce)
{
    const QString folder = u'"' + Globals::m_FolderPath + u'"';
    // The whole log is compared in order: logon, the copies with the notes after the firmware, the
    // total, and last the identification of the amplifier.
    EXPECT_EQ(Copy(), QStringList({"Connecting to 127.0.0.1. Please be patient, this takes a few seconds.",
                                   "Connected to Varnholt server.", "Copying files to " + folder,
                                   "Copied \"ZMR700FP0215.hex\" from Varnholt",
                                   "Copied \"zmrfwnotes.rtf\" from Varnholt",
                                   "Copied 2 files from Varnholt to " + folder,
                                   "ZMR Version 02.15. simulated RS232 speed is 38400 bps"}));
    EXPECT_EQ(server.commands.first(2), QStringList({"USER anonymous", "PASS anonymous@"}));
    EXPECT_EQ(FirmwareFolderNames(), QStringList({kOld, kNew, kNotes}));
    EXPECT_EQ(Notes(), "new notes");
    EXPECT_EQ(window->MCUavailableText->text(), "02.15");

    // The second press finds 02.15 in the folder. The server has still seen two RETR, both from
    // the first press, so the notes are not fetched again without newer firmware.
    EXPECT_TRUE(Copy().contains("Your folder has the most recent ZMR firmware files from Varnholt."));
    EXPECT_EQ(server.commands.filter("RETR").size(), 2);
}

TEST_F(Update, EachEarlyFailureHasItsBoxAndLeavesTheAmplifierAlone)
{
    // Drops what the start has sent, so that the check at the end sees only traffic caused by the
    // failed copies.
    port->written.clear();
    // The refusals go from the last step of the session back to the first. An answer still set
    // from an earlier round therefore lies behind the new one and cannot be met before it.
    const std::pair<QString, QString> refusals[] = {
        {"NLST", "Error getting directory listing from ftp server."},
        {"CWD", "Could not find /ZMR/firmware directory on Varnholt server"},
        {"PASS", kLogonFailed}};
    for (const auto& [verb, message] : refusals) {
        server.Answer(verb, "550 No");
        Copy();
        EXPECT_EQ(desktop.messages, QStringList{message});
    }
    EXPECT_EQ(port->written, "");
    ExpectFolderUntouched();
}

TEST_F(Update, AMuteUnreachableOrUnnamedServerFailsTheLogon)
{
    // Without a greeting the connection opens but nothing follows, so the logon can end only by
    // its time limit. That limit is at least 60 s, measured on the test clock, which lives just
    // for this block.
    server.greeting.clear();
    {
        const TestClock clock;
        Copy();
        EXPECT_EQ(desktop.messages, QStringList{kLogonFailed});
        EXPECT_GE(clock.Now(), 60s);
    }

    StartWith("127.0.0.1:1");
    Copy();
    EXPECT_EQ(desktop.messages, QStringList{kLogonFailed});

    // An empty address, one with a scheme and one with a port above 65535. The log must hold a
    // single line, naming the setting and the preferences file, so not even the "Connecting" line
    // appears.
    for (const QString address : {"", "ftp://127.0.0.1/", "127.0.0.1:99999"}) {
        StartWith(address);
        EXPECT_THAT(Copy(),
                    ElementsAre(AllOf(Has("\"FTPServer\""), Has(PreferencesFolder() + "ZMRUtilPrefs"))));
        EXPECT_EQ(desktop.messages, QStringList{kLogonFailed});
    }
}

TEST_F(Update, ACutTransferLeavesNothingBehindAndTheNotesComeAllTheSame)
{
    // The handler holds this by reference, so assigning it later changes which transfers are cut:
    // one name cuts that file, "*" cuts both.
    QString cut = kNew;
    server.On("RETR", [&](const QString& name) {
        if (name != cut && cut != "*")
            return server.Serve(server.files[name]);
        server.Reply("150 Here it comes");
        // Four bytes arrive and the data connection closes as it would after a whole file; the 426
        // reply is what tells the two apart.
        server.SendData(server.files[name].left(4));
        server.CloseData();
        server.Reply("426 Cut");
    });
    QStringList lines = Copy();
    EXPECT_TRUE(lines.contains("Unable to copy file \"ZMR700FP0215.hex\""));
    // The filter catches the line of a single file as well as the total, so this also proves that
    // the cut file is not counted.
    EXPECT_EQ(lines.filter("Copied"),
              QStringList({"Copied \"zmrfwnotes.rtf\" from Varnholt",
                           "Copied 1 files from Varnholt to \"" + Globals::m_FolderPath + '"'}));
    EXPECT_EQ(FirmwareFolderNames(), QStringList({kOld, kNotes}));
    EXPECT_EQ(Notes(), "new notes");

    // A cut release note leaves the earlier one.
    AddFirmwareFile(kNotes, "old notes");
    cut = "*";
    lines = Copy();
    EXPECT_EQ(lines.filter("Unable to copy file").size(), 2);
    // With nothing stored there is no total either, not even one of 0 files.
    EXPECT_EQ(lines.filter("Copied"), QStringList());
    ExpectFolderUntouched();
}

// A file that arrives whole but fails verification is deleted and fetched again, up to three
// times; one that is too long is given up at once.
TEST_F(Update, AFileThatCannotBeLoadedIsTriedThreeTimesAndOnePastTheBoundOnce)
{
    const QString copiedNotes = "Copied 1 files from Varnholt to \"" + Globals::m_FolderPath + '"';
    const std::pair<QByteArray, QString> unloadable[] = {
        {"<html>", "Expected start character \":\" not found"},
        {FirmwareFileWithABlockTwice("02.15"),
         "ZMR firmware file refused: two blocks cover the same bytes at address x840"}};
    // The second round expects the notes to be copied again although the first has stored them:
    // 02.15 is still missing from the folder, and the notes come along with it.
    for (const auto& [file, reason] : unloadable) {
        server.files[kNew] = file;
        const QStringList lines = Copy();
        const QStringList verdict = {reason, "\"ZMR700FP0215.hex\" verification failed",
                                     "Deleted file \"ZMR700FP0215.hex\""};
        // Takes three lines from the first reason onwards, so reason, verdict and deletion must
        // follow each other directly. The counts below then show three such tries and a single
        // closing failure.
        EXPECT_EQ(lines.mid(lines.indexOf(reason), 3), verdict) << reason.toStdString();
        EXPECT_EQ(lines.count(verdict[1]), 3);
        EXPECT_EQ(lines.count(verdict[2]), 3);
        EXPECT_EQ(lines.count("Unable to copy file \"ZMR700FP0215.hex\""), 1);
        EXPECT_EQ(lines.filter("files from"), QStringList{copiedNotes});
        EXPECT_EQ(FirmwareFolderNames(), QStringList({kOld, kNotes}));
        EXPECT_EQ(window->MCUavailableText->text(), "02.14");
    }

    // One byte past the bound. The commands are cleared first, so the single RETR counted is the
    // one of this press.
    server.files[kNew] = QByteArray(kMostFileBytes + 1, ':');
    server.commands.clear();
    const QStringList lines = Copy();
    EXPECT_EQ(server.commands.filter("RETR " + kNew).size(), 1);
    EXPECT_EQ(lines.count("Unable to copy file \"ZMR700FP0215.hex\""), 1);
    EXPECT_EQ(lines.filter("files from"), QStringList{copiedNotes});
    EXPECT_EQ(FirmwareFolderNames(), QStringList({kOld, kNotes}));
}

TEST_F(Update, ALocalFileThatCannotBeLoadedNeverCountsAndGivesWayToASoundOne)
{
    const QString refused = "ZMR firmware file refused: two blocks cover the same bytes at address x840";
    const QString passedOver = "\"ZMR700FP0215.hex\" is passed over, since it cannot be loaded: " + refused;
    const QByteArray unloadable = FirmwareFileWithABlockTwice("02.15");
    // The broken file bears the highest version in the folder, so it would be chosen if names
    // alone decided.
    AddFirmwareFile(kNew, unloadable);
    server.listings["/ZMR/firmware"] = "ZMR700FP0214.hex\r\n";
    Start();
    EXPECT_EQ(Log().count(passedOver), 1);
    EXPECT_EQ(window->MCUavailableText->text(), "02.14");

    // Where the server has no sound file of its own, the next older one of the folder counts.
    QStringList lines = Copy();
    EXPECT_TRUE(lines.contains("Your folder has the most recent ZMR firmware files from Varnholt."));
    EXPECT_EQ(window->MCUavailableText->text(), "02.14");
    // A copy that brings no replacement must leave the unloadable file as it is, byte for byte.
    EXPECT_EQ(ReadWholeFile(Globals::m_FolderPath + kNew), unloadable);

    // The server's sound file takes the place of the unloadable one.
    server.listings["/ZMR/firmware"] = "ZMR700FP0214.hex\r\nZMR700FP0215.hex\r\n";
    lines = Copy();
    // The second file is the release notes, which are fetched although this listing does not name
    // them.
    EXPECT_EQ(lines.filter("Copied 2 files").size(), 1);
    EXPECT_EQ(FirmwareFolderNames(), QStringList({kOld, kNew, kNotes}));
    EXPECT_EQ(ReadWholeFile(Globals::m_FolderPath + kNew), server.files[kNew]);
    EXPECT_EQ(window->MCUavailableText->text(), "02.15");
    // Counted over the whole log: the refusal was reported at the start, and neither copy has
    // repeated it.
    EXPECT_EQ(Log().count("is passed over"), 1);
}

TEST_F(Update, OnlyStoredFilesAreCounted)
{
    // The listing still names the notes, but there is no file behind the name, so that transfer
    // fails and the total stays at one.
    server.files.remove(kNotes);
    EXPECT_EQ(Copy().filter("Copied 1 files").size(), 1);
    EXPECT_EQ(Notes(), "old notes");
}

TEST_F(Update, TheClosingIdentificationWaitsForARestoreBegunMeanwhile)
{
    const TempFolder folder;
    // The save and the later restore both take their path from here, so the file must be written
    // before the download begins.
    desktop.chosenPath = folder.Path("a.ZMRConfig");
    ShowTab(kConfigurationTab);
    Click(window->SaveConfig);
    ShowTab(kFirmwareTab);

    port->written.clear();
    server.On("RETR", [&](const QString& name) {
        server.Serve(server.files[name]);
        // The notes come last, so the restore begins while the copy is still under way and has
        // only its closing steps left.
        if (name == kNotes) {
            ShowTab(kConfigurationTab);
            Click(window->RestoreConfig);
        }
    });
    const QStringList lines = Copy();
    EXPECT_TRUE(lines.contains("Configuration was restored"));
    EXPECT_EQ(lines.filter("Copied 2 files").size(), 1);
    // Both are first occurrences in the traffic since it was cleared, so no identification may
    // slip in ahead of the restore's commands.
    EXPECT_GT(port->written.indexOf(";^BN;"), port->written.indexOf("^rpm;"));
}

TEST_F(Update, AFolderChosenMeanwhileDoesNotChangeWhatIsNew)
{
    const TempFolder empty;
    desktop.chosenPath = empty.Path();
    // The folder is switched while the listing is under way. Against the empty folder 02.14 would
    // be new; against the one in use at the press it is not, so nothing may be fetched.
    server.On("NLST", [&](const QString&) {
        Click(window->Browse);
        server.Serve("ZMR700FP0214.hex\r\n");
    });
    Copy();
    EXPECT_EQ(server.commands.filter("RETR"), QStringList());
}

TEST_F(Update, TheLogNamesTheFolderThatTheFilesGoInto)
{
    // Kept as a copy, since the Browse click below changes the global path.
    const QString folder = Globals::m_FolderPath;
    const TempFolder other;
    desktop.chosenPath = other.Path();
    server.On("NLST", [&](const QString&) {
        Click(window->Browse);
        server.Serve(server.listings["/ZMR/firmware"]);
    });
    EXPECT_TRUE(Copy().contains("Copying files to \"" + folder + '"'));
    EXPECT_EQ(NamesIn(folder), QStringList({kOld, kNew, kNotes}));
    EXPECT_EQ(other.Names(), QStringList());
}

TEST_F(Update, ClosingTheWindowEndsADownloadQuietly)
{
    server.On("RETR", [&](const QString&) {
        // The data connection is never closed, so the download is still waiting when the timer
        // fires in its event loop and quits the window.
        server.Reply("150 Here it comes");
        server.SendData(":10");
        QTimer::singleShot(20ms, window, [&] { window->Menus->FileQuit->trigger(); });
    });
    port->written.clear();
    Copy();
    EXPECT_EQ(desktop.messages, QStringList());
    // Nothing was sent, so the closing identification is left out once the window is going.
    EXPECT_EQ(port->written, "");
    ExpectFolderUntouched();
}

TEST_F(Update, TheCurlRoadEndsWithTheSameReport)
{
    const TempFolder remote;
    remote.Write("ZMR/firmware/" + kNew, FirmwareFile("02.15"));
    const RealFtpServer realServer(remote.Path());
    StartWith(QString("127.0.0.1:%1").arg(realServer.Port()));
    // Without its power button pressed the amplifier reports that it is waiting, which is why the
    // identification line below gives no version.
    amplifier.CyclePower();

    const StatusLines log;
    // Called directly instead of through the button. The remote folder holds no notes, hence the
    // total of one file.
    window->DoDownLoad();
    EXPECT_EQ(
        log.lines.last(3),
        QStringList({"Copied 1 files from Varnholt.",
                     "ZMR waiting for power button or firmware load. RS-232 speed 38400 bit/s", "Ready"}));
    EXPECT_EQ(window->MCUavailableText->text(), "02.15");
}

} // namespace
} // namespace zmr::test
