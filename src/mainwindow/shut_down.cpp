/*
 * Decides whether the main window may close, and stores the settings when it does. FileQuit_Action
 * and FileExit_Action both go through close(), so closeEvent is the one place that refuses,
 * postpones or accepts a request. Event_Close writes the preferences for it, and also for
 * Event_Open when the licence is declined.
 */
#include "mainwindow/window1.h"

#include <QApplication>
#include <QCloseEvent>

namespace zmr {

void Window1::FileQuit_Action()
{
    // A quit asked for during a firmware load is dropped along with the close; one that closeEvent
    // merely postpones stays set and takes effect when the window does close.
    m_quitWanted = !Globals::m_loadingfirmware;
    close();
}

void Window1::FileExit_Action()
{
    close();
}

void Window1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (Globals::m_loadingfirmware)
        return;
    // A restore must not be left half written, nor the settings unstored: the request waits its turn.
    if (m_portTaken || mStartup) {
        m_closeAgain.StartOnce(100ms);
        return;
    }
    event->accept();
    Timer1.Stop();
    m_ftp.Abandon();
    Event_Close();
    // Queued, so that this close event is finished before the application quits.
    if (m_quitWanted)
        QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
}

void Window1::Event_Close()
{
    m_prefs.SetPrefNumber("winLEFT", x());
    m_prefs.SetPrefNumber("winWIDTH", ContentSize().width());
    m_prefs.SetPrefNumber("winTOP", y());
    m_prefs.SetPrefNumber("winHEIGHT", ContentSize().height());
    // After a refusal First is not written here, so the next start asks again.
    if (m_Agree)
        m_prefs.SetPrefNumber("First", 1);
    m_prefs.SetPrefNumber("Tab", Globals::m_TabPanel);
    m_prefs.SetPrefString("FolderPath", Globals::m_FolderPath);
    m_prefs.SetPrefString("ConfigFolderPath", Globals::m_ConfigFolderPath);
    m_prefs.SetPrefString("FaultFolderPath", Globals::m_FaultFolderPath);
    m_prefs.SetPrefNumber("Port", m_Port);
    m_prefs.SetPrefString("PortName", m_portName);
    m_prefs.SetPrefBoolean("Verbose", Globals::m_Verbose);
    for (int i = 0; i < kMacroCount; ++i)
        m_prefs.SetPrefString(MacroKey(i, "Button"), mCommandMacroButtonText[i]);
    for (int i = 0; i < kMacroCount; ++i)
        m_prefs.SetPrefString(MacroKey(i, "Command"), mCommandMacroCommandText[i]);
    // No control sets this one, so the file shows the user where it goes.
    m_prefs.SetPrefString(kServerPreference, m_prefs.GetPrefString(kServerPreference, {}));
    m_prefs.WritePrefsFile();
}

} // namespace zmr
