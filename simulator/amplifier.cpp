#include "simulator/amplifier.h"

#include "simulator/bytes.h"
#include "simulator/firmware_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zmr::sim {
namespace {

constexpr int kBootLoaderBaud = 38400;
constexpr size_t kLongestCommand = 600;
constexpr size_t kPageSize = 256;
constexpr size_t kFaultLogSize = 64;
constexpr size_t kBlockSize = 68;
constexpr size_t kBlockDataSize = 64;

std::string Decimal(double value, size_t digits)
{
    const std::string text = std::to_string(std::lround(value));
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

bool IsDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Amplifier::Amplifier() : flash(kFlashSize, '\xFF')
{
    eeprom.fill(std::string(kPageSize, '\xFF'));
    for (int address = 0; address < 0xE0; ++address)
        eeprom[0][address] = static_cast<char>(address * 7 + 3);
    eeprom[0].replace(0xE0, 2, "\xD2\x04"); // serial number 1234
    eeprom[0].replace(0xE8, 8, "ZMR700  ");
    eeprom[1].replace(0, 3, "\x53\x37\x91");
}

int Amplifier::Baud() const
{
    return mode == Mode::Main ? mainBaud : kBootLoaderBaud;
}

std::string Amplifier::Receive(std::string_view bytes, int baud)
{
    std::string answer;
    for (const char byte : bytes) {
        if (baud == Baud() && mode != Mode::Unpowered && !cues.silent)
            answer += Hear(byte);
    }
    if (cues.garbleReplies && !answer.empty())
        answer[answer.size() / 2] ^= 0x40;
    return answer;
}

void Amplifier::RaiseFault(int code)
{
    fault = code & 0x0F;
    operate = false;
    const std::string log = static_cast<char>(band << 4 | fault) + eeprom[1].substr(0, kFaultLogSize - 1);
    eeprom[1].replace(0, kFaultLogSize, log);
}

void Amplifier::CyclePower()
{
    mode = Mode::BootLoader;
    operate = false;
    m_heard.clear();
}

std::string Amplifier::Hear(char byte)
{
    if (mode == Mode::Download)
        return DownloadByte(byte);
    if (mode == Mode::BootLoader && m_heard.empty() && byte == 'D') {
        mode = Mode::Download;
        m_firmwareIsWhole = false;
        m_blockNumber = 1;
        flash.assign(kFlashSize, '\xFF');
        return "D";
    }
    if (byte != ';') {
        if (m_heard.size() < kLongestCommand)
            m_heard += byte;
        return {};
    }
    const std::string command = std::exchange(m_heard, {});
    return mode == Mode::Main ? MainCommand(Upper(command)) : BootLoaderCommand(command);
}

std::string Amplifier::MainCommand(const std::string& command)
{
    if (command.starts_with("^ER") || command.starts_with("^EW"))
        return MemoryCommand(command);
    if (command == "I")
        return cues.poseAs;

    if (command.starts_with("^BN") && command.size() == 5 && IsDigits(command.substr(3))) {
        if (const int wanted = std::stoi(command.substr(3)); wanted <= 10)
            band = wanted;
    } else if (command == "^OS0" || command == "^OS1") {
        operate = command.back() == '1' && fault == 0;
    } else if (command == "^FLC") {
        fault = 0;
    } else if (command == "^ON0" || command == "^LDM") {
        CyclePower();
    } else if (command == "^RPM") {
        operate = false;
        ++resets;
    } else if (const std::string value = Reading(command); !value.empty()) {
        return command + value + ';';
    }
    return {};
}

std::string Amplifier::Reading(const std::string& command)
{
    // In operate the drive swells and fades like speech, and the other readings follow it.
    const double drive = operate ? 0.75 + 0.2 * std::sin(polls * 1.3) : 0;
    if (command == "^BN")
        return Decimal(band, 2);
    if (command == "^FL")
        return Decimal(fault, 2);
    if (command == "^OS")
        return operate ? "1" : "0";
    if (command == "^VR")
        return version;
    if (command == "^WS")
        return Decimal(700 * drive, 3) + ' ' + Decimal(operate ? 11 + band % 4 : 10, 3);
    if (command == "^TM") {
        m_temperature += (28 + 40 * drive - m_temperature) / 20;
        return Decimal(m_temperature, 3);
    }
    if (command == "^VI")
        return Decimal(618 - 45 * drive + ++polls % 3, 3) + ' ' + Decimal(190 * drive, 3);
    return {};
}

std::string Amplifier::MemoryCommand(const std::string& command)
{
    const std::string bytes = FromHex(command.substr(3));
    if (bytes.size() < 4 || Sum(bytes) != 0)
        return {};
    const size_t page = Byte(bytes[0]);
    const size_t address = Byte(bytes[1]);
    const size_t count = Byte(bytes[2]);
    const bool write = command[2] == 'W';
    if (page >= eeprom.size() || address + count > kPageSize || bytes.size() != 4 + (write ? count : 0))
        return {};

    std::string reply = bytes.substr(0, 3);
    if (!write)
        reply += eeprom[page].substr(address, count);
    else if (!cues.ignoreWrites)
        eeprom[page].replace(address, count, bytes, 3, count);
    return command.substr(0, 3) + ToCheckedHex(reply) + ';';
}

std::string Amplifier::BootLoaderCommand(const std::string& command)
{
    if (Upper(command) == "I")
        return "ZMR700;";
    if (Upper(command) != "P")
        return command + ';';
    if (m_firmwareIsWhole)
        mode = Mode::Main;
    return {};
}

std::string Amplifier::DownloadByte(char byte)
{
    if (m_heard.size() == kBlockSize / 2) {
        if (cues.powerCutAtBlock == m_blockNumber) {
            cues.powerCutAtBlock = 0;
            mode = Mode::Unpowered;
            return {};
        }
        if (cues.loseByteOfBlock.erase(m_blockNumber))
            return {};
        if (cues.garbleBlock.erase(m_blockNumber))
            byte ^= 0x10;
    }
    m_heard += byte;
    if (m_heard.size() < kBlockSize)
        return {};

    const int number = m_blockNumber++;
    std::string answer = TakeBlock(std::exchange(m_heard, {}));
    if (cues.loseAnswerToBlock.erase(number))
        return {};
    return cues.garbleAnswerToBlock.erase(number) ? "?" : answer;
}

std::string Amplifier::TakeBlock(const std::string& block)
{
    const bool last = block[66] == 2;
    const size_t address = Byte(block[64]) | Byte(block[65]) << 8 | (last ? 0 : Byte(block[66]) << 16);
    if (Sum(block) != 0 || address < kFirmwareStart || address + kBlockDataSize > kFirmwareEnd)
        return "N";
    flash.replace(address, kBlockDataSize, block, 0, kBlockDataSize);
    if (!last)
        return "A";
    version = VersionIn(flash);
    m_firmwareIsWhole = true;
    mode = Mode::BootLoader;
    return "B";
}

} // namespace zmr::sim
