// What each operation says to a server that behaves well, command for command.

#include "ftp/fixture.h"

namespace zmr::test {
namespace {

// One operation with what it should send and report. Both tests below go through the same rows, so
// a new row is also run with a refusal at each of its commands before QUIT.
struct WireCase {
    // The name that GetFTPSessionType() gives after the run. Prepare() reads it too: a name that
    // starts with "PutDir" gets the folder "tree" as its local folder.
    const char* type;
    Starter start;
    /// "LINK+n" is PASV, or PORT with the nth port after the first; "LOGON" is USER and PASS.
    QString commands;
    QString success;
};

const QString kTreeDownload = "LINK+0|CWD /a|PWD|LIST -a|TYPE I|LINK+1|RETR /a/g|TYPE I|LINK+2|RETR /a/f|"
                              "LINK+3|CWD /a/s|PWD|LIST -a|TYPE I|LINK+4|CDUP|PWD|CDUP";
// Continues after a LINK+0 that the rows put in front, so its own link has the number 1. A
// directory is left with CDUP before its RMD.
const QString kTreeDelete =
    "PWD|LIST -a|DELE /a/g|DELE /a/f|LINK+1|CWD /a/s|PWD|LIST -a|CDUP|RMD /a/s|PWD|CDUP|RMD /a";
// LINK+0 comes twice because the port stays the same until STOR has used it. The "./" keeps a
// leading "~" from being read as a home directory. The CWD succeeds, so no MKD is sent.
const QString kTreeUpload = "TYPE I|LINK+0|CWD ./~s|LINK+0|STOR ./~f|LINK+1|CDUP|LINK+1|CDUP";

// Must stand below the strings it uses, since objects in one source file are initialized in order.
// Rows with both LOGON and QUIT bring a session of their own, the others use the logon made by
// Prepare(). Of the queued "f" and "g", "g" is taken first, hence RNFR g and RNTO f. REST 5 is the
// length of the local file "12345".
const QList<WireCase> kCases{
    {"Logon", &Session::Logon, "LOGON", "Connected to Varnholt server."},
    {"Logoff", &Session::Logoff, "QUIT", "Logoff Complete."},
    {"ChangeDir", &Session::ChangeDir, "CWD /a", "Directory Change Complete."},
    {"ParentDir", &Session::ParentDir, "CDUP", "Directory Change Complete."},
    {"MakeDir", &Session::MakeDir, "MKD /a", "Directory Created."},
    {"RemoveDir", &Session::RemoveDir, "RMD /a", "Empty Directory Removed."},
    {"GetWorkingDir", &Session::GetWorkingDir, "PWD", "The working directory has been transferred."},
    {"ChmodSingleFile", &Session::ChmodSingleFile, "SITE CHMOD 644 g", "Chmod Command Complete."},
    {"SITECommand", [](Session& s) { s.SITECommand("IDLE"); }, "SITE IDLE", "FTP SITE command complete"},
    {"DirectCommand", [](Session& s) { s.DirectCommand("MKD x"); }, "MKD x", "FTP Direct Command complete"},
    {"AbortTransfer", &Session::AbortTransfer, "ABOR", "Transfer Aborted"},
    {"GetStatus", &Session::GetStatus, "LINK+0|STAT", "System information received."},
    {"GetSystemInfo", &Session::GetSystemInfo, "LINK+0|SYST", "System information received."},

    {"GetDirListImmediate", &Session::GetDirList, "LINK+0|PWD|LIST -a",
     "The file list has been transferred."},
    {"GetDirList", &Session::StartGetDirList, "LOGON|CWD /a|TYPE A|LINK+0|PWD|LIST -a|QUIT",
     "The file list has been transferred."},
    {"GetSingleFile", &Session::GetSingleFile, "LINK+0|TYPE I|RETR g", "File Transfer Complete."},
    {"RestartGetSingleFile", &Session::RestartGetSingleFile, "LINK+0|TYPE I|REST 5|RETR g",
     "File Transfer Complete."},
    {"GetFile", &Session::StartGetFile, "LOGON|CWD /a|LINK+0|TYPE I|RETR g|LINK+1|TYPE I|RETR f|QUIT",
     "File Transfer Complete."},
    {"GetDirImmediate", &Session::GetDir, kTreeDownload, "Directory Transfer Complete."},
    {"GetDir", &Session::StartGetDir, "LOGON|TYPE A|" + kTreeDownload + "|QUIT",
     "Directory Transfer Complete."},

    {"PutSingleFile", &Session::PutSingleFile, "TYPE I|LINK+0|STOR g", "File Transfer Complete."},
    {"RestartPutSingleFile", &Session::RestartPutSingleFile, "TYPE I|LINK+0|SIZE g|REST 2|STOR g",
     "File Transfer Complete."},
    {"PutFile", &Session::StartPutFile, "LOGON|CWD /a|TYPE I|LINK+0|STOR g|LINK+1|STOR f|QUIT",
     "File Transfer Complete."},
    {"PutDirImmediate", &Session::PutDir, kTreeUpload, "Directory Transfer Complete."},
    {"PutDir", &Session::StartPutDir, "LOGON|CWD /a|" + kTreeUpload + "|QUIT",
     "Directory Transfer Complete."},

    {"DeleteSingleFile", &Session::DeleteSingleFile, "LINK+0|TYPE I|DELE g", "File has been deleted."},
    {"DeleteFile", &Session::StartDeleteFile, "LOGON|CWD /a|LINK+0|TYPE I|DELE g|LINK+1|TYPE I|DELE f|QUIT",
     "File has been deleted."},
    {"DeleteDirImmediate", &Session::DeleteDir, "LINK+0|" + kTreeDelete, "The directory has been deleted."},
    {"DeleteDir", &Session::StartDeleteDir, "LOGON|TYPE A|LINK+0|CWD /a|" + kTreeDelete + "|QUIT",
     "The directory has been deleted."},
    {"RenameSingleFile", &Session::RenameSingleFile, "RNFR g|RNTO f", "File Rename Complete."},
    {"RenameFile", &Session::StartRenameFile, "LOGON|CWD /a|LINK+0|TYPE I|RNFR g|RNTO f|QUIT",
     "File Rename Complete."},
};

// The parameter chooses the kind of data link: true for passive, false for active.
class FtpWire : public ScriptedTest, public testing::WithParamInterface<bool> {
protected:
    /// Logs on anew, in the directory "/a" and with "f" and then "g" queued.
    void Prepare(const WireCase& wire)
    {
        // The case before may have logged off. A failed ASSERT leaves just this function, and the
        // calling test goes on.
        ASSERT_EQ(Run(&Session::Logon), kConnected);
        // Read and dropped, so that the logon's commands do not turn up in the comparison after
        // the operation.
        Wire();
        server.directory = "/a";
        server.listings["/a"] = "-rw-r--r-- 1 u g 1 Jan 15 12:34 f\r\n"
                                "drwxr-xr-x 1 u g 1 Jan 15 12:34 s\r\n"
                                "-rw-r--r-- 1 u g 1 Jan 15 12:34 g\r\n";
        // Single files are asked for by bare name and tree walks use full paths, so both files are
        // held under both.
        server.files = {{"f", "x"}, {"g", "x"}, {"/a/f", "x"}, {"/a/g", "x"}};
        // Two of the local file's five bytes count as already sent, so the restarted upload says
        // REST 2.
        server.Answer("SIZE", "213 2");
        for (const char* name : {"f", "g"})
            local.Write(name, "12345");
        // Kept in a folder of its own, so that the tree upload does not pick up "f" and "g".
        local.Write("tree/~s/~f", "");

        session.PassiveMode = GetParam();
        // Active links count up from this port. Without the reset, the second case would no longer
        // match its LINK+n numbers.
        session.DataPort = firstPort;
        session.ShowInvisible = true;
        session.ChmodMask = "644";
        session.SetServerDirectoryPathName("/a");
        session.SetLocalDirectoryPathName(local.Path(QString(wire.type).startsWith("PutDir") ? "tree/" : ""));
        // An operation refused halfway can leave names in the queue, and the next one would
        // transfer them too.
        session.ClearFileNames();
        Queue({"f", "g"});
    }

