/*
 * Runs the FTP server as a child Python process and steers it through its arguments and standard
 * output. The constructor turns the access mode into switches and waits for the first output line,
 * which holds the port. Later lines are byte counts, which TakeSentBytes reads in order. The
 * destructor stops the process and puts back the TLS default that TrustCertificate replaced.
 */
#include "support/real_ftp_server.h"

#include <stdexcept>

namespace zmr::test {
namespace {

const QString kCertificateName = "server.pem";

} // namespace

RealFtpServer::RealFtpServer(const QString& root, Access access)
{
    // Its input closes even when this process crashes, so that no server is left behind.
    QStringList arguments{ZMR_FTP_SERVER, root, "--until-eof", "--user", kUser, kPassword};
    if (access == kNoAnonymous)
        arguments << "--no-anonymous";
    if (access == kTlsOnly)
        arguments << "--tls" << m_certificateFolder.filePath(kCertificateName);
    if (access == kOpenWithoutSize)
        arguments << "--no-size";
    if (access == kEndlessNames)
        arguments << "--endless-names";
    if (access == kLongNames)
        arguments << "--long-names";
    if (access == kEndlessFiles)
        arguments << "--endless-files";
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", arguments);

    // A chunk may hold only part of a line, so this waits for a whole one; a timeout or an early
    // exit ends in the exception.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            throw std::runtime_error("The FTP server did not start. Is python3-pyftpdlib installed?");
    }
    m_port = m_process.readLine().trimmed().toUShort();
}

RealFtpServer::~RealFtpServer()
{
    m_process.kill();
    m_process.waitForFinished();
    if (m_formerTls)
        QSslConfiguration::setDefaultConfiguration(*m_formerTls);
}

qint64 RealFtpServer::TakeSentBytes()
{
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            return -1;
    }
    return m_process.readLine().trimmed().toLongLong();
}

void RealFtpServer::TrustCertificate()
{
    // Saving the former default is also what tells the destructor to restore it.
    QSslConfiguration tls = m_formerTls.emplace(QSslConfiguration::defaultConfiguration());
    tls.setCaCertificates(QSslCertificate::fromPath(m_certificateFolder.filePath(kCertificateName)));
    QSslConfiguration::setDefaultConfiguration(tls);
}

} // namespace zmr::test
