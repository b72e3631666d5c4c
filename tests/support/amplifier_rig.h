#pragma once

#include "amplifier/commands.h"
#include "amplifier/radio_state.h"
#include "simulator/firmware_file.h"
#include "simulator/simulated_port.h"
#include "support/fake_desktop.h"
#include "support/support.h"
#include "support/test_clock.h"

namespace zmr::test {

using Mode = sim::Amplifier::Mode;

/// A simulated amplifier on an open port, with the tests' clock and desktop.
struct AmplifierRig {
    AmplifierRig()
    {
        port.Open(sim::SimulatedPort::kName);
        CreateFaultArrays();
        Identify();
    }

    /// Identifies the amplifier and forgets the traffic that this took.
    bool Identify()
    {
        const bool identified = RadioState::Refresh(port, 0);
        port.written.clear();
        return identified;
    }

    TestClock clock;
    FakeDesktop desktop;
    StatusLines log;
    TempFolder folder;
    sim::Amplifier amplifier;
    sim::SimulatedPort port{amplifier};
};

/// The length of a data record's line in a firmware file: ":10", address, type, 16 bytes, checksum, CR LF.
constexpr int kRecordLine = 45;

/// A small firmware file that the simulator then runs as `version`.
inline QByteArray FirmwareFile(const std::string& version, size_t size = 1024)
{
    return QByteArray::fromStdString(sim::ToIntelHex(sim::MakeFirmware(version, size)));
}

/// The same with the records of 0x840 to 0x87F twice: sound Intel HEX, but no image that a load could send.
inline QByteArray FirmwareFileWithABlockTwice(const std::string& version)
{
    const QByteArray file = FirmwareFile(version);
    return QByteArray(file).insert(8 * kRecordLine, file.mid(4 * kRecordLine, 4 * kRecordLine));
}

} // namespace zmr::test
