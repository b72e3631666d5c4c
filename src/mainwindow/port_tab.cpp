// The choice of the serial port, and what the window shows of an identification.

#include "mainwindow/window1.h"

#include "amplifier/radio_state.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "shell/versions.h"

#include <QAbstractItemView>
#include <QScopedValueRollback>

namespace zmr {
namespace {

const QString kSpeedFormat = "RS-232 speed %1 bit/s";

} // namespace

void Window1::CreatePortTab(Layout& layout)
{
    QWidget* tab = AddTab("Port");
    SerialPortMenu = new QComboBox(tab);
    SerialPortMenu->setToolTip("Choose port connected to the ZMR");
    RefreshPortButton = NewButton(tab, "Refresh Port List");
    TestCommunications = NewButton(tab, "Test Communications");

    layout.Place({
        {NewLabel(tab, "Choose Serial Port connected to ZMR700:"), "StaticText18", {89, 86, 311, 20}},
        {SerialPortMenu, "SerialPortMenu", {89, 118, 142, 20}},
        {RefreshPortButton, "RefreshPortButton", {296, 119, 160, 20}},
        {TestCommunications, "TestCommunications", {296, 165, 160, 20}},
    });
    SetFocusOrder({SerialPortMenu, RefreshPortButton, TestCommunications});

    // Choosing the row that is already chosen counts too: that reopens a lost port.
    connect(SerialPortMenu, &QComboBox::activated, this, &Window1::SerialPortMenu_Change);
    OnClick(RefreshPortButton, &Window1::RefreshPortButton_Action);
    OnClick(TestCommunications, &Window1::TestCommunications_Action);
}

/// Lists the ports and chooses the row of m_portName, or none.
void Window1::FillPortMenu()
{
    const QStringList names = SerialSystem::current().PortNames(m_prefs.GetPrefString("PortName", {}));
    m_Port = -1;
    for (int row = 0; row < names.size(); ++row) {
        if (SameText(names[row], m_portName))
            m_Port = row;
    }
    SerialPortMenu->clear();
    SerialPortMenu->addItems(names);
    SerialPortMenu->setCurrentIndex(m_Port);
    // A device's path can be far longer than the closed menu is wide.
    SerialPortMenu->view()->setMinimumWidth(SerialPortMenu->sizeHint().width());
}

bool Window1::OpenPort()
{
    const QString name = SerialPortMenu->currentText();
    const bool opened = Serial1->Open(name);
    if (!opened)
        Globals::SetStatusText("Unable to open serial port " + name);
    return opened;
}

void Window1::SerialPortMenu_Change()
{
    if (mStartup)
        return;
    m_Port = SerialPortMenu->currentIndex();
    // A refusal holds until an identification finds the amplifier on the new port.
    if (m_device == Device::kConfirmed)
        SetDevice(Device::kUnasked);
    Serial1->Close();
    if (m_Port < 0)
        return;
    m_portName = SerialPortMenu->currentText();
    if (!OpenPort())
        MsgBox("Unable to open serial port " + m_portName);
}

void Window1::RefreshPortButton_Action()
{
    FillPortMenu();
    SerialPortMenu_Change();
}

void Window1::Serial1_Lost()
{
    StartPolling();
    Globals::SetStatusText("Lost serial port " + m_portName +
                           ". Choose it again or press \"Refresh Port List\".");
}

void Window1::TestCommunications_Action()
{
    const QScopedValueRollback testing(mStartup, true);
    RadioState::Refresh(*Serial1, RadioState::kUsualRetries);
    if (RefuseOtherDevice())
        return;
    const QString report = StateReport(VersionReport(kSpeedFormat));
    MyMsgBox(report);
    ReportState(report);
    ShowIdentity();
    CheckNewVersion();
}

void Window1::CheckZMRVersion()
{
    const bool identified = RadioState::Refresh(*Serial1, RadioState::kUsualRetries);
    if (RefuseOtherDevice())
        return;
    ReportState(StateReport(VersionReport(kSpeedFormat)));
    if (identified || !mStartup)
        ShowIdentity();
}

/// When what answers like the main firmware is another device, says so and locks the amplifier's controls
/// until an identification finds the amplifier again.
bool Window1::RefuseOtherDevice()
{
    if (Globals::m_FirmwareStatus == FirmwareStatus::Bootloader && DeviceRefused())
        SetDevice(Device::kUnasked); // only the amplifier's own boot loader answers so
    if (Globals::m_FirmwareStatus != FirmwareStatus::Main)
        return false;
    SetDevice(RadioState::isZMR700(*Serial1) ? Device::kConfirmed : Device::kRefused);
    if (!DeviceRefused())
        return false;
    UIElementsEnable(false);
    MCUinstalledText->setText(kBadVersion);
    setWindowTitle(ProgramTitle());
    MsgBox("Connected device does not appear\n to be an Varnholt ZMR700");
    Globals::SetStatusText("Connected device does not appear to be an Varnholt ZMR700");
    return true;
}

/// The port itself holds back what would be written to a refused device, whichever handler writes.
void Window1::SetDevice(Device device)
{
    m_device = device;
    Serial1->HoldWrites(device == Device::kRefused);
}

QString Window1::VersionReport(const QString& speedFormat) const
{
    return "ZMR Version " + Globals::m_strMcuVersion + ". " + SerialPortMenu->currentText() + u' ' +
           speedFormat.arg(Globals::m_dwBaudRate);
}

QString Window1::StateReport(const QString& ifRunning)
{
    if (Globals::m_FirmwareStatus == FirmwareStatus::Unknown)
        return "ZMR is not responding.";
    if (Globals::m_FirmwareStatus == FirmwareStatus::Bootloader)
        return "ZMR waiting for power button or firmware load. " + kSpeedFormat.arg(Globals::m_dwBaudRate);
    return ifRunning;
}

/// Logs the report of an identification, and offers a firmware load if what it found can take one.
void Window1::ReportState(const QString& report)
{
    SendZMRButton->setEnabled(
        Globals::m_FirmwareStatus == FirmwareStatus::Bootloader ||
        (Globals::m_FirmwareStatus == FirmwareStatus::Main && Globals::m_strMcuVersion != kBadVersion));
    Globals::SetStatusText(report);
}

void Window1::ShowIdentity()
{
    MCUinstalledText->setText(Globals::m_strMcuVersion);
    QStringList title{ProgramTitle()};
    if (Globals::m_SerialNumber != 0)
        title << "S/N " + SerialNumberDigits();
    if (Globals::m_FirmwareStatus != FirmwareStatus::Unknown)
        title << SerialPortMenu->currentText() << QString("%1 bit/s").arg(Globals::m_dwBaudRate);
    setWindowTitle(title.join(" - "));
}

} // namespace zmr
