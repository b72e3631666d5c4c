#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zmr {

/// Equality without regard to letter case.
bool SameText(QStringView a, QStringView b);
bool StartsWithText(QStringView text, QStringView prefix);
bool EndsWithText(QStringView text, QStringView suffix);

/// The decimal number at the start of a text, after any blanks: "02.15 or so" gives 2.15, "Missing" 0.
double LeadingNumber(QStringView text);
/// LeadingNumber without its fraction, held to the range of the result.
qint64 LeadingInteger(QStringView text);

/// The value of a text that is nothing but decimal digits, nine at most.
std::optional<int> ParseDigits(QStringView digits);
/// The value 0 to 15 of a hexadecimal digit in either case.
std::optional<quint8> HexDigitValue(char digit);
/// The bytes of a text that is nothing but pairs of hexadecimal digits.
std::optional<QByteArray> ParseHexPairs(QStringView pairs);

/// A number with leading zeros up to `wholeDigits`, rounded to `decimals`: (6.04, 2, 1) gives "06.0".
QString FormatNumber(double value, int wholeDigits, int decimals = 0);
/// Upper-case hexadecimal with leading zeros up to `digits`.
QString FormatHex(quint64 value, int digits = 1);
/// A version of the form major × 100 + minor: 215 gives "02.15".
QString FormatVersion(double version);

/// The text between double quotes.
QString Quoted(const QString& text);

/// Codes 32 to 126.
constexpr bool IsPrintableAscii(int code)
{
    return code >= ' ' && code <= '~';
}

} // namespace zmr
