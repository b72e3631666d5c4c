// Downloads a large file on loopback, by turns with the FTP client and with curl, and compares the two.

#include "bench.h"
#include "ftp/session.h"
#include "shell/globals.h"
#include "support/real_ftp_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace zmr;

constexpr int kMegabytes = 256;
constexpr int kRounds = 7;
const QString kName = "large.bin";

bool WriteNoise(const QString& path)
{
    QFile file(path);
    QByteArray megabyte(1 << 20, 0);
    QRandomGenerator noise;
    bool written = file.open(QIODevice::WriteOnly);
    for (int count = 0; written && count < kMegabytes; ++count) {
        std::generate(megabyte.begin(), megabyte.end(), std::ref(noise));
        written = file.write(megabyte) == megabyte.size();
    }
    return written;
}

QByteArray Digest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

/// Runs an operation, and waits as the program does.
bool Succeeds(FTPSessionClass& session, void (FTPSessionClass::*start)())
{
    Globals::FTPDone = Globals::FTPError = false;
    (session.*start)();
    return DoEventsUntil([] { return Globals::FTPDone; }, 10min) && !Globals::FTPError;
}

bool FetchWithClient(quint16 port, const QString& folder)
{
    FTPSessionClass session;
    session.SetLoginInfo("127.0.0.1", "anonymous", "anonymous@");
    session.CommandPort = port;
    session.SetLocalDirectoryPathName(folder);
    session.AddFileName(kName);
    return Succeeds(session, &FTPSessionClass::Logon) && Succeeds(session, &FTPSessionClass::GetSingleFile) &&
           Succeeds(session, &FTPSessionClass::Logoff);
}

bool FetchWithCurl(quint16 port, const QString& folder)
{
    const QString url = QString("ftp://127.0.0.1:%1/%2").arg(port).arg(kName);
    return QProcess::execute("curl", {"-q", "-sS", "--noproxy", "*", "-o", folder + kName, url}) == 0;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // Linux counts kilobytes
}

struct Contender {
    bool (*fetch)(quint16 port, const QString& folder);
    std::vector<double> seconds;

    /// Times one download, and tells whether it brought the right file.
    bool Run(quint16 port, const QByteArray& digest)
    {
        const QTemporaryDir folder;
        const Stopwatch watch;
        const bool fetched = fetch(port, folder.path() + u'/');
        seconds.push_back(bench::Seconds(watch.Elapsed()));
        return fetched && Digest(folder.filePath(kName)) == digest;
    }

    double Median() const { return bench::Median(seconds); }
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir root;
    const test::RealFtpServer server(root.path());
    bool sound = WriteNoise(root.filePath(kName));
    const QByteArray digest = Digest(root.filePath(kName));

    const double peakBefore = PeakMegabytes();
    Contender client{FetchWithClient};
    Contender curl{FetchWithCurl};
    for (int round = 0; sound && round < kRounds; ++round)
        sound = client.Run(server.Port(), digest) && curl.Run(server.Port(), digest);
    if (!sound) {
        std::fputs("FTP download: the file did not arrive whole.\n", stderr);
        return 1;
    }

    std::printf("FTP download of %d MB, median of %d: %.3f s, curl %.3f s, ratio %.2f (aim: at most 1.25)\n",
                kMegabytes, kRounds, client.Median(), curl.Median(), client.Median() / curl.Median());
    std::printf("Peak memory: %.0f MB, of which %.0f MB before the first download\n", PeakMegabytes(),
                peakBefore);
    return 0;
}
