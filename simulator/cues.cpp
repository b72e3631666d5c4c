#include "simulator/cues.h"

#include "simulator/bytes.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace zmr::sim {
namespace {

struct Cue {
    std::string name;
    std::string help;
    std::function<void()> act;
};

} // namespace

std::string TakeCue(Amplifier& amplifier, const std::string& line)
{
    std::istringstream words(line);
    const auto word = [&] {
        std::string text;
        words >> text;
        return text;
    };
    const auto number = [&] { return static_cast<int>(std::strtol(word().c_str(), nullptr, 0)); };
    const auto isOn = [&] { return word() != "off"; };

    Amplifier::Cues& cues = amplifier.cues;
    std::string answer = "ok";
    const std::vector<Cue> table = {
        {"fault", "N: raise fault N", [&] { amplifier.RaiseFault(number()); }},
        {"baud", "N: the main firmware's speed", [&] { amplifier.mainBaud = number(); }},
        {"cycle-power", "leaves the amplifier switched off", [&] { amplifier.CyclePower(); }},
        {"silent", "[off]", [&] { cues.silent = isOn(); }},
        {"split-replies", "[off]", [&] { cues.splitReplies = isOn(); }},
        {"garble-replies", "[off]", [&] { cues.garbleReplies = isOn(); }},
        {"ignore-writes", "[off]", [&] { cues.ignoreWrites = isOn(); }},
        {"pose", "[off]: pose as another device", [&] { cues.poseAs = isOn() ? "JW5;" : ""; }},
        {"lose-byte", "N: in block N of the next load", [&] { cues.loseByteOfBlock.insert(number()); }},
        {"garble-byte", "N: likewise", [&] { cues.garbleBlock.insert(number()); }},
        {"lose-answer", "N: likewise", [&] { cues.loseAnswerToBlock.insert(number()); }},
        {"garble-answer", "N: likewise", [&] { cues.garbleAnswerToBlock.insert(number()); }},
        {"cut-power", "N: likewise, until cycle-power", [&] { cues.powerCutAtBlock = number(); }},
        {"poke", "ADDRESS VALUE: in EEPROM page 0",
         [&] {
             const int address = number() & 0xFF;
             amplifier.eeprom[0][address] = static_cast<char>(number());
         }},
        {"peek", "print EEPROM page 0", [&] { answer = ToCheckedHex(amplifier.eeprom[0]); }},
        {"polls", "print how often it was polled", [&] { answer = std::to_string(amplifier.polls); }},
        {"save-flash", "FILE",
         [&] {
             std::ofstream file(word(), std::ios::binary);
             if (!(file << amplifier.flash << std::flush))
                 answer = "cannot write the file";
         }},
    };

    const std::string name = word();
    std::string help = "The cues are:";
    for (const Cue& cue : table) {
        if (cue.name == name) {
            cue.act();
            return answer;
        }
        help += "\n  " + cue.name + std::string(16 - cue.name.size(), ' ') + cue.help;
    }
    return help;
}

} // namespace zmr::sim
