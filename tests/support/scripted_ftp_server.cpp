/*
 * Answers FTP commands from a table of scripts, one for each verb, which the constructor fills and
 * a test may overwrite. Accept hooks up a control connection, Handle records each line and picks
 * its script, and the script replies or moves data. PASV and PORT only note how the data
 * connection is to be made; Data() makes it on first use and keeps it until the next PASV or PORT.
 * Replies go to the newest control connection, so one must exist before a test sends anything.
 */
#include "support/scripted_ftp_server.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace zmr::test {
namespace {

constexpr int kConnectLimitMs = 30'000;
/// What a flood keeps waiting to be sent; the kernel holds more.
constexpr qsizetype kFloodBytes = 64 << 10;

} // namespace

ScriptedFtpServer::ScriptedFtpServer()
{
    EXPECT_TRUE(m_controlListener.listen(QHostAddress::LocalHost));
    QObject::connect(&m_controlListener, &QTcpServer::newConnection, &m_context, [this] { Accept(); });

    const QMap<QString, QByteArray> plainAnswers{
        {"USER", "331 Password"}, {"PASS", "230 Welcome"}, {"TYPE", "200 Type set"}, {"NOOP", "200 Nothing"},
        {"SITE", "200 Done"},     {"STAT", "211 Well"},    {"SYST", "215 UNIX"},     {"MKD", "257 Made"},
        {"RMD", "250 Removed"},   {"DELE", "250 Deleted"}, {"RNFR", "350 And?"},     {"RNTO", "250 Renamed"},
        {"REST", "350 Go on"},    {"ABOR", "225 Idle"},    {"QUIT", "221 Goodbye"}};
    for (const auto [verb, reply] : plainAnswers.asKeyValueRange())
        Answer(verb, reply);

    // A relative path is resolved against the working directory and an absolute one replaces it:
    // from "/a", "b" gives "/a/b" and ".." gives "/".
    On("CWD", [this](const QString& path) {
        directory = QDir::cleanPath(QDir(directory).filePath(path));
        Reply("250 Changed");
    });
    // The CWD script is looked up when CDUP arrives, so a test that replaces CWD changes CDUP too.
    On("CDUP", [this](const QString&) { m_scripts["CWD"](directory == "/" ? "/" : ".."); });
    On("PWD", [this](const QString&) { Reply("257 \"" + directory.toLatin1() + '"'); });
    AddDataScripts();
}

void ScriptedFtpServer::AddDataScripts()
{
    // Forgetting the old data socket makes Data() take a new one, and the listener must close
    // before it can listen again. The port travels as two bytes: 50000 is sent as 195,80, since
    // 195 * 256 + 80 = 50000.
    On("PASV", [this](const QString&) {
        m_data = nullptr;
        m_activePort = 0;
        m_dataListener.close();
        EXPECT_TRUE(m_dataListener.listen(QHostAddress::LocalHost));
        // A client that believed this address would never arrive.
        const int port = m_dataListener.serverPort();
        Reply(QString("227 Passive (127,0,0,9,%1,%2)").arg(port / 256).arg(port % 256).toLatin1());
    });
    // Only the last two of the six numbers count, as high and low byte of the port; the host is
    // ignored because Data() connects to the local host.
    On("PORT", [this](const QString& numbers) {
        m_data = nullptr;
        m_activePort = numbers.section(u',', 4, 4).toInt() * 256 + numbers.section(u',', 5, 5).toInt();
        Reply("200 Port noted");
    });
    for (const char* verb : {"LIST", "NLST"})
        On(verb, [this](const QString&) { Serve(listings.value(directory)); });
    On("RETR", [this](const QString& name) {
        return files.contains(name) ? Serve(files[name]) : Reply("550 No such file");
    });
    // The client ends an upload by closing the data connection, so 226 waits for that; the bytes
    // gather in `uploaded` meanwhile.
    On("STOR", [this](const QString&) {
        Reply("150 Send it");
        QObject::connect(&Data(), &QTcpSocket::disconnected, &m_context, [this] { Reply("226 Stored"); });
    });
}

