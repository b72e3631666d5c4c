#pragma once

#include "platform/serial_port.h"

#include <array>

namespace zmr {

constexpr int kBootLoaderBaud = 38400;

/// The bands in MHz, in the order of the amplifier's band numbers.
constexpr std::array kBandCaptions = {"1.8", "3.5", "5", "7", "10", "14", "18", "21", "24", "28", "50"};
constexpr int kBandCount = kBandCaptions.size();
constexpr int kFaultCodeCount = 16;

/// "14 MHz"
QString BandLabel(int band);

/// Fills Globals::FaultCodes and Globals::FaultBands.
void CreateFaultArrays();

/// The commands of the Operate tab. None waits for a reply; what comes is for the status decoder.
namespace Commands {

/// Asks whatever is known to be answering for its state.
void Poll(SerialPort& port);
void SelectBand(SerialPort& port, int band);
void SetOperate(SerialPort& port, bool operate);
void ClearFault(SerialPort& port);

// These also move the port and the firmware status to what answers afterwards.
void SwitchOn(SerialPort& port);
void SwitchOff(SerialPort& port);
void FollowToBootLoader(SerialPort& port);

} // namespace Commands
} // namespace zmr
