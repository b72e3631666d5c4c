#pragma once

#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace zmr::test {

/// pyftpdlib, serving a folder on 127.0.0.1 for as long as the object lives. Anonymous logons may read,
/// and kUser may write too.
class RealFtpServer {
public:
    enum Access {
        kOpen,
        kNoAnonymous,
        kTlsOnly,
        kOpenWithoutSize, ///< as kOpen, but SIZE is an unknown command
        kEndlessNames,    ///< as kOpen, but NLST lists names without end
        kLongNames,       ///< as kOpen, but NLST lists 17 MiB of names, and ends
        kEndlessFiles     ///< as kOpenWithoutSize, but RETR sends bytes without end, or rather 64 MiB
    };

    static constexpr const char* kUser = "operator";
    static constexpr const char* kPassword = "open sesame";

    /// Returns when the server listens, and throws when it cannot be started.
    explicit RealFtpServer(const QString& root, Access access = kOpen);
    ~RealFtpServer();

    quint16 Port() const { return m_port; }
    /// Of a kEndlessFiles server: how much its next transfer sent before the client stopped it.
    qint64 TakeSentBytes();
    /// Makes new sockets trust the certificate of a kTlsOnly server, until the server is gone.
    void TrustCertificate();

private:
    QTemporaryDir m_certificateFolder;
    QProcess m_process;
    quint16 m_port = 0;
    std::optional<QSslConfiguration> m_formerTls;
};

} // namespace zmr::test
