/*
 * Prepares preferences and firmware files on disk, then starts the main window on them. Files that
 * the window reads at its start must be written before Start. The connected variant also saves the
 * simulated port's name and hands out that port when the program asks for one.
 */
#include "support/window_rig.h"

#include "platform/folders.h"
#include "shell/data_folders.h"

#include <QDir>

namespace zmr::test {

void WindowTest::WritePreferences(const QStringList& pairs)
{
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(QDir().mkpath(PreferencesFolder()));
    ASSERT_TRUE(ReplaceFile(PreferencesFolder() + "ZMRUtilPrefs", pairs.join(u'\n').toUtf8() + '\n'));
}

QString WindowTest::Stored(const QString& name)
{
    VORAEasyPrefs file;
    file.InitPrefFile("ZMRUtilPrefs");
    return file.GetPrefString(name, "absent");
}

void WindowTest::AddFirmwareFile(const QString& name, const QByteArray& content)
{
    ASSERT_TRUE(ReplaceFile(CreateDataFolder(DataFolder::Firmware) + name, content));
}

QStringList WindowTest::FirmwareFolderNames()
{
    return NamesIn(DataFolderPath(DataFolder::Firmware));
}

void WindowTest::Start()
{
    // The old instance must go first, or instance() could hand it back with its former state.
    Window1::Release();
    Globals::appHelpFolder = ZMR_SOURCE_DIR "/resources/help/";
    window = &Window1::instance();
}

void ConnectedWindowTest::StartConnected(const QStringList& pairs)
{
    WritePreferences(pairs + QStringList{"First", "1", "PortName", sim::SimulatedPort::kName});
    Start();
}

std::unique_ptr<SerialPort> ConnectedWindowTest::NewPort()
{
    auto made = std::make_unique<sim::SimulatedPort>(amplifier);
    // The caller owns the port; `port` only observes it and dangles once the caller destroys it.
    port = made.get();
    return made;
}

} // namespace zmr::test
