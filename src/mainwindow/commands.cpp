#include "mainwindow/window1.h"

#include "dialogs/about_window.h"
#include "firmware/firmware_folder.h"
#include "help/help_hooks.h"
#include "platform/desktop.h"
#include "platform/folders.h"

#include <QGuiApplication>
#include <QScreen>

namespace zmr {
namespace {

constexpr auto kHelpStartPage = "ZMRVovadoz.htm";

void HelpZMRUtilHelp_Action()
{
    // The engine is made only after the window's start-up, which already lets commands through.
    if (const auto& engine = RozUvuzGlobals::RozUvuz)
        engine->Run(QFileInfo(engine->HelpFolder + kHelpStartPage));
}

void HelpReleaseNotes_Action()
{
    OpenReleaseNotes(MissingNotes::Ignore);
}

void BrowserHelp_Action()
{
    OpenDocument(ApplicationFolder() + "Help/" + kHelpStartPage);
}

} // namespace

void Window1::AddMenuHandlers()
{
    const auto bind = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, handler);
    };
    bind(Menus->FileQuit, &Window1::FileQuit_Action);
    bind(Menus->ViewTraceMenu, &Window1::ViewTraceMenu_Action);
    bind(Menus->WindowMinimize, &Window1::showMinimized);
    bind(Menus->WindowZoom, &Window1::WindowZoom_Action);
    bind(Menus->WindowSettodefaultposition, &Window1::WindowSettodefaultposition_Action);
    bind(Menus->HelpZMRUtilHelp, &HelpZMRUtilHelp_Action);
    bind(Menus->HelpReleaseNotes, &HelpReleaseNotes_Action);
    bind(Menus->HelpAboutZMRUtil, &Window1::HelpAboutZMRUtil_Action);
    bind(Menus->BrowserHelp, &BrowserHelp_Action);
}

void Window1::HelpAboutZMRUtil_Action()
{
    auto& about = AboutWindow::instance(this);
    about.show();
    about.raise();
}

void Window1::ViewTraceMenu_Action()
{
    // The item has already flipped its check mark.
    if (mStartup)
        Menus->ViewTraceMenu->setChecked(Globals::m_Verbose);
    Globals::m_Verbose = Menus->ViewTraceMenu->isChecked();
}

void Window1::WindowZoom_Action()
{
    setWindowState(windowState() ^ Qt::WindowMaximized);
}

void Window1::WindowSettodefaultposition_Action()
{
    move(DefaultPosition());
}

QPoint Window1::DefaultPosition() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {(screen->availableGeometry().width() - width()) / 2,
            ContentSize().height() / 3 + screen->geometry().top()};
}

QSize Window1::ContentSize() const
{
    return size() - QSize(0, Menus->isNativeMenuBar() ? 0 : Menus->sizeHint().height());
}

void Window1::keyPressEvent(QKeyEvent* event)
{
    if (Globals::m_TabPanel == kFirmwareTab)
        StatusField->DoCommandKey(*event);
    QMainWindow::keyPressEvent(event);
}

} // namespace zmr
