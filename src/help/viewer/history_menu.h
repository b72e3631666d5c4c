#pragma once

#include "help/content/page_history.h"

#include <QMenu>

namespace zmr {

class RozUvuzViewer;

/// An item of the history menu: it opens its page once more, as a new entry.
class RozUvuzHistory : public QAction {
public:
    RozUvuzHistory(QMenu& menu, RozUvuzViewer& viewer, const PageHistory::Entry& page);

private:
    void Event_Action();

    RozUvuzViewer& m_viewer;
    QString mPageTitle;
    QString mPageFile;
};

} // namespace zmr
