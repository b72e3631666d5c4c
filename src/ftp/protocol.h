#pragma once

#include <QString>
#include <QStringConverter>

#include <optional>

// The texts of the control connection (RFC 959), apart from any socket.

namespace zmr {

struct Reply {
    int code = 0;      ///< 0 for a line that is no reply
    QString line;      ///< the last line
    bool late = false; ///< it answers a command of an earlier operation

    /// A 1yz reply only announces the one that answers the command.
    bool IsFinal() const { return code >= 200; }
};

/// Puts lines together into replies, and keeps count of the replies that the server owes.
class ReplyReader {
public:
    /// Far above any real reply, and thus a sign of a server that would never finish one.
    static constexpr qsizetype kMostReplyCharacters = 1 << 20;

    /// The reply that this line completes, if it completes one.
    std::optional<Reply> Read(const QString& line);
    /// True once the lines since the last complete reply hold more than kMostReplyCharacters.
    bool IsOverlong() const { return m_unfinished > kMostReplyCharacters; }

    void ExpectReply() { ++m_owed; }
    /// Marks as late every reply that is owed or has begun to arrive.
    void Disown(bool lineHasBegun);
    /// The server owes nothing any more.
    void Settle() { m_owed = m_late = 0; }

private:
    std::optional<int> m_openCode; ///< of the multi-line reply being read
    qsizetype m_unfinished = 0;    ///< characters of the lines since the last complete reply
    int m_owed = 0;
    int m_late = 0;
};

/// The bytes of a command; nothing when the server would read them as another command or as several.
std::optional<QByteArray> EncodeCommand(const QString& command, QStringConverter::Encoding encoding);
QString DecodeText(const QByteArray& bytes, QStringConverter::Encoding encoding);
/// A command as it may be logged.
QString MaskPassword(const QString& command);

/// The port of a well-formed 227 reply.
std::optional<quint16> CalculatePassivePort(const QString& reply);
/// All six numbers of a well-formed 227 reply, joined by dots.
QString CalculatePassiveAddress(const QString& reply);
/// The quoted path of a 257 reply; empty when it has none.
QString PathOfReply(const QString& reply);
/// The size in a 213 reply.
std::optional<qint64> SizeOfReply(const QString& reply);

} // namespace zmr
