#pragma once

#include <QByteArrayView>

#include <numeric>

namespace zmr {

/// The byte that brings the sum of `bytes` to 0 modulo 256. Memory commands, firmware blocks and
/// Intel HEX records all end with it.
inline char ClosingChecksum(QByteArrayView bytes)
{
    return static_cast<char>(0U - std::accumulate(bytes.begin(), bytes.end(), 0U));
}

/// The bytes and their closing checksum as upper-case hexadecimal pairs.
inline QByteArray HexWithChecksum(const QByteArray& bytes)
{
    return (bytes + ClosingChecksum(bytes)).toHex().toUpper();
}

} // namespace zmr
