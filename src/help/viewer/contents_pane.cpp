/*
 * Shows the table of contents as a tree whose rows are made and deleted as chapters open and
 * close. LoadTOC fills m_contents; ListTOC then lists the top level and opens the way to a page.
 * Opening a chapter, by the user or by code, reaches HelpList_ExpandRow through a signal and adds
 * its rows, and HelpList_CollapseRow deletes them again. A row finds its entry by an id that
 * indexes m_contents, so the two must match.
 */
#include "help/viewer/contents_pane.h"

#include "help/help_hooks.h"
#include "platform/folders.h"

#include <algorithm>

namespace zmr {
namespace {

using RozUvuzGlobals::HelpError;

constexpr int kIndentation = 14;

constexpr auto kContentsMissing =
    "RozUvuz cannot read the helptoc.xml file. Please make sure that it is located in the help folder and "
    "that it is compatible with RozUvuz.";
constexpr auto kContentsMalformed =
    "RozUvuz cannot read the helptoc.xml file. Please make sure that it is a valid XML file that is "
    "compatible with RozUvuz's TOC format.";

} // namespace

struct ContentsPane::Row : TopicRow {
    Row(Contents::Id entry, const Topic& entryTopic, const QImage& picture)
        : TopicRow(entryTopic, picture), id(entry)
    {
    }

    const Contents::Id id;
};

ContentsPane::ContentsPane(const HelpSettings& settings) : m_settings(settings)
{
    HelpList->setRootIsDecorated(true);
    HelpList->setIndentation(kIndentation);
    connect(HelpList, &QTreeWidget::itemExpanded, this, &ContentsPane::HelpList_ExpandRow);
    connect(HelpList, &QTreeWidget::itemCollapsed, this, &ContentsPane::HelpList_CollapseRow);
}

bool ContentsPane::LoadTOC()
{
    const auto xml = ReadWholeFile(m_settings.HelpFolder + "helptoc.xml");
    auto contents = xml ? ParseContents(*xml) : std::nullopt;
    if (!contents) {
        HelpError(xml ? kContentsMalformed : kContentsMissing);
        return false;
    }
    // Replaced only on success. Rows listed earlier hold ids of the old contents, so ListTOC has
    // to follow.
    m_contents = std::move(*contents);
    return true;
}

void ContentsPane::ListTOC(const QString& file)
{
    HelpList->clear();
    ListTOCFolder(Contents::kRoot, *HelpList->invisibleRootItem());
    SelectListTopic(file);
}

void ContentsPane::ListTOCFolder(Contents::Id chapter, QTreeWidgetItem& parent)
{
    // Rows are added in the order of the children, which SelectListDig relies on.
    for (const Contents::Id id : m_contents.entries[chapter].children) {
        const Contents::Entry& entry = m_contents.entries[id];
        auto* row = new Row(id, entry.topic, entry.isPage ? m_settings.IconPage : m_settings.IconCategory);
        // A closed chapter has no child rows, so it must be told to show its indicator, or the
        // user would see nothing to open.
        if (entry.isPage)
            row->setFlags(row->flags() | Qt::ItemNeverHasChildren);
        else
            row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        parent.addChild(row);
    }
}

void ContentsPane::SelectListTopic(const QString& file)
{
    const auto page = m_contents.FindPage(m_settings.HelpFolder, file);
    if (!page)
        return;
    if (!m_contents.rootIsHelpbook)
        return HelpError(kContentsMissing);

    // Opening a chapter creates the rows that the next step looks in, so the way has to run from
    // the top down.
    const QTreeWidgetItem* row = HelpList->invisibleRootItem();
    for (const Contents::Id id : m_contents.WayTo(*page))
        row = &SelectListDig(*row, id);
}

/// Opens the chapter or selects the page `id`, whose row is a child of `parent`.
QTreeWidgetItem& ContentsPane::SelectListDig(const QTreeWidgetItem& parent, Contents::Id id)
{
    const Contents::Entry& entry = m_contents.entries[id];
    const auto& siblings = m_contents.entries[entry.parent].children;
    // The place among the siblings is also the row's number: the third child is child(2).
    QTreeWidgetItem* row = parent.child(static_cast<int>(std::ranges::find(siblings, id) - siblings.begin()));
    if (entry.isPage)
        HelpList->setCurrentItem(row);
    else
        row->setExpanded(true);
    return *row;
}

void ContentsPane::HelpList_ExpandRow(QTreeWidgetItem* row)
{
    auto* chapter = static_cast<Row*>(row);
    chapter->SetPicture(m_settings.IconCategoryOpen);
    // No duplicates arise, because closing the chapter has deleted its earlier rows.
    ListTOCFolder(chapter->id, *chapter);
}

void ContentsPane::HelpList_CollapseRow(QTreeWidgetItem* row)
{
    static_cast<Row*>(row)->SetPicture(m_settings.IconCategory);

    // Left to itself, the list would pass a vanishing selection on to an unrelated page.
    for (const QTreeWidgetItem* above = HelpList->currentItem(); above; above = above->parent()) {
        if (above == row)
            HelpList->setCurrentItem(row);
    }
    // takeChildren only detaches the rows; they still have to be deleted.
    qDeleteAll(row->takeChildren());
}

void ContentsPane::ExpandAll()
{
    // itemBelow is asked after the row was opened, so the walk also enters the rows just created.
    // An empty list gives null at once.
    for (QTreeWidgetItem* row = HelpList->topLevelItem(0); row; row = HelpList->itemBelow(row))
        row->setExpanded(true);
}

void ContentsPane::CollapseAll()
{
    // The top level is enough: closing a chapter deletes the rows below it, and they come back
    // closed.
    for (int i = 0; i < HelpList->topLevelItemCount(); ++i)
        HelpList->topLevelItem(i)->setExpanded(false);
}

} // namespace zmr
