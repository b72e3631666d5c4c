/*
 * Shows a firmware load with its log and progress, and cannot be closed while the load runs.
 * Event_Open disables CloseIt and routes the log into the window, BeginLoad runs the loader and
 * enables the button again, and done lets Event_Close undo the rest. CloseIt's enabled state thus
 * serves as the guard for closing.
 */
#include "firmware/load_window.h"

#include "shell/versions.h"

namespace zmr {

LoadWindow::LoadWindow(SerialPort& port, QWidget& mainWindow, const QString& fileVersion,
                       std::function<void(const QString&)> setInstalledVersion)
    : SingleWindow(&mainWindow), m_fileVersion(fileVersion),
      m_loader(port,
               {.setProgressMaximum = [this](int maximum) { ProgressBar1->setMaximum(maximum); },
                .setProgressValue =
                    [this](int value) { ProgressBar1->setValue(std::min(value, ProgressBar1->maximum())); },
                .setInstalledVersion = std::move(setInstalledVersion)})
{
    LayOutFixedWindow(*this, "Loading ZMR Firmware", {500, 317},
                      {{GroupBox1, "GroupBox1", {12, 14, 476, 242}},
                       {ActivityLog, "ActivityLog", {20, 23, 460, 225}},
                       {ProgressBar1, "ProgressBar1", {12, 275, 360, 20}},
                       {CloseIt, "CloseIt", {398, 272, 90, 20}}});
    PlaceOver(*this, mainWindow, 40);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    connect(CloseIt, &QPushButton::clicked, this, &QDialog::reject);
    Event_Open();
}

void LoadWindow::done(int result)
{
    // Qt's reject and accept both end up here, so this one test covers the Escape key and the
    // window frame as well.
    if (!CloseIt->isEnabled())
        return;
    Event_Close();
    SingleWindow::done(result);
}

void LoadWindow::Event_Open()
{
    CloseIt->setEnabled(false);
    // Set up before the versions are logged, so that the sink is there for those lines.
    m_sink.emplace(StatusSink::kLoadLog, [this](const QString& line) { ActivityLog->AppendLine(line); });
    Globals::m_loadingfirmware = true;
    LogVersions();
    Timer1.StartOnce(25ms);
}

void LoadWindow::Event_Close()
{
    Globals::m_loadingfirmware = false;
    m_sink.reset();
}

void LoadWindow::BeginLoad()
{
    const bool loaded = m_loader.Load(m_fileVersion);
    if (!loaded)
        Globals::SetStatusText("ZMR firmware load failed");
    // The maximum goes first: if the load had left it at 40, a value of 100 would be ignored.
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(100);
    Globals::SetStatusText("Click \"Close\" to close this window", Globals::kTraceOnly);

    // Must precede accept, which done would otherwise ignore.
    CloseIt->setEnabled(true);
    // After a failure, or in verbose mode, the window stays open so that the log can be read.
    if (loaded && !Globals::m_Verbose)
        accept();
}

} // namespace zmr
