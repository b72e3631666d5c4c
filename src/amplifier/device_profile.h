#pragma once

// What the program assumes about the ZMR700 and has NOT been confirmed against hardware. Each value
// stands only here, so that one edit corrects it.
//
// The replies to "I;" (from the boot loader), to a memory write and to a damaged firmware block are
// unconfirmed too, but nothing relies on their text.

namespace zmr::DeviceProfile {

// Replies, as regular expressions without the closing ";"
constexpr auto kFaultReply = R"(\^FL(\d\d))";           ///< the code, 00 to 15
constexpr auto kTemperatureReply = R"(\^TM(\d{3}))";    ///< degrees Celsius
constexpr auto kPowerReply = R"(\^WS(\d{3}) (\d{3}))";  ///< watts, tenths of SWR
constexpr auto kVersionReply = R"(\^VR(\d\d)\.(\d\d))"; ///< major, minor
constexpr auto kVersionCommand = "^VR;";

// Fault names; %1 is the code
constexpr auto kNoFaultName = "None";
constexpr auto kNoFaultDescription = "No fault";
constexpr auto kFaultName = "Fault %1";
constexpr auto kFaultDescription = "Amplifier fault code %1";

// The power-on banner: printable characters, padded with blanks
constexpr int kBannerPage = 0;
constexpr int kBannerAddress = 0xE8;
constexpr int kBannerLength = 8;

// The fault log: a byte for each fault, newest first
constexpr int kFaultLogPage = 1;
constexpr int kFaultLogAddress = 0x00;
constexpr int kFaultLogLength = 0x40;

constexpr bool IsEmptyFaultEntry(unsigned char entry)
{
    return entry == 0x00 || entry == 0xFF;
}

constexpr int FaultEntryBand(unsigned char entry)
{
    return entry >> 4;
}

constexpr int FaultEntryCode(unsigned char entry)
{
    return entry & 0x0F;
}

} // namespace zmr::DeviceProfile
