#pragma once

#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace zmr::test {

/// A small FTP server on 127.0.0.1 that runs on the test's own event loop. It behaves well, except where
/// the test gives it a script for a command or takes a step in its place.
class ScriptedFtpServer {
public:
    using Script = std::function<void(const QString& argument)>;

    ScriptedFtpServer();

    quint16 Port() const { return m_controlListener.serverPort(); }

    // What it serves
    QByteArray greeting = "220 Ready";  ///< empty: it stays silent
    bool floodsGreeting = false;        ///< it repeats the greeting without end
    QString directory = "/";            ///< the working directory
    QMap<QString, QByteArray> listings; ///< by directory, for LIST and NLST
    QMap<QString, QByteArray> files;    ///< by the argument of RETR

    /// The command with this number, counted from now and without NOOPs, is answered "451 Refused on cue".
    qsizetype refusedCommand = 0;
    bool deaf = false; ///< it reads no more commands

    // What it has seen
    QStringList commands;
    QByteArray uploaded;
    int connections = 0;

    /// Replaces the handling of a verb.
    void On(const QString& verb, Script script) { m_scripts[verb] = std::move(script); }
    /// Answers a verb with this text and does nothing else; with an empty text, not even that.
    void Answer(const QString& verb, const QByteArray& reply);

    /// Sends the text and a line end on the newest control connection.
    void Reply(const QByteArray& text);
    void SendRaw(const QByteArray& bytes);
    void HangUp() { m_control->disconnectFromHost(); }
    QTcpSocket& Control() { return *m_control; }
    /// Sends the bytes again and again, for as long as the other side reads them and stays connected.
    void Flood(QTcpSocket& socket, const QByteArray& bytes);

    // The data connection, which the first of these makes
    QTcpSocket& Data();
    /// A whole transfer: 150, the content, the close and 226.
    void Serve(const QByteArray& content);
    void SendData(const QByteArray& bytes);
    void CloseData();
    /// Ends it with a TCP reset.
    void ResetData();

private:
    void Accept();
    void Handle(const QString& command);
    void AddDataScripts();

    QMap<QString, Script> m_scripts;
    QTcpServer m_controlListener;
    QTcpServer m_dataListener;
    QTcpSocket* m_control = nullptr;
    QTcpSocket* m_data = nullptr;
    quint16 m_activePort = 0; ///< 0 in passive mode
    QObject m_context;        // last, so that it is gone before the sockets' parting signals
};

} // namespace zmr::test
