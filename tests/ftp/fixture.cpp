#include "ftp/fixture.h"

#include <QRandomGenerator>

namespace zmr::test {

void Reports::Error_FTP(const QString& message)
{
    outcomes << message;
    FTPStatusClass::Error_FTP(message);
}

void Reports::Successful_FTP(const QString& message)
{
    outcomes << Ok(message);
    FTPStatusClass::Successful_FTP(message);
}

void Reports::Response_FTP(const QString& line)
{
    trace << line;
    FTPStatusClass::Response_FTP(line);
}

void Reports::Status_FTP(const QString& text)
{
    statuses << text;
    FTPStatusClass::Status_FTP(text);
}

QString Ok(const QString& message)
{
    return "[ok] " + message;
}

QString Refused(const QString& reply)
{
    return "Error: " + reply + u'\n';
}

QByteArray Noise(qsizetype size)
{
    QByteArray bytes(size, 0);
    std::generate(bytes.begin(), bytes.end(), QRandomGenerator(size));
    return bytes;
}

SessionTest::SessionTest()
{
    session.FTPStatusInstance = reports;
    session.SetLocalDirectoryPathName(local.Path());

    // Tests run side by side, so each claims a block of ports for active mode by listening on its first.
    // The blocks lie below the ports that the system hands out by itself.
    constexpr quint16 kBlock = 16;
    quint16 first = 21000;
    while (!m_portClaim.listen(QHostAddress::LocalHost, first) && first < 30000)
        first += kBlock;
    session.SetDataPortRange(first + 1, first + kBlock - 1);
    session.DataPort = first + 1;
}

void SessionTest::AimAt(quint16 port)
{
    session.SetLoginInfo("127.0.0.1", RealFtpServer::kUser, RealFtpServer::kPassword);
    session.CommandPort = port;
}

void SessionTest::Queue(const QStringList& names)
{
    for (const QString& name : names)
        session.AddFileName(name);
}

QString SessionTest::Outcome()
{
    if (!WaitUntil([this] { return !reports->outcomes.isEmpty(); }))
        return "No outcome after: " + reports->trace.join(u'|');
    clock.Advance(2 * session.Timeout);
    return std::exchange(reports->outcomes, {}).join(" AND ");
}

QString SessionTest::Run(const Starter& start)
{
    start(session);
    return Outcome();
}

void ScriptedTest::SetUp()
{
    AimAt(server.Port());
    ASSERT_EQ(Run(&Session::Logon), kConnected);
    server.commands.clear();
    reports->trace.clear();
    reports->statuses.clear();
}

QString ScriptedTest::Wire()
{
    server.commands.removeAll("NOOP");
    return std::exchange(server.commands, {}).join(u'|');
}

bool ScriptedTest::WaitForCommand(const QString& command)
{
    return WaitUntil([&] { return server.commands.contains(command); });
}

} // namespace zmr::test
