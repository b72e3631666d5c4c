// Single transfers, against a server that cuts, stalls and reorders them.

#include "ftp/fixture.h"
#include "ftp/steps/blocks.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <sys/ioctl.h>
#include <sys/resource.h>

#include <csignal>

namespace zmr::test {
namespace {

// Real time, not time on the tests' clock: ProgressAtRest measures it with a QDeadlineTimer, which
// clock.Advance does not move.
constexpr Millis kQuietAfterProgress = 100ms;

// Lets a test play the server step by step. A helper starts the transfer and returns once its
// request has arrived; the test then sends data, replies and the close itself, in the order it
// wants to try. The operation is still running meanwhile, and Outcome waits for its end.
class FtpTransfer : public ScriptedTest {
protected:
    QString RunOn(const QString& name, const Starter& start)
    {
        Queue({name});
        return Run(start);
    }

    /// Starts a download that the server answers with this text alone.
    void StartDownload(const QString& name, const QByteArray& reply = "150 Here")
    {
        server.Answer("RETR", reply);
        // Cleared first, so that the wait below cannot be satisfied by the RETR of an earlier
        // download.
        server.commands.clear();
        Queue({name});
        session.GetSingleFile();
        ASSERT_TRUE(WaitForCommand("RETR " + name));
    }

    /// Sends data, and waits until the client has taken it.
    void Deliver(const QByteArray& bytes)
    {
        // Cleared before sending, so that the report waited for can only come from data that is
        // still under way.
        reports->progress.clear();
        server.SendData(bytes);
        ASSERT_TRUE(WaitUntil([&] { return !reports->progress.isEmpty(); }));
    }

    /// Waits for three more NOOPs of a drain, letting its pace pass after each answer.
    void WaitForNoops()
    {
        server.commands.clear();
        const auto answered = [&] { return reports->trace.count("200 Nothing"); };
        const qsizetype goal = answered() + 3;
        ASSERT_TRUE(WaitUntil([&] {
            if (answered() >= goal)
                return true;
            // The clock moves only while the answer is the last line of the trace, that is, while
            // the client pauses. The next NOOP adds a line of its own, so one answer lets one pace
            // pass and the time-out is not used up by polling.
            if (reports->trace.last() == "200 Nothing")
                clock.Advance(steps::kDrainPace);
            return false;
        }));
    }

    /// Starts an upload to a server that reads only when the test makes it, at most so much at once.
    void StartUploadToASlowReader(const QByteArray& content, qint64 takenAtOnce)
    {
        local.Write("file", content);
        // The small read buffer leaves the rest in the system's queue, so that TCP holds the
        // client back. The blocked signals keep the server from reading on its own; bytes are
        // taken by ReadUpload or FinishUpload only.
        server.On("STOR", [this, takenAtOnce](const QString&) {
            server.Data().setReadBufferSize(takenAtOnce);
            server.Data().blockSignals(true);
            server.Reply("150 Send it");
        });
        Queue({"file"});
        session.PutSingleFile();
        ASSERT_TRUE(WaitForCommand("STOR file"));
    }

    void ReadUpload(qint64 most) { server.uploaded += server.Data().read(most); }

    /// The upload's last progress count.
    qint64 Sent() const { return reports->progress.isEmpty() ? 0 : reports->progress.last(); }

    /// What has reached the server: read, in its socket, or in its system's queue.
    qint64 Arrived()
    {
        int unread = 0; // nothing once the server has seen the end
        // FIONREAD tells how many bytes wait unread in the system's queue. A closed socket has the
        // descriptor -1 and is not asked.
        if (const qintptr descriptor = server.Data().socketDescriptor(); descriptor >= 0) {
            EXPECT_EQ(ioctl(int(descriptor), FIONREAD, &unread), 0);
        }
        return server.uploaded.size() + server.Data().bytesAvailable() + unread;
    }

