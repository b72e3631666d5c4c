/*
 * Brings the program up in a fixed order: name, icon and font, then the check for the bundle, then
 * the main window and the help engine. The destructor takes the last two down in reverse. Whether
 * the main window is visible at the end decides if the program goes on.
 */
#include "app/app.h"

#include "dialogs/program_icon.h"
#include "help/help_hooks.h"
#include "mainwindow/window1.h"
#include "platform/desktop.h"
#include "shell/versions.h"

#include <QApplication>
#include <QFileInfo>

namespace zmr {

App::~App()
{
    RozUvuzGlobals::RozUvuz.reset();
    Window1::Release();
}

bool App::Event_Open(const QString& applicationFolder)
{
    QApplication::setApplicationName(kProgramName);
    QApplication::setWindowIcon(ProgramIcon());
    UseDesignFont();

    const QString bundle = kProgramName + ".app";
    if (!QFileInfo::exists(applicationFolder + bundle)) {
        MsgBox(bundle + " not found!");
        return false;
    }
    Globals::appHelpFolder = applicationFolder + bundle + "/Contents/Resources/Help/";

    // The help engine is given the window's position, so the window has to exist first.
    const Window1& mainWindow = Window1::instance();
    RozUvuzGlobals::RozUvuz = std::make_unique<RozUvuzEngine>(mainWindow.pos());
    return mainWindow.isVisible();
}

} // namespace zmr
