#include "app/app.h"

#include "dialogs/program_icon.h"
#include "mainwindow/window1.h"
#include "platform/desktop.h"
#include "shell/versions.h"

#include <QApplication>
#include <QFileInfo>

namespace zmr {

App::~App()
{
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

    return Window1::instance().isVisible();
}

} // namespace zmr
