#include "mainwindow/window1.h"

#include "memory/banner_window.h"
#include "memory/config_tools.h"
#include "memory/fault_table_window.h"

namespace zmr {

void Window1::CreateConfigurationTab(Layout& layout)
{
    QWidget* tab = AddTab("Configuration");
    SaveConfig = NewButton(tab, "Save ZMR Configuration");
    RestoreConfig = NewButton(tab, "Restore ZMR Configuration");
    DisplayFaultTable = NewButton(tab, "Display Fault Table");
    EditBannerButton = NewButton(tab, "Edit Power On Banner");

    layout.Place({
        {SaveConfig, "SaveConfig", {64, 100, 222, 20}},
        {RestoreConfig, "RestoreConfig", {64, 140, 222, 20}},
        {DisplayFaultTable, "DisplayFaultTable", {64, 180, 222, 20}},
        {EditBannerButton, "EditBannerButton", {64, 220, 222, 20}},
    });
    SetFocusOrder({SaveConfig, RestoreConfig, DisplayFaultTable, EditBannerButton});

    OnClick(SaveConfig, &Window1::SaveConfig_Action);
    OnClick(RestoreConfig, &Window1::RestoreConfig_Action);
    OnClick(DisplayFaultTable, &Window1::DisplayFaultTable_Action);
    OnClick(EditBannerButton, &Window1::EditBannerButton_Action);
}

void Window1::EnableConfigurationTab(bool enabled)
{
    for (QPushButton* button : {SaveConfig, RestoreConfig, DisplayFaultTable, EditBannerButton})
        button->setEnabled(enabled);
}

/// A device that is new on the port is asked first.
bool Window1::MayWriteMemory()
{
    return m_device == Device::kConfirmed || (!DeviceRefused() && !RefuseOtherDevice());
}

void Window1::SaveConfig_Action()
{
    WithPortToItself([this] { SaveRestoreY6Config::Save(*Serial1, *this); });
}

void Window1::RestoreConfig_Action()
{
    WithPortToItself([this] {
        if (MayWriteMemory())
            SaveRestoreY6Config::Restore(*Serial1, *this);
    });
}

void Window1::DisplayFaultTable_Action()
{
    FaultTableWindow::instance(*Serial1, *this).ShowModal();
}

void Window1::EditBannerButton_Action()
{
    WithPortToItself([this] {
        if (MayWriteMemory())
            BannerWindow::instance(*Serial1, *this).ShowModal();
    });
}

} // namespace zmr
