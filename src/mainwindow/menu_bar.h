#pragma once

#include <QMenuBar>

namespace zmr {

/// The main window's menus. Its members are declared in the order in which they appear.
class MenuBar1 : public QMenuBar {
public:
    explicit MenuBar1(QWidget* parent);

    QMenu* const FileMenu = AddMenu("FileMenu", "File");
    QAction* const FileQuit = AddItem(FileMenu, "FileQuit", "Quit", Qt::CTRL | Qt::Key_Q);

    QMenu* const ViewMenu = AddMenu("ViewMenu", "View");
    QAction* const ViewTraceMenu = AddItem(ViewMenu, "ViewTraceMenu", "Trace");

    QMenu* const WindowMenu = AddMenu("WindowMenu", "Window");
    QAction* const WindowMinimize = AddItem(WindowMenu, "WindowMinimize", "Minimize", Qt::CTRL | Qt::Key_M);
    QAction* const WindowZoom = AddItem(WindowMenu, "WindowZoom", "Zoom");
    QAction* const UntitledSeparator0 = AddItem(WindowMenu, "UntitledSeparator0", "-");
    QAction* const WindowSettodefaultposition =
        AddItem(WindowMenu, "WindowSettodefaultposition", "Set To Default Position");

    QMenu* const HelpMenu = AddMenu("HelpMenu", "Help");
    QAction* const HelpZMRUtilHelp =
        AddItem(HelpMenu, "HelpZMRUtilHelp", "ZMR Vovadoz Help...", Qt::CTRL | Qt::Key_Question);
    QAction* const HelpReleaseNotes = AddItem(HelpMenu, "HelpReleaseNotes", "ZMR Firmware Release Notes...");
    QAction* const HelpAboutZMRUtil = AddItem(HelpMenu, "HelpAboutZMRUtil", "About ZMR Vovadoz...");
    QAction* const UntitledSeparator = AddItem(HelpMenu, "UntitledSeparator", "-");
    QAction* const BrowserHelp = AddItem(HelpMenu, "BrowserHelp", "Open Help In Browser");

private:
    QMenu* AddMenu(const char* name, const QString& text);
    static QAction* AddItem(QMenu* menu, const char* name, const QString& text,
                            const QKeySequence& shortcut = {});
};

} // namespace zmr
