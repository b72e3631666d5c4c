/*
 * Makes a menu item for a visited page; it keeps its own copies of title and file, and when chosen
 * sends the viewer there if the file still exists.
 */
#include "help/viewer/history_menu.h"

#include "help/viewer/help_viewer.h"
#include "platform/layout.h"

#include <QFileInfo>

namespace zmr {

RozUvuzHistory::RozUvuzHistory(QMenu& menu, RozUvuzViewer& viewer, const PageHistory::Entry& page)
    : QAction(&menu), m_viewer(viewer), mPageTitle(page.title), mPageFile(page.file)
{
    setText(LiteralCaption(mPageTitle));
    connect(this, &QAction::triggered, this, &RozUvuzHistory::Event_Action);
}

void RozUvuzHistory::Event_Action()
{
    if (QFileInfo::exists(mPageFile))
        m_viewer.LoadHistoryTopic(mPageTitle, mPageFile);
}

} // namespace zmr
