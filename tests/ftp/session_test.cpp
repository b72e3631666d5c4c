// Logon, replies, time-outs and reports, against a server that misbehaves on cue.

#include "ftp/fixture.h"

namespace zmr::test {
namespace {

using FtpSession = ScriptedTest;

TEST_F(FtpSession, TheLogonTakesWhatServersSay)
{
    // One row sets the server's greeting and its answers to USER and PASS; wire holds the commands
    // that the server then received, joined by "|".
    struct Case {
        Starter start;
        QByteArray greeting, user, password;
        QString outcome, wire;
    };
    const QString both = "USER operator|PASS open sesame";
    const QString listing = both + "|TYPE A|PASV|PWD|LIST|QUIT";
    // A multi-line greeting ends at its last "220" line, and a 421 greeting stops the logon before
    // a command goes out. After a 230 to USER, Logon sends no password, but StartGetDirList still
    // does and accepts 202 or 503 as the answer. The same 503 after a 331 is a refusal, since the
    // password was asked for.
    const QList<Case> cases{
        {&Session::Logon, "220-Hello\r\nall of you\r\n220", "331", "230", kConnected, both},
        {&Session::Logon, "530 Log on first", "230 No password", "", kConnected, "USER operator"},
        {&Session::Logon, "220", "331", "530 Wrong\r\nrest", Refused("530 Wrong") + "rest\r\n", both},
        {&Session::Logon, "421 Full", "", "", Refused("421 Full"), ""},
        {&Session::StartPutDir, "421 Full", "", "", Refused("421 Full"), ""},
        {&Session::StartGetDirList, "220", "230", "202 Superfluous", kListed, listing},
        {&Session::StartGetDirList, "220", "230", "503 Already in", kListed, listing},
        {&Session::StartGetDirList, "220", "331", "503 Out of order", Refused("503 Out of order"), both},
    };
    for (const Case& logon : cases) {
        server.greeting = logon.greeting;
        server.Answer("USER", logon.user);
        server.Answer("PASS", logon.password);
        EXPECT_EQ(Run(logon.start), logon.outcome);
        EXPECT_EQ(Wire(), logon.wire);
    }

    server.greeting = "220 MICROSOFT FTP";
    Run(&Session::Logon);
    EXPECT_TRUE(session.NT);
}

TEST_F(FtpSession, StandardSuccessesAreSuccesses)
{
    // The server answers with the general 200 instead of the 250 usual for a change of directory;
    // the session must accept both.
    server.Answer("CDUP", "200 Up");
    EXPECT_EQ(Run(&Session::ParentDir), kChanged);

    // FORCENOOP is a word between caller and session only: the server receives a plain NOOP for
    // it, as the list of commands below shows.
    for (const char* noop : {"NOOP", "FORCENOOP"})
        EXPECT_EQ(Run([=](Session& s) { s.DirectCommand(noop); }), Ok("FTP Direct Command complete"));
    server.Answer("SITE", "214-The following SITE commands are recognized\r\n HELP CHMOD\r\n214 That is all");
    EXPECT_EQ(Run([](Session& s) { s.SITECommand("HELP"); }), Ok("FTP SITE command complete"));
    EXPECT_THAT(server.commands, ElementsAre("CDUP", "NOOP", "NOOP", "SITE HELP"));

    // A server that hangs up instead of answering QUIT still makes a complete logoff. Afterwards
    // ChangeDir needs the lost connection and fails, while StartGetDirList opens one of its own
    // and succeeds.
    server.On("QUIT", [&](const QString&) { server.HangUp(); });
    EXPECT_EQ(Run(&Session::Logoff), Ok("Logoff Complete."));
    EXPECT_EQ(Run(&Session::ChangeDir), "Connection Lost.");
    EXPECT_EQ(Run(&Session::StartGetDirList), kListed);
}

TEST_F(FtpSession, ALostConnectionFailsOnlyARunningOperation)
{
    server.On("CWD", [&](const QString&) { server.HangUp(); });
    EXPECT_EQ(Run(&Session::ChangeDir), "Error: 102");

    ASSERT_EQ(Run(&Session::Logon), kConnected);
    // No operation is running now, so the 421 and the hang-up go by without an outcome; the loss
    // is told to the next operation instead.
    server.Reply("421 Idle too long");
    server.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return !session.CommandSocket->IsConnected(); }));
    EXPECT_EQ(Run(&Session::GetDirList), "Connection Lost.");

    session.CommandPort = session.DataPort; // where nobody listens
    EXPECT_EQ(Run(&Session::Logon), "Error: 200");
}

