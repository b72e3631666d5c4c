#include "ftp/protocol.h"

#include "platform/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace zmr {
namespace {

constexpr qsizetype kCodeLength = 3;

std::optional<int> CodeOf(QStringView line)
{
    if (line.size() < kCodeLength || (line.size() > kCodeLength && line[kCodeLength].isDigit()))
        return std::nullopt;
    return ParseDigits(line.first(kCodeLength));
}

/// RFC 1123 lets a server leave the parentheses out, so the numbers are looked for anywhere.
QStringList PassiveNumbers(const QString& reply)
{
    static const QRegularExpression kSixNumbers(R"((?<![\d,-])\d{1,3}(?:, ?\d{1,3}){5}(?![\d,]))");
    const QStringList numbers =
        kSixNumbers.match(reply).captured().remove(u' ').split(u',', Qt::SkipEmptyParts);
    const auto isByte = [](const QString& number) { return number.toInt() <= 0xFF; };
    return std::all_of(numbers.begin(), numbers.end(), isByte) ? numbers : QStringList();
}

} // namespace

std::optional<Reply> ReplyReader::Read(const QString& line)
{
    const std::optional<int> code = CodeOf(line);
    const QChar separator = line.size() > kCodeLength ? line[kCodeLength] : QChar(u' ');
    // Counting the line end too, so that a flood of empty lines also counts.
    m_unfinished += line.size() + 1;

    // A multi-line reply runs to the line with its own code and a blank, whatever stands between.
    if (m_openCode) {
        if (code != m_openCode || separator != u' ')
            return std::nullopt;
        m_openCode.reset();
    } else if (code && separator == u'-') {
        m_openCode = code;
        return std::nullopt;
    } else if (line.isEmpty() || line.startsWith(u' ')) {
        return std::nullopt;
    }

    m_unfinished = 0;
    Reply reply{.code = code.value_or(0), .line = line, .late = m_late > 0};
    if (reply.IsFinal()) {
        m_owed = std::max(m_owed - 1, 0);
        m_late = std::max(m_late - 1, 0);
    }
    return reply;
}

void ReplyReader::Disown(bool lineHasBegun)
{
    if (lineHasBegun || m_openCode)
        m_owed = std::max(m_owed, 1);
    m_late = m_owed;
}

std::optional<QByteArray> EncodeCommand(const QString& command, QStringConverter::Encoding encoding)
{
    const QByteArray bytes = QStringEncoder(encoding).encode(command);
    if (bytes.contains('\r') || bytes.contains('\n') || bytes.contains('\0') ||
        DecodeText(bytes, encoding) != command)
        return std::nullopt;
    return bytes;
}

QString DecodeText(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    return QStringDecoder(encoding, QStringConverter::Flag::Stateless).decode(bytes);
}

QString MaskPassword(const QString& command)
{
    return command.contains(u"PASS", Qt::CaseInsensitive) ? "PASS" : command;
}

std::optional<quint16> CalculatePassivePort(const QString& reply)
{
    const QStringList numbers = PassiveNumbers(reply);
    const int port = numbers.value(4).toInt() * 256 + numbers.value(5).toInt();
    return port == 0 ? std::nullopt : std::optional<quint16>(port);
}

QString CalculatePassiveAddress(const QString& reply)
{
    return PassiveNumbers(reply).join(u'.');
}

QString PathOfReply(const QString& reply)
{
    // A quote within the path is written twice.
    static const QRegularExpression kQuotedPath(R"("((?:[^"]++|"")*+))");
    return kQuotedPath.match(reply).captured(1).replace(R"("")", R"(")");
}

std::optional<qint64> SizeOfReply(const QString& reply)
{
    bool isNumber = false;
    const qint64 size = reply.mid(kCodeLength).toLongLong(&isNumber);
    return isNumber && size >= 0 ? std::optional(size) : std::nullopt;
}

} // namespace zmr
