#include "mainwindow/menu_bar.h"

namespace zmr {

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent)
{
    ViewTraceMenu->setCheckable(true);
    // These two also serve the help window, which has no menus.
    FileQuit->setShortcutContext(Qt::ApplicationShortcut);
    HelpZMRUtilHelp->setShortcutContext(Qt::ApplicationShortcut);
    FileQuit->setMenuRole(QAction::QuitRole);
    HelpAboutZMRUtil->setMenuRole(QAction::AboutRole);
}

QMenu* MenuBar1::AddMenu(const char* name, const QString& text)
{
    QMenu* menu = addMenu(text);
    menu->setObjectName(name);
    return menu;
}

QAction* MenuBar1::AddItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut)
{
    QAction* item = text == "-" ? menu->addSeparator() : menu->addAction(text, shortcut);
    item->setObjectName(name);
    return item;
}

} // namespace zmr
