/*
 * Creates the single main window, builds its tabs and routes serial input to the tab in front. The
 * constructor makes the controls, and Event_Open runs only afterwards because it fills them in.
 * mStartup and m_portTaken share out the port: while either is set, Serial1_DataAvailable leaves
 * the input unread for the operation in progress. The enabling methods combine what a caller asks
 * for with the firmware status that the last identification left in Globals.
 */
#include "mainwindow/window1.h"

#include "dialogs/message_sheets.h"
#include "shell/versions.h"

#include <QScopedValueRollback>

namespace zmr {
namespace {

constexpr QSize kDesignSize{600, 540};
constexpr QSize kLargestSize{32000, 32000};

std::unique_ptr<Window1> g_instance;

} // namespace

Window1& Window1::instance()
{
    if (!g_instance) {
        // Stored before Event_Open runs, so a call to instance() during the start-up finds this
        // window instead of making a second one.
        g_instance.reset(new Window1);
        g_instance->Event_Open();
    }
    return *g_instance;
}

void Window1::Release()
{
    g_instance.reset();
}

Window1::Window1()
{
    setObjectName("Window1");
    setWindowTitle(kProgramName);
    setMenuBar(Menus);
    AddMenuHandlers();
    CreateControls();
    Serial1->DataAvailable = [this] { Serial1_DataAvailable(); };
    Serial1->Lost = [this] { Serial1_Lost(); };
}

void Window1::CreateControls()
{
    auto* content = new QWidget;
    content->setMinimumSize(kDesignSize);
    setCentralWidget(content);
    setMaximumSize(kLargestSize);
    adjustSize();

    TabPanel1 = new QTabWidget(content);
    SetTextStyle(*TabPanel1->tabBar(), 12);
    auto& layout = *new Layout(*content, kDesignSize);
    layout.Place({{TabPanel1, "TabPanel1", {8, 3, 583, 516}, kFill}});

    // The order must match enum Tab, because AddTab appends and currentIndex() is compared with
    // those values: Port becomes 0 and the Command Tester 4.
    CreatePortTab(layout);
    CreateFirmwareTab(layout);
    CreateOperateTab(layout);
    CreateConfigurationTab(layout);
    CreateTesterTab(layout);
    // Connected last, since adding the first page already changes the current index.
    connect(TabPanel1, &QTabWidget::currentChanged, this, &Window1::TabPanel1_Change);
}

QWidget* Window1::AddTab(const QString& caption)
{
    auto* page = new QWidget;
    TabPanel1->addTab(page, caption);
    return page;
}

void Window1::OnClick(QPushButton* button, void (Window1::*handler)())
{
    connect(button, &QPushButton::clicked, this, handler);
}

void Window1::TabPanel1_Change()
{
    // The rollback restores the earlier value rather than false, so a tab change made by
    // Event_Open does not end the start-up's hold on serial input.
    const QScopedValueRollback changing(mStartup, true);
    Globals::m_TabPanel = TabPanel1->currentIndex();
    // Stopped for every tab; the Operate case below starts the polling again.
    Timer1.Stop();

    // A waiting boot loader answers but is not running, so it leaves the tester usable and the
    // Configuration tab disabled.
    const bool running = !DeviceRefused() && Globals::m_FirmwareStatus == FirmwareStatus::Main;
    const bool answers = !DeviceRefused() && Globals::m_FirmwareStatus != FirmwareStatus::Unknown;
    switch (Globals::m_TabPanel) {
    case kFirmwareTab:
        SendZMRButton->setEnabled(answers);
        StatusField->setFocus();
        break;
    case kOperateTab:
        StartPolling();
        Timer1_Action();
        break;
    case kConfigurationTab:
        EnableConfigurationTab(running);
        break;
    case kTesterTab:
        EnableTesterTab(answers);
        if (answers)
            TesterField->setFocus();
        break;
    default:
        break;
    }
}

void Window1::Serial1_DataAvailable()
{
    // Otherwise the input stays in the port for the operation that waits for it.
    if (mStartup || m_portTaken)
        return;
    if (Globals::m_TabPanel == kOperateTab) {
        // Read before the check for a refused device, so that its bytes are discarded instead of
        // piling up in the port.
        const QByteArray input = Serial1->ReadAll();
        if (DeviceRefused())
            return; // what another device says is no reading
        Globals::m_ZMRdata += input;
        processZMRdata();
    } else if (Globals::m_TabPanel == kTesterTab) {
        TesterTermField->ShowReceived(Serial1->ReadAll());
    }
}

void Window1::EnableControls(bool enabled)
{
    SendZMRButton->setEnabled(enabled);
    for (QWidget* control : m_liveControls)
        control->setEnabled(enabled);
    // Follows the firmware status and not the argument: a boot loader waiting for the power button
    // keeps this button live even when the rest is disabled.
    OnOff->setEnabled(Globals::m_FirmwareStatus != FirmwareStatus::Unknown);
}

void Window1::UIElementsEnable(bool enabled)
{
    EnableControls(enabled);
    // Overrides what EnableControls has just set. A refused device has the status Main, which
    // would otherwise leave the power button enabled.
    OnOff->setEnabled(enabled);
    EnableConfigurationTab(enabled);
    EnableTesterTab(enabled);
}

/// Runs an operation that lets the event loop run, and keeps the user, the poll and the terminal off the
/// port meanwhile, whichever tab is shown.
void Window1::WithPortToItself(const std::function<void()>& operation)
{
    // closeEvent tests this flag too, so the window cannot close until the operation has returned.
    const QScopedValueRollback taken(m_portTaken, true);
    const DisabledWhile busy(*TabPanel1);
    operation();
}

void Window1::SetStatus(const QString& line)
{
    StatusField->AppendLine(line);
}

void Window1::MyMsgBox(const QString& text)
{
    MyMsgBoxWin::instance(this).ShowMessage(text);
}

} // namespace zmr