void ScriptedFtpServer::Answer(const QString& verb, const QByteArray& reply)
{
    On(verb, [this, reply](const QString&) { Reply(reply); });
}

void ScriptedFtpServer::Reply(const QByteArray& text)
{
    if (!text.isEmpty())
        SendRaw(text + "\r\n");
}

void ScriptedFtpServer::SendRaw(const QByteArray& bytes)
{
    m_control->write(bytes);
    m_control->flush();
}

void ScriptedFtpServer::Flood(QTcpSocket& socket, const QByteArray& bytes)
{
    // At least one copy is sent even when the text is longer than the target amount.
    const QByteArray batch = bytes.repeated(std::max<qsizetype>(kFloodBytes / bytes.size(), 1));
    const auto refill = [&socket, batch] {
        while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < kFloodBytes)
            socket.write(batch);
    };
    // Each write that drains the buffer tops it up again, so memory stays bounded while the flood
    // goes on.
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &m_context, refill);
    refill();
}

void ScriptedFtpServer::SendData(const QByteArray& bytes)
{
    Data().write(bytes);
    Data().flush();
}

void ScriptedFtpServer::CloseData()
{
    Data().disconnectFromHost();
}

void ScriptedFtpServer::ResetData()
{
    // A linger time of zero makes the close send a reset instead of the usual orderly end.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(static_cast<int>(Data().socketDescriptor()), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Data().abort();
}

void ScriptedFtpServer::Accept()
{
    QTcpSocket* control = m_control = m_controlListener.nextPendingConnection();
    control->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // `deaf` is tested before each line, so a script that sets it also stops commands that have
    // already arrived. The last two characters cut off are the CR and LF.
    QObject::connect(control, &QTcpSocket::readyRead, &m_context, [this, control] {
        while (!deaf && control->canReadLine())
            Handle(QString::fromLatin1(control->readLine().chopped(2)));
    });
    ++connections;
    if (floodsGreeting)
        Flood(*control, greeting + "\r\n");
    else
        Reply(greeting);
}

void ScriptedFtpServer::Handle(const QString& command)
{
    commands << command;
    // With 2, the first command lowers the count to 1 and runs as usual, and the second reaches 0
    // and is refused. The count then stays at 0, which refuses nothing.
    if (refusedCommand > 0 && command != u"NOOP" && --refusedCommand == 0)
        Reply("451 Refused on cue");
    else if (const Script script = m_scripts.value(command.section(u' ', 0, 0)))
        script(command.section(u' ', 1));
    else
        Reply("500 Unknown command");
}

void ScriptedFtpServer::Serve(const QByteArray& content)
{
    Reply("150 Here it comes");
    SendData(content);
    CloseData();
    Reply("226 Sent");
}

// In active mode this side connects to the client's port; in passive mode it takes the connection
// waiting at the listener.
QTcpSocket& ScriptedFtpServer::Data()
{
    if (m_data)
        return *m_data;

    // The kernel completes a loopback connection by itself, so these waits need no event loop.
    if (m_activePort == 0 &&
        (m_dataListener.hasPendingConnections() || m_dataListener.waitForNewConnection(kConnectLimitMs))) {
        m_data = m_dataListener.nextPendingConnection();
    } else {
        m_data = new QTcpSocket(&m_controlListener);
        m_data->connectToHost(QHostAddress::LocalHost, m_activePort);
        EXPECT_TRUE(m_data->waitForConnected(kConnectLimitMs)) << "no data connection";
    }
    QObject::connect(m_data, &QTcpSocket::readyRead, &m_context,
                     [this, data = m_data] { uploaded += data->readAll(); });
    return *m_data;
}

} // namespace zmr::test