    QString Expanded(QString commands) const
    {
        // With a first port of 5000, LINK+1 becomes "PORT 127,0,0,1,19,137", as 5001 is 19 * 256 +
        // 137. The number must be a single digit, because replacing LINK+1 would also eat the
        // start of LINK+10, and a LINK without a number would keep the loop running.
        for (int port = firstPort; commands.contains("LINK"); ++port) {
            const QString active = QString("PORT 127,0,0,1,%1,%2").arg(port / 256).arg(port % 256);
            commands.replace(QString("LINK+%1").arg(port - firstPort), GetParam() ? "PASV" : active);
        }
        return commands.replace("LOGON", "USER operator|PASS open sesame");
    }

    // Taken while the fixture is built, before Prepare() writes to DataPort, so it is the port
    // that the session starts out with.
    const quint16 firstPort = session.DataPort;
};

INSTANTIATE_TEST_SUITE_P(Ftp, FtpWire, testing::Bool(),
                         [](const auto& test) { return test.param ? "Passive" : "Active"; });

TEST_P(FtpWire, EachOperationSendsItsCommandsInOrder)
{
    for (const WireCase& wire : kCases) {
        SCOPED_TRACE(wire.type);
        Prepare(wire);
        EXPECT_EQ(Run(wire.start), Ok(wire.success));
        EXPECT_EQ(Wire(), Expanded(wire.commands));
        EXPECT_EQ(session.GetFTPSessionType(), wire.type);
    }
}

TEST_P(FtpWire, ARefusalOfAnyCommandIsTheLastWordAndAnError)
{
    for (const WireCase& wire : kCases) {
        const QStringList commands = Expanded(wire.commands).split(u'|');
        // The count runs from 1 and is the position of the refused command. The loop stops before
        // QUIT, so the row "Logoff", which is QUIT alone, is not run here.
        for (qsizetype count = 1; count <= commands.size() && commands[count - 1] != "QUIT"; ++count) {
            SCOPED_TRACE(testing::Message() << wire.type << ", command " << count);
            Prepare(wire);
            // Set after Prepare(), whose own logon must not be refused.
            server.refusedCommand = count;
            EXPECT_EQ(Run(wire.start), Refused("451 Refused on cue"));
            // The refused command is the last one sent, and not even a QUIT follows it.
            EXPECT_EQ(Wire(), commands.first(count).join(u'|'));
        }
    }
}

} // namespace
} // namespace zmr::test
