#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace zmr::sim {

/// A ZMR700 as its serial line shows it: bytes in, bytes out.
class Amplifier {
public:
    enum class Mode { Main, BootLoader, Download, Unpowered };

    /// Ways to misbehave. The sets hold numbers of blocks in a download, counted from 1 with every resend.
    struct Cues {
        bool silent = false;
        bool splitReplies = false;
        bool ignoreWrites = false;
        bool garbleReplies = false;
        std::string poseAs; ///< another device's answer to "I;"
        std::set<int> loseByteOfBlock, garbleBlock, loseAnswerToBlock, garbleAnswerToBlock;
        int powerCutAtBlock = 0;
    };

    Amplifier();

    /// Takes bytes that were sent at a speed, and returns the answer. At another speed than its own it
    /// hears nothing.
    std::string Receive(std::string_view bytes, int baud);
    int Baud() const;

    void RaiseFault(int code);
    /// Takes the mains away and gives it back, which leaves the amplifier switched off.
    void CyclePower();

    Mode mode = Mode::Main;
    int mainBaud = 38400;
    std::string version = "02.15";
    int band = 5;
    bool operate = false;
    int fault = 0;
    int resets = 0;
    int polls = 0;                     ///< how often the supply voltage was asked for
    std::array<std::string, 2> eeprom; ///< pages of 256 bytes
    std::string flash;
    Cues cues;

private:
    std::string Hear(char byte);
    std::string MainCommand(const std::string& command);
    std::string MemoryCommand(const std::string& command);
    std::string Reading(const std::string& command);
    std::string BootLoaderCommand(const std::string& command);
    std::string DownloadByte(char byte);
    std::string TakeBlock(const std::string& block);

    std::string m_heard; ///< the command or block so far
    bool m_firmwareIsWhole = true;
    int m_blockNumber = 1;
    double m_temperature = 28;
};

} // namespace zmr::sim
