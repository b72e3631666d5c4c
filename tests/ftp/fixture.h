#pragma once

#include "ftp/session.h"
#include "support/real_ftp_server.h"
#include "support/scripted_ftp_server.h"
#include "support/support.h"
#include "support/test_clock.h"

namespace zmr::test {

using Session = FTPSessionClass;
using Starter = std::function<void(Session&)>;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Records the reports, and passes them on to the program's status object, which runs the event loop.
class Reports final : public FTPStatusClass {
public:
    using FTPStatusClass::FTPStatusClass;

    QStringList outcomes; ///< a success is marked by Ok
    QStringList trace;    ///< commands and reply lines
    QStringList statuses;
    QList<qint64> progress;

    void Error_FTP(const QString& message) override;
    void Successful_FTP(const QString& message) override;
    void Response_FTP(const QString& line) override;
    void Status_FTP(const QString& text) override;
    void Progress_FTP(qint64 byteCount) override { progress << byteCount; }
};

QString Ok(const QString& message);
/// The error text for a reply that a step does not accept.
QString Refused(const QString& reply);

inline const QString kTimedOut = "Error: The connection timed out. Ending session.";
inline const QString kConnected = Ok("Connected to Varnholt server.");
inline const QString kFileDone = Ok("File Transfer Complete.");
inline const QString kTreeDone = Ok("Directory Transfer Complete.");
inline const QString kListed = Ok("The file list has been transferred.");
inline const QString kChanged = Ok("Directory Change Complete.");

/// Bytes of every value, line ends among them, in no repeating order.
QByteArray Noise(qsizetype size);

/// A session with a local folder, on a clock that stands still unless the test moves it.
class SessionTest : public testing::Test {
protected:
    SessionTest();

    void AimAt(quint16 port);
    void Queue(const QStringList& names);
    /// Waits for the running operation's outcome, and checks that no second one follows.
    QString Outcome();
    QString Run(const Starter& start);

    TestClock clock;
    TempFolder local;
    Session session;
    std::shared_ptr<Reports> reports = std::make_shared<Reports>(session);

private:
    QTcpServer m_portClaim;
};

/// The session is logged on to the scripted server.
class ScriptedTest : public SessionTest {
protected:
    void SetUp() override;

    /// The commands since the last call, joined by "|", without the NOOPs that depend on timing.
    QString Wire();
    [[nodiscard]] bool WaitForCommand(const QString& command);

    ScriptedFtpServer server;
};

} // namespace zmr::test
