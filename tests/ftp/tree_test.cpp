// Tree operations, against a server whose listings and paths cannot be trusted.

#include "ftp/fixture.h"

namespace zmr::test {
namespace {

// A listing line in the Unix form up to and including the blank before the name, so that a test
// can append the name it wants. Used alone, it is an entry with an empty name.
const QByteArray kFile = "-rw-r--r-- 1 u g 1 Jan 15 12:34 ";
const QByteArray kFolder = "drwxr-xr-x 1 u g 1 Jan 15 12:34 ";

class FtpTree : public ScriptedTest {
protected:
    void SetUp() override
    {
        ScriptedTest::SetUp();
        // Set here and not in Walk(), so a test that changes the server path keeps its change
        // through later walks.
        session.SetServerDirectoryPathName("/a");
    }

    /// Starts in the server's directory "/a" and the local folder.
    QString Walk(const Starter& start)
    {
        // Several walks can run within one test, and an earlier one may have ended in another
        // directory, so the server's place is put back before the start.
        server.directory = "/a";
        session.SetLocalDirectoryPathName(local.Path());
        return Run(start);
    }

    void AnswerPwdWith(QList<QByteArray> paths)
    {
        // The handler outlives this call and cannot change what it captured by value, so the paths
        // it uses up sit behind a shared pointer. takeFirst() needs a path to be left: the list
        // must hold one for each PWD that the walk sends before it ends.
        auto left = std::make_shared<QList<QByteArray>>(std::move(paths));
        server.On("PWD", [this, left](const QString&) { server.Reply("257 " + left->takeFirst()); });
    }