TEST_F(FtpSession, TheTimeOutCountsFromTheLastWholeReplyAndALateReplyIsDropped)
{
    session.SetTimeoutSeconds(60);
    server.Answer("CWD", "");
    session.ChangeDir();
    clock.Advance(59s);
    // A continuation line and two characters of the next line are no whole reply, so they do not
    // restart the count. The time-out still falls 60 seconds after the command, one second from
    // here.
    server.SendRaw("250-Still thinking\r\n25");
    ASSERT_TRUE(WaitUntil([&] { return reports->trace.contains("250-Still thinking"); }));
    EXPECT_THAT(reports->outcomes, IsEmpty());
    clock.Advance(1s);
    EXPECT_EQ(Outcome(), kTimedOut);

    // This completes the "25" received earlier to "250 Changed at last", the late answer to CWD.
    // It must be dropped, so that the 550 is what answers RMD.
    server.Answer("RMD", "0 Changed at last\r\n550 Not empty");
    EXPECT_EQ(Run(&Session::RemoveDir), Refused("550 Not empty"));
}

TEST_F(FtpSession, AnUnaskedReplyNeverAnswersTheNextOperation)
{
    // The first reply ends the operation. One more whole reply and the start of a third stay
    // behind, and the "ce" sent with the next answer completes the third; neither may pass for the
    // reply to RMD.
    server.On("CWD", [&](const QString&) { server.SendRaw("250 Changed\r\n250 Twice\r\n250 Thri"); });
    EXPECT_EQ(Run(&Session::ChangeDir), kChanged);
    server.Answer("RMD", "ce\r\n550 Not empty");
    EXPECT_EQ(Run(&Session::RemoveDir), Refused("550 Not empty"));
}

TEST_F(FtpSession, AReportThatRunsTheEventLoopForLongDisturbsNothing)
{
    // TakeLine is asked for an ending that never comes, so it yields no line, and the reply that
    // is being looked for stays in the buffer.
    const auto replyHasArrived = [&] {
        return !session.CommandSocket->TakeLine("no line ends like this") &&
               !session.CommandSocket->Buffer.isEmpty();
    };
    QStringList lines;
    const StatusSink dialog(StatusSink::kActivityLog, [&](const QString& line) {
        const QString text = line.mid(Globals::mTIMESTAMP.size());
        // While an RNFR or RNTO line is being reported, the event loop runs until the server's
        // answer is there. The expected order shows that the answer is handled only after the
        // report has returned: "Renaming file.old" still comes before "350 And?".
        if (text.startsWith("RN")) {
            EXPECT_TRUE(WaitUntil(replyHasArrived));
        }
        // An hour passes within each report, and yet the rename must not time out.
        clock.Advance(1h);
        lines << text;
    });
    Globals::m_Verbose = true;
    Queue({"new", "old"});
    Run(&Session::RenameSingleFile);
    EXPECT_THAT(lines,
                ElementsAre("200 NOOP command successful.", "RNFR old", "Renaming file.old", "350 And?",
                            "RNTO new", " to: new", "250 Renamed", "File Rename Complete."));
}

TEST_F(FtpSession, ASessionDestroyedWithinAReportFallsSilent)
{
    auto doomed = std::make_unique<Session>();
    doomed->SetLoginInfo("127.0.0.1", "user", "password");
    doomed->CommandPort = server.Port();
    doomed->SetLocalDirectoryPathName(local.Path());
    doomed->AddFileName("file");
    server.files["file"] = "content";
    // The first line in the activity log destroys the session while it is still in the call that
    // reports. Later lines reset an empty pointer, which does nothing.
    const StatusSink killer(StatusSink::kActivityLog, [&](const QString&) { doomed.reset(); });

    Globals::FTPDone = false;
    doomed->StartGetFile();
    ASSERT_TRUE(WaitUntil([&] { return !doomed; }));
    // Timers that outlived the session would fire within this hour and set FTPDone.
    clock.Advance(1h);
    EXPECT_FALSE(Globals::FTPDone);
    EXPECT_THAT(local.Names(), Not(Contains(Has(".download"))));
}

TEST_F(FtpSession, TheCallerCanEndOrDriveTheRunningOperation)
{
    // CWD gets no answer, so the operation is still running when a case ends it from outside. The
    // text "logoff COMPLETE." counts as a success whatever its case, while other texts are passed
    // on as they are.
    server.Answer("CWD", "");
    const QList<std::pair<Starter, QString>> cases{
        {[](Session& s) { s.ParseCommandBuffer(250); }, kChanged},
        {[](Session& s) { s.EndFTPSession("logoff COMPLETE."); }, Ok("logoff COMPLETE.")},
        {[](Session& s) { s.EndFTPSession("Enough"); }, "Enough"},
        {[](Session& s) { s.CancelFTPSession(""); }, ""},
    };
    for (const auto& [end, outcome] : cases) {
        session.ChangeDir();
        EXPECT_EQ(Run(end), outcome);
    }
    EXPECT_EQ(Run(&Session::ChangeDir), "Data Socket is no longer active.");
}

