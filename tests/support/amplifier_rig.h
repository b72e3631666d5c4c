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

/// A small firmware file that the simulator then runs as `version`.
inline QByteArray FirmwareFile(const std::string& version, size_t size = 1024)
{
    return QByteArray::fromStdString(sim::ToIntelHex(sim::MakeFirmware(version, size)));
}

} // namespace zmr::test
