#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zmr {
namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype SkipDigits(QStringView text, qsizetype from)
{
    while (from < text.size() && IsDigit(text[from]))
        ++from;
    return from;
}

} // namespace

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool StartsWithText(QStringView text, QStringView prefix)
{
    return SameText(text.left(prefix.size()), prefix);
}

bool EndsWithText(QStringView text, QStringView suffix)
{
    return SameText(text.right(suffix.size()), suffix);
}

double LeadingNumber(QStringView text)
{
    text = text.trimmed();
    const bool hasSign = text.startsWith(u'-') || text.startsWith(u'+');
    qsizetype end = SkipDigits(text, hasSign ? 1 : 0);
    if (text.mid(end).startsWith(u'.'))
        end = SkipDigits(text, end + 1);
    return text.left(end).toDouble();
}

qint64 LeadingInteger(QStringView text)
{
    using Limits = std::numeric_limits<qint64>;
    const double value = LeadingNumber(text);
    if (std::abs(value) >= static_cast<double>(Limits::max()))
        return value < 0 ? Limits::min() : Limits::max();
    return static_cast<qint64>(value);
}

std::optional<int> ParseDigits(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 9 || !std::ranges::all_of(digits, IsDigit))
        return std::nullopt;
    return digits.toInt();
}

std::optional<quint8> HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return std::nullopt;
}

std::optional<QByteArray> ParseHexPairs(QStringView pairs)
{
    const QByteArray digits = pairs.toLatin1();
    if (digits.size() % 2 != 0 || !std::ranges::all_of(digits, [](char c) { return !!HexDigitValue(c); }))
        return std::nullopt;
    return QByteArray::fromHex(digits);
}

QString FormatNumber(double value, int wholeDigits, int decimals)
{
    const int width = wholeDigits + (decimals > 0 ? 1 + decimals : 0);
    return QString("%1").arg(value, width, 'f', decimals, u'0');
}

QString FormatHex(quint64 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

QString FormatVersion(double version)
{
    QString digits = FormatNumber(version, 4);
    return digits.insert(digits.size() - 2, u'.');
}

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace zmr
