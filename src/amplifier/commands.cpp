/*
 * Turns the actions of the Operate tab into command strings and writes them without reading a
 * reply. Switching on or off also changes what is expected to answer: Follow moves the port's
 * speed and the Globals together, and Poll picks its questions by that status. The lists of fault
 * and band names are built here too, from the constants of the device profile and the band
 * captions.
 */
#include "amplifier/commands.h"

#include "amplifier/device_profile.h"
#include "platform/text.h"
#include "shell/globals.h"

namespace zmr {
namespace {

void Transmit(SerialPort& port, const char* command)
{
    port.Write(command);
    port.XmitWait();
}

// Input received at the old speed is worthless at the new one, so it is dropped both in the port
// and in m_ZMRdata before the new status is recorded.
void Follow(SerialPort& port, FirmwareStatus status, int baud)
{
    port.SetBaud(baud);
    port.Flush();
    Globals::m_ZMRdata.clear();
    Globals::m_FirmwareStatus = status;
    Globals::m_dwBaudRate = baud;
}

} // namespace

// Band 5 gives "14 MHz", and 11 or more gives "---". The number must not be negative.
QString BandLabel(int band)
{
    return band < kBandCount ? QString(kBandCaptions[band]) + " MHz" : "---";
}

void CreateFaultArrays()
{
    using namespace DeviceProfile;
    Globals::FaultCodes = {kNoFaultName, kNoFaultDescription};
    // Each code takes two neighbouring entries, name then description, so code 3 stands at 6 and
    // 7.
    for (int code = 1; code < kFaultCodeCount; ++code)
        Globals::FaultCodes << QString(kFaultName).arg(code) << QString(kFaultDescription).arg(code);

    // A log entry keeps its band in four bits, so 16 labels let any value serve as an index.
    constexpr int kLoggedBandCount = 16;
    Globals::FaultBands.clear();
    for (int band = 0; band < kLoggedBandCount; ++band)
        Globals::FaultBands << BandLabel(band);
}

void Commands::Poll(SerialPort& port)
{
    if (Globals::m_FirmwareStatus == FirmwareStatus::Main) {
        for (const char* command : {"^BN;", "^FL;", "^OS;", "^WS;", "^TM;", "^VI;"})
            Transmit(port, command);
    } else if (Globals::m_FirmwareStatus == FirmwareStatus::Bootloader) {
        port.Write("I;");
    }
}

void Commands::SelectBand(SerialPort& port, int band)
{
    port.Write("^BN" + FormatNumber(band, 2).toLatin1() + ';');
}

void Commands::SetOperate(SerialPort& port, bool operate)
{
    // The bare "^OS;" asks for the state, so the reply shows what the amplifier really did.
    port.Write(operate ? "^OS1;^OS;" : "^OS0;^OS;");
}

void Commands::ClearFault(SerialPort& port)
{
    port.Write("^FLC;^FL;");
}

void Commands::SwitchOn(SerialPort& port)
{
    // Transmit waits, so that the command leaves at the present speed before Follow changes it.
    Transmit(port, "P;");
    Follow(port, FirmwareStatus::Main, Globals::m_MainBaudRate);
}

void Commands::SwitchOff(SerialPort& port)
{
    Transmit(port, "^on0;");
    FollowToBootLoader(port);
}

void Commands::FollowToBootLoader(SerialPort& port)
{
    Follow(port, FirmwareStatus::Bootloader, kBootLoaderBaud);
}

} // namespace zmr
