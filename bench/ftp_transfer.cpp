// Downloads and uploads a large file on loopback, by turns with the FTP client and with curl, and compares
// the two.

#include "bench.h"
#include "ftp/session.h"
#include "shell/globals.h"
#include "support/real_ftp_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using namespace zmr;

constexpr int kMegabytes = 256;
constexpr int kRounds = 7;
const QString kName = "large.bin";
const QString kUploadFolder = "uploaded";
constexpr double kDownloadAim = 1.25; // of the client's time to curl's
constexpr double kUploadAim = 1.1;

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

FTPSessionClass& Prepared(FTPSessionClass& session, quint16 port, const QString& folder)
{
    session.SetLoginInfo("127.0.0.1", test::RealFtpServer::kUser, test::RealFtpServer::kPassword);
    session.CommandPort = port;
    session.SetLocalDirectoryPathName(folder);
    session.AddFileName(kName);
    return session;
}

bool FetchWithClient(quint16 port, const QString& folder)
{
    FTPSessionClass session;
    Prepared(session, port, folder);
    return Succeeds(session, &FTPSessionClass::Logon) && Succeeds(session, &FTPSessionClass::GetSingleFile) &&
           Succeeds(session, &FTPSessionClass::Logoff);
}

bool StoreWithClient(quint16 port, const QString& folder)
{
    FTPSessionClass session;
    Prepared(session, port, folder).SetServerDirectoryPathName(kUploadFolder);
    return Succeeds(session, &FTPSessionClass::Logon) && Succeeds(session, &FTPSessionClass::ChangeDir) &&
           Succeeds(session, &FTPSessionClass::PutSingleFile) && Succeeds(session, &FTPSessionClass::Logoff);
}

bool Curl(const QStringList& arguments)
{
    const QString user = QString(test::RealFtpServer::kUser) + u':' + test::RealFtpServer::kPassword;
    return QProcess::execute("curl",
                             QStringList{"-q", "-sS", "--noproxy", "*", "--user", user} + arguments) == 0;
}

QString Url(quint16 port, const QString& path)
{
    return QString("ftp://127.0.0.1:%1/%2").arg(port).arg(path);
}

bool FetchWithCurl(quint16 port, const QString& folder)
{
    return Curl({"-o", folder + kName, Url(port, kName)});
}

bool StoreWithCurl(quint16 port, const QString& folder)
{
    return Curl({"-T", folder + kName, Url(port, kUploadFolder + u'/' + kName)});
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // Linux counts kilobytes
}

/// Moves the file of `source` with `move`, and tells whether it arrived whole in `target`.
struct Contender {
    bool (*move)(quint16 port, const QString& folder);
    std::vector<double> seconds;

    bool Run(quint16 port, const QString& source, const QString& target, const QByteArray& digest)
    {
        QFile::remove(target + kName);
        const Stopwatch watch;
        const bool moved = move(port, source);
        seconds.push_back(bench::Seconds(watch.Elapsed()));
        return moved && Digest(target + kName) == digest;
    }

    double Median() const { return bench::Median(seconds); }
};

/// Lets client and curl take turns, and prints how they compare.
bool Compare(const char* what, double aim, std::array<Contender, 2> contenders, quint16 port,
             const QString& source, const QString& target, const QByteArray& digest)
{
    for (int round = 0; round < kRounds; ++round) {
        for (Contender& contender : contenders) {
            if (!contender.Run(port, source, target, digest)) {
                std::fprintf(stderr, "FTP %s: the file did not arrive whole.\n", what);
                return false;
            }
        }
    }
    const auto& [client, curl] = contenders;
    std::printf("FTP %s of %d MB, median of %d: %.3f s, curl %.3f s, ratio %.2f (aim: at most %.2f); "
                "peak memory so far %.0f MB\n",
                what, kMegabytes, kRounds, client.Median(), curl.Median(), client.Median() / curl.Median(),
                aim, PeakMegabytes());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir root;
    const QTemporaryDir local;
    const QString served = root.path() + u'/';
    const QString uploaded = served + kUploadFolder + u'/';
    const test::RealFtpServer server(root.path());
    if (!WriteNoise(served + kName) || !QDir().mkdir(uploaded)) {
        std::fputs("FTP: the file to move cannot be written.\n", stderr);
        return 1;
    }
    const QByteArray digest = Digest(served + kName);
    const QString fetched = local.path() + u'/';

    const double peakBefore = PeakMegabytes();
    const bool sound =
        Compare("download", kDownloadAim, {Contender{FetchWithClient}, Contender{FetchWithCurl}},
                server.Port(), fetched, fetched, digest) &&
        Compare("upload", kUploadAim, {Contender{StoreWithClient}, Contender{StoreWithCurl}}, server.Port(),
                fetched, uploaded, digest);
    std::printf("Peak memory before the first transfer: %.0f MB\n", peakBefore);
    return sound ? 0 : 1;
}
