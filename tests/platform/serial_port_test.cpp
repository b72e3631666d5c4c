/*
 * Drives a real serial port against a simulator process: talking, changing speed, losing the
 * device and listing ports. Handlers only count arrivals and losses, so a test can tell whether
 * one ran during a sleeping wait or later in the event loop.
 */
#include "platform/serial_port.h"
#include "support/simulator_process.h"
#include "support/support.h"

namespace zmr::test {
namespace {

using Waiting = SerialPort::Waiting;

struct RealPort : testing::Test {
    RealPort()
    {
        port->DataAvailable = [this] { ++arrivals; };
        port->Lost = [this] { ++losses; };
        EXPECT_TRUE(port->Open(simulator.PortName()));
    }

    // Returns whatever has come once a ";" ends it, the limit passes or the port is lost, so
    // silence gives an empty result.
    QByteArray Ask(const QByteArray& command, Millis limit = 30s)
    {
        port->Write(command);
        port->WaitFor([](const QByteArray& input) { return input.endsWith(';'); }, limit, Waiting::Asleep);
        return port->ReadAll();
    }

    SimulatorProcess simulator;
    std::unique_ptr<SerialPort> port = SerialSystem::current().NewPort();
    int arrivals = 0;
    int losses = 0;
};

TEST_F(RealPort, TalksAtTheChosenSpeedAndRunsNoHandlerWhileAsleep)
{
    // The reply comes in pieces, so the wait must go on until the ";" is there.
    simulator.Cue("split-replies");
    EXPECT_EQ(Ask("^BN;"), "^BN05;");
    EXPECT_EQ(arrivals, 0);

    simulator.Cue("baud 9600");
    // The two ends now differ in speed, so the command is not understood and the short limit runs
    // out.
    EXPECT_EQ(Ask("^OS;", 100ms), "");
    simulator.Cue("peek"); // the simulator has now dealt with what came at the old speed
    port->SetBaud(9600);
    port->Write("^BN03;");
    port->Flush();
    EXPECT_EQ(Ask("^BN;"), "^BN03;");
    EXPECT_TRUE(WaitUntil([&] { return arrivals > 0; }));
}

TEST_F(RealPort, ClosesItselfWhenTheDeviceVanishesWhileIdle)
{
    simulator.Unplug();
    ASSERT_TRUE(WaitUntil([&] { return losses > 0; }));
    EXPECT_FALSE(port->IsOpen());

    simulator.PlugIn();
    ASSERT_TRUE(port->Open(simulator.PortName()));
    EXPECT_EQ(Ask("^BN;"), "^BN05;");
    // Opening the port again must not report the old loss a second time.
    EXPECT_EQ(losses, 1);
}

TEST_F(RealPort, AWaitEndsWhenTheDeviceVanishes)
{
    simulator.Unplug();
    port->Write("^BN;");
    port->XmitWait();
    // The limit of an hour would stall the test, so the wait has to end through the loss itself.
    EXPECT_EQ(Ask("^BN;", 1h), "");
    EXPECT_FALSE(port->IsOpen());
    EXPECT_TRUE(WaitUntil([&] { return losses == 1; }));
}

TEST_F(RealPort, ASavedPathIsListedOnlyIfItIsACharacterDevice)
{
    const TempFolder folder;
    const auto& system = SerialSystem::current();
    EXPECT_TRUE(system.PortNames(simulator.PortName()).contains(simulator.PortName()));
    for (const QString& name : {folder.Write("file", ""), folder.Path("missing")}) {
        EXPECT_FALSE(system.PortNames(name).contains(name));
        EXPECT_FALSE(port->Open(name));
    }
}

} // namespace
} // namespace zmr::test
