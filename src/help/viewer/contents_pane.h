#pragma once

#include "help/content/book.h"
#include "help/viewer/topic_list.h"

namespace zmr {

struct HelpSettings;

/// The table of contents as a tree. A chapter's rows exist only while the chapter is open.
class ContentsPane : public QWidget {
public:
    /// The settings must outlive the pane.
    explicit ContentsPane(const HelpSettings& settings);

    /// Reads "helptoc.xml"; false after the user has been told why it could not.
    bool LoadTOC();
    const Contents& tocxml() const { return m_contents; }

    /// Lists the top level afresh, and opens the way to the row of `file`, if it has one.
    void ListTOC(const QString& file);

    void ExpandAll();
    void CollapseAll();

    TopicList* const HelpList = new TopicList(this);

private:
    struct Row;

    void ListTOCFolder(Contents::Id chapter, QTreeWidgetItem& parent);
    void SelectListTopic(const QString& file);
    QTreeWidgetItem& SelectListDig(const QTreeWidgetItem& parent, Contents::Id id);
    void HelpList_ExpandRow(QTreeWidgetItem* row);
    void HelpList_CollapseRow(QTreeWidgetItem* row);

    const HelpSettings& m_settings;
    Contents m_contents;
};

} // namespace zmr
