#pragma once

#include "mainwindow/window1.h"
#include "support/amplifier_rig.h"
#include "support/widgets.h"

namespace zmr::test {

/// Runs the real main window in the test's own home folder.
class WindowTest : public testing::Test {
protected:
    void TearDown() override { Window1::Release(); }

    /// Writes the preferences file from names and values in turn.
    static void WritePreferences(const QStringList& pairs);
    /// A value as the preferences file now has it.
    static QString Stored(const QString& name);
    /// Puts a file into the default firmware folder.
    static void AddFirmwareFile(const QString& name, const QByteArray& content);
    static QStringList FirmwareFolderNames();

    /// Starts the window, as a new run of the program would.
    void Start();
    void ShowTab(Tab tab) { window->TabPanel1->setCurrentIndex(tab); }
    QString Log() const { return window->StatusField->toPlainText(); }

    FakeDesktop desktop;
    Window1* window = nullptr;
};

/// The same with the simulated amplifier as the computer's one serial port.
class ConnectedWindowTest : public WindowTest, private SerialSystem {
protected:
    /// Starts with the licence accepted, the simulator's port saved, and any further preferences.
    void StartConnected(const QStringList& pairs = {});

    sim::Amplifier amplifier;
    sim::SimulatedPort* port = nullptr;
    QStringList portNames{sim::SimulatedPort::kName};

private:
    QStringList PortNames(const QString& /*savedName*/) const override { return portNames; }
    std::unique_ptr<SerialPort> NewPort() override;
};

/// The same on the tests' clock.
class SimulatedWindowTest : public ConnectedWindowTest {
protected:
    TestClock clock;
};

} // namespace zmr::test