    void ExpectNothingTouched()
    {
        EXPECT_THAT(Wire(), Not(testing::AnyOf(Has("RETR"), Has("DELE"), Has("RMD"))));
    }
};

TEST_F(FtpTree, TheWalkWaitsForAListingThatItsReplyHasOvertaken)
{
    // Both replies go out at once while the listing's data is held back, so the 226 arrives before
    // the data it reports as done.
    server.Answer("LIST", "150 Here\r\n226 Done already");
    server.directory = "/a";
    session.DeleteDir();
    // Without this wait the data could arrive before the 226 was read, and the overtaking would go
    // untested.
    ASSERT_TRUE(WaitUntil([&] { return reports->trace.contains("226 Done already"); }));
    server.SendData(kFile + "late");
    server.CloseData();
    EXPECT_EQ(Outcome(), Ok("The directory has been deleted."));
    // A walk that took the 226 for the end of the listing would see an empty directory, and the
    // DELE would be absent.
    EXPECT_EQ(Wire(), "PASV|PWD|LIST -a|DELE /a/late|CDUP|RMD /a");
}

TEST_F(FtpTree, AFileWhoseDataEndsWithinTheDrainsPauseLeavesNoPauseToTheNext)
{
    // The last file is fetched first, and its data ends after the server's 226 and the drain's first NOOP.
    server.listings["/a"] = kFile + "one\r\n" + kFile + "two";
    // The file "two" gets its replies without data and "one" gets no answer here, so the test
    // itself decides when each transfer goes on.
    server.On("RETR", [this](const QString& path) {
        if (path == u"/a/two")
            server.Reply("150 Here\r\n226 Sent");
    });
    server.directory = "/a";
    session.GetDir();
    // The reply to the NOOP shows that the drain is under way. Data sent earlier could end the
    // transfer before it came to a pause.
    ASSERT_TRUE(WaitUntil([&] { return reports->trace.contains("200 Nothing"); }));
    server.SendData("2");
    server.CloseData();
    ASSERT_TRUE(WaitForCommand("RETR /a/one"));
    // Gives a pause left over from "two" the chance to run out while "one" is still waiting for
    // its reply.
    clock.Advance(500ms);
    server.Serve("1");
    EXPECT_EQ(Outcome(), kTreeDone);
    EXPECT_EQ(server.commands.count("RETR /a/one"), 1);
    EXPECT_EQ(local.Read("a/two"), "2");
}

TEST_F(FtpTree, ADosListingGivesItsNamesWithTheirBlanksAndItsDotsAreNotEntries)
{
    // IIS lists the dots, and ProFTPD's Windows style writes no AM or PM.
    const QByteArray iisFolder = "12-01-24  10:00AM       <DIR>          ";
    const QByteArray proftpdFile = "12-29-26  07:45                    5 ";
    // The third folder's name is a blank and two dots. A reader that trimmed names would take it
    // for the parent directory and miss the file inside it.
    server.listings["/a"] = iisFolder + ".\r\n" + iisFolder + "..\r\n" + iisFolder + " ..\r\n" + proftpdFile +
                            " lead.txt\r\n" + proftpdFile + "a.hex\r\n";
    server.listings["/a/ .."] = iisFolder + ".\r\n" + iisFolder + "..\r\n" + proftpdFile + "  in";
    const QMap<QString, QByteArray> files{
        {"/a/ lead.txt", "lead"}, {"/a/a.hex", "hex"}, {"/a/ ../  in", "in"}};
    for (const auto [path, content] : files.asKeyValueRange())
        server.files[path] = content;
    EXPECT_EQ(Walk(&Session::GetDir), kTreeDone);
    // mid(1) drops the leading slash, so "/a/a.hex" is looked for as "a/a.hex" below the local
    // folder.
    for (const auto [path, content] : files.asKeyValueRange())
        EXPECT_EQ(local.Read(path.mid(1)), content) << path.toStdString();
    EXPECT_THAT(local.Names("a"), ElementsAre(" ..", " lead.txt", "a.hex"));
}

TEST_F(FtpTree, ALinkThatBreaksOffIsNotSkipped)
{
    server.listings["/a"] = "lrwxrwxrwx 1 u g 1 Jan 15 12:34 link -> x";
    // The 150 says that the transfer has begun, so the 550 after it is a failed download and ends
    // the walk, although the entry is a link.
    server.Answer("RETR", "150 Here\r\n550 Read error");
    EXPECT_EQ(Walk(&Session::GetDir), Refused("550 Read error"));
}

TEST_F(FtpTree, AnEntryWithoutAUsableNameEndsTheWalk)
{
    // Names that lead out of the folder, an empty name, and one with a null byte. The length 3 is
    // needed because QByteArray would otherwise stop at the null and hold just "a".
    const QList<QByteArray> unusable{kFile + "../escape", kFile + "..", kFile, kFolder + "/etc",
                                     kFile + QByteArray("a\0b", 3)};
    // Forms that the reader does not know, and lines of a known form that name no file, directory or link.
    const QList<QByteArray> unreadable{"2024-01-15  12:34  1234 a.txt",
                                       "-rw-r--r-- 1 u g 1 2024-01-15 12:34 strange date",
                                       "+i8388621.48594,m825718503,r,s7,\ta",
                                       "type=file;size=7;modify=20240203100000; a",
                                       " " + kFile + "indented",
                                       "01-15-04  12:34PM        <DIR>          ..",
                                       "total 24 files",
                                       "total.txt",
                                       "prw-r--r-- 1 u g 0 Jan 15 12:34 pipe",
                                       "-rw-r--r-- 1 u g 5 Jan 15 "};
    const QList<std::pair<QList<QByteArray>, QString>> cases{
        {unusable, "Error: No usable name in the directory list: %1"},
        {unreadable, R"(Error: Cannot read this line of the directory list: "%1")"}};
    for (const auto& [lines, text] : cases) {
        for (const QByteArray& line : lines) {
            // The sound file gives a hasty walk something to fetch or delete. Files are taken from
            // the end of the list, so it would be reached before the bad line.
            server.listings["/a"] = line + "\r\n" + kFile + "sound";
            for (const Starter start : {&Session::GetDir, &Session::DeleteDir})
                EXPECT_EQ(Walk(start), text.arg(QString::fromLatin1(line)));
        }
    }
    ExpectNothingTouched();
}

TEST_F(FtpTree, ADirectoryThatIsNotTheExpectedOneEndsTheWalk)
{
    struct Case {
        Starter start;
        QList<QByteArray> paths;
        QString outcome;
    };
    // The paths answer the walk's PWDs in turn. In the second case the walk has entered "s" but is
    // still told "/a". In the third, "/a/" passes for "/a" and "/a/s" is right, but the PWD after
    // the return from "s" gives "/b" where "/a" is due. The case "/A" shows that letter case
    // counts.
    const QList<Case> cases{
        {&Session::GetDir, {"no quotes"}, "NEXTPORT oops "},
        {&Session::GetDir, {R"("/a")", R"("/a")"}, "NEXTPORT oops /a"},
        {&Session::GetDir, {R"("/a/")", R"("/a/s")", R"("/b")"}, "NEXTSUBDIR oops /b"},
        {&Session::DeleteDir, {R"("/A")"}, "oops /A"},
        {&Session::DeleteDir, {R"("/a")", R"("/elsewhere")"}, "oops /elsewhere"},
        {&Session::StartDeleteDir, {R"("/home/a")"}, "oops /home/a"},
    };
    // The folder makes a walk go down and come back, which is what calls for the second and third
    // PWD.
    server.listings["/a"] = kFolder + "s";
    for (const Case& walk : cases) {
        AnswerPwdWith(walk.paths);
        EXPECT_EQ(Walk(walk.start), walk.outcome);
    }
    ExpectNothingTouched();
}

TEST_F(FtpTree, ADeleteNeedsItsDirectoryNamed)
{
    session.SetServerDirectoryPathName("");
    for (const Starter start : {&Session::DeleteDir, &Session::StartDeleteDir})
        EXPECT_EQ(Walk(start), "Error: No directory to delete was given.");
    // StartDeleteDir logs on for itself, so a count still at 1 shows that it was refused before it
    // opened a connection.
    EXPECT_EQ(server.connections, 1);
    ExpectNothingTouched();

    // The root counts as a named directory. Its file must come out as "/f" and not "//f", and the
    // "|QUIT" in the pattern pins the RMD to "/" itself.
    server.listings["/"] = kFile + "f";
    session.SetServerDirectoryPathName("/");
    EXPECT_EQ(Walk(&Session::StartDeleteDir), Ok("The directory has been deleted."));
    EXPECT_THAT(Wire(), Has("|DELE /f|CDUP|RMD /|QUIT"));
}

TEST_F(FtpTree, ADownloadSkipsNeitherARefusedFileNorAFolderThatCannotBeMade)
{
    // The listing names a file that the server does not hold. The empty folder afterwards shows
    // that the refusal leaves no local file behind.
    server.listings["/a"] = kFile + "refused";
    EXPECT_EQ(Walk(&Session::GetDir), Refused("550 No such file"));
    EXPECT_THAT(local.Names("a"), IsEmpty());

    server.listings["/a"] = kFolder + "s";
    local.Write("a/s", "a file is in the way");
    EXPECT_EQ(Walk(&Session::GetDir), "Error writing local file: s");

    session.SetLocalDirectoryPathName(local.Path("missing/"));
    // Run() and not Walk(), because Walk() would set the local folder back. The parent is missing,
    // so even the top folder "a" cannot be made.
    EXPECT_EQ(Run(&Session::GetDir), "Error writing local file: a");
}

TEST_F(FtpTree, AnUploadNeedsAFolderAndMakesADirectoryOnlyOnce)
{
    // Serves twice: as a path that is not a folder, and through its folder "sub" as the tree for
    // the last upload.
    const QString file = local.Write("sub/file", "x");
    session.SetLocalDirectoryPathName(file);
    for (const Starter start : {&Session::PutDir, &Session::StartPutDir})
        EXPECT_EQ(Run(start), "Cannot find this path: " + file);
    EXPECT_EQ(Wire(), "");

    server.Answer("CWD", "550 Never");
    session.SetServerDirectoryPathName("");
    EXPECT_EQ(Walk(&Session::StartPutDir), Refused("550 Never"));
    // The first refused CWD leads to an MKD and the second ends the upload, so a server that keeps
    // refusing cannot make it loop. As no server directory is set, no CWD comes between the logon
    // and TYPE I.
    EXPECT_EQ(Wire(), "USER operator|PASS open sesame|TYPE I|PASV|CWD sub|MKD sub|CWD sub");
}

} // namespace
} // namespace zmr::test
