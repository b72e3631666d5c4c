#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zmr::sim {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

inline unsigned Byte(char c)
{
    return static_cast<unsigned char>(c);
}

/// Modulo 256.
inline unsigned Sum(std::string_view bytes)
{
    unsigned sum = 0;
    for (const char c : bytes)
        sum += Byte(c);
    return sum % 256;
}

inline std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// The bytes, and one more that brings their sum to 0, as pairs of digits.
inline std::string ToCheckedHex(const std::string& bytes)
{
    std::string digits;
    for (const char c : bytes + static_cast<char>(256 - Sum(bytes)))
        digits += {kHexDigits[Byte(c) / 16], kHexDigits[Byte(c) % 16]};
    return digits;
}

/// Empty unless the text is all pairs of upper-case digits.
inline std::string FromHex(std::string_view digits)
{
    if (digits.size() % 2 != 0 || digits.find_first_not_of(kHexDigits) != std::string_view::npos)
        return {};
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(kHexDigits.find(digits[i]) * 16 + kHexDigits.find(digits[i + 1]));
    return bytes;
}

} // namespace zmr::sim
