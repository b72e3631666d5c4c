#pragma once

#include "firmware/mcu_loader.h"
#include "platform/layout.h"
#include "platform/log_area.h"
#include "platform/single_window.h"
#include "platform/timer.h"
#include "shell/globals.h"

#include <QGroupBox>
#include <QProgressBar>

namespace zmr {

/// The modal window in which a firmware load runs. It starts the load itself, and cannot be closed
/// before the load has ended.
class LoadWindow : public SingleWindow<LoadWindow> {
public:
    LoadWindow(SerialPort& port, QWidget& mainWindow, const QString& fileVersion,
               std::function<void(const QString&)> setInstalledVersion);

    void done(int result) override;

    QGroupBox* const GroupBox1 = new QGroupBox(this);
    LogArea* const ActivityLog = new LogArea(GroupBox1);
    QProgressBar* const ProgressBar1 = new QProgressBar(this);
    QPushButton* const CloseIt = NewButton(this, "Close");

private:
    void Event_Open();
    void Event_Close();
    void BeginLoad();

    QString m_fileVersion;
    MCULoader m_loader;
    std::optional<StatusSink> m_sink;
    Timer Timer1{[this] { BeginLoad(); }};
};

} // namespace zmr
