// A server that never finishes what it sends: each case ends with one error, and the program stays small.

#include "ftp/fixture.h"

namespace zmr::test {
namespace {

const QByteArray kListingLine = "-rw-r--r-- 1 u g 1 Jan 15 12:34 name\r\n";

class FtpHostile : public ScriptedTest {
protected:
    void TearDown() override
    {
        // The bounds let a listing hold 16 MiB; what grows without end passes this soon.
        constexpr qint64 kMostGrowthBytes = 40 << 20;
        if (const std::optional<qint64> growth = m_memory.GrowthBytes()) {
            RecordProperty("peak_memory_growth_bytes", std::to_string(*growth));
            EXPECT_LT(*growth, kMostGrowthBytes);
        }
    }

    /// Gives a sign of life every `interval` until the running operation has ended, waiting each time until
    /// the client has taken it in, and tells how long that went on.
    Micros SignOfLifeUntilTheEnd(Micros interval, const std::function<void()>& sign,
                                 const std::function<qsizetype()>& signsTaken)
    {
        const Micros start = clock.Now();
        while (reports->outcomes.isEmpty() && clock.Now() - start < 3 * session.Timeout) {
            const qsizetype taken = signsTaken();
            sign();
            EXPECT_TRUE(WaitUntil([&] { return signsTaken() > taken || !reports->outcomes.isEmpty(); }));
            clock.Advance(interval);
        }
        return clock.Now() - start;
    }

private:
    PeakMemory m_memory;
};

TEST_F(FtpHostile, AnEndlessReplyOrLineIsCutOffAndSpoilsTheSession)
{
    const QString overlongReply = "Error: The server sent a reply longer than 1048576 characters.";
    const QString overlongLine = "Error: The server sent a line longer than 65536 bytes.";
    server.greeting = "220-Welcome, and welcome again";
    server.floodsGreeting = true;
    EXPECT_EQ(Run(&Session::Logon), overlongReply);

    // What follows could not be told from the rest of the flood, so the next operation fails at once.
    server.floodsGreeting = false;
    server.greeting = "220 Ready";
    for (const auto& [flood, outcome] : {std::pair{QByteArray("250-And more\r\n"), overlongReply},
                                         std::pair{QByteArray("no line end "), overlongLine}}) {
        ASSERT_EQ(Run(&Session::Logon), kConnected);
        server.On("CWD", [&, bytes = flood](const QString&) { server.Flood(server.Control(), bytes); });
        EXPECT_EQ(Run(&Session::ChangeDir), outcome);
        server.Answer("CWD", "250 Changed");
        EXPECT_EQ(Run(&Session::ChangeDir), outcome);
    }
}

TEST_F(FtpHostile, AReplyPastItsBoundSpoilsTheSessionAlsoWhenItEnds)
{
    // Unlike a flood, it ends, and what follows it would read as sound: a little more than the bound.
    const QByteArray line = "250-" + QByteArray(1000, 'x') + "\r\n";
    server.On("CWD", [&](const QString&) { server.SendRaw(line.repeated(1100) + "250 Changed\r\n"); });
    const QString overlongReply = "Error: The server sent a reply longer than 1048576 characters.";
    EXPECT_EQ(Run(&Session::ChangeDir), overlongReply);
    ASSERT_TRUE(WaitUntil([&] {
        return server.Control().bytesToWrite() == 0 &&
               SocketHold(server.Control().socketDescriptor()).UnsentBytes() == 0;
    })) << "the client's system has not taken the end of the reply";
    EXPECT_EQ(Run([](Session& s) { s.DirectCommand("DELE file"); }), overlongReply);
    EXPECT_EQ(Wire(), "CWD ") << "a command went out after all";
}

TEST_F(FtpHostile, ALongLineMayArriveInPieces)
{
    server.On("CWD", [&](const QString&) { server.SendRaw("250-" + QByteArray(60'000, 'x') + '\r'); });
    session.ChangeDir();
    ASSERT_TRUE(WaitUntil([&] { return session.CommandSocket->Buffer.endsWith('\r'); }));
    server.SendRaw("\n250 Changed\r\n");
    EXPECT_EQ(Outcome(), kChanged);
}

TEST_F(FtpHostile, TheLinesOfOneReplyDoNotHoldTheTimeOutOff)
{
    session.SetTimeoutSeconds(60);
    server.greeting = "220-Hello";
    session.Logon();
    for (int line = 1; line < 12; ++line) {
        ASSERT_TRUE(WaitUntil([&] { return reports->trace.size() == line; }));
        clock.Advance(5s);
        server.Reply("220-Still greeting");
    }
    ASSERT_TRUE(WaitUntil([&] { return reports->trace.size() == 12; }));
    EXPECT_THAT(reports->outcomes, IsEmpty());
    clock.Advance(5s);
    EXPECT_EQ(Outcome(), kTimedOut);
}

TEST_F(FtpHostile, AnEndlessListingIsCutOff)
{
    server.On("LIST", [&](const QString&) {
        server.Reply("150 Here it comes");
        server.Flood(server.Data(), kListingLine);
    });
    EXPECT_EQ(Run(&Session::GetDirList), "Error: The directory list is longer than 16777216 bytes.");
    EXPECT_EQ(session.DirectoryFileList, "");
}

TEST_F(FtpHostile, ADownloadPastItsLimitIsNeitherKeptNorCompleted)
{
    session.DownloadLimit = 5000;
    server.files = {{"fits", Noise(5000)}, {"too large", Noise(5001)}};
    Queue({"too large", "fits"});
    EXPECT_EQ(Run(&Session::GetSingleFile), kFileDone);
    EXPECT_EQ(Run(&Session::GetSingleFile), "Error: The file is larger than 5000 bytes: too large");

    session.DownloadLimit = 4 << 20;
    server.On("RETR", [&](const QString&) {
        server.Reply("150 Here it comes");
        server.Flood(server.Data(), Noise(4096));
    });
    Queue({"endless"});
    EXPECT_EQ(Run(&Session::GetSingleFile), "Error: The file is larger than 4194304 bytes: endless");
    EXPECT_THAT(local.Names(), ElementsAre("fits"));
}

TEST_F(FtpHostile, EndlessPreliminaryRepliesEndInOneTimeOut)
{
    Globals::m_Verbose = true; // each reply is logged
    const StatusLines log;
    session.SetTimeoutSeconds(60);
    const auto replies = [&] { return reports->trace.size(); };
    for (const Micros interval : {Micros(1s), Micros(30s)}) {
        SCOPED_TRACE(interval.count());
        ASSERT_EQ(Run(&Session::Logon), kConnected);
        server.Answer("RETR", "150 Here");
        server.commands.clear();
        Queue({"file"});
        session.GetSingleFile();
        ASSERT_TRUE(WaitForCommand("RETR file"));
        const auto sign = [&] { server.Reply("150 Still here"); };
        EXPECT_LE(SignOfLifeUntilTheEnd(interval, sign, replies), 2 * session.Timeout);
        EXPECT_EQ(Outcome(), kTimedOut);
    }

    // As fast as the server can
    ASSERT_EQ(Run(&Session::Logon), kConnected);
    server.On("RETR", [&](const QString&) { server.Flood(server.Control(), "150 More\r\n"); });
    Queue({"file"});
    session.GetSingleFile();
    ASSERT_TRUE(WaitUntil([&] { return log.lines.count("150 More") > 100'000; }));
    clock.Advance(session.Timeout);
    EXPECT_EQ(Outcome(), kTimedOut);
}

TEST_F(FtpHostile, APreliminaryReplyReArmsTheTimeOutOnceForEachCommand)
{
    server.Answer("RETR", "");
    for (int download = 1; download <= 2; ++download) {
        SCOPED_TRACE(download);
        server.commands.clear();
        Queue({"file"});
        session.GetSingleFile();
        ASSERT_TRUE(WaitForCommand("RETR file"));
        clock.Advance(session.Timeout - 1s);
        server.Reply("150 Here, at last");
        ASSERT_TRUE(WaitUntil([&] { return reports->trace.count("150 Here, at last") == download; }));
        clock.Advance(session.Timeout - 1s);
        server.SendData("x");
        server.CloseData();
        server.Reply("226 Sent");
        EXPECT_EQ(Outcome(), kFileDone);
    }
}

TEST_F(FtpHostile, ATrickleOfDataEndsInOneTimeOut)
{
    server.Answer("RETR", "150 Here");
    Queue({"file"});
    session.GetSingleFile();
    ASSERT_TRUE(WaitForCommand("RETR file"));
    const auto sign = [&] { server.SendData("x"); };
    const auto bytesTaken = [&] { return reports->progress.size(); };
    EXPECT_LE(SignOfLifeUntilTheEnd(session.Timeout - 1s, sign, bytesTaken), 2 * session.Timeout);
    EXPECT_EQ(Outcome(), kTimedOut);
}

} // namespace
} // namespace zmr::test