    /// Holds once the progress reports have been at rest for a while: they come a little after the count.
    std::function<bool()> ProgressAtRest()
    {
        // The returned function keeps its own state, so a new wait needs a new call. The start
        // value -1 equals no count, which makes the first poll set the timer; a default
        // QDeadlineTimer already counts as expired and would report rest at once.
        return [this, last = qint64{-1}, quiet = QDeadlineTimer()]() mutable {
            if (Sent() != last) {
                last = Sent();
                quiet.setRemainingTime(kQuietAfterProgress);
            }
            return quiet.hasExpired();
        };
    }

    /// The server reads the rest and confirms it.
    void FinishUpload(const QByteArray& content)
    {
        // The end of the connection is looked for by polling, since the socket's signals may be
        // blocked. The confirmation follows only after it, as a server can confirm a file only
        // once it has all of it.
        ASSERT_TRUE(WaitUntil([&] {
            server.uploaded += server.Data().readAll();
            return server.Data().state() == QAbstractSocket::UnconnectedState;
        }));
        server.Reply("226 Stored");
        EXPECT_EQ(Outcome(), kFileDone);
        EXPECT_EQ(server.uploaded, content);
    }
};

TEST_F(FtpTransfer, ADownloadNeedsBothTheReplyAndTheClose)
{
    local.Write("file", "earlier");
    // The final reply comes before the data and without a close. The client must keep asking with
    // NOOPs and still take what arrives, and the old file stays untouched until both the reply and
    // the close are there.
    StartDownload("file", "150 Here\r\n250 Done already");
    WaitForNoops();
    Deliver("late ");
    WaitForNoops();
    EXPECT_EQ(local.Read("file"), "earlier");
    server.SendData("data");
    server.CloseData();
    EXPECT_EQ(Outcome(), kFileDone);
    EXPECT_EQ(local.Read("file"), "late data");

    StartDownload("file");
    Deliver("cut short");
    // Ends only the server's sending direction. The client has to close its own side without
    // waiting for the reply, or both would wait for each other.
    SocketHold(server.Data().socketDescriptor()).FinishSending();
    ASSERT_TRUE(WaitUntil([&] { return server.Data().state() == QAbstractSocket::UnconnectedState; }))
        << "the server waits for the client's close before it replies";
    server.Reply("451 Disk error");
    EXPECT_EQ(Outcome(), Refused("451 Disk error"));
    // After the refusal the file from the first download is still whole, and the data that was cut
    // short leaves no partial file.
    EXPECT_EQ(local.Read("file"), "late data");
    EXPECT_THAT(local.Names(), ElementsAre("file"));
}

TEST_F(FtpTransfer, OnlyDataKeepsADrainAliveAndThePartialFileCanBeRestarted)
{
    // Only a useful amount of data counts: a trickle does not.
    StartDownload("file", "226 Done, they say");
    // The least amount that counts as headway. The second round passes only because a piece of
    // this size restarted the count in each round; the single "y" afterwards does not, so one more
    // second brings the time-out.
    const QByteArray piece(FTPDataSocket::kLeastHeadwayBytes, 'x');
    for (int round = 0; round < 2; ++round) {
        Deliver(piece);
        const Micros heard = clock.Now();
        WaitForNoops();
        // WaitForNoops has moved the clock by an amount unknown here, so the step is computed: it
        // ends one second before the time-out counted from the last piece.
        clock.Advance(heard + session.Timeout - 1s - clock.Now());
    }
    Deliver("y");
    clock.Advance(1s);
    EXPECT_EQ(Outcome(), kTimedOut);
    EXPECT_EQ(local.Read("file"), piece + piece + "y");

    server.On("RETR", [&](const QString&) { server.Serve("three"); });
    EXPECT_EQ(RunOn("file", &Session::RestartGetSingleFile), kFileDone);
    // Two pieces of 1024 bytes and the "y" make 2049, the offset from which the restart asks.
    EXPECT_EQ(Wire(), "PASV|TYPE I|REST 2049|RETR file");
    EXPECT_EQ(local.Read("file"), piece + piece + "ythree");
}

TEST_F(FtpTransfer, ADrainAsksAtItsPaceAndEndsAsSoonAsTheDataDoes)
{
    // On a slow line the server has handed all to its system, which still sends it.
    StartDownload("file", "150 Here\r\n226 Sent");
    const auto noops = [&] { return server.commands.count("NOOP"); };
    // Counts what the client has sent, as its trace shows it immediately. The server's own count
    // lags until the event loop has delivered the command, so it would not prove that nothing was
    // sent.
    const auto sent = [&] { return reports->trace.count("FORCENOOP"); };
    QByteArray content;
    for (int noop = 1; noop <= 3; ++noop) {
        ASSERT_TRUE(WaitUntil([&] { return reports->trace.count("200 Nothing") >= noop; }));
        // Ten deliveries follow an answered NOOP. Had arriving data prompted another NOOP, the
        // count below would be ahead of the round.
        for (int size = 100; size < 110; ++size) {
            const QByteArray piece = Noise(size);
            content += piece;
            Deliver(piece);
        }
        EXPECT_EQ(noops(), noop) << "asked again while data came";
        clock.Advance(450ms);
        EXPECT_EQ(sent(), noop) << "asked again within 450 ms of the answer";
        clock.Advance(50ms);
        EXPECT_EQ(sent(), noop + 1) << "not asked again 500 ms after the answer";
    }
    ASSERT_TRUE(WaitUntil([&] { return reports->trace.count("200 Nothing") >= 4; }));
    // The clock stands still from here on, so the outcome must come from the close itself and not
    // from the end of the pause; there is no fifth NOOP.
    server.CloseData();
    ASSERT_TRUE(WaitUntil([&] { return !reports->outcomes.isEmpty(); })) << "the close does not end the wait";
    EXPECT_EQ(Outcome(), kFileDone);
    EXPECT_EQ(local.Read("file"), content);
    EXPECT_EQ(noops(), 4);
    EXPECT_THAT(reports->statuses, Contains("Get file ").Times(5));
}

TEST_F(FtpTransfer, ACancelWithinADrainsPauseLeavesNoPauseBehind)
{
    StartDownload("file", "150 Here\r\n226 Sent");
    ASSERT_TRUE(WaitUntil([&] { return reports->trace.contains("200 Nothing"); }));
    session.CancelFTPSession("");
    // Passes the whole pause that was running at the cancel. If it were still pending, it would go
    // on with an operation that has ended.
    clock.Advance(500ms);
    EXPECT_EQ(Outcome(), "");
}

TEST_F(FtpTransfer, AStalledDrainTimesOutAlthoughAllItsTimePassesWithinReports)
{
    StartDownload("file", "226 Done, they say");
    WaitForNoops();
    Globals::m_Verbose = true;
    // Makes each log line cost a second. After the one pace below, time moves only inside such
    // reports, so the session must notice the time-out although no time passes between them.
    const StatusSink slowLog(StatusSink::kActivityLog, [&](const QString&) { clock.Advance(1s); });
    clock.Advance(steps::kDrainPace);
    EXPECT_EQ(Outcome(), kTimedOut);
}

TEST_F(FtpTransfer, AResetIsNoCloseAndLeavesNothingToTheNextTransfer)
{
    StartDownload("file", "226 Sent");
    Deliver("half");
    // The 226 has already come, but a reset does not prove that the data is complete, so the
    // download fails all the same.
    server.ResetData();
    EXPECT_EQ(Outcome(), "Error while receiving the file: 207");

    server.Answer("LIST", "150 Here");
    session.GetDirList();
    ASSERT_TRUE(WaitForCommand("LIST"));
    Deliver("half");
    server.ResetData();
    EXPECT_EQ(Outcome(), "Error while receiving the directory list: 207");
    EXPECT_EQ(session.DirectoryFileList, "");

    // LIST had got its 150 but no final reply when the connection was reset. This late 426 belongs
    // to it and must not be taken by the listing that follows.
    server.Reply("426 The reply that was still owed");
    server.listings["/"] = "caf\xE9\r\n";
    session.UseNameList = true;
    EXPECT_EQ(Run(&Session::GetDirList), kListed);
    EXPECT_EQ(session.DirectoryFileList, "café\r\n");
}

TEST_F(FtpTransfer, ALocalFileThatCannotBeHadFailsBeforeTheRequest)
{
    local.Write("in/folder/file", "x");
    session.SetLocalDirectoryPathName(local.Path("in/"));
    // "folder/file" really exists in a subfolder and "../escape" would leave the local folder;
    // neither may be written through a file name. The others name a folder or nothing at all.
    for (const QString name : {"../escape", "folder/file", "folder", "..", ""})
        EXPECT_EQ(RunOn(name, &Session::GetSingleFile), "Error writing local file: " + name);
    EXPECT_EQ(RunOn("missing", &Session::RestartGetSingleFile), "Error writing local file: missing");
    EXPECT_EQ(RunOn("folder", &Session::PutSingleFile), "Cannot open file: folder");
    // An empty folder name must fail like a missing one, not fall back to the current directory.
    for (const QString& folder : {local.Path("missing/"), QString()}) {
        session.SetLocalDirectoryPathName(folder);
        EXPECT_EQ(RunOn("file", &Session::GetSingleFile), "Error writing local file: file");
    }
    EXPECT_THAT(Wire(), Not(testing::AnyOf(Has("RETR"), Has("REST"), Has("STOR"))));
    EXPECT_THAT(local.Names(), ElementsAre("in"));
    EXPECT_THAT(local.Names("in"), ElementsAre("folder"));
}

TEST_F(FtpTransfer, AFailedWriteOrRenameIsAnError)
{
    StartDownload("blocked");
    // Made while the download runs: a folder that is not empty now has the target's name, so the
    // finished file cannot be renamed to it.
    local.Write("blocked/by a folder", "x");
    server.Serve("content");
    EXPECT_EQ(Outcome(), "Error writing local file: blocked");

    local.Write("file", "earlier");
    StartDownload("file");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Stands in for a full disk: a write beyond 1,000,000 bytes fails, and the server sends one
    // byte more. The hard limit stays as it was, so that the soft limit can be raised again.
    const rlimit fullDisk{.rlim_cur = 1'000'000, .rlim_max = before.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that the session can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    // Restores both settings even when an assertion leaves the test early, since they hold for the
    // whole process and would disturb the tests after it.
    const QScopeGuard restore([&] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
    server.Serve(Noise(1'000'001));
    EXPECT_EQ(Outcome(), "Error writing local file: file");
    EXPECT_EQ(local.Read("file"), "earlier");
    EXPECT_THAT(local.Names(), ElementsAre("blocked", "file"));
}

TEST_F(FtpTransfer, AnAbortEndsTheTransferAndKeepsTheSessionInStep)
{
    // An abort can bring two replies, one for the transfer and one for ABOR, in differing order
    // and codes, or just one. The ChangeDir at the end of the loop would fail or get the wrong
    // answer if a reply were left over or waited for in vain.
    for (const char* replies :
         {"426 Cut\r\n226 Closed", "226 Complete\r\n226 Closed", "426 Cut\r\n225 Idle", "225 Only one",
          "226 ABOR successful, only one", "226 Abort successful\r\n426 Cut"}) {
        SCOPED_TRACE(replies);
        StartDownload("file");
        server.Answer("ABOR", replies);
        session.AbortTransfer();
        // Two outcomes are due, one from the interrupted download and one from the abort; Outcome
        // joins them with " AND ".
        ASSERT_TRUE(WaitUntil([&] { return reports->outcomes.size() == 2; }));
        EXPECT_EQ(Outcome(),
                  "Error: GetSingleFile was interrupted by AbortTransfer. AND " + Ok("Transfer Aborted"));
        EXPECT_EQ(Run(&Session::ChangeDir), kChanged);
    }

    // The second reply comes late, and must not pass for the next operation's.
    StartDownload("file");
    server.Answer("ABOR", "226 Transfer aborted");
    // With a single reply the client cannot know whether another will follow, so it sends a NOOP.
    // The late 226 comes before the 200, which marks the point where replies are in step again,
    // and DELE then gets its own 550.
    server.Answer("NOOP", "226 ABOR successful\r\n200 Nothing");
    server.Answer("DELE", "550 No");
    session.AbortTransfer();
    ASSERT_TRUE(WaitUntil([&] { return reports->outcomes.size() == 2; }));
    EXPECT_THAT(Outcome(), Has(Ok("Transfer Aborted")));
    EXPECT_TRUE(reports->trace.contains("226 ABOR successful"));
    EXPECT_EQ(Run([](Session& s) { s.DirectCommand("DELE x"); }), Refused("550 No"));

    server.Answer("ABOR", "426 Cut\r\n226 Closed");
    EXPECT_EQ(Run(&Session::AbortTransfer), Ok("Transfer Aborted"));

    // pure-ftpd, of an upload that the server still reads
    local.Write("file", Noise(2'000'000));
    server.On("STOR", [&](const QString&) {
        // With a read buffer of one byte the 2,000,000 bytes cannot all leave, so the upload is
        // still running when it is aborted.
        server.Data().setReadBufferSize(1);
        server.Reply("150 Accepted data connection");
    });
    // The 426 ends the transfer and the 451 of several lines answers ABOR. Despite its code the
    // abort counts as done.
    server.Answer("ABOR", "426 Transfer aborted\r\n451-Transfer aborted\r\n"
                          "451 0.009 seconds (measured here), 1.23 Mbytes per second");
    Queue({"file"});
    session.PutSingleFile();
    ASSERT_TRUE(WaitUntil([&] { return !reports->progress.isEmpty(); }));
    session.AbortTransfer();
    ASSERT_TRUE(WaitUntil([&] { return reports->outcomes.size() == 2; }));
    EXPECT_EQ(Outcome(),
              "Error: PutSingleFile was interrupted by AbortTransfer. AND " + Ok("Transfer Aborted"));
    EXPECT_EQ(Run(&Session::ChangeDir), kChanged);
}

TEST_F(FtpTransfer, ADataConnectionThatCannotBeMadeIsAnError)
{
    server.Answer("PASV", "227 Passive (1,2,3)");
    EXPECT_EQ(Run(&Session::GetDirList), Refused("227 Passive (1,2,3)"));

    const quint16 nobody = session.DataPort;
    // PASV gives the port as two bytes: port 40000 would be sent as 156,64, because 156 * 256 + 64
    // = 40000.
    server.Answer("PASV", QString("227 (127,0,0,1,%1,%2)").arg(nobody / 256).arg(nobody % 256).toLatin1());
    EXPECT_EQ(RunOn("file", &Session::GetSingleFile), "Error while receiving the file: 200");
    EXPECT_EQ(RunOn("file", &Session::DeleteSingleFile), Ok("File has been deleted."));

    // Empties the record of commands, so that the check below covers the last listing alone.
    Wire();
    session.PassiveMode = false;
    // The server already listens on this port, so the client cannot. It has to find that out
    // before it sends anything.
    session.DataPort = server.Port();
    EXPECT_EQ(Run(&Session::GetDirList), QString("Error: Cannot listen on data port %1.").arg(server.Port()));
    EXPECT_EQ(Wire(), "");
}

TEST_F(FtpTransfer, ActiveModeAdmitsOnlyTheServerAndWrapsItsPorts)
{
    session.PassiveMode = false;
    StartDownload("file");
    QTcpSocket stranger;
    // The stranger connects from another loopback address than the server's. It must be cut off,
    // its bytes must not reach the file, and the port must still admit the real server afterwards.
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2")));
    stranger.connectToHost(QHostAddress::LocalHost, session.DataPort);
    stranger.write("forged");
    ASSERT_TRUE(WaitUntil([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }));
    server.Serve("genuine");
    EXPECT_EQ(Outcome(), kFileDone);
    EXPECT_EQ(local.Read("file"), "genuine");

    session.SetDataPortRange(40000, 40001);
    // Both ends of the range belong to it: after 40001 comes 40000 again.
    for (const int port : {40000, 40001, 40000}) {
        EXPECT_EQ(session.DataPort, port);
        session.NextDataPort();
    }
}

TEST_F(FtpTransfer, AnEmptyQueueFailsBeforeAnythingIsSent)
{
    for (const Starter start :
         {&Session::GetSingleFile, &Session::RestartGetSingleFile, &Session::PutSingleFile,
          &Session::RestartPutSingleFile, &Session::DeleteSingleFile, &Session::RenameSingleFile,
          &Session::StartGetFile, &Session::StartPutFile, &Session::StartDeleteFile,
          &Session::StartRenameFile})
        EXPECT_EQ(Run(start), "Error: A file name is missing.");
    EXPECT_EQ(Wire(), "");
    // The one connection is that of the session already open. The Start operations must notice the
    // empty queue before they connect.
    EXPECT_EQ(server.connections, 1);
}

TEST_F(FtpTransfer, ARefusedRenameTakesBothItsNamesAndNoOthers)
{
    // Taken from the end: the first rename takes "b" and "new b" and loses both when it is
    // refused. The second run renames "a" to "new a", then finds a single name, which cannot make
    // a pair, and leaves "odd" in the queue.
    Queue({"odd", "new a", "a", "new b", "b"});
    server.refusedCommand = 1;
    EXPECT_EQ(Run(&Session::RenameSingleFile), Refused("451 Refused on cue"));
    EXPECT_EQ(Run(&Session::StartRenameFile), "Error: A file name is missing.");
    EXPECT_THAT(Wire(), Has("|RNFR a|RNTO new a|"));
    EXPECT_EQ(session.GetNextFileName(), "odd");
}

TEST_F(FtpTransfer, AnUploadGoesInPiecesAndOnlyOnceItIsAccepted)
{
    local.Write("file", Noise(5000));
    EXPECT_EQ(RunOn("file", &Session::PutSingleFile), kFileDone);
    EXPECT_EQ(server.uploaded, Noise(5000));
    // 5000 bytes go as 2048, 2048 and 904. The total comes once more when the upload is complete,
    // so it appears twice.
    EXPECT_THAT(std::exchange(reports->progress, {}), ElementsAre(2048, 4096, 5000, 5000));

    // More than is on its way at once: every piece is still reported.
    constexpr qint64 kLarge = 1'000'000;
    // The expected counts are the 488 multiples of 2048 below 1,000,000, the last being 999,424,
    // followed by the total twice.
    QList<qint64> pieces;
    for (qint64 end = 2048; end < kLarge; end += 2048)
        pieces << end;
    local.Write("file", Noise(kLarge));
    server.uploaded.clear();
    EXPECT_EQ(RunOn("file", &Session::PutSingleFile), kFileDone);
    EXPECT_EQ(server.uploaded, Noise(kLarge));
    pieces << kLarge << kLarge;
    EXPECT_EQ(std::exchange(reports->progress, {}), pieces);

    // Pieces of no size would never get to the end of the file, so this has to be an error.
    session.SendBufferSize = 0;
    EXPECT_EQ(RunOn("file", &Session::PutSingleFile), "Cannot read file: file");
    session.SendBufferSize = 2048;
    reports->progress.clear();

    // A final reply without a preliminary one never asked for the data, so it is no success even
    // though its code is 226.
    server.Answer("STOR", "226 Stored, they say");
    EXPECT_EQ(RunOn("file", &Session::PutSingleFile), Refused("226 Stored, they say"));

    server.On("STOR", [&](const QString&) {
        // The close comes before the refusal, yet the outcome must give the server's reason and
        // not the lost data connection. No progress shows that nothing was sent before a 150.
        server.CloseData();
        server.Reply("553 Not here");
    });
    EXPECT_EQ(RunOn("file", &Session::PutSingleFile), Refused("553 Not here"));
    EXPECT_THAT(reports->progress, IsEmpty());

    local.Write("file", Noise(2'000'000));
    server.On("STOR", [&](const QString&) {
        // Here the upload was accepted, so the close in the middle of 2,000,000 bytes is an error
        // of the connection itself.
        server.Reply("150 Send it");
        server.CloseData();
    });
    EXPECT_THAT(RunOn("file", &Session::PutSingleFile), Has("Error while sending the file: "));
}

TEST_F(FtpTransfer, AnUploadSurvivesBytesFromTheServerAfterItsEnd)
{
    // As a TLS session ticket does, they arrive while the end of the file still waits in the client's kernel.
    const QByteArray content = Noise(300'000);
    local.Write("file", content);
    server.On("STOR", [&](const QString&) {
        server.Data().setReadBufferSize(1);
        server.Data().blockSignals(true);
        server.Reply("150 Send it");
    });
    Queue({"file"});
    session.PutSingleFile();
    // The client has handed all its data to the system, while the server has read next to nothing.
    // The end of the file is therefore still waiting in the system when the ticket arrives.
    ASSERT_TRUE(WaitUntil([&] { return !reports->progress.isEmpty() && !session.DataSocket->IsBusy(); }));
    EXPECT_LT(reports->progress.last(), content.size()) << "all was sent before the server read any";

    // If the client had already closed its socket fully, its system would answer these bytes with
    // a reset, and the part of the file still waiting would be lost.
    server.SendData("ticket");
    server.Data().blockSignals(false);
    server.Data().setReadBufferSize(0);
    ASSERT_TRUE(WaitUntil([&] { return server.Data().state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(server.uploaded, content);
}

TEST_F(FtpTransfer, AnUploadToASlowReaderLastsAsLongAsItMoves)
{
    // Only what has left the client is progress. The server takes a little in each time-out, and the client
    // may hold all the rest in its system. What has left lies in the server's system until it is read, where
    // no client can see it move: once all has left, only the server's reply is awaited.
    constexpr qint64 kTakenAtOnce = 4 << 10;
    constexpr qint64 kMovedInATimeOut = 64 << 10;
    const QByteArray content = Noise(1'000'000);
    StartUploadToASlowReader(content, kTakenAtOnce);
    int rounds = 0;
    for (; Sent() < content.size(); ++rounds) {
        // Reports come a little after the count, so a round ends once they have come to rest.
        const qint64 sentBefore = Sent();
        const qsizetype taken = server.uploaded.size();
        // Reads in small steps until the client has reported progress and 64 KB have been taken,
        // or the file ends, and the reports have settled. Reading goes on past 64 KB if no
        // progress has shown yet.
        ASSERT_TRUE(WaitUntil([&, atRest = ProgressAtRest()]() mutable {
            const bool moved = Sent() > sentBefore;
            if (!moved || server.uploaded.size() < taken + kMovedInATimeOut)
                ReadUpload(kTakenAtOnce);
            return atRest() && moved &&
                   server.uploaded.size() >= std::min(taken + kMovedInATimeOut, content.size());
        }));
        ASSERT_LE(Sent(), Arrived()) << "counted as sent before it arrived";
        // One second short of the time-out. Two such rounds together exceed it, so the upload
        // survives only if the progress in each round restarts the count.
        clock.Advance(session.Timeout - 1s);
        ASSERT_THAT(reports->outcomes, IsEmpty());
    }
    EXPECT_GE(rounds, 2) << "the upload never outlasted a time-out";
    FinishUpload(content);
}

TEST_F(FtpTransfer, AnUploadInPiecesLargerThanATimeOutsWorthLastsAsLongAsItMoves)
{
    // 8 KB/s on the tests' clock. Between two reads real time passes too, so that the client can see each.
    constexpr qint64 kTakenEachSecond = 8 << 10;
    constexpr Millis kBetweenReads = 10ms;
    // A piece of 262,144 bytes takes 32 seconds at 8192 bytes a second. Progress must therefore be
    // noticed within a piece, not only when one is finished.
    session.SendBufferSize = 256 << 10;
    const QByteArray content = Noise(1'000'000);
    StartUploadToASlowReader(content, kTakenEachSecond);
    QDeadlineTimer nextRead;
    ASSERT_TRUE(WaitUntil([&] {
        // A default QDeadlineTimer has already expired, so the first read happens at the first
        // poll.
        if (nextRead.hasExpired()) {
            ReadUpload(kTakenEachSecond);
            EXPECT_LE(Sent(), Arrived()) << "counted as sent before it arrived";
            // Once all has left, only the server's reply is awaited.
            if (Sent() < content.size())
                clock.Advance(1s);
            nextRead.setRemainingTime(kBetweenReads);
        }
        // An early outcome also ends the wait, so that a time-out shows in the next assertion with
        // its text instead of after a long wait.
        return Sent() == content.size() || !reports->outcomes.isEmpty();
    }));
    ASSERT_THAT(reports->outcomes, IsEmpty());
    EXPECT_GE(clock.Now(), 2 * session.Timeout) << "the upload never outlasted two time-outs";
    FinishUpload(content);
}

/// More than the client's system takes in for one connection, where Linux says how much that is.
qsizetype MoreThanTheSystemBuffers()
{
    QFile limits("/proc/sys/net/ipv4/tcp_wmem");
    // The third number in that file is the largest send buffer in bytes. If the file or the number
    // is missing, the result is 0 and the floor of 4 MB applies, so the content is never smaller
    // than 8 MB.
    const qsizetype most =
        limits.open(QIODevice::ReadOnly) ? limits.readAll().simplified().split(' ').value(2).toLongLong() : 0;
    return 2 * std::max<qsizetype>(most, 4 << 20);
}

TEST_F(FtpTransfer, AnUploadCountsNothingThatTheClientStillHolds)
{
    // The server stops reading, and the rest waits in the client: in its system, and in Qt.
    constexpr qsizetype kReadBeforeStopping = 300'000;
    const QByteArray content = Noise(MoreThanTheSystemBuffers());
    StartUploadToASlowReader(content, 4 << 10);
    ASSERT_TRUE(WaitUntil([&] {
        // Asks only for what is still lacking, so that the server stops at exactly 300,000 bytes.
        ReadUpload(kReadBeforeStopping - server.uploaded.size());
        return server.uploaded.size() == kReadBeforeStopping;
    }));
    // Reports can come after the last read, so the comparison waits until the count stands still.
    // What waits in the client's system or in Qt must not be part of it.
    ASSERT_TRUE(WaitUntil(ProgressAtRest()));
    EXPECT_LE(Sent(), Arrived()) << "counted as sent while the client still held it";
    FinishUpload(content);
}

TEST_F(FtpTransfer, ARestartedUploadNeedsASizeThatFits)
{
    local.Write("file", "12345");
    // The local file has 5 bytes. A size that is no number and a size of 6 both end the upload
    // before STOR, as no sensible offset follows from them.
    const QMap<QByteArray, QString> cases{
        {"213 many", Refused("213 many")},
        {"213 6", "Error: The file on the server is larger than the local file: file"}};
    for (const auto [reply, outcome] : cases.asKeyValueRange()) {
        server.Answer("SIZE", reply);
        EXPECT_EQ(RunOn("file", &Session::RestartPutSingleFile), outcome);
        EXPECT_EQ(Wire(), "TYPE I|PASV|SIZE file");
    }
    EXPECT_THAT(reports->progress, IsEmpty());
}

} // namespace
} // namespace zmr::test