TEST_F(FtpSession, ACommandThatWouldArriveAsAnotherIsNotSent)
{
    // A line break would let the server read "CWD a" and "DELE b" as two commands. The explicit
    // length keeps the zero byte in the third name. The last name fails because the session's
    // encoding here has no "€", though it has the "é" used below.
    for (const QString& directory :
         {QString("a\r\nDELE b"), QString("a\nb"), QString::fromLatin1("a\0b", 3), QString("€")}) {
        session.SetServerDirectoryPathName(directory);
        EXPECT_THAT(Run(&Session::ChangeDir), Has("Error: This command cannot be sent: CWD"));
    }
    session.SetServerDirectoryPathName("é");
    EXPECT_EQ(Run(&Session::ChangeDir), kChanged);
    EXPECT_EQ(Wire(), "CWD é");
}

TEST_F(FtpSession, APasswordIsNeverReported)
{
    Globals::m_Verbose = true;
    const StatusLines log;
    Run(&Session::Logon);
    Run([](Session& s) { s.DirectCommand("pass sesame"); });
    Run([](Session& s) { s.SITECommand("PASSWD sesame"); });
    // The line break makes the password unsendable. The error names the command alone, because its
    // argument must not reach the log.
    session.ServerPassword = "sesame\n";
    EXPECT_EQ(Run(&Session::Logon), "Error: This command cannot be sent: PASS");
    EXPECT_THAT(log.lines, Contains("Send Password"));
    EXPECT_THAT(log.lines, Not(Contains(Has("sesame"))));
}

TEST_F(FtpSession, PlainTextAfterTheConsentToTlsIsDroppedAndTheHandshakeTimesOut)
{
    session.FTPS = true;
    // A server that does not know AUTH ends the logon; the session does not go on without TLS.
    EXPECT_EQ(Run(&Session::Logon), "Error: 500 Unknown command\r");

    server.On("AUTH", [&](const QString&) {
        // The forged replies arrive in plain text together with the consent. If they were kept,
        // they could answer the commands that follow the handshake. The deaf server never takes
        // part in that handshake, so time is what ends it.
        server.Reply("234 Go on\r\n200 Forged\r\n200 Forged\r\n230 Forged");
        server.deaf = true;
    });
    session.Logon();
    ASSERT_TRUE(WaitUntil([&] { return reports->trace.contains("234 Go on"); }));
    clock.Advance(session.Timeout);
    EXPECT_EQ(Outcome(), kTimedOut);
    EXPECT_THAT(reports->trace, Not(Contains(Has("Forged"))));
}

TEST_F(FtpSession, AServerThatDeclinesDataProtectionIsStillLoggedOnTo)
{
    session.FTPS = true;
    server.greeting.clear();
    server.deaf = true;
    session.Logon();
    ASSERT_TRUE(WaitUntil([&] { return session.CommandSocket->IsConnected(); }));
    // The silent server leaves the replies to the test: the greeting, the consent to TLS, a 200,
    // the refusal of data protection with 534, and the logon. The refusal must not stop the logon,
    // but it leaves the data connection unprotected.
    for (const int code : {220, 234, 200, 534, 230})
        session.ParseCommandBuffer(code);
    EXPECT_EQ(Outcome(), kConnected);
    EXPECT_FALSE(session.DataSocket->Protection);
}

TEST_F(FtpSession, WithoutTraceTheLogTellsOnlyTheMilestones)
{
    const StatusLines log;
    Globals::FTPFolder = "/firmware/";
    Globals::FTPFile = "a.hex";
    server.files["a.hex"] = "x";
    Run(&Session::Logon);
    // The queue is taken from its end, so the first download gets "a.hex" and succeeds, and the
    // second gets "missing" and fails. The failure sets both flags but adds no line to the log.
    Queue({"missing", "a.hex"});
    Run(&Session::GetSingleFile);
    EXPECT_FALSE(Globals::FTPError);

    Globals::FTPDone = false;
    Run(&Session::GetSingleFile);
    EXPECT_TRUE(Globals::FTPDone && Globals::FTPError);
    EXPECT_THAT(log.lines,
                ElementsAre("Connecting to 127.0.0.1. Please be patient, this takes a few seconds.",
                            "Connected to Varnholt server.", "Copying files to \"/firmware/\"",
                            "Copied \"a.hex\" from Varnholt"));
}

TEST(FtpStatus, FormatBytesChangesItsUnitAboveTheRoundNumber)
{
    // The larger unit starts one byte above the limit: 1024 is still given in bytes and 1025 as 1
    // KB; 1048576 is still 1024 KB and one byte more is 1.0 MB.
    const QMap<qint64, QString> cases{
        {1024, "1024 bytes"}, {1025, "1 KB"}, {1048576, "1024 KB"}, {1048577, "1.0 MB"}};
    for (const auto [count, text] : cases.asKeyValueRange())
        EXPECT_EQ(FTPStatusClass::FormatBytes(count), text);
}

} // namespace
} // namespace zmr::test
