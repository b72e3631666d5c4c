#include "firmware/curl_download.h"
#include "support/amplifier_rig.h"
#include "support/real_ftp_server.h"

#include <QTcpServer>

namespace zmr::test {
namespace {

struct Curl : testing::Test {
    Curl() { Globals::m_FolderPath = local.Path(); }

    static QUrl Address(quint16 port) { return {QString("ftp://127.0.0.1:%1").arg(port)}; }
    bool Download(const QString& localVersion)
    {
        const RealFtpServer server(remote.Path());
        return CurlDownload(Address(server.Port())).Download({Globals::m_FolderPath, localVersion});
    }

    TempFolder remote;
    TempFolder local;
    StatusLines log;
};

TEST_F(Curl, FetchesAnAwkwardNameAsItStands)
{
    const QString name = "ZMR700FP0216 $(touch x);{a,b}[1-2]#1%41?.hex";
    remote.Write("ZMR/firmware/" + name, FirmwareFile("02.16"));
    remote.Write("ZMR/firmware/zmrfwnotes.rtf", "notes");
    ASSERT_TRUE(Download("0215"));
    EXPECT_EQ(local.Names(), QStringList({name, "zmrfwnotes.rtf"}));
    EXPECT_EQ(local.Read(name), FirmwareFile("02.16"));
    EXPECT_EQ(log.lines.mid(1),
              QStringList({"Connected to Varnholt server.", "Copying files to \"" + local.Path() + '"',
                           "Copied \"" + name + "\" from Varnholt", "Copied \"zmrfwnotes.rtf\" from Varnholt",
                           "Copied 2 files from Varnholt."}));
}

TEST_F(Curl, WhatDidNotArriveIsNotCalledCopied)
{
    // A folder is listed like a file, and then refused.
    remote.Write("ZMR/firmware/ZMR700FP0216.hex/inside", "");
    ASSERT_TRUE(Download({}));
    EXPECT_EQ(log.lines.filter("Copied"), QStringList());
    EXPECT_EQ(log.lines.filter("Unable to copy file").size(), 2);
    EXPECT_EQ(local.Names(), QStringList());

    remote.Write("ZMR/firmware/ZMR700FP0218.hex", QByteArray(kMostFileBytes + 1, ':'));
    ASSERT_TRUE(Download({}));
    EXPECT_EQ(log.lines.filter("Copied"), QStringList());
    EXPECT_EQ(local.Names(), QStringList());

    remote.Write("ZMR/firmware/ZMR700FP0219.hex", "firmware");
    Globals::m_FolderPath = local.Path("gone/");
    ASSERT_TRUE(Download({}));
    EXPECT_EQ(log.lines.filter("Copied"), QStringList());
    EXPECT_FALSE(QFile::exists("ZMR700FP0219.hex"));
}

TEST_F(Curl, AFileThatCannotBeLoadedIsNeitherKeptNorCounted)
{
    remote.Write("ZMR/firmware/ZMR700FP0216.hex", FirmwareFileWithABlockTwice("02.16"));
    remote.Write("ZMR/firmware/zmrfwnotes.rtf", "notes");
    ASSERT_TRUE(Download("0215"));
    EXPECT_EQ(local.Names(), QStringList{"zmrfwnotes.rtf"});
    const QString reason = "ZMR firmware file refused: two blocks cover the same bytes at address x840";
    const qsizetype refused = log.lines.indexOf(reason);
    ASSERT_GT(refused, 0);
    EXPECT_EQ(log.lines.mid(refused - 1, 5),
              QStringList({"Copied \"ZMR700FP0216.hex\" from Varnholt", reason,
                           "\"ZMR700FP0216.hex\" verification failed", "Deleted file \"ZMR700FP0216.hex\"",
                           "Unable to copy file \"ZMR700FP0216.hex\""}));
    EXPECT_EQ(log.lines.last(), "Copied 1 files from Varnholt.");
}

TEST_F(Curl, AFileTooLargeIsRefusedAlsoByAServerThatDoesNotTellItsSize)
{
    // Without SIZE curl cannot refuse the file beforehand, so only the range and the size afterwards stop it.
    remote.Write("ZMR/firmware/ZMR700FP0218.hex", QByteArray(2 * kMostFileBytes, ':'));
    const auto expectRefused = [&](const RealFtpServer& server) {
        ASSERT_TRUE(CurlDownload(Address(server.Port())).Download({Globals::m_FolderPath, {}}));
        EXPECT_EQ(log.lines.filter("Copied"), QStringList());
        EXPECT_EQ(log.lines.filter("verification"), QStringList()) << "the bound, not the check, stops it";
        EXPECT_EQ(local.Names(), QStringList());
    };
    expectRefused(RealFtpServer(remote.Path(), RealFtpServer::kOpenWithoutSize));

    // One that sends without end: the firmware file and the notes each stop a little past 4 MiB, with
    // what was under way.
    RealFtpServer endless(remote.Path(), RealFtpServer::kEndlessFiles);
    expectRefused(endless);
    for (const char* file : {"firmware", "notes"})
        EXPECT_THAT(endless.TakeSentBytes(), testing::AllOf(testing::Gt(4 << 20), testing::Lt(32 << 20)))
            << file << ": not stopped between 4 and 32 MiB";
}

TEST_F(Curl, AListingPastItsBoundIsAFailedUpdateHoweverCurlEnds)
{
    // A listing that does end may have ended before curl could be stopped.
    remote.Write("ZMR/firmware/zmrfwnotes.rtf", "notes");
    for (const auto access : {RealFtpServer::kEndlessNames, RealFtpServer::kLongNames}) {
        log.lines.clear();
        const RealFtpServer server(remote.Path(), access);
        EXPECT_FALSE(CurlDownload(Address(server.Port())).Download({Globals::m_FolderPath, {}}));
        EXPECT_EQ(log.lines.mid(1), QStringList({"Error: The directory list is longer than 16777216 bytes.",
                                                 "Unable to connect to Varnholt server. Error: 128"}));
        EXPECT_EQ(local.Names(), QStringList());
    }
}

TEST_F(Curl, AMissingDirectoryAndAMuteServerEndWithCurlsStatus)
{
    EXPECT_FALSE(Download({}));
    EXPECT_EQ(log.lines.last(), "Unable to connect to Varnholt server. Error: 9");

    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    EXPECT_FALSE(CurlDownload(Address(mute.serverPort()), 1s).Download({}));
    EXPECT_EQ(log.lines.last(), "Unable to connect to Varnholt server. Error: 28");
}

} // namespace
} // namespace zmr::test
